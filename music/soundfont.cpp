// The General MIDI SoundFont the music plays with: where it is found, and the part of it that one tune sounds.
#include "music/soundfont.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "music/midifile.h"

namespace marvoke {
namespace {

// Record sizes of the SoundFont 2 hydra, and the fields of its records that the trimming reads or rewrites.
constexpr std::size_t phdrSize = 38;
// A bag record holds two 16-bit indices, so presets and instruments share this layout and one
// copying routine serves both.
constexpr std::size_t bagSize = 4;
constexpr std::size_t modSize = 10;
constexpr std::size_t genSize = 4;
constexpr std::size_t instSize = 22;
constexpr std::size_t shdrSize = 46;
namespace phdr {
// Offsets below are in bytes from the start of a record. The values there are little-endian, so
// they go through le16, le32, put16 and put32 and are not read by casting.
constexpr std::size_t preset = 20;
constexpr std::size_t bank = 22;
constexpr std::size_t bagIndex = 24;
}  // namespace phdr
namespace bag {
constexpr std::size_t genIndex = 0;
constexpr std::size_t modIndex = 2;
}  // namespace bag
namespace gen {
constexpr std::size_t oper = 0;
// For the two link generators below, the amount is an index into the next level, so it must be
// renumbered once items are left out. Other generators are copied byte for byte.
constexpr std::size_t amount = 2;
}  // namespace gen
namespace inst {
constexpr std::size_t bagIndex = 20;
}  // namespace inst
namespace shdr {
constexpr std::size_t start = 20;
constexpr std::size_t end = 24;
constexpr std::size_t startLoop = 28;
constexpr std::size_t endLoop = 32;
constexpr std::size_t link = 42;
constexpr std::size_t type = 44;
}  // namespace shdr
// The RIFF file: its header, and the header of each chunk and list in it.
constexpr std::size_t riffHeaderBytes = 12;
// The length field of a chunk counts neither these eight bytes nor the pad byte after an odd body.
constexpr std::size_t chunkHeaderBytes = 8;
// Four bytes more than a plain chunk header: the list's type, which the length does count. A list
// of length 104 therefore has 100 bytes of content, starting 12 bytes in.
constexpr std::size_t listHeaderBytes = 12;
// Zero sample points the format asks for after every sample.
constexpr std::uint32_t guardPoints = 46;
// In a preset's bag this generator names an instrument; genSampleId does the same for a sample in
// an instrument's bag. Both are passed as linkGen to linkedBelow and copyLevel.
constexpr std::uint16_t genInstrument = 41;
constexpr std::uint16_t genSampleId = 53;
// A type with this bit has its points outside the file, so copySamples keeps its header as it
// stands and copies no points.
constexpr std::uint16_t romSample = 0x8000;
// The sample types that have a partner: right, left and linked.
constexpr std::uint16_t linkedTypes = 0x0E;
// Far above any General MIDI hydra (TimGM6mb's is 200 kB).
constexpr std::uint32_t maxHydraBytes = 16 * 1024 * 1024;

// The low byte comes first: the bytes 34 12 in hexadecimal give 0x1234.
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t le32(const std::uint8_t* p)
{
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

// Overwrites two bytes that must already exist and drops whatever lies above bit 15. Counts that
// may outgrow the field are tested at the end of copyLevel, whose false makes the caller discard
// the bytes. It takes an offset, not a pointer, because the vectors grow and may move.
void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v)
{
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v)
{
    put16(out, at, v & 0xFFFFU);
    put16(out, at + 2, v >> 16);
}

// The source must not lie inside the destination vector, since the insertion may move its storage.
// Zero bytes are allowed.
void append(std::vector<std::uint8_t>& out, const void* data, std::size_t n)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), p, p + n);
}

void appendId(std::vector<std::uint8_t>& out, const char* id) { append(out, id, 4); }

void append32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.resize(out.size() + 4);
    put32(out, out.size() - 4, v);
}

