// A blast: V-shaped crater, front trees knocked down, energy taken from ships in reach, backdrop redrawn.
#pragma once

#include "game/game.h"

namespace marvoke {

void explode(Game& g, int c, int r);

}  // namespace marvoke
