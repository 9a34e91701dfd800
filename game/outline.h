// The ground's outline polygon built from the heights: the new game builds it whole, every redraw refreshes it.
#pragma once

#include "game/state.h"

namespace marvoke {

// Points 0..792 at (c, height - terrain[c]), the bottom corners 793 and 794, and 795 closing onto point 0.
void buildterrainpoints(GameState& s, int height);

// Only the y of points 0..792 and point 795, from the current heights; the x and the corners stay.
void refreshterrainpoints(GameState& s, int height);

}  // namespace marvoke
