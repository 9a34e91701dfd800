// Number rules shared by the game steps: rounding halves to even, angles in hundredths of a turn.
#pragma once

#include <cmath>
#include <cstdint>

namespace marvoke {

// Nearest integer, halves to even (the default rounding mode); std::round would round halves away from zero.
inline int rnd(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// An angle in hundredths of a turn, where a turn counts as 6.28 radians, multiplied in this order.
inline double radians(int angle)
{
    return angle * 6.28 * 0.01;
}

// Integer division truncating towards zero, named so that a division meant to truncate says so.
constexpr int div(int a, int b)
{
    return a / b;
}

}  // namespace marvoke
