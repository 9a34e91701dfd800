// Reading and checking a Standard MIDI File before the synthesiser sees it, and what the tune needs to play.
#include "music/midifile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <queue>
#include <limits>
#include <optional>
#include <set>
#include <tuple>

namespace marvoke {
namespace {

// The header chunk: its id and length, then the three fields the format defines; a longer header carries more
// that is skipped.
namespace headerfield {
constexpr std::size_t length = 4;
constexpr std::size_t format = 8;
constexpr std::size_t tracks = 10;
constexpr std::size_t division = 12;
constexpr std::size_t end = 14;
}  // namespace headerfield
constexpr std::uint32_t knownHeaderBytes = 6;
constexpr std::size_t chunkHeaderBytes = 8;
constexpr int maxVarLenBytes = 4;
constexpr int channels = 16;
constexpr std::uint32_t smpteDivision = 0x8000;

enum : std::uint8_t {
    metaEvent = 0xFF,
    sysExEvent = 0xF0,
    sysExEscape = 0xF7,
    metaText = 0x01,
    metaLyric = 0x05,
    metaEndOfTrack = 0x2F,
    metaTempo = 0x51,
    metaSmpteOffset = 0x54,
    metaTimeSignature = 0x58,
    metaKeySignature = 0x59,
    programChange = 0xC0,
    controlChange = 0xB0,
    noteOn = 0x90,
    bankSelect = 0,
};

std::uint32_t be32(std::span<const std::uint8_t> b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8)
        | std::uint32_t{b[at + 3]};
}

std::uint32_t be16(std::span<const std::uint8_t> b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 8) | std::uint32_t{b[at + 1]};
}

std::string hexByte(unsigned value)
{
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "0x%02X", value & 0xFFU);
    return text.data();
}

MidiCheck failure(MidiFault fault, std::string detail)
{
    MidiCheck check;
    check.fault = fault;
    check.detail = std::move(detail);
    return check;
}

// SMPTE time counts ticks of a frame; the player counts ticks of a quarter note at a tempo. With one quarter
// note per second (1001/1000 s at 30 drop-frame, which runs at 30000/1001 frames a second) a tick lasts as
// long as in the file.
struct FixedTempo {
    int division;
    int microsecondsPerQuarter;
};

std::optional<FixedTempo> smpteTempo(int framesPerSecond, int ticksPerFrame)
{
    constexpr int dropFrame = 29;
    switch (framesPerSecond) {
    case 24:
    case 25:
    case 30:
        return FixedTempo{framesPerSecond * ticksPerFrame, 1'000'000};
    case dropFrame:
        return FixedTempo{30 * ticksPerFrame, 1'001'000};
    default:
        return std::nullopt;
    }
}

// Visits items made of runs that are each in time order already (the events of one track, the runs in the
// order of their tracks) in the time order of all of them, the earlier run first at one time: a merge of the
// runs, in time n log(runs). Stops when visit returns false.
template <class T, class Tick, class Visit>
void inMergedOrder(const std::vector<T>& items, const std::vector<std::size_t>& starts, Tick tickOf, Visit visit)
{
    struct Head {
        std::int64_t tick;
        std::size_t run;
        std::size_t at;
        // The heap's top is the head that comes first.
        bool operator<(const Head& other) const { return std::tie(other.tick, other.run) < std::tie(tick, run); }
    };
    const auto end = [&](std::size_t run) { return run + 1 < starts.size() ? starts[run + 1] : items.size(); };
    std::priority_queue<Head> heads;
    for (std::size_t run = 0; run < starts.size(); ++run) {
        if (starts[run] < end(run)) {
            heads.push({tickOf(items[starts[run]]), run, starts[run]});
        }
    }
    while (!heads.empty()) {
        const Head h = heads.top();
        heads.pop();
        if (!visit(items[h.at])) {
            return;
        }
        if (h.at + 1 < end(h.run)) {
            heads.push({tickOf(items[h.at + 1]), h.run, h.at + 1});
        }
    }
}

