// The players' controls as kept between runs: keys and pads in the user's configuration folder.
#pragma once

#include <QString>

#include <array>
#include <cstddef>

#include "input/keymap.h"

namespace marvoke {

constexpr int padSlots = 4;  // pads in use at once, numbered 1..4 in the order they were connected

// A controls file is a few hundred bytes; anything far larger is refused before it is parsed.
constexpr std::size_t maxControlsBytes = 64 * 1024;
// What a message repeats of the file's own text (an entry's name, a value) at most, in characters.
constexpr int shownFileText = 40;

struct Controls {
    KeyMap keys = defaultkeys();
    std::array<int, players> pads{1, 2};  // the pad that plays each ship, 0 for none
    friend bool operator==(const Controls&, const Controls&) = default;
};

struct [[nodiscard]] LoadedControls {
    Controls controls;
    QString problem;  // why the file was not used; empty when it was, or when there is none
    bool ok() const { return problem.isEmpty(); }
};

struct [[nodiscard]] SavedControls {
    QString problem;  // "PATH could not be written: REASON"; empty when the file was written whole
    bool ok() const { return problem.isEmpty(); }
};

// The file: marvoke/controls.conf in $XDG_CONFIG_HOME (~/.config when it is not set).
QString controlspath();

// A missing file gives the defaults quietly; a file that is not a regular file, is larger than
// maxControlsBytes, cannot be read or makes no sense (a wrong type, an unknown entry, the same key twice, a
// key of a mnemonic, two players on one pad) gives the defaults and says why, repeating at most
// shownFileText characters of the file. A partial file takes the defaults for what it leaves out. The file is
// opened without blocking: a named pipe or a device in its place is refused at once.
LoadedControls loadcontrols(const QString& path);

// Writes the whole file in the INI form it always had, through a temporary file renamed into place (the
// folder is made if it is missing); a name that is not a regular file (a pipe, a link to a device) is refused.
SavedControls savecontrols(const QString& path, const Controls& controls);

// The one message shown for a file that was not used; plain text, never markup.
QString controlsmessage(const QString& path, const QString& problem);

}  // namespace marvoke
