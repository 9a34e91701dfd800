// A 64-bit hash of the game state over a canonical encoding, for comparing two runs of one match.
#pragma once

#include <cstdint>
#include <vector>

#include "game/state.h"

namespace marvoke {

// The state as bytes in a fixed order with fixed widths and no padding: every int as 4 bytes little-endian,
// every bool as one byte 0 or 1, the records' fields in declaration order, arrays from their first index, and of
// each shot list its count and the live shots only.
// The same state gives the same bytes on every machine and build.
void encodestate(const GameState& s, std::vector<std::uint8_t>& out);

// FNV-1a (64-bit) over encodestate's bytes, without building them.
std::uint64_t hashState(const GameState& s);

}  // namespace marvoke