// A note-on or program change on one channel; the player sends them in time order, the earlier track first
// at one time.
struct ChannelEvent {
    std::int32_t tick;
    std::uint16_t track;
    std::uint8_t value;
    bool isProgram;
};

struct Usage {
    std::array<std::set<int>, channels> banks;
    std::array<std::vector<ChannelEvent>, channels> events;
};

// One event as the normalised copy writes it: its status byte and the bytes after it, as they stand in the file.
struct Event {
    std::int64_t tick;
    std::uint8_t status;
    std::span<const std::uint8_t> rest;
    bool endOfTrack() const { return status == metaEvent && !rest.empty() && rest[0] == metaEndOfTrack; }
};

void appendVarLen(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    std::array<std::uint8_t, maxVarLenBytes + 1> bytes{};
    std::size_t n = 0;
    do {
        bytes[n++] = static_cast<std::uint8_t>(value & 0x7FU);
        value >>= 7;
    } while (value != 0 && n < bytes.size());
    while (n > 1) {
        out.push_back(static_cast<std::uint8_t>(bytes[--n] | 0x80U));
    }
    out.push_back(bytes[0]);
}

void appendBe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Writes the normalised copy: explicit deltas, running status only for a repeated channel status.
class TuneWriter {
public:
    void header(int format, int tracks, int division)
    {
        out_.insert(out_.end(), {'M', 'T', 'h', 'd'});
        appendBe(out_, knownHeaderBytes, 4);
        appendBe(out_, static_cast<std::uint32_t>(format), 2);
        appendBe(out_, static_cast<std::uint32_t>(tracks), 2);
        appendBe(out_, static_cast<std::uint32_t>(division), 2);
    }

    void beginTrack()
    {
        out_.insert(out_.end(), {'M', 'T', 'r', 'k', 0, 0, 0, 0});
        trackStart_ = out_.size();
        tick_ = 0;
        running_ = 0;
    }

    void event(const Event& e)
    {
        appendVarLen(out_, static_cast<std::uint32_t>(e.tick - tick_));
        tick_ = e.tick;
        if (e.status != running_) {
            out_.push_back(e.status);
        }
        running_ = e.status < sysExEvent ? e.status : 0;
        out_.insert(out_.end(), e.rest.begin(), e.rest.end());
    }

    void tempo(int microsecondsPerQuarter)
    {
        const std::array<std::uint8_t, 5> body{metaTempo, 3, static_cast<std::uint8_t>(microsecondsPerQuarter >> 16),
            static_cast<std::uint8_t>(microsecondsPerQuarter >> 8), static_cast<std::uint8_t>(microsecondsPerQuarter)};
        event({tick_, metaEvent, body});
    }

    void endOfTrack(std::int64_t tick)
    {
        static constexpr std::array<std::uint8_t, 2> body{metaEndOfTrack, 0};
        event({tick, metaEvent, body});
    }

    void endTrack()
    {
        const auto length = static_cast<std::uint32_t>(out_.size() - trackStart_);
        for (int i = 0; i < 4; ++i) {
            out_[trackStart_ - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * (3 - i)));
        }
    }

    std::vector<std::uint8_t>& bytes() { return out_; }

private:
    std::vector<std::uint8_t> out_;
    std::size_t trackStart_ = 0;
    std::int64_t tick_ = 0;
    std::uint8_t running_ = 0;
};

// What the reading of the whole file shares between its tracks.
struct Reading {
    TuneInfo tune;
    Usage usage;
    TuneWriter writer;
    bool smpte = false;
    bool mustNormalise = false;
    // Events of the tracks past the last the player holds, merged into that one once all are read.
    std::vector<Event> surplus;
    std::vector<std::size_t> surplusTracks;  // where each surplus track's events begin
    std::int64_t surplusEnd = 0;
};

class TrackReader {
public:
    TrackReader(std::span<const std::uint8_t> chunk, int trackNumber, bool merged, Reading& reading)
        : data_(chunk), track_(trackNumber), merged_(merged), reading_(reading)
    {
    }

