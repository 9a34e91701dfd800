// Status display and game end on the window: the panel's controls, the win flow and the win message boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "app/form1.h"
#include "ui/gauge.h"
#include "input/playerinput.h"
#include "ui/keyboard.h"
#include "ui/musicerror.h"
#include "ui/winmessage.h"

namespace marvoke {
namespace {

QList<QMessageBox*> boxesof(const QWidget& owner)
{
    return owner.findChildren<QMessageBox*>("WinMessage");
}

void closebox(QMessageBox* box)
{
    const QPointer<QMessageBox> closing(box);
    box->button(QMessageBox::Ok)->click();
    // The closed box is deleted later, from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&closing] { return closing.isNull(); }, 2000));
}

// Guards against a win box with the wrong text, title, icon or buttons, one that is not modal (so keys would reach
// the game), and one that lingers after OK.
TEST(WinMessageBoxTest, ShowsAModalBoxThatGoesAwayOnOk)
{
    QWidget owner;
    owner.show();
    TWinMessages messages(&owner);
    messages.show("Player 2 Wins! total games won: 1");
    ASSERT_EQ(messages.openCount(), 1);
    QPointer<QMessageBox> box = messages.newest();
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "Player 2 Wins! total games won: 1");
    EXPECT_EQ(box->windowTitle(), QGuiApplication::applicationDisplayName());
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), box.data());

    closebox(box);
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(messages.openCount(), 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Fusion as an X11 desktop without its own theme gives it: icons on the standard buttons of dialogs.
class ButtonIconsStyle : public QProxyStyle {
public:
    ButtonIconsStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
            ? 1
            : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Guards against the style's check-mark icon on the OK button of the game's boxes: the win box and the music's
// error box both have a plain OK, also where the desktop puts icons on dialog buttons.
TEST(WinMessageBoxTest, GameBoxesHaveAPlainOk)
{
    QApplication::setStyle(new ButtonIconsStyle);
    QWidget owner;
    owner.show();
    TWinMessages wins(&owner);
    wins.show("Player 1 Wins! total games won: 1");
    TMusicErrors errors(&owner);
    errors.show("Cannot find the file \"wildcat.mid\".");
    for (const char* name : {"WinMessage", "MusicError"}) {
        SCOPED_TRACE(name);
        // The error box waits for its window to be on the screen.
        ASSERT_TRUE(QTest::qWaitFor([&] { return owner.findChild<QMessageBox*>(name) != nullptr; }, 2000));
        auto* box = owner.findChild<QMessageBox*>(name);
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(ok->icon().isNull());
        closebox(box);
    }
    QApplication::setStyle(QStyleFactory::create("Fusion"));
}

// Guards against a box that blocks the handler that opens it: opened from a timer's own slot, as the tick does, the
// timer must keep firing while the box stays open.
TEST(WinMessageBoxTest, TimerThatOpensTheBoxKeepsTicking)
{
    QWidget owner;
    owner.show();
    TWinMessages messages(&owner);
    QTimer timer;
    timer.setInterval(20);
    int ticks = 0;
    int ticksafteropen = -1;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        if (ticks == 1) {
            messages.show("Player 1 Wins! total games won: 1");
            ticksafteropen = 0;
        } else if (ticksafteropen >= 0) {
            ++ticksafteropen;
        }
    });
    timer.start();
    // Waits for the ticks rather than for a fixed time, so a busy machine slows the test but cannot fail it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticksafteropen >= 12; }, 10000)) << ticksafteropen;
    timer.stop();
    EXPECT_EQ(messages.openCount(), 1);
    closebox(messages.newest());
}

// Guards against unbounded nesting when nobody closes the boxes: at most maxOpen stay open, the newest shows the
// latest win, the older ones keep theirs, and closing one makes room again.
TEST(WinMessageBoxTest, OpenBoxesStayBounded)
{
    QWidget owner;
    owner.show();
    TWinMessages messages(&owner);
    for (int win = 1; win <= 12; ++win) {
        messages.show(QString("Player 2 Wins! total games won: %1").arg(win));
        ASSERT_LE(messages.openCount(), winboxes::maxOpen);
    }
    const QList<QMessageBox*> boxes = boxesof(owner);
    ASSERT_EQ(boxes.size(), winboxes::maxOpen);
    EXPECT_EQ(messages.openCount(), winboxes::maxOpen);
    EXPECT_EQ(messages.newest()->text(), "Player 2 Wins! total games won: 12");
    QStringList texts;
    for (QMessageBox* box : boxes) {
        texts << box->text();
    }
    EXPECT_TRUE(texts.contains("Player 2 Wins! total games won: 1"));
    EXPECT_TRUE(texts.contains("Player 2 Wins! total games won: 2"));

    // Closing the oldest box (out of order) makes room for one new box.
    QMessageBox* oldest = nullptr;
    for (QMessageBox* box : boxes) {
        if (box->text().endsWith(": 1")) {
            oldest = box;
        }
    }
    ASSERT_NE(oldest, nullptr);
    closebox(oldest);
    EXPECT_EQ(messages.openCount(), winboxes::maxOpen - 1);
    messages.show("Player 1 Wins! total games won: 1");
    EXPECT_EQ(messages.openCount(), winboxes::maxOpen);
    EXPECT_EQ(messages.newest()->text(), "Player 1 Wins! total games won: 1");
    while (messages.openCount() > 0) {
        closebox(messages.newest());
    }
    EXPECT_TRUE(boxesof(owner).isEmpty());
}

