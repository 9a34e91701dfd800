// Closing on signals: a logout or Ctrl+C closes the windows from the event loop instead of killing the game.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <gtest/gtest.h>

#include "app/closesignals.h"

namespace {

// Guards against a signal that kills the game in the middle of a tick, one that leaves the window open, and
// one that the user's shell asked to be ignored (a background job, nohup) ending the game all the same.
TEST(CloseSignals, EachSignalClosesTheWindowUnlessItWasIgnored)
{
    std::signal(SIGHUP, SIG_IGN);
    ASSERT_TRUE(marvoke::closeWindowsOnSignals());
    ASSERT_TRUE(marvoke::closeWindowsOnSignals()) << "a second call keeps the first set-up";

    for (const int s : {SIGTERM, SIGINT, SIGTERM}) {
        QWidget window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(std::raise(s), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000)) << "signal " << s;
    }

    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(std::raise(SIGHUP), 0);
    QTest::qWait(100);
    EXPECT_TRUE(window.isVisible()) << "an ignored SIGHUP stays ignored";
}

// Guards against a game that cannot end while the win message is open: its modal loop must end too.
TEST(CloseSignals, AnOpenModalMessageClosesWithTheWindow)
{
    ASSERT_TRUE(marvoke::closeWindowsOnSignals());
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMessageBox box(QMessageBox::Information, "Marvoke", "Player 1 Wins! total games won: 1", QMessageBox::Ok,
        &window);
    bool raised = false;
    QTimer::singleShot(50, [&] { raised = std::raise(SIGTERM) == 0; });
    QTimer::singleShot(5000, &box, &QMessageBox::accept);  // ends the test should the signal not
    QElapsedTimer clock;
    clock.start();
    box.exec();
    EXPECT_TRUE(raised);
    EXPECT_LT(clock.elapsed(), 4000) << "the box closed by itself, not through the signal";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000));
}

}  // namespace
