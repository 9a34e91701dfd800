// Ship control and firing: recharge, move, turn, charge, stand on the ground, and fire into the current list.
#include "combat/ships.h"

#include <cmath>
#include <limits>

#include "game/numbers.h"

namespace marvoke {

namespace {

namespace ship {
constexpr int leftmost = 20;
constexpr int rightmost = 772;
constexpr int maxcharge = 200;
constexpr int chargestep = 3;
constexpr int rechargeenergy = 10;
constexpr int maxenergy = 100;
constexpr int superfactor = 230;   // a super shot leaves as fast as a full charge: (200 + 30)
constexpr int muzzle = 16;         // pixels from the sprite's centre to where a shot starts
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

// factor is (charge + 30) or 230; the products are formed in this order and then rounded.
void fire(Game& g, const TShip& s, int factor)
{
    const double a = radians(s.angle);
    const double c = std::cos(a);
    const double n = std::sin(a);
    const int vx = rnd(c * factor * 10);
    const int vy = -rnd(n * factor * 10);
    spara(g, s.x + ship::half + rnd(ship::muzzle * c), s.y + ship::half - rnd(ship::muzzle * n), vx, vy);
}

void gestioneship(Game& g, TShip& s)
{
    const int rechargeticks = g.settings.rechargeEvery() * 4;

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
    if (s.pos > ship::rightmost) {
        s.pos = ship::rightmost;
    }
    if (s.keyleft) {
        s.pos -= g.settings.tankSpeed();
    }
    if (s.pos < ship::leftmost) {
        s.pos = ship::leftmost;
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
    if (s.charge > ship::maxcharge) {
        s.charge = ship::maxcharge;
    }

    s.y = g.H() - g.terrain[s.pos] - limits::spriteSize;
    s.x = s.pos - ship::half;

    if (s.charge != 0 && !s.keycharge) {
        fire(g, s, s.charge + 30);
        s.charge = 0;
    }

    if (s.keysuper && s.supershots != 0) {
        s.keysuper = false;
        s.supershots -= 1;
        fire(g, s, ship::superfactor);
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
