// The ground outline from the heights.
#include "game/outline.h"

namespace marvoke {

void refreshterrainpoints(GameState& s, int height)
{
    for (int c = 0; c <= limits::lastColumn; ++c) {
        // Rows count downwards: with height 372, a terrain of 100 gives y 272.
        s.terrainpoints[c].y = height - s.terrain[c];
    }
    // Copies x as well, so buildterrainpoints must fill the x values before it calls this.
    s.terrainpoints[limits::outlineLast] = s.terrainpoints[0];
}

void buildterrainpoints(GameState& s, int height)
{
    for (int c = 0; c <= limits::lastColumn; ++c) {
        s.terrainpoints[c].x = c;
    }
    s.terrainpoints[793] = TPoint{limits::lastColumn, height};
    s.terrainpoints[794] = TPoint{0, height};
    refreshterrainpoints(s, height);
}

}  // namespace marvoke
