// The replay file: what decides a match (the generator's state, the counters that outlive a game, the settings)
// and, tick by tick, the inputs that reached it. Writing, checking and reading back; no Qt, no files.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace marvoke::replay {

namespace format {
constexpr std::array<char, 8> magic{'M', 'R', 'V', 'K', 'R', 'P', 'L', 'Y'};
constexpr std::uint16_t version = 1;
constexpr std::size_t headerSize = 106;
constexpr std::size_t trailerSize = 5;        // the end record and the checksum
constexpr std::size_t maxFileSize = 16U << 20U;  // a reader refuses anything larger
constexpr int maxEventsPerTick = 64;
constexpr int keyFlags = 12;   // ships[1] keyup..keysuper are 0..5, ships[2] the same as 6..11
constexpr int settings = 8;    // SpinEdit1, SpinEdit2, SpinEdit3, TrackBar1, TrackBar2, CheckBox1, CheckBox2, RadioGroup1
constexpr std::size_t maxVersionText = 16;
constexpr int ticksPerSecond = 20;  // the game's 50 ms timer
// The longest match a file may hold: far beyond any real match, and short enough that playing or tracing one
// ends in a sensible time.
constexpr std::uint32_t maxTicks = 6 * 3600 * ticksPerSecond;
}  // namespace format

// How the match began: the window's first showing (a new game, then one ship step so both ships stand on the
// ground), or a new game in a running session (Start New, or the end of the game before).
enum class StartKind : std::uint8_t { startup = 0, newgame = 1 };

struct ReplayHeader {
    std::string gameVersion;   // the version that recorded it, e.g. "1.1"
    StartKind start = StartKind::startup;
    std::uint64_t seed = 0;    // the seed the session began with; shown in traces, not needed to play
    std::uint64_t random = 0;  // the generator's whole state just before the match's new game
    std::int32_t wins1 = 0;    // the counters a new game leaves alone, as they stand once it is set up
    std::int32_t wins2 = 0;
    std::int32_t aimovetime = 0;
    std::int32_t aimovedir = 0;
    std::uint16_t width = 785;  // the game area
    std::uint16_t height = 372;
    std::array<std::int32_t, format::settings> settings{4, 20, 1, 4, 5, 0, 0, 0};
    std::uint32_t ticks = 0;   // ticks the match runs after its start
    friend bool operator==(const ReplayHeader&, const ReplayHeader&) = default;
};

enum class EventKind : std::uint8_t { key, setting, startnew };

// One input, applied before the tick it belongs to, in the order recorded.
struct ReplayEvent {
    EventKind kind = EventKind::key;
    int index = 0;  // key: flag 0..11; setting: 0..7; start new: 0
    int value = 0;  // key: 1 set, 0 clear; setting: its new value
    friend bool operator==(const ReplayEvent&, const ReplayEvent&) = default;
};

// The inputs of one tick; no heap, so playing a replay allocates nothing per tick.
struct TickEvents {
    int count = 0;
    std::array<ReplayEvent, format::maxEventsPerTick> events{};
    std::span<const ReplayEvent> view() const { return {events.data(), static_cast<std::size_t>(count)}; }
};

// Builds a file tick by tick. Runs of ticks without input are stored as one count.
class ReplayWriter {
public:
    explicit ReplayWriter(const ReplayHeader& header);
    // One tick, after the given inputs have been applied; at most maxEventsPerTick of them.
    void tick(std::span<const ReplayEvent> events);
    std::uint32_t ticks() const { return ticks_; }
    // The file's size if it were finished now.
    std::size_t size() const;
    // The whole file: header with the tick count, body, end record and checksum.
    std::vector<std::uint8_t> finish() const;

    // A replay still being written, as a stream: the header (its length and tick count left at zero) and the
    // body's records so far. seal() writes out the idle ticks since the last input, so the stream ends with
    // every tick played; later records only ever append to it.
    void seal();
    std::uint32_t sealedticks() const { return ticks_ - idle_; }
    std::vector<std::uint8_t> streamhead() const;
    std::span<const std::uint8_t> body() const { return body_; }

private:
    void flushidle(std::vector<std::uint8_t>& out) const;
    void putheader(std::vector<std::uint8_t>& out, std::uint32_t ticks) const;

    ReplayHeader header_;
    std::vector<std::uint8_t> body_;
    std::uint32_t ticks_ = 0;
    std::uint32_t idle_ = 0;  // ticks without input not yet written to body_
};

struct ReplayRead;
struct HeaderRead;

// A checked replay: every record was read once when it was opened, so playing it cannot fail.
class Replay {
public:
    static ReplayRead read(std::span<const std::uint8_t> bytes);
    // What a list of files needs: the header alone, from a file's first headerSize bytes and its size, checked
    // as far as those tell (the body and its checksum are checked by read()).
    static HeaderRead readheader(std::span<const std::uint8_t> start, std::uint64_t fileSize);

    const ReplayHeader& header() const { return header_; }

    // Plays the ticks from the first: each call gives the next tick's inputs, false after the last tick.
    class Cursor {
    public:
        explicit Cursor(const Replay& replay) : replay_(&replay), at_(0) {}
        bool next(TickEvents& out);
        std::uint32_t played() const { return played_; }

    private:
        const Replay* replay_;
        std::size_t at_;
        std::uint32_t idle_ = 0;
        std::uint32_t played_ = 0;
    };
    Cursor cursor() const { return Cursor(*this); }

private:
    Replay() = default;
    ReplayHeader header_;
    std::vector<std::uint8_t> body_;  // the records between header and end record
};

struct [[nodiscard]] ReplayRead {
    std::optional<Replay> replay;
    std::string error;  // empty when the file was read
    bool ok() const { return error.empty(); }
};

struct [[nodiscard]] HeaderRead {
    ReplayHeader header;
    std::string error;  // empty when the header was read
    bool ok() const { return error.empty(); }
};

// A replay read as it arrives, in pieces of any size: the header first, then each whole tick as soon as its
// records are in. Every record is checked as the file reader checks it; the first fault stops the stream.
class ReplayStream {
public:
    // Takes the next bytes; an error (and nothing more is taken) when they are not what a replay holds, or the
    // stream grows past the largest file.
    [[nodiscard]] std::string feed(std::span<const std::uint8_t> bytes);
    bool started() const { return header_.has_value(); }
    const ReplayHeader& header() const { return *header_; }
    // The next tick's inputs, when all of them have arrived.
    bool next(TickEvents& out);
    std::uint32_t played() const { return played_; }
    std::size_t received() const { return received_; }

private:
    std::optional<ReplayHeader> header_;
    std::vector<std::uint8_t> pending_;  // bytes not yet read as whole records
    std::size_t at_ = 0;                 // in pending_
    std::size_t received_ = 0;
    std::uint32_t idle_ = 0;
    std::uint32_t played_ = 0;
    std::string error_;
};

// CRC-32 (IEEE 802.3, the one of zip and PNG).
std::uint32_t crc32(std::span<const std::uint8_t> bytes);

}  // namespace marvoke::replay
