// Gamepads through SDL's game controller API: hot-plug, and each pad's sticks and buttons as held actions.
#pragma once

#include <SDL.h>

#include <QString>

#include <array>
#include <cstdint>

#include "input/flags.h"
#include "input/controlsconfig.h"

namespace marvoke {

// What the pads do, by the slot (1..padSlots) of the pad that did it.
class PadListener {
public:
    virtual void padaction(int slot, KeyFlag flag, bool pressed) = 0;
    virtual void padpause(int slot) = 0;
    virtual void padschanged() = 0;

protected:
    ~PadListener() = default;
};

namespace pad {
constexpr int deadzone = 12000;  // of 32767: a stick resting off-centre or brushed lightly does nothing
constexpr SDL_GameControllerButton charge = SDL_CONTROLLER_BUTTON_A;
constexpr SDL_GameControllerButton super = SDL_CONTROLLER_BUTTON_B;
constexpr SDL_GameControllerButton pause = SDL_CONTROLLER_BUTTON_START;
}  // namespace pad

// The pad controls for people: "Left stick or d-pad left", "A"...
QString padcontrolname(KeyFlag a);

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Starts SDL's controller subsystem and nothing else of SDL. False when it cannot start: the game then
    // runs without pads and says nothing.
    bool start();
    bool started() const { return started_; }

    // Handles what SDL has seen since the last call: pads plugged in take the lowest free slot, pads pulled
    // out let go of what they held and free their slot for a pad that found none. While the window is not
    // active no pad acts and what a pad held is let go; a button or stick held since then acts again once it has been let go and pressed again.
    void poll(bool active, PadListener& listener);

    bool connected(int slot) const;
    bool anyconnected() const;
    QString name(int slot) const;

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        std::uint32_t buttons = 0;  // bit per SDL_GameControllerButton
        int leftx = 0;
        int lefty = 0;
        std::uint8_t reported = 0;  // actions told to the listener as held, bit per KeyFlag
        std::uint8_t blocked = 0;   // held while the window was not active: wait for their release
    };

    Pad* find(SDL_JoystickID id);
    void attach(int deviceindex, PadListener& listener);
    void detach(SDL_JoystickID id, PadListener& listener);
    void update(int slot, bool active, PadListener& listener);
    // poll()'s steps: one event from SDL, a button's or the stick's change, and while the window is not active
    // every pad's holds let go (and blocked until pressed anew).
    void handle(const SDL_Event& e, bool active, PadListener& listener);
    void onbutton(const SDL_ControllerButtonEvent& e, bool active, PadListener& listener);
    void onaxis(const SDL_ControllerAxisEvent& e, bool active, PadListener& listener);
    void letgoall(PadListener& listener);

    std::array<Pad, padSlots> pads_{};
    bool started_ = false;
};

}  // namespace marvoke