// Closes the file on each return path of trimSoundFont. A unique_ptr does not call its deleter for
// null, so a failed fopen needs no test here.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Each read seeks from the start of the file, so callers don't depend on the order of earlier
// reads. A short read counts as failure, which is how a truncated file is noticed.
bool readAt(std::FILE* f, long offset, void* into, std::size_t n)
{
    return std::fseek(f, offset, SEEK_SET) == 0 && std::fread(into, 1, n, f) == n;
}

// One table of the hydra: its records, the last one the terminal.
struct Table {
    // Points into the hydra bytes and does not own them, so those bytes must stay alive and
    // unmoved as long as the table is used.
    const std::uint8_t* data = nullptr;
    // Includes the terminal record: real items have the indices 0 to count - 2.
    std::size_t count = 0;
    std::size_t size = 0;
    const std::uint8_t* at(std::size_t i) const { return data + i * size; }
};

// Two parallel halves: phdr, pbag, pmod and pgen describe the presets, inst, ibag, imod and igen
// the instruments, and shdr ends the chain. Having the same shape, both halves go through the same
// linkedBelow and copyLevel.
struct Hydra {
    Table phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr;
};

bool bind(Table& t, std::size_t recordSize, const std::uint8_t* data, std::uint32_t length)
{
    // A table needs whole records and at least the terminal. A phdr of 114 bytes gives 3 records,
    // meaning two presets and the terminal; 100 bytes is refused, and so is an empty chunk.
    if (length % recordSize != 0 || length / recordSize < 1) {
        return false;
    }
    t = {data, length / recordSize, recordSize};
    return true;
}

// Index fields that point into the next table must rise and stay inside it.
bool indicesRise(const Table& t, std::size_t field, const Table& target)
{
    // Equal neighbours are allowed and mean an empty range. Because each value stays below the
    // target's count, even the last one names a real record or the terminal, and rangeOf on any
    // item before it can read the record that follows.
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < t.count; ++i) {
        const std::uint32_t v = le16(t.at(i) + field);
        if (v < previous || v >= target.count) {
            return false;
        }
        previous = v;
    }
    return true;
}

// The range [first, last) of a record's bags, generators or modulators.
struct Range {
    std::uint32_t first;
    std::uint32_t last;
};

// A record stores only where its range starts; the end is the start of the next record. So i must
// not be the terminal, and the terminal exists to close the last item's range.
Range rangeOf(const Table& t, std::size_t i, std::size_t field)
{
    return {le16(t.at(i) + field), le16(t.at(i + 1) + field)};
}

// Copies one level (presets or instruments) of the chosen items with their bags, modulators and generators,
// rewriting the generator that points to the level below.
struct Level {
    // Raw record bytes in file layout. The number of records so far is the size divided by the
    // record size, and that number is the index the next record will get.
    std::vector<std::uint8_t> heads, bags, mods, gens;
};

// Must run before the bag's own generators and modulators are appended: the counts at this moment
// are the indices of its first ones.
void appendBag(Level& out)
{
    out.bags.resize(out.bags.size() + bagSize);
    const std::size_t at = out.bags.size() - bagSize;
    put16(out.bags, at + bag::genIndex, static_cast<std::uint32_t>(out.gens.size() / genSize));
    put16(out.bags, at + bag::modIndex, static_cast<std::uint32_t>(out.mods.size() / modSize));
}

void appendHead(Level& out, const Table& heads, std::size_t h, std::size_t bagField)
{
    append(out.heads, heads.at(h), heads.size);
    // Everything else in the record, such as the name, bank and program, is kept. The bag count is
    // taken before the item's bags are added, so it points at the first of them.
    put16(out.heads, out.heads.size() - heads.size + bagField, static_cast<std::uint32_t>(out.bags.size() / bagSize));
}