    // Empty when the track is sound, else what is wrong with it.
    MidiCheck read()
    {
        while (pos_ < data_.size() && !ended_) {
            if (auto bad = readEvent(); !bad.ok()) {
                return bad;
            }
        }
        reading_.tune.lengthTicks = std::max(reading_.tune.lengthTicks, static_cast<int>(lastKept_));
        if (merged_) {
            reading_.surplusEnd = std::max(reading_.surplusEnd, lastKept_);
        }
        return {};
    }

private:
    std::string trackName() const { return std::to_string(track_ + 1); }

    MidiCheck fail(MidiFault fault, const std::string& what) const { return failure(fault, what + " in track " + trackName()); }

    MidiCheck cut() const
    {
        return failure(MidiFault::Truncated, "track " + trackName() + " ends in the middle of an event");
    }

    MidiCheck readEvent()
    {
        std::uint32_t delta = 0;
        if (auto bad = varLen(delta, "delta time"); !bad.ok()) {
            return bad;
        }
        tick_ += delta;
        if (tick_ > std::numeric_limits<int>::max()) {
            return failure(MidiFault::Unsupported, "it lasts too many ticks");
        }
        if (pos_ >= data_.size()) {
            return cut();
        }
        int status = data_[pos_];
        if (status < 0x80) {
            if (running_ == 0) {
                return fail(MidiFault::Damaged, "a data byte without a status byte");
            }
            status = running_;
        } else {
            ++pos_;
        }
        if (status >= sysExEvent) {
            running_ = 0;
        }
        switch (status) {
        case metaEvent:
            return meta();
        case sysExEvent:
            return sysEx();
        case sysExEscape:
            return escape();
        default:
            break;
        }
        if (status > sysExEvent) {
            return fail(MidiFault::Damaged, "an unknown event " + hexByte(static_cast<unsigned>(status)));
        }
        running_ = status;
        return channelEvent(static_cast<std::uint8_t>(status));
    }

    // Keeps the event for the normalised copy; kept says whether the player keeps it, so that it counts in the length.
    void deliver(std::uint8_t status, std::size_t from, bool kept)
    {
        if (kept) {
            lastKept_ = tick_;
        }
        const Event e{tick_, status, data_.subspan(from, pos_ - from)};
        if (!merged_) {
            reading_.writer.event(e);
        } else if (!e.endOfTrack()) {
            reading_.surplus.push_back(e);
        }
    }

    MidiCheck varLen(std::uint32_t& value, const char* what)
    {
        value = 0;
        for (int i = 0; i < maxVarLenBytes; ++i) {
            if (pos_ >= data_.size()) {
                return cut();
            }
            const std::uint8_t byte = data_[pos_++];
            value = (value << 7) | (byte & 0x7FU);
            if ((byte & 0x80U) == 0) {
                return {};
            }
        }
        return fail(MidiFault::Damaged, std::string("a ") + what + " longer than four bytes");
    }

    // A length and that many bytes after it: the body of a meta event, SysEx or escape.
    MidiCheck body(std::span<const std::uint8_t>& out, const char* what)
    {
        std::uint32_t length = 0;
        if (auto bad = varLen(length, what); !bad.ok()) {
            return bad;
        }
        if (length > data_.size() - pos_) {
            return cut();
        }
        out = data_.subspan(pos_, length);
        pos_ += length;
        return {};
    }

    MidiCheck channelEvent(std::uint8_t status)
    {
        const std::size_t from = pos_;
        const int type = status & 0xF0;
        const auto channel = static_cast<std::size_t>(status & 0x0F);
        const int dataBytes = (type == 0xC0 || type == 0xD0) ? 1 : 2;
        if (data_.size() - pos_ < static_cast<std::size_t>(dataBytes)) {
            return cut();
        }
        const int first = data_[pos_];
        const int second = dataBytes == 2 ? data_[pos_ + 1] : 0;
        if (first >= 0x80 || second >= 0x80) {
            return fail(MidiFault::Damaged, "a bad data byte");
        }
        pos_ += static_cast<std::size_t>(dataBytes);
        Usage& usage = reading_.usage;
        const auto at = [this](bool isProgram, int value) {
            return ChannelEvent{static_cast<std::int32_t>(tick_), static_cast<std::uint16_t>(track_),
                static_cast<std::uint8_t>(value), isProgram};
        };
        if (type == controlChange && first == bankSelect) {
            usage.banks[channel].insert(second);
        } else if (type == programChange) {
            usage.events[channel].push_back(at(true, first));
        } else if (type == noteOn && second > 0) {
            usage.events[channel].push_back(at(false, first));
        }
        deliver(status, from, true);
        return {};
    }

