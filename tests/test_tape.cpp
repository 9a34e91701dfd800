// Recording and replaying matches without a window: a tick's input survives the file, every new game draws
// the numbers the recorder counts on, and each match cut from a busy session (game ends, "Start New!" between
// and inside ticks, settings and Pause changed) replays to the same state tick for tick.
#include <gtest/gtest.h>

#include <vector>

#include "game/hash.h"
#include "replay/tape.h"

namespace marvoke::replay {
namespace {

TEST(Tape, ATicksInputSurvivesItsRecords)
{
    SettingValues before;
    SettingValues changed;
    changed.spinEdit1 = 10000;
    changed.spinEdit3 = 5;
    changed.checkBox1 = true;
    changed.checkBox2 = true;
    changed.radioGroup1 = 1;
    KeyChanges keys;
    keys.press(1, KeyFlag::keyup);
    keys.press(2, KeyFlag::keysuper);
    keys.write(2, KeyFlag::keycharge, false);
    keys.write(1, KeyFlag::keysuper, false);
    KeyChanges all;
    for (int ship = 1; ship <= 2; ++ship) {
        for (const KeyFlagInfo& k : keyTable) {
            all.write(ship, k.flag, ship == 1);
        }
    }
    const std::vector<TickInput> inputs = {
        TickInput{},
        TickInput{keys, before, false},
        TickInput{{}, changed, false},
        TickInput{keys, changed, true},
        TickInput{all, before, true},
    };
    for (const TickInput& in : inputs) {
        TickEvents events;
        encodetick(in, before, events);
        EXPECT_EQ(decodetick(events.view(), before), in);
        ReplayWriter w(ReplayHeader{.gameVersion = "1.1"});
        w.tick(events.view());
        const ReplayRead read = Replay::read(w.finish());
        ASSERT_TRUE(read.ok()) << read.error;
        TapePlayer player(*read.replay);
        const std::optional<TickInput> back = player.next();
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, in);
        EXPECT_FALSE(player.next().has_value());
    }
    TickEvents none;
    encodetick(TickInput{{}, changed, false}, changed, none);
    EXPECT_EQ(none.count, 0) << "unchanged settings need no record";
}

// The recorder finds a new game's starting state by counting back this many draws.
TEST(Tape, EveryNewGameDrawsTheSameNumberOfNumbers)
{
    for (std::uint64_t seed : {1ULL, 2ULL, 77ULL, 123456789ULL}) {
        TappedRandom random(seed);
        Match match(random);
        SettingValues settings;
        std::uint64_t before = random.draws();
        static_cast<void>(match.start(settings));
        EXPECT_EQ(random.draws() - before, static_cast<std::uint64_t>(newgameDraws)) << seed;
        for (int i = 0; i < 5; ++i) {
            settings.spinEdit1 = i * 1000;
            before = random.draws();
            static_cast<void>(match.newgame(settings));
            EXPECT_EQ(random.draws() - before, static_cast<std::uint64_t>(newgameDraws)) << seed;
        }
    }
}

// The hash of what decides the game from here on. A new game empties the shot lists by their counts and leaves
// the dead slots behind them as they were; nothing reads those, and a replay that starts at that new game
// cannot know them, so they are left out.
std::uint64_t livehash(const GameState& s)
{
    GameState live = s;
    for (TColpoList& list : live.colpi) {
        for (int d = list.count + 1; d <= limits::shotsPerList; ++d) {
            list.items[d] = TColpo{};
        }
    }
    return hashState(live);
}

// A match as the session saw it: its recorded file and the state hash after each of its ticks.
struct Seen {
    std::vector<std::uint64_t> hashes;
    bool input = false;  // a key or a setting changed: the recorder keeps it
};

struct Session {
    std::vector<std::vector<std::uint8_t>> files;
    std::vector<Seen> seen;  // the matches the recorder was expected to keep, in order
    int gameends = 0;
    int startnews = 0;
};

// A busy session: the computer against a key storm on the left ship, hard blasts, settings and Pause changed
// now and then, "Start New!" both between ticks (the window) and inside a tick's input (a network session).
Session playsession(std::uint64_t seed, int ticks, int storm, bool changes = true)
{
    Session out;
    TappedRandom random(seed);
    Pcg32 keys(seed + 99);
    Match match(random);
    MatchRecorder recorder(random, seed);
    SettingValues settings;
    settings.radioGroup1 = 1;
    settings.trackBar1 = 0;
    settings.trackBar2 = 10;
    settings.spinEdit3 = 3;
    static_cast<void>(match.start(settings));
    recorder.started(StartKind::startup, match.state(), settings);
    out.seen.emplace_back();
    SettingValues last = settings;
    for (int t = 1; t <= ticks; ++t) {
        TickInput in{{}, settings, false};
        for (const KeyFlagInfo& k : keyTable) {
            if (keys.Random(1000) < storm) {
                in.keys.write(1, k.flag, keys.Random(2) == 1);
            }
        }
        if (changes && t % 997 == 0) {
            settings.spinEdit3 = 1 + keys.Random(5);
            settings.checkBox1 = !settings.checkBox1;
        }
        settings.checkBox2 = changes && t % 1500 >= 1480;  // a pause of 20 ticks
        in.settings = settings;
        bool between = false;
        if (t % 2100 == 0) {
            // The window: the click plays the new game at once, the next tick's input tells of it.
            static_cast<void>(match.newgame(settings));
            recorder.started(StartKind::newgame, match.state(), settings);
            between = true;
        } else if (t % 2100 == 1050) {
            in.newgame = true;  // a network session: the new game comes first in the tick
        }
        if (between || in.newgame) {
            ++out.startnews;
            out.seen.emplace_back();
        }
        TickInput played = in;
        played.newgame = in.newgame && !between;
        const TickReport report = match.tick(played);
        TickInput told = in;
        told.newgame = in.newgame || between;
        recorder.record(told, report, match.state());
        out.seen.back().hashes.push_back(livehash(match.state()));
        out.seen.back().input = out.seen.back().input || !in.keys.empty() || in.settings != last;
        last = in.settings;
        if (report.end.count > 0) {
            ++out.gameends;
            out.seen.emplace_back();
        }
    }
    recorder.stop();
    for (const ReplayWriter& finished : recorder.takeFinished()) {
        out.files.push_back(finished.finish());
    }
    std::erase_if(out.seen, [](const Seen& m) { return !m.input; });
    return out;
}

TEST(Tape, EveryRecordedMatchReplaysToTheSameStates)
{
    const Session s = playsession(5, 12000, 40);
    ASSERT_GE(s.gameends, 3) << "the session should see games end";
    ASSERT_GE(s.startnews, 6);
    ASSERT_EQ(s.files.size(), s.seen.size());
    for (std::size_t m = 0; m < s.files.size(); ++m) {
        const ReplayRead read = Replay::read(s.files[m]);
        ASSERT_TRUE(read.ok()) << read.error;
        const ReplayHeader& h = read.replay->header();
        EXPECT_EQ(h.start, m == 0 ? StartKind::startup : StartKind::newgame);
        EXPECT_EQ(h.seed, 5U);
        ASSERT_EQ(h.ticks, s.seen[m].hashes.size()) << "match " << m;
        Pcg32 random;
        Match match(random);
        static_cast<void>(beginreplay(h, match, random));
        TapePlayer player(*read.replay);
        for (std::size_t t = 0; t < s.seen[m].hashes.size(); ++t) {
            const std::optional<TickInput> in = player.next();
            ASSERT_TRUE(in.has_value());
            static_cast<void>(match.tick(*in));
            ASSERT_EQ(livehash(match.state()), s.seen[m].hashes[t]) << "match " << m << ", tick " << t + 1;
        }
        EXPECT_FALSE(player.next().has_value());
    }
}

TEST(Tape, MatchesNobodyPlayedAreNotKept)
{
    // The computer beats a player who never touches a key, and "Start New!" is clicked now and then: games
    // end and begin, and nothing is kept, however long the window stays open.
    const Session idle = playsession(8, 12000, 0, false);
    EXPECT_GE(idle.gameends, 1);
    EXPECT_GE(idle.startnews, 5);
    EXPECT_TRUE(idle.files.empty());
}

TEST(Tape, AMatchStopsGrowingAtItsLimit)
{
    TappedRandom random(4);
    Match match(random);
    MatchRecorder recorder(random, 4, 1000);
    SettingValues settings;
    static_cast<void>(match.start(settings));
    recorder.started(StartKind::startup, match.state(), settings);
    for (int t = 0; t < 5000; ++t) {
        TickInput in{{}, settings, false};
        in.keys.write(1, t % 2 == 0 ? KeyFlag::keyleft : KeyFlag::keyright, true);
        recorder.record(in, match.tick(in), match.state());
    }
    recorder.stop();
    const auto matches = recorder.takeFinished();
    ASSERT_EQ(matches.size(), 1U);
    const std::vector<std::uint8_t> file = matches[0].finish();
    EXPECT_LT(file.size(), 1010U);
    const ReplayRead read = Replay::read(file);
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_LT(read.replay->header().ticks, 5000U);
    EXPECT_GT(read.replay->header().ticks, 100U);
}

// Guards against a window left open for days recording a match no reader accepts: idle ticks cost almost no
// bytes, so the size limit alone never stops them; the tape stops at the longest match a file may hold.
TEST(Tape, AMatchStopsAtTheLongestAFileHolds)
{
    SettingValues settings;
    TapeWriter tape(headerof(StartKind::startup, 1, 2, Counters{}, settings));
    TickInput pressed{{}, settings, false};
    pressed.keys.write(1, KeyFlag::keyleft, true);
    tape.record(pressed);
    const TickInput idle{{}, settings, false};
    for (std::uint32_t t = 0; t < format::maxTicks + 100; ++t) {
        tape.record(idle);
    }
    EXPECT_TRUE(tape.full());
    EXPECT_EQ(tape.ticks(), format::maxTicks);
    const ReplayRead read = Replay::read(tape.finish());
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.replay->header().ticks, format::maxTicks);
}

}  // namespace
}  // namespace marvoke::replay