struct StatusFixture : ::testing::Test {
    static void SetUpTestSuite() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

    // A game as the tick leaves it, without showing the window (so the timer runs no ticks of its own).
    StatusFixture()
    {
        form.BitBtn1Click();
        g.ships[1].energy = 60;
        g.ships[2].energy = 60;
    }

    ~StatusFixture() override
    {
        for (QMessageBox* box : boxesof(form)) {
            closebox(box);
        }
    }

    // One tick of the window's match, shown on the status panel as the window shows it (the window itself is
    // not shown, so nothing is drawn).
    void tick()
    {
        form.aggiornabarre(form.driver().match().tick(TickInput{{}, form.settingvalues(), false}));
    }

    TForm1 form;
    GameState& g = form.game();
};

// Guards against a wrong colour threshold, an unclamped gauge, a charge or recharge not divided (or rounded instead
// of truncated), and a game that ends at energy 0.
TEST_F(StatusFixture, PanelShowsTheShips)
{
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor yellow(255, 255, 0);
    struct Case {
        int energy1, energy2;
        QColor color1, color2;
        QString text1, text2;
        int charge1, charge2;
        int bar1, bar2;
        int recharge1, recharge2;
        QString label6, label7;
    };
    const Case cases[] = {
        {20, 20, blue, yellow, "20%", "20%", 199, 3, 99, 1, 7, 3, "1", "0"},
        {19, 19, red, red, "19%", "19%", 200, 0, 100, 0, 80, 79, "20", "19"},
        {0, 100, red, yellow, "0%", "100%", 1, 2, 0, 1, -1, -5, "0", "-1"},
        {100, 0, blue, red, "100%", "0%", 0, 198, 0, 99, 0, 4, "0", "1"},
        {130, 45, blue, yellow, "100%", "45%", 0, 0, 0, 0, 0, 0, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "energies " << c.energy1 << ", " << c.energy2);
        TickReport report;
        report.stepped = true;
        report.status[1] = ShipStatus{c.energy1, 4, c.recharge1, c.charge1};
        report.status[2] = ShipStatus{c.energy2, 12, c.recharge2, c.charge2};
        form.aggiornabarre(report);
        EXPECT_EQ(form.Gauge1->foreColor(), c.color1);
        EXPECT_EQ(form.Gauge2->foreColor(), c.color2);
        EXPECT_EQ(form.Gauge1->text(), c.text1);
        EXPECT_EQ(form.Gauge2->text(), c.text2);
        EXPECT_EQ(form.ProgressBar3->value(), c.bar1);
        EXPECT_EQ(form.ProgressBar4->value(), c.bar2);
        EXPECT_EQ(form.Label6->text(), c.label6);
        EXPECT_EQ(form.Label7->text(), c.label7);
        EXPECT_EQ(form.Label5->text(), "4");
        EXPECT_EQ(form.Label8->text(), "12");
        EXPECT_TRUE(boxesof(form).isEmpty());
    }
}

// Guards against a game end that shows the message before the next game is set up, counts the wrong player, leaves
// the statistics label behind, or misses the display of the losing ship's last energy.
TEST_F(StatusFixture, WinFlowWithTheBoxClosedByTheTest)
{
    g.ships[1].energy = -1;
    g.ships[2].energy = 55;
    tick();
    EXPECT_EQ(g.wins2, 1);
    EXPECT_EQ(g.wins1, 0);
    EXPECT_EQ(form.Label21->text(), "1");
    EXPECT_EQ(form.Label18->text(), "0");
    // The display ran before the test: the loser's gauge shows 0% in red until the next tick.
    EXPECT_EQ(form.Gauge1->text(), "0%");
    EXPECT_EQ(form.Gauge1->foreColor(), QColor(255, 0, 0));
    // The next game is already set up behind the box.
    EXPECT_EQ(g.ships[1].energy, 100);
    EXPECT_EQ(g.ships[2].energy, 100);
    EXPECT_EQ(g.aifiredelay, 40);
    QList<QMessageBox*> boxes = boxesof(form);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->text(), "Player 2 Wins! total games won: 1");
    EXPECT_EQ(QApplication::activeModalWidget(), boxes[0]);
    closebox(boxes[0]);
    EXPECT_TRUE(boxesof(form).isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The next win of either side counts on from there.
    g.ships[2].energy = -40;
    tick();
    EXPECT_EQ(form.Label18->text(), "1");
    EXPECT_EQ(form.Label21->text(), "1");
    boxes = boxesof(form);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->text(), "Player 1 Wins! total games won: 1");
}

