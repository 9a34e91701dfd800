// Keyboard input: the key table, and the key preview that acts once per key whatever control has the focus.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdint>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "app/form1.h"
#include "input/playerinput.h"
#include "music/soundfont.h"
#include "ui/keyboard.h"
#include "ui/mediaplayer.h"
#include "ui/networkbox.h"
#include "ui/spinedit.h"

namespace marvoke {
namespace {

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int ship;              // 0: no flag
    bool TShip::*flag;
    bool clearedbyrelease;
};

// Guards against letters matched by text (case, Shift, Ctrl), main-keyboard digits or plus taken for the
// keypad, keypad keys that act only with Num Lock on, a second key set that is missing or collides, and the
// super keys cleared on release.
TEST(KeyTableTest, DownSetsUpClears)
{
    const auto none = Qt::NoModifier;
    const auto pad = Qt::KeypadModifier;
    const KeyCase cases[] = {
        {Qt::Key_Q, none, 1, &TShip::keyup, true},
        {Qt::Key_Q, Qt::ShiftModifier, 1, &TShip::keyup, true},
        {Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, 1, &TShip::keyup, true},
        {Qt::Key_A, none, 1, &TShip::keydown, true},
        {Qt::Key_X, Qt::ShiftModifier, 1, &TShip::keyleft, true},
        {Qt::Key_C, none, 1, &TShip::keyright, true},
        {Qt::Key_V, Qt::MetaModifier, 1, &TShip::keycharge, true},
        {Qt::Key_Z, none, 1, &TShip::keysuper, false},
        {Qt::Key_Z, Qt::ShiftModifier, 1, &TShip::keysuper, false},
        // Num Lock on
        {Qt::Key_7, pad, 2, &TShip::keyup, true},
        {Qt::Key_4, pad, 2, &TShip::keydown, true},
        {Qt::Key_2, pad, 2, &TShip::keyleft, true},
        {Qt::Key_3, pad, 2, &TShip::keyright, true},
        {Qt::Key_Plus, pad, 2, &TShip::keycharge, true},
        {Qt::Key_1, pad, 2, &TShip::keysuper, false},
        // Num Lock off: the same keypad keys send navigation keys
        {Qt::Key_Home, pad, 2, &TShip::keyup, true},
        {Qt::Key_Left, pad, 2, &TShip::keydown, true},
        {Qt::Key_Down, pad, 2, &TShip::keyleft, true},
        {Qt::Key_PageDown, pad, 2, &TShip::keyright, true},
        {Qt::Key_End, pad, 2, &TShip::keysuper, false},
        // the second key set
        {Qt::Key_I, none, 2, &TShip::keyup, true},
        {Qt::Key_K, Qt::ShiftModifier, 2, &TShip::keydown, true},
        {Qt::Key_J, none, 2, &TShip::keyleft, true},
        {Qt::Key_L, none, 2, &TShip::keyright, true},
        {Qt::Key_U, none, 2, &TShip::keycharge, true},
        {Qt::Key_O, none, 2, &TShip::keysuper, false},
        // keys of no one
        {Qt::Key_7, none, 0, nullptr, false},
        {Qt::Key_4, none, 0, nullptr, false},
        {Qt::Key_1, none, 0, nullptr, false},
        {Qt::Key_Plus, none, 0, nullptr, false},
        {Qt::Key_Home, none, 0, nullptr, false},
        {Qt::Key_Left, none, 0, nullptr, false},
        {Qt::Key_Down, none, 0, nullptr, false},
        {Qt::Key_5, pad, 0, nullptr, false},
        {Qt::Key_Clear, pad, 0, nullptr, false},
        {Qt::Key_Up, none, 0, nullptr, false},
        {Qt::Key_Space, none, 0, nullptr, false},
        {Qt::Key_Return, none, 0, nullptr, false},
        {Qt::Key_P, none, 0, nullptr, false},
        {Qt::Key_N, none, 0, nullptr, false},
    };
    for (const KeyCase& k : cases) {
        GameState s;
        KeyChanges keys;
        PlayerInput input(keys);
        const KeyId key = keyid(k.key, k.modifiers);
        input.keypress(key);
        keys.apply(s);
        GameState expected;
        if (k.ship != 0) {
            expected.ships[k.ship].*k.flag = true;
        }
        EXPECT_TRUE(s.ships == expected.ships) << "key " << std::hex << k.key << " modifiers " << k.modifiers.toInt();

        // Every flag held: the release clears only its own one.
        for (int j = 1; j <= 2; ++j) {
            TShip& ship = s.ships[j];
            ship.keyup = ship.keydown = ship.keyleft = ship.keyright = ship.keycharge = ship.keysuper = true;
        }
        GameState held = s;
        keys = KeyChanges{};
        input.keyrelease(key);
        keys.apply(s);
        if (k.ship != 0 && k.clearedbyrelease) {
            held.ships[k.ship].*k.flag = false;
        }
        EXPECT_TRUE(s.ships == held.ships) << "release of key " << std::hex << k.key;
    }
}

// Guards against a keypad key with Num Lock off taken for another digit than the one at its place (keypad 8
// read as 9), or for the navigation key it sends, and a navigation key off the keypad taken for a digit.
TEST(KeyTableTest, EveryNumLockOffKeypadKeyIsTheDigitAtItsPlace)
{
    const std::pair<Qt::Key, Qt::Key> keypad[] = {
        {Qt::Key_Insert, Qt::Key_0}, {Qt::Key_End, Qt::Key_1},  {Qt::Key_Down, Qt::Key_2},
        {Qt::Key_PageDown, Qt::Key_3}, {Qt::Key_Left, Qt::Key_4}, {Qt::Key_Clear, Qt::Key_5},
        {Qt::Key_Right, Qt::Key_6},  {Qt::Key_Home, Qt::Key_7}, {Qt::Key_Up, Qt::Key_8},
        {Qt::Key_PageUp, Qt::Key_9}, {Qt::Key_Delete, Qt::Key_Period},
    };
    for (const auto& [sent, digit] : keypad) {
        EXPECT_EQ(keyid(sent, Qt::KeypadModifier), (KeyId{digit, true})) << std::hex << sent;
        EXPECT_EQ(keyid(digit, Qt::KeypadModifier), (KeyId{digit, true})) << std::hex << digit;
        EXPECT_EQ(keyid(sent, Qt::NoModifier), (KeyId{sent, false})) << std::hex << sent;
    }
}

// Guards against a flag let go while another of its keys still holds it (keypad and second set together,
// Num Lock changing between press and release), and against a release of a key never seen pressed doing
// less than it always did.
TEST(KeyTableTest, FlagHeldWhileAnyKeyHoldsIt)
{
    GameState s;
    KeyChanges keys;
    PlayerInput input(keys);
    input.keypress(keyid(Qt::Key_2, Qt::KeypadModifier));
    input.keypress(keyid(Qt::Key_J, Qt::NoModifier));
    input.keyrelease(keyid(Qt::Key_J, Qt::NoModifier));
    keys.apply(s);
    EXPECT_TRUE(s.ships[2].keyleft) << "the keypad still holds it";
    input.keyrelease(keyid(Qt::Key_Down, Qt::KeypadModifier));  // Num Lock turned off meanwhile
    keys.apply(s);
    EXPECT_FALSE(s.ships[2].keyleft);

    keys = KeyChanges{};
    s.ships[2].keyright = true;  // set by the computer player
    input.keyrelease(keyid(Qt::Key_L, Qt::NoModifier));
    keys.apply(s);
    EXPECT_FALSE(s.ships[2].keyright) << "a release clears the flag, as it does for the keypad key";
}

// Once armed, counts the sightings in which the key preview changed a flag, and takes the change back each
// time, so a second action on the same key event shows as a second count. Installed before the preview, it runs
// after it.
class ActionSpy final : public QObject {
public:
    ActionSpy(KeyChanges& k, const GameState& b) : keys(k), base(b) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            if (armed && !(keys == baseline)) {
                ++actions;
                after = base;
                keys.apply(after);
                keys = baseline;
            }
        }
        return false;
    }

    void reset()
    {
        armed = true;
        baseline = keys;
        actions = 0;
    }

    KeyChanges& keys;
    const GameState& base;
    KeyChanges baseline;
    GameState after;
    int actions = 0;
    bool armed = false;
};

