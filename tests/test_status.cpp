// Status display and game end on the window: the panel's controls, the win flow and the win message boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "ui/winmessage.h"

namespace marvoke {
namespace {

QList<QMessageBox*> boxesof(const QWidget& owner)
{
    return owner.findChildren<QMessageBox*>("WinMessage");
}

void closebox(QMessageBox* box)
{
    box->button(QMessageBox::Ok)->click();
    QTest::qWait(10);  // lets the deferred delete of the closed box run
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
    QTest::qWait(400);
    timer.stop();
    EXPECT_EQ(messages.openCount(), 1);
    EXPECT_GE(ticksafteropen, 12) << ticksafteropen;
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
        ASSERT_LE(messages.openCount(), winmessage::maxOpen);
    }
    const QList<QMessageBox*> boxes = boxesof(owner);
    ASSERT_EQ(boxes.size(), winmessage::maxOpen);
    EXPECT_EQ(messages.openCount(), winmessage::maxOpen);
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
    EXPECT_EQ(messages.openCount(), winmessage::maxOpen - 1);
    messages.show("Player 1 Wins! total games won: 1");
    EXPECT_EQ(messages.openCount(), winmessage::maxOpen);
    EXPECT_EQ(messages.newest()->text(), "Player 1 Wins! total games won: 1");
    while (messages.openCount() > 0) {
        closebox(messages.newest());
    }
    EXPECT_TRUE(boxesof(owner).isEmpty());
}

}  // namespace
}  // namespace marvoke