    MidiCheck sysEx()
    {
        const std::size_t from = pos_;
        std::span<const std::uint8_t> message;
        if (auto bad = body(message, "SysEx length"); !bad.ok()) {
            return bad;
        }
        // The player drops an empty one.
        if (!message.empty()) {
            reading_.tune.hasSysEx = true;
        }
        deliver(sysExEvent, from, !message.empty());
        return {};
    }

    // An F7 escape carries bytes the player cannot read: the normalised copy leaves it out.
    MidiCheck escape()
    {
        std::span<const std::uint8_t> skipped;
        if (auto bad = body(skipped, "SysEx escape length"); !bad.ok()) {
            return bad;
        }
        reading_.mustNormalise = true;
        return {};
    }

    MidiCheck meta()
    {
        const std::size_t from = pos_;
        if (pos_ >= data_.size()) {
            return cut();
        }
        const std::uint8_t type = data_[pos_++];
        std::span<const std::uint8_t> bytes;
        if (auto bad = body(bytes, "meta event length"); !bad.ok()) {
            return bad;
        }
        if (auto bad = metaLength(type, bytes.size()); !bad.ok()) {
            return bad;
        }
        bool kept = false;
        switch (type) {
        case metaEndOfTrack:
            ended_ = true;
            kept = true;
            break;
        case metaTempo:
            if ((bytes[0] | bytes[1] | bytes[2]) == 0) {
                return fail(MidiFault::Damaged, "a tempo of zero");
            }
            // SMPTE time needs no tempo: the copy keeps the one that times it.
            if (reading_.smpte) {
                return {};
            }
            kept = true;
            break;
        case metaTimeSignature:
            if (auto bad = timeSignature(bytes); !bad.ok()) {
                return bad;
            }
            break;
        case metaText:
        case metaLyric:
            kept = true;
            break;
        default:
            break;
        }
        deliver(metaEvent, from, kept);
        return {};
    }

    // The player refuses these meta events at any other length.
    MidiCheck metaLength(std::uint8_t type, std::size_t length) const
    {
        struct Fixed {
            std::uint8_t type;
            std::size_t length;
            const char* name;
        };
        static constexpr std::array<Fixed, 5> fixed{{
            {metaEndOfTrack, 0, "end-of-track"},
            {metaTempo, 3, "tempo"},
            {metaSmpteOffset, 5, "SMPTE offset"},
            {metaTimeSignature, 4, "time signature"},
            {metaKeySignature, 2, "key signature"},
        }};
        for (const Fixed& f : fixed) {
            if (f.type == type && f.length != length) {
                return fail(MidiFault::Damaged, std::string("a ") + f.name + " event of the wrong length");
            }
        }
        return {};
    }

