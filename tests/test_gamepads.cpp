// Gamepads: SDL's virtual pads plugged in, played and pulled out, alone and together with the keyboard.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include <SDL.h>

#include <QCheckBox>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include "app/form1.h"
#include "input/gamepads.h"
#include "input/playerinput.h"

namespace marvoke {
namespace {

// A virtual pad of the game-controller kind: SDL gives it a mapping, so it drives the controller API like
// a real pad. Pulled out when it goes out of scope.
class VirtualPad {
public:
    VirtualPad()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        EXPECT_NE(joystick_, nullptr) << SDL_GetError();
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    void button(SDL_GameControllerButton b, bool down)
    {
        ASSERT_NE(joystick_, nullptr);
        ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0), 0) << SDL_GetError();
    }
    void axis(SDL_GameControllerAxis a, int value)
    {
        ASSERT_NE(joystick_, nullptr);
        ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(value)), 0) << SDL_GetError();
    }
    void unplug()
    {
        if (joystick_ == nullptr) {
            return;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_JoystickGetDeviceInstanceID(i) == id) {
                EXPECT_EQ(SDL_JoystickDetachVirtual(i), 0) << SDL_GetError();
                break;
            }
        }
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
    }

private:
    SDL_Joystick* joystick_ = nullptr;
};

struct Pads : testing::Test {
    GameState state;
    KeyChanges keys;
    PlayerInput input{keys};
    Gamepads pads;

    void SetUp() override { ASSERT_TRUE(pads.start()) << SDL_GetError(); }
    // The key changes so far, applied as the next tick would.
    void settle()
    {
        keys.apply(state);
        keys = KeyChanges{};
    }
    void poll(bool active = true)
    {
        pads.poll(active, input);
        settle();
    }
    TShip& ship(int j) { return state.ships[j]; }
};

// Guards against a pad that is not seen when plugged in after start, a stick that acts inside its dead zone
// or not beyond it, a d-pad that does nothing, and buttons that do not charge, fire a super shot or pause.
TEST_F(Pads, PluggedInLaterMovesTurnsChargesAndPauses)
{
    QSignalSpy changed(&input, &PlayerInput::padsupdated);
    QSignalSpy pause(&input, &PlayerInput::pausepressed);
    poll();
    ASSERT_FALSE(pads.connected(1));
    VirtualPad pad;
    poll();
    ASSERT_TRUE(pads.connected(1));
    EXPECT_EQ(pads.name(1), "Test pad");
    EXPECT_EQ(changed.count(), 1);

    struct Stick {
        SDL_GameControllerAxis axis;
        int value;
        bool TShip::*flag;  // null: inside the dead zone
    };
    const Stick sticks[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, &TShip::keyleft}, {SDL_CONTROLLER_AXIS_LEFTX, 32767, &TShip::keyright},
        {SDL_CONTROLLER_AXIS_LEFTY, -20000, &TShip::keyup},   {SDL_CONTROLLER_AXIS_LEFTY, 20000, &TShip::keydown},
        {SDL_CONTROLLER_AXIS_LEFTX, -pad::deadzone, nullptr}, {SDL_CONTROLLER_AXIS_LEFTY, 8000, nullptr},
        // the dead zone's edge and just beyond, on each of its four sides
        {SDL_CONTROLLER_AXIS_LEFTX, pad::deadzone, nullptr},  {SDL_CONTROLLER_AXIS_LEFTX, pad::deadzone + 1, &TShip::keyright},
        {SDL_CONTROLLER_AXIS_LEFTX, -pad::deadzone - 1, &TShip::keyleft},
        {SDL_CONTROLLER_AXIS_LEFTY, -pad::deadzone, nullptr}, {SDL_CONTROLLER_AXIS_LEFTY, -pad::deadzone - 1, &TShip::keyup},
        {SDL_CONTROLLER_AXIS_LEFTY, pad::deadzone, nullptr},  {SDL_CONTROLLER_AXIS_LEFTY, pad::deadzone + 1, &TShip::keydown},
    };
    for (const Stick& s : sticks) {
        SCOPED_TRACE(testing::Message() << "axis " << s.axis << " at " << s.value);
        pad.axis(s.axis, s.value);
        poll();
        TShip expected = ship(1);
        expected.keyleft = expected.keyright = expected.keyup = expected.keydown = false;
        if (s.flag != nullptr) {
            expected.*s.flag = true;
        }
        EXPECT_EQ(ship(1), expected);
        pad.axis(s.axis, 0);
        poll();
        EXPECT_FALSE(ship(1).keyleft || ship(1).keyright || ship(1).keyup || ship(1).keydown);
    }

    const std::pair<SDL_GameControllerButton, bool TShip::*> dpad[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, &TShip::keyup}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, &TShip::keydown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, &TShip::keyleft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, &TShip::keyright},
        {pad::charge, &TShip::keycharge}};
    for (const auto& [button, flag] : dpad) {
        pad.button(button, true);
        poll();
        EXPECT_TRUE(ship(1).*flag) << "button " << button;
        pad.button(button, false);
        poll();
        EXPECT_FALSE(ship(1).*flag) << "button " << button;
    }

    pad.button(pad::super, true);
    poll();
    EXPECT_TRUE(ship(1).keysuper);
    ship(1).keysuper = false;  // the tick clears the request
    pad.button(pad::super, false);
    poll();
    EXPECT_FALSE(ship(1).keysuper);

    pad.button(pad::pause, true);
    poll();
    pad.button(pad::pause, false);
    poll();
    EXPECT_EQ(pause.count(), 1);
    EXPECT_TRUE(state.ships[2] == TShip{}) << "the first pad plays the left ship only";
}

