// The end of a game at the status step: the loser's test, the next game, the win count and its announcement.
#pragma once

#include <string>

#include "game/game.h"

namespace marvoke {

enum class Winner { player1, player2 };

struct Win {
    Winner winner = Winner::player1;
    int wins = 0;  // the winner's count, this win included
};

// The wins of one status step in the order they were counted; there is never more than one in practice, since
// the new game of the first puts both energies back at 100 before the second test.
struct GameEnd {
    int count = 0;
    FixedArray<Win, 1, 2> wins{};  // wins[1..count]
};

// Tests player 1 first, then player 2 afresh; for a ship below 0 energy it starts the new game, then counts the
// other player's win. The caller shows each win's label and message.
[[nodiscard]] GameEnd settlegameend(Game& g);

// "Player 1 Wins! total games won: " or "Player 2 Wins! total games won: " followed by the count.
std::string winmessage(Win win);

}  // namespace marvoke
