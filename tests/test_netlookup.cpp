// A window that joins a host by name while the resolver never answers: it goes on ticking and answering, says
// it is looking the name up, lets Leave stop that at once, and gives up after its own limit with its own message,
// also while the lookups of earlier Joins are still blocked in the resolver. A stall past 500 ms prints where the
// window's thread was (the stall witness), so that one seen only under load names its cause.
// Run only by tests/net/check_lookup.py inside a network namespace of its own, whose resolver on loopback reads
// queries and never answers; anywhere else the lookup would leave this machine, so it is skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/form1.h"
#include "app/netsection.h"
#include "support/stall_meter.h"
#include "support/window_wait.h"
#include "support/stall_witness.h"
#include "ui/mediaplayer.h"

namespace marvoke {
namespace {

TEST(NetLookup, AWindowLookingUpANameThatNeverAnswersKeepsAnswering)
{
    if (std::getenv("MARVOKE_SILENT_RESOLVER") == nullptr) {
        GTEST_SKIP() << "needs the silent resolver of tests/net/check_lookup.py";
    }
    TForm1 form;
    form.MediaPlayer1->setOutput(MusicOutput::Offline);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    NetSection& net = *form.network();
    const QString name = "nosuchhost.invalid";
    const StallWitness witness(std::chrono::milliseconds(500));

    // Leave while the name is being looked up.
    {
        StallMeter meter;
        ASSERT_TRUE(net.join(name));
        EXPECT_EQ(net.status(), "Looking up " + name + "…");
        QTest::qWait(1000);
        EXPECT_EQ(net.status(), "Looking up " + name + "…");
        net.leave();
        EXPECT_FALSE(net.active());
        EXPECT_EQ(net.status(), "You left the network game.");
        std::printf("longest stall while looking up, then leaving: %lld ms\n",
                    static_cast<long long>(meter.longestMs()));
        EXPECT_LT(meter.longestMs(), 1000);
    }

    // Join and leave at once, a second lookup blocked beside the first.
    {
        StallMeter meter;
        ASSERT_TRUE(net.join(name));
        net.leave();
        EXPECT_EQ(net.status(), "You left the network game.");
        QTest::qWait(100);
        EXPECT_LT(meter.longestMs(), 1000);
    }

    // A third Join, the two earlier lookups still blocked: it waits for its own limit, counted from its own start,
    // the window ticking on until its own message comes.
    StallMeter meter;
    QElapsedTimer took;
    took.start();
    ASSERT_TRUE(net.join(name));
    ASSERT_TRUE(waitFor([&] { return !net.active(); }, 15000)) << net.status().toStdString();
    EXPECT_EQ(net.status(), "Could not look up " + name + ": no answer within 5 s.");
    std::printf("longest stall while looking up until the limit: %lld ms (gave up after %lld ms)\n",
                static_cast<long long>(meter.longestMs()), static_cast<long long>(took.elapsed()));
    EXPECT_LT(meter.longestMs(), 1000);
    EXPECT_GE(took.elapsed(), 5000) << "the limit was not counted from this Join's own start";
    std::printf("stalls past 500 ms caught by the witness: %d\n", witness.caught());
}

}  // namespace
}  // namespace marvoke
