// Encoding and checking of the replay file: fixed little-endian header, byte-coded records, CRC-32 at the end.
#include "replay/replayfile.h"

#include "game/settings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace marvoke::replay {

namespace {

// checkheader and settingrecord index settingTable by a setting's number in the file, so the table
// and the format must agree on how many there are.
static_assert(format::settings == static_cast<int>(settingTable.size()));

// Record codes of the body.
namespace code {
constexpr std::uint8_t keyFirst = 0x00;   // 0x00..0x17: key flag (code >> 1), set when the low bit is 1
constexpr std::uint8_t keyLast = 0x17;
constexpr std::uint8_t settingFirst = 0x20;  // 0x20..0x27: setting (code - 0x20), then its value as a zigzag varint
constexpr std::uint8_t settingLast = 0x27;
constexpr std::uint8_t startNew = 0x30;
constexpr std::uint8_t tick = 0x40;       // one tick runs, after the records since the last tick
constexpr std::uint8_t idleTicks = 0x41;  // then a varint n >= 2: n ticks run without input
constexpr std::uint8_t end = 0xFF;
}  // namespace code

// Header field offsets.
namespace at {
constexpr std::size_t magic = 0;
constexpr std::size_t version = 8;
constexpr std::size_t headerSize = 10;
// Counts the whole file, checksum included; finish() fills it in last, and it stays zero in a
// stream's header.
constexpr std::size_t length = 12;
constexpr std::size_t start = 16;
constexpr std::size_t versionLength = 17;
constexpr std::size_t versionText = 18;
constexpr std::size_t width = 34;
constexpr std::size_t height = 36;
constexpr std::size_t seed = 38;
constexpr std::size_t random = 46;
constexpr std::size_t wins1 = 54;
constexpr std::size_t wins2 = 58;
constexpr std::size_t aimovetime = 62;
constexpr std::size_t aimovedir = 66;
// Four bytes for each setting: 70 + 8 * 4 = 102, where the tick count begins.
constexpr std::size_t settings = 70;
constexpr std::size_t ticks = 102;
static_assert(ticks + 4 == format::headerSize);
static_assert(versionText + format::maxVersionText == width);
}  // namespace at

// What a header may hold: the values a running game can reach.
constexpr std::int32_t maxWins = 1'000'000'000;
constexpr std::int32_t maxWalkTime = 149;
constexpr std::int32_t maxWalkDirection = 2;
constexpr std::uint16_t gameWidth = 785;
constexpr std::uint16_t gameHeight = 372;

// The put and get helpers go byte by byte, lowest byte first, so the file is the same whatever the
// machine's byte order or alignment.
void put16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8U);
}

void put32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<std::uint8_t>(v >> (8U * static_cast<unsigned>(i)));
    }
}

void put64(std::uint8_t* p, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i) {
        p[i] = static_cast<std::uint8_t>(v >> (8U * static_cast<unsigned>(i)));
    }
}

std::uint16_t get16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8U));
}

// Starts at the highest byte and shifts it up as the lower ones join: bytes 01 02 00 00 give
// 0x0201 = 513.
std::uint32_t get32(const std::uint8_t* p)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8U) | p[i];
    }
    return v;
}

std::uint64_t get64(const std::uint8_t* p)
{
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) {
        v = (v << 8U) | p[i];
    }
    return v;
}

// Seven bits a byte, lowest group first, with the high bit set on all but the last byte: 300
// becomes AC 02. Zero still takes one byte.
void putvarint(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    while (v >= 0x80U) {
        out.push_back(static_cast<std::uint8_t>(v | 0x80U));
        v >>= 7U;
    }
    out.push_back(static_cast<std::uint8_t>(v));
}