// A window with a spin box and a button, the key preview writing key changes, and the flags those changes
// would leave on a ship state the test sets up.
struct Desk {
    GameState base;
    KeyChanges keys;
    QWidget window;
    QSpinBox* spin = nullptr;
    QPushButton* button = nullptr;
    ActionSpy spy{keys, base};
    PlayerInput input{keys};
    KeyPreview preview{input};

    GameState flags() const
    {
        GameState s = base;
        keys.apply(s);
        return s;
    }

    Desk()
    {
        auto* layout = new QVBoxLayout(&window);
        spin = new QSpinBox;
        spin->setRange(0, 1000);
        button = new QPushButton("Start");
        layout->addWidget(spin);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        spin->setFocus();
        qApp->installEventFilter(&spy);
        qApp->installEventFilter(&preview);
    }

    ~Desk()
    {
        qApp->removeEventFilter(&preview);
        qApp->removeEventFilter(&spy);
    }

    QWindow* handle() { return window.windowHandle(); }
};

enum class Route { windowhandle, focuswidget, toplevel };

void send(Desk& d, Route route, QTest::KeyAction action, Qt::Key key,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    switch (route) {
    case Route::windowhandle:
        QTest::keyEvent(action, d.handle(), key, modifiers);
        break;
    case Route::focuswidget:
        QTest::keyEvent(action, QApplication::focusWidget(), key, modifiers);
        break;
    case Route::toplevel:
        QTest::keyEvent(action, &d.window, key, modifiers);
        break;
    }
}

