// The computer player of the right ship: its random walk, its fire control and the trial-shot flight model.
#include "combat/computer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "game/rules.h"

namespace marvoke {

namespace ai {
constexpr int walkright = 1;            // aimovedir: holds keyright
constexpr int walkleft = 2;             // aimovedir: holds keyleft
constexpr int keepdistance = 40;        // walk right while closer than this to player 1
constexpr int aimingcharges = rules::maxCharge;  // trial charges 1..200
constexpr int fullcharge = rules::maxCharge;
constexpr int superrange = 30;          // a full-charge trial this close asks for a super shot
constexpr int firerange = 20;           // a trial this close starts charging
constexpr int charging = -1;            // aifiredelay while the charge key is held
constexpr int leftfield = INT_MAX;      // trialshot: the shot left the field
}  // namespace ai

namespace {

// The angle is never wrapped (100 units are not a whole turn); it is only held inside the integers, which a
// cannon turning by one unit per tick reaches after years of play.
void turn(TShip& ship, int by)
{
    const std::int64_t turned = std::int64_t{ship.angle} + by;
    ship.angle = static_cast<int>(std::clamp<std::int64_t>(turned, INT_MIN, INT_MAX));
}

// The launch of a normal shot with charge k from the right ship, as the ship step would fire it.
TColpo trial(const TShip& ship, int k)
{
    return rules::launch(ship, k + rules::chargeBase);
}

void walk(Game& g)
{
    TShip& me = g.ships[2];
    if (g.aimovetime == 0) {
        if (g.aimovedir == ai::walkright) {
            me.keyright = false;
        } else {
            me.keyleft = false;
        }
        g.aimovetime = g.Random(100) + 50;
        if (me.pos == rules::leftmostShip) {
            g.aimovedir = ai::walkright;
        } else if (me.pos == rules::rightmostShip) {
            g.aimovedir = ai::walkleft;
        } else {
            g.aimovedir = g.Random(2) + 1;
        }
        if (g.aimovedir == ai::walkright) {
            me.keyright = true;
        } else {
            me.keyleft = true;
        }
    } else if (me.pos - g.ships[1].pos < ai::keepdistance) {
        me.keyright = true;
        me.keyleft = false;
    }
    g.aimovetime -= 1;
}

void charge(Game& g)
{
    TShip& me = g.ships[2];
    g.aifiredelay = ai::charging;
    const int r = trialshot(g, trial(me, me.charge + 2));
    if (r < 0 && me.charge == ai::fullcharge) {
        turn(me, -1);
    }
    if (r >= 0) {
        me.keycharge = false;
        g.aifiredelay = g.Random(20) + g.settings.computerSkill() * 20;
    }
}

void aim(Game& g)
{
    TShip& me = g.ships[2];
    int best = INT_MAX;
    int full = INT_MAX;
    for (int k = 1; k <= ai::aimingcharges; ++k) {
        // trialshot never returns INT_MIN (its columns are 1..791), so the absolute value is safe.
        const int r = std::abs(trialshot(g, trial(me, k)));
        if (r < best) {
            best = r;
        }
        if (k == ai::fullcharge) {
            full = r;
        }
    }
    if (full < ai::superrange) {
        me.keysuper = true;
    }
    if (best < ai::firerange) {
        me.keycharge = true;
    } else {
        turn(me, -1);
    }
}

}  // namespace

void computerplay(Game& g)
{
    walk(g);

    if (g.aifiredelay > 0) {
        g.aifiredelay -= 1;
        if (g.aifiredelay == 0) {
            turn(g.ships[2], 10);
        }
    }

    if (g.ships[2].keycharge) {
        charge(g);
    } else if (g.aifiredelay == 0) {
        aim(g);
    }
}

// The flight runs in 64 bits, so no input can overflow it, and it always ends: vy grows by 20 a step, so after
// at most (-vy) / 20 steps the shot falls, and from then on its row grows by at least one step's fall until it
// passes H; a shot launched by the game (|v| <= rules::fastestShot) flies at most a few hundred steps.
int trialshot(const Game& g, TColpo shot)
{
    const int h = g.H();
    const TShip& target = g.ships[1];
    std::int64_t x = shot.x;
    std::int64_t y = shot.y;
    const std::int64_t vx = shot.vx;
    std::int64_t vy = shot.vy;
    int result = ai::leftfield;
    bool flying = true;
    while (flying) {
        const std::int64_t col64 = x / 100;
        const std::int64_t row64 = y / 100;
        if (col64 <= 0 || col64 >= limits::lastColumn || row64 >= h) {
            break;
        }
        const int col = static_cast<int>(col64);
        // Above the top edge the row only needs to stay below every ground and box row, so it is held there.
        const int row = row64 < INT_MIN / 2 ? INT_MIN / 2 : static_cast<int>(row64);
        if (row > h - g.terrain[col]) {
            flying = false;
            result = target.pos - col;
        }
        if (rules::inhitbox(target, col, row)) {
            flying = false;
            result = 0;
        }
        rules::flightstep(x, y, vx, vy);
    }
    return result;
}

}  // namespace marvoke
