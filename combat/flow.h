// The new game: every step of it in its fixed order.
#pragma once

#include "game/game.h"

namespace marvoke {

// Starts a new game: clears keys and shots, generates ridge and ground, plants trees and resets the ships.
// The caller redraws the backdrop and restarts the tune (StepEvents::newgames counts it).
void newgame(Game& g);

}  // namespace marvoke
