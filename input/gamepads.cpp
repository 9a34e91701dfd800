// The SDL pad layer: events drained on the game's thread, each pad's state turned into held actions.
#include "input/gamepads.h"

#include <QCoreApplication>

namespace marvoke {

namespace {

// Drains SDL's controller events and turns each pad's buttons and left stick into held flags, kept
// as masks with one bit per KeyFlag index. poll() does nothing until start() has succeeded; it
// passes each event to handle(), which opens or closes a pad or records its new input, after which
// update() tells the listener only what changed. Slot numbers start at 1, and a slot is free while
// its controller is null.
std::uint8_t actionbit(KeyFlag a)
{
    return static_cast<std::uint8_t>(1U << index(a));
}

bool button(std::uint32_t buttons, SDL_GameControllerButton b)
{
    return (buttons & (1U << b)) != 0;
}

}  // namespace

QString padcontrolname(KeyFlag a)
{
    switch (a) {
    case KeyFlag::keyup:
        return QCoreApplication::translate("Gamepads", "stick or d-pad up");
    case KeyFlag::keydown:
        return QCoreApplication::translate("Gamepads", "stick or d-pad down");
    case KeyFlag::keyleft:
        return QCoreApplication::translate("Gamepads", "stick or d-pad left");
    case KeyFlag::keyright:
        return QCoreApplication::translate("Gamepads", "stick or d-pad right");
    case KeyFlag::keycharge:
        return QCoreApplication::translate("Gamepads", "A, let go to fire");
    case KeyFlag::keysuper:
        break;
    }
    return QStringLiteral("B");
}

Gamepads::~Gamepads()
{
    if (!started_) {
        return;
    }
    for (Pad& p : pads_) {
        if (p.controller != nullptr) {
            SDL_GameControllerClose(p.controller);
        }
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::start()
{
    // SDL counts subsystem starts and the destructor quits only once, so a second start must not
    // reach SDL.
    if (started_) {
        return true;
    }
    // The game keeps its own signal handling, and judges for itself whether its window is active.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Input then keeps arriving while the window is inactive, so a button let go there is noticed
    // and its block ends.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    return started_;
}

Gamepads::Pad* Gamepads::find(SDL_JoystickID id)
{
    for (Pad& p : pads_) {
        if (p.controller != nullptr && p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

void Gamepads::attach(int deviceindex, PadListener& listener)
{
    // A device index is only a place in SDL's current list and shifts as pads come and go, so pads
    // are matched by instance ID.
    if (find(SDL_JoystickGetDeviceInstanceID(deviceindex)) != nullptr) {
        return;  // SDL announces the pads already there at start as well
    }
    for (Pad& p : pads_) {
        if (p.controller == nullptr) {
            SDL_GameController* c = SDL_GameControllerOpen(deviceindex);
            if (c == nullptr) {
                return;
            }
            p = Pad{};
            p.controller = c;
            p.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            listener.padschanged();
            return;
        }
    }
}

void Gamepads::detach(SDL_JoystickID id, PadListener& listener)
{
    Pad* p = find(id);
    if (p == nullptr) {
        return;
    }
    const int slot = static_cast<int>(p - pads_.data()) + 1;
    // Releases go out before the slot is cleared; otherwise the listener would keep actions held
    // that no later event could end.
    for (KeyFlag a : allFlags) {
        if ((p->reported & actionbit(a)) != 0) {
            listener.padaction(slot, a, false);
        }
    }
    SDL_GameControllerClose(p->controller);
    *p = Pad{};
    listener.padschanged();
    // A pad plugged in while every slot was taken gets the one freed now.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i) && find(SDL_JoystickGetDeviceInstanceID(i)) == nullptr) {
            attach(i, listener);
            break;
        }
    }
}

// Reports how the unblocked held actions differ from those last reported. What is held while
// inactive is blocked until let go: if charge is down when the window goes inactive, its release
// is sent, and on return it stays silent until it is let go and pressed again. The slot must be
// from 1 to padSlots.
void Gamepads::update(int slot, bool active, PadListener& listener)
{
    Pad& p = pads_[slot - 1];
    std::uint8_t held = 0;
    const auto hold = [&held](KeyFlag a, bool on) {
        if (on) {
            held |= actionbit(a);
        }
    };
    // Stick and d-pad are joined, so letting go of one keeps the direction while the other still
    // gives it. SDL's vertical axis is negative upwards, and a value exactly at the dead zone
    // counts as centred.
    hold(KeyFlag::keyup, button(p.buttons, SDL_CONTROLLER_BUTTON_DPAD_UP) || p.lefty < -pad::deadzone);
    hold(KeyFlag::keydown, button(p.buttons, SDL_CONTROLLER_BUTTON_DPAD_DOWN) || p.lefty > pad::deadzone);
    hold(KeyFlag::keyleft, button(p.buttons, SDL_CONTROLLER_BUTTON_DPAD_LEFT) || p.leftx < -pad::deadzone);
    hold(KeyFlag::keyright, button(p.buttons, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || p.leftx > pad::deadzone);
    hold(KeyFlag::keycharge, button(p.buttons, pad::charge));
    hold(KeyFlag::keysuper, button(p.buttons, pad::super));

    p.blocked &= held;
    if (!active) {
        p.blocked |= held;
    }
    const std::uint8_t acting = held & static_cast<std::uint8_t>(~p.blocked);
    for (KeyFlag a : allFlags) {
        const bool now = (acting & actionbit(a)) != 0;
        const bool before = (p.reported & actionbit(a)) != 0;
        if (now != before) {
            listener.padaction(slot, a, now);
        }
    }
    p.reported = acting;
}

void Gamepads::poll(bool active, PadListener& listener)
{
    if (!started_) {
        return;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        handle(e, active, listener);
    }
    // Losing the window need not bring a pad event, so held actions are let go here; further
    // inactive polls find no change to report.
    if (!active) {
        letgoall(listener);
    }
}

void Gamepads::handle(const SDL_Event& e, bool active, PadListener& listener)
{
    switch (e.type) {
    // For an added pad SDL puts the device index in which, for a removed one the instance ID, so
    // the two calls take different numbers.
    case SDL_CONTROLLERDEVICEADDED:
        attach(e.cdevice.which, listener);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        detach(e.cdevice.which, listener);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        onbutton(e.cbutton, active, listener);
        break;
    case SDL_CONTROLLERAXISMOTION:
        onaxis(e.caxis, active, listener);
        break;
    default:
        break;
    }
}

void Gamepads::onbutton(const SDL_ControllerButtonEvent& e, bool active, PadListener& listener)
{
    Pad* p = find(e.which);
    // The button becomes a bit of a 32-bit mask, where a shift by 32 or more is undefined.
    if (p == nullptr || e.button >= 32) {
        return;
    }
    const std::uint32_t b = 1U << e.button;
    const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
    p->buttons = down ? (p->buttons | b) : (p->buttons & ~b);
    const int slot = static_cast<int>(p - pads_.data()) + 1;
    // Pause is one call per press and not a held action, so no release follows it.
    if (down && active && e.button == pad::pause) {
        listener.padpause(slot);
    }
    update(slot, active, listener);
}

void Gamepads::onaxis(const SDL_ControllerAxisEvent& e, bool active, PadListener& listener)
{
    Pad* p = find(e.which);
    if (p == nullptr) {
        return;
    }
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        p->leftx = e.value;
    } else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        p->lefty = e.value;
    }
    update(static_cast<int>(p - pads_.data()) + 1, active, listener);
}

void Gamepads::letgoall(PadListener& listener)
{
    for (int slot = 1; slot <= padSlots; ++slot) {
        if (pads_[slot - 1].controller != nullptr) {
            update(slot, false, listener);
        }
    }
}

bool Gamepads::connected(int slot) const
{
    // The range is tested before indexing, so 0, which means no pad in Controls, simply gives
    // false.
    return slot >= 1 && slot <= padSlots && pads_[slot - 1].controller != nullptr;
}

bool Gamepads::anyconnected() const
{
    for (int slot = 1; slot <= padSlots; ++slot) {
        if (connected(slot)) {
            return true;
        }
    }
    return false;
}

QString Gamepads::name(int slot) const
{
    if (!connected(slot)) {
        return {};
    }
    const char* n = SDL_GameControllerName(pads_[slot - 1].controller);
    return n != nullptr ? QString::fromUtf8(n) : QStringLiteral("Pad");
}

}  // namespace marvoke