// Folds the sign into the lowest bit so that small negative values stay short as varints: 0, -1,
// 1, -2 become 0, 1, 2, 3. The right shift of a negative value yields all ones, which flips the
// other bits.
std::uint32_t zigzag(std::int32_t v)
{
    return (static_cast<std::uint32_t>(v) << 1U) ^ static_cast<std::uint32_t>(v >> 31);
}

// The low bit picks the mask: 0 leaves the halved value as it is, 1 flips all its bits. So 3 gives
// 1 with all bits flipped, which is -2.
std::int32_t unzigzag(std::uint32_t v)
{
    return static_cast<std::int32_t>((v >> 1U) ^ (0U - (v & 1U)));
}

// Reads a varint of at most five bytes that fits 32 bits; nothing when the bytes run out or it is too long.
std::optional<std::uint32_t> getvarint(std::span<const std::uint8_t> bytes, std::size_t& at)
{
    // Five groups of seven bits make 35, more than the result can hold, so the sum is kept in 64
    // bits and compared with the 32-bit maximum before it is narrowed.
    std::uint64_t v = 0;
    for (unsigned shift = 0; shift < 35; shift += 7) {
        if (at >= bytes.size()) {
            return std::nullopt;
        }
        const std::uint8_t b = bytes[at++];
        v |= static_cast<std::uint64_t>(b & 0x7FU) << shift;
        if ((b & 0x80U) == 0) {
            if (v > std::numeric_limits<std::uint32_t>::max()) {
                return std::nullopt;
            }
            return static_cast<std::uint32_t>(v);
        }
    }
    return std::nullopt;
}

// The inverse of nextrecord for inputs. Key flag 11 being set gives 0 + 11 * 2 + 1 = 0x17, the
// last key code; an index past the format's range would run into other codes.
void putevent(std::vector<std::uint8_t>& out, const ReplayEvent& e)
{
    switch (e.kind) {
    case EventKind::key:
        out.push_back(static_cast<std::uint8_t>(code::keyFirst + e.index * 2 + (e.value != 0 ? 1 : 0)));
        break;
    case EventKind::setting:
        out.push_back(static_cast<std::uint8_t>(code::settingFirst + e.index));
        putvarint(out, zigzag(e.value));
        break;
    case EventKind::startnew:
        out.push_back(code::startNew);
        break;
    }
}

std::string damaged(const std::string& what, std::size_t at)
{
    return "the replay file is damaged: " + what + " at byte " + std::to_string(at);
}

// Decodes one record of a checked body: either an input into out, or the number of ticks it runs.
struct Record {
    bool ticks = false;
    std::uint32_t count = 0;
    ReplayEvent event;
};

// A setting's record: its value follows as a zigzag varint and must lie in the setting's range.
std::optional<Record> settingrecord(std::uint8_t c, std::span<const std::uint8_t> body, std::size_t& at,
                                    std::string& error, std::size_t where)
{
    // The caller has already matched the code to 0x20..0x27, so the index is 0..7 and lies inside
    // settingTable.
    const int index = c - code::settingFirst;
    const std::optional<std::uint32_t> v = getvarint(body, at);
    if (!v) {
        error = damaged("a setting's value is cut or too long", where);
        return std::nullopt;
    }
    const std::int32_t value = unzigzag(*v);
    const SettingInfo& range = settingTable[static_cast<std::size_t>(index)];
    // The same limits checkheader applies to the starting values, so a setting cannot leave its
    // range in the middle of a match either.
    if (value < range.low || value > range.high) {
        error = damaged(std::string(range.control) + " has the value " + std::to_string(value) + " outside " +
                            std::to_string(range.low) + ".." + std::to_string(range.high),
                        where);
        return std::nullopt;
    }
    Record r;
    r.event = ReplayEvent{EventKind::setting, index, value};
    return r;
}

