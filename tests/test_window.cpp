// The main window: geometry, controls at their places in the layout table, settings read from the controls, start-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "app/form1.h"
#include "app/layout.h"
#include "app/replaysection.h"
#include "ui/gauge.h"
#include "ui/mediaplayer.h"
#include "music/soundfont.h"
#include "ui/spinedit.h"

namespace marvoke {
namespace {

struct WindowFixture : ::testing::Test {
    static void SetUpTestSuite() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    WindowFixture()
    {
        // The tune renders offline: the tests neither play to a sound card nor depend on having one.
        form.MediaPlayer1->setOutput(MusicOutput::Offline);
        form.MediaPlayer1->setSoundFontFolders(soundFontFolders(""));
    }
    TForm1 form;
};

// Guards against a window whose client area or game area differs from the fixed layout under the game's style.
TEST_F(WindowFixture, FixedClientAreaAndGameArea)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.size(), QSize(793, 454));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the window must not be resizable";
    EXPECT_EQ(form.windowTitle(), "Marvoke V1.1");
    EXPECT_EQ(form.PaintBox1->size(), QSize(785, 372));
    EXPECT_EQ(form.settingvalues().gameWidth(), 785);
    EXPECT_EQ(form.settingvalues().gameHeight(), 372);
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet2) << "opens on the settings page";
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The status panel starts right under the game area and reaches the page's bottom edge and both sides: no
    // empty strip is left below it, and it is at least 54 high.
    const QRect panel = form.Panel1->geometry();
    EXPECT_EQ(panel.top(), form.PaintBox1->geometry().bottom() + 1);
    EXPECT_EQ(panel.bottom(), form.TabSheet1->height() - 1);
    EXPECT_EQ(panel.left(), 0);
    EXPECT_EQ(panel.width(), form.TabSheet1->width());
    EXPECT_GE(panel.height(), 54);
    EXPECT_EQ(form.PaintBox1->geometry().topLeft(), QPoint(4, 0)) << "the game area does not move";
    EXPECT_EQ(form.PaintBox1->size(), QSize(785, 372)) << "the game page must not squeeze the game area";
    EXPECT_EQ(form.PageControl1->tabText(0), "Game window");
    EXPECT_EQ(form.PageControl1->tabText(1), "Settings, Statistics and game instructions");
}

// Guards against a control missing, misnamed or away from its place and size in the layout table (a builder
// that places it by hand, a layout that moves or stretches it).
TEST_F(WindowFixture, ControlsAtTheirPlaces)
{
    for (const layout::Place& p : layout::places) {
        const QString name = QString::fromUtf8(p.name.data(), static_cast<qsizetype>(p.name.size()));
        auto* w = form.findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        if (p.width == 0) {
            EXPECT_EQ(w->pos(), p.topLeft()) << name.toStdString();
        } else {
            EXPECT_EQ(w->geometry(), p.rect()) << name.toStdString();
        }
    }
}

