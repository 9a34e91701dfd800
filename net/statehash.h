// A 64-bit hash of the whole game state over a canonical encoding, the same on every machine and build.
#pragma once

#include <cstdint>

#include "game/state.h"

namespace marvoke::net {

// Every field in declaration order, integers as 4 little-endian bytes, flags as one byte: no padding, no raw
// memory. FNV-1a 64.
std::uint64_t statehash(const GameState& s);

}  // namespace marvoke::net
