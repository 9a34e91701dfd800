// The bytes of a Standard MIDI File that its check and its normalised copy both read or write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace marvoke::midiformat {

// The header chunk: its id and length, then the three fields the format defines; a longer header carries more
// that is skipped.
namespace headerfield {
inline constexpr std::size_t length = 4;
inline constexpr std::size_t format = 8;
inline constexpr std::size_t tracks = 10;
inline constexpr std::size_t division = 12;
inline constexpr std::size_t end = 14;
}  // namespace headerfield
inline constexpr std::uint32_t knownHeaderBytes = 6;
inline constexpr std::size_t chunkHeaderBytes = 8;
inline constexpr int maxVarLenBytes = 4;
inline constexpr int channels = 16;
inline constexpr std::uint32_t smpteDivision = 0x8000;

enum : std::uint8_t {
    metaEvent = 0xFF,
    sysExEvent = 0xF0,
    sysExEscape = 0xF7,
    metaText = 0x01,
    metaLyric = 0x05,
    metaEndOfTrack = 0x2F,
    metaTempo = 0x51,
    metaSmpteOffset = 0x54,
    metaTimeSignature = 0x58,
    metaKeySignature = 0x59,
    programChange = 0xC0,
    controlChange = 0xB0,
    noteOn = 0x90,
    bankSelect = 0,
};

inline std::uint32_t be32(std::span<const std::uint8_t> b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8)
        | std::uint32_t{b[at + 3]};
}

inline std::uint32_t be16(std::span<const std::uint8_t> b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 8) | std::uint32_t{b[at + 1]};
}

}  // namespace marvoke::midiformat
