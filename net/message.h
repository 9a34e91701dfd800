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
//   rule(ok, why)             a check across fields, made after reading them
enum class MessageType : std::uint8_t {
    hello = 1,
    welcome = 2,
    refuse = 3,
    input = 4,
    stateHash = 5,
    traceDump = 6,
    stillHere = 7
};

// The settings the host's controls govern, each tied by its option name to the control's entry in settingTable,
// which gives its range and its place in SettingValues.
struct MatchSettings {
    int superShots = findsetting("supershots")->initial;
    int rechargeEvery = findsetting("recharge")->initial;
    int tankSpeed = findsetting("speed")->initial;
    int computerSkill = findsetting("skill")->initial;
    int bulletPower = findsetting("power")->initial;
    bool bouncingWalls = findsetting("walls")->initial != 0;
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

enum class RefuseReason : std::uint8_t { versionMismatch = 1, busy = 2 };

// The host's answer when nothing can start; it carries its own versions so the joiner can say why.
struct Refuse {
    static constexpr MessageType type = MessageType::refuse;
    RefuseReason reason = RefuseReason::versionMismatch;
    std::uint16_t protocol = protocolVersion;
    VersionText version;

    template <class Self, class V>
    static constexpr void fields(Self& m, V& v)
    {
        v.choice(m.reason, std::array{RefuseReason::versionMismatch, RefuseReason::busy}, "refusal");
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

// Every message; a new kind is one more struct declared as above and named here.
using Message = std::variant<Hello, Welcome, Refuse, Input, StateHash, TraceDump, StillHere>;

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
        const SettingInfo* s = findsetting(option);
        if (s == nullptr || s->option != option || s->low < 0 || bytes > 2 ||
            static_cast<unsigned long>(s->high) >= (1UL << (8 * bytes))) {
            throw "a setting that names no control, or does not fit its bytes";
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
