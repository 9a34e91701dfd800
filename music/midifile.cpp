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
#include <limits>
#include <set>
#include <tuple>

namespace marvoke {
namespace {

constexpr std::size_t headerBytes = 14;
constexpr std::size_t chunkHeaderBytes = 8;
constexpr int maxVarLenBytes = 4;
constexpr int channels = 16;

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

// A note-on or program change on one channel, in the order the player sends them.
struct ChannelEvent {
    std::int64_t tick;
    int track;
    int sequence;
    bool isProgram;
    int value;
    friend bool operator<(const ChannelEvent& a, const ChannelEvent& b)
    {
        return std::tie(a.tick, a.track, a.sequence) < std::tie(b.tick, b.track, b.sequence);
    }
};

struct Usage {
    std::array<std::set<int>, channels> banks;
    std::array<std::vector<ChannelEvent>, channels> events;
};

class TrackReader {
public:
    TrackReader(std::span<const std::uint8_t> chunk, int trackNumber, TuneInfo& tune, Usage& usage)
        : data_(chunk), track_(trackNumber), tune_(tune), usage_(usage)
    {
    }

    // Empty when the track is sound, else what is wrong with it.
    MidiCheck read()
    {
        std::int64_t tick = 0;
        std::int64_t lastKept = 0;
        int running = 0;
        int sequence = 0;
        while (pos_ < data_.size()) {
            std::uint32_t delta = 0;
            if (auto bad = varLen(delta, "delta time"); !bad.ok()) {
                return bad;
            }
            tick += delta;
            if (tick > std::numeric_limits<int>::max()) {
                return fail(MidiFault::Unsupported, "it lasts too many ticks");
            }
            if (pos_ >= data_.size()) {
                return cut();
            }
            int status = data_[pos_];
            if (status < 0x80) {
                if (running == 0) {
                    return fail(MidiFault::Damaged, "a data byte without a status byte in track " + trackName());
                }
                status = running;
            } else {
                ++pos_;
            }

            bool kept = false;
            if (status == metaEvent) {
                running = 0;
                bool endOfTrack = false;
                if (auto bad = meta(endOfTrack, kept); !bad.ok()) {
                    return bad;
                }
                if (kept) {
                    lastKept = tick;
                }
                if (endOfTrack) {
                    break;
                }
                continue;
            }
            if (status == sysExEvent) {
                running = 0;
                std::uint32_t length = 0;
                if (auto bad = varLen(length, "SysEx length"); !bad.ok()) {
                    return bad;
                }
                if (length > data_.size() - pos_) {
                    return cut();
                }
                pos_ += length;
                tune_.hasSysEx = true;
                if (length > 0) {
                    lastKept = tick;
                }
                continue;
            }
            if (status == sysExEscape) {
                return fail(MidiFault::Unsupported, "track " + trackName() + " holds a SysEx escape (F7) event");
            }
            if (status >= 0xF0) {
                return fail(MidiFault::Damaged, "an unknown event " + hexByte(status) + " in track " + trackName());
            }

            running = status;
            const int type = status & 0xF0;
            const int channel = status & 0x0F;
            const int dataBytes = (type == 0xC0 || type == 0xD0) ? 1 : 2;
            if (data_.size() - pos_ < static_cast<std::size_t>(dataBytes)) {
                return cut();
            }
            const int first = data_[pos_];
            const int second = dataBytes == 2 ? data_[pos_ + 1] : 0;
            if (first >= 0x80 || second >= 0x80) {
                return fail(MidiFault::Damaged, "a bad data byte in track " + trackName());
            }
            pos_ += static_cast<std::size_t>(dataBytes);
            lastKept = tick;
            if (type == controlChange && first == bankSelect) {
                usage_.banks[static_cast<std::size_t>(channel)].insert(second);
            } else if (type == programChange) {
                usage_.events[static_cast<std::size_t>(channel)].push_back({tick, track_, sequence++, true, first});
            } else if (type == noteOn && second > 0) {
                usage_.events[static_cast<std::size_t>(channel)].push_back({tick, track_, sequence++, false, first});
            }
        }
        tune_.lengthTicks = std::max(tune_.lengthTicks, static_cast<int>(lastKept));
        return {};
    }

private:
    std::string trackName() const { return std::to_string(track_ + 1); }

    static MidiCheck fail(MidiFault fault, std::string detail)
    {
        MidiCheck check;
        check.fault = fault;
        check.detail = std::move(detail);
        return check;
    }

    MidiCheck cut() const
    {
        return fail(MidiFault::Truncated, "track " + trackName() + " ends in the middle of an event");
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
        return fail(MidiFault::Damaged, std::string("a ") + what + " longer than four bytes in track " + trackName());
    }

