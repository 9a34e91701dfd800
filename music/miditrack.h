// Reading one track of a MIDI file: every event checked as the synthesiser's player would read it, kept for
// the normalised copy and noted for the presets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "music/midicheck.h"
#include "music/midinormaliser.h"
#include "music/midipresets.h"

namespace marvoke {

inline MidiCheck midiFailure(MidiFault fault, std::string detail)
{
    MidiCheck check;
    check.fault = fault;
    check.detail = std::move(detail);
    return check;
}

// What the reading of the whole file shares between its tracks.
struct TuneReading {
    TuneInfo tune;
    PresetUsage usage;
    TuneWriter writer;
    bool smpte = false;
    bool mustNormalise = false;
    // Events of the tracks past the last the player holds, merged into that one once all are read.
    std::vector<MidiEvent> surplus;
    std::vector<std::size_t> surplusTracks;  // where each surplus track's events begin
    std::int64_t surplusEnd = 0;
};

class TrackReader {
public:
    TrackReader(std::span<const std::uint8_t> chunk, int trackNumber, bool merged, TuneReading& reading)
        : data_(chunk), track_(trackNumber), merged_(merged), reading_(reading)
    {
    }

    // Empty when the track is sound, else what is wrong with it.
    MidiCheck read();

private:
    std::string trackName() const { return std::to_string(track_ + 1); }

    MidiCheck fail(MidiFault fault, const std::string& what) const
    {
        return midiFailure(fault, what + " in track " + trackName());
    }
    MidiCheck cut() const;
    MidiCheck readEvent();
    void deliver(std::uint8_t status, std::size_t from, bool kept);
    MidiCheck varLen(std::uint32_t& value, const char* what);
    MidiCheck body(std::span<const std::uint8_t>& out, const char* what);
    MidiCheck channelEvent(std::uint8_t status);
    MidiCheck sysEx();
    MidiCheck escape();
    MidiCheck meta();
    MidiCheck metaLength(std::uint8_t type, std::size_t length) const;
    MidiCheck timeSignature(std::span<const std::uint8_t> bytes);

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    int track_;
    bool merged_;
    TuneReading& reading_;
    std::int64_t tick_ = 0;
    std::int64_t lastKept_ = 0;
    int running_ = 0;
    bool ended_ = false;
};

}  // namespace marvoke
