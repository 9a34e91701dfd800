// The music device: one MIDI tune played by FluidSynth, to the sound card or rendered on request.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "music/midifile.h"

namespace marvoke {

namespace musictexts {
inline constexpr const char* noDeviceOpen = "No MCI device open";
inline constexpr const char* unknownError = "Unknown error code";
}  // namespace musictexts

namespace musicsettings {
inline constexpr int sampleRate = 44100;
// Voices are allocated up front; a background tune never needs more.
inline constexpr int polyphony = 64;
// Loud enough beside other programs' sound, with headroom for a dense tune.
inline constexpr double gain = 0.4;
// Large periods: a background tune needs no low latency, and FluidSynth's default of 64 frames costs about
// 15 % of a core in wake-ups of the synthesiser and the sound server; with these, pause and stop are heard
// within a tenth of a second.
inline constexpr int periodFrames = 2048;
inline constexpr int periods = 2;
// The last notes ring out at most this long after the tune's last event, then every sound stops: a voice the
// synthesiser never releases would otherwise keep the tune from ending (the shipped tune rings out for 6.3 s).
inline constexpr int ringOutSeconds = 8;
// Tried in this order: PulseAudio (and PipeWire's Pulse service) on desktops, then the sound card directly.
inline constexpr std::array<const char*, 3> audioDrivers{"pulseaudio", "alsa", "oss"};
}  // namespace musicsettings

enum class MusicOutput { AudioDevice, Offline };
enum class MusicMode { NotOpen, Stopped, Playing, Paused };

enum class MusicFault { None, BadFile, NoSoundFont, BadSoundFont, NoAudioDevice, NotOpen, Unknown };

struct [[nodiscard]] MusicStatus {
    MusicFault fault = MusicFault::None;
    MidiFault file = MidiFault::None;
    std::string text;
    bool ok() const { return fault == MusicFault::None; }
};

class MusicEngine {
public:
    // The SoundFont is looked for in these folders, in order.
    explicit MusicEngine(MusicOutput output, std::vector<std::string> soundFontFolders);
    ~MusicEngine();
    MusicEngine(const MusicEngine&) = delete;
    MusicEngine& operator=(const MusicEngine&) = delete;

    // Closes what is open, then reads and checks the file and opens the synthesiser and the audio output for it.
    MusicStatus open(const std::string& fileName);
    // The same with the file's bytes already read; name is used in the texts.
    MusicStatus openBytes(std::vector<std::uint8_t> bytes, const std::string& name);
    void close();

    // Plays from the current position; from the beginning when the position is at the end.
    MusicStatus play();
    // Back to the beginning, stopped; done when it returns.
    MusicStatus rewind();
    // Playing: pause here. Paused: play on.
    MusicStatus pause();
    // Stops where it is; play goes on from there.
    MusicStatus stop();
    // Moves by whole bars (negative: back), held to the tune; keeps playing or standing as it was.
    MusicStatus step(int bars);

    // Notices the end of the tune, once the player is done or the last notes have rung out for
    // musicsettings::ringOutSeconds: the device then stands stopped at the end. True when the mode changed.
    bool poll();

    MusicMode mode() const { return mode_; }
    bool isOpen() const { return mode_ != MusicMode::NotOpen; }
    int position() const;
    int length() const { return tune_.lengthTicks; }
    int barTicks() const { return tune_.barTicks; }
    bool atEnd() const;
    MusicOutput output() const { return output_; }
    const std::string& soundFont() const { return soundFont_; }
    // True when only the presets the tune sounds were loaded.
    bool soundFontTrimmed() const { return trimmed_; }
    // The tune's length as the synthesiser's player read it; 0 until it has rendered once.
    int loadedLength();

    // Offline output: renders the next frames of 16-bit stereo, interleaved, and returns how many frames.
    // Nothing is rendered while no device is open or the output is the sound card.
    std::size_t render(std::span<std::int16_t> interleaved);

private:
    struct Fluid;
    static int renderToDevice(void* engine, int frames, int nfx, float* fx[], int nout, float* out[]);
    MusicStatus fail(MusicFault fault, std::string text);
    MusicStatus loadSoundFont(const std::vector<std::string>& candidates, std::uint64_t logMark);
    [[nodiscard]] bool loadSoundFontFile(const std::string& path, bool fromMemory);
    MusicStatus openAudio(std::uint64_t logMark);
    [[nodiscard]] bool freshPlayer();
    void restart();
    int playerTick() const;

    MusicOutput output_;
    std::vector<std::string> soundFontFolders_;
    std::unique_ptr<Fluid> fluid_;
    // Held by the audio thread while it renders, and by every call that touches the player or the synthesiser.
    mutable std::mutex renderMutex_;
    MusicMode mode_ = MusicMode::NotOpen;
    int held_ = 0;  // the position while not playing
    std::uint64_t framesRendered_ = 0;  // under renderMutex_
    std::optional<std::uint64_t> endReachedAt_;  // frames rendered when poll first saw the last event played
    std::vector<std::uint8_t> bytes_;
    TuneInfo tune_;
    std::string soundFont_;
    bool trimmed_ = false;
};

}  // namespace marvoke
