// Two windows in one process play a network match over loopback: each side's keys move its own ship on both,
// the host's settings govern and show on the joiner's read-only controls, either side's Pause stops both, both
// run the same state, and the host goes on alone when the joiner leaves.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <thread>

#include "app/form1.h"
#include "app/netsection.h"
#include "app/replaysection.h"
#include "game/hash.h"
#include "game/keys.h"
#include "i18n/language.h"
#include "net/netplay.h"
#include "net/seatstore.h"
#include "net/session.h"
#include "sim/keys.h"
#include "sim/simulator.h"
#include "support/open_watch.h"
#include "support/temp_dir.h"
#include "support/udp_relay.h"
#include "support/window_wait.h"
#include "ui/mediaplayer.h"
#include "ui/networkbox.h"
#include "ui/replaybox.h"
#include "ui/spinedit.h"

namespace marvoke {
namespace {

struct NetWindow : ::testing::Test {
    static void SetUpTestSuite() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    NetWindow()
    {
        for (TForm1* f : {&host, &join}) {
            showQuietly(*f);
            EXPECT_TRUE(f->started());
        }
    }

    void connectBoth()
    {
        ASSERT_TRUE(host.network()->host(0)) << host.network()->status().toStdString();
        const std::uint16_t port = host.network()->session()->port();
        ASSERT_TRUE(join.network()->join(QString("127.0.0.1:%1").arg(port)))
            << join.network()->status().toStdString();
        ASSERT_TRUE(waitFor([&] { return host.network()->playing() && join.network()->playing(); }))
            << host.network()->status().toStdString() << " / " << join.network()->status().toStdString();
    }

    // Stops both timers and brings the side behind up to the other's tick.
    void align()
    {
        host.Timer1->stop();
        join.Timer1->stop();
        for (int i = 0; i < 200; ++i) {
            const long h = host.network()->session()->nextTick();
            const long j = join.network()->session()->nextTick();
            if (h == j) {
                return;
            }
            (h < j ? host : join).Timer1Timer();
            QTest::qWait(5);
        }
    }

