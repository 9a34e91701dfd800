// Flat ground and the game around it, as the step tests start: the settings, a scripted random source, the
// game, and ships put where the ship step would leave them.
#pragma once

#include <algorithm>

#include "game/game.h"
#include "support/scripted_random.h"

namespace marvoke::test {

struct FlatField {
    SettingValues settings;
    ScriptedRandom random;
    Game g{settings, random};

    explicit FlatField(int height = 100)
    {
        flatten(height);
        g.curcolpi = 1;
        g.nextcolpi = 2;
    }

    void flatten(int height) { std::fill(g.terrain.begin(), g.terrain.end(), height); }

    // Puts a ship where the ship step would: centred on pos, standing on the ground.
    void place(int j, int pos)
    {
        TShip& ship = g.ships[j];
        ship.pos = pos;
        ship.x = pos - limits::spriteSize / 2;
        ship.y = g.H() - g.terrain[pos] - limits::spriteSize;
    }
};

}  // namespace marvoke::test
