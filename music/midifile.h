// Reading and checking a Standard MIDI File before the synthesiser sees it, and what the tune needs to play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace marvoke {

namespace tunelimits {
// Far above any tune (a MIDI file of a few megabytes is not unusual); keeps the player's event lists bounded.
inline constexpr std::size_t maxFileBytes = 16 * 1024 * 1024;
// The synthesiser's player holds at most 128 tracks and misreads a count byte of 128 or more: tracks past
// the last it takes are merged into that one.
inline constexpr int maxTracks = 127;
inline constexpr int drumChannel = 9;
inline constexpr int drumBank = 128;
}  // namespace tunelimits

enum class MidiFault {
    None,
    NoFileName,
    Missing,
    Unreadable,
    Empty,
    TooLarge,
    NotMidi,
    Truncated,
    Damaged,
    Unsupported,
};

// A SoundFont preset a tune may sound: bank 128 is the drum kits.
struct MidiPreset {
    int bank = 0;
    int program = 0;
    friend auto operator<=>(const MidiPreset&, const MidiPreset&) = default;
};

// What the tune holds, as the synthesiser's player reads the normalised copy.
struct TuneInfo {
    int format = 0;
    int tracks = 0;        // as many as the player gets, at most tunelimits::maxTracks
    int division = 0;      // ticks per quarter note
    int lengthTicks = 0;   // tick of the last event the player keeps, over all tracks
    int barTicks = 0;      // one bar of the first time signature (4/4 when there is none)
    bool hasSysEx = false; // SysEx may remap channels, so the presets below are then only a guess
    // Per channel, the banks it selects and the programs it sounds notes with (sorted, no repeats).
    std::vector<MidiPreset> presets;
    friend bool operator==(const TuneInfo&, const TuneInfo&) = default;
};

struct MidiCheck {
    MidiFault fault = MidiFault::None;
    std::string detail;  // what is wrong, for the error text
    TuneInfo tune;
    // The tune in the form the synthesiser's player takes: a six-byte header and only track chunks, at most
    // tunelimits::maxTracks of them, ticks per quarter note, no F7 escapes, every event at its time.
    std::vector<std::uint8_t> normalised;
    // The player cannot take the file as it stands and must be given the normalised copy instead.
    bool mustNormalise = false;
    bool ok() const { return fault == MidiFault::None; }
};

struct TuneFile {
    MidiFault fault = MidiFault::None;
    std::string detail;
    std::vector<std::uint8_t> bytes;
};

// Checks the whole file, in one pass and in time linear in its size: every chunk and event must be complete
// and well formed, and nothing the player would misread or choke on may be there. What the format allows but
// the player does not take (a longer header, chunks of other types, F7 escapes, more tracks than it holds,
// SMPTE timing) is turned into the normalised copy.
[[nodiscard]] MidiCheck checkMidi(std::span<const std::uint8_t> bytes);

// Reads a file of at most tunelimits::maxFileBytes; the size is checked before anything is read.
[[nodiscard]] TuneFile readTuneFile(const std::string& path);

// The text shown to the user for a fault of the named file.
std::string midiFaultText(MidiFault fault, const std::string& detail, const std::string& fileName);

}  // namespace marvoke
