// The match and its inputs: key changes as the key handlers apply them, the tick input's new game and settings,
// the state hash, the generator's state, and the window's driver with a stand-in tick source.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "app/matchdriver.h"
#include "combat/match.h"
#include "game/hash.h"
#include "game/keys.h"
#include "sim/keys.h"

namespace marvoke {
namespace {

struct KeyEvent {
    int ship;
    KeyFlag flag;
    bool press;
};

// The flags as the key handlers leave them when each event is applied at once: a press sets, a release clears
// except for the super-shot keys.
void handle(GameState& s, const KeyEvent& e)
{
    if (e.press) {
        flag(s.ships[e.ship], e.flag) = true;
    } else if (keyinfo(e.flag).clearedonrelease) {
        flag(s.ships[e.ship], e.flag) = false;
    }
}

// Guards against key changes that do not leave the flags as the events one by one would: a later event on the
// same flag must win, a super-shot release must not clear its request, and flags no event touched (the
// computer's own writes to the right ship) must stay as they are.
TEST(KeyChangesTest, LeaveTheFlagsAsTheEventsOneByOne)
{
    using K = KeyFlag;
    const std::vector<std::vector<KeyEvent>> sequences = {
        {},
        {{1, K::keyright, true}},
        {{1, K::keycharge, true}, {1, K::keycharge, false}},
        {{1, K::keycharge, false}, {1, K::keycharge, true}},
        {{2, K::keysuper, true}, {2, K::keysuper, false}},
        {{1, K::keysuper, false}},
        {{2, K::keyup, true}, {1, K::keyup, true}, {2, K::keyup, false}, {1, K::keydown, true}},
        {{2, K::keyleft, false}, {2, K::keycharge, false}},
    };
    for (std::size_t n = 0; n < sequences.size(); ++n) {
        for (const bool computerheld : {false, true}) {
            GameState before;
            before.ships[1].keyup = true;
            before.ships[2].keyleft = computerheld;
            before.ships[2].keycharge = computerheld;
            before.ships[2].keysuper = computerheld;
            GameState expected = before;
            KeyChanges changes;
            for (const KeyEvent& e : sequences[n]) {
                handle(expected, e);
                if (e.press) {
                    changes.press(e.ship, e.flag);
                } else {
                    changes.release(e.ship, e.flag);
                }
            }
            GameState got = before;
            changes.apply(got);
            EXPECT_TRUE(got.ships == expected.ships) << "sequence " << n << " computer " << computerheld;
            EXPECT_TRUE(changes.applied(keyflags(before)) == keyflags(expected)) << "sequence " << n;
            EXPECT_EQ(changes.empty(), sequences[n].empty() || n == 5) << "sequence " << n;
        }
    }
}

// Guards against an encoding that loses or invents a change, or accepts bits that mean nothing (a peer or a file
// is not trusted).
TEST(KeyChangesTest, EncodingRoundTripsAndRefusesNonsense)
{
    KeyChanges c;
    c.press(1, KeyFlag::keyup);
    c.release(2, KeyFlag::keycharge);
    c.write(2, KeyFlag::keysuper, false);
    EXPECT_EQ(c.encode(), (1U << 0U) | (1U << (16U + 6U + 4U)) | (1U << (16U + 6U + 5U)));
    const std::optional<KeyChanges> back = KeyChanges::decode(c.encode());
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == c);
    for (const std::uint32_t bad : {1U << 12U, 1U << 15U, 1U << 28U, 1U << 31U, 1U | (1U << 16U)}) {
        EXPECT_FALSE(KeyChanges::decode(bad).has_value()) << std::hex << bad;
    }
}

// Guards against a state hash that misses a field (a desync the network check would not see) or depends on
// anything but the values (padding, addresses): equal states hash equal, every kind of field changes it.
TEST(StateHashTest, EveryFieldCountsAndEqualStatesHashEqual)
{
    Pcg32 random(5);
    Match match(random);
    match.start(SettingValues{});
    GameState base = match.state();
    base.colpi[2].count = 20;  // every slot of the second list live
    GameState copy = base;
    EXPECT_EQ(hashState(copy), hashState(base));
    std::vector<std::uint8_t> bytes;
    encodestate(base, bytes);
    EXPECT_EQ(bytes.size(), 4U * 1025 + 2 * 8U * 796 + 2 * 20U * 13 + 2 * (9 * 4U + 6) + 2 * 4 + 20 * 20U + 4 * 7 + 1);

    const std::vector<void (*)(GameState&)> changes = {
        [](GameState& s) { s.terrain[1024] += 1; },
        [](GameState& s) { s.terrainpoints[795].y += 1; },
        [](GameState& s) { s.mountainpoints[0].x += 1; },
        [](GameState& s) { s.fronttrees[20].kind ^= 1; },
        [](GameState& s) { s.backtrees[1].visible = !s.backtrees[1].visible; },
        [](GameState& s) { s.ships[2].recharge += 1; },
        [](GameState& s) { s.ships[1].keysuper = !s.ships[1].keysuper; },
        [](GameState& s) { s.colpi[2].items[20].frame += 1; },
        [](GameState& s) { s.colpi[1].count += 1; },
        [](GameState& s) { s.newscene = !s.newscene; },
        [](GameState& s) { s.wins2 += 1; },
        [](GameState& s) { s.aimovedir ^= 3; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        GameState changed = base;
        changes[i](changed);
        EXPECT_NE(hashState(changed), hashState(base)) << "change " << i;
    }
}

// Guards against two windows playing the same match that look different because of what earlier games left in
// the slots beyond a shot list's count: those slots count neither for the hash nor for equality.
TEST(StateHashTest, SlotsBeyondTheCountDoNotCount)
{
    Pcg32 random(5);
    Match match(random);
    match.start(SettingValues{});
    GameState base = match.state();
    base.colpi[1].count = 3;
    const std::vector<void (*)(GameState&)> dead = {
        [](GameState& s) { s.colpi[1].items[4].x += 100; },
        [](GameState& s) { s.colpi[1].items[20].frame = 1; },
        [](GameState& s) { s.colpi[2].items[1].vy = -7; },
    };
    for (std::size_t i = 0; i < dead.size(); ++i) {
        GameState changed = base;
        dead[i](changed);
        EXPECT_EQ(hashState(changed), hashState(base)) << "dead slot " << i;
        EXPECT_TRUE(changed == base) << "dead slot " << i;
    }
    GameState live = base;
    live.colpi[1].items[3].x += 100;
    EXPECT_NE(hashState(live), hashState(base));
    EXPECT_FALSE(live == base);
}

// Guards against a start that keeps anything of the match played before it in the same object: a match
// started again from the same seed and settings is the same value as one started in a new object.
TEST(MatchStartTest, AStartLeavesNothingOfTheMatchBefore)
{
    SettingValues settings;
    settings.radioGroup1 = 1;  // the computer walks and fires
    Pcg32 usedRandom(11);
    Match used(usedRandom);
    used.start(settings);
    for (int t = 0; t < 600; ++t) {
        used.tick(TickInput{KeyChanges{}, settings, false});
    }
    used.state().colpi[2].items[5].x = 12345;  // whatever a dead slot may hold
    ASSERT_NE(used.state().aimovedir, 0);

    SettingValues human;
    Pcg32 freshRandom(99);
    Match fresh(freshRandom);
    usedRandom.reseed(99);
    used.start(human);
    fresh.start(human);
    EXPECT_TRUE(used.state() == fresh.state());
    EXPECT_EQ(used.state().colpi[2].items[5].x, 0);
    EXPECT_EQ(hashState(used.state()), hashState(fresh.state()));
}

// Guards against a generator whose saved state does not resume it: a replay starting mid-session must draw what
// the session drew next.
TEST(RandomStateTest, RestoredStateDrawsTheSame)
{
    Pcg32 a(77);
    for (int i = 0; i < 100; ++i) {
        a.Random(1000);
    }
    Pcg32 b(1);
    b.setState(a.state());
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Random(776), b.Random(776)) << "draw " << i;
    }
}

