// One-dimensional midpoint displacement over the height table.
#pragma once

#include "game/random.h"
#include "game/state.h"

namespace marvoke {

// Fills every cell between the cells at multiples of 2h, halving down to h = 1; one draw per written cell.
void midpoint(Terrain& terrain, RandomSource& random, int h);

}  // namespace marvoke