// Walks the chosen items in order, and their bags in order, so the rebuilt indices rise again. For
// example, if only preset 5 is chosen and its bags are 12 and 13, its new bag index is 0 and the
// terminal head's is 2. The map below gives old to new positions in the next level; with 9 and 30
// kept there, a link to 30 becomes 1. With nothing chosen, only the terminals are written.
bool copyLevel(const Table& heads, std::size_t bagField, const Table& bags, const Table& mods, const Table& gens,
    const std::vector<std::size_t>& chosen, std::uint16_t linkGen, const std::map<std::size_t, std::size_t>& below,
    Level& out)
{
    for (std::size_t h : chosen) {
        appendHead(out, heads, h, bagField);
        const Range bagRange = rangeOf(heads, h, bagField);
        for (std::uint32_t b = bagRange.first; b < bagRange.last; ++b) {
            appendBag(out);
            const Range g = rangeOf(bags, b, bag::genIndex);
            const Range m = rangeOf(bags, b, bag::modIndex);
            // The ranges were tested in bindHydra against the same tables; this keeps the loops
            // below inside them even if a caller passes others.
            if (g.last > gens.count || m.last > mods.count) {
                return false;
            }
            for (std::uint32_t k = m.first; k < m.last; ++k) {
                append(out.mods, mods.at(k), modSize);
            }
            for (std::uint32_t k = g.first; k < g.last; ++k) {
                append(out.gens, gens.at(k), genSize);
                // Only the copy just appended is changed; the source table stays as read. A link
                // that has no entry in the map would point at a dropped item, so the copy is given
                // up.
                if (le16(gens.at(k) + gen::oper) == linkGen) {
                    const auto it = below.find(le16(gens.at(k) + gen::amount));
                    if (it == below.end()) {
                        return false;
                    }
                    put16(out.gens, out.gens.size() - genSize + gen::amount, static_cast<std::uint32_t>(it->second));
                }
            }
        }
    }
    // Terminal records: the last head keeps its name and points past the copied bags.
    appendHead(out, heads, heads.count - 1, bagField);
    // Comes after the terminal head, so that head's index equals the number of real bags, and
    // before the zero records, so this bag's indices equal the numbers of real generators and
    // modulators.
    appendBag(out);
    out.mods.resize(out.mods.size() + modSize, 0);
    out.gens.resize(out.gens.size() + genSize, 0);
    constexpr std::size_t maxIndex = 0xFFFF;
    // The indices are 16-bit fields. The counts here include the terminals, so within this bound
    // no index written above lost its upper bits.
    return out.bags.size() / bagSize <= maxIndex && out.gens.size() / genSize <= maxIndex
        && out.mods.size() / modSize <= maxIndex;
}

// Items of the level below that the chosen items point to.
bool linkedBelow(const Table& heads, std::size_t bagField, const Table& bags, const Table& gens,
    const std::vector<std::size_t>& chosen, std::uint16_t linkGen, std::size_t belowCount, std::set<std::size_t>& found)
{
    // Follows the same path as copyLevel but only collects targets. It must run first, because
    // copyLevel needs the new position of each target, and that is known only when the whole set
    // is.
    for (std::size_t h : chosen) {
        const Range bagRange = rangeOf(heads, h, bagField);
        for (std::uint32_t b = bagRange.first; b < bagRange.last; ++b) {
            const Range g = rangeOf(bags, b, bag::genIndex);
            if (g.last > gens.count) {
                return false;
            }
            for (std::uint32_t k = g.first; k < g.last; ++k) {
                if (le16(gens.at(k) + gen::oper) == linkGen) {
                    const std::size_t target = le16(gens.at(k) + gen::amount);
                    // The last record below is the terminal, so with 10 records the highest valid
                    // target is 8. A link to the terminal or past it refuses the file.
                    if (target + 1 >= belowCount) {
                        return false;
                    }
                    found.insert(target);
                }
            }
        }
    }
    return true;
}

// The length written is that of the body alone. The pad byte after an odd body keeps the next
// chunk on an even offset, and the readers above step over it with length & 1.
void appendChunk(std::vector<std::uint8_t>& out, const char* id, const std::vector<std::uint8_t>& body)
{
    appendId(out, id);
    append32(out, static_cast<std::uint32_t>(body.size()));
    append(out, body.data(), body.size());
    if (body.size() % 2 != 0) {
        out.push_back(0);
    }
}

