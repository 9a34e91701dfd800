// The game state together with the settings and the random source that every step works with, and what the
// steps note for the front end while they run.
#pragma once

#include "game/random.h"
#include "game/settings.h"
#include "game/state.h"

namespace marvoke {

// What happened during the steps that the picture and the music must follow; not part of the game state.
struct StepEvents {
    int blasts = 0;        // explode calls: the ground and the front trees changed
    int newgames = 0;      // newgame calls: a new landscape, and the tune starts again
    friend constexpr bool operator==(const StepEvents&, const StepEvents&) = default;
};

struct Game : GameState {
    Game(const SettingValues& settingsIn, RandomSource& randomIn) : settings(settingsIn), random(randomIn) {}

    int Random(int n) { return random.Random(n); }
    int H() const { return settings.gameHeight(); }

    GameState& state() { return *this; }
    const GameState& state() const { return *this; }

    const SettingValues& settings;
    RandomSource& random;
    StepEvents events;
};

}  // namespace marvoke
