// The messages two network peers exchange, their byte layout, and a decoder that checks every field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace marvoke::net {

constexpr std::uint16_t protocolVersion = 1;
constexpr std::size_t maxVersionText = 32;
constexpr std::size_t maxTraceRecords = 120;  // six seconds of ticks
constexpr std::uint8_t maxWatchers = 8;  // spectators of one match

// One change of one key flag since the previous tick, or none.
enum class KeyEvent : std::uint8_t { none = 0, set = 1, clear = 2 };

// The six key flags of the sender's own ship, in the order keyup keydown keyleft keyright keycharge keysuper, as
// two bits each.
struct ShipKeys {
    std::uint16_t bits = 0;

    KeyEvent at(int key) const { return static_cast<KeyEvent>((bits >> (2 * key)) & 3U); }
    void set(int key, KeyEvent e)
    {
        bits = static_cast<std::uint16_t>((bits & ~(3U << (2 * key))) | (static_cast<unsigned>(e) << (2 * key)));
    }
    bool empty() const { return bits == 0; }
    friend bool operator==(const ShipKeys&, const ShipKeys&) = default;
};
constexpr int keyCount = 6;

// The settings the host's controls govern, with the ranges of those controls.
struct MatchSettings {
    int superShots = 4;     // 0..10000
    int rechargeEvery = 20; // 0..10000
    int tankSpeed = 1;      // 1..5
    int computerSkill = 4;  // 0..10
    int bulletPower = 5;    // 0..10
    bool bouncingWalls = false;
    friend bool operator==(const MatchSettings&, const MatchSettings&) = default;
};

// Sent by the joining side once connected.
struct Hello {
    std::uint16_t protocol = protocolVersion;
    std::string version;
};

// The host's answer when the versions agree: everything both sides need to start the same match.
struct Welcome {
    std::uint16_t protocol = protocolVersion;
    std::string version;
    std::uint64_t seed = 0;
    MatchSettings settings;
    bool paused = false;
};

// busy: a match runs; seatTaken: the match waits for its own player to come back; crowded: as many watch as
// may; notPlaying: nothing to watch yet.
enum class RefuseReason : std::uint8_t { versionMismatch = 1, busy = 2, seatTaken = 3, crowded = 4, notPlaying = 5 };

// The host's answer when nothing can start; it carries its own versions so the joiner can say why.
struct Refuse {
    RefuseReason reason = RefuseReason::versionMismatch;
    std::uint16_t protocol = protocolVersion;
    std::string version;
};

// One side's input for one tick: its own ship's key changes, its Pause and "Start New" presses and, from the host
// only, the settings that take effect at this tick. A Pause press carries the state its player asked for.
struct Input {
    std::uint32_t tick = 0;
    ShipKeys keys;
    bool pausePress = false;
    bool pauseValue = false;
    bool startNew = false;
    bool hasSettings = false;
    MatchSettings settings;
    friend bool operator==(const Input&, const Input&) = default;
};

// The state hash of a tick the sender has run.
struct StateHash {
    std::uint32_t tick = 0;
    std::uint64_t hash = 0;
};

// What one side ran in one tick, for the report on a lost step.
struct TraceRecord {
    std::uint32_t tick = 0;
    ShipKeys hostKeys;
    ShipKeys joinKeys;
    std::uint8_t events = 0;  // bit 0/1: host's Pause/Start New, bit 2/3: the joiner's
    std::uint64_t hash = 0;
    friend bool operator==(const TraceRecord&, const TraceRecord&) = default;
};

// The sender's last ticks, sent once when it finds the two games out of step.
struct TraceDump {
    std::uint8_t count = 0;
    std::array<TraceRecord, maxTraceRecords> records{};
};

// Sent five times a second outside the reliable stream, so that silence means the other side is gone.
struct StillHere {};

constexpr std::size_t seatTokenSize = 16;
using SeatToken = std::array<std::uint8_t, seatTokenSize>;
constexpr std::size_t maxStreamPiece = 1024;

// A spectator's greeting: it asks to watch the match, never to play.
struct Watch {
    std::uint16_t protocol = protocolVersion;
    std::string version;
};

// From the host at the start of a match: the joiner's seat, which a game that lost its connection or ended
// without a goodbye shows to come back to the match.
struct Seat {
    SeatToken token{};
};

// A joiner coming back on a new connection: its seat, the ticks it has run (0: it has nothing of the match)
// and the last tick of the host's inputs it holds.
struct Rejoin {
    std::uint16_t protocol = protocolVersion;
    std::string version;
    SeatToken token{};
    std::uint32_t ran = 0;
    std::uint32_t heard = 0;
};

// The host's answer to a rejoin: the ticks it has run and the last tick of the joiner's inputs it holds. Each
// side then sends the inputs the other lacks; a game that had nothing first gets the match so far.
struct Resume {
    std::uint32_t ran = 0;
    std::uint32_t heard = 0;
};

// The joiner's own input, which the host holds and a returning game lost.
struct OwnInput {
    Input input;
};

// The match so far as a replay being written, in pieces: `size` bytes from `offset` of the stream.
struct StreamData {
    std::uint32_t offset = 0;
    std::uint16_t size = 0;
    std::array<std::uint8_t, maxStreamPiece> bytes{};
};

// The match is over after this many ticks; the stream holds them all.
struct StreamEnd {
    std::uint32_t ticks = 0;
};

// A spectator says how much of the stream it holds; it is also its sign of life.
struct WatchAck {
    std::uint32_t offset = 0;
};

// How many are watching, for the players.
struct WatcherCount {
    std::uint8_t count = 0;
};

using Message = std::variant<Hello, Welcome, Refuse, Input, StateHash, TraceDump, StillHere, Watch, Seat, Rejoin,
                             Resume, OwnInput, StreamData, StreamEnd, WatchAck, WatcherCount>;

enum class MessageType : std::uint8_t {
    hello = 1,
    welcome = 2,
    refuse = 3,
    input = 4,
    stateHash = 5,
    traceDump = 6,
    stillHere = 7,
    watch = 8,
    seat = 9,
    rejoin = 10,
    resume = 11,
    ownInput = 12,
    streamData = 13,
    streamEnd = 14,
    watchAck = 15,
    watcherCount = 16
};

// Large enough for the largest message, a full trace dump.
constexpr std::size_t maxMessageSize = 4 + maxTraceRecords * 17;

struct Encoded {
    std::array<std::uint8_t, maxMessageSize> bytes{};
    std::size_t size = 0;
    std::span<const std::uint8_t> view() const { return {bytes.data(), size}; }
};

Encoded encode(const Message& m);

struct [[nodiscard]] Decoded {
    Message message;
    std::string error;  // empty when the bytes were one well-formed message
    bool ok() const { return error.empty(); }
};

// Reads one message; anything short, long, of an unknown type or out of range is an error saying what.
Decoded decode(std::span<const std::uint8_t> bytes);

// A version text is 1..32 printable ASCII characters.
bool validVersionText(std::string_view text);

}  // namespace marvoke::net
