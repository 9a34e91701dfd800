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

namespace marvoke {
namespace {

// Record sizes of the SoundFont 2 hydra.
constexpr std::size_t phdrSize = 38;
constexpr std::size_t bagSize = 4;
constexpr std::size_t modSize = 10;
constexpr std::size_t genSize = 4;
constexpr std::size_t instSize = 22;
constexpr std::size_t shdrSize = 46;
constexpr std::size_t nameSize = 20;
// Zero sample points the format asks for after every sample.
constexpr std::uint32_t guardPoints = 46;
constexpr std::uint16_t genInstrument = 41;
constexpr std::uint16_t genSampleId = 53;
constexpr std::uint16_t romSample = 0x8000;
// Far above any General MIDI hydra (TimGM6mb's is 200 kB).
constexpr std::uint32_t maxHydraBytes = 16 * 1024 * 1024;

std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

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

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool readAt(std::FILE* f, long offset, void* into, std::size_t n)
{
    return std::fseek(f, offset, SEEK_SET) == 0 && std::fread(into, 1, n, f) == n;
}

// One table of the hydra: its records, the last one the terminal.
struct Table {
    const std::uint8_t* data = nullptr;
    std::size_t count = 0;
    std::size_t size = 0;
    const std::uint8_t* at(std::size_t i) const { return data + i * size; }
};

struct Hydra {
    Table phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr;
};

bool bind(Table& t, std::size_t recordSize, const std::uint8_t* data, std::uint32_t length)
{
    if (length % recordSize != 0 || length / recordSize < 1) {
        return false;
    }
    t = {data, length / recordSize, recordSize};
    return true;
}

// Index fields that point into the next table must rise and stay inside it.
bool indicesRise(const Table& t, std::size_t field, const Table& target)
{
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

Range rangeOf(const Table& t, std::size_t i, std::size_t field)
{
    return {le16(t.at(i) + field), le16(t.at(i + 1) + field)};
}

// Copies one level (presets or instruments) of the chosen items with their bags, modulators and generators,
// rewriting the generator that points to the level below.
struct Level {
    std::vector<std::uint8_t> heads, bags, mods, gens;
};

void appendBag(Level& out)
{
    out.bags.resize(out.bags.size() + bagSize);
    put16(out.bags, out.bags.size() - bagSize, static_cast<std::uint32_t>(out.gens.size() / genSize));
    put16(out.bags, out.bags.size() - 2, static_cast<std::uint32_t>(out.mods.size() / modSize));
}

void appendHead(Level& out, const Table& heads, std::size_t h, std::size_t bagField)
{
    append(out.heads, heads.at(h), heads.size);
    put16(out.heads, out.heads.size() - heads.size + bagField, static_cast<std::uint32_t>(out.bags.size() / bagSize));
}

bool copyLevel(const Table& heads, std::size_t bagField, const Table& bags, const Table& mods, const Table& gens,
    const std::vector<std::size_t>& chosen, std::uint16_t linkGen, const std::map<std::size_t, std::size_t>& below,
    Level& out)
{
    for (std::size_t h : chosen) {
        appendHead(out, heads, h, bagField);
        const Range bagRange = rangeOf(heads, h, bagField);
        for (std::uint32_t b = bagRange.first; b < bagRange.last; ++b) {
            appendBag(out);
            const Range g = rangeOf(bags, b, 0);
            const Range m = rangeOf(bags, b, 2);
            if (g.last > gens.count || m.last > mods.count) {
                return false;
            }
            for (std::uint32_t k = m.first; k < m.last; ++k) {
                append(out.mods, mods.at(k), modSize);
            }
            for (std::uint32_t k = g.first; k < g.last; ++k) {
                append(out.gens, gens.at(k), genSize);
                if (le16(gens.at(k)) == linkGen) {
                    const auto it = below.find(le16(gens.at(k) + 2));
                    if (it == below.end()) {
                        return false;
                    }
                    put16(out.gens, out.gens.size() - 2, static_cast<std::uint32_t>(it->second));
                }
            }
        }
    }
    // Terminal records: the last head keeps its name and points past the copied bags.
    appendHead(out, heads, heads.count - 1, bagField);
    appendBag(out);
    out.mods.resize(out.mods.size() + modSize, 0);
    out.gens.resize(out.gens.size() + genSize, 0);
    constexpr std::size_t maxIndex = 0xFFFF;
    return out.bags.size() / bagSize <= maxIndex && out.gens.size() / genSize <= maxIndex
        && out.mods.size() / modSize <= maxIndex;
}

// Items of the level below that the chosen items point to.
bool linkedBelow(const Table& heads, std::size_t bagField, const Table& bags, const Table& gens,
    const std::vector<std::size_t>& chosen, std::uint16_t linkGen, std::size_t belowCount, std::set<std::size_t>& found)
{
    for (std::size_t h : chosen) {
        const Range bagRange = rangeOf(heads, h, bagField);
        for (std::uint32_t b = bagRange.first; b < bagRange.last; ++b) {
            const Range g = rangeOf(bags, b, 0);
            if (g.last > gens.count) {
                return false;
            }
            for (std::uint32_t k = g.first; k < g.last; ++k) {
                if (le16(gens.at(k)) == linkGen) {
                    const std::size_t target = le16(gens.at(k) + 2);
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

void appendChunk(std::vector<std::uint8_t>& out, const char* id, const std::vector<std::uint8_t>& body)
{
    appendId(out, id);
    append32(out, static_cast<std::uint32_t>(body.size()));
    append(out, body.data(), body.size());
    if (body.size() % 2 != 0) {
        out.push_back(0);
    }
}

}  // namespace

std::vector<std::string> soundFontFolders(const std::string& programFolder)
{
    std::vector<std::string> folders;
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
            if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
                continue;
            }
            std::error_code error;
            const std::string real = std::filesystem::canonical(path, error).string();
            if (seen.insert(error ? path : real).second) {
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

std::optional<TrimmedSoundFont> trimSoundFont(const std::string& path, std::span<const MidiPreset> wanted)
{
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        return std::nullopt;
    }
    std::uint8_t riff[12];
    if (!readAt(f.get(), 0, riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "sfbk", 4) != 0) {
        return std::nullopt;
    }
    const std::uint64_t riffEnd = std::uint64_t{le32(riff + 4)} + 8;

    std::vector<std::uint8_t> info;
    std::vector<std::uint8_t> hydraBytes;
    long smplOffset = -1;
    std::uint32_t smplBytes = 0;
    long sm24Offset = -1;
    std::uint32_t sm24Bytes = 0;
    for (std::uint64_t pos = 12; pos + 12 <= riffEnd;) {
        std::uint8_t head[12];
        if (!readAt(f.get(), static_cast<long>(pos), head, sizeof head)) {
            return std::nullopt;
        }
        const std::uint32_t length = le32(head + 4);
        const std::uint64_t end = pos + 8 + length;
        if (std::memcmp(head, "LIST", 4) != 0 || length < 4 || end > riffEnd) {
            return std::nullopt;
        }
        if (std::memcmp(head + 8, "INFO", 4) == 0) {
            if (length > maxHydraBytes) {
                return std::nullopt;
            }
            info.resize(length - 4);
            if (!readAt(f.get(), static_cast<long>(pos + 12), info.data(), info.size())) {
                return std::nullopt;
            }
        } else if (std::memcmp(head + 8, "pdta", 4) == 0) {
            if (length > maxHydraBytes) {
                return std::nullopt;
            }
            hydraBytes.resize(length - 4);
            if (!readAt(f.get(), static_cast<long>(pos + 12), hydraBytes.data(), hydraBytes.size())) {
                return std::nullopt;
            }
        } else if (std::memcmp(head + 8, "sdta", 4) == 0) {
            for (std::uint64_t sub = pos + 12; sub + 8 <= end;) {
                std::uint8_t subHead[8];
                if (!readAt(f.get(), static_cast<long>(sub), subHead, sizeof subHead)) {
                    return std::nullopt;
                }
                const std::uint32_t subLength = le32(subHead + 4);
                if (sub + 8 + subLength > end) {
                    return std::nullopt;
                }
                if (std::memcmp(subHead, "smpl", 4) == 0) {
                    smplOffset = static_cast<long>(sub + 8);
                    smplBytes = subLength;
                } else if (std::memcmp(subHead, "sm24", 4) == 0) {
                    sm24Offset = static_cast<long>(sub + 8);
                    sm24Bytes = subLength;
                }
                sub += 8 + subLength + (subLength & 1U);
            }
        }
        pos = end + (length & 1U);
    }
    if (hydraBytes.empty() || smplOffset < 0) {
        return std::nullopt;
    }
    // SoundFont 3 keeps compressed samples whose offsets are not sample points.
    for (std::size_t p = 0; p + 12 <= info.size();) {
        const std::uint32_t length = le32(info.data() + p + 4);
        if (std::memcmp(info.data() + p, "ifil", 4) == 0 && length >= 2 && le16(info.data() + p + 8) != 2) {
            return std::nullopt;
        }
        p += 8 + length + (length & 1U);
    }
    const std::uint32_t smplPoints = smplBytes / 2;
    const bool with24 = sm24Offset >= 0 && sm24Bytes >= smplPoints;

    Hydra h;
    struct Binding {
        const char* id;
        Table* table;
        std::size_t size;
    };
    const Binding bindings[] = {{"phdr", &h.phdr, phdrSize}, {"pbag", &h.pbag, bagSize}, {"pmod", &h.pmod, modSize},
        {"pgen", &h.pgen, genSize}, {"inst", &h.inst, instSize}, {"ibag", &h.ibag, bagSize},
        {"imod", &h.imod, modSize}, {"igen", &h.igen, genSize}, {"shdr", &h.shdr, shdrSize}};
    std::set<std::string> bound;
    for (std::size_t p = 0; p + 8 <= hydraBytes.size();) {
        const std::uint32_t length = le32(hydraBytes.data() + p + 4);
        if (length > hydraBytes.size() - p - 8) {
            return std::nullopt;
        }
        for (const Binding& b : bindings) {
            if (std::memcmp(hydraBytes.data() + p, b.id, 4) == 0) {
                if (!bind(*b.table, b.size, hydraBytes.data() + p + 8, length)) {
                    return std::nullopt;
                }
                bound.insert(b.id);
            }
        }
        p += 8 + length + (length & 1U);
    }
    if (bound.size() != std::size(bindings)) {
        return std::nullopt;
    }
    if (!indicesRise(h.phdr, nameSize + 4, h.pbag) || !indicesRise(h.pbag, 0, h.pgen) || !indicesRise(h.pbag, 2, h.pmod)
        || !indicesRise(h.inst, nameSize, h.ibag) || !indicesRise(h.ibag, 0, h.igen) || !indicesRise(h.ibag, 2, h.imod)) {
        return std::nullopt;
    }

    // The presets the synthesiser would pick for each wanted one.
    std::map<MidiPreset, std::size_t> presetIndex;
    for (std::size_t i = 0; i + 1 < h.phdr.count; ++i) {
        const MidiPreset key{le16(h.phdr.at(i) + nameSize + 2), le16(h.phdr.at(i) + nameSize)};
        presetIndex.emplace(key, i);
    }
    std::set<std::size_t> presetSet;
    for (const MidiPreset& want : wanted) {
        std::vector<MidiPreset> tries{want};
        if (want.bank == tunelimits::drumBank) {
            tries.push_back({tunelimits::drumBank, 0});
        } else {
            tries.push_back({0, want.program});
            tries.push_back({0, 0});
        }
        for (const MidiPreset& t : tries) {
            if (const auto it = presetIndex.find(t); it != presetIndex.end()) {
                presetSet.insert(it->second);
                break;
            }
        }
    }
    const std::vector<std::size_t> presets(presetSet.begin(), presetSet.end());

    std::set<std::size_t> instSet;
    if (!linkedBelow(h.phdr, nameSize + 4, h.pbag, h.pgen, presets, genInstrument, h.inst.count, instSet)) {
        return std::nullopt;
    }
    const std::vector<std::size_t> insts(instSet.begin(), instSet.end());
    std::set<std::size_t> sampleSet;
    if (!linkedBelow(h.inst, nameSize, h.ibag, h.igen, insts, genSampleId, h.shdr.count, sampleSet)) {
        return std::nullopt;
    }
    // Stereo halves come along with each other.
    for (std::vector<std::size_t> todo(sampleSet.begin(), sampleSet.end()); !todo.empty();) {
        const std::size_t s = todo.back();
        todo.pop_back();
        const std::uint16_t type = le16(h.shdr.at(s) + 44);
        if ((type & romSample) != 0 || (type & 0x0EU) == 0) {
            continue;
        }
        const std::size_t link = le16(h.shdr.at(s) + 42);
        if (link + 1 < h.shdr.count && sampleSet.insert(link).second) {
            todo.push_back(link);
        }
    }
    const std::vector<std::size_t> samples(sampleSet.begin(), sampleSet.end());

    std::map<std::size_t, std::size_t> newInst;
    for (std::size_t i = 0; i < insts.size(); ++i) {
        newInst[insts[i]] = i;
    }
    std::map<std::size_t, std::size_t> newSample;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        newSample[samples[i]] = i;
    }

    Level presetLevel;
    Level instLevel;
    if (!copyLevel(h.phdr, nameSize + 4, h.pbag, h.pmod, h.pgen, presets, genInstrument, newInst, presetLevel)
        || !copyLevel(h.inst, nameSize, h.ibag, h.imod, h.igen, insts, genSampleId, newSample, instLevel)) {
        return std::nullopt;
    }

    // Sample points, each sample followed by its guard of zeros.
    std::vector<std::uint8_t> smpl;
    std::vector<std::uint8_t> sm24;
    std::vector<std::uint8_t> shdr;
    for (std::size_t s : samples) {
        const std::uint8_t* rec = h.shdr.at(s);
        append(shdr, rec, shdrSize);
        const std::size_t at = shdr.size() - shdrSize;
        const std::uint16_t type = le16(rec + 44);
        const std::size_t link = le16(rec + 42);
        if ((type & romSample) == 0 && (type & 0x0EU) != 0) {
            put16(shdr, at + 42, newSample.count(link) != 0 ? static_cast<std::uint32_t>(newSample[link]) : 0);
        }
        if ((type & romSample) != 0) {
            continue;
        }
        const std::uint32_t start = le32(rec + nameSize);
        const std::uint32_t end = le32(rec + nameSize + 4);
        if (start > end || end > smplPoints) {
            return std::nullopt;
        }
        const std::uint32_t newStart = static_cast<std::uint32_t>(smpl.size() / 2);
        const std::uint32_t points = end - start;
        const std::size_t before = smpl.size();
        smpl.resize(before + std::size_t{points} * 2);
        if (!readAt(f.get(), smplOffset + static_cast<long>(start) * 2, smpl.data() + before, std::size_t{points} * 2)) {
            return std::nullopt;
        }
        smpl.resize(smpl.size() + std::size_t{guardPoints} * 2, 0);
        if (with24) {
            const std::size_t before24 = sm24.size();
            sm24.resize(before24 + points);
            if (!readAt(f.get(), sm24Offset + static_cast<long>(start), sm24.data() + before24, points)) {
                return std::nullopt;
            }
            sm24.resize(sm24.size() + guardPoints, 0);
        }
        const auto shift = [&](std::size_t field) {
            const std::uint32_t old = le32(rec + field);
            put32(shdr, at + field, old - start + newStart);
        };
        shift(nameSize);
        shift(nameSize + 4);
        shift(nameSize + 8);
        shift(nameSize + 12);
    }
    append(shdr, h.shdr.at(h.shdr.count - 1), shdrSize);

    std::vector<std::uint8_t> sdta;
    appendId(sdta, "sdta");
    appendChunk(sdta, "smpl", smpl);
    if (with24) {
        appendChunk(sdta, "sm24", sm24);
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
    appendChunk(pdta, "shdr", shdr);
    std::vector<std::uint8_t> infoList;
    appendId(infoList, "INFO");
    append(infoList, info.data(), info.size());

    TrimmedSoundFont out;
    appendId(out.bytes, "RIFF");
    append32(out.bytes, 0);
    appendId(out.bytes, "sfbk");
    appendChunk(out.bytes, "LIST", infoList);
    appendChunk(out.bytes, "LIST", sdta);
    appendChunk(out.bytes, "LIST", pdta);
    put32(out.bytes, 4, static_cast<std::uint32_t>(out.bytes.size() - 8));
    out.presets = static_cast<int>(presets.size());
    out.samples = static_cast<int>(samples.size());
    return out;
}

}  // namespace marvoke
