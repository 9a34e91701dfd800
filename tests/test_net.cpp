// Network play: the message decoder against damaged and hostile bytes, the lockstep schedule, and two sessions
// talking over loopback in one thread, with raw ENet clients playing the misbehaving peer.
#include <enet/enet.h>
#include <enet/protocol.h>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/random.h"
#include "net/bridge.h"
#include "net/lockstep.h"
#include "net/message.h"
#include "net/netplay.h"
#include "net/seatstore.h"
#include "net/session.h"
#include "net/spectator.h"
#include "net/watchers.h"
#include "replay/tape.h"
#include "support/udp_relay.h"

namespace marvoke::net {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

Bytes bytesOf(const Message& m)
{
    const Encoded e = encode(m);
    return Bytes(e.bytes.begin(), e.bytes.begin() + static_cast<long>(e.size));
}

// A round trip must give back every field, at the edges of their ranges too.
TEST(NetMessage, EveryMessageComesBackAsSent)
{
    MatchSettings edge{10000, 0, 5, 0, 10, true};
    Input in{0x7fffffff, {}, true, true, false, true, edge};
    for (int k = 0; k < keyCount; ++k) {
        in.keys.set(k, k % 2 == 0 ? KeyEvent::set : KeyEvent::clear);
    }
    TraceDump dump;
    dump.count = maxTraceRecords;
    for (std::size_t i = 0; i < maxTraceRecords; ++i) {
        dump.records[i] = {static_cast<std::uint32_t>(i + 1), ShipKeys{0x0fff & 0x0555}, ShipKeys{0x0aaa}, 15,
                           ~0ULL - i};
    }
    const std::vector<Message> messages = {
        Hello{7, "1.1"},
        Welcome{protocolVersion, std::string(32, '~'), 0xfedcba9876543210ULL, MatchSettings{0, 10000, 1, 10, 0, false},
                true},
        Refuse{RefuseReason::busy, 65535, "x"},
        in,
        Input{1, {}, false, false, true, false, {}},
        StateHash{20, 0x0123456789abcdefULL},
        dump,
        StillHere{},
        Watch{protocolVersion, "1.1"},
        Seat{SeatToken{~0ULL, 1}},
        Rejoin{protocolVersion, "1.1", SeatToken{5, ~0ULL}, 0x7fffffff, 0, false},
        Rejoin{protocolVersion, "1.1", SeatToken{5, ~0ULL}, 0, 0, true},
        Resume{0, 0x7fffffff},
        OwnInput{in},
        [] {
            StreamData d;
            d.offset = 0xffffffffU;
            d.size = static_cast<std::uint16_t>(maxStreamPiece);
            for (std::size_t i = 0; i < maxStreamPiece; ++i) {
                d.bytes[i] = static_cast<std::uint8_t>(i * 13);
            }
            return d;
        }(),
        StreamEnd{0x7fffffff},
        WatchAck{0xffffffffU},
        WatcherCount{maxWatchers},
        Refuse{RefuseReason::seatTaken, protocolVersion, "1.1"},
    };
    for (const Message& m : messages) {
        const Decoded d = decode(bytesOf(m));
        ASSERT_TRUE(d.ok()) << d.error;
        ASSERT_EQ(d.message.index(), m.index());
        EXPECT_EQ(bytesOf(d.message), bytesOf(m)) << "message type " << m.index();
    }
    const Input back = std::get<Input>(decode(bytesOf(in)).message);
    EXPECT_EQ(back, in);
    const Welcome w = std::get<Welcome>(decode(bytesOf(messages[1])).message);
    EXPECT_EQ(w.seed, 0xfedcba9876543210ULL);
    EXPECT_EQ(w.settings, (MatchSettings{0, 10000, 1, 10, 0, false}));
    EXPECT_TRUE(w.paused);
    // The buffer is sized from the declarations: the largest of each kind must fit it, and the full trace fills it.
    EXPECT_EQ(bytesOf(dump).size(), maxMessageSize);
    EXPECT_EQ(bytesOf(messages[1]).size(), detail::maxSizeOf<Welcome>());
    EXPECT_EQ(bytesOf(in).size(), detail::maxSizeOf<Input>());
    const TraceDump t = std::get<TraceDump>(decode(bytesOf(dump)).message);
    EXPECT_EQ(t.records[maxTraceRecords - 1], dump.records[maxTraceRecords - 1]);
}

// Anything short, long, unknown or out of range is refused with a reason, never read as something else.
TEST(NetMessage, DamagedAndHostileBytesAreRefused)
{
    const Bytes input = bytesOf(Input{5, {}, false, false, false, true, {}});  // with a settings block
    const auto with = [&input](std::size_t at, std::uint8_t v) {
        Bytes b = input;
        b[at] = v;
        return b;
    };
    // Layout of that input: type, tick (4), keys (2), flags, super shots (2), recharge (2), speed, skill, power,
    // walls.
    struct Case {
        const char* what;
        Bytes bytes;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, "too short"},
        {"unknown type", {99, 0, 0}, "unknown message type 99"},
        {"type zero", {0}, "unknown message type 0"},
        {"cut short", Bytes(input.begin(), input.end() - 1), "too short"},
        {"one byte more", [&] { Bytes b = input; b.push_back(0); return b; }(), "too long"},
        {"tick zero", with(1, 0), "tick out of range"},
        {"tick beyond 2^31", [&] { Bytes b = input; b[4] = 0x80; return b; }(), "tick out of range"},
        {"unknown key bits", with(6, 0x10), "unknown bits"},
        {"key set and cleared", with(5, 0x03), "both set and cleared"},
        {"unknown input flag", with(7, 0x14), "unknown flags"},
        {"a Pause state without its press", with(7, 0x0c), "without its press"},
        {"super shots 10001", [&] { Bytes b = input; b[8] = 0x11; b[9] = 0x27; return b; }(), "Super shots at startup out of range"},
        {"speed 0", with(12, 0), "Tank Speed out of range"},
        {"speed 6", with(12, 6), "Tank Speed out of range"},
        {"skill 11", with(13, 11), "Computer Shooting abilities out of range"},
        {"power 11", with(14, 11), "Bullet power out of range"},
        {"walls 2", with(15, 2), "Bouncing Walls out of range"},
        {"empty version", {1, 1, 0, 0}, "version text"},
        {"version with a control character", {1, 1, 0, 2, 'a', '\n'}, "version text"},
        {"version of 33 characters", [] { Bytes b{1, 1, 0, 33}; b.resize(4 + 33, 'a'); return b; }(), "version"},
        {"version longer than the message", {1, 1, 0, 5, 'a'}, "too short"},
        {"unknown refusal", {3, 9, 1, 0, 1, 'a'}, "unknown refusal"},
        {"trace count beyond the limit", {6, static_cast<std::uint8_t>(maxTraceRecords + 1)}, "trace too long"},
        {"huge", Bytes(maxMessageSize + 1, 4), "too long"},
        {"a heartbeat with a body", {7, 0}, "too long"},
        {"an empty stream piece", {13, 0, 0, 0, 0, 0, 0}, "stream piece of 0 bytes"},
        {"a stream piece beyond its limit", [] { Bytes b{13, 0, 0, 0, 0, 0x01, 0x04}; b.resize(7 + 1025); return b; }(),
         "stream piece of 1025 bytes"},
        {"a stream piece shorter than it says", {13, 0, 0, 0, 0, 3, 0, 1, 2}, "too short"},
        {"nine watchers", {16, 9}, "more watchers"},
        {"a resume past the last tick", {11, 0, 0, 0, 0x80, 0, 0, 0, 0}, "tick count out of range"},
        {"a fresh rejoin that has run ticks",
         [] { Bytes b = bytesOf(Rejoin{protocolVersion, "1.1", SeatToken{5, 6}, 0, 0, true}); b[b.size() - 9] = 1; return b; }(),
         "a fresh game that has run ticks"},
    };
    for (const Case& c : cases) {
        const Decoded d = decode(c.bytes);
        EXPECT_FALSE(d.ok()) << c.what;
        EXPECT_NE(d.error.find(c.error), std::string::npos) << c.what << ": " << d.error;
    }
}

// A tick runs only with both inputs there; the other side's inputs come in order and within the window.
TEST(NetLockstep, RunsOnlyWithBothInputsAndRefusesDisorder)
{
    Lockstep<int> l;
    EXPECT_FALSE(l.ready());
    ASSERT_EQ(l.toStamp(2), 1);
    l.stampLocal(10);
    ASSERT_EQ(l.toStamp(2), 2);
    l.stampLocal(20);
    ASSERT_EQ(l.toStamp(2), 3);
    l.stampLocal(30);
    EXPECT_FALSE(l.toStamp(2)) << "stamped beyond next + delay";
    EXPECT_FALSE(l.ready()) << "ran without the other side's input";
    EXPECT_EQ(l.receiveRemote(2, 200), Accept::outOfOrder);
    EXPECT_EQ(l.receiveRemote(1, 100), Accept::ok);
    EXPECT_EQ(l.receiveRemote(1, 100), Accept::outOfOrder) << "a duplicate";
    ASSERT_TRUE(l.ready());
    EXPECT_EQ(l.take(), (std::pair{10, 100}));
    EXPECT_FALSE(l.ready());
    // A longer delay stamps the ticks in between; a shorter one waits until the schedule catches up.
    EXPECT_EQ(l.toStamp(4), 4);
    l.stampLocal(40);
    l.stampLocal(50);
    l.stampLocal(60);
    EXPECT_FALSE(l.toStamp(4));
    EXPECT_FALSE(l.toStamp(1));
    for (long t = 2; t <= 2 + maxDelay; ++t) {
        ASSERT_EQ(l.receiveRemote(t, static_cast<int>(t * 100)), Accept::ok) << t;
    }
    EXPECT_EQ(l.receiveRemote(3 + maxDelay, 0), Accept::tooFarAhead);
    EXPECT_EQ(l.take(), (std::pair{20, 200}));
}

TEST(NetLockstep, DelayFollowsTheRoundTrip)
{
    const std::vector<std::pair<std::uint32_t, int>> cases = {
        {0, 1}, {50, 1}, {99, 1}, {100, 2}, {160, 2}, {200, 3}, {1000, 11}, {100000, maxDelay}};
    for (const auto& [rtt, d] : cases) {
        EXPECT_EQ(delayForRoundTrip(rtt), d) << rtt << " ms";
    }
}

// Two sessions, or a session and a raw client, serviced in turn from this thread.
void pumpUntil(const std::function<void()>& turn, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::milliseconds(6000))
{
    const auto end = Clock::now() + limit;
    while (!done() && Clock::now() < end) {
        turn();
    }
}

StartInfo someStart()
{
    return StartInfo{0x1234, MatchSettings{7, 3, 2, 1, 9, true}, false};
}

struct Pair {
    std::unique_ptr<Session> host;
    std::unique_ptr<Session> join;
    void turn()
    {
        host->service(1);
        if (join) {
            join->service(1);
        }
    }
};

Pair connectPair(const SessionConfig& hostConfig = {}, const SessionConfig& joinConfig = {})
{
    Pair p;
    std::string error;
    p.host = Session::host(0, someStart, hostConfig, error);
    EXPECT_TRUE(p.host) << error;
    p.join = Session::join("127.0.0.1", p.host->port(), joinConfig, error);
    EXPECT_TRUE(p.join) << error;
    return p;
}

