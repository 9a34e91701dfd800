// The end of a game at the status step: the loser's test, the next game and the win count.
#pragma once

#include "game/game.h"
#include "game/tick.h"

namespace marvoke {

// Tests player 1 first, then player 2 afresh; for a ship below 0 energy it starts the new game, then counts the
// other player's win.
[[nodiscard]] GameEnd settlegameend(Game& g);

}  // namespace marvoke
