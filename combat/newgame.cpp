// The new game step by step; the random draws come in exactly this order, so every seed gives its own landscape.
#include "combat/flow.h"

#include "game/keys.h"
#include "game/outline.h"
#include "game/rules.h"
#include "terrain/midpoint.h"

namespace marvoke {

namespace {

void clearkeysandrestock(TShip& ship, int supershots)
{
    for (const KeyFlagInfo& k : keyTable) {
        ship.*k.member = false;
    }
    ship.supershots = supershots;
}

void seedandgenerate(Game& g, int base)
{
    for (int k = 0; k <= 8; ++k) {
        g.terrain[128 * k] = base + g.Random(256);
    }
    midpoint(g.terrain, g.random, 64);
}

// Trees stand with the middle of their bottom edge one pixel above the ground at column x + 16.
void planttrees(Game& g, TreeRow& trees)
{
    for (TTree& tree : trees) {
        tree.visible = true;
        tree.x = g.Random(776);
        tree.y = g.H() - g.terrain[tree.x + 16] - 32;
        tree.kind = g.Random(2);
    }
}

}  // namespace

void newgame(Game& g)
{
    clearkeysandrestock(g.ships[1], g.settings.superShotsAtStartup());
    clearkeysandrestock(g.ships[2], g.settings.superShotsAtStartup());
    g.colpi[1].count = 0;
    g.colpi[2].count = 0;
    g.aifiredelay = 40;
    g.curcolpi = 1;
    g.nextcolpi = 2;
    g.newscene = true;

    seedandgenerate(g, 70);
    buildterrainpoints(g, g.H());
    g.mountainpoints = g.terrainpoints;
    planttrees(g, g.backtrees);

    seedandgenerate(g, 10);
    buildterrainpoints(g, g.H());

    for (int j = 1; j <= 2; ++j) {
        TShip& ship = g.ships[j];
        ship.pos = (j - 1) * 791;
        ship.x = 0;
        ship.y = 0;
        ship.energy = 100;
        ship.charge = 0;
        ship.angle = 25;
        ship.sprite = j + 1;
        ship.recharge = rules::rechargeticks(g.settings);
    }

    planttrees(g, g.fronttrees);
    g.events.newgames += 1;
}

}  // namespace marvoke
