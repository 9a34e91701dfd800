// Midpoint displacement: each new height is the mean of its neighbours plus an offset scaled by their difference.
#include "terrain/midpoint.h"

#include <cassert>
#include <cstdlib>

namespace marvoke {

void midpoint(Terrain& terrain, RandomSource& random, int h)
{
    assert(h >= 1 && h <= 512 && (h & (h - 1)) == 0);
    // Iterative form of the halving recursion: the same passes in the same order, at most seven deep.
    for (; h >= 1; h /= 2) {
        for (int i = 0; i != limits::terrainLast; i += 2 * h) {
            const int a = terrain[i];
            const int b = terrain[i + 2 * h];
            const int d = std::abs(a - b);
            terrain[i + h] = random.Random(d / 2) + (a + b) / 2 - d / 4;
        }
    }
}

}  // namespace marvoke