    TForm1 host;
    TForm1 join;
};

TEST_F(NetWindow, BothWindowsPlayTheSameMatch)
{
    host.SpinEdit1->setValue(9);
    host.RadioGroup1->setItemIndex(1);  // the computer, which a network game turns off
    join.SpinEdit1->setValue(2);
    connectBoth();

    EXPECT_EQ(join.SpinEdit1->Value(), 9) << "the joiner does not show the host's settings";
    EXPECT_FALSE(join.SpinEdit1->isEnabled());
    EXPECT_TRUE(host.SpinEdit1->isEnabled());
    for (TForm1* f : {&host, &join}) {
        EXPECT_EQ(f->RadioGroup1->ItemIndex(), 0);
        EXPECT_FALSE(f->RadioGroup1->isEnabled());
        EXPECT_EQ(f->Label18->text(), "0");
    }

    // Each player's keys move their own ship; the joiner may use either key set.
    host.driver().keys().press(1, KeyFlag::keyright);
    join.driver().keys().press(1, KeyFlag::keyleft);
    ASSERT_TRUE(waitFor([&] {
        return host.game().ships[1].pos > 40 && host.game().ships[2].pos < 750 && join.game().ships[1].pos > 40 &&
               join.game().ships[2].pos < 750;
    })) << host.game().ships[1].pos << " " << host.game().ships[2].pos << " / " << join.game().ships[1].pos << " "
        << join.game().ships[2].pos;

    // The host's change reaches the joiner's controls; the joiner's Pause stops both.
    host.SpinEdit3->setValue(4);
    ASSERT_TRUE(waitFor([&] { return join.SpinEdit3->Value() == 4; }));
    join.CheckBox2->setChecked(true);
    ASSERT_TRUE(waitFor([&] { return host.CheckBox2->isChecked(); }));
    EXPECT_TRUE(join.CheckBox2->isChecked());

    align();
    ASSERT_EQ(host.network()->session()->nextTick(), join.network()->session()->nextTick());
    EXPECT_EQ(hashState(host.game()), hashState(join.game())) << "the two windows' games differ";
    EXPECT_EQ(host.driver().match().settings().spinEdit3, 4);
    EXPECT_EQ(join.driver().match().settings().spinEdit3, 4);
    host.Timer1->start();
    join.Timer1->start();

    // The joiner leaves: the host says so and plays on alone, its controls its own again.
    join.network()->leave();
    ASSERT_TRUE(waitFor([&] { return !host.network()->active(); }));
    EXPECT_TRUE(host.NetMessage->isVisible());
    EXPECT_TRUE(host.NetMessage->text().contains("The other player left")) << host.NetMessage->text().toStdString();
    EXPECT_TRUE(host.RadioGroup1->isEnabled());
    EXPECT_TRUE(join.SpinEdit1->isEnabled());
    host.CheckBox2->setChecked(false);
    const int pos = host.game().ships[1].pos;
    ASSERT_TRUE(waitFor([&] { return host.game().ships[1].pos != pos; })) << "the host's game stopped";
}

// A third window that watches a match already under way catches up at once and then shows the players' very
// game and picture, its controls the host's and out of its reach; the players see it counted.
TEST_F(NetWindow, AThirdWindowWatchingShowsTheSameMatch)
{
    connectBoth();
    host.driver().keys().press(1, KeyFlag::keyright);
    join.driver().keys().press(1, KeyFlag::keyleft);
    ASSERT_TRUE(waitFor([&] { return host.network()->session()->nextTick() > 120; }));
    host.SpinEdit3->setValue(3);

    TForm1 watch;
    showQuietly(watch);
    const std::uint16_t port = host.network()->session()->port();
    ASSERT_TRUE(watch.network()->watch(QString("127.0.0.1:%1").arg(port))) << watch.network()->status().toStdString();
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(waitFor([&] {
        return watch.network()->playing() && watch.network()->watched() + 16 >= host.network()->session()->nextTick();
    })) << watch.network()->status().toStdString() << " " << watch.network()->watched() << " of "
         << host.network()->session()->nextTick();
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_LT(took, std::chrono::seconds(3)) << "catching up took as long as playing";
    ASSERT_TRUE(waitFor([&] { return host.network()->status().contains("1 watching"); }))
        << host.network()->status().toStdString();
    EXPECT_FALSE(watch.SpinEdit1->isEnabled());
    ASSERT_TRUE(waitFor([&] { return watch.SpinEdit3->Value() == 3; }));

    // The players stop; the spectator plays up to their tick and then shows what they show.
    align();
    const long ran = host.network()->session()->nextTick() - 1;
    ASSERT_TRUE(waitFor([&] { return watch.network()->watched() >= ran; })) << watch.network()->watched() << " of "
                                                                            << ran;
    watch.Timer1->stop();
    for (int i = 0; i < 20 && watch.network()->watched() < ran; ++i) {
        watch.Timer1Timer();
    }
    ASSERT_EQ(watch.network()->watched(), ran);
    EXPECT_EQ(hashState(watch.game()), hashState(host.game())) << "the spectator's game is not the players'";
    EXPECT_TRUE(watch.driver().view()->bitmaps().backbuffer == host.driver().view()->bitmaps().backbuffer)
        << "the spectator's picture is not the players'";

    watch.network()->leave();
    ASSERT_TRUE(waitFor([&] { return host.network()->session()->watching() == 0; }));
    EXPECT_EQ(host.network()->session()->phase(), net::Phase::playing) << "a spectator leaving ended the match";
}

// The host's window stopped playing when the joiner left, with confirmed ticks still waiting; it never told its
// spectators that the match was over, so they sat until the silence ended their watching with "stopped sending".
TEST_F(NetWindow, SpectatorsHearTheMatchIsOverWhenTheJoinerLeaves)
{
    connectBoth();
    TForm1 watch;
    watch.MediaPlayer1->setOutput(MusicOutput::Offline);
    watch.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&watch));
    ASSERT_TRUE(watch.network()->watch(QString("127.0.0.1:%1").arg(host.network()->session()->port())));
    ASSERT_TRUE(waitFor([&] { return host.network()->status().contains("1 watching") && watch.network()->playing(); }))
        << watch.network()->status().toStdString();
    host.driver().keys().press(1, KeyFlag::keyright);
    ASSERT_TRUE(waitFor([&] { return watch.network()->watched() > 60; }));

