// Checking a Standard MIDI File before the synthesiser sees it: its header, its chunks and every event of its
// tracks, read once, with the normalised copy written and the presets gathered on the way.
#include "music/midicheck.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "music/midiformat.h"
#include "music/miditrack.h"

namespace marvoke {
namespace {

using namespace midiformat;

// SMPTE time counts ticks of a frame; the player counts ticks of a quarter note at a tempo. With one quarter
// note per second (1001/1000 s at 30 drop-frame, which runs at 30000/1001 frames a second) a tick lasts as
// long as in the file.
struct FixedTempo {
    int division;
    int microsecondsPerQuarter;
};

std::optional<FixedTempo> smpteTempo(int framesPerSecond, int ticksPerFrame)
{
    constexpr int dropFrame = 29;
    switch (framesPerSecond) {
    case 24:
    case 25:
    case 30:
        return FixedTempo{framesPerSecond * ticksPerFrame, 1'000'000};
    case dropFrame:
        return FixedTempo{30 * ticksPerFrame, 1'001'000};
    default:
        return std::nullopt;
    }
}

// Ticks per quarter note as the player counts them; SMPTE time also gives the tempo that keeps its ticks' length.
MidiCheck readDivision(std::uint32_t division, TuneReading& reading, int& tempo)
{
    if ((division & smpteDivision) == 0) {
        if (division == 0) {
            return midiFailure(MidiFault::Damaged, "a division of zero ticks per quarter note");
        }
        reading.tune.division = static_cast<int>(division);
        return {};
    }
    const int framesPerSecond = 0x100 - static_cast<int>(division >> 8);
    const int ticksPerFrame = static_cast<int>(division & 0xFFU);
    const std::optional<FixedTempo> fixed = smpteTempo(framesPerSecond, ticksPerFrame);
    if (!fixed) {
        return midiFailure(MidiFault::Damaged, "an unknown SMPTE rate of " + std::to_string(framesPerSecond) + " frames a second");
    }
    if (ticksPerFrame == 0) {
        return midiFailure(MidiFault::Damaged, "a division of zero ticks per frame");
    }
    reading.smpte = true;
    reading.mustNormalise = true;
    reading.tune.division = fixed->division;
    tempo = fixed->microsecondsPerQuarter;
    return {};
}

// The header's fields, held to what the player takes; pos is left after the header however long it is.
MidiCheck readHeader(std::span<const std::uint8_t> bytes, TuneReading& reading, std::size_t& pos)
{
    if (bytes.size() < headerfield::end) {
        return midiFailure(MidiFault::Truncated, "the file ends inside its header");
    }
    const std::uint32_t headerLength = be32(bytes, headerfield::length);
    if (headerLength < knownHeaderBytes) {
        return midiFailure(MidiFault::Damaged, "its header is too short");
    }
    if (headerLength > bytes.size() - chunkHeaderBytes) {
        return midiFailure(MidiFault::Truncated, "the file ends inside its header");
    }
    pos = chunkHeaderBytes + headerLength;
    reading.mustNormalise = headerLength != knownHeaderBytes;
    TuneInfo& tune = reading.tune;
    tune.format = static_cast<int>(be16(bytes, headerfield::format));
    tune.tracks = static_cast<int>(be16(bytes, headerfield::tracks));
    const std::uint32_t division = be16(bytes, headerfield::division);
    if (tune.format > 2) {
        return midiFailure(MidiFault::Damaged, "an unknown format " + std::to_string(tune.format));
    }
    if (tune.tracks == 0) {
        return midiFailure(MidiFault::Damaged, "it declares no track");
    }
    int tempo = 0;
    if (MidiCheck bad = readDivision(division, reading, tempo); !bad.ok()) {
        return bad;
    }
    const int tracks = std::min(tune.tracks, tunelimits::maxTracks);
    reading.mustNormalise = reading.mustNormalise || tracks != tune.tracks;
    reading.writer.header(tune.format, tracks, tune.division);
    if (tempo != 0) {
        reading.writer.beginTrack();
        reading.writer.tempo(tempo);
    }
    return {};
}

// Finds the next track chunk, skipping chunks of other types; track is its body.
MidiCheck nextTrack(std::span<const std::uint8_t> bytes, const std::string& name, TuneReading& reading, std::size_t& pos,
    std::span<const std::uint8_t>& track)
{
    for (;;) {
        if (pos == bytes.size()) {
            return midiFailure(MidiFault::Truncated, name + " is missing");
        }
        if (bytes.size() - pos < chunkHeaderBytes) {
            return midiFailure(MidiFault::Truncated, "the file ends inside the header of " + name);
        }
        const auto id = bytes.subspan(pos, 4);
        const bool isTrack = std::memcmp(id.data(), "MTrk", 4) == 0;
        if (!isTrack && !std::all_of(id.begin(), id.end(), [](std::uint8_t c) { return c >= 0x20 && c < 0x7F; })) {
            return midiFailure(MidiFault::Damaged, "no track header where " + name + " belongs");
        }
        const std::uint32_t length = be32(bytes, pos + 4);
        pos += chunkHeaderBytes;
        if (length > bytes.size() - pos) {
            return midiFailure(MidiFault::Truncated, "the file ends inside " + (isTrack ? name : "a chunk before " + name));
        }
        const auto body = bytes.subspan(pos, length);
        pos += length;
        if (isTrack) {
            track = body;
            return {};
        }
        reading.mustNormalise = true;
    }
}

// Every track the header declares, read and written to the normalised copy: the ones the player holds as
// they are, the surplus merged into the last one it holds.
MidiCheck readTracks(std::span<const std::uint8_t> bytes, TuneReading& reading, std::size_t pos)
{
    const int tracks = reading.tune.tracks;
    const int direct = tracks > tunelimits::maxTracks ? tunelimits::maxTracks - 1 : tracks;
    for (int track = 0; track < tracks; ++track) {
        const std::string name = "track " + std::to_string(track + 1) + " of " + std::to_string(tracks);
        std::span<const std::uint8_t> body;
        if (MidiCheck bad = nextTrack(bytes, name, reading, pos, body); !bad.ok()) {
            return bad;
        }
        const bool merged = track >= direct;
        if (merged) {
            reading.surplusTracks.push_back(reading.surplus.size());
        }
        // The first track already holds the fixed tempo of SMPTE time.
        if (!merged && !(reading.smpte && track == 0)) {
            reading.writer.beginTrack();
        }
        if (MidiCheck bad = TrackReader(body, track, merged, reading).read(); !bad.ok()) {
            return bad;
        }
        if (!merged) {
            reading.writer.endTrack();
        }
    }
    if (direct < tracks) {
        // The surplus tracks' events as one track, in time order and in the order of their tracks at one time.
        reading.writer.mergedTrack(reading.surplus, reading.surplusTracks, reading.surplusEnd);
        reading.tune.tracks = tunelimits::maxTracks;
    }
    return {};
}

}  // namespace

MidiCheck checkMidi(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) {
        return midiFailure(MidiFault::Empty, {});
    }
    if (bytes.size() > tunelimits::maxFileBytes) {
        return midiFailure(MidiFault::TooLarge, std::to_string(bytes.size()));
    }
    if (bytes.size() < 4 || std::memcmp(bytes.data(), "MThd", 4) != 0) {
        return midiFailure(MidiFault::NotMidi, {});
    }
    TuneReading reading;
    std::size_t pos = 0;
    if (MidiCheck bad = readHeader(bytes, reading, pos); !bad.ok()) {
        return bad;
    }
    if (MidiCheck bad = readTracks(bytes, reading, pos); !bad.ok()) {
        return bad;
    }
    TuneInfo& tune = reading.tune;
    if (reading.writer.bytes().size() > tunelimits::maxFileBytes) {
        return midiFailure(MidiFault::Unsupported, "in the form the player takes it would be larger than "
                + std::to_string(tunelimits::maxFileBytes) + " bytes");
    }
    if (tune.barTicks == 0) {
        tune.barTicks = tune.division * 4;
    }
    tune.presets = reading.usage.presets();
    MidiCheck check;
    check.tune = std::move(reading.tune);
    check.normalised = std::move(reading.writer.bytes());
    check.mustNormalise = reading.mustNormalise;
    return check;
}

}  // namespace marvoke
