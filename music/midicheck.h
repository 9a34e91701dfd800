// Checking a Standard MIDI File before the synthesiser sees it, and what the tune needs to play.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "music/midifile.h"
#include "music/midipresets.h"

namespace marvoke {

// What the tune holds, as the synthesiser's player reads the normalised copy.
struct TuneInfo {
    int format = 0;
    int tracks = 0;        // as many as the player gets, at most tunelimits::maxTracks
    int division = 0;      // ticks per quarter note
    int lengthTicks = 0;   // tick of the last event the player keeps, over all tracks
    int barTicks = 0;      // one bar of the first time signature (4/4 when there is none)
    bool hasSysEx = false; // SysEx may remap channels, so the presets below are then only a guess
    // Per channel, the banks it selects and the programs it sounds notes with (sorted, no repeats).
    std::vector<MidiPreset> presets;
    friend bool operator==(const TuneInfo&, const TuneInfo&) = default;
};

struct MidiCheck {
    MidiFault fault = MidiFault::None;
    std::string detail;  // what is wrong, for the error text
    TuneInfo tune;
    // The tune in the form the synthesiser's player takes: a six-byte header and only track chunks, at most
    // tunelimits::maxTracks of them, ticks per quarter note, no F7 escapes, every event at its time.
    std::vector<std::uint8_t> normalised;
    // The player cannot take the file as it stands and must be given the normalised copy instead.
    bool mustNormalise = false;
    bool ok() const { return fault == MidiFault::None; }
};

// Checks the whole file, in one pass and in time linear in its size: every chunk and event must be complete
// and well formed, and nothing the player would misread or choke on may be there. What the format allows but
// the player does not take (a longer header, chunks of other types, F7 escapes, more tracks than it holds,
// SMPTE timing) is turned into the normalised copy.
[[nodiscard]] MidiCheck checkMidi(std::span<const std::uint8_t> bytes);

}  // namespace marvoke
