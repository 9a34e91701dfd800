// Which sources (a player's keys, his pad) hold each action: the flag stays set while any of them holds it.
#pragma once

#include <array>
#include <cstdint>

#include "input/actions.h"

namespace marvoke {

// Every source that can hold an action of a ship: the action's first and second key, and the ship's pad.
enum class Source : std::uint8_t { key1 = 1, key2 = 2, pad = 4 };
constexpr std::uint8_t keySources = 1 | 2;
constexpr std::uint8_t allSources = 1 | 2 | 4;

constexpr std::uint8_t bit(Source s)
{
    return static_cast<std::uint8_t>(s);
}

class HeldActions {
public:
    explicit HeldActions(KeySink& sink) : sink_(sink) {}

    // A key-down for the action, every time (an auto-repeat asks for a further super shot).
    void press(int ship, Action action, Source source);
    // A key-up once no other source holds the action; a release of a key never seen pressed (pressed while
    // a box was open, or before the window had the focus) is a key-up all the same, as it always was.
    void release(int ship, Action action, Source source);
    // A key-up for each action one of these sources holds, as if each had been let go.
    void releaseall(std::uint8_t sources);
    bool held(int ship, Action action) const;
    bool holds(int ship, Action action, Source source) const;

private:
    KeySink& sink_;
    std::array<std::array<std::uint8_t, actionCount>, players> by_{};
};

}  // namespace marvoke