// The parts of the file the trimming needs: the INFO list and the hydra (the pdta list) read whole, and where
// the sample points lie.
struct RiffParts {
    std::vector<std::uint8_t> info;
    std::vector<std::uint8_t> hydra;
    // Absolute file offset of the first sample point; -1 means the chunk was not found. Sample
    // points stay on disk until copySamples reads the chosen ones.
    long smplOffset = -1;
    std::uint32_t smplBytes = 0;
    // The chunk with the extra low byte of each point is optional, so here -1 is an ordinary case.
    long sm24Offset = -1;
    std::uint32_t sm24Bytes = 0;
};

// pos is where the LIST header starts, and length, its length field, must be at least 4; readRiff
// makes sure of that before calling.
bool readBody(std::FILE* f, std::uint64_t pos, std::uint32_t length, std::vector<std::uint8_t>& into)
{
    // Tested before the resize, so that a wild length in the file cannot ask for gigabytes. The
    // INFO list has the same limit.
    if (length > maxHydraBytes) {
        return false;
    }
    into.resize(length - 4);
    return readAt(f, static_cast<long>(pos + listHeaderBytes), into.data(), into.size());
}

// The smpl and sm24 chunks inside the sdta list from pos to end.
bool findSamplePoints(std::FILE* f, std::uint64_t pos, std::uint64_t end, RiffParts& parts)
{
    for (std::uint64_t sub = pos + listHeaderBytes; sub + chunkHeaderBytes <= end;) {
        std::uint8_t head[chunkHeaderBytes];
        if (!readAt(f, static_cast<long>(sub), head, sizeof head)) {
            return false;
        }
        const std::uint32_t length = le32(head + 4);
        // The position is 64 bits wide, so adding a 32-bit length cannot wrap round and slip past
        // this test.
        if (sub + chunkHeaderBytes + length > end) {
            return false;
        }
        if (std::memcmp(head, "smpl", 4) == 0) {
            parts.smplOffset = static_cast<long>(sub + chunkHeaderBytes);
            parts.smplBytes = length;
        } else if (std::memcmp(head, "sm24", 4) == 0) {
            parts.sm24Offset = static_cast<long>(sub + chunkHeaderBytes);
            parts.sm24Bytes = length;
        }
        // An odd body is followed by a pad byte: a length of 5 moves on by 8 + 5 + 1 = 14 bytes.
        // Chunks with other names are skipped.
        sub += chunkHeaderBytes + length + (length & 1U);
    }
    return true;
}

std::optional<RiffParts> readRiff(std::FILE* f)
{
    std::uint8_t riff[riffHeaderBytes];
    if (!readAt(f, 0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "sfbk", 4) != 0) {
        return std::nullopt;
    }
    // The length in the RIFF header leaves out the first eight bytes. The walk ends here and not
    // at the end of the file, so bytes after it are ignored.
    const std::uint64_t riffEnd = std::uint64_t{le32(riff + 4)} + chunkHeaderBytes;
    RiffParts parts;
    for (std::uint64_t pos = riffHeaderBytes; pos + listHeaderBytes <= riffEnd;) {
        std::uint8_t head[listHeaderBytes];
        if (!readAt(f, static_cast<long>(pos), head, sizeof head)) {
            return std::nullopt;
        }
        const std::uint32_t length = le32(head + 4);
        const std::uint64_t end = pos + chunkHeaderBytes + length;
        // Only lists are accepted at the top level. The minimum of 4 guarantees that the list type
        // is there and keeps length - 4 in readBody from going below zero.
        if (std::memcmp(head, "LIST", 4) != 0 || length < 4 || end > riffEnd) {
            return std::nullopt;
        }
        const std::uint8_t* type = head + chunkHeaderBytes;
        if (std::memcmp(type, "INFO", 4) == 0 && !readBody(f, pos, length, parts.info)) {
            return std::nullopt;
        }
        if (std::memcmp(type, "pdta", 4) == 0 && !readBody(f, pos, length, parts.hydra)) {
            return std::nullopt;
        }
        if (std::memcmp(type, "sdta", 4) == 0 && !findSamplePoints(f, pos, end, parts)) {
            return std::nullopt;
        }
        pos = end + (length & 1U);
    }
    // Without a hydra or sample points there is nothing to cut. A missing INFO list is no reason
    // to refuse.
    if (parts.hydra.empty() || parts.smplOffset < 0) {
        return std::nullopt;
    }
    return parts;
}

