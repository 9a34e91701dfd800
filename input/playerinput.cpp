// Routing keys and pads to ships.
#include "input/playerinput.h"

namespace marvoke {

namespace {

// Looks up which ship and flag a key or pad slot stands for under the current controls, and passes
// the press or release to HeldActions with its source. The two key slots count as separate
// sources, so letting go of one key does not end a hold by the other. Pause presses and pad
// changes leave as signals instead.
Source keysource(int slot)
{
    return slot == 0 ? Source::key1 : Source::key2;
}

}  // namespace

PlayerInput::PlayerInput(KeyChanges& keys, QObject* parent) : QObject(parent), held_(keys) {}

void PlayerInput::setcontrols(const Controls& controls)
{
    // Must come before the new controls: a later key-up is looked up in the new map and might no
    // longer find the flag it was holding.
    held_.releaseall(allSources);
    controls_ = controls;
}

void PlayerInput::keypress(KeyId key)
{
    if (const std::optional<Binding> b = controls_.keys.find(key)) {
        held_.press(b->ship, b->flag, keysource(b->slot));
    }
}

void PlayerInput::keyrelease(KeyId key)
{
    if (const std::optional<Binding> b = controls_.keys.find(key)) {
        held_.release(b->ship, b->flag, keysource(b->slot));
    }
}

void PlayerInput::releasekeys()
{
    held_.releaseall(keySources);
}

void PlayerInput::releasepads()
{
    held_.releaseall(bit(Source::pad));
}

int PlayerInput::shipofpad(int slot) const
{
    for (int ship = 1; ship <= players; ++ship) {
        // Slot 0 matches no ship, even one whose entry in pads is 0.
        if (slot != 0 && controls_.pads[ship - 1] == slot) {
            return ship;
        }
    }
    return 0;
}

void PlayerInput::padaction(int slot, KeyFlag flag, bool pressed)
{
    const int ship = shipofpad(slot);
    if (ship == 0) {
        return;
    }
    // A pad reports exactly what it let go; one held under other controls was let go when they changed.
    if (!pressed && !held_.heldby(ship, flag, Source::pad)) {
        // HeldActions::release() reports a release even when nothing held the flag, so passing
        // this one on could add a stray release.
        return;
    }
    if (pressed) {
        held_.press(ship, flag, Source::pad);
    } else {
        held_.release(ship, flag, Source::pad);
    }
}

void PlayerInput::padpause(int slot)
{
    // A pad that plays no ship cannot pause the game.
    if (shipofpad(slot) != 0) {
        emit pausepressed();
    }
}

void PlayerInput::padschanged()
{
    emit padsupdated();
}

}  // namespace marvoke
