// Ship control and firing: recharge, move, turn, charge, stand on the ground, and fire into the current list.
#include "combat/ships.h"

#include <cmath>
#include <limits>

#include "game/rules.h"

namespace marvoke {

namespace {

namespace ship {
constexpr int chargestep = 3;
constexpr int rechargeenergy = 10;
constexpr int maxenergy = 100;
constexpr int half = limits::spriteSize / 2;
}  // namespace ship

constexpr int intmax = std::numeric_limits<int>::max();
constexpr int intmin = std::numeric_limits<int>::min();

// These counters change by one per tick without bound (an idle ship's countdown, a held turning key, the
// super-shot stock); they stop at the ends of the int range, some three and a half years of ticks away.
int up(int v)
{
    return v < intmax ? v + 1 : v;
}

int down(int v)
{
    return v > intmin ? v - 1 : v;
}

bool anyflag(const TShip& s)
{
    return s.keyright || s.keyleft || s.keyup || s.keydown || s.keycharge || s.keysuper;
}

void fire(Game& g, const TShip& s, int factor)
{
    const TColpo shot = rules::launch(s, factor);
    spara(g, shot.x / 100, shot.y / 100, shot.vx, shot.vy);
}

void gestioneship(Game& g, TShip& s)
{
    const int rechargeticks = rules::rechargeticks(g.settings);

    if (s.recharge == 0) {
        s.energy += ship::rechargeenergy;
        if (s.energy > ship::maxenergy) {
            s.energy = ship::maxenergy;
        }
        s.supershots = up(s.supershots);
        s.recharge = rechargeticks;
    }

    if (anyflag(s)) {
        s.recharge = rechargeticks;
    } else {
        s.recharge = down(s.recharge);
    }

    if (s.keyright) {
        s.pos += g.settings.tankSpeed();
    }
    if (s.pos > rules::rightmostShip) {
        s.pos = rules::rightmostShip;
    }
    if (s.keyleft) {
        s.pos -= g.settings.tankSpeed();
    }
    if (s.pos < rules::leftmostShip) {
        s.pos = rules::leftmostShip;
    }

    if (s.keyup) {
        s.angle = up(s.angle);
    }
    if (s.keydown) {
        s.angle = down(s.angle);
    }

    if (s.keycharge) {
        s.charge += ship::chargestep;
    }
    if (s.charge > rules::maxCharge) {
        s.charge = rules::maxCharge;
    }

    s.y = g.H() - g.terrain[s.pos] - limits::spriteSize;
    s.x = s.pos - ship::half;

    if (s.charge != 0 && !s.keycharge) {
        fire(g, s, s.charge + rules::chargeBase);
        s.charge = 0;
    }

    if (s.keysuper && s.supershots != 0) {
        s.keysuper = false;
        s.supershots -= 1;
        fire(g, s, rules::superFactor);
    } else {
        s.keysuper = false;
    }
}

}  // namespace

void gestioneships(Game& g)
{
    gestioneship(g, g.ships[1]);
    gestioneship(g, g.ships[2]);
}

void spara(Game& g, int x, int y, int vx, int vy)
{
    TColpoList& list = g.colpi[g.curcolpi];
    if (list.count >= limits::shotsPerList) {
        return;
    }
    list.count += 1;
    TColpo& shot = list.items[list.count];
    shot.x = x * 100;
    shot.y = y * 100;
    shot.vx = vx;
    shot.vy = vy;
    shot.frame = 1;
}

}  // namespace marvoke
