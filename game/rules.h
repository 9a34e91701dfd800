// The rules that more than one step follows, written once: the field, the ships' columns, the recharge, the
// launch of a shot, its flight step under gravity, and a ship's hit box.
#pragma once

#include <cmath>

#include "game/numbers.h"
#include "game/settings.h"
#include "game/state.h"

namespace marvoke::rules {

constexpr int leftmostShip = 20;    // the ship step holds a ship's column to 20..772
constexpr int rightmostShip = 772;
constexpr int maxCharge = 200;
constexpr int chargeBase = 30;      // a charge k launches with speed factor k + 30
constexpr int superFactor = maxCharge + chargeBase;  // a super shot leaves as fast as a full charge
constexpr int fastestShot = superFactor * 10;        // the launch speed of either, hundredths of a pixel per tick
constexpr int muzzle = 16;          // pixels from the sprite's centre to where a shot starts
constexpr int gravity = 20;         // added to a shot's vy at every flight step
constexpr int rechargeFactor = 4;   // ticks of the idle countdown per "Recharge every x ticks"

// The idle countdown a ship starts from, and the figure the status panel shows for one.
inline int rechargeticks(const SettingValues& s)
{
    return s.rechargeEvery() * rechargeFactor;
}
constexpr int rechargeshown(int recharge)
{
    return recharge / rechargeFactor;
}

// A shot from the ship's cannon with speed factor (charge + 30, or superFactor): its centre in hundredths of a
// pixel and its speed, the products formed in this order and then rounded.
inline TColpo launch(const TShip& s, int factor)
{
    const double a = radians(s.angle);
    const double c = std::cos(a);
    const double n = std::sin(a);
    constexpr int half = limits::spriteSize / 2;
    TColpo shot;
    shot.x = (s.x + half + rnd(muzzle * c)) * 100;
    shot.y = (s.y + half - rnd(muzzle * n)) * 100;
    shot.vx = rnd(c * factor * 10);
    shot.vy = -rnd(n * factor * 10);
    shot.frame = 1;
    return shot;
}

// One step of flight: the move, then gravity. T is int for the shots in play, 64 bits for the trial flight.
template <typename T>
constexpr void flightstep(T& x, T& y, T vx, T& vy)
{
    x += vx;
    y += vy;
    vy += gravity;
}

// Whether the point (column, row) in pixels lies inside the ship's hit box, strictly within its picture.
constexpr bool inhitbox(const TShip& ship, int column, int row)
{
    return ship.x + 2 < column && column < ship.x + 30 && ship.y + 8 < row && row < ship.y + 32;
}

}  // namespace marvoke::rules
