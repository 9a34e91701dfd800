// libFuzzer target: any bytes through the MIDI checks and, when they pass, the synthesiser's loader and player.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "music/midicheck.h"
#include "music/musicengine.h"
#include "music/soundfont.h"

namespace {

constexpr std::size_t blockFrames = 1024;
constexpr int blocks = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace marvoke;
    static MusicEngine engine(MusicOutput::Offline, soundFontFolders(""));
    const std::vector<std::uint8_t> bytes(data, data + size);
    const MidiCheck check = checkMidi(bytes);
    const MusicStatus opened = engine.openBytes(bytes, "fuzz.mid");
    // A refused file leaves no device open; an accepted one opens.
    if (opened.ok() != check.ok() || engine.isOpen() != check.ok()) {
        std::abort();
    }
    if (!check.ok()) {
        return 0;
    }
    std::vector<std::int16_t> block(blockFrames * 2);
    static_cast<void>(engine.play());
    engine.render(block);
    // The player has read the file in the first block: the checks must read it the same way.
    if (engine.loadedLength() != check.tune.lengthTicks) {
        std::abort();
    }
    for (int i = 0; i < blocks; ++i) {
        engine.render(block);
        static_cast<void>(engine.poll());
    }
    static_cast<void>(engine.step(1));
    engine.render(block);
    static_cast<void>(engine.step(-2));
    static_cast<void>(engine.pause());
    engine.render(block);
    static_cast<void>(engine.pause());
    engine.render(block);
    static_cast<void>(engine.rewind());
    static_cast<void>(engine.play());
    engine.render(block);
    engine.close();
    return 0;
}
