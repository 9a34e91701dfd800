// Ticks to records and back, the match recorder's cuts, and the start of a replayed match.
#include "replay/tape.h"

#include "game/version.h"

namespace marvoke::replay {

namespace {

// Setting records and header arrays are indexed by position in settingTable, so settingsarray and
// settingsvalues stay in bounds only while both sizes agree.
static_assert(format::settings == static_cast<int>(settingTable.size()));
static_assert(format::keyFlags == 2 * KeyChanges::flagsPerShip);

void push(TickEvents& out, const ReplayEvent& e)
{
    // Anything past the array's end is dropped, so count never exceeds maxEventsPerTick. A tick
    // from encodetick pushes at most one event per setting, one Start New and one per key flag.
    if (out.count < format::maxEventsPerTick) {
        out.events[static_cast<std::size_t>(out.count++)] = e;
    }
}

}  // namespace

std::array<std::int32_t, format::settings> settingsarray(const SettingValues& v)
{
    std::array<std::int32_t, format::settings> a{};
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = settingTable[i].get(v);
    }
    return a;
}

SettingValues settingsvalues(const std::array<std::int32_t, format::settings>& a)
{
    SettingValues v;
    for (std::size_t i = 0; i < a.size(); ++i) {
        settingTable[i].set(v, a[i]);
    }
    return v;
}

void encodetick(const TickInput& in, const SettingValues& before, TickEvents& out)
{
    out.count = 0;
    // Only settings that differ from the tick before are written. The event's index is the table
    // position, so reordering settingTable would change what existing files mean.
    for (std::size_t i = 0; i < settingTable.size(); ++i) {
        const int value = settingTable[i].get(in.settings);
        if (value != settingTable[i].get(before)) {
            push(out, ReplayEvent{EventKind::setting, static_cast<int>(i), value});
        }
    }
    if (in.newgame) {
        push(out, ReplayEvent{EventKind::startnew, 0, 0});
    }
    // One index covers both ships: k from 0 to flagsPerShip - 1 is ship 1, and k = flagsPerShip is
    // flag 0 of ship 2. decodetick undoes this with the same division and remainder.
    for (int k = 0; k < format::keyFlags; ++k) {
        const std::optional<bool> c = in.keys.change(1 + k / KeyChanges::flagsPerShip,
                                                     static_cast<KeyFlag>(k % KeyChanges::flagsPerShip));
        // An empty optional means the key did not change and gives no record; a change to false is
        // recorded as 0.
        if (c) {
            push(out, ReplayEvent{EventKind::key, k, *c ? 1 : 0});
        }
    }
}

TickInput decodetick(std::span<const ReplayEvent> events, const SettingValues& before)
{
    TickInput in;
    // Records hold changes only, so ticks must be decoded in order, each on the settings the
    // previous one produced.
    in.settings = before;
    for (const ReplayEvent& e : events) {
        switch (e.kind) {
        case EventKind::setting:
            settingTable[static_cast<std::size_t>(e.index)].set(in.settings, e.value);
            break;
        case EventKind::startnew:
            in.newgame = true;
            break;
        case EventKind::key:
            in.keys.write(1 + e.index / KeyChanges::flagsPerShip,
                          static_cast<KeyFlag>(e.index % KeyChanges::flagsPerShip), e.value != 0);
            break;
        }
    }
    return in;
}

TapeWriter::TapeWriter(const ReplayHeader& start, std::size_t limit)
    : writer_(start), last_(settingsvalues(start.settings)), limit_(limit)
{
}

void TapeWriter::record(const TickInput& in)
{
    TickEvents events;
    // Encoding compares with last_, so it has to come before last_ takes this tick's settings.
    encodetick(in, last_, events);
    last_ = in.settings;
    if (full_) {
        return;
    }
    writer_.tick(events.view());
    played_ = played_ || events.count > 0;
    // The size is checked after the tick, so a file stops growing at the first tick past the limit; a match
    // left running for days stops at the longest a file may hold.
    full_ = writer_.size() >= limit_ || writer_.ticks() >= format::maxTicks;
}

Counters countersof(const GameState& s)
{
    return Counters{s.wins1, s.wins2, s.aimovetime, s.aimovedir};
}