// Guards against two pads on one ship, pads in the wrong order, and an assignment that is not followed.
TEST_F(Pads, TwoPadsPlayBothShipsInTheOrderAssigned)
{
    VirtualPad first;
    poll();
    VirtualPad second;
    poll();
    ASSERT_TRUE(pads.connected(2));
    first.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    second.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    poll();
    EXPECT_TRUE(ship(1).keyright);
    EXPECT_FALSE(ship(1).keyleft);
    EXPECT_TRUE(ship(2).keyleft);
    EXPECT_FALSE(ship(2).keyright);
    first.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    second.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    poll();

    Controls swapped;
    swapped.pads = {2, 1};
    input.setcontrols(swapped);
    settle();
    first.button(pad::charge, true);
    second.button(pad::charge, true);
    poll();
    EXPECT_TRUE(ship(1).keycharge);
    EXPECT_TRUE(ship(2).keycharge);
    second.button(pad::charge, false);
    poll();
    EXPECT_FALSE(ship(1).keycharge) << "the second pad plays the left ship now";
    EXPECT_TRUE(ship(2).keycharge);

    Controls nopad;
    nopad.pads = {0, 0};
    input.setcontrols(nopad);
    settle();
    EXPECT_FALSE(ship(2).keycharge) << "new controls let go of what the old ones held";
    first.button(pad::super, true);
    poll();
    EXPECT_FALSE(ship(1).keysuper || ship(2).keysuper);
}

// Guards against a charge that stays held when its pad is pulled out, and a slot that is not freed for the
// next pad plugged in.
TEST_F(Pads, UnpluggedWhileChargingLetsGo)
{
    auto pad = std::make_unique<VirtualPad>();
    poll();
    pad->button(pad::charge, true);
    pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    poll();
    ASSERT_TRUE(ship(1).keycharge);
    ASSERT_TRUE(ship(1).keyright);
    pad.reset();
    poll();
    EXPECT_FALSE(pads.connected(1));
    EXPECT_FALSE(ship(1).keycharge);
    EXPECT_FALSE(ship(1).keyright);

    VirtualPad again;
    poll();
    EXPECT_TRUE(pads.connected(1));
    again.button(pad::charge, true);
    poll();
    EXPECT_TRUE(ship(1).keycharge);
}

