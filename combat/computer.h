// The computer player of the right ship: a random walk and a fire control that aims by trial shots.
#pragma once

#include "game/game.h"

namespace marvoke {

void computerplay(Game& g);

// Flies a copy of the shot in the trial model: 0 for a hit on player 1, 2147483647 when it leaves the field,
// otherwise ships[1].pos minus the column where it first lies below the ground.
int trialshot(const Game& g, TColpo shot);

}  // namespace marvoke