// A run of idle ticks: its length follows as a varint of at least 2 (a single tick has its own record).
std::optional<Record> idlerecord(std::span<const std::uint8_t> body, std::size_t& at, std::string& error,
                                 std::size_t where)
{
    const std::optional<std::uint32_t> n = getvarint(body, at);
    if (!n || *n < 2) {
        error = damaged("a run of idle ticks is cut, too long or shorter than 2", where);
        return std::nullopt;
    }
    Record r;
    r.ticks = true;
    r.count = *n;
    return r;
}

std::string unknownrecord(std::uint8_t c, std::size_t where)
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", c);
    return damaged(std::string("unknown record ") + hex, where);
}

// The body's records one by one; error says what is wrong with the record at `at` (`offset` bytes into the file).
std::optional<Record> nextrecord(std::span<const std::uint8_t> body, std::size_t& at, std::string& error,
                                 std::size_t offset)
{
    // Taken before `at` moves on, so that an error points at the record's code byte and not into
    // its value. Callers must make sure a byte is left at `at`.
    const std::size_t where = offset + at;
    const std::uint8_t c = body[at++];
    Record r;
    // Undoes putevent's packing: 0x17 is flag 11 with value 1, 0x16 the same flag with value 0.
    if (c <= code::keyLast) {
        r.event = ReplayEvent{EventKind::key, static_cast<int>(c >> 1U), static_cast<int>(c & 1U)};
        return r;
    }
    if (c >= code::settingFirst && c <= code::settingLast) {
        return settingrecord(c, body, at, error, where);
    }
    if (c == code::startNew) {
        r.event = ReplayEvent{EventKind::startnew, 0, 0};
        return r;
    }
    if (c == code::tick) {
        r.ticks = true;
        r.count = 1;
        return r;
    }
    if (c == code::idleTicks) {
        return idlerecord(body, at, error, where);
    }
    // The end code comes here too: read() cuts the end record off before the body is checked, and
    // a stream's body has none.
    error = unknownrecord(c, where);
    return std::nullopt;
}

// Takes 64 bits because callers pass sums that may exceed 32. Minutes are rounded down, hence "or
// more", since checking stops at the first record that passes the limit.
std::string toolong(std::uint64_t ticks)
{
    const std::uint64_t hours = format::maxTicks / format::ticksPerSecond / 3600;
    return "the replay is too long (" + std::to_string(ticks / format::ticksPerSecond / 60) +
           " minutes or more; a match may last up to " + std::to_string(hours) + " hours)";
}

// Shared by the file reader and the stream through readfields. A stream's header has a tick count
// of zero, which passes here; its real length is watched tick by tick in ReplayStream::next.
std::string checkheader(const ReplayHeader& h)
{
    if (h.ticks > format::maxTicks) {
        return toolong(h.ticks);
    }
    if (h.gameVersion.empty()) {
        return "the replay file is damaged: no game version";
    }
    // Allows only visible ASCII, without spaces. This also refuses zero padding bytes that a wrong
    // version length would take into the text.
    for (char ch : h.gameVersion) {
        if (ch < 0x21 || ch > 0x7E) {
            return "the replay file is damaged: the game version is not plain text";
        }
    }
    if (h.width != gameWidth || h.height != gameHeight) {
        return "the replay was recorded on a game area of " + std::to_string(h.width) + " x " +
               std::to_string(h.height) + " pixels; this game plays on " + std::to_string(gameWidth) + " x " +
               std::to_string(gameHeight);
    }
    if (h.wins1 < 0 || h.wins1 > maxWins || h.wins2 < 0 || h.wins2 > maxWins) {
        return "the replay file is damaged: a win count is out of range";
    }
    if (h.aimovetime < 0 || h.aimovetime > maxWalkTime || h.aimovedir < 0 || h.aimovedir > maxWalkDirection) {
        return "the replay file is damaged: the computer's walk is out of range";
    }
    for (std::size_t i = 0; i < h.settings.size(); ++i) {
        if (h.settings[i] < settingTable[i].low || h.settings[i] > settingTable[i].high) {
            return "the replay file is damaged: " + std::string(settingTable[i].control) + " at the start is out of range";
        }
    }
    return {};
}