SettingValues busy()
{
    SettingValues v;
    v.radioGroup1 = 1;
    v.trackBar1 = 0;
    v.trackBar2 = 10;
    v.spinEdit3 = 5;
    return v;
}

// Guards against a "Start New!" carried in the tick input that differs from one clicked between ticks (a replay or
// a peer would drift from the window), against keys before the click that survive it, and against the new game
// played with the previous tick's settings instead of the ones it comes with: each new game comes with other
// super shots at start-up and another tank speed.
TEST(MatchTest, NewGameInTheInputEqualsOneBetweenTicks)
{
    Pcg32 ra(9);
    Pcg32 rb(9);
    Match a(ra);
    Match b(rb);
    const auto settings = [](int k) {
        SettingValues v = busy();
        v.spinEdit1 = 3 + 2 * ((k / 250) % 4);
        v.spinEdit3 = 1 + (k / 250) % 5;
        return v;
    };
    a.start(settings(0));
    b.start(settings(0));
    sim::KeyStorm storm(4, 80);
    for (int k = 1; k <= 3000; ++k) {
        KeyChanges changes;
        storm.apply(a.state(), changes);
        const SettingValues now = settings(k);
        if (k % 250 == 0) {
            ASSERT_NE(now.spinEdit1, settings(k - 1).spinEdit1);
            // The window: keys pressed before the click are dropped by it, the ones after go with the tick.
            a.newgame(now);
            const TickReport ra1 = a.tick(TickInput{changes, now, false});
            KeyChanges before;
            before.press(1, KeyFlag::keyleft);
            before.apply(b.state());
            const TickReport rb1 = b.tick(TickInput{changes, now, true});
            EXPECT_TRUE(rb1.newgame);
            EXPECT_EQ(ra1.blasts, rb1.blasts);
            EXPECT_EQ(b.state().ships[1].supershots, a.state().ships[1].supershots) << "tick " << k;
            EXPECT_GE(b.state().ships[2].supershots, now.spinEdit1 - 1) << "restocked from this tick's settings";
        } else {
            a.tick(TickInput{changes, now, false});
            b.tick(TickInput{changes, now, false});
        }
        ASSERT_EQ(hashState(a.state()), hashState(b.state())) << "tick " << k;
    }
    EXPECT_GT(a.state().wins1 + a.state().wins2, 0);
}

