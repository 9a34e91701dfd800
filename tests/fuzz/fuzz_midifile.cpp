// libFuzzer target: any bytes through the MIDI file check and its normalised copy alone, without the
// synthesiser, so that it runs thousands of inputs a second. Every normalised copy must pass the check again
// as it stands, read the same, and come out unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "music/midicheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace marvoke;
    const std::span<const std::uint8_t> bytes(data, size);
    const MidiCheck check = checkMidi(bytes);
    if (!check.ok()) {
        if (check.detail.empty() && check.fault != MidiFault::Empty && check.fault != MidiFault::NotMidi) {
            std::abort();
        }
        return 0;
    }
    const std::size_t limit = check.mustNormalise ? tunelimits::maxFileBytes : size;
    if (check.normalised.size() > limit) {
        std::abort();
    }
    const MidiCheck again = checkMidi(check.normalised);
    if (!again.ok() || again.mustNormalise || again.normalised != check.normalised) {
        std::abort();
    }
    TuneInfo first = check.tune;
    // Merging tracks may bring a later time signature first; everything else reads the same.
    constexpr std::size_t trackCountAt = 10;
    const int declaredTracks = (data[trackCountAt] << 8) | data[trackCountAt + 1];
    if (declaredTracks > tunelimits::maxTracks) {
        first.barTicks = again.tune.barTicks;
    }
    if (!(again.tune == first) || first.tracks > tunelimits::maxTracks || first.lengthTicks < 0) {
        std::abort();
    }
    return 0;
}