// What can be told from the header's first bytes and the file's size, before the checksum: the magic, the size
// limits, the format version, the length field and the header's size.
std::string checkframe(std::span<const std::uint8_t> head, std::size_t size)
{
    if (size == 0) {
        return "the replay file is empty";
    }
    // Compares only as many bytes as there are, so a file cut within the magic is reported as
    // truncated below, while one that begins differently is called foreign.
    const std::size_t magicBytes = std::min(head.size(), format::magic.size());
    if (std::memcmp(head.data(), format::magic.data(), magicBytes) != 0) {
        return "not a Marvoke replay file";
    }
    if (size > format::maxFileSize) {
        return "the replay file is too large (over " + std::to_string(format::maxFileSize >> 20U) + " MiB)";
    }
    // The length field ends at byte 16, so with fewer bytes neither the version nor the length
    // below could be read.
    if (size < at::length + 4 || head.size() < at::length + 4) {
        return "the replay file is truncated (" + std::to_string(size) + " bytes)";
    }
    const std::uint16_t version = get16(&head[at::version]);
    // Asked before the length and header size, so that a file of a later format gets this message
    // and is not called damaged.
    if (version > format::version) {
        return "the replay was recorded by a newer Marvoke (file format " + std::to_string(version) +
               "; this one reads up to " + std::to_string(format::version) + ")";
    }
    if (version == 0) {
        return damaged("file format 0", at::version);
    }
    const std::uint32_t length = get32(&head[at::length]);
    // A length beyond the real size means the end is missing; one below it means something was
    // added. Past both tests the field equals the size.
    if (length > size) {
        return "the replay file is truncated (" + std::to_string(size) + " of " + std::to_string(length) + " bytes)";
    }
    if (length < size) {
        return damaged(std::to_string(size - length) + " bytes after the end", length);
    }
    // At least 106 + 5 = 111 bytes, a file with an empty body. read() relies on this when it
    // subtracts header and trailer from the size.
    if (length < format::headerSize + format::trailerSize ||
        get16(&head[at::headerSize]) != format::headerSize) {
        return damaged("a header of the wrong size", at::headerSize);
    }
    return {};
}

// The header's fields from its first headerSize bytes, checked; an error saying what is wrong, or nothing.
std::string readfields(std::span<const std::uint8_t> bytes, ReplayHeader& h)
{
    // Checked on the raw byte, before the cast, so that h.start only ever gets one of the two
    // enumerators.
    if (bytes[at::start] > static_cast<std::uint8_t>(StartKind::newgame)) {
        return damaged("an unknown kind of start", at::start);
    }
    h.start = static_cast<StartKind>(bytes[at::start]);
    const std::size_t versionLength = bytes[at::versionLength];
    // The text field has 16 bytes; a larger count would read on into the width and the fields
    // after it.
    if (versionLength > format::maxVersionText) {
        return damaged("a game version longer than " + std::to_string(format::maxVersionText) + " bytes",
                       at::versionLength);
    }
    h.gameVersion.assign(reinterpret_cast<const char*>(&bytes[at::versionText]), versionLength);
    h.width = get16(&bytes[at::width]);
    h.height = get16(&bytes[at::height]);
    h.seed = get64(&bytes[at::seed]);
    h.random = get64(&bytes[at::random]);
    // Signed fields are stored as their 32-bit pattern, so the cast restores negative values,
    // which checkheader then judges.
    h.wins1 = static_cast<std::int32_t>(get32(&bytes[at::wins1]));
    h.wins2 = static_cast<std::int32_t>(get32(&bytes[at::wins2]));
    h.aimovetime = static_cast<std::int32_t>(get32(&bytes[at::aimovetime]));
    h.aimovedir = static_cast<std::int32_t>(get32(&bytes[at::aimovedir]));
    for (std::size_t i = 0; i < h.settings.size(); ++i) {
        h.settings[i] = static_cast<std::int32_t>(get32(&bytes[at::settings + 4 * i]));
    }
    h.ticks = get32(&bytes[at::ticks]);
    return checkheader(h);
}