    join.network()->leave();
    ASSERT_TRUE(waitFor([&] { return !host.network()->active(); }));
    ASSERT_TRUE(waitFor([&] { return !watch.network()->active(); })) << watch.network()->status().toStdString();
    EXPECT_EQ(watch.network()->status().toStdString(), "The match is over.");
    EXPECT_TRUE(watch.NetMessage->isVisible());
    EXPECT_EQ(watch.NetMessage->text().toStdString(), "The match is over.");
}

// What a window may have done before a network match, and which window did it.
enum class Before { fired, won, changedSettings, computerWalked, watchedReplay, earlierMatch };
enum class Side { host, join };

struct History {
    Before before;
    Side side;
};

std::string historyName(const ::testing::TestParamInfo<History>& info)
{
    static const char* const names[] = {"Fired", "Won", "ChangedSettings", "ComputerWalked", "WatchedReplay",
                                        "EarlierMatch"};
    return std::string(names[static_cast<int>(info.param.before)]) +
           (info.param.side == Side::host ? "BeforeHosting" : "BeforeJoining");
}

struct NetWindowHistory : NetWindow, ::testing::WithParamInterface<History> {
    // A shot from the left ship, followed until it has landed: its slots hold a dead shot afterwards.
    static void fire(TForm1& f)
    {
        f.driver().keys().press(1, KeyFlag::keycharge);
        for (int t = 0; t < 8; ++t) {
            f.Timer1Timer();
        }
        f.driver().keys().release(1, KeyFlag::keycharge);
        for (int t = 0; t < 120; ++t) {
            f.Timer1Timer();
        }
    }

    static void closeWinBoxes()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "WinMessage" && w->isVisible()) {
                w->close();
            }
        }
        QApplication::processEvents();
    }

    void livethrough(Before before, TForm1& f)
    {
        switch (before) {
        case Before::fired:
            fire(f);
            break;
        case Before::won:
            fire(f);
            f.game().ships[2].energy = -1;
            f.Timer1Timer();
            ASSERT_EQ(f.game().wins1, 1);
            closeWinBoxes();
            break;
        case Before::changedSettings:
            f.SpinEdit1->setValue(7);
            f.SpinEdit3->setValue(2);
            f.TrackBar2->setValue(3);
            f.CheckBox1->setChecked(!f.CheckBox1->isChecked());
            fire(f);
            break;
        case Before::computerWalked:
            f.RadioGroup1->setItemIndex(1);
            f.RadioGroup1Click();
            for (int t = 0; t < 300; ++t) {
                f.Timer1Timer();
            }
            ASSERT_NE(f.game().aimovedir, 0);
            break;
        case Before::watchedReplay: {
            fire(f);
            f.BitBtn1->click();
            f.replays().settle();
            const QStringList kept = replay::ReplayStore(f.replays().folder()).list();
            ASSERT_FALSE(kept.isEmpty());
            ASSERT_TRUE(f.replays().watch(kept.first()));
            for (int t = 0; t < 60; ++t) {
                f.Timer1Timer();
            }
            f.replays().stopwatching();
            break;
        }
        case Before::earlierMatch:
            connectBoth();
            host.driver().keys().press(1, KeyFlag::keycharge);
            ASSERT_TRUE(waitFor([&] { return host.game().ships[1].charge > 60; }));
            host.driver().keys().release(1, KeyFlag::keycharge);
            ASSERT_TRUE(waitFor([&] { return join.network()->session()->nextTick() > 60; }));
            f.network()->leave();
            ASSERT_TRUE(waitFor([&] { return !host.network()->active() && !join.network()->active(); }));
            fire(f);
            break;
        }
    }
};