// Guards against captions, ranges, defaults and enabled states other than the game's own.
TEST_F(WindowFixture, CaptionsRangesAndDefaults)
{
    EXPECT_EQ(form.BitBtn1->text(), "Start &New!");
    EXPECT_EQ(form.CheckBox2->text(), "&Pause");
    EXPECT_FALSE(form.CheckBox2->isChecked());
    EXPECT_EQ(form.CheckBox1->text(), "Bouncing Walls");
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_EQ(form.Label1->text(), "Super Shots: ");
    EXPECT_EQ(form.Label2->text(), "Recharge in:");
    EXPECT_EQ(form.Label4->text(), "Recharge in :");
    EXPECT_EQ(form.Label3->text(), "Super Shots:");
    EXPECT_EQ(form.Label10->text(), "Computer Shooting abilities:");
    EXPECT_EQ(form.Label12->text(), "Basically Unbeatable");
    EXPECT_EQ(form.Label11->text(), "Poor");
    EXPECT_EQ(form.Label13->text(), "Super shots at startup:");
    EXPECT_EQ(form.Label17->text(), "Recharge every x ticks:");
    EXPECT_EQ(form.Label22->text(), "Tank Speed: ");
    EXPECT_EQ(form.Label14->text(), "Bullet power:");
    EXPECT_EQ(form.Label15->text(), "No damage");
    EXPECT_EQ(form.Label16->text(), "BIG damage");
    EXPECT_EQ(form.Label19->text(), "Player 1 victories:");
    EXPECT_EQ(form.Label20->text(), "Player 2 victories:");
    EXPECT_EQ(form.Label18->text(), "0");
    EXPECT_EQ(form.Label21->text(), "0");
    EXPECT_TRUE(form.Label5->font().bold());
    EXPECT_TRUE(form.Label19->font().bold());
    EXPECT_EQ(form.GroupBox1->title(), "Settings:");
    EXPECT_EQ(form.GroupBox2->title(), "Statistics:");
    EXPECT_EQ(form.GroupBox3->title(), "Midi Music:");
    EXPECT_EQ(form.RadioGroup1->button(0)->text(), "Human");
    EXPECT_EQ(form.RadioGroup1->button(1)->text(), "Computer");
    EXPECT_EQ(form.RadioGroup1->ItemIndex(), 0);

    struct Range {
        QAbstractSlider* slider;
        int minimum, maximum, value;
    };
    for (const Range& r : {Range{form.TrackBar1, 0, 10, 4}, Range{form.TrackBar2, 0, 10, 5}}) {
        EXPECT_EQ(r.slider->minimum(), r.minimum);
        EXPECT_EQ(r.slider->maximum(), r.maximum);
        EXPECT_EQ(r.slider->value(), r.value);
    }
    for (QProgressBar* bar : {form.ProgressBar3, form.ProgressBar4}) {
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 100);
    }
    EXPECT_EQ(form.SpinEdit1->minimum(), 0);
    EXPECT_EQ(form.SpinEdit1->maximum(), 10000);
    EXPECT_EQ(form.SpinEdit1->Value(), 4);
    EXPECT_EQ(form.SpinEdit2->maximum(), 10000);
    EXPECT_EQ(form.SpinEdit2->Value(), 20);
    EXPECT_EQ(form.SpinEdit3->minimum(), 1);
    EXPECT_EQ(form.SpinEdit3->maximum(), 5);
    EXPECT_EQ(form.SpinEdit3->Value(), 1);
    EXPECT_EQ(form.Gauge1->foreColor(), QColor(0, 0, 255));
    EXPECT_EQ(form.Gauge2->foreColor(), QColor(0, 255, 255));
    EXPECT_TRUE(form.Memo1->isReadOnly());
    for (QWidget* w : std::initializer_list<QWidget*>{form.Label10, form.TrackBar1, form.Label12, form.Label11}) {
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
}

