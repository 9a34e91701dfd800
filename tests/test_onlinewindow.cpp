// Two windows meet by invite code through a real XMPP and TURN server: one hosts on the Internet and shows the
// code, the other joins with it, and both play; neither window stops answering while they sign in, meet and find
// a path; a third window watches by the same code; Leave ends the match on both; a mistyped code and a code no one
// hosts get their own messages.
// Run only by tests/online/check_online.py (case "windows") inside its namespace rig, which names the server in
// MARVOKE_ONLINE_SERVER; anywhere else there is no server to meet at, so it is skipped.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "app/form1.h"
#include "app/netsection.h"
#include "support/stall_meter.h"
#include "ui/mediaplayer.h"
#include "ui/networkbox.h"

namespace marvoke {
namespace {

struct Window {
    TForm1 form;
    std::set<QString> said;  // every status line it showed
    Window(const QString& server)
    {
        form.MediaPlayer1->setOutput(MusicOutput::Offline);
        form.show();
        form.NetworkBox1->serverEdit()->setText(server);
        QObject::connect(form.network(), &NetSection::statusChanged, [this](const QString& s) { said.insert(s); });
    }
    NetSection& net() { return *form.network(); }
};

TEST(OnlineWindow, TwoWindowsMeetByCodePlayAndLeave)
{
    const char* server = std::getenv("MARVOKE_ONLINE_SERVER");
    if (server == nullptr) {
        GTEST_SKIP() << "needs the server of tests/online/check_online.py";
    }
    Window host(server), join(server);
    StallMeter meter;

    host.form.NetworkBox1->inviteButton()->click();
    EXPECT_TRUE(host.said.count("Connecting to the server…"));
    ASSERT_TRUE(waitFor([&] { return !host.form.NetworkBox1->codeEdit()->text().isEmpty(); }, 15000))
        << host.net().status().toStdString();
    const QString code = host.form.NetworkBox1->codeEdit()->text();
    EXPECT_TRUE(waitFor([&] { return host.net().status() == "Waiting for the other player…"; }, 2000));
    EXPECT_TRUE(host.form.NetworkBox1->copyButton()->isEnabled());
    host.form.NetworkBox1->copyButton()->click();

    join.form.NetworkBox1->addressEdit()->setText(code.toLower());
    join.form.NetworkBox1->joinButton()->click();
    ASSERT_TRUE(waitFor([&] { return host.net().playing() && join.net().playing(); }, 30000))
        << host.net().status().toStdString() << " / " << join.net().status().toStdString();
    for (Window* w : {&host, &join}) {
        EXPECT_TRUE(w->said.count("Found a direct path") || w->said.count("Playing through a relay: a little slower"));
    }
    // The path and round trip show in the game area's corner once the match runs.
    ASSERT_TRUE(waitFor([&] { return join.form.NetPath->isVisible(); }, 3000));
    EXPECT_TRUE(join.form.NetPath->text().startsWith("direct, ")) << join.form.NetPath->text().toStdString();
    EXPECT_EQ(join.form.NetPath->textFormat(), Qt::PlainText);
    std::printf("longest stall of the two windows while meeting and playing: %lld ms\n",
                static_cast<long long>(meter.longestMs()));
    // A network step on the window's thread would hold it for seconds (a TCP connect, ICE's checks).
    EXPECT_LT(meter.longestMs(), 1000);

    // A third window watches by the same code (the host keeps its room open for it) and follows the match; the
    // host says it is watched.
    Window watcher(server);
    watcher.form.NetworkBox1->addressEdit()->setText(code);
    watcher.form.NetworkBox1->watchButton()->click();
    ASSERT_TRUE(waitFor([&] { return watcher.net().playing(); }, 30000)) << watcher.net().status().toStdString();
    EXPECT_TRUE(waitFor([&] { return host.net().status().contains("1 watching"); }, 5000))
        << host.net().status().toStdString();
    EXPECT_TRUE(host.form.NetPath->text().startsWith("direct, ")) << host.form.NetPath->text().toStdString();

    QTest::qWait(1000);
    join.form.NetworkBox1->leaveButton()->click();
    EXPECT_FALSE(join.net().active());
    EXPECT_TRUE(join.form.NetworkBox1->codeEdit()->text().isEmpty());
    ASSERT_TRUE(waitFor([&] { return !host.net().active(); }, 5000)) << host.net().status().toStdString();
    EXPECT_TRUE(host.form.NetworkBox1->codeEdit()->text().isEmpty()) << "the code outlived its game";
    EXPECT_FALSE(host.form.NetPath->isVisible());
    EXPECT_TRUE(waitFor([&] { return !watcher.net().active(); }, 10000)) << watcher.net().status().toStdString();

    // A code that was never hosted, and one mistyped, each with its own message.
    join.form.NetworkBox1->addressEdit()->setText("K7M-Q2P");
    join.form.NetworkBox1->joinButton()->click();
    ASSERT_TRUE(waitFor([&] { return !join.net().active(); }, 10000));
    EXPECT_EQ(join.net().status(), "There is no game with the code K7M-Q2P: check it, or ask for a new one.");
    EXPECT_FALSE(join.net().joinCode("K7M-Q2", server));
    EXPECT_TRUE(join.net().status().contains("is not an invite code"));
}

}  // namespace
}  // namespace marvoke
