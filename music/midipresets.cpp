// The SoundFont presets a tune sounds, gathered from its channels' bank selects, program changes and notes.
#include "music/midipresets.h"

#include "music/midifile.h"
#include "music/mergedorder.h"

namespace marvoke {

std::vector<MidiPreset> PresetUsage::presets() const
{
    std::set<MidiPreset> presets;
    for (int channel = 0; channel < midiformat::channels; ++channel) {
        const auto& events = events_[index(channel)];
        std::vector<std::size_t> tracks;
        // Tracks are read one after another, so the events of each lie together and in time order.
        // A run starts wherever the track number changes: tracks 0, 0, 3, 3 give the starts 0 and
        // 2.
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (i == 0 || events[i].track != events[i - 1].track) {
                tracks.push_back(i);
            }
        }
        std::set<int> programs;
        int program = 0;
        bool anyNote = false;
        inMergedOrder(events, tracks, [](const ChannelEvent& e) { return std::int64_t{e.tick}; },
            [&](const ChannelEvent& e) {
                if (e.isProgram) {
                    program = e.value;
                } else {
                    anyNote = true;
                }
                programs.insert(program);
                return true;
            });
        if (!anyNote) {
            continue;
        }
        // Bank selects on the drum channel are passed over; its programs all go under the drum
        // bank.
        if (channel == tunelimits::drumChannel) {
            for (int p : programs) {
                presets.insert({tunelimits::drumBank, p});
            }
            continue;
        }
        std::set<int> banks = banks_[index(channel)];
        // Bank 0 is added even when the channel selects others. Each bank is paired with each
        // program, whatever their order in time: bank 8 with programs 5 and 40 gives (0,5),
        // (0,40), (8,5) and (8,40).
        banks.insert(0);
        for (int b : banks) {
            for (int p : programs) {
                presets.insert({b, p});
            }
        }
    }
    return {presets.begin(), presets.end()};
}

}  // namespace marvoke