// Guards against acting on every delivery of one key event (window handle, focus widget, parents) and
// against missing one, whichever way the event arrives and whether the focus widget takes it or not.
TEST(KeyPreviewTest, ActsOncePerKeyEvent)
{
    for (Route route : {Route::windowhandle, Route::focuswidget, Route::toplevel}) {
        for (bool onbutton : {false, true}) {
            Desk d;
            if (onbutton) {
                d.button->setFocus();  // a push button ignores letters: they travel up to the window
            }
            SCOPED_TRACE(testing::Message() << "route " << static_cast<int>(route) << " button " << onbutton);
            for (int k = 0; k < 3; ++k) {
                d.spy.reset();
                send(d, route, QTest::Press, Qt::Key_Z);
                EXPECT_EQ(d.spy.actions, 1);
                EXPECT_TRUE(d.spy.after.ships[1].keysuper);
            }
            d.spy.reset();
            send(d, route, QTest::Press, Qt::Key_1, Qt::KeypadModifier);
            EXPECT_EQ(d.spy.actions, 1);
            EXPECT_TRUE(d.spy.after.ships[2].keysuper);

            d.base.ships[1].keycharge = true;
            d.spy.reset();
            send(d, route, QTest::Release, Qt::Key_V);
            EXPECT_EQ(d.spy.actions, 1);
            EXPECT_FALSE(d.spy.after.ships[1].keycharge);
        }
    }
}

