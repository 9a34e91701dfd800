// Which sources (a player's keys, his pad) hold each flag of a ship: the flag stays set while any of them
// holds it.
#pragma once

#include <array>
#include <cstdint>

#include "input/flags.h"

namespace marvoke {

// Every source that can hold a flag of a ship: the flag's first and second key, and the ship's pad.
enum class Source : std::uint8_t { key1 = 1, key2 = 2, pad = 4 };
constexpr std::uint8_t keySources = 1 | 2;
constexpr std::uint8_t allSources = 1 | 2 | 4;

constexpr std::uint8_t bit(Source s)
{
    return static_cast<std::uint8_t>(s);
}

// Turns what the sources hold into key presses and releases for the next tick.
class HeldActions {
public:
    explicit HeldActions(KeyChanges& keys) : keys_(keys) {}

    // A press, every time (an auto-repeat asks for a further super shot).
    void press(int ship, KeyFlag flag, Source source);
    // A release once no other source holds the flag; a release of a key never seen pressed (pressed while a
    // box was open, or before the window had the focus) is a release all the same, as it always was.
    void release(int ship, KeyFlag flag, Source source);
    // A release for each flag one of these sources holds, as if each had been let go.
    void releaseall(std::uint8_t sources);
    // Whether any source holds the flag, and whether this one does.
    bool heldbyany(int ship, KeyFlag flag) const;
    bool heldby(int ship, KeyFlag flag, Source source) const;

private:
    KeyChanges& keys_;
    std::array<std::array<std::uint8_t, flagCount>, players> by_{};
};

}  // namespace marvoke
