// How a tick's two inputs act on the game: the host's settings, either side's Pause and "Start New", and each
// side's key changes on its own ship.
#pragma once

#include "game/tick.h"
#include "net/message.h"

namespace marvoke::net {

// The settings both sides play under, as they stand after the last tick run.
struct SharedControls {
    MatchSettings settings;
    bool paused = false;
};

// The controls' values the game reads; the right player is always human in a network game.
void store(const SharedControls& c, SettingValues& values);

// The ship's key changes as the match takes them.
void addKeys(marvoke::KeyChanges& out, int ship, KeyChanges keys);

// The tick's input from both sides: the host's new settings, the Pause presses of both sides, a new game if
// either side pressed "Start New", then the key changes (host: ships[1], joiner: ships[2]). values gives what
// the network does not carry (the game area's size).
TickInput tickinput(const Input& host, const Input& join, SharedControls& controls, SettingValues values);

}  // namespace marvoke::net