// Guards against a pad plugged in while every slot is taken that stays unused once one is freed.
TEST_F(Pads, APadWithoutASlotTakesTheOneFreed)
{
    std::array<std::unique_ptr<VirtualPad>, padSlots + 1> all;
    for (auto& p : all) {
        p = std::make_unique<VirtualPad>();
        poll();
    }
    for (int slot = 1; slot <= padSlots; ++slot) {
        EXPECT_TRUE(pads.connected(slot));
    }
    all.back()->button(pad::super, true);
    poll();
    EXPECT_FALSE(ship(1).keysuper || ship(2).keysuper) << "the fifth pad has no slot";
    all.back()->button(pad::super, false);
    poll();
    all.front().reset();
    poll();
    ASSERT_TRUE(pads.connected(1));
    all.back()->button(pad::super, true);
    poll();
    EXPECT_TRUE(ship(1).keysuper) << "the fifth pad plays the left ship from the first slot";
}

// Guards against a flag let go by the pad while a key still holds it, or by the key while the pad does.
TEST_F(Pads, PadAndKeyboardTogether)
{
    VirtualPad pad;
    poll();
    const KeyId x = keyid(Qt::Key_X, Qt::NoModifier);
    input.keypress(x);
    settle();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    poll();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    poll();
    EXPECT_TRUE(ship(1).keyleft) << "X still holds it";
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    poll();
    input.keyrelease(x);
    settle();
    EXPECT_TRUE(ship(1).keyleft) << "the pad still holds it";
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    poll();
    EXPECT_FALSE(ship(1).keyleft);
}

// Guards against one source letting go of what another still holds: a keyboard focus-out that drops the
// pad's hold, pads going idle that drop a key's, a key's release that drops the other key's or the pad's, and
// new controls that leave anything held. Each row is a sequence of steps on move left of the left ship (its
// first key X, its second key B, pad 1) with whether the ship holds it after each step.
TEST(HeldActionsTest, EachSourceLetsGoOnlyOfItsOwnHolds)
{
    enum class Step { key1, key1up, key2, key2up, pad, padup, keyfocusout, padsidle, newcontrols };
    struct Case {
        const char* what;
        std::vector<std::pair<Step, bool>> steps;
    };
    using S = Step;
    const Case cases[] = {
        {"focus-out with a key and the pad", {{S::key1, true}, {S::pad, true}, {S::keyfocusout, true}, {S::padup, false}}},
        {"focus-out with both keys", {{S::key1, true}, {S::key2, true}, {S::keyfocusout, false}, {S::key1up, false}}},
        {"focus-out with the pad alone", {{S::pad, true}, {S::keyfocusout, true}, {S::padup, false}}},
        {"pads idle with a key and the pad", {{S::pad, true}, {S::key2, true}, {S::padsidle, true}, {S::key2up, false}}},
        {"pads idle with the pad alone", {{S::pad, true}, {S::padsidle, false}, {S::padup, false}}},
        {"one key let go, the other holds", {{S::key1, true}, {S::key2, true}, {S::key1up, true}, {S::key2up, false}}},
        {"the pad let go, a key holds", {{S::key2, true}, {S::pad, true}, {S::padup, true}, {S::key2up, false}}},
        {"a key never seen pressed, the pad holds", {{S::pad, true}, {S::key1up, true}, {S::padup, false}}},
        {"new controls let go of all", {{S::key1, true}, {S::pad, true}, {S::newcontrols, false}, {S::padup, false}}},
        {"pressed again after a focus-out", {{S::key1, true}, {S::keyfocusout, false}, {S::key1, true}, {S::key1up, false}}},
    };
    const KeyId x{Qt::Key_X, false};
    const KeyId b{Qt::Key_B, false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState state;
        KeyChanges keys;
        PlayerInput input(keys);
        Controls controls;
        ASSERT_TRUE(assign(controls.keys, 1, KeyFlag::keyleft, 1, b));
        input.setcontrols(controls);
        int n = 0;
        for (const auto& [step, held] : c.steps) {
            switch (step) {
            case S::key1: input.keypress(x); break;
            case S::key1up: input.keyrelease(x); break;
            case S::key2: input.keypress(b); break;
            case S::key2up: input.keyrelease(b); break;
            case S::pad: input.padaction(1, KeyFlag::keyleft, true); break;
            case S::padup: input.padaction(1, KeyFlag::keyleft, false); break;
            case S::keyfocusout: input.releasekeys(); break;
            case S::padsidle: input.releasepads(); break;
            case S::newcontrols: input.setcontrols(controls); break;
            }
            keys.apply(state);
            keys = KeyChanges{};
            EXPECT_EQ(state.ships[1].keyleft, held) << "after step " << ++n;
            EXPECT_EQ(input.heldactions().heldbyany(1, KeyFlag::keyleft), held) << "after step " << n;
            EXPECT_TRUE(state.ships[2] == TShip{}) << "the other ship is untouched";
        }
    }
}

