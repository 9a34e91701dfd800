// The messages two network peers exchange, each declared once as a struct with its field list; the encoder, the
// checking decoder and the largest size all follow from those declarations.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "game/settings.h"

namespace marvoke::net {

constexpr std::uint16_t protocolVersion = 1;
constexpr std::size_t maxVersionText = 32;
constexpr std::size_t maxTraceRecords = 120;  // six seconds of ticks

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

// A version text as it travels, kept in place: at most maxVersionText characters, longer ones cut there.
class VersionText {
public:
    constexpr VersionText() = default;
    constexpr VersionText(std::string_view s) { assign(s); }
    constexpr VersionText(const char* s) : VersionText(std::string_view(s)) {}
    VersionText(const std::string& s) : VersionText(std::string_view(s)) {}

    constexpr void assign(std::string_view s)
    {
        size_ = std::min(s.size(), maxVersionText);
        std::copy_n(s.begin(), size_, chars_.begin());
    }
    constexpr std::string_view view() const { return {chars_.data(), size_}; }
    std::string str() const { return std::string(view()); }
    friend constexpr bool operator==(const VersionText& a, const VersionText& b) { return a.view() == b.view(); }

private:
    std::array<char, maxVersionText> chars_{};
    std::size_t size_ = 0;
};

// How a message is declared. Each one is a struct with a type byte and a static fields(message, visitor) that names
// its fields once, in their order on the wire, each with its kind; message.cpp has the visitors that write them and
// that read and check them, and MaxSize below counts the largest encoding. The kinds a visitor knows:
//   number(n)                 an unsigned integer, little-endian, as wide as its type
//   tick(t)                   a tick number, 1..2^31-1, four bytes
//   text(s)                   a version text: a length byte, then 1..maxVersionText printable ASCII characters
//   choice(e, allowed, what)  a one-byte enum that must be one of `allowed`
//   setting(v, bytes, name)   a control's value in `bytes` bytes, within the range settingTable gives that control
//   flag(b, what)             a bool as one byte, 0 or 1
//   bits(what, b0, b1, ...)   bools packed into one byte, bit i for the i-th; other bits are refused
//   mask(byte, known, what)   a byte whose bits outside `known` are refused
//   keys(k)                   a ShipKeys: two bits for each of the six flags, never both
//   group(m)                  a nested struct's own fields
//   when(present, m)          a nested struct's fields, there only when `present` (read earlier) is true
//   list(count, array, what)  a count byte, then that many records of the array, at most its size
//   blob(size, array, what)   a two-byte length, 1 up to the array's size, then that many bytes
//   rule(ok, why)             a check across fields, made after reading them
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

// The settingTable entry of a control by its option name; naming no control stops the build where it is used at
// compile time. (A reference, not findsetting's pointer: under UBSan GCC cannot compare pointers in constexpr.)
constexpr const SettingInfo& settingFor(std::string_view option)
{
    for (const SettingInfo& s : settingTable) {
        if (s.option == option) {
            return s;
        }
    }
    throw "no control has this option";
}

// The settings the host's controls govern, each tied by its option name to the control's entry in settingTable,
// which gives its range and its place in SettingValues.
struct MatchSettings {
    int superShots = settingFor("supershots").initial;
    int rechargeEvery = settingFor("recharge").initial;
    int tankSpeed = settingFor("speed").initial;
    int computerSkill = settingFor("skill").initial;
    int bulletPower = settingFor("power").initial;
    bool bouncingWalls = settingFor("walls").initial != 0;
    friend bool operator==(const MatchSettings&, const MatchSettings&) = default;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.setting(m.superShots, 2, "supershots");
        v.setting(m.rechargeEvery, 2, "recharge");
        v.setting(m.tankSpeed, 1, "speed");
        v.setting(m.computerSkill, 1, "skill");
        v.setting(m.bulletPower, 1, "power");
        v.setting(m.bouncingWalls, 1, "walls");
    }
};

// Sent by the joining side once connected.
struct Hello {
    static constexpr MessageType type = MessageType::hello;
    std::uint16_t protocol = protocolVersion;
    VersionText version;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.number(m.protocol);
        v.text(m.version);
    }
};

// The host's answer when the versions agree: everything both sides need to start the same match.
struct Welcome {
    static constexpr MessageType type = MessageType::welcome;
    std::uint16_t protocol = protocolVersion;
    VersionText version;
    std::uint64_t seed = 0;
    MatchSettings settings;
    bool paused = false;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.number(m.protocol);
        v.text(m.version);
        v.number(m.seed);
        v.group(m.settings);
        v.flag(m.paused, "pause");
    }
};

// busy: a match runs; seatTaken: the match waits for its own player to come back; crowded: as many watch as
// may; notPlaying: nothing to watch yet.
enum class RefuseReason : std::uint8_t { versionMismatch = 1, busy = 2, seatTaken = 3, crowded = 4, notPlaying = 5 };

