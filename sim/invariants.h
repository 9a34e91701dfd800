// What must hold after every tick however the game is played: list sizes, positions, terrain and trees.
#pragma once

#include <string>

#include "game/state.h"
#include "game/tick.h"

namespace marvoke::sim {

struct [[nodiscard]] Violation {
    const char* what = nullptr;  // nullptr: everything holds
    int index = 0;               // the ship, shot, column or tree concerned
    int value = 0;               // the offending value
    explicit operator bool() const { return what != nullptr; }
};

std::string describe(const Violation& v);

// Checks each tick's state against the last one and against the start of its game (trees, the columns craters
// may not touch, the back row). The tick's report says whether its steps ran: a paused tick changes nothing but
// the keys (and the game, when "Start New!" came with it), so it can neither end a game nor move a ship.
class InvariantChecker {
public:
    explicit InvariantChecker(const GameState& start);
    Violation check(const GameState& s, const TickReport& report);

private:
    void newgame(const GameState& s);

    GameState gamestart_{};
    Terrain previous_{};
    int wins1_ = 0;
    int wins2_ = 0;
    bool waiting_ = false;  // the ships of a new game stand at their start until the first step
};

}  // namespace marvoke::sim
