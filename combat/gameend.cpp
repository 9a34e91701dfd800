// The end of a game: a ship below 0 energy loses, the next game starts at once and the other player's win is counted.
#include "combat/gameend.h"

#include "combat/flow.h"

namespace marvoke {

GameEnd settlegameend(Game& g)
{
    GameEnd end;
    if (g.ships[1].energy < 0) {
        newgame(g);
        g.wins2 += 1;
        end.wins[++end.count] = Win{Winner::player2, g.wins2};
    }
    if (g.ships[2].energy < 0) {
        newgame(g);
        g.wins1 += 1;
        end.wins[++end.count] = Win{Winner::player1, g.wins1};
    }
    return end;
}

}  // namespace marvoke