// The host's answer when nothing can start; it carries its own versions so the joiner can say why.
struct Refuse {
    static constexpr MessageType type = MessageType::refuse;
    RefuseReason reason = RefuseReason::versionMismatch;
    std::uint16_t protocol = protocolVersion;
    VersionText version;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.choice(m.reason,
                 std::array{RefuseReason::versionMismatch, RefuseReason::busy, RefuseReason::seatTaken,
                            RefuseReason::crowded, RefuseReason::notPlaying},
                 "refusal");
        v.number(m.protocol);
        v.text(m.version);
    }
};

// One side's input for one tick: its own ship's key changes, its Pause and "Start New" presses and, from the host
// only, the settings that take effect at this tick. A Pause press carries the state its player asked for.
struct Input {
    static constexpr MessageType type = MessageType::input;
    std::uint32_t tick = 0;
    ShipKeys keys;
    bool pausePress = false;
    bool pauseValue = false;
    bool startNew = false;
    bool hasSettings = false;
    MatchSettings settings;
    friend bool operator==(const Input&, const Input&) = default;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.tick(m.tick);
        v.keys(m.keys);
        v.bits("input", m.pausePress, m.startNew, m.hasSettings, m.pauseValue);
        v.rule(!m.pauseValue || m.pausePress, "a Pause state without its press");
        v.when(m.hasSettings, m.settings);
    }
};

// The state hash of a tick the sender has run.
struct StateHash {
    static constexpr MessageType type = MessageType::stateHash;
    std::uint32_t tick = 0;
    std::uint64_t hash = 0;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.tick(m.tick);
        v.number(m.hash);
    }
};

// The events of a traced tick, one bit each.
namespace traceEvent {
constexpr std::uint8_t hostPause = 1;
constexpr std::uint8_t hostStartNew = 2;
constexpr std::uint8_t joinPause = 4;
constexpr std::uint8_t joinStartNew = 8;
constexpr std::uint8_t all = hostPause | hostStartNew | joinPause | joinStartNew;
}  // namespace traceEvent

// What one side ran in one tick, for the report on a lost step.
struct TraceRecord {
    std::uint32_t tick = 0;
    ShipKeys hostKeys;
    ShipKeys joinKeys;
    std::uint8_t events = 0;  // traceEvent bits
    std::uint64_t hash = 0;
    friend bool operator==(const TraceRecord&, const TraceRecord&) = default;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.tick(m.tick);
        v.keys(m.hostKeys);
        v.keys(m.joinKeys);
        v.mask(m.events, traceEvent::all, "trace events");
        v.number(m.hash);
    }
};

// The sender's last ticks, sent once when it finds the two games out of step.
struct TraceDump {
    static constexpr MessageType type = MessageType::traceDump;
    std::uint8_t count = 0;
    std::array<TraceRecord, maxTraceRecords> records{};

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.list(m.count, m.records, "trace");
    }
};

// Sent five times a second outside the reliable stream, so that silence means the other side is gone.
struct StillHere {
    static constexpr MessageType type = MessageType::stillHere;

    template <class Self, class V>
    static constexpr void fields(Self&, V&)
    {
    }
};

constexpr std::uint8_t maxWatchers = 8;  // spectators of one match
constexpr std::size_t maxStreamPiece = 1024;
constexpr std::uint32_t maxTicks = 0x7fffffffU;

// A spectator's greeting: it asks to watch the match, never to play.
struct Watch {
    static constexpr MessageType type = MessageType::watch;
    std::uint16_t protocol = protocolVersion;
    VersionText version;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.number(m.protocol);
        v.text(m.version);
    }
};

// The joiner's seat in a match: 128 random bits, shown only to the host.
struct SeatToken {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    friend bool operator==(const SeatToken&, const SeatToken&) = default;
    bool empty() const { return high == 0 && low == 0; }

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.number(m.high);
        v.number(m.low);
    }
};

// From the host at the start of a match: the joiner's seat, which a game that lost its connection or ended
// without a goodbye shows to come back to the match.
struct Seat {
    static constexpr MessageType type = MessageType::seat;
    SeatToken token;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.group(m.token);
    }
};

// A joiner coming back on a new connection: its seat, the ticks it has run and the last tick of the host's
// inputs it holds. A game that ended and started again has nothing of the match (fresh): it is sent the match so
// far. A link lost before the first tick also comes back having run nothing, but keeps what it has.
struct Rejoin {
    static constexpr MessageType type = MessageType::rejoin;
    std::uint16_t protocol = protocolVersion;
    VersionText version;
    SeatToken token;
    std::uint32_t ran = 0;
    std::uint32_t heard = 0;
    bool fresh = false;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.number(m.protocol);
        v.text(m.version);
        v.group(m.token);
        v.number(m.ran);
        v.number(m.heard);
        v.flag(m.fresh, "the fresh flag");
        v.rule(m.ran <= maxTicks && m.heard <= maxTicks, "tick count out of range");
        v.rule(!m.fresh || (m.ran == 0 && m.heard == 0), "a fresh game that has run ticks");
    }
};

// The host's answer to a rejoin: the ticks it has run and the last tick of the joiner's inputs it holds. Each
// side then sends the inputs the other lacks; a game that had nothing first gets the match so far.
struct Resume {
    static constexpr MessageType type = MessageType::resume;
    std::uint32_t ran = 0;
    std::uint32_t heard = 0;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.number(m.ran);
        v.number(m.heard);
        v.rule(m.ran <= maxTicks && m.heard <= maxTicks, "tick count out of range");
    }
};

