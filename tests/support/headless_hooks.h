// A GameHooks for headless play: no drawing or music; the status step settles game ends and notes blasts on player 1.
#pragma once

#include <algorithm>
#include <cstdint>

#include "combat/flow.h"
#include "combat/gameend.h"
#include "combat/ships.h"
#include "game/game.h"

namespace marvoke::test {

class HeadlessHooks final : public GameHooks {
public:
    void refresha() override {}
    void rewindAndPlayMusic() override {}
    void restorabackcolpi() override
    {
        // Player 1's energy after this tick's ship step (which may recharge it), before any blast.
        const TShip& p1 = game->ships[1];
        expected = p1.recharge == 0 ? std::min(p1.energy + 10, 100) : p1.energy;
    }
    void salvabackcolpi() override {}
    void disegnacolpi() override {}
    void aggiornabarre() override
    {
        if (game->ships[1].energy < expected) {
            ++hits;
        }
        const GameEnd end = settlegameend(*game);
        for (int i = 1; i <= end.count; ++i) {
            ++(end.wins[i].winner == Winner::player2 ? wins2 : wins1);
        }
    }
    void present() override {}

    Game* game = nullptr;
    int expected = 0;
    long hits = 0;  // ticks in which a blast took energy from player 1
    long wins1 = 0;
    long wins2 = 0;
};

// The computer against a player who never touches a key, from the first game of a run.
struct ComputerMatch {
    SettingValues settings;
    Pcg32 random;
    HeadlessHooks hooks;
    Game g;

    ComputerMatch(std::uint64_t seed, int skill) : random(seed), g(settings, random, hooks)
    {
        settings.radioGroup1 = 1;
        settings.trackBar1 = skill;
        hooks.game = &g;
        // As at start-up: a new game, then one ship step so both ships stand on the ground.
        newgame(g);
        gestioneships(g);
    }
};

}  // namespace marvoke::test
