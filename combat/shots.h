// Shot flight and impacts: moves every shot one step, handles walls, ground and ship hits.
#pragma once

#include "game/game.h"

namespace marvoke {

void gestionecolpi(Game& g);

}  // namespace marvoke
