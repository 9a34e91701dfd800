// How a tick's two inputs act on the game: the host's settings, either side's Pause and "Start New", and each
// side's key changes on its own ship.
#pragma once

#include "game/game.h"
#include "net/message.h"

namespace marvoke::net {

// The settings both sides play under, as they stand after the last tick run.
struct SharedControls {
    MatchSettings settings;
    bool paused = false;
};

// The controls' values the game reads; the right player is always human in a network game.
void store(const SharedControls& c, SettingValues& values);

// Sets and clears the ship's key flags as the changes say.
void applyKeys(TShip& ship, KeyChanges keys);

// Before the tick: the host's new settings, the Pause presses of both sides, a new game if either side pressed
// "Start New", then the key changes (host: ships[1], joiner: ships[2]). values is what g reads its settings from.
void applyInputs(const Input& host, const Input& join, SharedControls& controls, SettingValues& values, Game& g);

}  // namespace marvoke::net
