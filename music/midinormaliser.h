// The normalised copy of a MIDI file: the form the synthesiser's player takes, written event by event.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "music/midiformat.h"

namespace marvoke {

// One event as the normalised copy writes it: its status byte and the bytes after it, as they stand in the file.
struct MidiEvent {
    std::int64_t tick;
    std::uint8_t status;
    std::span<const std::uint8_t> rest;
    bool endOfTrack() const
    {
        return status == midiformat::metaEvent && !rest.empty() && rest[0] == midiformat::metaEndOfTrack;
    }
};

// Writes the normalised copy: a six-byte header, then track chunks with explicit deltas and running status
// only for a repeated channel status.
class TuneWriter {
public:
    void header(int format, int tracks, int division);
    void beginTrack();
    void event(const MidiEvent& e);
    // A tempo event at the current tick.
    void tempo(int microsecondsPerQuarter);
    void endOfTrack(std::int64_t tick);
    // Fills in the length of the track begun last.
    void endTrack();
    // Writes the events of several tracks as one, in time order and in the order of their tracks at one time;
    // starts holds where each track's events begin. Events past end are left out, and the track ends at end.
    void mergedTrack(const std::vector<MidiEvent>& events, const std::vector<std::size_t>& starts, std::int64_t end);

    std::vector<std::uint8_t>& bytes() { return out_; }

private:
    std::vector<std::uint8_t> out_;
    std::size_t trackStart_ = 0;
    std::int64_t tick_ = 0;
    std::uint8_t running_ = 0;
};

}  // namespace marvoke