    MidiCheck timeSignature(std::span<const std::uint8_t> bytes)
    {
        // The player turns 2^exponent into an int.
        constexpr int maxExponent = 30;
        const int numerator = bytes[0];
        const int exponent = bytes[1];
        if (exponent > maxExponent) {
            return fail(MidiFault::Damaged, "a bad time signature");
        }
        TuneInfo& tune = reading_.tune;
        if (tune.barTicks == 0 && numerator > 0) {
            const std::int64_t bar = std::int64_t{tune.division} * 4 * numerator >> exponent;
            tune.barTicks = static_cast<int>(std::clamp<std::int64_t>(bar, 1, std::numeric_limits<int>::max()));
        }
        return {};
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    int track_;
    bool merged_;
    Reading& reading_;
    std::int64_t tick_ = 0;
    std::int64_t lastKept_ = 0;
    int running_ = 0;
    bool ended_ = false;
};

// The presets a channel sounds: each bank it selects with every program it plays notes with, the program
// in force at the first note being 0 when no program change comes before it.
void collectPresets(Usage& usage, TuneInfo& tune)
{
    std::set<MidiPreset> presets;
    for (int channel = 0; channel < channels; ++channel) {
        auto& events = usage.events[static_cast<std::size_t>(channel)];
        std::vector<std::size_t> tracks;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (i == 0 || events[i].track != events[i - 1].track) {
                tracks.push_back(i);
            }
        }
        std::set<int> programs;
        int program = 0;
        bool anyNote = false;
        inMergedOrder(events, tracks, [](const ChannelEvent& e) { return std::int64_t{e.tick}; }, [&](const ChannelEvent& e) {
            if (e.isProgram) {
                program = e.value;
            } else {
                anyNote = true;
            }
            programs.insert(program);
            return true;
        });
        if (!anyNote) {
            continue;
        }
        if (channel == tunelimits::drumChannel) {
            for (int p : programs) {
                presets.insert({tunelimits::drumBank, p});
            }
            continue;
        }
        auto& banks = usage.banks[static_cast<std::size_t>(channel)];
        banks.insert(0);
        for (int b : banks) {
            for (int p : programs) {
                presets.insert({b, p});
            }
        }
    }
    tune.presets.assign(presets.begin(), presets.end());
}

// Ticks per quarter note as the player counts them; SMPTE time also gives the tempo that keeps its ticks' length.
MidiCheck readDivision(std::uint32_t division, Reading& reading, int& tempo)
{
    if ((division & smpteDivision) == 0) {
        if (division == 0) {
            return failure(MidiFault::Damaged, "a division of zero ticks per quarter note");
        }
        reading.tune.division = static_cast<int>(division);
        return {};
    }
    const int framesPerSecond = 0x100 - static_cast<int>(division >> 8);
    const int ticksPerFrame = static_cast<int>(division & 0xFFU);
    const std::optional<FixedTempo> fixed = smpteTempo(framesPerSecond, ticksPerFrame);
    if (!fixed) {
        return failure(MidiFault::Damaged, "an unknown SMPTE rate of " + std::to_string(framesPerSecond) + " frames a second");
    }
    if (ticksPerFrame == 0) {
        return failure(MidiFault::Damaged, "a division of zero ticks per frame");
    }
    reading.smpte = true;
    reading.mustNormalise = true;
    reading.tune.division = fixed->division;
    tempo = fixed->microsecondsPerQuarter;
    return {};
}

// The header's fields, held to what the player takes; pos is left after the header however long it is.
MidiCheck readHeader(std::span<const std::uint8_t> bytes, Reading& reading, std::size_t& pos)
{
    if (bytes.size() < headerfield::end) {
        return failure(MidiFault::Truncated, "the file ends inside its header");
    }
    const std::uint32_t headerLength = be32(bytes, headerfield::length);
    if (headerLength < knownHeaderBytes) {
        return failure(MidiFault::Damaged, "its header is too short");
    }
    if (headerLength > bytes.size() - chunkHeaderBytes) {
        return failure(MidiFault::Truncated, "the file ends inside its header");
    }
    pos = chunkHeaderBytes + headerLength;
    reading.mustNormalise = headerLength != knownHeaderBytes;
    TuneInfo& tune = reading.tune;
    tune.format = static_cast<int>(be16(bytes, headerfield::format));
    tune.tracks = static_cast<int>(be16(bytes, headerfield::tracks));
    const std::uint32_t division = be16(bytes, headerfield::division);
    if (tune.format > 2) {
        return failure(MidiFault::Damaged, "an unknown format " + std::to_string(tune.format));
    }
    if (tune.tracks == 0) {
        return failure(MidiFault::Damaged, "it declares no track");
    }
    int tempo = 0;
    if (MidiCheck bad = readDivision(division, reading, tempo); !bad.ok()) {
        return bad;
    }
    const int tracks = std::min(tune.tracks, tunelimits::maxTracks);
    reading.mustNormalise = reading.mustNormalise || tracks != tune.tracks;
    reading.writer.header(tune.format, tracks, tune.division);
    if (tempo != 0) {
        reading.writer.beginTrack();
        reading.writer.tempo(tempo);
    }
    return {};
}