// Guards against a network match that starts from what either window left behind (a dead shot's slots, the
// computer's walk, a win, settings, a replay, an earlier network match): the two sides' states then differ and
// the match stops as "out of step" as soon as the hashes are compared.
TEST_P(NetWindowHistory, AMatchAfterItStaysInStep)
{
    const History h = GetParam();
    livethrough(h.before, h.side == Side::host ? host : join);
    if (HasFatalFailure()) {
        return;
    }
    connectBoth();
    // A shot from each side in the network match, so the shot lists are used again.
    host.driver().keys().press(1, KeyFlag::keycharge);
    join.driver().keys().press(1, KeyFlag::keycharge);
    ASSERT_TRUE(waitFor([&] { return join.network()->session() && join.network()->session()->nextTick() > 20; }));
    host.driver().keys().release(1, KeyFlag::keycharge);
    join.driver().keys().release(1, KeyFlag::keycharge);
    ASSERT_TRUE(waitFor([&] {
        return host.game().colpi[host.game().curcolpi].count > 0 || !host.network()->playing();
    })) << "no shot in the network match";
    const bool ran = waitFor([&] {
        return !host.network()->playing() || !join.network()->playing() ||
               (host.network()->session()->nextTick() > 70 && join.network()->session()->nextTick() > 70);
    });
    ASSERT_TRUE(ran);
    ASSERT_TRUE(host.network()->playing() && join.network()->playing())
        << host.network()->status().toStdString() << " / " << join.network()->status().toStdString();
    align();
    ASSERT_EQ(host.network()->session()->nextTick(), join.network()->session()->nextTick());
    EXPECT_TRUE(static_cast<const GameState&>(host.game()) == static_cast<const GameState&>(join.game()));
}

INSTANTIATE_TEST_SUITE_P(
    Histories, NetWindowHistory,
    ::testing::Values(History{Before::fired, Side::host}, History{Before::fired, Side::join},
                      History{Before::won, Side::host}, History{Before::won, Side::join},
                      History{Before::changedSettings, Side::host}, History{Before::changedSettings, Side::join},
                      History{Before::computerWalked, Side::host}, History{Before::computerWalked, Side::join},
                      History{Before::watchedReplay, Side::host}, History{Before::watchedReplay, Side::join},
                      History{Before::earlierMatch, Side::host}, History{Before::earlierMatch, Side::join}),
    historyName);

// One side of a network match played without a window, as fast as the other side answers: the real match, with
// both key sets stormed on its own ship. Keeps its seat in `stateFolder` when it joins.
struct HeadlessSide {
    std::unique_ptr<net::NetPlay> play;
    std::unique_ptr<sim::Simulator> sim;
    sim::KeyStorm storm;
    net::LocalInput local;
    long ran = 0;

    HeadlessSide(std::unique_ptr<net::Session> s, std::uint64_t stormSeed)
        : play(std::make_unique<net::NetPlay>(std::move(s))), storm(stormSeed, 300)
    {
    }
    void turn()
    {
        play->session().service(0);
        if (const std::optional<std::uint64_t> seed = play->takeStart()) {
            sim::SimConfig c;
            c.seed = *seed;
            c.settings = play->shared();
            c.render = false;
            sim = std::make_unique<sim::Simulator>(c);
            sim->start();
            play->begun(*seed, sim->state());
            local.settings = play->shared();
        }
        if (!sim) {
            return;
        }
        for (int i = 0; i < 20; ++i) {
            while (play->due()) {
                KeyChanges all;
                storm.apply(sim->state(), all);
                net::addShipKeys(local.keys, play->ownShip(), net::shipKeys(all, play->ownShip()));
                play->stamp(local);
            }
            const std::optional<TickInput> in = play->next(local);
            if (!in) {
                return;
            }
            sim->step(*in);
            ++ran;
            play->ran(sim->state(), sim->random().generator().state());
        }
    }
};

bool anyWinBoxOpen()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "WinMessage" && w->isVisible()) {
            return true;
        }
    }
    return false;
}