// Plays ticks on both sides with the inputs the callbacks give; returns the pairs each side ran.
struct Played {
    std::vector<std::pair<Input, Input>> host, join;
};
Played playTicks(Pair& p, long ticks, const std::function<Input(bool host, long tick)>& input,
                 const std::function<std::uint64_t(bool host, long tick)>& hash)
{
    Played out;
    pumpUntil(
        [&] {
            p.turn();
            for (Session* s : {p.host.get(), p.join.get()}) {
                const bool isHost = s == p.host.get();
                auto& ran = isHost ? out.host : out.join;
                while (const std::optional<long> t = s->toStamp()) {
                    s->stamp(input(isHost, *t));
                }
                while (static_cast<long>(ran.size()) < ticks && s->ready()) {
                    ran.push_back(s->take());
                    s->ran(hash(isHost, static_cast<long>(ran.size())));
                }
            }
        },
        [&] {
            return (static_cast<long>(out.host.size()) >= ticks && static_cast<long>(out.join.size()) >= ticks) ||
                   p.host->phase() == Phase::ended || p.join->phase() == Phase::ended;
        },
        std::chrono::milliseconds(15000));
    return out;
}

Input keysFor(bool host, long tick)
{
    Input in;
    in.keys.set(static_cast<int>(tick % keyCount), host ? KeyEvent::set : KeyEvent::clear);
    in.pausePress = !host && tick == 7;
    in.startNew = host && tick == 9;
    // Settings from the joining side must never reach the game.
    in.hasSettings = true;
    in.settings.tankSpeed = host ? 4 : 5;
    return in;
}

// Both sides start the same match and run the same pair of inputs on every tick; the joiner's settings stay home.
TEST(NetSession, BothSidesRunTheSameInputsOnTheSameTicks)
{
    Pair p = connectPair();
    std::optional<StartInfo> hs, js;
    pumpUntil([&] { p.turn(); }, [&] {
        if (!hs) hs = p.host->takeStart();
        if (!js) js = p.join->takeStart();
        return hs && js;
    });
    ASSERT_TRUE(hs && js) << p.host->status() << " / " << p.join->status();
    EXPECT_EQ(js->seed, 0x1234U);
    EXPECT_EQ(js->settings, someStart().settings);
    EXPECT_FALSE(p.host->takeStart()) << "the start is given once";

    const Played played = playTicks(p, 200, keysFor, [](bool, long t) { return static_cast<std::uint64_t>(t); });
    ASSERT_EQ(played.host.size(), 200U) << p.host->status();
    ASSERT_EQ(played.join.size(), 200U) << p.join->status();
    for (long t = 1; t <= 200; ++t) {
        const auto& [h, j] = played.host[static_cast<std::size_t>(t - 1)];
        EXPECT_EQ(h, played.join[static_cast<std::size_t>(t - 1)].first) << t;
        EXPECT_EQ(j, played.join[static_cast<std::size_t>(t - 1)].second) << t;
        EXPECT_EQ(h.tick, static_cast<std::uint32_t>(t));
        EXPECT_EQ(h.keys.at(static_cast<int>(t % keyCount)), KeyEvent::set);
        EXPECT_EQ(j.keys.at(static_cast<int>(t % keyCount)), KeyEvent::clear);
        EXPECT_EQ(j.pausePress, t == 7);
        EXPECT_EQ(h.startNew, t == 9);
        EXPECT_TRUE(h.hasSettings);
        EXPECT_FALSE(j.hasSettings) << "the joiner's settings travelled";
    }
    EXPECT_EQ(p.host->phase(), Phase::playing);
    EXPECT_GT(p.host->bytesSent(), 0U);

    // A clean leave is told to the other side, which still plays what it already has.
    p.join->leave();
    pumpUntil([&] { p.turn(); }, [&] { return p.host->phase() == Phase::ended; });
    EXPECT_EQ(p.host->endReason(), EndReason::left);
    EXPECT_NE(p.host->status().find("The other player left"), std::string::npos) << p.host->status();
}

// Different versions: both sides say which, nothing starts, and the host waits for another player.
TEST(NetSession, VersionMismatchIsRefusedOnBothSides)
{
    SessionConfig old;
    old.version = "0.9";
    Pair p = connectPair({}, old);
    pumpUntil([&] { p.turn(); }, [&] { return p.join->phase() == Phase::ended && p.host->refusals() > 0; });
    EXPECT_EQ(p.join->endReason(), EndReason::refused);
    const std::string mine = std::string("version ") + gameVersion();
    EXPECT_NE(p.join->status().find("The host runs " + mine), std::string::npos) << p.join->status();
    EXPECT_NE(p.join->status().find("this game is version 0.9"), std::string::npos) << p.join->status();
    EXPECT_NE(p.host->status().find("A player with version 0.9"), std::string::npos) << p.host->status();
    EXPECT_NE(p.host->status().find("this game is " + mine), std::string::npos) << p.host->status();
    EXPECT_EQ(p.host->phase(), Phase::waiting);
    EXPECT_FALSE(p.host->takeStart());
    EXPECT_FALSE(p.join->takeStart());

    // The host still takes the next player, of the right version.
    std::string error;
    p.join = Session::join("127.0.0.1", p.host->port(), {}, error);
    pumpUntil([&] { p.turn(); }, [&] { return p.join->phase() == Phase::playing; });
    EXPECT_EQ(p.host->phase(), Phase::playing) << p.host->status();
}

// One peer at a time: a third session is turned away politely and the match goes on.
TEST(NetSession, SecondPlayerIsRefusedWhileAMatchRuns)
{
    Pair p = connectPair();
    pumpUntil([&] { p.turn(); }, [&] { return p.join->phase() == Phase::playing; });
    std::string error;
    std::unique_ptr<Session> third = Session::join("127.0.0.1", p.host->port(), {}, error);
    pumpUntil(
        [&] {
            p.turn();
            third->service(1);
        },
        [&] { return third->phase() == Phase::ended; });
    EXPECT_EQ(third->endReason(), EndReason::refused);
    EXPECT_NE(third->status().find("already playing with someone else"), std::string::npos) << third->status();
    EXPECT_EQ(p.host->phase(), Phase::playing);
    EXPECT_EQ(p.join->phase(), Phase::playing);
}

// A raw ENet peer that says whatever its test wants.
class RawPeer {
public:
    explicit RawPeer(std::uint16_t port)
    {
        host_ = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetAddress a{};
        enet_address_set_host_ip(&a, "127.0.0.1");
        a.port = port;
        peer_ = enet_host_connect(host_, &a, 1, 0);
    }
    ~RawPeer() { enet_host_destroy(host_); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    void service()
    {
        ENetEvent ev;
        while (enet_host_service(host_, &ev, 1) > 0) {
            if (ev.type == ENET_EVENT_TYPE_CONNECT) {
                connected = true;
            } else if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                received.emplace_back(ev.packet->data, ev.packet->data + ev.packet->dataLength);
                enet_packet_destroy(ev.packet);
            } else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
                disconnected = true;
                farewell = ev.data;
            }
        }
    }
    void send(const Bytes& b)
    {
        enet_peer_send(peer_, 0, enet_packet_create(b.data(), b.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(host_);
    }

    bool connected = false;
    bool disconnected = false;
    std::uint32_t farewell = 0;
    std::vector<Bytes> received;

private:
    ENetHost* host_;
    ENetPeer* peer_;
};

std::unique_ptr<Session> listening(const SessionConfig& config = {})
{
    std::string error;
    std::unique_ptr<Session> host = Session::host(0, someStart, config, error);
    EXPECT_TRUE(host) << error;
    return host;
}

// Garbage instead of a greeting turns that peer away with the reason; the host keeps listening.
TEST(NetSession, MalformedGreetingIsTurnedAway)
{
    std::unique_ptr<Session> host = listening();
    RawPeer raw(host->port());
    pumpUntil([&] { host->service(1); raw.service(); }, [&] { return raw.connected; });
    raw.send({0xde, 0xad, 0xbe, 0xef});
    pumpUntil([&] { host->service(1); raw.service(); }, [&] { return raw.disconnected; });
    EXPECT_TRUE(raw.disconnected);
    EXPECT_EQ(raw.farewell, 2U) << "not told it was malformed";
    EXPECT_NE(host->status().find("malformed message (unknown message type 222)"), std::string::npos)
        << host->status();
    EXPECT_EQ(host->phase(), Phase::waiting);
}

// During a match a malformed or out-of-turn message ends it with a clear message; a silent peer is noticed.
TEST(NetSession, MisbehavingPeerEndsTheMatch)
{
    struct Case {
        const char* what;
        std::vector<Bytes> after;  // sent after a proper greeting
        EndReason reason;
        const char* status;
    };
    const std::vector<Case> cases = {
        {"input for a later tick first", {bytesOf(Input{5, {}, false, false, false, false, {}})}, EndReason::malformed,
         "input for tick 5 out of order"},
        {"input far ahead", [] {
             std::vector<Bytes> v;
             for (std::uint32_t t = 1; t <= maxDelay + 2; ++t) {
                 v.push_back(bytesOf(Input{t, {}, false, false, false, false, {}}));
             }
             return v;
         }(), EndReason::malformed, "too far ahead"},
        {"settings from the joiner", {bytesOf(Input{1, {}, false, false, false, true, {}})}, EndReason::malformed,
         "settings from the joining side"},
        {"a second greeting", {bytesOf(Hello{protocolVersion, gameVersion()})}, EndReason::malformed,
         "unexpected greeting"},
        {"a hash for a tick it cannot have run", {bytesOf(StateHash{20, 1})}, EndReason::malformed, "out of turn"},
        {"a truncated input", {{4, 1, 0}}, EndReason::malformed, "too short"},
        {"silence", {}, EndReason::lost, "connection to the other player was lost"},
    };
    // A silent link is held for a while before the match ends; here for half a second.
    SessionConfig config;
    config.reconnectWindow = std::chrono::milliseconds(500);
    config.rejoinWindow = std::chrono::milliseconds(500);
    for (const Case& c : cases) {
        std::unique_ptr<Session> host = listening(config);
        auto raw = std::make_unique<RawPeer>(host->port());
        pumpUntil([&] { host->service(1); raw->service(); }, [&] { return raw->connected; });
        raw->send(bytesOf(Hello{protocolVersion, gameVersion()}));
        pumpUntil([&] { host->service(1); raw->service(); }, [&] { return host->phase() == Phase::playing; });
        ASSERT_EQ(host->phase(), Phase::playing) << c.what << ": " << host->status();
        for (const Bytes& b : c.after) {
            raw->send(b);
        }
        const auto sent = Clock::now();
        if (c.after.empty()) {
            // A peer that stops answering: its socket is gone without a word.
            raw.reset();
            pumpUntil([&] { host->service(1); }, [&] { return host->phase() == Phase::ended; });
        } else {
            pumpUntil([&] { host->service(1); raw->service(); }, [&] { return host->phase() == Phase::ended; });
        }
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
        EXPECT_EQ(host->endReason(), c.reason) << c.what << ": " << host->status();
        EXPECT_NE(host->status().find(c.status), std::string::npos) << c.what << ": " << host->status();
        EXPECT_LT(took.count(), 3000) << c.what;
        EXPECT_FALSE(host->ready()) << c.what;
    }
}

// A folder of this test process's own under the temporary folder: several test runs (other checkouts, ctest's
// parallel jobs) share /tmp, and one run's clean start must not remove another's files mid-test.
std::filesystem::path ownFolder(const std::string& name)
{
    return std::filesystem::path(::testing::TempDir()) / (name + "-" + std::to_string(::getpid()));
}

// Different hashes for one tick stop both sides and leave a report with both sides' last ticks.
TEST(NetSession, GamesOutOfStepStopBothSidesWithAReport)
{
    const std::filesystem::path folder = ownFolder("marvoke-out-of-step");
    std::filesystem::remove_all(folder);
    SessionConfig hc, jc;
    hc.reportFolder = (folder / "host").string();
    jc.reportFolder = (folder / "join").string();
    // Reports from earlier matches, older than the one to come, and a file of the player's own.
    std::filesystem::create_directories(folder / "host");
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (int i = 0; i < 12; ++i) {
        const auto f = folder / "host" / ("out-of-step-" + std::to_string(1000 + i) + "-host-tick20.jsonl");
        std::ofstream(f) << "{}\n";
        std::filesystem::last_write_time(f, old + std::chrono::seconds(i));
    }
    std::ofstream(folder / "host" / "notes.txt") << "mine\n";
    Pair p = connectPair(hc, jc);
    const Played played = playTicks(p, 200, keysFor, [](bool host, long t) {
        return static_cast<std::uint64_t>(t) * 31 + (host && t >= 35 ? 1 : 0);
    });
    pumpUntil([&] { p.turn(); }, [&] {
        return p.host->phase() == Phase::ended && p.join->phase() == Phase::ended;
    });
    for (Session* s : {p.host.get(), p.join.get()}) {
        EXPECT_EQ(s->endReason(), EndReason::outOfStep) << s->status();
        EXPECT_NE(s->status().find("out of step at tick 40"), std::string::npos) << s->status();
        ASSERT_FALSE(s->reportPath().empty()) << s->status();
        std::ifstream in(s->reportPath());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(text.find("\"side\":\"host\",\"tick\":40,"), std::string::npos) << text.substr(0, 400);
        EXPECT_NE(text.find("\"side\":\"join\",\"tick\":40,"), std::string::npos) << text.substr(0, 400);
    }
    // Only the newest reports stay: the new one and the newest earlier ones; other files are left alone.
    std::vector<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator(folder / "host")) {
        if (e.path().filename().string().starts_with("out-of-step-")) {
            kept.push_back(e.path().filename().string());
        }
    }
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), keptReports);
    EXPECT_EQ(kept.front(), "out-of-step-1003-host-tick20.jsonl");
    EXPECT_EQ(kept.back(), std::filesystem::path(p.host->reportPath()).filename().string());
    EXPECT_TRUE(std::filesystem::exists(folder / "host" / "notes.txt"));
    EXPECT_LT(std::filesystem::file_size(p.host->reportPath()), 64U * 1024U) << "a report's size is bounded";
    EXPECT_LT(played.host.size(), 200U) << "the host went on after the games parted";
    EXPECT_LT(played.join.size(), 200U) << "the joiner went on after the games parted";
    p = Pair{};
    std::filesystem::remove_all(folder);
}

