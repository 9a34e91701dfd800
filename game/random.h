// The game's one source of random numbers: Random(n) is uniform over 0..n-1, and Random(0) is 0.
#pragma once

#include <cstdint>

namespace marvoke {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Random(int n) = 0;
};

// PCG32 (XSH RR) with unbiased bounded draws; the same seed gives the same draws on every machine.
class Pcg32 final : public RandomSource {
public:
    explicit Pcg32(std::uint64_t seed = 0) { reseed(seed); }
    void reseed(std::uint64_t seed);
    int Random(int n) override;

    // The generator's whole state: a generator given another's state draws what that one would draw next.
    std::uint64_t state() const { return state_; }
    void setState(std::uint64_t state) { state_ = state; }

private:
    std::uint32_t next();
    std::uint64_t state_ = 0;
};

// A seed taken from the clock, for the one seeding at start-up.
std::uint64_t clockSeed();

}  // namespace marvoke