// Guards against a paused tick that runs a step or drops the keys pressed during the pause, and against a tick
// that reports a game end without counting the win.
TEST(MatchTest, PausedTicksApplyKeysOnlyAndGameEndsAreReported)
{
    Pcg32 random(3);
    Match match(random);
    SettingValues paused;
    paused.checkBox2 = true;
    match.start(paused);
    GameState before = match.state();
    KeyChanges keys;
    keys.press(1, KeyFlag::keyright);
    const TickReport r = match.tick(TickInput{keys, paused, false});
    EXPECT_FALSE(r.stepped);
    before.ships[1].keyright = true;
    EXPECT_TRUE(match.state() == before);

    match.state().ships[2].energy = -1;
    const TickReport end = match.tick(TickInput{{}, SettingValues{}, false});
    ASSERT_TRUE(end.stepped);
    EXPECT_EQ(end.status[2].energy, -1) << "the panel shows the energy as the steps left it";
    ASSERT_EQ(end.end.count, 1);
    EXPECT_EQ(end.end.wins[1], (Win{Winner::player1, 1}));
    EXPECT_TRUE(end.restarttune());
    EXPECT_EQ(match.state().wins1, 1);
    EXPECT_EQ(match.state().ships[2].energy, 100);
}

// A source that hands out recorded inputs, or waits.
class Recorded final : public TickSource {
public:
    std::optional<TickInput> next(const TickInput& local) override
    {
        seen.push_back(local);
        if (inputs.empty()) {
            return std::nullopt;
        }
        TickInput input = inputs.front();
        inputs.erase(inputs.begin());
        return input;
    }
    std::vector<TickInput> inputs;
    std::vector<TickInput> seen;
};

struct CountingSink final : ReportSink {
    void showreport(const TickReport& report) override { reports.push_back(report); }
    std::vector<TickReport> reports;
};

// Guards against a driver that ticks while its source waits, loses the keys pressed meanwhile, plays a
// "Start New!" locally while a source decides the inputs, or records a tick's input without its new game.
TEST(MatchDriverTest, SourceDecidesEachTickAndTheKeysWait)
{
    const SpriteSheets sheets = loadspritesheets();
    Pcg32 random(11);
    CountingSink sink;
    MatchDriver driver(random, sheets, sink);
    driver.start(SettingValues{});
    ASSERT_EQ(sink.reports.size(), 1U);
    EXPECT_TRUE(sink.reports[0].newgame);

    // Local play: the click is played at once and recorded with the next tick.
    driver.keys().press(1, KeyFlag::keyright);
    driver.newgame(SettingValues{});
    driver.keys().press(2, KeyFlag::keyleft);
    driver.tick(SettingValues{});
    EXPECT_TRUE(driver.lastinput().newgame);
    KeyChanges after;
    after.press(2, KeyFlag::keyleft);
    EXPECT_TRUE(driver.lastinput().keys == after) << "keys before the click are gone with it";
    EXPECT_FALSE(driver.state().ships[1].keyright);
    EXPECT_TRUE(driver.state().ships[2].keyleft);

    Recorded source;
    driver.setsource(&source);
    const GameState waiting = driver.state();
    driver.keys().press(1, KeyFlag::keycharge);
    driver.newgame(SettingValues{});
    driver.tick(SettingValues{});
    EXPECT_TRUE(driver.state() == waiting) << "no input, no tick, no new game";
    ASSERT_EQ(source.seen.size(), 1U);
    EXPECT_TRUE(source.seen[0].newgame);

    KeyChanges recorded;
    recorded.press(1, KeyFlag::keyup);
    source.inputs.push_back(TickInput{recorded, SettingValues{}, false});
    const int angle = driver.state().ships[1].angle;
    driver.tick(SettingValues{});
    EXPECT_EQ(driver.state().ships[1].angle, angle + 1) << "the source's input is played, not the local one";
    EXPECT_FALSE(driver.state().ships[1].keycharge);
    EXPECT_TRUE(driver.lastinput() == (TickInput{recorded, SettingValues{}, false}));
    EXPECT_TRUE(driver.keys().empty()) << "the local keys went to the source with the tick";
}

}  // namespace
}  // namespace marvoke