// A spectator is untrusted: one that sends what only a player may, floods, or acknowledges bytes it was never
// sent is dropped with the reason, and the match goes on untouched; a well-behaved one is counted for the
// players and follows the stream.
TEST(NetWatch, MisbehavingSpectatorsAreDroppedAndTheMatchGoesOn)
{
    Pair p = connectPair();
    pumpUntil([&] { p.turn(); }, [&] { return p.join->phase() == Phase::playing; });
    ASSERT_EQ(p.host->phase(), Phase::playing);
    p.host->beginStream(replay::ReplayHeader{});
    long ticks = 0;
    const auto play = [&] {
        p.turn();
        for (Session* s : {p.host.get(), p.join.get()}) {
            while (s->toStamp()) {
                s->stamp({});
            }
            while (s->ready()) {
                s->take();
                if (s == p.host.get()) {
                    ++ticks;
                    p.host->record(TickInput{});
                }
                s->ran(0);
            }
        }
    };
    struct Case {
        const char* what;
        std::vector<Bytes> after;  // sent once the stream has begun to arrive
    };
    const std::vector<Case> cases = {
        {"an input", {bytesOf(Input{1, {}, false, false, false, false, {}})}},
        {"a state hash", {bytesOf(StateHash{20, 1})}},
        {"a flood of acknowledgements", std::vector<Bytes>(100, bytesOf(WatchAck{0}))},
        {"an acknowledgement of bytes never sent", {bytesOf(WatchAck{1U << 30})}},
        {"garbage", {{0xde, 0xad}}},
    };
    for (const Case& c : cases) {
        RawPeer raw(p.host->port());
        pumpUntil([&] { play(); raw.service(); }, [&] { return raw.connected; });
        raw.send(bytesOf(Watch{protocolVersion, gameVersion()}));
        pumpUntil([&] { play(); raw.service(); }, [&] { return !raw.received.empty(); });
        ASSERT_FALSE(raw.received.empty()) << c.what;
        EXPECT_EQ(decode(raw.received.front()).message.index(), Message(StreamData{}).index()) << c.what;
        pumpUntil([&] { play(); }, [&] { return p.join->watching() == 1; });
        EXPECT_EQ(p.join->watching(), 1) << c.what << ": the players are not told who watches";
        const long before = ticks;
        for (const Bytes& b : c.after) {
            raw.send(b);
        }
        pumpUntil([&] { play(); raw.service(); }, [&] { return raw.disconnected; });
        EXPECT_TRUE(raw.disconnected) << c.what;
        EXPECT_EQ(raw.farewell, static_cast<std::uint32_t>(WatchDrop::misbehaved)) << c.what;
        pumpUntil([&] { play(); }, [&] { return ticks > before + 20 && p.join->watching() == 0; });
        EXPECT_GT(ticks, before + 20) << c.what << ": the match stopped";
        EXPECT_EQ(p.host->phase(), Phase::playing) << c.what << ": " << p.host->status();
        EXPECT_EQ(p.join->phase(), Phase::playing) << c.what << ": " << p.join->status();
        EXPECT_EQ(p.host->watching(), 0) << c.what;
    }
    EXPECT_EQ(p.host->watchersDropped(), static_cast<int>(cases.size()));
}

// A spectator that asked before the match began was refused and asked again from the same socket each time; the
// host's goodbyes to those earlier attempts, still being resent, then reached the connection that watched, and
// ended it ("The connection to the match was lost") a few seconds into the match.
TEST(NetWatch, ASpectatorThatAskedBeforeTheMatchKeepsWatching)
{
    std::string error;
    std::unique_ptr<Session> host = Session::host(0, someStart, {}, error);
    ASSERT_TRUE(host) << error;
    std::unique_ptr<Spectator> watcher = Spectator::watch("127.0.0.1", host->port(), {}, error);
    ASSERT_TRUE(watcher) << error;
    // Several refusals while no one plays.
    pumpUntil([&] { host->service(1); watcher->service(1); }, [] { return false; }, std::chrono::milliseconds(3000));
    ASSERT_EQ(watcher->phase(), Phase::waiting) << watcher->status();

    Pair p{std::move(host), nullptr};
    p.join = Session::join("127.0.0.1", p.host->port(), {}, error);
    ASSERT_TRUE(p.join) << error;
    pumpUntil([&] { p.turn(); }, [&] { return p.join->phase() == Phase::playing; });
    ASSERT_EQ(p.host->phase(), Phase::playing);
    p.host->beginStream(replay::headerof(replay::StartKind::startup, 0x1234, Pcg32(0x1234).state(),
                                         replay::countersof(GameState{}), SettingValues{}));
    long ticks = 0;
    std::uint32_t seen = 0;
    // Long enough for every earlier attempt's goodbye to be resent until the host gives it up.
    pumpUntil(
        [&] {
            p.turn();
            watcher->service(1);
            while (watcher->next()) {
                ++seen;
            }
            for (Session* s : {p.host.get(), p.join.get()}) {
                while (s->toStamp()) {
                    s->stamp({});
                }
                while (s->ready()) {
                    s->take();
                    if (s == p.host.get()) {
                        ++ticks;
                        p.host->record(TickInput{});
                    }
                    s->ran(0);
                }
            }
        },
        [&] { return watcher->phase() == Phase::ended; }, std::chrono::milliseconds(5000));
    EXPECT_EQ(watcher->phase(), Phase::playing) << watcher->status();
    EXPECT_EQ(p.host->watching(), 1);
    EXPECT_GT(seen, 100U) << "the spectator did not follow the match";
    EXPECT_GT(ticks, 150) << "the match did not run";
}

// The seat token is what lets a game back into its match: it must come back only for the same host, be
// readable by the user alone, never be taken from a damaged or stale file, and a host's name must not lead the
// file out of the state folder.
TEST(NetSeat, KeptPerHostPrivateAndRefusedWhenDamagedOrStale)
{
    const std::filesystem::path folder = ownFolder("marvoke-seats");
    std::filesystem::remove_all(folder);
    const SeatStore store(folder.string());
    const SeatToken token{0x0123456789abcdefULL, 0xfedcba9876543210ULL};
    ASSERT_TRUE(store.save("127.0.0.1:47123", token));
    EXPECT_EQ(store.load("127.0.0.1:47123"), token);
    EXPECT_FALSE(store.load("127.0.0.1:47124")) << "another host's seat was shown";
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    const std::filesystem::path file = *std::filesystem::directory_iterator(folder);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> damaged = {
        {"short", "0123\n"},
        {"not hex", std::string(32, 'g') + "\n"},
        {"upper case", std::string(32, 'A') + "\n"},
        {"no newline", std::string(33, '1')},
        {"all zero", std::string(32, '0') + "\n"},
    };
    for (const Case& c : damaged) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        EXPECT_FALSE(store.load("127.0.0.1:47123")) << c.what;
    }
    ASSERT_TRUE(store.save("127.0.0.1:47123", token));
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) -
                                               std::chrono::seconds(SeatStore::maxAgeSeconds + 60));
    EXPECT_FALSE(store.load("127.0.0.1:47123")) << "a seat from a match long over was shown";
    store.forget("127.0.0.1:47123");
    EXPECT_FALSE(std::filesystem::exists(file));

    ASSERT_TRUE(store.save("../../evil/name:1", token));
    EXPECT_EQ(store.load("../../evil/name:1"), token);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().parent_path(), folder) << entry.path();
    }
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path().parent_path() / "evil"));
    std::filesystem::remove_all(folder);
}