// Every record of the body once, so that playing cannot meet a bad one; the ticks they hold must be the header's.
std::string checkbody(std::span<const std::uint8_t> body, std::uint32_t headerTicks)
{
    // Wide enough that adding any 32-bit count to a sum still within maxTicks cannot wrap round
    // and slip past the limit.
    std::uint64_t ticks = 0;
    int pending = 0;
    std::size_t i = 0;
    std::string error;
    while (i < body.size()) {
        const std::optional<Record> rec = nextrecord(body, i, error, format::headerSize);
        if (!rec) {
            return error;
        }
        if (!rec->ticks) {
            // This limit is what lets Cursor::next store inputs into the fixed array of TickEvents
            // without a test of its own.
            if (++pending > format::maxEventsPerTick) {
                return damaged("more than " + std::to_string(format::maxEventsPerTick) + " inputs in one tick",
                               format::headerSize + i);
            }
            continue;
        }
        // A run stands for ticks without input, and Cursor::next would hand these inputs out with
        // its first tick. The writer closes a tick that has inputs with a plain tick record
        // instead.
        if (rec->count > 1 && pending > 0) {
            return damaged("inputs before a run of idle ticks", format::headerSize + i);
        }
        ticks += rec->count;
        pending = 0;
        if (ticks > format::maxTicks) {
            return toolong(ticks);
        }
    }
    // Inputs are played with the tick record that follows them; with none left, Cursor::next would
    // gather them and then report the end.
    if (pending > 0) {
        return damaged("inputs after the last tick", format::headerSize + body.size());
    }
    if (ticks != headerTicks) {
        return "the replay file is damaged: its header says " + std::to_string(headerTicks) +
               " ticks, its records hold " + std::to_string(ticks);
    }
    return {};
}

// Whether the record at `at` is all there: its code and, for a setting or a run of idle ticks, a varint that
// ends within five bytes. A record that cannot end well is left to nextrecord to refuse.
bool wholerecord(std::span<const std::uint8_t> bytes, std::size_t at)
{
    if (at >= bytes.size()) {
        return false;
    }
    const std::uint8_t c = bytes[at];
    // All other codes are one byte long. Unknown ones count as whole too, so that nextrecord gets
    // to see and refuse them at once.
    if (!((c >= code::settingFirst && c <= code::settingLast) || c == code::idleTicks)) {
        return true;
    }
    for (std::size_t i = at + 1; i < bytes.size() && i <= at + 5; ++i) {
        if ((bytes[i] & 0x80U) == 0) {
            return true;
        }
    }
    // Here no varint byte at hand ends the value. With the code and five such bytes present, more
    // data cannot help, so the record is passed on to be refused; with fewer, the answer is to
    // wait.
    return bytes.size() - at > 5;
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes)
{
    // Built once, on the first call. Entry i is what eight single-bit steps make of the byte i, so
    // the loop below can take a whole byte at a time.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1U) : c >> 1U;
            }
            t[i] = c;
        }
        return t;
    }();
    // Starting from all ones and inverting at the end are part of the standard CRC-32; the text
    // "123456789" gives 0xCBF43926.
    std::uint32_t c = 0xFFFFFFFFU;
    for (std::uint8_t b : bytes) {
        c = table[(c ^ b) & 0xFFU] ^ (c >> 8U);
    }
    return c ^ 0xFFFFFFFFU;
}

// Cuts the version text to the 16 bytes of its field, since putheader copies it at its full length
// and would otherwise overwrite the width.
ReplayWriter::ReplayWriter(const ReplayHeader& header) : header_(header)
{
    header_.gameVersion.resize(std::min(header_.gameVersion.size(), format::maxVersionText));
}