// Finds the next track chunk, skipping chunks of other types; track is its body.
MidiCheck nextTrack(std::span<const std::uint8_t> bytes, const std::string& name, Reading& reading, std::size_t& pos,
    std::span<const std::uint8_t>& track)
{
    for (;;) {
        if (pos == bytes.size()) {
            return failure(MidiFault::Truncated, name + " is missing");
        }
        if (bytes.size() - pos < chunkHeaderBytes) {
            return failure(MidiFault::Truncated, "the file ends inside the header of " + name);
        }
        const auto id = bytes.subspan(pos, 4);
        const bool isTrack = std::memcmp(id.data(), "MTrk", 4) == 0;
        if (!isTrack && !std::all_of(id.begin(), id.end(), [](std::uint8_t c) { return c >= 0x20 && c < 0x7F; })) {
            return failure(MidiFault::Damaged, "no track header where " + name + " belongs");
        }
        const std::uint32_t length = be32(bytes, pos + 4);
        pos += chunkHeaderBytes;
        if (length > bytes.size() - pos) {
            return failure(MidiFault::Truncated, "the file ends inside " + (isTrack ? name : "a chunk before " + name));
        }
        const auto body = bytes.subspan(pos, length);
        pos += length;
        if (isTrack) {
            track = body;
            return {};
        }
        reading.mustNormalise = true;
    }
}

// The surplus tracks' events as one track, in time order and in the order of their tracks at one time.
void writeSurplus(Reading& reading)
{
    TuneWriter& writer = reading.writer;
    writer.beginTrack();
    inMergedOrder(reading.surplus, reading.surplusTracks, [](const Event& e) { return e.tick; },
        [&](const Event& e) {
            // Only events the player drops can lie past the end the tracks had; they must not move it.
            if (e.tick > reading.surplusEnd) {
                return false;
            }
            writer.event(e);
            return true;
        });
    writer.endOfTrack(reading.surplusEnd);
    writer.endTrack();
}

// Every track the header declares, read and written to the normalised copy: the ones the player holds as
// they are, the surplus merged into the last one it holds.
MidiCheck readTracks(std::span<const std::uint8_t> bytes, Reading& reading, std::size_t pos)
{
    const int tracks = reading.tune.tracks;
    const int direct = tracks > tunelimits::maxTracks ? tunelimits::maxTracks - 1 : tracks;
    for (int track = 0; track < tracks; ++track) {
        const std::string name = "track " + std::to_string(track + 1) + " of " + std::to_string(tracks);
        std::span<const std::uint8_t> body;
        if (MidiCheck bad = nextTrack(bytes, name, reading, pos, body); !bad.ok()) {
            return bad;
        }
        const bool merged = track >= direct;
        if (merged) {
            reading.surplusTracks.push_back(reading.surplus.size());
        }
        // The first track already holds the fixed tempo of SMPTE time.
        if (!merged && !(reading.smpte && track == 0)) {
            reading.writer.beginTrack();
        }
        if (MidiCheck bad = TrackReader(body, track, merged, reading).read(); !bad.ok()) {
            return bad;
        }
        if (!merged) {
            reading.writer.endTrack();
        }
    }
    if (direct < tracks) {
        writeSurplus(reading);
        reading.tune.tracks = tunelimits::maxTracks;
    }
    return {};
}

}  // namespace

