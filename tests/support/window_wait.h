// For window tests: a window shown as the tests want it (music rendered offline, on screen before it is used),
// and waiting in the event loop for a condition, bounded.
#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <functional>

#include "app/form1.h"
#include "ui/mediaplayer.h"

namespace marvoke {

// Shows the window with its music rendered offline and waits until it is on screen.
inline void showQuietly(TForm1& form)
{
    form.MediaPlayer1->setOutput(MusicOutput::Offline);
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
}

// Waits in the event loop until `done`, at most limitMs.
inline bool waitFor(const std::function<bool()>& done, int limitMs = 8000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs) {
        QTest::qWait(10);
    }
    return done();
}

}  // namespace marvoke