// An empty tick is only counted. One with inputs first writes out the idle ticks before it, then
// its inputs, then the tick record that closes it. Three empty ticks followed by setting key flag
// 0 give 41 03 01 40.
void ReplayWriter::tick(std::span<const ReplayEvent> events)
{
    ++ticks_;
    if (events.empty()) {
        ++idle_;
        return;
    }
    flushidle(body_);
    idle_ = 0;
    // Inputs past the 64th are dropped, because a reader would refuse the file for them.
    for (const ReplayEvent& e : events.first(std::min<std::size_t>(events.size(), format::maxEventsPerTick))) {
        putevent(body_, e);
    }
    body_.push_back(code::tick);
}

// Leaves idle_ alone, since finish() also calls it for a copy; a caller that passes body_ must set
// idle_ to zero afterwards, or the same ticks would be written twice.
void ReplayWriter::flushidle(std::vector<std::uint8_t>& out) const
{
    if (idle_ == 1) {
        out.push_back(code::tick);
    } else if (idle_ > 1) {
        out.push_back(code::idleTicks);
        putvarint(out, idle_);
    }
}

// Mirrors flushidle without writing: one idle tick is one byte, a longer run is the code plus a
// varint. A run of 130 ticks takes 1 + 2 = 3 bytes.
std::size_t ReplayWriter::size() const
{
    std::size_t idle = 0;
    if (idle_ == 1) {
        idle = 1;
    } else if (idle_ > 1) {
        idle = 2;
        for (std::uint32_t v = idle_; v >= 0x80U; v >>= 7U) {
            ++idle;
        }
    }
    return format::headerSize + body_.size() + idle + format::trailerSize;
}

void ReplayWriter::putheader(std::vector<std::uint8_t>& out, std::uint32_t ticks) const
{
    // The zero fill also pads the version text and leaves the length field at zero, which finish()
    // overwrites and streamhead() keeps.
    out.assign(format::headerSize, 0);
    std::memcpy(out.data() + at::magic, format::magic.data(), format::magic.size());
    put16(&out[at::version], format::version);
    put16(&out[at::headerSize], static_cast<std::uint16_t>(format::headerSize));
    out[at::start] = static_cast<std::uint8_t>(header_.start);
    out[at::versionLength] = static_cast<std::uint8_t>(header_.gameVersion.size());
    std::memcpy(out.data() + at::versionText, header_.gameVersion.data(), header_.gameVersion.size());
    put16(&out[at::width], header_.width);
    put16(&out[at::height], header_.height);
    put64(&out[at::seed], header_.seed);
    put64(&out[at::random], header_.random);
    put32(&out[at::wins1], static_cast<std::uint32_t>(header_.wins1));
    put32(&out[at::wins2], static_cast<std::uint32_t>(header_.wins2));
    put32(&out[at::aimovetime], static_cast<std::uint32_t>(header_.aimovetime));
    put32(&out[at::aimovedir], static_cast<std::uint32_t>(header_.aimovedir));
    for (std::size_t i = 0; i < header_.settings.size(); ++i) {
        put32(&out[at::settings + 4 * i], static_cast<std::uint32_t>(header_.settings[i]));
    }
    put32(&out[at::ticks], ticks);
}

// Changes nothing in the writer: the open idle run goes into the copy only, so recording can go on
// and finish() can be called again later.
std::vector<std::uint8_t> ReplayWriter::finish() const
{
    std::vector<std::uint8_t> out;
    putheader(out, ticks_);
    out.insert(out.end(), body_.begin(), body_.end());
    flushidle(out);
    out.push_back(code::end);
    // Adds the four checksum bytes still to come. The length must be in place before the sum is
    // taken, because the checksum covers the header as well.
    put32(&out[at::length], static_cast<std::uint32_t>(out.size() + 4));
    std::array<std::uint8_t, 4> sum{};
    put32(sum.data(), crc32(out));
    out.insert(out.end(), sum.begin(), sum.end());
    return out;
}