// Guards against two wins or two messages when both ships are below zero in the same tick: player 1 is tested
// first, and the new game puts player 2 back at 100 before it is tested.
TEST_F(StatusFixture, BothBelowZeroGivesOneMessageForPlayer2)
{
    g.wins1 = 2;
    g.wins2 = 6;
    g.ships[1].energy = -3;
    g.ships[2].energy = -9;
    tick();
    EXPECT_EQ(g.wins1, 2);
    EXPECT_EQ(g.wins2, 7);
    EXPECT_EQ(form.Label21->text(), "7");
    const QList<QMessageBox*> boxes = boxesof(form);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->text(), "Player 2 Wins! total games won: 7");
}

// Guards against unbounded nesting when games keep ending with nobody at the keyboard: every win is still counted
// and shown in its label, each next game starts at once, and no more than maxOpen boxes are open.
TEST_F(StatusFixture, ManyGamesEndWithoutTheBoxBeingClosed)
{
    for (int k = 1; k <= 10; ++k) {
        g.ships[2].energy = -1;
        tick();
        ASSERT_EQ(g.wins1, k);
        ASSERT_EQ(form.Label18->text(), QString::number(k));
        ASSERT_EQ(g.ships[2].energy, 100) << "the next game starts at once";
        ASSERT_LE(boxesof(form).size(), winboxes::maxOpen);
    }
    const QList<QMessageBox*> boxes = boxesof(form);
    EXPECT_EQ(boxes.size(), winboxes::maxOpen);
    QStringList texts;
    for (QMessageBox* box : boxes) {
        texts << box->text();
    }
    EXPECT_TRUE(texts.contains("Player 1 Wins! total games won: 10"));
}

// Guards against a win message that stops the game: with the window shown and its timer running, the ticks must
// go on behind the open box, on the next game, while the keyboard is held by the box.
TEST_F(StatusFixture, TicksGoOnWhileTheBoxIsOpen)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(form.started());
    g.ships[1].energy = -1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxesof(form).isEmpty(); }, 2000));
    QMessageBox* box = boxesof(form).front();
    EXPECT_EQ(QApplication::activeModalWidget(), box);
    // Nobody touches a key: each tick counts the right ship's recharge down by one from its start value.
    const int start = form.settingvalues().rechargeEvery() * 4;
    ASSERT_TRUE(QTest::qWaitFor([&] { return g.ships[2].recharge <= start - 5; }, 3000))
        << "recharge " << g.ships[2].recharge;
    EXPECT_EQ(g.ships[1].pos, 20);
    EXPECT_EQ(g.ships[2].pos, 772);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(boxesof(form).size(), 1);
    EXPECT_EQ(g.wins2, 1);
}

// Guards against keys reaching the game while a win box is open: the key preview must see the box as the active
// modal widget, and keys must work again once it is closed.
TEST_F(StatusFixture, KeysDoNotReachTheGameWhileTheBoxIsOpen)
{
    KeyChanges keys;
    PlayerInput input(keys);
    KeyPreview preview(input);
    qApp->installEventFilter(&preview);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    g.ships[1].energy = -1;
    tick();
    ASSERT_EQ(boxesof(form).size(), 1);
    QTest::keyPress(&form, Qt::Key_V);
    EXPECT_TRUE(keys.empty());
    QTest::keyRelease(&form, Qt::Key_V);
    EXPECT_TRUE(keys.empty());
    closebox(boxesof(form).front());
    GameState s;
    QTest::keyPress(&form, Qt::Key_V);
    keys.apply(s);
    EXPECT_TRUE(s.ships[1].keycharge);
    QTest::keyRelease(&form, Qt::Key_V);
    keys.apply(s);
    EXPECT_FALSE(s.ships[1].keycharge);
    qApp->removeEventFilter(&preview);
}

}  // namespace
}  // namespace marvoke
