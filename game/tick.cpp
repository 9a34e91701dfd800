/*
 * Builds the text announcing a won game, ending in the winner's total of wins.
 */
#include "game/tick.h"

namespace marvoke {

std::string winmessage(Win win)
{
    const char* head = win.winner == Winner::player1 ? "Player 1 Wins! total games won: " : "Player 2 Wins! total games won: ";
    return head + std::to_string(win.wins);
}

}  // namespace marvoke
