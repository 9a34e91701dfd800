// PCG32 generator behind Random(n).
#include "game/random.h"

#include <chrono>

namespace marvoke {

namespace {
constexpr std::uint64_t multiplier = 6364136223846793005ULL;
constexpr std::uint64_t increment = 1442695040888963407ULL;
}  // namespace

void Pcg32::reseed(std::uint64_t seed)
{
    // The order matters: the first next() moves the zero state to the increment, and the second
    // mixes the added seed in before anything is drawn.
    state_ = 0;
    next();
    state_ += seed;
    next();
}

std::uint32_t Pcg32::next()
{
    const std::uint64_t old = state_;
    state_ = old * multiplier + increment;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rot = static_cast<std::uint32_t>(old >> 59U);
    // The mask keeps the left shift below 32 when rot is 0, where a shift by 32 would be
    // undefined.
    return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

int Pcg32::Random(int n)
{
    if (n <= 0) {
        return 0;
    }
    // Reject the low values that would make the remainder uneven.
    const auto bound = static_cast<std::uint32_t>(n);
    // This is 2^32 mod n. For n = 10 it is 6, so draws 0 to 5 are repeated and the 4294967290 left
    // divide evenly by 10.
    const std::uint32_t threshold = (0U - bound) % bound;
    for (;;) {
        const std::uint32_t r = next();
        if (r >= threshold) {
            return static_cast<int>(r % bound);
        }
    }
}

std::uint64_t clockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace marvoke
