// The new game and the game tick: the fixed order in which the steps run.
#pragma once

#include "game/game.h"

namespace marvoke {

// Starts a new game: clears keys and shots, generates ridge and ground, plants trees, resets the ships,
// restarts the music and redraws the backdrop.
void newgame(Game& g);

// One 50 ms tick; does nothing at all while paused.
void tick(Game& g);

}  // namespace marvoke
