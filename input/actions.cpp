// The flags the actions set, and a key change applied to them.
#include "input/actions.h"

namespace marvoke {

// Maps each action to a pointer to the TShip flag it drives, so that one key change reaches the
// right flag of the right ship by a single assignment. A ship number outside 1 to players is
// dropped before the ships are indexed.
bool TShip::*flagof(Action a)
{
    switch (a) {
    case Action::up:
        return &TShip::keyup;
    case Action::down:
        return &TShip::keydown;
    case Action::left:
        return &TShip::keyleft;
    case Action::right:
        return &TShip::keyright;
    case Action::charge:
        return &TShip::keycharge;
    case Action::super:
        break;
    }
    return &TShip::keysuper;
}

void applykeychange(GameState& s, const KeyChange& change)
{
    if (change.ship < 1 || change.ship > players) {
        return;
    }
    if (change.pressed) {
        s.ships[change.ship].*flagof(change.action) = true;
    } else if (change.action != Action::super) {
        s.ships[change.ship].*flagof(change.action) = false;
    }
}

}  // namespace marvoke