// Guards against a preview that consumes the keys it acts on: the focused spin box still gets them.
TEST(KeyPreviewTest, KeysGoOnToTheFocusedControl)
{
    Desk d;
    d.spin->selectAll();
    QTest::keyPress(d.handle(), Qt::Key_7, Qt::KeypadModifier);
    EXPECT_TRUE(d.flags().ships[2].keyup);
    QTest::keyRelease(d.handle(), Qt::Key_7, Qt::KeypadModifier);
    QTest::keyPress(d.spin, Qt::Key_2, Qt::KeypadModifier);
    EXPECT_TRUE(d.flags().ships[2].keyleft);
    QTest::keyRelease(d.spin, Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(d.spin->text(), "72");
    EXPECT_FALSE(d.flags().ships[2].keyup);
    EXPECT_FALSE(d.flags().ships[2].keyleft);
}

// Guards against X11 auto-repeat (release + press pairs flagged as repeats) reading as a released key, and
// against repeated super-shot presses not asking again.
TEST(KeyPreviewTest, AutoRepeatKeepsTheKeyHeldAndRepeatsKeyDowns)
{
    Desk d;
    qt_handleKeyEvent(d.handle(), QEvent::KeyPress, Qt::Key_V, Qt::NoModifier, "v", false);
    EXPECT_TRUE(d.flags().ships[1].keycharge);
    for (int k = 0; k < 3; ++k) {
        qt_handleKeyEvent(d.handle(), QEvent::KeyRelease, Qt::Key_V, Qt::NoModifier, "v", true);
        EXPECT_TRUE(d.flags().ships[1].keycharge) << "repeat " << k;
        qt_handleKeyEvent(d.handle(), QEvent::KeyPress, Qt::Key_V, Qt::NoModifier, "v", true);
        EXPECT_TRUE(d.flags().ships[1].keycharge);
    }
    qt_handleKeyEvent(d.handle(), QEvent::KeyRelease, Qt::Key_V, Qt::NoModifier, "v", false);
    EXPECT_FALSE(d.flags().ships[1].keycharge);

    d.spy.reset();
    qt_handleKeyEvent(d.handle(), QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z", false);
    for (int k = 0; k < 3; ++k) {
        qt_handleKeyEvent(d.handle(), QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, "z", true);
        qt_handleKeyEvent(d.handle(), QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z", true);
    }
    EXPECT_EQ(d.spy.actions, 4);
}

// Guards against key presses reaching the game while a modal box is open, a key let go there staying held
// for the game (the box takes its release), the computer's own flags let go with it, and keys that stay
// dead after the box has closed.
TEST(KeyPreviewTest, ModalBoxBlocksPressesAndLetsGoOfHeldKeys)
{
    Desk d;
    QTest::keyPress(d.handle(), Qt::Key_V);
    ASSERT_TRUE(d.flags().ships[1].keycharge);

    QMessageBox box(QMessageBox::Information, "Marvoke", "Player 1 Wins! total games won: 1");
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    d.base.ships[2].keyright = true;  // the computer's own flag: no key holds it
    d.spy.reset();
    QTest::keyPress(&box, Qt::Key_Q);
    QTest::keyPress(box.windowHandle(), Qt::Key_7, Qt::KeypadModifier);
    QTest::keyPress(&d.window, Qt::Key_Z);
    EXPECT_EQ(d.spy.actions, 0);
    d.spy.armed = false;
    QTest::keyRelease(&box, Qt::Key_V);
    EXPECT_FALSE(d.flags().ships[1].keycharge) << "let go while the box was open";
    EXPECT_TRUE(d.flags().ships[2].keyright);
    EXPECT_FALSE(d.flags().ships[1].keyup) << "pressed while the box was open";
    d.spy.reset();

    box.hide();
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::keyPress(&d.window, Qt::Key_Q);
    EXPECT_EQ(d.spy.actions, 1);
}

// Guards against a key let go in another window staying held for the game (the ship drives on), against
// the computer's own flags being let go with the keys, and against a key that stays dead once the window
// has the focus back.
TEST(KeyPreviewTest, FocusLossLetsGoOfHeldKeys)
{
    Desk d;
    QTest::keyPress(d.handle(), Qt::Key_C);
    QTest::keyPress(d.handle(), Qt::Key_J);
    QTest::keyPress(d.handle(), Qt::Key_2, Qt::KeypadModifier);
    QTest::keyPress(d.handle(), Qt::Key_Z);
    d.base.ships[2].keycharge = true;  // the computer's own
    ASSERT_TRUE(d.flags().ships[1].keyright && d.flags().ships[2].keyleft);

    QWidget other;
    other.setWindowTitle("another window");
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(d.flags().ships[1].keyright) << "C was let go where the game cannot see it";
    EXPECT_FALSE(d.flags().ships[2].keyleft);
    EXPECT_TRUE(d.flags().ships[2].keycharge);
    EXPECT_TRUE(d.flags().ships[1].keysuper) << "a super-shot request is not undone";
    QTest::keyRelease(&other, Qt::Key_C);

    d.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.window));
    EXPECT_FALSE(d.flags().ships[1].keyright);
    // A key still held counts again at its next auto-repeat.
    qt_handleKeyEvent(d.handle(), QEvent::KeyPress, Qt::Key_2, Qt::KeypadModifier, "2", true);
    EXPECT_TRUE(d.flags().ships[2].keyleft);
    QTest::keyRelease(d.handle(), Qt::Key_2, Qt::KeypadModifier);
    EXPECT_FALSE(d.flags().ships[2].keyleft);
}

// Guards against a key let go in another window staying held when the focus comes straight back: Qt never
// reports that short loss of the keyboard, so the X server's focus-out must let go of the keys, while the
// focus moving to a child window or the pointer alone leaves them held.
TEST(KeyPreviewTest, XFocusOutLetsGoOfHeldKeys)
{
    struct Case {
        const char* eventtype;
        std::uint8_t responsetype;
        std::uint8_t detail;
        bool letgo;
    };
    const Case cases[] = {
        {"xcb_generic_event_t", XCB_FOCUS_OUT, XCB_NOTIFY_DETAIL_NONLINEAR, true},
        {"xcb_generic_event_t", XCB_FOCUS_OUT | 0x80, XCB_NOTIFY_DETAIL_ANCESTOR, true},  // sent by a client
        {"xcb_generic_event_t", XCB_FOCUS_OUT, XCB_NOTIFY_DETAIL_INFERIOR, false},
        {"xcb_generic_event_t", XCB_FOCUS_OUT, XCB_NOTIFY_DETAIL_POINTER, false},
        {"xcb_generic_event_t", XCB_FOCUS_IN, XCB_NOTIFY_DETAIL_NONLINEAR, false},
        {"windows_generic_MSG", XCB_FOCUS_OUT, XCB_NOTIFY_DETAIL_NONLINEAR, false},
    };
    for (const Case& c : cases) {
        Desk d;
        QTest::keyPress(d.handle(), Qt::Key_C);
        d.base.ships[2].keycharge = true;  // the computer's own
        ASSERT_TRUE(d.flags().ships[1].keyright);

        xcb_focus_out_event_t event{};
        event.response_type = c.responsetype;
        event.detail = c.detail;
        EXPECT_FALSE(d.preview.nativeEventFilter(c.eventtype, &event, nullptr)) << "the event goes on to Qt";
        EXPECT_EQ(d.flags().ships[1].keyright, !c.letgo)
            << c.eventtype << " type " << int(c.responsetype) << " detail " << int(c.detail);
        EXPECT_TRUE(d.flags().ships[2].keycharge);
        QTest::keyRelease(d.handle(), Qt::Key_C);
    }

    // The keyboard's focus-out is no pad's: a pad holding the same action keeps it.
    Desk d;
    QTest::keyPress(d.handle(), Qt::Key_C);
    d.input.padaction(1, KeyFlag::keyright, true);
    xcb_focus_out_event_t event{};
    event.response_type = XCB_FOCUS_OUT;
    event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    EXPECT_FALSE(d.preview.nativeEventFilter("xcb_generic_event_t", &event, nullptr));
    EXPECT_TRUE(d.flags().ships[1].keyright) << "the pad still holds move right";
    d.input.padaction(1, KeyFlag::keyright, false);
    EXPECT_FALSE(d.flags().ships[1].keyright);
}

// The game's window with its tune rendered offline: without a sound card the music's error box would open by
// itself at a moment of its own and take the window's activation, and with it the keys the tests send.
void quietmusic(TForm1& form)
{
    form.MediaPlayer1->setOutput(MusicOutput::Offline);
    form.MediaPlayer1->setSoundFontFolders(soundFontFolders(""));
}

struct Player {
    QWindow* window;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;

    void press() const { QTest::keyPress(window, key, modifiers); }
    void release() const { QTest::keyRelease(window, key, modifiers); }
};

// Guards against keys that never reach the game from the real window (focus on a settings spin box, or on
// the game page's button), reach it twice, or act before the next tick: flags first, then moving, aiming,
// charging and firing on the following ticks, for both players.
TEST(WindowKeysTest, KeysDriveBothShipsFromEitherPage)
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    for (bool gamepage : {false, true}) {
        SCOPED_TRACE(gamepage ? "game page, focus on the new-game button" : "settings page, focus on SpinEdit2");
        TForm1 form;
        quietmusic(form);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.Timer1->stop();  // the test runs the ticks itself
        ASSERT_TRUE(form.started());
        if (gamepage) {
            form.PageControl1->setCurrentWidget(form.TabSheet1);
            form.BitBtn1->setFocus();
        } else {
            form.SpinEdit2->setFocus();
        }
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus == (gamepage ? static_cast<QWidget*>(form.BitBtn1) : form.SpinEdit2));

        GameState& g = form.game();
        TShip& one = g.ships[1];
        TShip& two = g.ships[2];
        // The flags as the next tick will find them: the state with the key changes since the last tick.
        const auto held = [&form](int ship) {
            GameState s = form.game();
            form.driver().keys().apply(s);
            return s.ships[ship];
        };
        ASSERT_EQ(one.pos, 20);
        ASSERT_EQ(two.pos, 772);
        QWindow* w = form.windowHandle();

        const Player right1{w, Qt::Key_C, Qt::NoModifier};
        const Player left2{w, Qt::Key_2, Qt::KeypadModifier};
        right1.press();
        left2.press();
        EXPECT_TRUE(held(1).keyright);
        EXPECT_TRUE(held(2).keyleft);
        EXPECT_FALSE(one.keyright) << "a key changes nothing before the tick";
        EXPECT_EQ(one.pos, 20) << "a key moves nothing before the tick";
        form.Timer1Timer();
        form.Timer1Timer();
        EXPECT_EQ(one.pos, 22);
        EXPECT_EQ(two.pos, 770);
        right1.release();
        left2.release();
        EXPECT_FALSE(held(1).keyright);
        EXPECT_FALSE(held(2).keyleft);
        form.Timer1Timer();
        EXPECT_EQ(one.pos, 22);

        const Player up1{w, Qt::Key_Q, Qt::ShiftModifier};
        const Player down2{w, Qt::Key_4, Qt::KeypadModifier};
        up1.press();
        down2.press();
        form.Timer1Timer();
        up1.release();
        down2.release();
        form.Timer1Timer();
        EXPECT_EQ(one.angle, 26);
        EXPECT_EQ(two.angle, 24);

        const Player charge1{w, Qt::Key_V, Qt::NoModifier};
        charge1.press();
        form.Timer1Timer();
        form.Timer1Timer();
        EXPECT_EQ(one.charge, 6);
        EXPECT_EQ(g.colpi[g.curcolpi].count, 0);
        charge1.release();
        EXPECT_EQ(one.charge, 6);
        form.Timer1Timer();
        EXPECT_EQ(one.charge, 0);
        ASSERT_EQ(g.colpi[g.curcolpi].count, 1) << "the released charge fires on the next tick";
        const TColpo& shot = g.colpi[g.curcolpi].items[1];
        // Angle 26, speed factor 360: launched with (-22, -359) from 16 pixels up and 1 left of the centre,
        // then moved once.
        const int startrow = 372 - g.terrain[22] - 32;
        EXPECT_EQ(shot, (TColpo{2100 - 22, startrow * 100 - 359, -22, -339, 0}));

        const int supershots = two.supershots;
        const Player super2{w, Qt::Key_1, Qt::KeypadModifier};
        super2.press();
        EXPECT_TRUE(held(2).keysuper);
        super2.release();
        EXPECT_TRUE(held(2).keysuper) << "a super-shot request outlives its key";
        form.Timer1Timer();
        EXPECT_FALSE(two.keysuper);
        EXPECT_EQ(two.supershots, supershots - 1);
        EXPECT_EQ(g.colpi[g.curcolpi].count, 2);

        const Player mainplus{w, Qt::Key_Plus, Qt::NoModifier};
        mainplus.press();
        EXPECT_FALSE(held(2).keycharge) << "the main keyboard's + is not the keypad's";
        mainplus.release();
    }
}