    MidiCheck meta(bool& endOfTrack, bool& kept)
    {
        if (pos_ >= data_.size()) {
            return cut();
        }
        const std::uint8_t type = data_[pos_++];
        std::uint32_t length = 0;
        if (auto bad = varLen(length, "meta event length"); !bad.ok()) {
            return bad;
        }
        if (length > data_.size() - pos_) {
            return cut();
        }
        const auto body = data_.subspan(pos_, length);
        pos_ += length;

        // The player refuses these meta events at any other length.
        struct Fixed {
            std::uint8_t type;
            std::uint32_t length;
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
                return fail(MidiFault::Damaged, std::string("a ") + f.name + " event of the wrong length in track "
                        + trackName());
            }
        }
        switch (type) {
        case metaEndOfTrack:
            endOfTrack = true;
            kept = true;
            break;
        case metaTempo:
            if ((body[0] | body[1] | body[2]) == 0) {
                return fail(MidiFault::Damaged, "a tempo of zero in track " + trackName());
            }
            kept = true;
            break;
        case metaTimeSignature: {
            // The player turns 2^exponent into an int.
            constexpr int maxExponent = 30;
            if (body[1] > maxExponent) {
                return fail(MidiFault::Damaged, "a bad time signature in track " + trackName());
            }
            if (tune_.barTicks == 0 && body[0] > 0) {
                const std::int64_t bar = std::int64_t{tune_.division} * 4 * body[0] >> body[1];
                tune_.barTicks = static_cast<int>(std::clamp<std::int64_t>(bar, 1, std::numeric_limits<int>::max()));
            }
            break;
        }
        case metaText:
        case metaLyric:
            kept = true;
            break;
        default:
            break;
        }
        return {};
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    int track_;
    TuneInfo& tune_;
    Usage& usage_;
};

MidiCheck failure(MidiFault fault, std::string detail)
{
    MidiCheck check;
    check.fault = fault;
    check.detail = std::move(detail);
    return check;
}

// The presets a channel sounds: each bank it selects with every program it plays notes with, the program
// in force at the first note being 0 when no program change comes before it.
void collectPresets(Usage& usage, TuneInfo& tune)
{
    std::set<MidiPreset> presets;
    for (int channel = 0; channel < channels; ++channel) {
        auto& events = usage.events[static_cast<std::size_t>(channel)];
        std::sort(events.begin(), events.end());
        std::set<int> programs;
        int program = 0;
        bool anyNote = false;
        for (const ChannelEvent& e : events) {
            if (e.isProgram) {
                program = e.value;
                programs.insert(program);
            } else {
                anyNote = true;
                programs.insert(program);
            }
        }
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
    if (bytes.size() < headerBytes) {
        return failure(MidiFault::Truncated, "the file ends inside its header");
    }
    const std::uint32_t headerLength = be32(bytes, 4);
    if (headerLength < 6) {
        return failure(MidiFault::Damaged, "its header is too short");
    }
    if (headerLength > 6) {
        return failure(MidiFault::Unsupported, "its header is longer than six bytes");
    }
    MidiCheck check;
    TuneInfo& tune = check.tune;
    tune.format = static_cast<int>(be16(bytes, 8));
    tune.tracks = static_cast<int>(be16(bytes, 10));
    const std::uint32_t division = be16(bytes, 12);
    if (tune.format > 2) {
        return failure(MidiFault::Damaged, "an unknown format " + std::to_string(tune.format));
    }
    if (tune.tracks == 0) {
        return failure(MidiFault::Damaged, "it declares no track");
    }
    if (tune.tracks > tunelimits::maxTracks) {
        return failure(MidiFault::Unsupported, "it has " + std::to_string(tune.tracks) + " tracks; at most "
                + std::to_string(tunelimits::maxTracks) + " can be played");
    }
    if ((division & 0x8000U) != 0) {
        return failure(MidiFault::Unsupported, "it is timed in SMPTE frames");
    }
    if (division == 0) {
        return failure(MidiFault::Damaged, "a division of zero ticks per quarter note");
    }
    tune.division = static_cast<int>(division);

    Usage usage;
    std::size_t pos = headerBytes;
    for (int track = 0; track < tune.tracks; ++track) {
        const std::string name = "track " + std::to_string(track + 1) + " of " + std::to_string(tune.tracks);
        if (pos == bytes.size()) {
            return failure(MidiFault::Truncated, name + " is missing");
        }
        if (bytes.size() - pos < chunkHeaderBytes) {
            return failure(MidiFault::Truncated, "the file ends inside the header of " + name);
        }
        if (std::memcmp(bytes.data() + pos, "MTrk", 4) != 0) {
            const bool named = std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(pos),
                bytes.begin() + static_cast<std::ptrdiff_t>(pos + 4), [](std::uint8_t c) { return c >= 0x20 && c < 0x7F; });
            if (named) {
                // The player would read it as a track; skipping it is not what it does.
                return failure(MidiFault::Unsupported, "a chunk that is not a track stands where " + name + " belongs");
            }
            return failure(MidiFault::Damaged, "no track header where " + name + " belongs");
        }
        const std::uint32_t length = be32(bytes, pos + 4);
        pos += chunkHeaderBytes;
        if (length > bytes.size() - pos) {
            return failure(MidiFault::Truncated, "the file ends inside " + name);
        }
        TrackReader reader(bytes.subspan(pos, length), track, tune, usage);
        if (MidiCheck bad = reader.read(); !bad.ok()) {
            return bad;
        }
        pos += length;
    }
    if (tune.barTicks == 0) {
        tune.barTicks = tune.division * 4;
    }
    collectPresets(usage, tune);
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
    // One byte more than allowed, so a file that grew since fstat is still caught.
    file.bytes.resize(tunelimits::maxFileBytes + 1);
    std::size_t got = 0;
    while (got < file.bytes.size()) {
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
