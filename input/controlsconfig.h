// The players' controls as kept between runs: keys and pads in the user's configuration folder.
#pragma once

#include <QString>

#include <array>

#include "input/keymap.h"

namespace marvoke {

constexpr int padSlots = 4;  // pads in use at once, numbered 1..4 in the order they were connected

struct Controls {
    KeyMap keys = defaultkeys();
    std::array<int, players> pads{1, 2};  // the pad that plays each ship, 0 for none
    friend bool operator==(const Controls&, const Controls&) = default;
};

struct LoadedControls {
    Controls controls;
    QString problem;  // why the file was not used; empty when it was, or when there is none
};

// The file: marvoke/controls.conf in $XDG_CONFIG_HOME (~/.config when it is not set).
QString controlspath();

// A missing file gives the defaults quietly; a file that cannot be read or makes no sense (a wrong type, an
// unknown entry, the same key twice, a key of a mnemonic, two players on one pad) gives the defaults and
// says why. A partial file takes the defaults for what it leaves out.
LoadedControls loadcontrols(const QString& path);

// Writes the whole file; returns why it could not be written, or an empty text.
QString savecontrols(const QString& path, const Controls& controls);

// The one message shown for a file that was not used.
QString controlsmessage(const QString& path, const QString& problem);

}  // namespace marvoke