// A home of its own for the returning windows' seats, put back however the test ends.
struct ReturnHome {
    QTemporaryDir dir;
    QByteArray old = qgetenv("XDG_STATE_HOME");
    bool restored = false;
    ReturnHome() { qputenv("XDG_STATE_HOME", dir.path().toUtf8()); }
    ~ReturnHome() { restore(); }
    void restore()
    {
        if (!restored) {
            qputenv("XDG_STATE_HOME", old);
            restored = true;
        }
    }
    net::SessionConfig config() const
    {
        net::SessionConfig c;
        c.stateFolder = net::stateFolder();
        c.peerTimeout = std::chrono::milliseconds(1000);
        return c;
    }
};

// The match the returning windows' hosts start: a fixed landscape and a bullet power of 10.
net::StartInfo returnStart()
{
    net::StartInfo s;
    s.seed = 8;
    SettingValues v;
    v.trackBar2 = 10;
    s.settings = net::matchSettings(v);
    return s;
}

// A window coming back to a match after its game ended without a goodbye replays the match so far: that replay
// popped up a win box for every game already played (and restarted the tune for each). It must catch up
// silently, show the wins so far on its panel, and then play on with the host as before.
TEST(NetWindowReturn, AReturningWindowCatchesUpSilentlyAndPlaysOn)
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    ReturnHome home;
    ASSERT_TRUE(home.dir.isValid());
    const net::SessionConfig config = home.config();
    std::string error;
    HeadlessSide host(net::Session::host(0, returnStart, config, error), 1);
    ASSERT_TRUE(host.play) << error;
    Relay relay(host.play->session().port());
    const QString address = QString("127.0.0.1:%1").arg(relay.port());
    {
        // The first game plays until some games are won, then ends with nothing more said.
        HeadlessSide first(net::Session::join("127.0.0.1", relay.port(), config, error), 2);
        ASSERT_TRUE(waitFor([&] {
            relay.pump();
            host.turn();
            first.turn();
            relay.pump();
            return host.sim && host.sim->state().wins1 + host.sim->state().wins2 >= 2 && first.ran > 100;
        }, 60000)) << first.play->session().status();
        relay.blackhole = true;
    }
    ASSERT_TRUE(waitFor([&] {
        relay.pump();
        host.turn();
        return host.play->session().holding().has_value();
    })) << host.play->session().status();
    relay.blackhole = false;
    const long pastTicks = host.ran;
    const int pastWins1 = host.sim->state().wins1;
    const int pastWins2 = host.sim->state().wins2;

    TForm1 again;
    again.MediaPlayer1->setOutput(MusicOutput::Offline);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    ASSERT_TRUE(again.network()->join(address)) << again.network()->status().toStdString();
    bool boxDuringCatchUp = false;
    ASSERT_TRUE(waitFor([&] {
        relay.pump();
        host.turn();
        relay.pump();
        boxDuringCatchUp = boxDuringCatchUp || anyWinBoxOpen();
        return again.network()->playing() && again.network()->session() != nullptr &&
               !again.network()->catchingUp() && again.network()->session()->nextTick() > pastTicks + 40;
    }, 20000)) << again.network()->status().toStdString();
    home.restore();
    EXPECT_FALSE(boxDuringCatchUp) << "the catch-up showed the win of a game played before the return";
    EXPECT_FALSE(anyWinBoxOpen());
    EXPECT_GE(pastWins1 + pastWins2, 2);
    EXPECT_EQ(again.Label18->text(), QString::number(again.game().wins1));
    EXPECT_EQ(again.Label21->text(), QString::number(again.game().wins2));
    EXPECT_GE(again.game().wins1, pastWins1);
    EXPECT_GE(again.game().wins2, pastWins2);
    EXPECT_EQ(again.network()->session()->phase(), net::Phase::playing) << again.network()->status().toStdString();
    EXPECT_EQ(host.play->session().phase(), net::Phase::playing) << host.play->session().status();
}

