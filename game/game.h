// The game state together with the settings, the random source and the hooks that every step works with.
#pragma once

#include "game/hooks.h"
#include "game/random.h"
#include "game/settings.h"
#include "game/state.h"

namespace marvoke {

struct Game : GameState {
    Game(const Settings& settingsIn, RandomSource& randomIn, GameHooks& hooksIn)
        : settings(settingsIn), random(randomIn), hooks(hooksIn)
    {
    }

    int Random(int n) { return random.Random(n); }
    int H() const { return settings.gameHeight(); }

    GameState& state() { return *this; }
    const GameState& state() const { return *this; }

    const Settings& settings;
    RandomSource& random;
    GameHooks& hooks;
};

}  // namespace marvoke