MidiCheck checkMidi(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) {
        return failure(MidiFault::Empty, {});
    }
    if (bytes.size() > tunelimits::maxFileBytes) {
        return failure(MidiFault::TooLarge, std::to_string(bytes.size()));
    }
    if (bytes.size() < 4 || std::memcmp(bytes.data(), "MThd", 4) != 0) {
        return failure(MidiFault::NotMidi, {});
    }
    Reading reading;
    std::size_t pos = 0;
    if (MidiCheck bad = readHeader(bytes, reading, pos); !bad.ok()) {
        return bad;
    }
    if (MidiCheck bad = readTracks(bytes, reading, pos); !bad.ok()) {
        return bad;
    }
    TuneInfo& tune = reading.tune;
    if (reading.writer.bytes().size() > tunelimits::maxFileBytes) {
        return failure(MidiFault::Unsupported, "in the form the player takes it would be larger than "
                + std::to_string(tunelimits::maxFileBytes) + " bytes");
    }
    if (tune.barTicks == 0) {
        tune.barTicks = tune.division * 4;
    }
    collectPresets(reading.usage, tune);
    MidiCheck check;
    check.tune = std::move(reading.tune);
    check.normalised = std::move(reading.writer.bytes());
    check.mustNormalise = reading.mustNormalise;
    return check;
}

TuneFile readTuneFile(const std::string& path)
{
    TuneFile file;
    if (path.empty()) {
        file.fault = MidiFault::NoFileName;
        return file;
    }
    const auto failWith = [&file](MidiFault fault, std::string detail) {
        file.fault = fault;
        file.detail = std::move(detail);
        file.bytes.clear();
        return std::move(file);
    };
    // Not blocking: opening a named pipe would otherwise wait for a writer for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return failWith(error == ENOENT || error == ENOTDIR ? MidiFault::Missing : MidiFault::Unreadable,
            std::strerror(error));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        return failWith(MidiFault::Unreadable, std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return failWith(MidiFault::Unreadable, S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a plain file");
    }
    if (static_cast<std::uintmax_t>(info.st_size) > tunelimits::maxFileBytes) {
        return failWith(MidiFault::TooLarge, std::to_string(info.st_size));
    }
    // One byte more than it holds, so a file that grew since fstat is still caught.
    file.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t got = 0;
    while (got <= tunelimits::maxFileBytes) {
        if (got == file.bytes.size()) {
            file.bytes.resize(std::min(file.bytes.size() * 2, tunelimits::maxFileBytes + 1));
        }
        const ssize_t n = ::read(fd, file.bytes.data() + got, file.bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return failWith(MidiFault::Unreadable, std::strerror(errno));
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    file.bytes.resize(got);
    file.bytes.shrink_to_fit();
    if (got > tunelimits::maxFileBytes) {
        return failWith(MidiFault::TooLarge, std::to_string(got));
    }
    if (got == 0) {
        file.fault = MidiFault::Empty;
    }
    return file;
}

std::string midiFaultText(MidiFault fault, const std::string& detail, const std::string& fileName)
{
    const std::string quoted = "\"" + fileName + "\"";
    switch (fault) {
    case MidiFault::None:
        return {};
    case MidiFault::NoFileName:
        return "No MIDI file was named.";
    case MidiFault::Missing:
        return "Cannot find the file " + quoted + ". Make sure the path and file name are correct.";
    case MidiFault::Unreadable:
        return "Cannot read the file " + quoted + (detail.empty() ? std::string() : ": " + detail) + ".";
    case MidiFault::Empty:
        return "The file " + quoted + " is empty.";
    case MidiFault::TooLarge:
        return "The file " + quoted + " is too large to be a MIDI tune (" + detail + " bytes; at most "
            + std::to_string(tunelimits::maxFileBytes) + " are played).";
    case MidiFault::NotMidi:
        return "The file " + quoted + " is not a MIDI file.";
    case MidiFault::Truncated:
        return "The MIDI file " + quoted + " is cut short: " + detail + ".";
    case MidiFault::Damaged:
        return "The MIDI file " + quoted + " is damaged: " + detail + ".";
    case MidiFault::Unsupported:
        return "The MIDI file " + quoted + " cannot be played: " + detail + ".";
    }
    return "Unknown error code";
}

}  // namespace marvoke
