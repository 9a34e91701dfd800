// What must hold after every tick however the game is played: list sizes, positions, terrain and trees.
#pragma once

#include <string>

#include "game/state.h"

namespace marvoke::sim {

struct [[nodiscard]] Violation {
    const char* what = nullptr;  // nullptr: everything holds
    int index = 0;               // the ship, shot, column or tree concerned
    int value = 0;               // the offending value
    explicit operator bool() const { return what != nullptr; }
};

std::string describe(const Violation& v);

// Checks each tick's state against the last one and against the start of its game (trees, the columns craters
// may not touch, the back row).
class InvariantChecker {
public:
    explicit InvariantChecker(const GameState& start) { newgame(start); }
    Violation check(const GameState& s);

private:
    void newgame(const GameState& s);

    GameState gamestart_{};
    Terrain previous_{};
    int wins1_ = 0;
    int wins2_ = 0;
};

}  // namespace marvoke::sim
