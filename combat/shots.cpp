// Shot flight and impacts: one step under gravity, the side walls, ground and ship hits, and the list swap.
#include "combat/shots.h"

#include <cmath>
#include <cstdint>

#include "game/numbers.h"
#include "game/rules.h"
#include "terrain/crater.h"

namespace marvoke {

namespace {

namespace flight {
constexpr int lastcolumn = 787;  // a shot whose column lies beyond this or below 0 is at a side wall
constexpr int blastoffset = 5;   // the blast's centre lies five columns right of the shot's point
constexpr int halfsprite = limits::shotSpriteSize / 2;
}  // namespace flight

bool atwall(int column)
{
    return column > flight::lastcolumn || column < 0;
}

// From the speed after gravity; the squares are formed in 64 bits so no speed can overflow them.
int blastradius(const TColpo& shot)
{
    const std::int64_t vx = shot.vx;
    const std::int64_t vy = shot.vy;
    return rnd(std::sqrt(static_cast<double>(vx * vx + vy * vy))) / 80 + 20;
}

// A bouncing shot that was beyond a wall before this move as well as after it started out there (a ship at
// the right limit firing to the right): each reversal only takes it back to where it was, so it can never
// come back into the field. It is kept while it may still be seen, and gives up its slot once its picture
// lies wholly below the game area and it is falling, so it can neither hold the slot forever nor fall on
// until its numbers overflow.
bool outofplay(int columnbefore, int column, int row, int vy, int height)
{
    const bool samewall = (columnbefore > flight::lastcolumn && column > flight::lastcolumn) ||
                          (columnbefore < 0 && column < 0);
    return samewall && row - flight::halfsprite >= height && vy > 0;
}

}  // namespace

void gestionecolpi(Game& g)
{
    TColpoList& current = g.colpi[g.curcolpi];
    TColpoList& next = g.colpi[g.nextcolpi];
    const int count = current.count;
    int n = 0;

    for (int k = 1; k <= count; ++k) {
        TColpo& shot = current.items[k];
        const int columnbefore = shot.x / 100;

        rules::flightstep(shot.x, shot.y, shot.vx, shot.vy);
        bool alive = true;

        const int column = shot.x / 100;
        const int row = shot.y / 100;
        if (atwall(column)) {
            if (g.settings.bouncingWalls()) {
                shot.vx = -shot.vx;
                alive = !outofplay(columnbefore, column, row, shot.vy, g.H());
            } else {
                alive = false;
            }
        } else if (row > g.H() - g.terrain[column]) {
            alive = false;
            explode(g, column + flight::blastoffset, blastradius(shot));
        }

        if (alive) {
            for (int j = 1; j <= 2; ++j) {
                TShip& ship = g.ships[j];
                if (rules::inhitbox(ship, column, row)) {
                    alive = false;
                    explode(g, column + flight::blastoffset, blastradius(shot));
                    ship.pos += shot.vx / 100;
                }
            }
        }

        shot.frame = shot.frame == 1 ? 0 : 1;

        if (alive) {
            n += 1;
            next.items[n] = shot;
        }
    }

    next.count = n;
    const int old = g.curcolpi;
    g.curcolpi = old == 1 ? 2 : 1;
    g.nextcolpi = old;
}

}  // namespace marvoke
