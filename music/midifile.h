// Reading and checking a Standard MIDI File before the synthesiser sees it, and what the tune needs to play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace marvoke {

namespace tunelimits {
// Far above any tune (a long orchestral piece is a few hundred kilobytes); keeps the player's event lists small.
inline constexpr std::size_t maxFileBytes = 1024 * 1024;
// The synthesiser's player holds at most 128 tracks and misreads a count byte of 128 or more.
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

struct TuneInfo {
    int format = 0;
    int tracks = 0;
    int division = 0;      // ticks per quarter note
    int lengthTicks = 0;   // tick of the last event the player keeps, over all tracks
    int barTicks = 0;      // one bar of the first time signature (4/4 when there is none)
    bool hasSysEx = false; // SysEx may remap channels, so the presets below are then only a guess
    // Per channel, the banks it selects and the programs it sounds notes with (sorted, no repeats).
    std::vector<MidiPreset> presets;
};

struct MidiCheck {
    MidiFault fault = MidiFault::None;
    std::string detail;  // what is wrong, for the error text
    TuneInfo tune;
    bool ok() const { return fault == MidiFault::None; }
};

struct TuneFile {
    MidiFault fault = MidiFault::None;
    std::string detail;
    std::vector<std::uint8_t> bytes;
};

// Checks the whole file as the synthesiser's player will read it: every chunk and event must be complete and
// well formed, and nothing the player would misread or choke on may be there.
[[nodiscard]] MidiCheck checkMidi(std::span<const std::uint8_t> bytes);

// Reads a file of at most tunelimits::maxFileBytes; the size is checked before anything is read.
[[nodiscard]] TuneFile readTuneFile(const std::string& path);

// The text shown to the user for a fault of the named file.
std::string midiFaultText(MidiFault fault, const std::string& detail, const std::string& fileName);

}  // namespace marvoke
