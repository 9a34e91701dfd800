// Byte layout of the peers' messages: one type byte, then fixed-width little-endian fields in a fixed order.
#include "net/message.h"

#include <type_traits>

namespace marvoke::net {

namespace {

class Writer {
public:
    explicit Writer(Encoded& out) : out_(out) {}
    void u8(std::uint8_t v) { out_.bytes[out_.size++] = v; }
    void u16(std::uint16_t v)
    {
        u8(static_cast<std::uint8_t>(v));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v)
    {
        u16(static_cast<std::uint16_t>(v));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    void u64(std::uint64_t v)
    {
        u32(static_cast<std::uint32_t>(v));
        u32(static_cast<std::uint32_t>(v >> 32));
    }
    void text(const std::string& s)
    {
        const std::size_t n = s.size() < maxVersionText ? s.size() : maxVersionText;
        u8(static_cast<std::uint8_t>(n));
        for (std::size_t i = 0; i < n; ++i) {
            u8(static_cast<std::uint8_t>(s[i]));
        }
    }
    void bytes(const std::uint8_t* data, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) {
            u8(data[i]);
        }
    }
    void input(const Input& msg);
    void settings(const MatchSettings& s)
    {
        u16(static_cast<std::uint16_t>(s.superShots));
        u16(static_cast<std::uint16_t>(s.rechargeEvery));
        u8(static_cast<std::uint8_t>(s.tankSpeed));
        u8(static_cast<std::uint8_t>(s.computerSkill));
        u8(static_cast<std::uint8_t>(s.bulletPower));
        u8(s.bouncingWalls ? 1 : 0);
    }

private:
    Encoded& out_;
};

// Reads fields in order; the first failure is kept and every later read yields zeros.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t u8()
    {
        if (!error_.empty()) {
            return 0;
        }
        if (at_ >= bytes_.size()) {
            error_ = "message too short";
            return 0;
        }
        return bytes_[at_++];
    }
    std::uint16_t u16()
    {
        const std::uint16_t lo = u8();
        return static_cast<std::uint16_t>(lo | (u8() << 8));
    }
    std::uint32_t u32()
    {
        const std::uint32_t lo = u16();
        return lo | (static_cast<std::uint32_t>(u16()) << 16);
    }
    std::uint64_t u64()
    {
        const std::uint64_t lo = u32();
        return lo | (static_cast<std::uint64_t>(u32()) << 32);
    }
    std::string text()
    {
        const std::size_t n = u8();
        std::string s;
        for (std::size_t i = 0; i < n && error_.empty(); ++i) {
            s.push_back(static_cast<char>(u8()));
        }
        if (error_.empty() && !validVersionText(s)) {
            fail("version text is not 1..32 printable characters");
        }
        return s;
    }
    int ranged(int value, int low, int high, const char* what)
    {
        if (value < low || value > high) {
            fail(std::string(what) + " out of range");
        }
        return value;
    }
    bool flag(const char* what)
    {
        const std::uint8_t v = u8();
        if (v > 1) {
            fail(std::string(what) + " is neither 0 nor 1");
        }
        return v == 1;
    }
    MatchSettings settings()
    {
        MatchSettings s;
        s.superShots = ranged(u16(), 0, 10000, "super shots");
        s.rechargeEvery = ranged(u16(), 0, 10000, "recharge interval");
        s.tankSpeed = ranged(u8(), 1, 5, "ship speed");
        s.computerSkill = ranged(u8(), 0, 10, "computer skill");
        s.bulletPower = ranged(u8(), 0, 10, "bullet power");
        s.bouncingWalls = flag("bouncing walls");
        return s;
    }
    ShipKeys keys()
    {
        ShipKeys k{u16()};
        if ((k.bits >> (2 * keyCount)) != 0) {
            fail("key changes use unknown bits");
        }
        for (int i = 0; i < keyCount; ++i) {
            if (static_cast<unsigned>(k.at(i)) == 3) {
                fail("a key is both set and cleared");
            }
        }
        return k;
    }
    std::uint32_t tick()
    {
        const std::uint32_t t = u32();
        if (t == 0 || t > 0x7fffffffU) {
            fail("tick out of range");
        }
        return t;
    }
    void bytes(std::uint8_t* data, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) {
            data[i] = u8();
        }
    }
    // A count of ticks, 0 included.
    std::uint32_t ticks()
    {
        const std::uint32_t t = u32();
        if (t > 0x7fffffffU) {
            fail("tick count out of range");
        }
        return t;
    }
    Input input();
    void fail(std::string why)
    {
        if (error_.empty()) {
            error_ = std::move(why);
        }
    }
    std::string finish()
    {
        if (error_.empty() && at_ != bytes_.size()) {
            error_ = "message too long";
        }
        return error_;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::string error_;
};

constexpr std::uint8_t inputPause = 1;
constexpr std::uint8_t inputStartNew = 2;
constexpr std::uint8_t inputSettings = 4;
constexpr std::uint8_t inputPaused = 8;

void Writer::input(const Input& msg)
{
    u32(msg.tick);
    u16(msg.keys.bits);
    u8(static_cast<std::uint8_t>((msg.pausePress ? inputPause : 0) | (msg.startNew ? inputStartNew : 0) |
                                 (msg.hasSettings ? inputSettings : 0) |
                                 (msg.pausePress && msg.pauseValue ? inputPaused : 0)));
    if (msg.hasSettings) {
        settings(msg.settings);
    }
}

Input Reader::input()
{
    Input in;
    in.tick = tick();
    in.keys = keys();
    const std::uint8_t flags = u8();
    if ((flags & ~(inputPause | inputStartNew | inputSettings | inputPaused)) != 0) {
        fail("input uses unknown flags");
    }
    if ((flags & inputPaused) != 0 && (flags & inputPause) == 0) {
        fail("a Pause state without its press");
    }
    in.pausePress = (flags & inputPause) != 0;
    in.pauseValue = (flags & inputPaused) != 0;
    in.startNew = (flags & inputStartNew) != 0;
    in.hasSettings = (flags & inputSettings) != 0;
    if (in.hasSettings) {
        in.settings = settings();
    }
    return in;
}

}  // namespace

