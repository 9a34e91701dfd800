// Reading a MIDI file from disk within a bound, and the texts of what can be wrong with one.
#pragma once

#include <cstddef>
#include <cstdint>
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

struct TuneFile {
    MidiFault fault = MidiFault::None;
    std::string detail;
    std::vector<std::uint8_t> bytes;
};

// Reads a file of at most tunelimits::maxFileBytes without waiting on it; the size is checked before anything
// is read.
[[nodiscard]] TuneFile readTuneFile(const std::string& path);

// The text shown to the user for a fault of the named file.
std::string midiFaultText(MidiFault fault, const std::string& detail, const std::string& fileName);

}  // namespace marvoke