// SoundFont 3 keeps compressed samples whose offsets are not sample points.
bool isVersion2(const std::vector<std::uint8_t>& info)
{
    // The loop condition guarantees 12 bytes from p, enough for the name, the length and the
    // 16-bit major version read below.
    for (std::size_t p = 0; p + listHeaderBytes <= info.size();) {
        const std::uint32_t length = le32(info.data() + p + 4);
        if (std::memcmp(info.data() + p, "ifil", 4) == 0 && length >= 2 && le16(info.data() + p + chunkHeaderBytes) != 2) {
            return false;
        }
        p += chunkHeaderBytes + length + (length & 1U);
    }
    return true;
}

// The nine tables of the hydra over its bytes, their index fields checked.
std::optional<Hydra> bindHydra(const std::vector<std::uint8_t>& bytes)
{
    Hydra h;
    struct Binding {
        const char* id;
        Table* table;
        std::size_t size;
    };
    const Binding bindings[] = {{"phdr", &h.phdr, phdrSize}, {"pbag", &h.pbag, bagSize}, {"pmod", &h.pmod, modSize},
        {"pgen", &h.pgen, genSize}, {"inst", &h.inst, instSize}, {"ibag", &h.ibag, bagSize},
        {"imod", &h.imod, modSize}, {"igen", &h.igen, genSize}, {"shdr", &h.shdr, shdrSize}};
    // A set, so that a table occurring twice counts once; comparing sizes afterwards then proves
    // that all of them were found. A repeated table replaces the earlier one.
    std::set<std::string> bound;
    for (std::size_t p = 0; p + chunkHeaderBytes <= bytes.size();) {
        const std::uint32_t length = le32(bytes.data() + p + 4);
        // Written as a subtraction from the space left, which cannot go below zero because the
        // loop condition already ensured a whole header at p.
        if (length > bytes.size() - p - chunkHeaderBytes) {
            return std::nullopt;
        }
        for (const Binding& b : bindings) {
            if (std::memcmp(bytes.data() + p, b.id, 4) == 0) {
                if (!bind(*b.table, b.size, bytes.data() + p + chunkHeaderBytes, length)) {
                    return std::nullopt;
                }
                bound.insert(b.id);
            }
        }
        p += chunkHeaderBytes + length + (length & 1U);
    }
    if (bound.size() != std::size(bindings)) {
        return std::nullopt;
    }
    // The later walks index the tables without further tests of the bags, so a falling or overlong
    // index has to be stopped here. The link generators are tested later, in linkedBelow, for the
    // chosen items only.
    if (!indicesRise(h.phdr, phdr::bagIndex, h.pbag) || !indicesRise(h.pbag, bag::genIndex, h.pgen)
        || !indicesRise(h.pbag, bag::modIndex, h.pmod) || !indicesRise(h.inst, inst::bagIndex, h.ibag)
        || !indicesRise(h.ibag, bag::genIndex, h.igen) || !indicesRise(h.ibag, bag::modIndex, h.imod)) {
        return std::nullopt;
    }
    return h;
}