// A flood of junk datagrams at the host's port does not stop a match: every turn's work is bounded.
TEST(NetSession, FloodOfJunkDoesNotStallTheMatch)
{
    Pair p = connectPair();
    const int junk = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(junk, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(p.host->port());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::array<std::uint8_t, 512> payload{};
    for (std::size_t i = 0; i < payload.size(); ++i) {
        payload[i] = static_cast<std::uint8_t>(i * 7);
    }
    int sent = 0;
    Played played;
    long hostTicks = 0;
    long joinTicks = 0;
    pumpUntil(
        [&] {
            for (int i = 0; i < 200; ++i) {
                sent += sendto(junk, payload.data(), payload.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                               sizeof to) > 0;
            }
            p.turn();
            for (Session* s : {p.host.get(), p.join.get()}) {
                long& ran = s == p.host.get() ? hostTicks : joinTicks;
                while (s->toStamp()) {
                    s->stamp({});
                }
                while (s->ready()) {
                    s->take();
                    s->ran(static_cast<std::uint64_t>(++ran));
                }
            }
        },
        [&] { return (hostTicks >= 400 && joinTicks >= 400) || p.host->phase() == Phase::ended; },
        std::chrono::milliseconds(20000));
    close(junk);
    EXPECT_GT(sent, 10000);
    EXPECT_GE(hostTicks, 400) << p.host->status();
    EXPECT_GE(joinTicks, 400) << p.join->status();
    EXPECT_EQ(p.host->phase(), Phase::playing) << p.host->status();
}

// A peer that leaves before any match may not leave anything behind: a trace dump, a hash or an input sent
// while the host waits is refused, and the next player's match runs in step.
TEST(NetSession, WhatAStrangerSentBeforeAMatchNeverReachesTheNext)
{
    TraceDump someRecords;
    someRecords.count = 2;
    someRecords.records[0] = {1, {}, {}, 0, 7};
    someRecords.records[1] = {2, {}, {}, 0, 8};
    const std::vector<std::pair<const char*, Bytes>> poisons = {
        {"an empty trace dump", {6, 0}},
        {"a trace dump with records", bytesOf(someRecords)},
        {"a state hash", bytesOf(StateHash{20, 5})},
        {"an input", bytesOf(Input{1, {}, false, false, false, false, {}})},
    };
    for (const auto& [what, poison] : poisons) {
        std::unique_ptr<Session> host = listening();
        {
            RawPeer raw(host->port());
            pumpUntil([&] { host->service(1); raw.service(); }, [&] { return raw.connected; });
            raw.send(poison);
            pumpUntil([&] { host->service(1); raw.service(); }, [&] { return raw.disconnected; });
            EXPECT_TRUE(raw.disconnected) << what << ": not turned away; " << host->status();
            EXPECT_EQ(raw.farewell, 2U) << what;
        }
        EXPECT_EQ(host->phase(), Phase::waiting) << what;
        std::string error;
        Pair p{std::move(host), nullptr};
        p.join = Session::join("127.0.0.1", p.host->port(), {}, error);
        const Played played = playTicks(p, 60, keysFor, [](bool, long t) { return static_cast<std::uint64_t>(t); });
        EXPECT_EQ(played.host.size(), 60U) << what << ": " << p.host->status();
        EXPECT_EQ(played.join.size(), 60U) << what << ": " << p.join->status();
        EXPECT_EQ(p.host->phase(), Phase::playing) << what << ": " << p.host->status();
        EXPECT_TRUE(p.host->reportPath().empty()) << what;
    }
}

// An ENet connect datagram sent by hand from a socket that never answers: the host sets a slot aside for it
// and waits for an acknowledgement that never comes.
void sendHalfOpenConnect(int sock, const sockaddr* to, socklen_t toSize, std::uint32_t connectId)
{
    struct [[gnu::packed]] {
        ENetProtocolHeader header;
        ENetProtocolConnect connect;
    } d{};
    d.header.peerID = htons(static_cast<std::uint16_t>(ENET_PROTOCOL_MAXIMUM_PEER_ID) |
                             static_cast<std::uint16_t>(ENET_PROTOCOL_HEADER_FLAG_SENT_TIME));
    d.header.sentTime = htons(1);
    d.connect.header.command = static_cast<std::uint8_t>(ENET_PROTOCOL_COMMAND_CONNECT) |
                              static_cast<std::uint8_t>(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE);
    d.connect.header.channelID = 0xff;
    d.connect.header.reliableSequenceNumber = htons(1);
    d.connect.incomingSessionID = 0xff;
    d.connect.outgoingSessionID = 0xff;
    d.connect.mtu = htonl(ENET_HOST_DEFAULT_MTU);
    d.connect.windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
    d.connect.channelCount = htonl(1);
    d.connect.packetThrottleInterval = htonl(ENET_PEER_PACKET_THROTTLE_INTERVAL);
    d.connect.packetThrottleAcceleration = htonl(ENET_PEER_PACKET_THROTTLE_ACCELERATION);
    d.connect.packetThrottleDeceleration = htonl(ENET_PEER_PACKET_THROTTLE_DECELERATION);
    d.connect.connectID = htonl(connectId);
    ASSERT_EQ(sendto(sock, &d, sizeof d, 0, to, toSize), static_cast<ssize_t>(sizeof d));
}

void sendHalfOpenConnect(int sock, std::uint16_t port, std::uint32_t connectId)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sendHalfOpenConnect(sock, reinterpret_cast<const sockaddr*>(&to), sizeof to, connectId);
}

// Connections that never confirm must not lock the host: after a burst of them, from more sockets than the
// host has slots, a real player joins within 5 s; one who comes during that match still hears why not.
TEST(NetSession, HalfOpenConnectsDoNotKeepARealPlayerOut)
{
    std::unique_ptr<Session> host = listening();
    std::vector<int> strangers;
    for (std::uint32_t i = 0; i < 12; ++i) {
        const int s = socket(AF_INET, SOCK_DGRAM, 0);
        ASSERT_GE(s, 0);
        strangers.push_back(s);
        sendHalfOpenConnect(s, host->port(), 0x5eed0000U + i);
    }
    pumpUntil([&] { host->service(1); }, [] { return false; }, std::chrono::milliseconds(300));
    std::string error;
    Pair p{std::move(host), nullptr};
    p.join = Session::join("127.0.0.1", p.host->port(), {}, error);
    const auto asked = Clock::now();
    pumpUntil([&] { p.turn(); }, [&] { return p.join->phase() != Phase::waiting; }, std::chrono::milliseconds(5000));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked);
    EXPECT_EQ(p.join->phase(), Phase::playing) << p.join->status();
    EXPECT_LT(took.count(), 5000);

    std::unique_ptr<Session> third = Session::join("127.0.0.1", p.host->port(), {}, error);
    pumpUntil([&] { p.turn(); third->service(1); }, [&] { return third->phase() == Phase::ended; });
    EXPECT_NE(third->status().find("already playing with someone else"), std::string::npos) << third->status();
    EXPECT_EQ(p.host->phase(), Phase::playing) << p.host->status();
    for (const int s : strangers) {
        close(s);
    }
}

// A connect that is never acknowledged is given up after a few seconds: the host stops answering it (ENet
// itself would resend its answer for half a minute, at 0.5, 1.5, 3.5, 7.5 s and on).
TEST(NetSession, AHalfOpenConnectIsGivenUpWithinSeconds)
{
    std::unique_ptr<Session> host = listening();
    const int stranger = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(stranger, 0);
    sendHalfOpenConnect(stranger, host->port(), 0x5eed1234U);
    const auto sent = Clock::now();
    std::vector<long> answers;  // ms after the connect
    pumpUntil(
        [&] {
            host->service(1);
            std::array<std::uint8_t, 2048> buf{};
            while (recv(stranger, buf.data(), buf.size(), MSG_DONTWAIT) > 0) {
                answers.push_back(static_cast<long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count()));
            }
        },
        [] { return false; }, std::chrono::milliseconds(9000));
    close(stranger);
    ASSERT_FALSE(answers.empty()) << "the host never answered the connect";
    EXPECT_LT(answers.back(), 5000) << answers.size() << " answers, the last after " << answers.back() << " ms";
}

