// Between a match and its replay file: a tick's input as file records and back, the generator that remembers its
// recent states, the recorder that cuts a session into matches, and the start of a match from a file's header.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "combat/match.h"
#include "game/random.h"
#include "replay/replayfile.h"

namespace marvoke::replay {

// Every new game draws exactly this many numbers: 18 seed heights, 2 x 1016 midpoint offsets, 4 x 20 for trees.
constexpr int newgameDraws = 2130;

std::array<std::int32_t, format::settings> settingsarray(const SettingValues& v);
SettingValues settingsvalues(const std::array<std::int32_t, format::settings>& a);

// The records of one tick: the settings that changed since `before`, Start New, then the key changes.
void encodetick(const TickInput& in, const SettingValues& before, TickEvents& out);
// The tick's input from its records, on top of the settings of the tick before.
TickInput decodetick(std::span<const ReplayEvent> events, const SettingValues& before);

// The game's generator, remembering its state before each of its last draws: a new game that began inside a
// tick (the end of the game before) can then be started again from the state it began with.
class TappedRandom final : public RandomSource {
public:
    static constexpr int remembered = 4096;  // a power of two, above newgameDraws
    explicit TappedRandom(std::uint64_t seed = 0) : pcg_(seed) {}

    int Random(int n) override
    {
        before_[static_cast<std::size_t>(draws_ % remembered)] = pcg_.state();
        ++draws_;
        return pcg_.Random(n);
    }
    Pcg32& generator() { return pcg_; }
    std::uint64_t state() const { return pcg_.state(); }
    std::uint64_t draws() const { return draws_; }
    // The state just before the draw `back` draws ago (1: the last draw); back is 1..remembered.
    std::uint64_t statebefore(int back) const
    {
        return before_[static_cast<std::size_t>((draws_ - static_cast<std::uint64_t>(back)) % remembered)];
    }

private:
    Pcg32 pcg_;
    std::array<std::uint64_t, remembered> before_{};
    std::uint64_t draws_ = 0;
};

// A whole run as one replay: the start, then every tick's input. Ticks beyond the size limit or the longest
// match a file may hold are not kept.
class TapeWriter {
public:
    TapeWriter(const ReplayHeader& start, std::size_t limit = format::maxFileSize);
    // One tick's input (the input Match::tick was given).
    void record(const TickInput& in);
    bool played() const { return played_; }  // an input of a player or a setting changed: someone played
    bool full() const { return full_; }
    std::uint32_t ticks() const { return writer_.ticks(); }
    std::vector<std::uint8_t> finish() const { return writer_.finish(); }
    // The records so far, for making the file elsewhere; the writer is left empty.
    ReplayWriter release() { return std::move(writer_); }

private:
    ReplayWriter writer_;
    SettingValues last_;
    std::size_t limit_;
    bool played_ = false;
    bool full_ = false;
};

// The counters a new game leaves alone.
struct Counters {
    int wins1 = 0;
    int wins2 = 0;
    int aimovetime = 0;
    int aimovedir = 0;
};
Counters countersof(const GameState& s);

// The file header of a match whose new game began with the generator in state `randombefore`.
ReplayHeader headerof(StartKind kind, std::uint64_t seed, std::uint64_t randombefore, const Counters& counters,
                      const SettingValues& settings);

// Cuts a session into matches, one from each new game to the next, and keeps those in which someone played.
// Its one input per tick is the TickInput the match was given, with the report it gave back.
class MatchRecorder {
public:
    static constexpr std::size_t defaultLimit = 4U << 20U;  // a match's file stops growing at 4 MiB

    MatchRecorder(const TappedRandom& random, std::uint64_t seed, std::size_t limit = defaultLimit);

    // A new game played outside a tick, just now: the session's start-up (Match::start) or Match::newgame.
    void started(StartKind kind, const GameState& state, const SettingValues& settings);
    // One tick: its input and what it reported, with the state after it. A "Start New!" in the input begins a
    // match, unless started() has been told of it already.
    void record(const TickInput& in, const TickReport& report, const GameState& after);
    // Ends the match being recorded, as when the window closes or a replay is about to play.
    void stop();
    // The matches finished since the last call in which someone played, oldest first. Their files are made by
    // ReplayWriter::finish(), which copies every record and sums them (milliseconds for a long match), so the
    // caller can leave that to the thread that writes them.
    std::vector<ReplayWriter> takeFinished();
    bool recording() const { return tape_.has_value(); }

private:
    void begin(const ReplayHeader& header);
    void end();
    void snapshot(const GameState& state);

    const TappedRandom& random_;
    std::uint64_t seed_;
    std::size_t limit_;
    std::optional<TapeWriter> tape_;
    std::vector<ReplayWriter> finished_;
    // Between ticks: what a new game starting now would begin with.
    std::uint64_t randomnow_ = 0;
    Counters counters_;
    bool startedsince_ = false;  // started() since the last tick
};

// Plays a replay's ticks as inputs, after beginreplay has set its match up.
class TapePlayer {
public:
    explicit TapePlayer(const Replay& replay);
    // The next tick's input; nothing after the last tick.
    std::optional<TickInput> next();
    std::uint32_t played() const { return cursor_.played(); }
    std::uint32_t total() const { return total_; }

private:
    Replay::Cursor cursor_;
    SettingValues last_;
    std::uint32_t total_;
};

// The parts of a replay's start around the new game a front end plays itself: before it, the generator's state
// and the computer's walk direction; after it, the win counts and the walk counter.
void beforestart(const ReplayHeader& h, Pcg32& random, GameState& state);
void afterstart(const ReplayHeader& h, GameState& state);

// The whole start of a replay on a match of its own (headless players and tests).
TickReport beginreplay(const ReplayHeader& h, Match& match, Pcg32& random);

}  // namespace marvoke::replay
