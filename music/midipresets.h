// The SoundFont presets a tune sounds, gathered from its channels' bank selects, program changes and notes.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <set>
#include <vector>

#include "music/midiformat.h"

namespace marvoke {

// A SoundFont preset a tune may sound: bank 128 is the drum kits.
struct MidiPreset {
    int bank = 0;
    int program = 0;
    friend auto operator<=>(const MidiPreset&, const MidiPreset&) = default;
};

// What each channel does that decides its presets, noted track by track as the tracks are read.
class PresetUsage {
public:
    void bankSelect(int channel, int bank) { banks_[index(channel)].insert(bank); }
    void programChange(int channel, std::int64_t tick, int track, int program)
    {
        events_[index(channel)].push_back(at(tick, track, program, true));
    }
    void noteOn(int channel, std::int64_t tick, int track, int key)
    {
        events_[index(channel)].push_back(at(tick, track, key, false));
    }
    // Each bank a channel selects with every program it plays notes with, the program in force at the first
    // note being 0 when no program change comes before it; the drum channel's programs are drum kits. The
    // events are taken in the order the player sends them: in time order, the earlier track first at one time.
    // Sorted, no repeats.
    std::vector<MidiPreset> presets() const;

private:
    // A note-on or program change on one channel.
    struct ChannelEvent {
        std::int32_t tick;
        std::uint16_t track;
        std::uint8_t value;
        bool isProgram;
    };
    static std::size_t index(int channel) { return static_cast<std::size_t>(channel); }
    static ChannelEvent at(std::int64_t tick, int track, int value, bool isProgram)
    {
        return {static_cast<std::int32_t>(tick), static_cast<std::uint16_t>(track), static_cast<std::uint8_t>(value),
            isProgram};
    }

    std::array<std::set<int>, midiformat::channels> banks_;
    std::array<std::vector<ChannelEvent>, midiformat::channels> events_;
};

}  // namespace marvoke