// Whether an ENet datagram carries a message of the reliable stream.
bool carriesReliable(const Bytes& b)
{
    if (b.size() < 2) {
        return false;
    }
    const std::uint16_t peer = static_cast<std::uint16_t>(b[0] << 8 | b[1]);
    std::size_t at = (peer & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? 4 : 2;
    while (at + sizeof(ENetProtocolCommandHeader) <= b.size()) {
        const auto* c = reinterpret_cast<const ENetProtocol*>(b.data() + at);
        const std::uint8_t command = c->header.command & ENET_PROTOCOL_COMMAND_MASK;
        const std::size_t size = enet_protocol_command_size(command);
        if (size == 0 || at + size > b.size()) {
            return false;
        }
        std::size_t data = 0;
        switch (command) {
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
        case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
            return true;
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
            data = ntohs(c->sendUnreliable.dataLength);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
            data = ntohs(c->sendUnsequenced.dataLength);
            break;
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
            data = ntohs(c->sendFragment.dataLength);
            break;
        default:
            break;
        }
        at += size + data;
    }
    return false;
}

// Plays ticks on both sides until `ticks` more have run on each (or the match ends), pumping the relay too.
// Whether either side held the match for a silent link meanwhile goes into `held`.
void playOn(Pair& p, Relay& relay, long ticks, std::vector<std::pair<Input, Input>>& host,
            std::vector<std::pair<Input, Input>>& join, std::chrono::milliseconds limit, bool* held = nullptr)
{
    const std::size_t hostGoal = host.size() + static_cast<std::size_t>(ticks);
    const std::size_t joinGoal = join.size() + static_cast<std::size_t>(ticks);
    pumpUntil(
        [&] {
            relay.pump();
            p.turn();
            relay.pump();
            for (Session* s : {p.host.get(), p.join.get()}) {
                const bool isHost = s == p.host.get();
                auto& ran = isHost ? host : join;
                if (held != nullptr && s->holding()) {
                    *held = true;
                }
                while (const std::optional<long> t = s->toStamp()) {
                    s->stamp(keysFor(isHost, *t));
                }
                while (s->ready()) {
                    ran.push_back(s->take());
                    s->ran(static_cast<std::uint64_t>(ran.size()));
                }
            }
        },
        [&] {
            return (host.size() >= hostGoal && join.size() >= joinGoal) || p.host->phase() == Phase::ended ||
                   p.join->phase() == Phase::ended;
        },
        limit);
}

// The reliable stream held up for longer than the silence limit while the other side is alive (a packet and
// its resends lost): the heartbeats outside that stream keep the match alive, and it goes on once the stream
// flows again.
TEST(NetSession, HeartbeatsKeepAMatchAliveWhileTheReliableStreamIsHeld)
{
    std::unique_ptr<Session> host = listening();
    Relay relay(host->port());
    std::string error;
    Pair p{std::move(host), Session::join("127.0.0.1", relay.port(), {}, error)};
    std::vector<std::pair<Input, Input>> hostRan, joinRan;
    playOn(p, relay, 40, hostRan, joinRan, std::chrono::milliseconds(10000));
    ASSERT_GE(joinRan.size(), 40U) << p.join->status();
    const auto holdUntil = Clock::now() + SessionConfig{}.peerTimeout + std::chrono::milliseconds(1000);
    relay.dropToHost = [&](const Bytes& b) { return Clock::now() < holdUntil && carriesReliable(b); };
    const std::size_t before = hostRan.size();
    bool held = false;
    playOn(p, relay, 0, hostRan, joinRan, std::chrono::duration_cast<std::chrono::milliseconds>(holdUntil - Clock::now()),
           &held);
    EXPECT_LT(hostRan.size(), before + 2 * static_cast<std::size_t>(maxDelay)) << "the stream was not held";
    EXPECT_EQ(p.host->phase(), Phase::playing) << p.host->status();
    playOn(p, relay, 40, hostRan, joinRan, std::chrono::milliseconds(15000), &held);
    EXPECT_FALSE(held) << "a live peer was taken for gone";
    EXPECT_EQ(p.host->phase(), Phase::playing) << p.host->status();
    EXPECT_EQ(p.join->phase(), Phase::playing) << p.join->status();
    EXPECT_GE(hostRan.size(), before + 40) << p.host->status();
}

// A joiner whose way to the host died for good (over an invite code: the old path's loopback bridge) must
// reconnect where it is told, not keep knocking at the dead way: after retarget() the held match resumes over
// the new way with no tick lost or run twice, and the seat is filed under the key it was given, not the port.
TEST(NetSession, AHeldJoinerReconnectsWhereItIsRetargeted)
{
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "marvoke-retarget";
    std::filesystem::remove_all(folder);
    SessionConfig quick;
    quick.peerTimeout = std::chrono::milliseconds(600);
    std::unique_ptr<Session> host = listening(quick);
    auto oldWay = std::make_unique<Relay>(host->port());
    SessionConfig joinConfig = quick;
    joinConfig.stateFolder = folder.string();
    joinConfig.seatKey = "code K7MQ2P";
    std::string error;
    Pair p{std::move(host), Session::join("127.0.0.1", oldWay->port(), joinConfig, error)};
    ASSERT_TRUE(p.join) << error;
    std::vector<std::pair<Input, Input>> hostRan, joinRan;
    playOn(p, *oldWay, 30, hostRan, joinRan, std::chrono::milliseconds(10000));
    ASSERT_GE(joinRan.size(), 30U) << p.join->status();
    p.host->beginStream(replay::ReplayHeader{});
    EXPECT_TRUE(SeatStore(folder.string()).load("code K7MQ2P")) << "the seat was not filed under its key";
    EXPECT_FALSE(SeatStore(folder.string()).load("127.0.0.1:" + std::to_string(oldWay->port())));

    // The old way goes silent for good: both hold.
    oldWay->dropToHost = [](const Bytes&) { return true; };
    Relay newWay(p.host->port());
    pumpUntil(
        [&] {
            p.turn();
            newWay.pump();
        },
        [&] { return p.join->holding() && p.host->holding(); }, std::chrono::milliseconds(5000));
    ASSERT_TRUE(p.join->holding()) << p.join->status();
    oldWay.reset();
    p.join->retarget(newWay.port());
    bool held = false;
    playOn(p, newWay, 30, hostRan, joinRan, std::chrono::milliseconds(8000), &held);
    EXPECT_EQ(p.host->phase(), Phase::playing) << p.host->status();
    EXPECT_EQ(p.join->phase(), Phase::playing) << p.join->status();
    EXPECT_FALSE(p.join->holding()) << p.join->status();
    ASSERT_GE(std::min(hostRan.size(), joinRan.size()), 60U) << p.join->status();
    for (std::size_t i = 0; i < std::min(hostRan.size(), joinRan.size()); ++i) {
        ASSERT_EQ(hostRan[i].first, joinRan[i].first) << "tick " << i + 1;
        ASSERT_EQ(hostRan[i].second, joinRan[i].second) << "tick " << i + 1;
    }
}

// One side of a match played as the window plays it: a NetPlay, its controls, and the tick inputs its match core
// was given. Its Pause box follows the agreed state whenever that changes, and is otherwise the player's own.
struct Player {
    std::unique_ptr<NetPlay> play;
    LocalInput local;
    std::vector<TickInput> ran;
    bool started = false;
    bool running = true;           // false: the match has started but this side runs no tick yet
    long stopAt = -1;              // this side runs no tick past this many (its game is about to end)
    std::vector<long> pausePresses;  // after this many ticks run here, the player clicks Pause once

    explicit Player(std::unique_ptr<Session> s) : play(std::make_unique<NetPlay>(std::move(s))) {}
    Session& session() { return play->session(); }
    void turn()
    {
        session().service(1);
        if (!started) {
            const std::optional<std::uint64_t> seed = play->takeStart();
            if (!seed) {
                return;
            }
            started = true;
            play->begun(*seed, GameState{});
            local.settings = play->shared();
        }
        while (running) {
            const long done = static_cast<long>(ran.size());
            if (done == stopAt) {
                return;
            }
            if (std::count(pausePresses.begin(), pausePresses.end(), done) > 0) {
                pausePresses.erase(std::find(pausePresses.begin(), pausePresses.end(), done));
                local.settings.checkBox2 = !local.settings.checkBox2;
            }
            const bool pausedBefore = play->shared().checkBox2;
            const std::optional<TickInput> in = play->next(local);
            if (!in) {
                return;
            }
            ran.push_back(*in);
            play->ran(GameState{}, static_cast<std::uint64_t>(ran.size()));
            const bool pause = play->shared().checkBox2 != pausedBefore ? play->shared().checkBox2
                                                                         : local.settings.checkBox2;
            if (session().role() == Role::join) {
                local.settings = play->shared();
            }
            local.settings.checkBox2 = pause;
        }
    }
};

// Turns the relay and the players until `done`, or for `limit` at most.
void playUntil(Relay& relay, const std::vector<Player*>& players, const std::function<bool()>& done,
               std::chrono::milliseconds limit)
{
    pumpUntil(
        [&] {
            relay.pump();
            for (Player* p : players) {
                p->turn();
            }
            relay.pump();
        },
        done, limit);
}

// A host and a joiner that keep their seats in a folder of this process's own (tests may run side by side),
// through a relay; silence counts after a short second.
struct Seated {
    std::filesystem::path folder;
    SessionConfig config;
    std::unique_ptr<Player> host;
    std::unique_ptr<Relay> relay;
    std::unique_ptr<Player> join;

    explicit Seated(std::filesystem::path where) : folder(std::move(where))
    {
        std::filesystem::remove_all(folder);
        config.peerTimeout = std::chrono::milliseconds(1000);
        config.stateFolder = folder.string();
        std::string error;
        host = std::make_unique<Player>(Session::host(0, someStart, config, error));
        relay = std::make_unique<Relay>(host->session().port());
        join = joiner();
    }
    ~Seated()
    {
        join.reset();
        host.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    Seated(const Seated&) = delete;
    Seated& operator=(const Seated&) = delete;
    std::unique_ptr<Player> joiner() const
    {
        std::string error;
        std::unique_ptr<Session> s = Session::join("127.0.0.1", relay->port(), config, error);
        EXPECT_TRUE(s) << error;
        return std::make_unique<Player>(std::move(s));
    }
    void until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::milliseconds(15000))
    {
        std::vector<Player*> players;
        for (Player* p : {host.get(), join.get()}) {
            if (p != nullptr) {
                players.push_back(p);
            }
        }
        playUntil(*relay, players, done, limit);
    }
};

// A link lost after the match began but before its first tick was taken for a game that had lost everything:
// the host sent the whole match so far to a joiner that still held it, which ended the match as malformed.
TEST(NetRejoin, ALinkLostBeforeTheFirstTickComesBackAsAHeldLink)
{
    Seated m(ownFolder("marvoke-rejoin-first"));
    m.host->running = false;
    m.join->running = false;
    m.until([&] { return m.host->started && m.join->started; });
    ASSERT_TRUE(m.host->started && m.join->started) << m.host->session().status() << " / " << m.join->session().status();
    m.relay->blackhole = true;
    m.until([&] { return m.host->session().holding() && m.join->session().holding(); });
    ASSERT_TRUE(m.host->session().holding() && m.join->session().holding()) << m.join->session().status();
    m.relay->blackhole = false;
    m.host->running = true;
    m.join->running = true;
    m.until([&] {
        return (m.host->ran.size() >= 100 && m.join->ran.size() >= 100) ||
               m.host->session().phase() == Phase::ended || m.join->session().phase() == Phase::ended;
    });
    ASSERT_EQ(m.join->session().phase(), Phase::playing) << m.join->session().status();
    ASSERT_EQ(m.host->session().phase(), Phase::playing) << m.host->session().status();
    ASSERT_GE(m.join->ran.size(), 100U);
    for (std::size_t t = 0; t < 100; ++t) {
        ASSERT_EQ(m.host->ran[t], m.join->ran[t]) << "tick " << t + 1;
    }
}

// A Pause clicked in the last ticks before the joiner's game ended without a goodbye: the returning game must
// run the same inputs as the host on every tick of the match, the presses held on either side included.
TEST(NetRejoin, APauseJustBeforeACrashIsPlayedTheSameOnBothSides)
{
    constexpr long crashAt = 120;
    struct Case {
        const char* what;
        std::vector<long> host, join;
    };
    const std::vector<Case> cases = {
        {"the joiner pauses 2 ticks before", {}, {crashAt - 2}},
        {"the joiner pauses on its last tick", {}, {crashAt - 1}},
        {"the host pauses 1 tick before", {crashAt - 1}, {}},
        {"the joiner pauses, the host unpauses", {crashAt - 3}, {crashAt - 8}},
        {"the joiner pauses and unpauses", {}, {crashAt - 9, crashAt - 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seated m(ownFolder("marvoke-rejoin-pause"));
        m.host->pausePresses = c.host;
        m.join->pausePresses = c.join;
        m.join->stopAt = crashAt;

        m.until([&] { return static_cast<long>(m.join->ran.size()) >= crashAt || m.join->session().phase() == Phase::ended; });
        ASSERT_EQ(static_cast<long>(m.join->ran.size()), crashAt) << m.join->session().status();
        // What the joiner stamped on its last tick goes out; then its game ends, and the link is down as its
        // goodbye would go out.
        const auto flushed = Clock::now() + std::chrono::milliseconds(100);
        m.until([&] { return Clock::now() > flushed; });
        m.relay->blackhole = true;
        const std::vector<TickInput> before = m.join->ran;
        m.join.reset();
        m.until([&] { return m.host->session().holding().has_value(); });
        ASSERT_TRUE(m.host->session().holding()) << m.host->session().status();
        m.relay->blackhole = false;
        m.join = m.joiner();
        const std::size_t goal = static_cast<std::size_t>(crashAt) + 100;
        m.until([&] {
            return (m.host->ran.size() >= goal && m.join->ran.size() >= goal) ||
                   m.host->session().phase() == Phase::ended || m.join->session().phase() == Phase::ended;
        });
        ASSERT_GE(m.join->ran.size(), goal) << m.join->session().status();
        ASSERT_GE(m.host->ran.size(), goal) << m.host->session().status();
        for (std::size_t t = 0; t < goal; ++t) {
            ASSERT_EQ(m.host->ran[t], m.join->ran[t]) << "tick " << t + 1;
            if (t < before.size()) {
                ASSERT_EQ(before[t], m.join->ran[t]) << "tick " << t + 1 << " before the crash";
            }
        }
        const int pauses = static_cast<int>(c.host.size() + c.join.size());
        int changes = 0;
        for (std::size_t t = 1; t < goal; ++t) {
            changes += m.host->ran[t].settings.checkBox2 != m.host->ran[t - 1].settings.checkBox2 ? 1 : 0;
        }
        EXPECT_EQ(changes, pauses) << "a Pause that was clicked did not run, or one ran that nobody clicked";
    }
}

// A host whose game ended without a goodbye and that hosts again on its port: before, it took the joiner's
// return for a new player's greeting and started another match, which the joiner stopped as malformed. The new
// host must wait for its own joiner only, turning a stranger away, take the match so far from the joiner, and
// run the same inputs as the joiner over the whole match.
TEST(NetRejoin, AHostThatHostsAgainTakesTheMatchUpFromTheJoiner)
{
    constexpr long crashAt = 90;
    Seated m(ownFolder("marvoke-hostreturn"));
    m.join->pausePresses = {crashAt - 3};
    m.host->stopAt = crashAt;
    m.until([&] { return static_cast<long>(m.host->ran.size()) >= crashAt || m.host->session().phase() == Phase::ended; });
    ASSERT_EQ(static_cast<long>(m.host->ran.size()), crashAt) << m.host->session().status();
    const auto flushed = Clock::now() + std::chrono::milliseconds(100);
    m.until([&] { return Clock::now() > flushed; });
    const std::uint16_t port = m.host->session().port();
    m.relay->blackhole = true;
    m.host.reset();
    m.until([&] { return m.join->session().holding().has_value(); });
    ASSERT_TRUE(m.join->session().holding()) << m.join->session().status();

    std::string error;
    m.host = std::make_unique<Player>(Session::host(port, someStart, m.config, error));
    ASSERT_TRUE(m.host->play) << error;
    EXPECT_NE(m.host->session().status().find("for the other player to come back"), std::string::npos)
        << m.host->session().status();
    // A stranger is turned away while the host waits for its own player.
    std::unique_ptr<Session> stranger = Session::join("127.0.0.1", port, {}, error);
    ASSERT_TRUE(stranger) << error;
    pumpUntil([&] {
        m.host->turn();
        stranger->service(1);
    }, [&] { return stranger->phase() == Phase::ended; });
    EXPECT_EQ(stranger->status(), "This match is waiting for its own player.");
    EXPECT_FALSE(m.host->started);

    m.relay->blackhole = false;
    const std::size_t goal = static_cast<std::size_t>(crashAt) + 100;
    m.until([&] {
        return (m.host->ran.size() >= goal && m.join->ran.size() >= goal) ||
               m.host->session().phase() == Phase::ended || m.join->session().phase() == Phase::ended;
    });
    ASSERT_GE(m.host->ran.size(), goal) << m.host->session().status();
    ASSERT_GE(m.join->ran.size(), goal) << m.join->session().status();
    for (std::size_t t = 0; t < goal; ++t) {
        ASSERT_EQ(m.host->ran[t], m.join->ran[t]) << "tick " << t + 1;
    }
    EXPECT_EQ(m.host->session().phase(), Phase::playing);
    EXPECT_EQ(m.join->session().phase(), Phase::playing);
    // The match's end takes both seats with it.
    m.join->session().leave();
    m.until([&] { return m.host->session().phase() == Phase::ended; });
    EXPECT_TRUE(std::filesystem::is_empty(m.config.stateFolder));
}

// Both seats were written once, at the match's start, and ignored 15 minutes later: a game that crashed in a
// longer match could not come back. A match in progress must keep marking its seats as in use.
TEST(NetRejoin, ALongMatchKeepsItsSeatsFresh)
{
    Seated m(ownFolder("marvoke-seat-age"));
    const std::filesystem::path& folder = m.folder;
    m.config.seatRefresh = std::chrono::milliseconds(100);
    std::string error;
    m.host = std::make_unique<Player>(Session::host(0, someStart, m.config, error));
    m.relay = std::make_unique<Relay>(m.host->session().port());
    m.join = m.joiner();
    m.until([&] { return m.host->ran.size() >= 20 && m.join->ran.size() >= 20; });
    ASSERT_GE(m.join->ran.size(), 20U) << m.join->session().status();
    const std::vector<std::string> names = {"127.0.0.1:" + std::to_string(m.relay->port()),
                                            "host-" + std::to_string(m.host->session().port())};
    const SeatStore store(folder.string());
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::last_write_time(entry.path(), std::filesystem::last_write_time(entry.path()) -
                                                           std::chrono::seconds(SeatStore::maxAgeSeconds + 60));
    }
    for (const std::string& n : names) {
        ASSERT_FALSE(store.load(n)) << n << ": the seats were not aged";
    }
    const auto later = Clock::now() + std::chrono::milliseconds(600);
    m.until([&] { return Clock::now() > later; });
    for (const std::string& n : names) {
        EXPECT_TRUE(store.load(n)) << n << " was not kept fresh during the match";
        EXPECT_TRUE(store.load(n, 5)) << n;
    }
    EXPECT_EQ(m.host->session().phase(), Phase::playing) << m.host->session().status();
}

// Datagrams of an earlier session, sent again from the joiner's address in the middle of a match: the match
// may end, but with a message that blames no one, and never after running anything the two sides disagree on.
TEST(NetSession, ReplayedDatagramsEndTheMatchWithoutBlameOrDamage)
{
    std::vector<Bytes> captured;
    {
        std::unique_ptr<Session> host = listening();
        Relay relay(host->port());
        relay.record = true;
        std::string error;
        Pair p{std::move(host), Session::join("127.0.0.1", relay.port(), {}, error)};
        std::vector<std::pair<Input, Input>> hostRan, joinRan;
        playOn(p, relay, 120, hostRan, joinRan, std::chrono::milliseconds(15000));
        ASSERT_GE(joinRan.size(), 120U) << p.join->status();
        captured = relay.toHost;
    }
    std::unique_ptr<Session> host = listening();
    Relay relay(host->port());
    std::string error;
    Pair p{std::move(host), Session::join("127.0.0.1", relay.port(), {}, error)};
    std::vector<std::pair<Input, Input>> hostRan, joinRan;
    playOn(p, relay, 40, hostRan, joinRan, std::chrono::milliseconds(10000));
    ASSERT_GE(joinRan.size(), 40U) << p.join->status();
    for (const Bytes& b : captured) {
        relay.inject(b);
    }
    playOn(p, relay, 60, hostRan, joinRan, std::chrono::milliseconds(10000));
    pumpUntil([&] { relay.pump(); p.turn(); }, [&] { return p.join->phase() == Phase::ended; },
              std::chrono::milliseconds(p.host->phase() == Phase::ended ? 4000 : 0));
    for (Session* s : {p.host.get(), p.join.get()}) {
        EXPECT_EQ(s->status().find("other side sent"), std::string::npos) << s->status();
        EXPECT_EQ(s->status().find("The other player left"), std::string::npos) << s->status();
    }
    EXPECT_EQ(p.host->endReason(), EndReason::malformed) << p.host->status();
    const std::size_t both = std::min(hostRan.size(), joinRan.size());
    for (std::size_t t = 0; t < both; ++t) {
        ASSERT_EQ(hostRan[t].first, joinRan[t].first) << "tick " << t + 1;
        ASSERT_EQ(hostRan[t].second, joinRan[t].second) << "tick " << t + 1;
    }
}

// A name that the resolver never answers: the session goes on being serviced without waiting, says what it
// does, can be left at once, and gives up after its own limit with its own message; an answer connects.
TEST(NetSession, NameLookupNeverHoldsTheCaller)
{
    const auto silent = [](const std::string&) {
        std::this_thread::sleep_for(std::chrono::seconds(20));
        return Resolved{};
    };
    SessionConfig config;
    config.resolver = silent;
    config.lookupTimeout = std::chrono::milliseconds(1000);
    std::string error;

    // Left while looking up.
    std::unique_ptr<Session> left = Session::join("nosuchhost.invalid", 4000, config, error);
    ASSERT_TRUE(left) << error;
    EXPECT_EQ(left->status(), "Looking up nosuchhost.invalid…");
    left->leave();
    EXPECT_EQ(left->phase(), Phase::ended);
    left->service(0);
    EXPECT_EQ(left->status(), "You left the network game.");

    // Never answered: each service() returns at once, and the limit ends it.
    const auto began = Clock::now();
    std::unique_ptr<Session> s = Session::join("nosuchhost.invalid", 4000, config, error);
    ASSERT_TRUE(s) << error;
    auto longest = Clock::now() - began;
    while (s->phase() != Phase::ended && Clock::now() - began < std::chrono::seconds(5)) {
        const auto t = Clock::now();
        s->service(0);
        longest = std::max(longest, Clock::now() - t);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(s->phase(), Phase::ended);
    EXPECT_EQ(s->endReason(), EndReason::unreachable);
    EXPECT_EQ(s->status(), "Could not look up nosuchhost.invalid: no answer within 1 s.");
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count(), 200);

    // A name that is found connects to what was found; one that is not says so.
    std::unique_ptr<Session> host = listening();
    config.resolver = [](const std::string& name) {
        return name == "ourhost" ? Resolved{{ipv4Address(htonl(INADDR_LOOPBACK))}, {}} : Resolved{{}, "no such host"};
    };
    Pair p{std::move(host), nullptr};
    p.join = Session::join("ourhost", p.host->port(), config, error);
    pumpUntil([&] { p.turn(); }, [&] { return p.join->phase() != Phase::waiting; });
    EXPECT_EQ(p.join->phase(), Phase::playing) << p.join->status();
    std::unique_ptr<Session> unknown = Session::join("otherhost", 4000, config, error);
    pumpUntil([&] { unknown->service(1); }, [&] { return unknown->phase() == Phase::ended; });
    EXPECT_EQ(unknown->status(), "Could not look up otherhost: no such host.");
}

// Over a real session both sides build the same tick inputs: either key set moves only that side's own ship, the host's
// settings govern from the tick they are stamped for, either side's Pause and "Start New" act on both, and the
// computer stays off.
TEST(NetPlay, BothSidesBuildTheSameTickInputs)
{
    Pair p = connectPair();
    NetPlay host(std::move(p.host));
    NetPlay join(std::move(p.join));
    std::vector<TickInput> hostRan, joinRan;
    LocalInput hl, jl;
    jl.settings.spinEdit3 = 5;
    jl.settings.radioGroup1 = 1;
    std::optional<std::uint64_t> hs, js;
    const long ticks = 120;
    pumpUntil(
        [&] {
            host.session().service(1);
            join.session().service(1);
            if (!hs) hs = host.takeStart();
            if (!js) js = join.takeStart();
            if (!hs || !js) {
                return;
            }
            for (NetPlay* side : {&host, &join}) {
                const bool isHost = side == &host;
                LocalInput& l = isHost ? hl : jl;
                std::vector<TickInput>& ran = isHost ? hostRan : joinRan;
                const long t = static_cast<long>(ran.size());
                if (isHost) {
                    if (t == 10) l.keys.press(1, KeyFlag::keyup);
                    if (t == 11) l.keys.press(2, KeyFlag::keydown);  // player 2's key moves the host's ship
                    if (t == 30) l.settings.spinEdit3 = 3;
                    if (t == 80) l.settings.checkBox2 = false;
                } else {
                    if (t == 20) l.keys.press(2, KeyFlag::keyleft);
                    if (t == 21) l.keys.release(1, KeyFlag::keyup);  // player 1's key moves the joiner's ship
                    if (t == 40) l.settings.checkBox2 = true;
                    if (t == 60) l.newgame = true;
                }
                const bool pausedBefore = side->shared().checkBox2;
                if (const std::optional<TickInput> in = side->next(l)) {
                    ran.push_back(*in);
                    side->ran(GameState{}, static_cast<std::uint64_t>(ran.size()));
                    // As the window does: the joiner's controls show the host's settings, and both show Pause
                    // when the agreed state changes, leaving a press on its way alone.
                    const bool pause = side->shared().checkBox2 != pausedBefore ? side->shared().checkBox2
                                                                                 : l.settings.checkBox2;
                    if (!isHost) {
                        l.settings = side->shared();
                    }
                    l.settings.checkBox2 = pause;
                }
            }
        },
        [&] { return static_cast<long>(hostRan.size()) >= ticks && static_cast<long>(joinRan.size()) >= ticks; },
        std::chrono::milliseconds(15000));
    ASSERT_GE(static_cast<long>(hostRan.size()), ticks) << host.session().status();
    ASSERT_GE(static_cast<long>(joinRan.size()), ticks) << join.session().status();
    EXPECT_EQ(*hs, *js);

    int pausedTicks = 0;
    int newgames = 0;
    bool sawKeyup = false;
    bool sawKeyleft = false;
    bool sawSpeed3 = false;
    bool sawHostKeydown = false;
    bool sawJoinKeyupCleared = false;
    for (long t = 0; t < ticks; ++t) {
        const TickInput& h = hostRan[static_cast<std::size_t>(t)];
        ASSERT_EQ(h, joinRan[static_cast<std::size_t>(t)]) << "tick " << t + 1;
        EXPECT_EQ(h.settings.radioGroup1, 0) << t;
        EXPECT_NE(h.settings.spinEdit3, 5) << "the joiner's settings governed at tick " << t + 1;
        EXPECT_EQ(shipKeys(h.keys, 2).at(static_cast<int>(KeyFlag::keydown)), KeyEvent::none) << t;
        EXPECT_EQ(shipKeys(h.keys, 1).at(static_cast<int>(KeyFlag::keyup)) == KeyEvent::clear, false) << t;
        sawKeyup |= shipKeys(h.keys, 1).at(static_cast<int>(KeyFlag::keyup)) == KeyEvent::set;
        sawKeyleft |= shipKeys(h.keys, 2).at(static_cast<int>(KeyFlag::keyleft)) == KeyEvent::set;
        sawSpeed3 |= h.settings.spinEdit3 == 3;
        sawHostKeydown |= shipKeys(h.keys, 1).at(static_cast<int>(KeyFlag::keydown)) == KeyEvent::set;
        sawJoinKeyupCleared |= shipKeys(h.keys, 2).at(static_cast<int>(KeyFlag::keyup)) == KeyEvent::clear;
        pausedTicks += h.settings.checkBox2 ? 1 : 0;
        newgames += h.newgame ? 1 : 0;
    }
    EXPECT_TRUE(sawKeyup && sawKeyleft && sawSpeed3 && sawHostKeydown && sawJoinKeyupCleared);
    EXPECT_EQ(newgames, 1);
    // Paused by the joiner from about tick 40, unpaused by the host from about tick 80.
    EXPECT_GT(pausedTicks, 30);
    EXPECT_LT(pausedTicks, 50);
    EXPECT_FALSE(hostRan.back().settings.checkBox2);
}

TEST(NetPlay, ShipKeysKeepOneShipsChanges)
{
    KeyChanges all;
    all.press(1, KeyFlag::keyup);
    all.write(1, KeyFlag::keysuper, false);
    all.press(2, KeyFlag::keycharge);
    const ShipKeys one = shipKeys(all, 1);
    EXPECT_EQ(one.at(static_cast<int>(KeyFlag::keyup)), KeyEvent::set);
    EXPECT_EQ(one.at(static_cast<int>(KeyFlag::keysuper)), KeyEvent::clear);
    EXPECT_EQ(one.at(static_cast<int>(KeyFlag::keycharge)), KeyEvent::none);
    KeyChanges back;
    addShipKeys(back, 2, shipKeys(all, 2));
    addShipKeys(back, 1, one);
    EXPECT_EQ(back, all);
}

// Whether this machine has ::1 to test on: some containers have no IPv6 at all.
bool haveIpv6Loopback()
{
    const int s = socket(AF_INET6, SOCK_DGRAM, 0);
    if (s < 0) {
        return false;
    }
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    const bool ok = bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
}

const char* const noIpv6 = "this machine has no IPv6 loopback address (::1) to test on";

// ENet speaks IPv4 only: a joiner at an IPv6 address must still play the same match through the bridge, the host
// still takes IPv4 players on the same port, and each side knows which family its match runs over.
TEST(NetIpv6, APlayerJoinsOverIpv6AndPlaysInStep)
{
    if (!haveIpv6Loopback()) {
        GTEST_SKIP() << noIpv6;
    }
    Pair p{listening(), nullptr};
    ASSERT_TRUE(p.host->ipv6Trouble().empty()) << p.host->ipv6Trouble();
    const std::string port = std::to_string(p.host->port());
    std::string error;
    p.join = Session::join("::1", p.host->port(), {}, error);
    ASSERT_TRUE(p.join) << error;
    EXPECT_EQ(p.join->status(), "Connecting to [::1]:" + port + "…");
    const Played played = playTicks(p, 300, keysFor, [](bool, long t) { return static_cast<std::uint64_t>(t); });
    ASSERT_EQ(played.host.size(), 300U) << p.host->status();
    ASSERT_EQ(played.join.size(), 300U) << p.join->status();
    EXPECT_EQ(played.host, played.join);
    EXPECT_TRUE(p.host->ipv6());
    EXPECT_TRUE(p.join->ipv6());

    std::unique_ptr<Session> third = Session::join("127.0.0.1", p.host->port(), {}, error);
    pumpUntil([&] { p.turn(); third->service(1); }, [&] { return third->phase() == Phase::ended; });
    EXPECT_EQ(third->status(), "The host at 127.0.0.1:" + port + " is already playing with someone else.");
    EXPECT_FALSE(third->ipv6());
    EXPECT_EQ(p.host->phase(), Phase::playing) << p.host->status();
}

// A flood of IPv6 sources, more than the bridge has slots, must neither keep a real player out nor take the slot
// of a player already in a match: strangers make room for each other, never at the cost of the session's own.
TEST(NetIpv6, AFloodOfSourcesNeitherKeepsAPlayerOutNorCutsOneOff)
{
    if (!haveIpv6Loopback()) {
        GTEST_SKIP() << noIpv6;
    }
    SessionConfig quick;
    quick.peerTimeout = std::chrono::milliseconds(1000);
    std::unique_ptr<Session> host = listening(quick);
    std::vector<int> strangers;
    const auto flood = [&](std::uint32_t first) {
        sockaddr_in6 to{};
        to.sin6_family = AF_INET6;
        to.sin6_addr = in6addr_loopback;
        to.sin6_port = htons(host ? host->port() : 0);
        for (std::uint32_t i = 0; i < 3 * HostBridge::slotCount; ++i) {
            const int s = socket(AF_INET6, SOCK_DGRAM, 0);
            ASSERT_GE(s, 0);
            strangers.push_back(s);
            sendHalfOpenConnect(s, reinterpret_cast<const sockaddr*>(&to), sizeof to, first + i);
        }
    };
    flood(0x5eed0000U);
    pumpUntil([&] { host->service(1); }, [] { return false; }, std::chrono::milliseconds(300));
    const std::uint16_t port = host->port();
    std::string error;
    Pair p{std::move(host), nullptr};
    p.join = Session::join("::1", port, quick, error);
    pumpUntil([&] { p.turn(); }, [&] { return p.join->phase() != Phase::waiting; }, std::chrono::milliseconds(5000));
    ASSERT_EQ(p.join->phase(), Phase::playing) << p.join->status();

    // Mid-match, another flood: the player keeps its slot, so its link never goes quiet.
    host = std::move(p.host);
    flood(0x5eed1000U);
    p.host = std::move(host);
    const Played played = playTicks(p, 100, keysFor, [](bool, long t) { return static_cast<std::uint64_t>(t); });
    EXPECT_EQ(played.join.size(), 100U) << p.join->status();
    bool held = false;
    pumpUntil(
        [&] {
            p.turn();
            held = held || p.host->holding() || p.join->holding();
        },
        [] { return false; }, std::chrono::milliseconds(2500));
    EXPECT_FALSE(held) << "the player's link was cut by the flood";
    EXPECT_EQ(p.host->phase(), Phase::playing) << p.host->status();
    for (const int s : strangers) {
        close(s);
    }
}

// A name with only an IPv6 address is reached through the bridge; a name whose first address does not answer
// is tried at the next, whichever family each is, within the connect limit; an online host (on 127.0.0.1 only)
// is never reached over IPv6; when no address answers, the joiner says so once the limit is over.
TEST(NetIpv6, EachAddressOfANameIsTriedInTurn)
{
    if (!haveIpv6Loopback()) {
        GTEST_SKIP() << noIpv6;
    }
    // A name with only an IPv6 address plays over IPv6.
    {
        SessionConfig sixOnly;
        sixOnly.resolver = [](const std::string&) { return Resolved{{*numericAddress("::1")}, {}}; };
        Pair six{listening(), nullptr};
        std::string error;
        six.join = Session::join("sixonly", six.host->port(), sixOnly, error);
        pumpUntil([&] { six.turn(); }, [&] { return six.join->phase() != Phase::waiting; });
        EXPECT_EQ(six.join->phase(), Phase::playing) << six.join->status();
        EXPECT_TRUE(six.join->ipv6());
        EXPECT_TRUE(six.host->ipv6());
    }
    SessionConfig loopbackOnly;
    loopbackOnly.loopbackOnly = true;
    Pair p{listening(loopbackOnly), nullptr};
    SessionConfig config;
    config.resolver = [](const std::string&) {
        return Resolved{{*numericAddress("::1"), *numericAddress("127.0.0.1")}, {}};
    };
    std::string error;
    p.join = Session::join("bothfamilies", p.host->port(), config, error);
    pumpUntil([&] { p.turn(); }, [&] { return p.join->phase() != Phase::waiting; }, std::chrono::milliseconds(8000));
    EXPECT_EQ(p.join->phase(), Phase::playing) << p.join->status();
    EXPECT_FALSE(p.join->ipv6());
    EXPECT_FALSE(p.host->ipv6());

    // Nothing answers at either address: a port held on both families by sockets that never answer.
    const int v4 = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a4{};
    a4.sin_family = AF_INET;
    a4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a4;
    ASSERT_EQ(bind(v4, reinterpret_cast<const sockaddr*>(&a4), sizeof a4), 0);
    ASSERT_EQ(getsockname(v4, reinterpret_cast<sockaddr*>(&a4), &len), 0);
    const int v6 = socket(AF_INET6, SOCK_DGRAM, 0);
    sockaddr_in6 a6{};
    a6.sin6_family = AF_INET6;
    a6.sin6_addr = in6addr_loopback;
    a6.sin6_port = a4.sin_port;
    const bool both = bind(v6, reinterpret_cast<const sockaddr*>(&a6), sizeof a6) == 0;
    config.connectTimeout = std::chrono::milliseconds(3000);
    const std::uint16_t silent = ntohs(a4.sin_port);
    std::unique_ptr<Session> lost = Session::join("nobody", silent, config, error);
    const auto asked = Clock::now();
    pumpUntil([&] { lost->service(1); }, [&] { return lost->phase() == Phase::ended; },
              std::chrono::milliseconds(8000));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked).count();
    close(v4);
    close(v6);
    ASSERT_TRUE(both) << "the IPv6 side of port " << silent << " was taken";
    EXPECT_EQ(lost->status(), "No game answered at nobody:" + std::to_string(silent) + ".");
    // Each address had its share, at least minAttempt: both were tried, neither for the whole limit.
    EXPECT_GE(took, 2 * minAttempt.count()) << "ms";
}

// A spectator given a name looked it up on the caller's thread, for IPv4 only: the window stood still for as
// long as the resolver took, and a host whose name has only an IPv6 address could not be watched. The lookup
// must run aside within its limit, and the first address that answers, of either family, is watched.
TEST(NetWatch, ASpectatorLooksANameUpAsideAndWatchesOverEitherFamily)
{
    if (!haveIpv6Loopback()) {
        GTEST_SKIP() << noIpv6;
    }
    SessionConfig silent;
    silent.lookupTimeout = std::chrono::milliseconds(1000);
    silent.resolver = [](const std::string&) {
        std::this_thread::sleep_for(std::chrono::seconds(20));
        return Resolved{};
    };
    std::string error;
    std::unique_ptr<Spectator> lost = Spectator::watch("nosuchhost.invalid", 4000, silent, error);
    ASSERT_TRUE(lost) << error;
    EXPECT_EQ(lost->status(), "Looking up nosuchhost.invalid…");
    auto longest = Clock::duration{};
    pumpUntil(
        [&] {
            const auto t = Clock::now();
            lost->service(0);
            longest = std::max(longest, Clock::now() - t);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        },
        [&] { return lost->phase() == Phase::ended; }, std::chrono::milliseconds(5000));
    EXPECT_EQ(lost->status(), "Could not look up nosuchhost.invalid: no answer within 1 s.");
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count(), 200);

    // A name with only an IPv6 address is watched over IPv6; one whose IPv6 address finds no game (the online
    // host listens on 127.0.0.1 only) is watched at its next address.
    struct Case {
        bool loopbackOnly;
        std::vector<const char*> addresses;
    };
    for (const Case& c : {Case{false, {"::1"}}, Case{true, {"::1", "127.0.0.1"}}}) {
        SessionConfig hostConfig;
        hostConfig.loopbackOnly = c.loopbackOnly;
        Pair p = connectPair(hostConfig);
        pumpUntil([&] { p.turn(); }, [&] { return p.join->phase() == Phase::playing; });
        p.host->beginStream(replay::ReplayHeader{.gameVersion = gameVersion()});
        SessionConfig named;
        named.resolver = [&c](const std::string&) {
            Resolved r;
            for (const char* a : c.addresses) {
                r.addresses.push_back(*numericAddress(a));
            }
            return r;
        };
        std::unique_ptr<Spectator> w = Spectator::watch("ourhost", p.host->port(), named, error);
        ASSERT_TRUE(w) << error;
        pumpUntil([&] { p.turn(); w->service(1); }, [&] { return w->started() || w->phase() == Phase::ended; },
                  std::chrono::milliseconds(8000));
        EXPECT_TRUE(w->started()) << c.addresses.size() << ": " << w->status();
        EXPECT_EQ(w->status(), "Watching the match at ourhost:" + std::to_string(p.host->port()) + ".");
        EXPECT_EQ(p.host->watching(), 1) << c.addresses.size();
    }
}