ReplayHeader headerof(StartKind kind, std::uint64_t seed, std::uint64_t randombefore, const Counters& counters,
                      const SettingValues& settings)
{
    ReplayHeader h;
    h.gameVersion = marvoke::gameVersion();
    h.start = kind;
    h.seed = seed;
    // Playback restores the generator from this state; beforestart does not use the seed.
    h.random = randombefore;
    h.wins1 = counters.wins1;
    h.wins2 = counters.wins2;
    h.aimovetime = counters.aimovetime;
    h.aimovedir = counters.aimovedir;
    h.width = static_cast<std::uint16_t>(settings.gameWidth());
    h.height = static_cast<std::uint16_t>(settings.gameHeight());
    h.settings = settingsarray(settings);
    return h;
}

MatchRecorder::MatchRecorder(const TappedRandom& random, std::uint64_t seed, std::size_t limit)
    : random_(random), seed_(seed), limit_(limit)
{
}

void MatchRecorder::begin(const ReplayHeader& header)
{
    // The match before is closed first, or emplace would destroy its records before they reach
    // finished_.
    end();
    tape_.emplace(header, limit_);
}

void MatchRecorder::end()
{
    if (tape_ && tape_->played()) {
        // Releasing moves the writer out of the tape, which is then reset and not used again.
        finished_.push_back(tape_->release());
    }
    tape_.reset();
}

void MatchRecorder::snapshot(const GameState& state)
{
    randomnow_ = random_.state();
    counters_ = countersof(state);
}

void MatchRecorder::started(StartKind kind, const GameState& state, const SettingValues& settings)
{
    // The new game must be the generator's latest work, with no draw since. After 5000 draws, its
    // start is the state before draw 2870 (5000 - 2130), still among the 4096 remembered.
    begin(headerof(kind, seed_, random_.statebefore(newgameDraws), countersof(state), settings));
    startedsince_ = true;
    snapshot(state);
}

void MatchRecorder::record(const TickInput& in, const TickReport& report, const GameState& after)
{
    TickInput tick = in;
    if (in.newgame) {
        // The new game came first in this tick, or was played just before it: either way it began from the
        // state the last tick left.
        if (!startedsince_) {
            // The snapshot from the end of the last tick supplies the generator state and
            // counters. The header takes this tick's settings, so the first record repeats none of
            // them.
            begin(headerof(StartKind::newgame, seed_, randomnow_, counters_, in.settings));
        }
        // The header already stands for this new game; a Start New record in the first tick would
        // ask for another on playback.
        tick.newgame = false;
    }
    startedsince_ = false;
    // Without a tape, before the first match or after stop(), the input is dropped, but the
    // snapshot below is still taken.
    if (tape_) {
        tape_->record(tick);
    }
    // The deciding tick is already on the old tape, so the cut falls between it and the next tick.
    if (report.end.count > 0) {
        // The status step began the next game as the tick's last draws; the win is counted after it.
        begin(headerof(StartKind::newgame, seed_, random_.statebefore(newgameDraws), countersof(after), in.settings));
    }
    snapshot(after);
}

void MatchRecorder::stop()
{
    end();
}

std::vector<ReplayWriter> MatchRecorder::takeFinished()
{
    std::vector<ReplayWriter> out;
    out.swap(finished_);
    return out;
}

TapePlayer::TapePlayer(const Replay& replay)
    : cursor_(replay.cursor()), last_(settingsvalues(replay.header().settings)), total_(replay.header().ticks)
{
}

std::optional<TickInput> TapePlayer::next()
{
    TickEvents events;
    if (!cursor_.next(events)) {
        return std::nullopt;
    }
    TickInput in = decodetick(events.view(), last_);
    // Keeps step with TapeWriter, which encoded each tick against the settings of the one before.
    last_ = in.settings;
    return in;
}

void beforestart(const ReplayHeader& h, Pcg32& random, GameState& state)
{
    random.setState(h.random);
    state.aimovedir = h.aimovedir;
}

void afterstart(const ReplayHeader& h, GameState& state)
{
    state.wins1 = h.wins1;
    state.wins2 = h.wins2;
    state.aimovetime = h.aimovetime;
    state.aimovedir = h.aimovedir;
}

TickReport beginreplay(const ReplayHeader& h, Match& match, Pcg32& random)
{
    // The generator must be set before the new game draws from it, and match must draw from this
    // same generator. The counters follow afterwards, replacing whatever the start left in them.
    beforestart(h, random, match.state());
    const SettingValues settings = settingsvalues(h.settings);
    const TickReport report = h.start == StartKind::startup ? match.start(settings) : match.newgame(settings);
    afterstart(h, match.state());
    return report;
}

}  // namespace marvoke::replay
