// Byte layout of the peers' messages: one type byte, then each declared field in order, little-endian; a writer
// and a checking reader that both walk the declarations in message.h.
#include "net/message.h"

#include <type_traits>
#include <utility>

namespace marvoke::net {

namespace {

// Has the same method names and argument order as Reader, so one fields() declaration drives both.
// It checks no values; the names and limits that Reader needs for its checks are ignored here.
class Writer {
public:
    explicit Writer(Encoded& out) : out_(out) {}

    template <class N>
    void number(const N& v)
    {
        // The width on the wire is the width of the field's type, so changing a field's type
        // changes the message layout.
        put(static_cast<std::uint64_t>(v), sizeof(N));
    }
    void tick(const std::uint32_t& t) { number(t); }
    void text(const VersionText& s)
    {
        put(s.view().size(), 1);
        for (const char c : s.view()) {
            put(static_cast<std::uint8_t>(c), 1);
        }
    }
    template <class E, std::size_t N>
    void choice(const E& e, const std::array<E, N>&, const char*)
    {
        put(static_cast<std::uint8_t>(e), 1);
    }
    // The declaration gives the width. Higher bytes of a value that does not fit are cut off.
    template <class T>
    void setting(const T& v, std::size_t bytes, std::string_view)
    {
        put(static_cast<std::uint64_t>(v), bytes);
    }
    void flag(const bool& b, const char*) { put(b ? 1 : 0, 1); }
    template <class... B>
    void bits(const char*, const B&... b)
    {
        unsigned byte = 0;
        // The first flag takes the lowest bit: true, false, true gives 1 + 4 = 5. One byte is
        // written, so there is room for eight flags.
        unsigned bit = 1;
        ((byte |= b ? bit : 0U, bit <<= 1U), ...);
        put(byte, 1);
    }
    void mask(const std::uint8_t& v, std::uint8_t, const char*) { put(v, 1); }
    void keys(const ShipKeys& k) { number(k.bits); }
    template <class M>
    void group(const M& m)
    {
        M::fields(m, *this);
    }
    template <class M>
    void when(const bool& present, const M& m)
    {
        // An absent group leaves no trace in the bytes. The reader has to know `present` from a
        // field that came earlier in the message.
        if (present) {
            M::fields(m, *this);
        }
    }
    template <class R, std::size_t N>
    void list(const std::uint8_t& count, const std::array<R, N>& records, const char*)
    {
        // The count written is the clamped one, so it matches the number of records that follow.
        const std::size_t n = std::min<std::size_t>(count, N);
        put(n, 1);
        for (std::size_t i = 0; i < n; ++i) {
            R::fields(records[i], *this);
        }
    }
    template <std::size_t N>
    void blob(const std::uint16_t& size, const std::array<std::uint8_t, N>& bytes, const char*)
    {
        const std::size_t n = std::min<std::size_t>(size, N);
        put(n, 2);
        for (std::size_t i = 0; i < n; ++i) {
            put(bytes[i], 1);
        }
    }
    // Rules between fields are checked on reading; the writer accepts the call so that the shared
    // declaration compiles.
    void rule(bool, const char*) {}

private:
    // The declarations bound every field, so a message never outgrows the buffer.
    void put(std::uint64_t v, std::size_t bytes)
    {
        // Lowest byte first: 258 in two bytes becomes 2, 1.
        for (std::size_t i = 0; i < bytes; ++i) {
            out_.bytes[out_.size++] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    }

    Encoded& out_;
};

// Reads fields in order and checks each; the first failure is kept and every later read yields zeros.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    template <class N>
    void number(N& v)
    {
        v = static_cast<N>(take(sizeof(N)));
    }
    void tick(std::uint32_t& t)
    {
        number(t);
        // Zero is refused because ticks count from 1. The upper bound is the largest signed 32-bit
        // value, so a tick fits a signed type of that width.
        if (t == 0 || t > 0x7fffffffU) {
            fail("tick out of range");
        }
    }
    void text(VersionText& s)
    {
        const std::size_t n = take(1);
        // A length byte can say at most 255, so any announced length fits the array, even one that
        // validVersionText() will refuse.
        std::array<char, 255> chars{};
        for (std::size_t i = 0; i < n && error_.empty(); ++i) {
            chars[i] = static_cast<char>(take(1));
        }
        const std::string_view read(chars.data(), n);
        if (error_.empty() && !validVersionText(read)) {
            fail("version text is not 1..32 printable characters");
        }
        s.assign(read);
    }
    template <class E, std::size_t N>
    void choice(E& e, const std::array<E, N>& allowed, const char* what)
    {
        // The value is stored before it is checked, so after a failure `e` may hold something
        // outside the enum's list. The error from finish() tells callers not to use it.
        e = static_cast<E>(take(1));
        if (std::find(allowed.begin(), allowed.end(), e) == allowed.end()) {
            fail(std::string("unknown ") + what);
        }
    }
    template <class T>
    void setting(T& v, std::size_t bytes, std::string_view option)
    {
        const SettingInfo& s = settingFor(option);
        const std::uint64_t raw = take(bytes);
        // The check is made on the full raw value, before the narrowing below could turn a large
        // number into one that looks valid.
        if (raw < static_cast<std::uint64_t>(s.low) || raw > static_cast<std::uint64_t>(s.high)) {
            fail(std::string(s.caption) + " out of range");
        }
        if constexpr (std::is_same_v<T, bool>) {
            v = raw != 0;
        } else {
            v = static_cast<T>(raw);
        }
    }
    void flag(bool& b, const char* what)
    {
        const std::uint64_t v = take(1);
        if (v > 1) {
            fail(std::string(what) + " is neither 0 nor 1");
        }
        b = v == 1;
    }
    template <class... B>
    void bits(const char* what, B&... b)
    {
        const std::uint64_t byte = take(1);
        // With three flags declared, 7 >> 3 is 0 and passes, while 8 >> 3 is 1 and fails. A flag
        // this side does not know is thus an error rather than silently lost.
        if ((byte >> sizeof...(B)) != 0) {
            fail(std::string(what) + " uses unknown flags");
        }
        unsigned bit = 1;
        ((b = (byte & bit) != 0, bit <<= 1U), ...);
    }
    void mask(std::uint8_t& v, std::uint8_t known, const char* what)
    {
        v = static_cast<std::uint8_t>(take(1));
        if ((v & ~known) != 0) {
            fail(std::string(what) + " use unknown bits");
        }
    }
    void keys(ShipKeys& k)
    {
        number(k.bits);
        // Each key has two bits, so anything above bit 2 * keyCount - 1 belongs to no key.
        if ((k.bits >> (2 * keyCount)) != 0) {
            fail("key changes use unknown bits");
        }
        for (int i = 0; i < keyCount; ++i) {
            if (static_cast<unsigned>(k.at(i)) == 3) {
                fail("a key is both set and cleared");
            }
        }
    }
    template <class M>
    void group(M& m)
    {
        M::fields(m, *this);
    }
    template <class M>
    void when(const bool& present, M& m)
    {
        if (present) {
            M::fields(m, *this);
        }
    }
    template <class R, std::size_t N>
    void list(std::uint8_t& count, std::array<R, N>& records, const char* what)
    {
        count = static_cast<std::uint8_t>(take(1));
        // Once this fails, the loop below reads no records. Its own bound on N also keeps the
        // index inside the array.
        if (count > N) {
            fail(std::string(what) + " too long");
        }
        for (std::size_t i = 0; i < count && i < N && error_.empty(); ++i) {
            R::fields(records[i], *this);
        }
    }
    template <std::size_t N>
    void blob(std::uint16_t& size, std::array<std::uint8_t, N>& bytes, const char* what)
    {
        size = static_cast<std::uint16_t>(take(2));
        // Returns before any byte is copied, so a size larger than the array cannot index past its
        // end. An empty blob is refused as well.
        if (size == 0 || size > N) {
            fail(std::string(what) + " of " + std::to_string(size) + " bytes");
            return;
        }
        for (std::size_t i = 0; i < size && error_.empty(); ++i) {
            bytes[i] = static_cast<std::uint8_t>(take(1));
        }
    }
    void rule(bool ok, const char* why)
    {
        if (!ok) {
            fail(why);
        }
    }

