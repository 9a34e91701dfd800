// The headless simulator: repeatable runs, a complete record of the random draws, key scripts, and a game loop
// that never touches the heap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/match.h"
#include "sim/invariants.h"
#include "sim/keys.h"
#include "sim/simulator.h"
#include "support/counting_new.h"
#include "support/scripted_random.h"
#include "terrain/crater.h"

namespace marvoke::sim {
namespace {

// A busy match: the computer against a storm of keys on both ships, hard blasts so that games end.
SimConfig busyconfig(std::uint64_t seed)
{
    SimConfig config;
    config.seed = seed;
    config.settings.radioGroup1 = 1;
    config.settings.trackBar1 = 0;
    config.settings.trackBar2 = 10;
    config.settings.spinEdit3 = 5;
    config.settings.spinEdit1 = 50;
    return config;
}

KeyScript scripted()
{
    ScriptParse parsed = parsekeyscript(
        "# player 1 walks right, turns and fires a charged shot, then a super shot\n"
        "1 +p1.keyright +p1.keyup\n"
        "9 -p1.keyright -p1.keyup +p1.keycharge\n"
        "40 -p1.keycharge\n"
        "60 +p1.keysuper\n"
        "70 +p2.keyleft +p2.keycharge\n"
        "90 -p2.keyleft -p2.keycharge\n");
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    return parsed.script;
}

struct Outcome {
    GameState state;
    QImage screen;
    long redraws = 0;
};

Outcome play(const SimConfig& config, long ticks, int storm)
{
    Simulator sim(config);
    KeyScript script = scripted();
    KeyStorm keys(config.seed + 1000, storm);
    sim.start();
    for (long k = 1; k <= ticks; ++k) {
        KeyChanges changes;
        script.apply(k, changes);
        keys.apply(sim.state(), changes);
        sim.step(changes);
    }
    Outcome run{sim.state(), QImage(), sim.redraws()};
    if (sim.rendering()) {
        run.screen = sim.screen().copy();
    }
    return run;
}

// Guards against hidden inputs (the clock, uninitialised fields, state kept between runs): the same seed and
// script must give the same game and the same picture; another seed must give another game.
TEST(Simulator, SameSeedAndScriptGiveTheSameGame)
{
    const Outcome a = play(busyconfig(7), 3000, 20);
    const Outcome b = play(busyconfig(7), 3000, 20);
    EXPECT_GT(a.redraws, 10);
    EXPECT_GT(a.state.wins1 + a.state.wins2, 0) << "the run should cross at least one game end";
    EXPECT_TRUE(a.state == b.state);
    EXPECT_TRUE(a.screen == b.screen);

    const Outcome c = play(busyconfig(8), 3000, 20);
    EXPECT_FALSE(a.state.terrain == c.state.terrain);
}

// Guards against drawing that changes the game: with and without the backdrop and sprite layer the whole game
// state is the same, the ground outline's points included.
TEST(Simulator, DrawingDoesNotChangeTheGame)
{
    SimConfig drawn = busyconfig(11);
    SimConfig blind = drawn;
    blind.render = false;
    const Outcome a = play(drawn, 2000, 20);
    const Outcome b = play(blind, 2000, 20);
    EXPECT_EQ(a.redraws, b.redraws);
    EXPECT_TRUE(a.state == b.state);
}

// Guards against a random record that misses or misorders draws (which would make a trace useless for replay):
// a game fed back the recorded results in order reaches the same state, asking the same n at every draw.
TEST(Simulator, RecordedDrawsReplayTheGame)
{
    const SimConfig config = busyconfig(21);
    constexpr long ticks = 1500;
    std::vector<RandomCall> log;
    Simulator sim(config);
    sim.recordrandom(&log);
    sim.start();
    KeyStorm storm(5, 30);
    std::vector<KeyFlags> keys;
    for (long k = 1; k <= ticks; ++k) {
        KeyChanges changes;
        storm.apply(sim.state(), changes);
        keys.push_back(changes.applied(keyflags(sim.state())));
        sim.step(changes);
    }
    ASSERT_GT(log.size(), 2130U) << "the start alone draws 2130 times";

    std::vector<int> results;
    for (const RandomCall& call : log) {
        results.push_back(call.result);
    }
    SettingValues settings = config.settings;
    test::ScriptedRandom replay(results);
    replay.setFallback(-1);
    Match match(replay);
    match.start(settings);
    for (long k = 1; k <= ticks; ++k) {
        KeyChanges changes;
        for (int j = 1; j <= 2; ++j) {
            for (const KeyFlagInfo& f : keyTable) {
                changes.write(j, f.flag, keys[static_cast<std::size_t>(k - 1)][j][static_cast<std::size_t>(f.flag)]);
            }
        }
        match.tick(TickInput{changes, settings, false});
    }
    ASSERT_EQ(replay.calls().size(), log.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        ASSERT_EQ(replay.calls()[i].first, log[i].n) << "draw " << i;
    }
    EXPECT_TRUE(sim.state() == match.state());
}

// Guards against misread key scripts: flags are set and cleared just before their tick, in the order given,
// and a malformed line is refused with its line number.
TEST(KeyScript, ParsesAndAppliesChangesBeforeTheirTick)
{
    ScriptParse parsed = parsekeyscript("  # warm-up\n\n2 +p1.keyup +p2.keysuper\t+p2.keysuper\n"
                                        "2 -p1.keyup +p1.keyup\n5 +p2.keyleft # walk\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    GameState s;
    const auto apply = [&](long tick) {
        KeyChanges changes;
        parsed.script.apply(tick, changes);
        changes.apply(s);
    };
    apply(1);
    EXPECT_FALSE(s.ships[1].keyup);
    apply(2);
    EXPECT_TRUE(s.ships[1].keyup) << "the last change of a tick wins";
    EXPECT_TRUE(s.ships[2].keysuper);
    apply(4);
    EXPECT_FALSE(s.ships[2].keyleft);
    apply(5);
    EXPECT_TRUE(s.ships[2].keyleft);

    struct Bad {
        const char* text;
        const char* says;
    };
    for (const Bad& bad : {Bad{"0 +p1.keyup\n", "line 1"}, Bad{"+p1.keyup\n", "line 1"},
                           Bad{"1 +p1.keyup\n2 +p3.keyup\n", "line 2"}, Bad{"3 p1.keyup\n", "line 1"},
                           Bad{"3 +p1.keyfire\n", "line 1"}, Bad{"3x +p1.keyup\n", "line 1"},
                           Bad{"\n\n7 +p2.keyup -p2\n", "line 3"}}) {
        const ScriptParse result = parsekeyscript(bad.text);
        EXPECT_FALSE(result.ok()) << bad.text;
        EXPECT_NE(result.error.find(bad.says), std::string::npos) << bad.text << " -> " << result.error;
    }
}

// Guards against a soak that cannot fail: each kind of damage to a running game's state is reported, and the
// undamaged state passes.
TEST(InvariantChecker, ReportsEachBrokenRule)
{
    Simulator sim(busyconfig(5));
    sim.start();
    for (int k = 0; k < 300; ++k) {
        sim.step();
    }
    GameState start = sim.state();
    ASSERT_FALSE(start.newscene);
    start.fronttrees[3].visible = false;
    TickReport stepped;
    stepped.stepped = true;
    {
        InvariantChecker fresh(start);
        const Violation none = fresh.check(start, stepped);
        EXPECT_FALSE(none) << describe(none);
    }

    struct Damage {
        const char* says;
        void (*apply)(GameState&);
    };
    const Damage damages[] = {
        {"shot list count", [](GameState& s) { s.colpi[s.curcolpi].count = 21; }},
        {"shot list count", [](GameState& s) { s.colpi[s.nextcolpi].count = -1; }},
        {"shot lists not 1 and 2", [](GameState& s) { s.nextcolpi = s.curcolpi; }},
        {"ship column", [](GameState& s) { s.ships[2].x = 772 - 16 + 1; }},
        {"ship column", [](GameState& s) { s.ships[1].x = 20 - 16 - 1; }},
        {"pushed further", [](GameState& s) { s.ships[1].pos = 772 + 461; }},
        {"energy above 100", [](GameState& s) { s.ships[2].energy = 101; }},
        {"energy below 0", [](GameState& s) { s.ships[1].energy = -1; }},
        {"charge", [](GameState& s) { s.ships[1].charge = 201; }},
        {"ground raised", [](GameState& s) { s.terrain[400] += 1; }},
        {"ground height out of range", [](GameState& s) { s.terrain[401] = crater::deepestGround - 1; }},
        {"column it may not", [](GameState& s) { s.terrain[0] -= 1; }},
        {"column it may not", [](GameState& s) { s.terrain[792] -= 1; }},
        {"column it may not", [](GameState& s) { s.terrain[1000] -= 1; }},
        {"front tree moved or came back", [](GameState& s) { s.fronttrees[5].x += 1; }},
        {"front tree moved or came back", [](GameState& s) { s.fronttrees[3].visible = true; }},
        {"back tree changed", [](GameState& s) { s.backtrees[2].visible = false; }},
        {"ridge changed", [](GameState& s) { s.mountainpoints[300].y += 1; }},
        {"win counts", [](GameState& s) { s.wins1 += 2; }},
        {"a new game without a win", [](GameState& s) { s.newscene = true; }},
        {"computer's walk", [](GameState& s) { s.aimovetime = 150; }},
        {"fire delay", [](GameState& s) { s.aifiredelay = -2; }},
        {"faster sideways", [](GameState& s) {
             TColpoList& l = s.colpi[s.curcolpi];
             l.count = 1;
             l.items[1].vx = -2301;
         }},
        {"frame", [](GameState& s) {
             TColpoList& l = s.colpi[s.curcolpi];
             l.count = 1;
             l.items[1].frame = 2;
         }},
    };
    for (const Damage& damage : damages) {
        InvariantChecker checker(start);
        GameState broken = start;
        damage.apply(broken);
        const Violation v = checker.check(broken, stepped);
        ASSERT_TRUE(v) << damage.says;
        EXPECT_NE(describe(v).find(damage.says), std::string::npos) << damage.says << " -> " << describe(v);
    }
}

// Guards against a checker that mistakes Pause for a broken game: paused from the first tick, the new scene of
// the start stays and must pass ("a new game without a win" at tick 1 stopped every paused run); a "Start New!"
// while paused puts the ships back at their start, which passes too; and a paused tick that moves a ship or counts
// a win is still caught.
TEST(InvariantChecker, PausedTicksAndNewGamesWhilePausedPass)
{
    Simulator sim(busyconfig(11));
    sim.settings().checkBox2 = true;
    sim.start();
    ASSERT_TRUE(sim.state().newscene);
    InvariantChecker checker(sim.state());
    KeyStorm storm(12, 20);
    for (long k = 1; k <= 3000; ++k) {
        // Paused for stretches, with "Start New!" now and then in both states.
        if (k % 400 == 0) {
            sim.settings().checkBox2 = !sim.settings().checkBox2;
        }
        TickInput input{{}, sim.settings(), k % 170 == 0};
        storm.apply(sim.state(), input.keys);
        const TickReport report = sim.step(input);
        const Violation v = checker.check(sim.state(), report);
        ASSERT_FALSE(v) << "tick " << k << (sim.settings().paused() ? " (paused): " : ": ") << describe(v);
    }
    EXPECT_GT(sim.state().wins1 + sim.state().wins2, 0) << "the unpaused stretches ended no game";

    TickReport paused;
    struct Damage {
        const char* says;
        void (*apply)(GameState&);
    };
    const Damage damages[] = {
        {"win counts", [](GameState& s) { s.wins2 += 1; }},
        {"ship column", [](GameState& s) { s.ships[1].x = 0; }},
    };
    for (const Damage& damage : damages) {
        sim.settings().checkBox2 = false;
        sim.step();
        InvariantChecker fresh(sim.state());
        GameState broken = sim.state();
        damage.apply(broken);
        const Violation v = fresh.check(broken, paused);
        ASSERT_TRUE(v) << damage.says;
        EXPECT_NE(describe(v).find(damage.says), std::string::npos) << damage.says << " -> " << describe(v);
    }
}

// Guards against heap allocation in the game loop (a std::vector or std::string in a step, a QImage copied or
// converted in the sprite layer, a QPainter opened per frame): thousands of busy ticks, with shots in flight,
// blasts, computer aiming and game ends, allocate nothing in the game logic, and nothing in the drawing of the
// ticks without a backdrop redraw (whose QPainters allocate).
TEST(Simulator, TicksAllocateNothing)
{
    for (const bool render : {false, true}) {
        SCOPED_TRACE(render ? "drawn" : "game logic only");
        SimConfig config = busyconfig(3);
        config.render = render;
        Simulator sim(config);
        KeyStorm storm(9, 25);
        sim.start();
        for (int k = 0; k < 50; ++k) {
            sim.step();  // first use of every path outside the count
        }
        int mostshots = 0;
        long allocations = 0;
        long redrawticks = 0;
        {
            const test::heap::Counting counting;
            for (int k = 0; k < 6000; ++k) {
                KeyChanges changes;
                storm.apply(sim.state(), changes);
                const long before = test::heap::allocations();
                const TickReport report = sim.step(changes);
                if (!render || framesteps(report).redraws() == 0) {
                    allocations += test::heap::allocations() - before;
                } else {
                    ++redrawticks;
                }
                mostshots = std::max(mostshots, sim.state().colpi[sim.state().curcolpi].count);
            }
        }
        EXPECT_EQ(allocations, 0);
        EXPECT_GE(mostshots, 5);
        EXPECT_GT(sim.redraws(), 100);
        EXPECT_GT(sim.state().wins1 + sim.state().wins2, 0);
        EXPECT_LT(redrawticks, 3000) << "most ticks are counted";
    }
}

}  // namespace
}  // namespace marvoke::sim
