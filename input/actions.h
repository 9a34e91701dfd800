// The six things a player does, a change of one of them held or let go, and where such changes go.
#pragma once

#include <array>
#include <cstdint>

#include "game/state.h"

namespace marvoke {

enum class Action : std::uint8_t { up, down, left, right, charge, super };
constexpr int actionCount = 6;
constexpr std::array<Action, actionCount> allActions = {Action::up,     Action::down,   Action::left,
                                                        Action::right,  Action::charge, Action::super};
constexpr int players = 2;

// One key-down or key-up of an action of ships[ship] (1 = left, 2 = right).
struct KeyChange {
    int ship = 0;
    Action action = Action::up;
    bool pressed = false;
    friend constexpr bool operator==(const KeyChange&, const KeyChange&) = default;
};

constexpr int index(Action a)
{
    return static_cast<int>(a);
}

// The ship's flag an action sets.
bool TShip::*flagof(Action a);

// Key-down sets the flag; key-up clears it, except a super shot's, which is a request the tick clears.
void applykeychange(GameState& s, const KeyChange& change);

// Receives the key changes made by the players' keys and pads.
class KeySink {
public:
    virtual void keychange(const KeyChange& change) = 0;

protected:
    ~KeySink() = default;
};

// A sink that applies each change to a game state at once.
class StateKeys final : public KeySink {
public:
    explicit StateKeys(GameState& state) : state_(state) {}
    void keychange(const KeyChange& change) override { applykeychange(state_, change); }

private:
    GameState& state_;
};

}  // namespace marvoke