// Guards against typing that plays: letters and digits typed into the network page's address and port fields
// reached the key preview ("localhost.lan" fired two super shots and turned a cannon). A typing field takes
// its keys; a key held for the game before the focus moved there is still let go; the settings page's spin
// edits go on passing their keys to the game.
TEST(WindowKeysTest, TypingIntoAFieldPlaysNothing)
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    TForm1 form;
    quietmusic(form);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Timer1->stop();
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    QLineEdit* address = form.NetworkBox1->addressEdit();
    QSpinBox* port = form.NetworkBox1->portEdit();
    const auto flagsnow = [&form] {
        GameState s = form.game();
        form.driver().keys().apply(s);
        return s.ships;
    };

    struct Field {
        QWidget* widget;
        const char* typed;                  // letters and main-keyboard digits
        std::vector<Qt::Key> keypad;        // then these on the keypad
        QString shows;                      // what the field holds afterwards
    };
    const std::vector<Field> fields = {
        {address, "localhost.lan:47123", {Qt::Key_1, Qt::Key_7}, "localhost.lan:4712317"},
        {port, "", {Qt::Key_4, Qt::Key_7, Qt::Key_4, Qt::Key_2, Qt::Key_3}, "47423"},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.widget->objectName().toStdString());
        f.widget->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), f.widget);
        if (auto* spin = qobject_cast<QSpinBox*>(f.widget)) {
            spin->selectAll();
        }
        const auto before = flagsnow();
        QTest::keyClicks(f.widget, f.typed);
        for (Qt::Key k : f.keypad) {
            QTest::keyClick(f.widget, k, Qt::KeypadModifier);
        }
        EXPECT_EQ(form.driver().keys().encode(), 0U) << "a typed key reached the game";
        EXPECT_TRUE(flagsnow() == before);
        const QString shown = qobject_cast<QSpinBox*>(f.widget) ? qobject_cast<QSpinBox*>(f.widget)->text()
                                                                 : address->text();
        EXPECT_EQ(shown, f.shows);
    }

    // A key held for the game, then the focus on a field: its release still lets go of it.
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    form.SpinEdit2->setFocus();
    QApplication::processEvents();
    QTest::keyPress(form.SpinEdit2, Qt::Key_C);
    EXPECT_TRUE(flagsnow()[1].keyright);
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    address->setFocus();
    QApplication::processEvents();
    QTest::keyRelease(address, Qt::Key_C);
    EXPECT_FALSE(flagsnow()[1].keyright) << "a key held for the game stayed held";

    // A key pressed in a field and let go elsewhere plays nothing either.
    form.Timer1Timer();
    QTest::keyPress(address, Qt::Key_Z);
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    form.SpinEdit2->setFocus();
    QApplication::processEvents();
    QTest::keyRelease(form.SpinEdit2, Qt::Key_Z);
    EXPECT_EQ(form.driver().keys().encode(), 0U);

    // The settings page's spin edits: the key goes to the box and to the game, as it always did.
    QTest::keyPress(form.SpinEdit2, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_TRUE(flagsnow()[2].keyup);
    QTest::keyRelease(form.SpinEdit2, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_FALSE(flagsnow()[2].keyup);

    // Another window of the game holding the activation (a box it shows by itself, the activation still on its
    // way): a key that comes to the field, through the window or sent to the field itself, is still the field's.
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    address->setFocus();
    address->clear();
    QApplication::processEvents();
    QMessageBox box(QMessageBox::Critical, "Marvoke", "The music stopped.", QMessageBox::Ok, &form);
    box.setWindowModality(Qt::NonModal);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&form] { return !form.isActiveWindow(); }));
    ASSERT_EQ(form.focusWidget(), address);
    for (QObject* route : {static_cast<QObject*>(form.windowHandle()), static_cast<QObject*>(address)}) {
        SCOPED_TRACE(route->metaObject()->className());
        form.Timer1Timer();
        if (auto* window = qobject_cast<QWindow*>(route)) {
            QTest::keyClick(window, Qt::Key_Z);
        } else {
            QTest::keyClick(address, Qt::Key_Z);
        }
        EXPECT_EQ(form.driver().keys().encode(), 0U) << "a key typed into the field reached the game";
    }
    EXPECT_EQ(address->text(), "zz");
}

}  // namespace
}  // namespace marvoke