// The joiner's own input, which the host holds and a returning game lost.
struct OwnInput {
    static constexpr MessageType type = MessageType::ownInput;
    Input input;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.group(m.input);
    }
};

// The match so far as a replay being written, in pieces: `size` bytes from `offset` of the stream.
struct StreamData {
    static constexpr MessageType type = MessageType::streamData;
    std::uint32_t offset = 0;
    std::uint16_t size = 0;
    std::array<std::uint8_t, maxStreamPiece> bytes{};

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.number(m.offset);
        v.blob(m.size, m.bytes, "stream piece");
    }
};

// The match is over after this many ticks; the stream holds them all.
struct StreamEnd {
    static constexpr MessageType type = MessageType::streamEnd;
    std::uint32_t ticks = 0;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.number(m.ticks);
        v.rule(m.ticks <= maxTicks, "tick count out of range");
    }
};

// A spectator says how much of the stream it holds; it is also its sign of life.
struct WatchAck {
    static constexpr MessageType type = MessageType::watchAck;
    std::uint32_t offset = 0;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.number(m.offset);
    }
};

// How many are watching, for the players.
struct WatcherCount {
    static constexpr MessageType type = MessageType::watcherCount;
    std::uint8_t count = 0;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.number(m.count);
        v.rule(m.count <= maxWatchers, "more watchers than may watch");
    }
};

// Every message; a new kind is one more struct declared as above and named here.
using Message = std::variant<Hello, Welcome, Refuse, Input, StateHash, TraceDump, StillHere, Watch, Seat, Rejoin,
                             Resume, OwnInput, StreamData, StreamEnd, WatchAck, WatcherCount>;

namespace detail {

// Counts the bytes of a message's fields at their largest: full texts, full lists, optional parts present. It
// also checks the declarations as it goes: a setting that names no control, or whose range does not fit its
// bytes, stops the build.
struct MaxSize {
    std::size_t size = 0;

    template <class N>
    constexpr void number(const N&)
    {
        size += sizeof(N);
    }
    constexpr void tick(const std::uint32_t&) { size += 4; }
    constexpr void text(const VersionText&) { size += 1 + maxVersionText; }
    template <class E, std::size_t N>
    constexpr void choice(const E&, const std::array<E, N>&, const char*)
    {
        size += 1;
    }
    template <class T>
    constexpr void setting(const T&, std::size_t bytes, std::string_view option)
    {
        const SettingInfo& s = settingFor(option);
        if (s.low < 0 || bytes > 2 || static_cast<unsigned long>(s.high) >= (1UL << (8 * bytes))) {
            throw "a setting whose range does not fit its bytes";
        }
        size += bytes;
    }
    constexpr void flag(const bool&, const char*) { size += 1; }
    template <class... B>
    constexpr void bits(const char*, const B&...)
    {
        static_assert(sizeof...(B) <= 8);
        size += 1;
    }
    constexpr void mask(const std::uint8_t&, std::uint8_t, const char*) { size += 1; }
    constexpr void keys(const ShipKeys&) { size += 2; }
    template <class M>
    constexpr void group(const M& m)
    {
        M::fields(m, *this);
    }
    template <class M>
    constexpr void when(const bool&, const M& m)
    {
        M::fields(m, *this);
    }
    template <class R, std::size_t N>
    constexpr void list(const std::uint8_t&, const std::array<R, N>& records, const char*)
    {
        static_assert(N <= 255, "a list's count is one byte");
        MaxSize one;
        R::fields(records[0], one);
        size += 1 + N * one.size;
    }
    template <std::size_t N>
    constexpr void blob(const std::uint16_t&, const std::array<std::uint8_t, N>&, const char*)
    {
        static_assert(N <= 0xffff, "a blob's length is two bytes");
        size += 2 + N;
    }
    constexpr void rule(bool, const char*) {}
};

// The largest encoding of a message of type M, its type byte included.
template <class M>
constexpr std::size_t maxSizeOf()
{
    M m{};
    MaxSize v;
    M::fields(m, v);
    return 1 + v.size;
}

template <class... M>
constexpr std::size_t maxSizeOfAny(const std::variant<M...>*)
{
    return std::max({maxSizeOf<M>()...});
}

template <class... M>
constexpr bool typesAreDistinct(const std::variant<M...>*)
{
    const std::array<MessageType, sizeof...(M)> types{M::type...};
    for (std::size_t i = 0; i < types.size(); ++i) {
        for (std::size_t j = i + 1; j < types.size(); ++j) {
            if (types[i] == types[j]) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace detail

static_assert(detail::typesAreDistinct(static_cast<const Message*>(nullptr)), "two messages share a type byte");

// The largest message; today a full trace dump.
constexpr std::size_t maxMessageSize = detail::maxSizeOfAny(static_cast<const Message*>(nullptr));
static_assert(maxMessageSize == detail::maxSizeOf<TraceDump>());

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