bool validVersionText(std::string_view text)
{
    if (text.empty() || text.size() > maxVersionText) {
        return false;
    }
    for (const char c : text) {
        if (c < 0x20 || c > 0x7e) {
            return false;
        }
    }
    return true;
}

Encoded encode(const Message& m)
{
    Encoded out;
    Writer w(out);
    std::visit(
        [&w](const auto& msg) {
            using T = std::decay_t<decltype(msg)>;
            if constexpr (std::is_same_v<T, Hello>) {
                w.u8(static_cast<std::uint8_t>(MessageType::hello));
                w.u16(msg.protocol);
                w.text(msg.version);
            } else if constexpr (std::is_same_v<T, Welcome>) {
                w.u8(static_cast<std::uint8_t>(MessageType::welcome));
                w.u16(msg.protocol);
                w.text(msg.version);
                w.u64(msg.seed);
                w.settings(msg.settings);
                w.u8(msg.paused ? 1 : 0);
            } else if constexpr (std::is_same_v<T, Refuse>) {
                w.u8(static_cast<std::uint8_t>(MessageType::refuse));
                w.u8(static_cast<std::uint8_t>(msg.reason));
                w.u16(msg.protocol);
                w.text(msg.version);
            } else if constexpr (std::is_same_v<T, Input>) {
                w.u8(static_cast<std::uint8_t>(MessageType::input));
                w.input(msg);
            } else if constexpr (std::is_same_v<T, StateHash>) {
                w.u8(static_cast<std::uint8_t>(MessageType::stateHash));
                w.u32(msg.tick);
                w.u64(msg.hash);
            } else if constexpr (std::is_same_v<T, StillHere>) {
                w.u8(static_cast<std::uint8_t>(MessageType::stillHere));
            } else if constexpr (std::is_same_v<T, Watch>) {
                w.u8(static_cast<std::uint8_t>(MessageType::watch));
                w.u16(msg.protocol);
                w.text(msg.version);
            } else if constexpr (std::is_same_v<T, Seat>) {
                w.u8(static_cast<std::uint8_t>(MessageType::seat));
                w.bytes(msg.token.data(), msg.token.size());
            } else if constexpr (std::is_same_v<T, Rejoin>) {
                w.u8(static_cast<std::uint8_t>(MessageType::rejoin));
                w.u16(msg.protocol);
                w.text(msg.version);
                w.bytes(msg.token.data(), msg.token.size());
                w.u32(msg.ran);
                w.u32(msg.heard);
            } else if constexpr (std::is_same_v<T, Resume>) {
                w.u8(static_cast<std::uint8_t>(MessageType::resume));
                w.u32(msg.ran);
                w.u32(msg.heard);
            } else if constexpr (std::is_same_v<T, OwnInput>) {
                w.u8(static_cast<std::uint8_t>(MessageType::ownInput));
                w.input(msg.input);
            } else if constexpr (std::is_same_v<T, StreamData>) {
                w.u8(static_cast<std::uint8_t>(MessageType::streamData));
                const std::uint16_t n = msg.size < maxStreamPiece ? msg.size : maxStreamPiece;
                w.u32(msg.offset);
                w.u16(n);
                w.bytes(msg.bytes.data(), n);
            } else if constexpr (std::is_same_v<T, StreamEnd>) {
                w.u8(static_cast<std::uint8_t>(MessageType::streamEnd));
                w.u32(msg.ticks);
            } else if constexpr (std::is_same_v<T, WatchAck>) {
                w.u8(static_cast<std::uint8_t>(MessageType::watchAck));
                w.u32(msg.offset);
            } else if constexpr (std::is_same_v<T, WatcherCount>) {
                w.u8(static_cast<std::uint8_t>(MessageType::watcherCount));
                w.u8(msg.count);
            } else {
                w.u8(static_cast<std::uint8_t>(MessageType::traceDump));
                const std::uint8_t n = msg.count < maxTraceRecords ? msg.count : maxTraceRecords;
                w.u8(n);
                for (std::size_t i = 0; i < n; ++i) {
                    const TraceRecord& r = msg.records[i];
                    w.u32(r.tick);
                    w.u16(r.hostKeys.bits);
                    w.u16(r.joinKeys.bits);
                    w.u8(r.events);
                    w.u64(r.hash);
                }
            }
        },
        m);
    return out;
}

