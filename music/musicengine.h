// The music device: one MIDI tune played by FluidSynth, to the sound server or rendered on request.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "music/audiooutput.h"
#include "music/midicheck.h"

namespace marvoke {

struct RenderTarget;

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
// The last notes ring out at most this long after the tune's last event, then every sound stops: a voice the
// synthesiser never releases would otherwise keep the tune from ending (the shipped tune rings out for 6.3 s).
inline constexpr int ringOutSeconds = 8;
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

// What poll() noticed.
struct [[nodiscard]] MusicEvent {
    bool changed = false;  // the mode changed
    bool ended = false;    // playing ended at the end of the tune
    MusicStatus status;    // the sound output failed: to be told
};

class MusicEngine {
public:
    // The SoundFont is looked for in these folders, in order; the sound card output goes through audio.
    MusicEngine(MusicOutput output, std::vector<std::string> soundFontFolders,
        std::shared_ptr<AudioBackend> audio = systemAudio());
    ~MusicEngine();
    MusicEngine(const MusicEngine&) = delete;
    MusicEngine& operator=(const MusicEngine&) = delete;

    // Closes what is open, then reads and checks the file and opens the synthesiser for it; the audio output
    // opens meanwhile, and poll() tells when that fails.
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
    // musicsettings::ringOutSeconds (the device then stands stopped at the end), and the fate of the audio output:
    // an output that could not be opened, stopped answering or went away is told once, and the device stands
    // stopped; Play opens the output again. A first open that finds no audio device at all closes the device.
    MusicEvent poll();
    // The audio output is being opened: poll() will tell how that went.
    bool outputOpening() const { return audio_ && audio_->opening(); }
    // How often the audio output ran dry while playing, over the life of the device.
    int underflows() const { return audio_ ? audio_->underflows() : 0; }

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
    MusicStatus fail(MusicFault fault, std::string text);
    MusicStatus loadSoundFont(const std::vector<std::string>& candidates, std::uint64_t logMark);
    [[nodiscard]] bool loadSoundFontFile(const std::string& path, bool fromMemory);
    [[nodiscard]] bool newSettings();
    void startOutput(std::uint64_t logMark);
    void openAudio();
    // The steps of poll(): the fate of the audio output (an event when it failed), the end of the tune.
    std::optional<MusicEvent> pollOutput();
    MusicEvent pollEnd();
    void setRunning(bool running);
    void flushAudio();
    [[nodiscard]] bool freshPlayer();
    void restart();
    int playerTick() const;

    MusicOutput output_;
    std::vector<std::string> soundFontFolders_;
    std::shared_ptr<AudioBackend> backend_;
    // What the audio thread renders from; shared with it, since an output left to close by itself may outlive
    // the device.
    std::shared_ptr<RenderTarget> target_;
    // Held by the audio thread while it renders, and by every call that touches the player or the synthesiser;
    // taken before the audio output's own mutexes, never after them (see RenderTarget).
    std::mutex& renderMutex_;
    std::unique_ptr<Fluid> fluid_;
    std::unique_ptr<AudioLink> audio_;
    std::uint64_t logMark_ = 0;
    bool outputWorked_ = false;  // the output has opened once for this tune: a failure later keeps the tune
    AudioFault told_ = AudioFault::None;  // the last failure told, not told again until the output works
    MusicMode mode_ = MusicMode::NotOpen;
    int held_ = 0;  // the position while not playing
    std::uint64_t& framesRendered_;  // by the audio thread or render(), under renderMutex_
    std::optional<std::uint64_t> endReachedAt_;  // frames rendered when poll first saw the last event played
    std::vector<std::uint8_t> bytes_;
    TuneInfo tune_;
    std::string soundFont_;
    bool trimmed_ = false;
};

}  // namespace marvoke