// The host's bridge must keep IPv6 peers apart as ENet keeps IPv4 peers apart (each its own loopback port, each
// answer back to its own peer), pass datagrams whole or not at all, and let a silent peer's slot go.
TEST(NetBridge, EachIpv6PeerGetsItsOwnLoopbackPortAndIdleOnesAreLetGo)
{
    if (!haveIpv6Loopback()) {
        GTEST_SKIP() << noIpv6;
    }
    // A plain socket on 127.0.0.1 in ENet's place.
    const int enet = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_in e{};
    e.sin_family = AF_INET;
    e.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof e;
    ASSERT_EQ(bind(enet, reinterpret_cast<const sockaddr*>(&e), sizeof e), 0);
    ASSERT_EQ(getsockname(enet, reinterpret_cast<sockaddr*>(&e), &len), 0);
    // The bridge on a free IPv6 port, found by binding and letting go of it.
    const int probe = socket(AF_INET6, SOCK_DGRAM, 0);
    sockaddr_in6 b{};
    b.sin6_family = AF_INET6;
    b.sin6_addr = in6addr_loopback;
    ASSERT_EQ(bind(probe, reinterpret_cast<const sockaddr*>(&b), sizeof b), 0);
    len = sizeof b;
    ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&b), &len), 0);
    close(probe);
    std::string error;
    std::unique_ptr<HostBridge> bridge = HostBridge::open(ntohs(b.sin6_port), ntohs(e.sin_port), {}, error);
    ASSERT_TRUE(bridge) << error;

    std::array<int, 2> peers{};
    for (int& p : peers) {
        p = socket(AF_INET6, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        ASSERT_EQ(connect(p, reinterpret_cast<const sockaddr*>(&b), sizeof b), 0);
    }
    const auto now = Bridge::Clock::now();
    const auto pumpFor = [&](Bridge::Clock::time_point at) {
        for (int i = 0; i < 20; ++i) {
            bridge->pump(at);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    // Each peer's datagram reaches ENet from a loopback port of its own; the too large one not at all.
    std::array<std::uint16_t, 2> seen{};
    const Bytes big(5000, 0xab);
    ASSERT_EQ(send(peers[0], big.data(), big.size(), 0), static_cast<ssize_t>(big.size()));
    for (std::size_t i = 0; i < peers.size(); ++i) {
        const std::uint8_t mark = static_cast<std::uint8_t>(0xa0 + i);
        ASSERT_EQ(send(peers[i], &mark, 1, 0), 1);
    }
    pumpFor(now);
    for (std::size_t i = 0; i < peers.size(); ++i) {
        std::array<std::uint8_t, 8192> buf{};
        sockaddr_in from{};
        len = sizeof from;
        const ssize_t n = recvfrom(enet, buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
        ASSERT_EQ(n, 1) << "datagram " << i;
        EXPECT_EQ(buf[0], 0xa0 + i);
        EXPECT_EQ(from.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
        seen[i] = ntohs(from.sin_port);
        EXPECT_TRUE(bridge->carries(seen[i]));
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(bridge->inUse(), 2U);
    // ENet's answer to each loopback port goes back to that peer only.
    for (std::size_t i = 0; i < peers.size(); ++i) {
        sockaddr_in to = e;
        to.sin_port = htons(seen[i]);
        const std::uint8_t mark = static_cast<std::uint8_t>(0xb0 + i);
        ASSERT_EQ(sendto(enet, &mark, 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to), 1);
    }
    pumpFor(now);
    for (std::size_t i = 0; i < peers.size(); ++i) {
        std::uint8_t got = 0;
        EXPECT_EQ(recv(peers[i], &got, 1, 0), 1) << "peer " << i;
        EXPECT_EQ(got, 0xb0 + i);
        EXPECT_EQ(recv(peers[i], &got, 1, 0), -1) << "peer " << i << " got another's answer";
    }
    // Silent past the limit: both slots are let go.
    pumpFor(now + HostBridge::idleLimit + std::chrono::seconds(1));
    EXPECT_EQ(bridge->inUse(), 0U);
    EXPECT_FALSE(bridge->carries(seen[0]));
    for (const int p : peers) {
        close(p);
    }
    close(enet);
}

TEST(NetEndpoint, AddressAndPortAreChecked)
{
    // Each form a player may type, and how the status texts then name the host; errors say what was wrong.
    struct Case {
        const char* text;
        const char* host;
        std::uint16_t port;
        const char* shown;  // the error's words when the text is refused
    };
    const std::vector<Case> cases = {
        {"192.168.1.20", "192.168.1.20", defaultPort, "192.168.1.20:47123"},
        {"example.org:5000", "example.org", 5000, "example.org:5000"},
        {"h:65535", "h", 65535, "h:65535"},
        {"::1", "::1", defaultPort, "[::1]:47123"},
        {"[::1]:5000", "::1", 5000, "[::1]:5000"},
        {"[2001:db8::1]:47123", "2001:db8::1", 47123, "[2001:db8::1]:47123"},
        {"[2001:db8::1]", "2001:db8::1", defaultPort, "[2001:db8::1]:47123"},
        {"fe80::1", "fe80::1", defaultPort, "[fe80::1]:47123"},
        {"::ffff:192.0.2.1", "::ffff:192.0.2.1", defaultPort, "[::ffff:192.0.2.1]:47123"},
        {"h:0", "", 0, "'0' is not a port number (1..65535)"},
        {"h:65536", "", 0, "'65536' is not a port number (1..65535)"},
        {"h:12ab", "", 0, "'12ab' is not a port number (1..65535)"},
        {"h:", "", 0, "'' is not a port number (1..65535)"},
        {":5000", "", 0, "'' is not a host name or IPv4 address"},
        {"a b:5000", "", 0, "'a b' is not a host name or IPv4 address"},
        {"-o;rm:1", "", 0, "'-o;rm' is not a host name or IPv4 address"},
        {"", "", 0, "'' is not a host name or IPv4 address"},
        {"[::1]:0", "", 0, "'0' is not a port number (1..65535)"},
        {"[::1]:", "", 0, "'' is not a port number (1..65535)"},
        {"[::1", "", 0, "'[::1' is not written [IPv6 address]:PORT"},
        {"[::1]5000", "", 0, "'[::1]5000' is not written [IPv6 address]:PORT"},
        {"[]:5000", "", 0, "'' is not an IPv6 address"},
        {"[127.0.0.1]:5000", "", 0, "'127.0.0.1' is not an IPv6 address"},
        {"[example.org]:5000", "", 0, "'example.org' is not an IPv6 address"},
        {"::1:5000:zz", "", 0, "'::1:5000:zz' is not an IPv6 address"},
        {"1:2:3:4:5:6:7:8:9", "", 0, "'1:2:3:4:5:6:7:8:9' is not an IPv6 address"},
        {"[::1;rm -rf x]:5", "", 0, "'::1;rm -rf x' is not an IPv6 address"},
    };
    for (const Case& c : cases) {
        const Endpoint e = parseEndpoint(c.text);
        const bool good = c.host[0] != '\0';
        EXPECT_EQ(e.ok(), good) << c.text << ": " << e.error;
        if (good) {
            EXPECT_EQ(e.host, c.host) << c.text;
            EXPECT_EQ(e.port, c.port) << c.text;
            EXPECT_EQ(endpointText(e.host, e.port), c.shown) << c.text;
        } else {
            EXPECT_EQ(e.error, c.shown) << c.text;
        }
    }
    // What the player typed is quoted only so long in the error.
    EXPECT_LT(parseEndpoint("[" + std::string(5000, 'f') + "]:1").error.size(), 100U);
}

}  // namespace
}  // namespace marvoke::net
