// What goes into one tick of a match and what comes out of it: plain values that a window, the simulator, a
// replay or a network peer can make, keep, send and compare.
#pragma once

#include <string>

#include "game/fixed_array.h"
#include "game/keys.h"
#include "game/settings.h"

namespace marvoke {

struct TickInput {
    KeyChanges keys;          // the key presses and releases since the last tick
    SettingValues settings;   // the controls at this tick
    bool newgame = false;     // "Start New!" was pressed since the last tick: a new game comes before the keys
    friend constexpr bool operator==(const TickInput&, const TickInput&) = default;
};

enum class Winner { player1, player2 };

struct Win {
    Winner winner = Winner::player1;
    int wins = 0;  // the winner's count, this win included
    friend constexpr bool operator==(const Win&, const Win&) = default;
};

// The wins of one status step in the order they were counted; there is never more than one in practice, since
// the new game of the first puts both energies back at 100 before the second test.
struct GameEnd {
    int count = 0;
    FixedArray<Win, 1, 2> wins{};  // wins[1..count]
    friend constexpr bool operator==(const GameEnd&, const GameEnd&) = default;
};

// "Player 1 Wins! total games won: " or "Player 2 Wins! total games won: " followed by the count.
std::string winmessage(Win win);

// A ship's figures as the status panel shows them after the tick's steps, before a game end.
struct ShipStatus {
    int energy = 0;
    int supershots = 0;
    int recharge = 0;
    int charge = 0;
    friend constexpr bool operator==(const ShipStatus&, const ShipStatus&) = default;
};

struct TickReport {
    bool stepped = false;   // the steps ran (not paused): the sprites move and the status panel changes
    bool newgame = false;   // a new game began before the steps (start-up, "Start New!")
    int blasts = 0;         // blasts during the steps: the backdrop changed
    FixedArray<ShipStatus, 1, 2> status{};  // when stepped
    // The status step's game ends. Each began the next game at once, after the sprites were drawn: the frame
    // then shows the new backdrop alone.
    GameEnd end;

    bool restarttune() const { return newgame || end.count > 0; }
    friend constexpr bool operator==(const TickReport&, const TickReport&) = default;
};

}  // namespace marvoke
