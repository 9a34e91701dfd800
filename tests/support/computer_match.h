// The computer against a player who never touches a key, as a match: counts the ticks in which a blast took
// energy from player 1, and the wins.
#pragma once

#include <algorithm>
#include <cstdint>

#include "combat/match.h"

namespace marvoke::test {

struct ComputerMatch {
    SettingValues settings;
    Pcg32 random;
    Match match;
    long hits = 0;  // ticks in which a blast took energy from player 1
    long wins1 = 0;
    long wins2 = 0;

    ComputerMatch(std::uint64_t seed, int skill) : random(seed), match(random)
    {
        settings.radioGroup1 = 1;
        settings.trackBar1 = skill;
        match.start(settings);
    }

    GameState& state() { return match.state(); }

    void tick()
    {
        // Player 1's energy after this tick's ship step (which may recharge it), before any blast.
        const TShip& p1 = match.state().ships[1];
        const int expected = p1.recharge == 0 ? std::min(p1.energy + 10, 100) : p1.energy;
        const TickReport report = match.tick(TickInput{{}, settings, false});
        if (report.status[1].energy < expected) {
            ++hits;
        }
        for (int i = 1; i <= report.end.count; ++i) {
            ++(report.end.wins[i].winner == Winner::player2 ? wins2 : wins1);
        }
    }
};

}  // namespace marvoke::test