// The presets the synthesiser would pick for each wanted one, in the order they stand in the file.
std::vector<std::size_t> choosePresets(const Hydra& h, std::span<const MidiPreset> wanted)
{
    std::map<MidiPreset, std::size_t> presetIndex;
    // Leaves out the terminal record, whose bank and program are not a preset.
    for (std::size_t i = 0; i + 1 < h.phdr.count; ++i) {
        const MidiPreset key{le16(h.phdr.at(i) + phdr::bank), le16(h.phdr.at(i) + phdr::preset)};
        // emplace does not overwrite: if two presets share a bank and program, the first in the
        // file is kept.
        presetIndex.emplace(key, i);
    }
    std::set<std::size_t> chosen;
    for (const MidiPreset& want : wanted) {
        // Tried in order until one exists. Bank 8 program 30 tries 8/30, then 0/30, then 0/0; drum
        // kit 25 tries kit 25, then kit 0. If none is there, the wanted preset adds nothing.
        std::vector<MidiPreset> tries{want};
        if (want.bank == tunelimits::drumBank) {
            tries.push_back({tunelimits::drumBank, 0});
        } else {
            tries.push_back({0, want.program});
            tries.push_back({0, 0});
        }
        for (const MidiPreset& t : tries) {
            if (const auto it = presetIndex.find(t); it != presetIndex.end()) {
                // Several wanted presets may fall back to the same one; the set keeps it once.
                chosen.insert(it->second);
                break;
            }
        }
    }
    return {chosen.begin(), chosen.end()};
}

// The link of a sample in ROM is not followed or renumbered, even if its type also has a partner
// bit.
bool hasPartner(std::uint16_t type) { return (type & romSample) == 0 && (type & linkedTypes) != 0; }

// Stereo halves come along with each other.
std::vector<std::size_t> withStereoPartners(const Hydra& h, std::set<std::size_t> samples)
{
    // A work list, since a partner may itself link onward. Only newly inserted samples are queued,
    // so pairs that point at each other end: from 4 linking to 7, sample 7 is added, and its link
    // back to 4 adds nothing.
    for (std::vector<std::size_t> todo(samples.begin(), samples.end()); !todo.empty();) {
        const std::size_t s = todo.back();
        todo.pop_back();
        if (!hasPartner(le16(h.shdr.at(s) + shdr::type))) {
            continue;
        }
        const std::size_t link = le16(h.shdr.at(s) + shdr::link);
        // A link to the terminal or beyond is ignored and not treated as an error; copySamples
        // then writes 0 in its place.
        if (link + 1 < h.shdr.count && samples.insert(link).second) {
            todo.push_back(link);
        }
    }
    return {samples.begin(), samples.end()};
}

// Where each chosen item of a level goes in the trimmed one.
std::map<std::size_t, std::size_t> newIndices(const std::vector<std::size_t>& chosen)
{
    std::map<std::size_t, std::size_t> indices;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // If items 3, 8 and 20 are chosen, the result maps 3 to 0, 8 to 1 and 20 to 2.
        indices[chosen[i]] = i;
    }
    return indices;
}

// The chosen samples' points, each followed by its guard of zeros, and their headers moved to match.
struct SampleData {
    std::vector<std::uint8_t> smpl;
    std::vector<std::uint8_t> sm24;
    std::vector<std::uint8_t> shdr;
    // Whether sm24 holds anything to write; assemble leaves that chunk out when false.
    bool with24 = false;
};

