// Ship control and firing: the per-tick ship step and putting a new shot into the current list.
#pragma once

#include "game/game.h"

namespace marvoke {

void gestioneships(Game& g);
void spara(Game& g, int x, int y, int vx, int vy);

}  // namespace marvoke