// A window hosting again on the port of a match its game lost: it must wait for that match's joiner, take the
// match so far from it, catch up without the win boxes of games already played, and play on in step.
TEST(NetWindowReturn, AWindowHostingAgainTakesTheMatchUpFromTheJoiner)
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    ReturnHome home;
    ASSERT_TRUE(home.dir.isValid());
    const net::SessionConfig config = home.config();
    std::string error;
    std::optional<HeadlessSide> first;
    first.emplace(net::Session::host(0, returnStart, config, error), 1);
    ASSERT_TRUE(first->play) << error;
    const std::uint16_t port = first->play->session().port();
    Relay relay(port);
    HeadlessSide join(net::Session::join("127.0.0.1", relay.port(), config, error), 2);
    ASSERT_TRUE(waitFor([&] {
        relay.pump();
        first->turn();
        join.turn();
        relay.pump();
        return first->sim && first->sim->state().wins1 + first->sim->state().wins2 >= 1 && join.ran > 100;
    }, 60000)) << join.play->session().status();
    relay.blackhole = true;
    first.reset();
    ASSERT_TRUE(waitFor([&] {
        relay.pump();
        join.turn();
        return join.play->session().holding().has_value();
    })) << join.play->session().status();
    relay.blackhole = false;
    const long pastTicks = join.ran;

    TForm1 again;
    again.MediaPlayer1->setOutput(MusicOutput::Offline);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    ASSERT_TRUE(again.network()->host(port)) << again.network()->status().toStdString();
    EXPECT_TRUE(again.network()->status().contains("for the other player to come back"))
        << again.network()->status().toStdString();
    bool boxDuringCatchUp = false;
    ASSERT_TRUE(waitFor([&] {
        relay.pump();
        join.turn();
        relay.pump();
        boxDuringCatchUp = boxDuringCatchUp || anyWinBoxOpen();
        return again.network()->playing() && again.network()->session() != nullptr &&
               !again.network()->catchingUp() && again.network()->session()->nextTick() > pastTicks + 60;
    }, 20000)) << again.network()->status().toStdString();
    home.restore();
    EXPECT_FALSE(boxDuringCatchUp) << "the catch-up showed the win of a game played before the return";
    EXPECT_EQ(again.Label18->text(), QString::number(again.game().wins1));
    EXPECT_EQ(again.Label21->text(), QString::number(again.game().wins2));
    EXPECT_GE(again.game().wins1 + again.game().wins2, 1);
    EXPECT_EQ(again.network()->session()->phase(), net::Phase::playing) << again.network()->status().toStdString();
    EXPECT_EQ(join.play->session().phase(), net::Phase::playing) << join.play->session().status();
    // Its controls show the match's settings, which its own start-up values did not replace.
    EXPECT_EQ(again.TrackBar2->value(), 10);
    EXPECT_EQ(again.driver().match().settings().trackBar2, 10);
}

// A spectator's own endings (dropped by the host for falling behind, the match over) were left in English in a
// translated window and shown only on the network page: the window must say them over the game area, in the
// player's language, as plain text.
TEST(NetWindowReturn, ASpectatorWindowSaysWhyWatchingEnded)
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    i18n::Translations german;
    ASSERT_TRUE(german.use("de"));
    struct Case {
        const char* what;
        bool freeze;  // the spectator stops answering; otherwise the players end the match
        QString said;
    };
    const Case cases[] = {
        {"dropped", true, "Der Host hat diesen Zuschauer getrennt"},
        {"match over", false, "Die Partie ist vorbei."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        net::SessionConfig config;
        std::string error;
        HeadlessSide host(net::Session::host(0, [] { return net::StartInfo{5, {}, false}; }, config, error), 1);
        ASSERT_TRUE(host.play) << error;
        HeadlessSide join(net::Session::join("127.0.0.1", host.play->session().port(), config, error), 2);
        const auto players = [&] {
            host.turn();
            join.turn();
        };
        ASSERT_TRUE(waitFor([&] { players(); return host.ran > 40; }));
        TForm1 watch;
        watch.MediaPlayer1->setOutput(MusicOutput::Offline);
        watch.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&watch));
        ASSERT_TRUE(watch.network()->watch(QString("127.0.0.1:%1").arg(host.play->session().port())));
        ASSERT_TRUE(waitFor([&] { players(); return watch.network()->playing() && watch.network()->watched() > 40; }))
            << watch.network()->status().toStdString();
        if (c.freeze) {
            // The window's thread is busy elsewhere: nothing of the spectator is serviced while the players go on.
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(4000);
            while (std::chrono::steady_clock::now() < until) {
                players();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        } else {
            join.play->session().leave();
        }
        ASSERT_TRUE(waitFor([&] { players(); return !watch.network()->active(); }, 15000))
            << watch.network()->status().toStdString();
        EXPECT_TRUE(watch.NetMessage->isVisible());
        EXPECT_EQ(watch.NetMessage->textFormat(), Qt::PlainText);
        EXPECT_TRUE(watch.NetMessage->text().startsWith(c.said)) << watch.NetMessage->text().toStdString();
        EXPECT_TRUE(watch.network()->status().startsWith(c.said)) << watch.network()->status().toStdString();
    }
}