// Clearing idle_ starts a new run, so a long idle stretch may end up as several records. Their
// ticks still add up to the same total, and the bytes already in body_ never change.
void ReplayWriter::seal()
{
    flushidle(body_);
    idle_ = 0;
}

std::vector<std::uint8_t> ReplayWriter::streamhead() const
{
    std::vector<std::uint8_t> out;
    putheader(out, 0);
    return out;
}

// Checks go from the outside in: size and frame, checksum, header fields, end record, then every
// body record. Each step relies on the ones before it, and the first failure returns with `replay`
// left empty.
ReplayRead Replay::read(std::span<const std::uint8_t> bytes)
{
    ReplayRead result;
    if (std::string error = checkframe(bytes.first(std::min(bytes.size(), format::headerSize)), bytes.size());
        !error.empty()) {
        result.error = std::move(error);
        return result;
    }
    const std::size_t length = bytes.size();
    // All but the last four bytes, the same range finish() summed: header, body and end record.
    const std::span<const std::uint8_t> covered = bytes.first(length - 4);
    if (crc32(covered) != get32(&bytes[length - 4])) {
        result.error = "the replay file is damaged: its checksum does not match its contents";
        return result;
    }
    Replay r;
    if (std::string error = readfields(bytes, r.header_); !error.empty()) {
        result.error = std::move(error);
        return result;
    }
    if (covered.back() != code::end) {
        result.error = damaged("no end record", covered.size() - 1);
        return result;
    }
    // What remains between the header and the end record. For the smallest file of 111 bytes,
    // covered has 107 and the body is 107 - 1 - 106 = 0 bytes, which is valid with a tick count of
    // zero.
    const std::span<const std::uint8_t> body = covered.subspan(format::headerSize, covered.size() - 1 - format::headerSize);
    if (std::string error = checkbody(body, r.header_.ticks); !error.empty()) {
        result.error = std::move(error);
        return result;
    }
    // Copied, so the replay does not depend on the caller's buffer once read() returns.
    r.body_.assign(body.begin(), body.end());
    result.replay = std::move(r);
    return result;
}

HeaderRead Replay::readheader(std::span<const std::uint8_t> start, std::uint64_t fileSize)
{
    HeaderRead result;
    if (fileSize > format::maxFileSize + 1) {
        fileSize = format::maxFileSize + 1;  // still too large, and the length compares below stay in size_t
    }
    result.error = checkframe(start.first(std::min(start.size(), format::headerSize)), static_cast<std::size_t>(fileSize));
    // checkframe is content with the first 16 bytes when the stated size is right, but readfields
    // looks at offsets up to 105, so the whole header must be at hand.
    if (result.error.empty() && start.size() < format::headerSize) {
        result.error = "the replay file is truncated (" + std::to_string(start.size()) + " bytes)";
    }
    if (result.error.empty()) {
        result.error = readfields(start, result.header);
    }
    return result;
}

bool Replay::Cursor::next(TickEvents& out)
{
    out.count = 0;
    // Still inside a run of idle ticks: the record was read by an earlier call, and this tick has
    // no inputs.
    if (idle_ > 0) {
        --idle_;
        ++played_;
        return true;
    }
    // Read through the pointer to the replay, which must therefore stay alive and in place while
    // the cursor is in use.
    const std::vector<std::uint8_t>& body = replay_->body_;
    std::string unused;
    while (at_ < body.size()) {
        const std::optional<Record> rec = nextrecord(body, at_, unused, 0);
        if (!rec) {
            return false;  // cannot happen: read() checked every record
        }
        if (rec->ticks) {
            // This call already plays one tick of the record: a run of 5 leaves 4 for the calls to
            // come, a plain tick leaves 0.
            idle_ = rec->count - 1;
            ++played_;
            return true;
        }
        out.events[static_cast<std::size_t>(out.count++)] = rec->event;
    }
    return false;
}