Decoded decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > maxMessageSize) {
        return {Hello{}, "message too long"};
    }
    Reader r(bytes);
    const std::uint8_t type = r.u8();
    Decoded d{Hello{}, {}};
    switch (static_cast<MessageType>(type)) {
    case MessageType::hello: {
        Hello h;
        h.protocol = r.u16();
        h.version = r.text();
        d.message = std::move(h);
        break;
    }
    case MessageType::welcome: {
        Welcome w;
        w.protocol = r.u16();
        w.version = r.text();
        w.seed = r.u64();
        w.settings = r.settings();
        w.paused = r.flag("pause");
        d.message = std::move(w);
        break;
    }
    case MessageType::refuse: {
        Refuse f;
        const std::uint8_t reason = r.u8();
        if (reason != static_cast<std::uint8_t>(RefuseReason::versionMismatch) &&
            reason != static_cast<std::uint8_t>(RefuseReason::busy) &&
            reason != static_cast<std::uint8_t>(RefuseReason::seatTaken) &&
            reason != static_cast<std::uint8_t>(RefuseReason::crowded) &&
            reason != static_cast<std::uint8_t>(RefuseReason::notPlaying)) {
            r.fail("unknown refusal");
        }
        f.reason = static_cast<RefuseReason>(reason);
        f.protocol = r.u16();
        f.version = r.text();
        d.message = std::move(f);
        break;
    }
    case MessageType::input:
        d.message = r.input();
        break;
    case MessageType::watch: {
        Watch w;
        w.protocol = r.u16();
        w.version = r.text();
        d.message = std::move(w);
        break;
    }
    case MessageType::seat: {
        Seat st;
        r.bytes(st.token.data(), st.token.size());
        d.message = st;
        break;
    }
    case MessageType::rejoin: {
        Rejoin j;
        j.protocol = r.u16();
        j.version = r.text();
        r.bytes(j.token.data(), j.token.size());
        j.ran = r.ticks();
        j.heard = r.ticks();
        d.message = std::move(j);
        break;
    }
    case MessageType::resume: {
        Resume m;
        m.ran = r.ticks();
        m.heard = r.ticks();
        d.message = m;
        break;
    }
    case MessageType::ownInput:
        d.message = OwnInput{r.input()};
        break;
    case MessageType::streamData: {
        StreamData sd;
        sd.offset = r.u32();
        sd.size = r.u16();
        if (sd.size == 0 || sd.size > maxStreamPiece) {
            r.fail("a stream piece of " + std::to_string(sd.size) + " bytes");
        } else {
            r.bytes(sd.bytes.data(), sd.size);
        }
        d.message = sd;
        break;
    }
    case MessageType::streamEnd:
        d.message = StreamEnd{r.ticks()};
        break;
    case MessageType::watchAck:
        d.message = WatchAck{r.u32()};
        break;
    case MessageType::watcherCount: {
        WatcherCount w{r.u8()};
        if (w.count > maxWatchers) {
            r.fail("more watchers than may watch");
        }
        d.message = w;
        break;
    }
    case MessageType::stateHash: {
        StateHash h;
        h.tick = r.tick();
        h.hash = r.u64();
        d.message = h;
        break;
    }
    case MessageType::traceDump: {
        TraceDump t;
        t.count = r.u8();
        if (t.count > maxTraceRecords) {
            r.fail("trace too long");
        }
        for (std::size_t i = 0; i < t.count && i < maxTraceRecords; ++i) {
            TraceRecord& rec = t.records[i];
            rec.tick = r.tick();
            rec.hostKeys = r.keys();
            rec.joinKeys = r.keys();
            rec.events = r.u8();
            if (rec.events > 15) {
                r.fail("trace events use unknown bits");
            }
            rec.hash = r.u64();
        }
        d.message = t;
        break;
    }
    case MessageType::stillHere:
        d.message = StillHere{};
        break;
    default:
        r.fail("unknown message type " + std::to_string(type));
        break;
    }
    d.error = r.finish();
    return d;
}

}  // namespace marvoke::net