// Guards against a help text that leaves out a key or a section, or promises what the game does not do.
TEST_F(WindowFixture, HelpTextCoversKeysNoticeAndTips)
{
    const QString text = form.Memo1->toPlainText();
    for (const char* part : {"MARVOKE V1.1", "HOW TO PLAY THIS GAME", "Player 1:", "Player 2", "numeric keyboard!",
                             "Notice:", "800 x 600", "256 colours", "64K colours", "Tips:", "super shot", "bunker",
                             "\"Computer Shooting abilities:\""}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    }
    for (const char* line : {"Q = turn the cannon up", "A = turn the cannon down", "C = move right", "X = move left",
                             "V = charge", "Z = fire a super shot", "Keypad 7 or I = turn the cannon up",
                             "Keypad 4 or K = turn the cannon down", "Keypad 3 or L = move right",
                             "Keypad 2 or J = move left", "Keypad + or U = charge", "Keypad 1 or O = fire a super",
                             "Start pauses", "\"Controls\" page"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    }
    // The game refuses an 8-bit display at start (its widgets cannot paint there): the notice must not promise it.
    EXPECT_FALSE(text.contains("works with 256 colours")) << text.toStdString();
    EXPECT_TRUE(text.contains("of 256 colours it does not start")) << text.toStdString();

    // After the tips, and only there: the window's own keys, network play and replays, with the keys in force.
    const qsizetype extras = text.indexOf("More keys, network play and replays:");
    ASSERT_GT(extras, text.indexOf("at the far left.\n")) << text.toStdString();
    for (const char* part : {"Alt+N = start a new game", "Alt+P = pause", "hosts on a UDP port",
                             "either player's keys (Q, A, X, C, V, Z, or Keypad 7, Keypad 4, Keypad 2, Keypad 3, "
                             "Keypad +, Keypad 1)",
                             "the last 20 matches are kept"}) {
        EXPECT_TRUE(text.mid(extras).contains(QString::fromUtf8(part))) << part << "\n" << text.mid(extras).toStdString();
    }
}

// Guards against the skill controls not following the right player's choice.
TEST_F(WindowFixture, RadioGroupEnablesTheSkillControls)
{
    QTest::mouseClick(form.RadioGroup1->button(1), Qt::LeftButton);
    EXPECT_EQ(form.settingvalues().rightPlayer(), 1);
    for (QWidget* w : std::initializer_list<QWidget*>{form.Label10, form.TrackBar1, form.Label12, form.Label11}) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
    form.TrackBar1->setValue(7);
    QTest::mouseClick(form.RadioGroup1->button(0), Qt::LeftButton);
    EXPECT_EQ(form.settingvalues().rightPlayer(), 0);
    EXPECT_FALSE(form.TrackBar1->isEnabled());
    EXPECT_EQ(form.settingvalues().computerSkill(), 7);
}

// Guards against spin-edit text read as anything but its number held to the range, or the minimum.
TEST(SpinEditTest, ReadsTextHeldToRange)
{
    struct Case {
        const char* text;
        int minimum, maximum, expected;
    };
    const Case cases[] = {
        {"4", 0, 10000, 4},       {"", 1, 5, 1},           {"9", 1, 5, 5},          {"0", 1, 5, 1},
        {"-3", 0, 10000, 0},      {"+7", 0, 10000, 7},     {"-", 0, 10000, 0},      {"+-5", 0, 10000, 0},
        {"12-", 0, 10000, 0},     {"99999999999999999999", 0, 10000, 10000},        {"-99999999999999", 1, 5, 1},
        {" 3 ", 1, 5, 3},         {"20000", 0, 10000, 10000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TSpinEdit::readValue(QString::fromUtf8(c.text), c.minimum, c.maximum), c.expected) << c.text;
    }
}

// Guards against an arrow step that starts from the box's stored value instead of the text as it reads (a typed
// number out of range, a sign alone, nothing), or that steps out of the range.
TEST(SpinEditTest, ArrowStepsFromTheTextHeldToTheRange)
{
    struct Case {
        const char* text;
        Qt::Key key;
        const char* shown;
    };
    const Case cases[] = {
        {"9", Qt::Key_Up, "5"},   {"9", Qt::Key_Down, "4"}, {"-3", Qt::Key_Up, "2"}, {"", Qt::Key_Up, "2"},
        {"-", Qt::Key_Down, "1"}, {"3", Qt::Key_Up, "4"},   {"5", Qt::Key_Up, "5"},  {"1", Qt::Key_Down, "1"},
    };
    for (const Case& c : cases) {
        TSpinEdit spin;
        spin.setRange(1, 5);
        spin.setValue(3);
        spin.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&spin));
        spin.selectAll();
        QTest::keyClick(&spin, Qt::Key_Backspace);
        QTest::keyClicks(&spin, c.text);
        ASSERT_EQ(spin.text(), QString::fromUtf8(c.text));
        QTest::keyClick(&spin, c.key);
        EXPECT_EQ(spin.text(), QString::fromUtf8(c.shown)) << "'" << c.text << "' " << (c.key == Qt::Key_Up ? "up" : "down");
        EXPECT_EQ(spin.Value(), QString::fromUtf8(c.shown).toInt());
    }
}