    // Keeping the first reason matters because the zeros read after a failure can break further
    // checks: a message cut short would otherwise end up reported as "tick out of range".
    void fail(std::string why)
    {
        if (error_.empty()) {
            error_ = std::move(why);
        }
    }
    // Call this last. Bytes left over mean the sender's layout differs from ours, so they are an
    // error even when all fields read well.
    std::string finish()
    {
        if (error_.empty() && at_ != bytes_.size()) {
            error_ = "message too long";
        }
        return error_;
    }

private:
    std::uint64_t take(std::size_t bytes)
    {
        if (!error_.empty()) {
            return 0;
        }
        // at_ does not pass the end, so the subtraction cannot wrap. A field is taken whole or not
        // at all.
        if (bytes_.size() - at_ < bytes) {
            error_ = "message too short";
            return 0;
        }
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            v |= static_cast<std::uint64_t>(bytes_[at_++]) << (8 * i);
        }
        return v;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::string error_;
};

// Reads the message whose type byte is `type` into out; false when no message has that type.
template <std::size_t I = 0>
bool readAs(std::uint8_t type, Reader& r, Message& out)
{
    // Tries the variant's alternatives one after another, the recursion being unrolled at compile
    // time. True means the type is known, not that the fields were valid; that verdict stays in
    // the Reader.
    if constexpr (I < std::variant_size_v<Message>) {
        using M = std::variant_alternative_t<I, Message>;
        if (type == static_cast<std::uint8_t>(M::type)) {
            M m{};
            M::fields(m, r);
            out = std::move(m);
            return true;
        }
        return readAs<I + 1>(type, r, out);
    }
    return false;
}

}  // namespace

bool validVersionText(std::string_view text)
{
    if (text.empty() || text.size() > maxVersionText) {
        return false;
    }
    for (const char c : text) {
        // Bytes above 0x7f are refused whether char is signed or not: they are negative and below
        // 0x20 in one case, above 0x7e in the other.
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
            using M = std::decay_t<decltype(msg)>;
            // The type byte goes first, since decode() needs it to choose the declaration for the
            // rest.
            w.number(static_cast<std::uint8_t>(M::type));
            M::fields(msg, w);
        },
        m);
    return out;
}

Decoded decode(std::span<const std::uint8_t> bytes)
{
    // The variant has to hold something, so it starts as a Hello. The message means something just
    // when `error` is empty.
    Decoded d{Hello{}, {}};
    if (bytes.size() > maxMessageSize) {
        d.error = "message too long";
        return d;
    }
    Reader r(bytes);
    std::uint8_t type = 0;
    // Empty input fails here with "message too short", and that text stands even if type 0 is then
    // found to be unknown.
    r.number(type);
    if (!readAs(type, r, d.message)) {
        r.fail("unknown message type " + std::to_string(type));
    }
    d.error = r.finish();
    return d;
}

}  // namespace marvoke::net