std::string ReplayStream::feed(std::span<const std::uint8_t> bytes)
{
    // An error is final: later calls return the same text and take no bytes.
    if (!error_.empty()) {
        return error_;
    }
    received_ += bytes.size();
    if (received_ > format::maxFileSize) {
        error_ = "the replay is too large (over " + std::to_string(format::maxFileSize >> 20U) + " MiB)";
        return error_;
    }
    // Bytes already read are dropped only when nothing unread follows them. As they go from the
    // front alone, received_ - pending_.size() remains the stream position of pending_[0], which
    // the error messages in next() are built on.
    if (at_ > 0 && at_ == pending_.size()) {
        pending_.clear();
        at_ = 0;
    }
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    if (!header_ && pending_.size() >= format::headerSize) {
        const std::span<const std::uint8_t> head(pending_.data(), format::headerSize);
        // checkframe cannot serve here, because a stream's header carries a length of zero. Magic,
        // version and header size are tested directly, and the version must match exactly.
        if (std::memcmp(head.data(), format::magic.data(), format::magic.size()) != 0) {
            error_ = "not a Marvoke replay";
        } else if (get16(&head[at::version]) != format::version ||
                   get16(&head[at::headerSize]) != format::headerSize) {
            error_ = "the replay is of another file format";
        } else {
            ReplayHeader h;
            error_ = readfields(head, h);
            if (error_.empty()) {
                header_ = std::move(h);
                // Set only once the header has been accepted; next() starts reading records from
                // here.
                at_ = format::headerSize;
            }
        }
    }
    return error_;
}

// False means either that the next tick is not complete yet or that the stream has failed. Only
// feed() tells which, by the error it returns.
bool ReplayStream::next(TickEvents& out)
{
    out.count = 0;
    if (!header_ || !error_.empty()) {
        return false;
    }
    if (idle_ > 0) {
        --idle_;
        ++played_;
        return true;
    }
    // Reads ahead over this tick's records; they count only once its tick record is in.
    std::size_t at = at_;
    int count = 0;
    const std::span<const std::uint8_t> bytes(pending_);
    // Works on the local `at` and leaves at_ alone, so if the bytes run out in the middle of a
    // tick, the next call reads that tick again from its first record.
    while (wholerecord(bytes, at)) {
        const std::size_t here = at;
        // nextrecord writes straight into error_, so a refused record stops this stream for good.
        const std::optional<Record> rec = nextrecord(bytes, at, error_, received_ - pending_.size());
        if (!rec) {
            return false;
        }
        if (rec->ticks) {
            if (rec->count > 1 && count > 0) {
                error_ = damaged("inputs before a run of idle ticks", received_ - pending_.size() + here);
                return false;
            }
            // idle_ is zero here, so played_ covers all records accepted so far. The sum is made
            // in 64 bits, as a run's count may be close to the 32-bit maximum.
            if (static_cast<std::uint64_t>(played_) + rec->count > format::maxTicks) {
                error_ = toolong(static_cast<std::uint64_t>(played_) + rec->count);
                return false;
            }
            // The tick is complete: only now do its records count as read and its inputs become
            // visible through out.count.
            at_ = at;
            idle_ = rec->count - 1;
            ++played_;
            out.count = count;
            return true;
        }
        // Tested before storing, since the array in TickEvents has room for exactly this many
        // inputs.
        if (count == format::maxEventsPerTick) {
            error_ = damaged("more than " + std::to_string(format::maxEventsPerTick) + " inputs in one tick",
                             received_ - pending_.size() + here);
            return false;
        }
        out.events[static_cast<std::size_t>(count++)] = rec->event;
    }
    out.count = 0;
    return false;
}

}  // namespace marvoke::replay