// Guards against a window left half in network mode when a network game ends by itself: the replays stayed
// greyed out after the other player left, the games went out of step or the host turned the joiner away.
TEST_F(NetWindow, ReplaysComeBackWhicheverWayTheGameEnds)
{
    enum class End { otherLeft, outOfStep, refused };
    for (End end : {End::otherLeft, End::outOfStep, End::refused}) {
        SCOPED_TRACE(static_cast<int>(end));
        TForm1* ender = &host;  // the window whose game ends by itself
        if (end == End::refused) {
            net::SessionConfig config;
            config.version = "0.1";
            std::string error;
            auto other = net::Session::host(0, [] { return net::StartInfo{}; }, config, error);
            ASSERT_TRUE(other) << error;
            ender = &join;
            ASSERT_TRUE(join.network()->join(QString("127.0.0.1:%1").arg(other->port())));
            EXPECT_FALSE(join.replays().box()->isEnabled());
            ASSERT_TRUE(waitFor([&] {
                other->service(0);
                return !join.network()->active();
            }));
        } else {
            connectBoth();
            EXPECT_FALSE(host.replays().box()->isEnabled());
            if (end == End::otherLeft) {
                join.network()->leave();
            } else {
                host.game().ships[1].energy -= 1;
            }
            ASSERT_TRUE(waitFor([&] { return !host.network()->active() && !join.network()->active(); }))
                << host.network()->status().toStdString();
        }
        EXPECT_TRUE(ender->replays().box()->isEnabled()) << ender->network()->status().toStdString();
        EXPECT_TRUE(host.replays().box()->isEnabled());
        EXPECT_TRUE(join.replays().box()->isEnabled());
    }
}

// Seat files in the folder, counted on a thread of its own and through another path (`folder` is a link to
// the seats' folder), so that looking is neither the window's file work nor the session's.
int seatfiles(const std::filesystem::path& folder)
{
    return std::async(std::launch::async, [folder] {
               std::error_code ec;
               int n = 0;
               for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
                   n += e.path().filename().string().starts_with("seat-") ? 1 : 0;
               }
               return n;
           })
        .get();
}