// Guards against pads that act while the window is not active, a held charge that stays held when it
// stops being active, and a button held across that acting again before it is pressed anew.
TEST_F(Pads, ActOnlyWhileTheWindowIsActive)
{
    VirtualPad pad;
    poll();
    pad.button(pad::charge, true);
    poll();
    ASSERT_TRUE(ship(1).keycharge);
    ship(2).keyleft = true;  // the computer player's own
    poll(false);
    EXPECT_FALSE(ship(1).keycharge);
    EXPECT_TRUE(ship(2).keyleft);
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    poll(false);
    EXPECT_FALSE(ship(1).keyright);
    poll(true);
    EXPECT_FALSE(ship(1).keycharge) << "held since before: waits for a new press";
    EXPECT_FALSE(ship(1).keyright);
    pad.button(pad::charge, false);
    poll();
    pad.button(pad::charge, true);
    poll();
    EXPECT_TRUE(ship(1).keycharge);
}

// Guards against a pad plugged in mid-match that does not reach the ship through the real window: it
// moves the left ship on the next ticks and its charge fires when let go.
TEST(WindowPadsTest, PadPluggedInMidMatchMovesAndFires)
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Timer1->stop();
    ASSERT_TRUE(form.gamepads().started());
    GameState& g = form.game();
    for (int k = 0; k < 5; ++k) {
        form.Timer1Timer();
    }
    const int pos = g.ships[1].pos;

    const auto* padtimer = form.findChild<QTimer*>("PadTimer");
    ASSERT_NE(padtimer, nullptr);
    EXPECT_EQ(padtimer->interval(), 250) << "without a pad, a few looks a second";
    auto pad = std::make_unique<VirtualPad>();
    form.pollpads();
    EXPECT_EQ(padtimer->interval(), 10) << "with a pad, no press shorter than a tick is missed";
    pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    form.pollpads();
    form.Timer1Timer();
    form.Timer1Timer();
    EXPECT_EQ(g.ships[1].pos, pos + 2);
    pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pad->button(pad::charge, true);
    form.pollpads();
    form.Timer1Timer();
    form.Timer1Timer();
    EXPECT_EQ(g.ships[1].charge, 6);
    pad->button(pad::charge, false);
    form.pollpads();
    form.Timer1Timer();
    EXPECT_EQ(g.ships[1].charge, 0);
    EXPECT_EQ(g.colpi[g.curcolpi].count, 1) << "the charge fired when let go";

    pad->button(pad::pause, true);
    form.pollpads();
    EXPECT_TRUE(form.CheckBox2->isChecked()) << "Start pauses";
    pad.reset();
    form.pollpads();
    EXPECT_EQ(padtimer->interval(), 250);
}

}  // namespace
}  // namespace marvoke