std::optional<SampleData> copySamples(std::FILE* f, const RiffParts& parts, const Hydra& h,
    const std::vector<std::size_t>& samples)
{
    // One point is two bytes in smpl and one byte in sm24, hence the different factors in the
    // offsets below.
    const std::uint32_t smplPoints = parts.smplBytes / 2;
    SampleData out;
    // The extra bytes are used only if they cover every point. Otherwise the copy has 16-bit
    // samples only.
    out.with24 = parts.sm24Offset >= 0 && parts.sm24Bytes >= smplPoints;
    const std::map<std::size_t, std::size_t> newSample = newIndices(samples);
    for (std::size_t s : samples) {
        const std::uint8_t* rec = h.shdr.at(s);
        append(out.shdr, rec, shdrSize);
        // An offset into the copied header, valid for the rest of this round because nothing more
        // is added to shdr until the next sample.
        const std::size_t at = out.shdr.size() - shdrSize;
        const std::uint16_t type = le16(rec + shdr::type);
        if (hasPartner(type)) {
            const auto link = newSample.find(le16(rec + shdr::link));
            put16(out.shdr, at + shdr::link, link != newSample.end() ? static_cast<std::uint32_t>(link->second) : 0);
        }
        if ((type & romSample) != 0) {
            continue;
        }
        const std::uint32_t start = le32(rec + shdr::start);
        const std::uint32_t end = le32(rec + shdr::end);
        // Also keeps the subtraction below from wrapping and the reads inside the smpl chunk.
        if (start > end || end > smplPoints) {
            return std::nullopt;
        }
        const auto newStart = static_cast<std::uint32_t>(out.smpl.size() / 2);
        const std::uint32_t points = end - start;
        const std::size_t before = out.smpl.size();
        out.smpl.resize(before + std::size_t{points} * 2);
        if (!readAt(f, parts.smplOffset + static_cast<long>(start) * 2, out.smpl.data() + before, std::size_t{points} * 2)) {
            return std::nullopt;
        }
        // The guard belongs to the space between samples, not to the sample: end stays at the last
        // copied point plus one. After a first sample of 500 points the next one starts at 546.
        out.smpl.resize(out.smpl.size() + std::size_t{guardPoints} * 2, 0);
        if (out.with24) {
            const std::size_t before24 = out.sm24.size();
            out.sm24.resize(before24 + points);
            if (!readAt(f, parts.sm24Offset + static_cast<long>(start), out.sm24.data() + before24, points)) {
                return std::nullopt;
            }
            // sm24 needs the same guard, counted in points, or its bytes would no longer line up
            // with smpl from the second sample on.
            out.sm24.resize(out.sm24.size() + guardPoints, 0);
        }
        // All four are positions in the whole smpl chunk, so they move by the same distance. With
        // start 2000, end 2300, loop start 2100 and a new start of 546, they become 546, 846 and
        // 646.
        for (std::size_t field : {shdr::start, shdr::end, shdr::startLoop, shdr::endLoop}) {
            put32(out.shdr, at + field, le32(rec + field) - start + newStart);
        }
    }
    // linkedBelow and withStereoPartners keep the terminal out of the chosen samples, so it is
    // added here exactly once.
    append(out.shdr, h.shdr.at(h.shdr.count - 1), shdrSize);
    return out;
}

// The complete trimmed file: the INFO list as it was, the samples, and the hydra of the chosen items.
std::vector<std::uint8_t> assemble(const std::vector<std::uint8_t>& info, const SampleData& samples,
    const Level& presetLevel, const Level& instLevel)
{
    std::vector<std::uint8_t> sdta;
    appendId(sdta, "sdta");
    appendChunk(sdta, "smpl", samples.smpl);
    if (samples.with24) {
        appendChunk(sdta, "sm24", samples.sm24);
    }
    std::vector<std::uint8_t> pdta;
    appendId(pdta, "pdta");
    appendChunk(pdta, "phdr", presetLevel.heads);
    appendChunk(pdta, "pbag", presetLevel.bags);
    appendChunk(pdta, "pmod", presetLevel.mods);
    appendChunk(pdta, "pgen", presetLevel.gens);
    appendChunk(pdta, "inst", instLevel.heads);
    appendChunk(pdta, "ibag", instLevel.bags);
    appendChunk(pdta, "imod", instLevel.mods);
    appendChunk(pdta, "igen", instLevel.gens);
    appendChunk(pdta, "shdr", samples.shdr);
    std::vector<std::uint8_t> infoList;
    // readBody left out the list type, so it is put back before the content.
    appendId(infoList, "INFO");
    append(infoList, info.data(), info.size());

    std::vector<std::uint8_t> out;
    appendId(out, "RIFF");
    // Holds the place of the length, which is filled in once all lists are appended.
    append32(out, 0);
    appendId(out, "sfbk");
    appendChunk(out, "LIST", infoList);
    appendChunk(out, "LIST", sdta);
    appendChunk(out, "LIST", pdta);
    put32(out, 4, static_cast<std::uint32_t>(out.size() - chunkHeaderBytes));
    return out;
}

}  // namespace