// Guards against a spin edit that refuses out-of-range digits while typing or leaves them after losing focus.
TEST_F(WindowFixture, SpinEditTakesDigitsAndHoldsThemOnFocusOut)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    form.SpinEdit3->setFocus();
    form.SpinEdit3->selectAll();
    QTest::keyClicks(form.SpinEdit3, "9");
    EXPECT_EQ(form.SpinEdit3->text(), "9");
    EXPECT_EQ(form.settingvalues().tankSpeed(), 5);
    QTest::keyClicks(form.SpinEdit3, "x");
    EXPECT_EQ(form.SpinEdit3->text(), "9") << "letters are refused";
    form.SpinEdit3->selectAll();
    QTest::keyClick(form.SpinEdit3, Qt::Key_Backspace);
    EXPECT_EQ(form.settingvalues().tankSpeed(), 1) << "empty text reads as the minimum";
    QTest::keyClicks(form.SpinEdit3, "9");
    form.SpinEdit1->setFocus();
    EXPECT_EQ(form.SpinEdit3->text(), "5");
    EXPECT_EQ(form.settingvalues().tankSpeed(), 5);
    form.SpinEdit1->selectAll();
    QTest::keyClicks(form.SpinEdit1, "-");
    EXPECT_EQ(form.settingvalues().superShotsAtStartup(), 0);
}

// Guards against a tick acting before start-up, and a start-up that runs again when the window is shown again.
TEST_F(WindowFixture, StartUpRunsOnceAndTicksWaitForIt)
{
    form.Timer1Timer();
    EXPECT_EQ(form.game().ships[1].energy, 0) << "no tick before the first show";
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(form.started());
    GameState& g = form.game();
    EXPECT_EQ(g.ships[1].pos, 20);
    EXPECT_EQ(g.ships[2].pos, 772);
    EXPECT_EQ(g.ships[1].energy, 100);
    EXPECT_EQ(g.ships[2].supershots, 4);
    EXPECT_EQ(g.ships[1].recharge, 79);
    EXPECT_EQ(g.ships[2].recharge, 79);
    const Terrain landscape = g.terrain;
    g.wins1 = 3;
    form.showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isMinimized(); }, 2000));
    form.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isMinimized() && QTest::qWaitForWindowExposed(&form, 100); }, 2000));
    EXPECT_EQ(g.terrain, landscape) << "showing again must not start a new game";
    EXPECT_EQ(g.wins1, 3) << "showing again must not reset the wins";
    form.close();
    EXPECT_FALSE(form.Timer1->isActive()) << "no tick after the window has gone";
}

// Guards against a paused tick that changes anything, and a pause that blocks the key flags.
TEST_F(WindowFixture, PauseMakesTheTickDoNothing)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Timer1->stop();
    GameState& g = form.game();
    form.CheckBox2->setChecked(true);
    g.ships[1].keyright = true;
    g.ships[1].keycharge = true;
    const GameState before = g;
    for (int i = 0; i < 10; ++i) {
        form.Timer1Timer();
    }
    EXPECT_TRUE(g == before);
    form.CheckBox2->setChecked(false);
    form.Timer1Timer();
    EXPECT_EQ(g.ships[1].pos, 21);
    EXPECT_EQ(g.ships[1].charge, 3);
}

// Guards against the mnemonics Alt+N and Alt+P not reaching their controls on the game page.
TEST_F(WindowFixture, AltNStartsANewGameAndAltPPauses)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    form.Timer1->stop();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    GameState& g = form.game();
    g.ships[1].energy = 55;
    // Sent through the window system, as a real key is, so that shortcuts see it.
    QTest::keyClick(form.windowHandle(), Qt::Key_N, Qt::AltModifier);
    // A mnemonic presses the button visibly and clicks it a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return g.ships[1].energy == 100; }, 2000));
    EXPECT_EQ(g.ships[1].pos, 0);
    QTest::keyClick(form.windowHandle(), Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.CheckBox2->isChecked(); }, 2000));
}

// Guards against message boxes in the desktop's dialog font, wider than the window's, which the window's layout
// is not made for: the win message and the replays' error box take the window's font.
TEST_F(WindowFixture, MessageBoxesTakeTheWindowsFont)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Timer1->stop();
    form.game().ships[2].energy = -1;
    form.Timer1Timer();
    ASSERT_FALSE(form.replays().watch("/nonexistent/replay.mvr"));
    const std::vector<std::pair<const char*, QMessageBox*>> boxes = {
        {"WinMessage", form.findChild<QMessageBox*>("WinMessage")},
        {"ReplayError", form.replays().errorbox()},
    };
    for (const auto& [name, box] : boxes) {
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->font(), form.font()) << name << ": " << box->font().toString().toStdString();
        EXPECT_EQ(box->font().pixelSize(), 11) << name;
        box->close();
    }
}

}  // namespace
}  // namespace marvoke
