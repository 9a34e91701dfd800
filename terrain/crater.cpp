// A blast: the V-shaped crater, the front trees it knocks down, the energy it takes, then the backdrop redraw.
#include "terrain/crater.h"

#include <algorithm>
#include <cstdlib>

#include "game/numbers.h"
#include "game/outline.h"

namespace marvoke {

namespace {

// Columns a crater may lower: the outermost columns 0 and 792 always keep their height.
constexpr int firstCraterColumn = 1;
constexpr int lastCraterColumn = limits::lastColumn - 1;

void lower(Terrain& terrain, int column, int depth)
{
    // Saturating, so that no height can run towards the end of the int range however long a hole is dug.
    terrain[column] = std::max(terrain[column] - depth, crater::deepestGround);
}

}  // namespace

void explode(Game& g, int c, int r)
{
    // Right half, centre column included; the start is held inside the table for a centre left of column 1.
    for (int i = std::max(c, firstCraterColumn); i - c < r && i <= lastCraterColumn; ++i) {
        lower(g.terrain, i, (r - (i - c)) / 2);
    }
    // Left half; a centre beyond column 792 would otherwise start outside the columns a crater may lower.
    for (int i = std::min(c - 1, lastCraterColumn); c - i < r && i >= firstCraterColumn; --i) {
        lower(g.terrain, i, (r - (c - i)) / 2);
    }

    for (TTree& tree : g.fronttrees) {
        if (std::abs(tree.x + 16 - c) < r) {
            tree.visible = false;
        }
    }

    for (int j = 1; j <= 2; ++j) {
        TShip& ship = g.ships[j];
        const int d = std::abs(ship.pos - c);
        if (d < r) {
            ship.energy -= rnd((r - d) * 0.2 * g.settings.bulletPower());
        }
    }

    refreshterrainpoints(g, g.H());
    g.events.blasts += 1;
}

}  // namespace marvoke
