// The invariants of a running game, checked after a tick.
#include "sim/invariants.h"

#include <cstdlib>

#include "game/rules.h"
#include "terrain/crater.h"

namespace marvoke::sim {

namespace bound {
constexpr int leftlimit = rules::leftmostShip;
constexpr int rightlimit = rules::rightmostShip;
constexpr int highestground = 325;  // the ridge's seeds reach 325, the ground's 265, and nothing raises it
constexpr int fastest = rules::fastestShot;
// A direct hit pushes a ship by at most 23 columns, and 20 shots can hit it in one tick.
constexpr int knockback = limits::shotsPerList * (fastest / 100);
constexpr int longestwalk = 149;    // the computer walks 50..149 ticks in one direction
}  // namespace bound

namespace {

// Only the pointer to what is kept, so pass a string literal, which outlives the returned
// Violation.
Violation broken(const char* what, int index, int value)
{
    return Violation{what, index, value};
}

// Whether the ships stand where a new game puts them, before any step: a step always leaves x at 4 or more.
bool atstart(const GameState& s)
{
    return s.ships[1].x == 0 && s.ships[1].y == 0 && s.ships[2].x == 0 && s.ships[2].y == 0;
}

Violation checkships(const GameState& s, bool waiting)
{
    for (int j = 1; j <= 2; ++j) {
        const TShip& ship = s.ships[j];
        // A waiting ship needs its own rule: its x of 0 gives column 16, which the range 20..772
        // below would refuse. Its pos must be 0 for ship 1 and 791 for ship 2.
        if (waiting) {
            // A new game's ships wait for their first step.
            if (ship.pos != (j - 1) * 791 || ship.x != 0 || ship.y != 0) {
                return broken("new game's ship not at its start", j, ship.pos);
            }
        } else if (ship.x + 16 < bound::leftlimit || ship.x + 16 > bound::rightlimit) {
            return broken("ship column after its step outside 20..772", j, ship.x + 16);
        }
        // pos gets a wider range than the column: with 20 hits of 23 columns it may run from 20 -
        // 460 = -440 to 772 + 460 = 1232, which also admits the waiting ships' 0 and 791.
        if (ship.pos < bound::leftlimit - bound::knockback || ship.pos > bound::rightlimit + bound::knockback) {
            return broken("ship pushed further than 20 hits can", j, ship.pos);
        }
        if (ship.energy > 100) {
            return broken("energy above 100", j, ship.energy);
        }
        if (ship.energy < 0) {
            return broken("energy below 0 outlived the status step", j, ship.energy);
        }
        if (ship.charge < 0 || ship.charge > 200) {
            return broken("charge outside 0..200", j, ship.charge);
        }
        if (ship.supershots < 0) {
            return broken("negative super shots", j, ship.supershots);
        }
        if (ship.sprite != j + 1) {
            return broken("ship picture changed", j, ship.sprite);
        }
    }
    return {};
}

Violation checkshots(const GameState& s)
{
    // Checked first because curcolpi indexes colpi below; both numbers go into the report, in the
    // index and value places.
    if (!((s.curcolpi == 1 && s.nextcolpi == 2) || (s.curcolpi == 2 && s.nextcolpi == 1))) {
        return broken("shot lists not 1 and 2", s.curcolpi, s.nextcolpi);
    }
    for (int c = 1; c <= 2; ++c) {
        if (s.colpi[c].count < 0 || s.colpi[c].count > limits::shotsPerList) {
            return broken("shot list count outside 0..20", c, s.colpi[c].count);
        }
    }
    // Only the current list's shots are looked at. Its count was bounded above, so the loop, which
    // counts from 1, stays within the list's limit.
    const TColpoList& live = s.colpi[s.curcolpi];
    for (int d = 1; d <= live.count; ++d) {
        const TColpo& shot = live.items[d];
        if (shot.frame != 0 && shot.frame != 1) {
            return broken("shot frame not 0 or 1", d, shot.frame);
        }
        if (std::abs(shot.vx) > bound::fastest) {
            return broken("shot faster sideways than its launch", d, shot.vx);
        }
    }
    return {};
}

}  // namespace

std::string describe(const Violation& v)
{
    // Tested before the text is built, since a std::string cannot be made from the null what of an
    // empty Violation.
    if (!v) {
        return "no violation";
    }
    return std::string(v.what) + " (index " + std::to_string(v.index) + ", value " + std::to_string(v.value) + ")";
}

void InvariantChecker::newgame(const GameState& s)
{
    // Takes every baseline from the new scene at once. The terrain goes into previous_ too, or a
    // new landscape higher than the old one would count as raised ground.
    gamestart_ = s;
    previous_ = s.terrain;
    wins1_ = s.wins1;
    wins2_ = s.wins2;
}

// No tick report exists yet, so the state itself tells whether the ships still wait for their
// first step.
InvariantChecker::InvariantChecker(const GameState& start) : waiting_(atstart(start))
{
    newgame(start);
}

// Stops at the first broken rule. The win counts come first because they decide which game's
// baselines the later checks use. A violation leaves before the remaining members are updated, so
// the next call would compare with older terrain.
Violation InvariantChecker::check(const GameState& s, const TickReport& report)
{
    // One stepped tick can add one win in total, a paused one none: after 2 and 1 wins the sum may
    // reach 4 or must stay 3.
    const int mostwins = wins1_ + wins2_ + (report.stepped ? 1 : 0);
    if (s.wins1 < wins1_ || s.wins2 < wins2_ || s.wins1 + s.wins2 > mostwins) {
        return broken("win counts went back or jumped", s.wins1, s.wins2);
    }
    // Worked out before the stored counts are overwritten. Comparing sums is enough, as neither
    // count can have fallen here.
    const bool gameended = s.wins1 + s.wins2 != wins1_ + wins2_;
    wins1_ = s.wins1;
    wins2_ = s.wins2;
    // A stepped tick clears the new scene, unless its status step ended the game; a paused one leaves it as the
    // tick before (or "Start New!") left it.
    if (report.stepped && gameended != s.newscene) {
        return broken("a new game without a win, or a win without a new game", s.wins1, s.wins2);
    }
    // Must come before the terrain and tree checks, which would otherwise hold the new scene
    // against the old game's.
    if (report.newgame || gameended) {
        newgame(s);
    }
    // After a step the ships wait only if that step ended the game, even when "Start New!" came
    // with the tick. A paused tick without a new game keeps the earlier answer.
    if (report.stepped) {
        waiting_ = gameended;
    } else if (report.newgame) {
        waiting_ = true;
    }

    if (const Violation v = checkships(s, waiting_)) {
        return v;
    }
    if (const Violation v = checkshots(s)) {
        return v;
    }

    for (int c = 0; c <= limits::terrainLast; ++c) {
        const int h = s.terrain[c];
        if (h < crater::deepestGround || h > bound::highestground) {
            return broken("ground height out of range", c, h);
        }
        // Equal or lower passes, so craters may deepen the ground. Right after a new game both
        // sides are the same terrain.
        if (h > previous_[c]) {
            return broken("ground raised during a game", c, h);
        }
        const bool untouchable = c == 0 || c >= limits::lastColumn;
        if (untouchable && h != gamestart_.terrain[c]) {
            return broken("a crater reached a column it may not", c, h);
        }
    }
    // Stored only once every column has passed, so the next tick is compared with this one.
    previous_ = s.terrain;

    for (int i = 1; i <= limits::trees; ++i) {
        const TTree& front = s.fronttrees[i];
        const TTree& start = gamestart_.fronttrees[i];
        // A front tree may go from visible to hidden, but its place and kind stay those of the
        // game's start.
        if (front.x != start.x || front.y != start.y || front.kind != start.kind || (front.visible && !start.visible)) {
            return broken("front tree moved or came back", i, front.x);
        }
        // Compared whole, so unlike a front tree a back tree may not change in any compared field.
        if (!(s.backtrees[i] == gamestart_.backtrees[i])) {
            return broken("back tree changed", i, s.backtrees[i].x);
        }
        if (front.x < 0 || front.x > 775 || (front.kind != 0 && front.kind != 1)) {
            return broken("front tree outside its table", i, front.x);
        }
    }
    if (!(s.mountainpoints == gamestart_.mountainpoints)) {
        return broken("ridge changed during a game", 0, 0);
    }

    if (s.aimovetime < 0 || s.aimovetime > bound::longestwalk || s.aimovedir < 0 || s.aimovedir > 2) {
        return broken("computer's walk out of range", s.aimovedir, s.aimovetime);
    }
    if (s.aifiredelay < -1) {
        return broken("computer's fire delay below -1", 0, s.aifiredelay);
    }
    return {};
}

}  // namespace marvoke::sim
