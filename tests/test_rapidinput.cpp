// Rapid input at the window during play: hundreds of "Start &New!" clicks, Pause toggles, "Right Player"
// switches with the page changes they need, and key storms, with ticks in between; the game stays whole and keeps running.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/form1.h"
#include "game/random.h"
#include "sim/invariants.h"
#include "game/keys.h"
#include "ui/mediaplayer.h"
#include "music/musicengine.h"

namespace marvoke {
namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The twelve keys of both players; player 2's are on the keypad.
constexpr Key playerkeys[] = {
    {Qt::Key_Q, Qt::NoModifier},      {Qt::Key_A, Qt::NoModifier},      {Qt::Key_X, Qt::NoModifier},
    {Qt::Key_C, Qt::NoModifier},      {Qt::Key_V, Qt::NoModifier},      {Qt::Key_Z, Qt::NoModifier},
    {Qt::Key_7, Qt::KeypadModifier},  {Qt::Key_4, Qt::KeypadModifier},  {Qt::Key_2, Qt::KeypadModifier},
    {Qt::Key_3, Qt::KeypadModifier},  {Qt::Key_Plus, Qt::KeypadModifier}, {Qt::Key_1, Qt::KeypadModifier},
};

struct RapidInput : ::testing::Test {
    static void SetUpTestSuite() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    RapidInput()
    {
        // The tune is rendered on request instead of played: no sound card is needed and none is opened.
        form.MediaPlayer1->setOutput(MusicOutput::Offline);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_TRUE(form.started());
        // The test drives the ticks itself, so that each check knows which tick ran.
        form.Timer1->stop();
    }

    // Brings a page to the front as the user does, by clicking its tab.
    void page(QWidget* sheet)
    {
        const int index = form.PageControl1->indexOf(sheet);
        if (form.PageControl1->currentIndex() != index) {
            QTabBar* tabs = form.PageControl1->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
        }
        ASSERT_EQ(form.PageControl1->currentIndex(), index);
    }

    void click(QAbstractButton* button)
    {
        page(form.TabSheet1->isAncestorOf(button) ? form.TabSheet1 : form.TabSheet2);
        // A radio button takes clicks on its circle and caption only, at its left end.
        const QPoint at = qobject_cast<QRadioButton*>(button) ? QPoint(8, button->height() / 2) : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    }

    void storm(int presses)
    {
        for (int i = 0; i < presses; ++i) {
            const Key& k = playerkeys[static_cast<std::size_t>(random.Random(12))];
            if (random.Random(2) == 0) {
                QTest::keyPress(&form, k.key, k.modifiers);
            } else {
                QTest::keyRelease(&form, k.key, k.modifiers);
            }
        }
    }

    TForm1 form;
    Pcg32 random{2024};
};

// Guards against state torn by input that comes faster than the ticks (a new game clicked between the restore and
// the save of the sprite layer, a tick that runs while paused, a switch of the right player halfway through the
// computer's aim, a flood of key events, the music rewound hundreds of times): after each click the game is fresh,
// paused ticks change nothing but the keys, every tick keeps the invariants, and the game plays on at the end.
TEST_F(RapidInput, ClicksTogglesAndSwitchesDuringPlay)
{
    GameState& g = form.game();
    int newgames = 0;
    int pausedticks = 0;
    int switches = 0;
    int keyedticks = 0;
    sim::InvariantChecker checker(g);
    for (int round = 0; round < 400; ++round) {
        const int wins = g.wins1 + g.wins2;
        click(form.BitBtn1);
        ++newgames;
        ASSERT_EQ(g.ships[1].pos, 0);
        ASSERT_EQ(g.ships[2].pos, 791);
        ASSERT_EQ(g.colpi[1].count + g.colpi[2].count, 0);
        ASSERT_TRUE(g.newscene);
        for (int j = 1; j <= 2; ++j) {
            for (const KeyFlagInfo& key : keyTable) {
                ASSERT_FALSE(flag(g.ships[j], key.flag)) << "a new game clears the key flags";
            }
        }
        ASSERT_EQ(g.wins1 + g.wins2, wins) << "a clicked new game counts no win";
        checker = sim::InvariantChecker(g);

        const int ticks = random.Random(12);
        for (int k = 0; k < ticks; ++k) {
            storm(random.Random(6));
            switch (random.Random(8)) {
            case 0:
                click(form.CheckBox2);
                break;
            case 1: {
                const int other = 1 - form.RadioGroup1->ItemIndex();
                click(form.RadioGroup1->button(other));
                ASSERT_EQ(form.RadioGroup1->ItemIndex(), other) << "round " << round;
                ++switches;
                break;
            }
            default:
                break;
            }
            const bool paused = form.CheckBox2->isChecked();
            // The state as the tick finds it: the key changes since the last tick applied.
            GameState before = g;
            form.driver().keys().apply(before);
            const KeyFlags keys = keyflags(before);
            keyedticks += keys[1] != KeyFlags{}[1] || keys[2] != KeyFlags{}[2] ? 1 : 0;
            form.Timer1Timer();
            QCoreApplication::processEvents();
            if (paused) {
                ++pausedticks;
                // Only the keys may change while paused, and the storm came before the copy.
                ASSERT_TRUE(before == g) << "a paused tick changed the game, round " << round;
            } else {
                TickReport stepped;
                stepped.stepped = true;
                const sim::Violation v = checker.check(g, stepped);
                ASSERT_FALSE(v) << "round " << round << ", tick " << k << ": " << sim::describe(v);
            }
            ASSERT_EQ(form.TrackBar1->isEnabled(), form.RadioGroup1->ItemIndex() == 1);
        }
    }
    EXPECT_EQ(newgames, 400);
    EXPECT_GT(pausedticks, 50);
    EXPECT_GT(switches, 100);
    EXPECT_GT(keyedticks, 200) << "the key storm did not reach the game";
    EXPECT_TRUE(form.findChildren<QMessageBox*>("MusicError").isEmpty()) << "the music failed under the clicks";
    EXPECT_EQ(form.MediaPlayer1->engine().mode(), MusicMode::Playing);

    // Unpaused, with the computer playing and the real timer running, a fresh game plays: player 1 comes to the
    // ground at its start column, the computer's fire delay runs down, and the game area shows the frame.
    if (form.CheckBox2->isChecked()) {
        click(form.CheckBox2);
    }
    click(form.RadioGroup1->button(1));
    click(form.BitBtn1);
    form.Timer1->start();
    const bool played = QTest::qWaitFor([&] { return g.aifiredelay < 30 && !g.newscene; }, 20000);
    ASSERT_TRUE(played) << "the game did not tick on after the input storm";
    EXPECT_EQ(g.ships[1].x + 16, 20);
    EXPECT_EQ(g.ships[1].energy, 100);
    const QImage shown = form.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(785, 372));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(10, 10, 50)) << "the game area does not show the sky";
    const QRect ship1(g.ships[1].x, g.ships[1].y, 32, 32);
    EXPECT_NE(shown.copy(ship1), shown.copy(ship1.translated(0, -120))) << "player 1's ship is not drawn";
}

}  // namespace
}  // namespace marvoke