std::vector<std::string> soundFontFolders(const std::string& programFolder)
{
    std::vector<std::string> folders;
    // An empty folder would turn into a path in the root directory, as findSoundFonts puts a slash
    // between folder and name.
    if (!programFolder.empty()) {
        folders.push_back(programFolder);
    }
    folders.emplace_back(soundfontfiles::systemFolder);
    return folders;
}

std::vector<std::string> findSoundFonts(const std::vector<std::string>& folders)
{
    std::vector<std::string> found;
    std::set<std::string> seen;
    for (const std::string& folder : folders) {
        for (const char* name : soundfontfiles::names) {
            const std::string path = folder + "/" + name;
            struct stat info {};
            // stat follows symbolic links, so a link to a regular file counts. Missing files and
            // directories are passed over silently.
            if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
                continue;
            }
            std::error_code error;
            // The error_code form reports failure without throwing; the path as written then
            // serves as the file's identity.
            const std::string real = std::filesystem::canonical(path, error).string();
            if (seen.insert(error ? path : real).second) {
                // Keeps the path as it was built, not the resolved one. If default-GM.sf2 links to
                // TimGM6mb.sf2 in the same folder, only the TimGM6mb path is listed, since that
                // name is tried first.
                found.push_back(path);
            }
        }
    }
    return found;
}

std::string findSoundFont(const std::vector<std::string>& folders)
{
    const std::vector<std::string> found = findSoundFonts(folders);
    return found.empty() ? std::string() : found.front();
}

// Selection runs downwards, from presets to instruments to samples, and is finished before
// anything is copied, because each level's links need the final positions of the level below. The
// sample points are read last, so the file stays open until then.
std::optional<TrimmedSoundFont> trimSoundFont(const std::string& path, std::span<const MidiPreset> wanted)
{
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        return std::nullopt;
    }
    const std::optional<RiffParts> parts = readRiff(f.get());
    if (!parts || !isVersion2(parts->info)) {
        return std::nullopt;
    }
    const std::optional<Hydra> hydra = bindHydra(parts->hydra);
    if (!hydra) {
        return std::nullopt;
    }
    // Its tables point into parts->hydra, so parts must outlive every use of h.
    const Hydra& h = *hydra;
    const std::vector<std::size_t> presets = choosePresets(h, wanted);
    std::set<std::size_t> instSet;
    if (!linkedBelow(h.phdr, phdr::bagIndex, h.pbag, h.pgen, presets, genInstrument, h.inst.count, instSet)) {
        return std::nullopt;
    }
    // Taken from a sorted set, so the instruments keep their file order and newIndices numbers
    // them the same way copyLevel writes them.
    const std::vector<std::size_t> insts(instSet.begin(), instSet.end());
    std::set<std::size_t> sampleSet;
    if (!linkedBelow(h.inst, inst::bagIndex, h.ibag, h.igen, insts, genSampleId, h.shdr.count, sampleSet)) {
        return std::nullopt;
    }
    const std::vector<std::size_t> samples = withStereoPartners(h, sampleSet);

    Level presetLevel;
    Level instLevel;
    if (!copyLevel(h.phdr, phdr::bagIndex, h.pbag, h.pmod, h.pgen, presets, genInstrument, newIndices(insts), presetLevel)
        || !copyLevel(h.inst, inst::bagIndex, h.ibag, h.imod, h.igen, insts, genSampleId, newIndices(samples), instLevel)) {
        return std::nullopt;
    }
    const std::optional<SampleData> sampleData = copySamples(f.get(), *parts, h, samples);
    if (!sampleData) {
        return std::nullopt;
    }
    TrimmedSoundFont out;
    out.bytes = assemble(parts->info, *sampleData, presetLevel, instLevel);
    out.presets = static_cast<int>(presets.size());
    out.samples = static_cast<int>(samples.size());
    return out;
}

}  // namespace marvoke