// Guards against file work on the window's thread during a network match: the joiner's seat file read at Join,
// written as the match begins and removed at its end, and the out-of-step report written (and older ones
// pruned) as the match stops, all ran on the thread that ticks and draws the windows. They run on the session's
// own thread now, and the match still ends with the report's place in its status.
TEST_F(NetWindow, NoFileWorkOnTheWindowsThreadDuringAMatch)
{
    const std::string reports =
        (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/marvoke").toStdString();
    const std::string seats = net::stateFolder();
    ASSERT_FALSE(seats.empty());
    std::filesystem::create_directories(seats);
    const test::TempDir look;
    std::filesystem::create_directory_symlink(seats, look.path() / "seats");
    // The host's own kept seat is still read when it starts hosting, before any match: watched from then on.
    ASSERT_TRUE(host.network()->host(0)) << host.network()->status().toStdString();
    test::watchopens({reports, seats});
    ASSERT_TRUE(join.network()->join(QString("127.0.0.1:%1").arg(host.network()->session()->port())));
    ASSERT_TRUE(waitFor([&] { return host.network()->playing() && join.network()->playing(); }))
        << host.network()->status().toStdString() << " / " << join.network()->status().toStdString();
    // The host's seat and the joiner's.
    ASSERT_TRUE(waitFor([&] { return seatfiles(look.path() / "seats") == 2; })) << "the players' seats were not kept";
    host.game().ships[1].energy -= 1;
    ASSERT_TRUE(waitFor([&] { return !host.network()->active() && !join.network()->active(); }))
        << host.network()->status().toStdString();
    ASSERT_TRUE(waitFor([&] { return seatfiles(look.path() / "seats") == 0; })) << "a seat outlived its match";
    const test::OpensSeen seen = test::stopwatchingopens();
    for (TForm1* f : {&host, &join}) {
        EXPECT_TRUE(f->network()->status().contains(QString::fromStdString("the report is in " + reports + "/out-of-step-")))
            << f->network()->status().toStdString();
    }
    EXPECT_EQ(seen.onthisthread, 0) << "first: " << seen.first;
    // Each report's folder made and the file written, the seat read, written and removed, the counts above.
    EXPECT_GE(seen.elsewhere, 7) << "the watch saw too little of the session's file work";
}

// ENet speaks IPv4 only: a window must still join and watch a host at an IPv6 address, saying the address as
// the player typed it, and a mistyped one is refused with what is wrong with it.
TEST_F(NetWindow, JoiningAndWatchingOverIpv6)
{
    {
        const int probe = socket(AF_INET6, SOCK_DGRAM, 0);
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_loopback;
        const bool have = probe >= 0 && bind(probe, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
        if (probe >= 0) {
            close(probe);
        }
        if (!have) {
            GTEST_SKIP() << "this machine has no IPv6 loopback address (::1) to test on";
        }
    }
    EXPECT_FALSE(join.network()->join("[::1"));
    EXPECT_EQ(join.network()->status().toStdString(),
              "Cannot join \"[::1\": '[::1' is not written [IPv6 address]:PORT.");

    ASSERT_TRUE(host.network()->host(0)) << host.network()->status().toStdString();
    const QString where = QString("[::1]:%1").arg(host.network()->session()->port());
    ASSERT_TRUE(join.network()->join(where)) << join.network()->status().toStdString();
    EXPECT_EQ(join.network()->status(), "Connecting to " + where + "…");
    ASSERT_TRUE(waitFor([&] { return host.network()->playing() && join.network()->playing(); }))
        << host.network()->status().toStdString() << " / " << join.network()->status().toStdString();
    EXPECT_TRUE(host.network()->session()->ipv6());
    EXPECT_TRUE(join.network()->session()->ipv6());

    TForm1 watch;
    showQuietly(watch);
    ASSERT_TRUE(watch.network()->watch(where)) << watch.network()->status().toStdString();
    ASSERT_TRUE(waitFor([&] { return watch.network()->playing() && watch.network()->watched() > 20; }))
        << watch.network()->status().toStdString();
    EXPECT_EQ(watch.network()->status(), "Watching the match at " + where + ".");
}

// Guards against a port field that does not show the port hosted on (marvoke --host 47482 showed 47123).
TEST_F(NetWindow, ThePortFieldShowsThePortInUse)
{
    ASSERT_TRUE(host.network()->host(0));
    EXPECT_EQ(host.NetworkBox1->portEdit()->value(), host.network()->session()->port());
}

// A host that cannot be reached is said so in the status line, and nothing else changes.
TEST_F(NetWindow, JoiningNobodyIsReported)
{
    EXPECT_FALSE(join.network()->join("no host here"));
    EXPECT_TRUE(join.network()->status().contains("Cannot join")) << join.network()->status().toStdString();
    EXPECT_FALSE(join.network()->active());
}

}  // namespace
}  // namespace marvoke
