// The music device: one MIDI tune played by FluidSynth, to the sound server or rendered on request.
#include "music/musicengine.h"

#include <fluidsynth.h>
#ifdef MARVOKE_HAVE_OPENMP
#include <omp.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>

#include "music/musiclog.h"
#include "music/rendertarget.h"
#include "music/soundfont.h"

namespace marvoke {
namespace {

struct SettingsDeleter {
    void operator()(fluid_settings_t* p) const { delete_fluid_settings(p); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* p) const { delete_fluid_synth(p); }
};
struct PlayerDeleter {
    void operator()(fluid_player_t* p) const { delete_fluid_player(p); }
};

// The SoundFont loader's file callbacks get only a name: the trimmed SoundFont is handed to them through a
// table of names that stand for buffers in memory.
struct MemoryFile {
    std::span<const std::uint8_t> data;
    std::size_t pos = 0;
};

std::mutex& memoryFilesMutex()
{
    static std::mutex m;
    return m;
}

std::map<std::string, std::span<const std::uint8_t>>& memoryFiles()
{
    static std::map<std::string, std::span<const std::uint8_t>> files;
    return files;
}

class MemoryFileName {
public:
    explicit MemoryFileName(std::span<const std::uint8_t> data)
    {
        static std::atomic<unsigned> counter{0};
        name_ = "marvoke-memory-soundfont-" + std::to_string(++counter) + ".sf2";
        const std::lock_guard lock(memoryFilesMutex());
        memoryFiles()[name_] = data;
    }
    ~MemoryFileName()
    {
        const std::lock_guard lock(memoryFilesMutex());
        memoryFiles().erase(name_);
    }
    MemoryFileName(const MemoryFileName&) = delete;
    MemoryFileName& operator=(const MemoryFileName&) = delete;
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// The C callbacks below pass the open file around as FluidSynth's untyped handle.
void* memoryOpen(const char* filename)
{
    const std::lock_guard lock(memoryFilesMutex());
    const auto it = memoryFiles().find(filename != nullptr ? filename : "");
    if (it == memoryFiles().end()) {
        return nullptr;
    }
    return std::make_unique<MemoryFile>(MemoryFile{it->second, 0}).release();
}

int memoryRead(void* buf, fluid_long_long_t count, void* handle)
{
    auto* f = static_cast<MemoryFile*>(handle);
    if (count < 0 || static_cast<std::uint64_t>(count) > f->data.size() - f->pos) {
        return FLUID_FAILED;
    }
    std::memcpy(buf, f->data.data() + f->pos, static_cast<std::size_t>(count));
    f->pos += static_cast<std::size_t>(count);
    return FLUID_OK;
}

int memorySeek(void* handle, fluid_long_long_t offset, int origin)
{
    auto* f = static_cast<MemoryFile*>(handle);
    fluid_long_long_t base = 0;
    if (origin == SEEK_CUR) {
        base = static_cast<fluid_long_long_t>(f->pos);
    } else if (origin == SEEK_END) {
        base = static_cast<fluid_long_long_t>(f->data.size());
    } else if (origin != SEEK_SET) {
        return FLUID_FAILED;
    }
    const fluid_long_long_t target = base + offset;
    if (target < 0 || target > static_cast<fluid_long_long_t>(f->data.size())) {
        return FLUID_FAILED;
    }
    f->pos = static_cast<std::size_t>(target);
    return FLUID_OK;
}

fluid_long_long_t memoryTell(void* handle)
{
    return static_cast<fluid_long_long_t>(static_cast<MemoryFile*>(handle)->pos);
}

int memoryClose(void* handle)
{
    std::unique_ptr<MemoryFile> owned(static_cast<MemoryFile*>(handle));
    return FLUID_OK;
}

std::string withLog(std::string text, std::uint64_t logMark)
{
    const std::string log = musiclog::errorsSince(logMark);
    return log.empty() ? text : text + " " + log + ".";
}

std::string noSoundFontText(const std::vector<std::string>& soundFontFolders)
{
    std::string names;
    for (const char* n : soundfontfiles::names) {
        names += (names.empty() ? "" : ", ") + std::string(n);
    }
    std::string folders;
    for (const std::string& f : soundFontFolders) {
        folders += (folders.empty() ? "\"" : ", \"") + f + "\"";
    }
    return "No General MIDI SoundFont was found (looked for " + names + " in " + folders
        + "); the package timgm6mb-soundfont provides one.";
}

std::string noDeviceText(const std::string& tried, std::uint64_t logMark)
{
    return withLog("No audio device could be opened (" + tried + ").", logMark);
}

}  // namespace

struct MusicEngine::Fluid {
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings;
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth;
    std::unique_ptr<fluid_player_t, PlayerDeleter> player;
};

MusicEngine::MusicEngine(MusicOutput output, std::vector<std::string> soundFontFolders,
    std::shared_ptr<AudioBackend> audio)
    : output_(output), soundFontFolders_(std::move(soundFontFolders)), backend_(std::move(audio)),
      target_(std::make_shared<RenderTarget>()), renderMutex_(target_->mutex), framesRendered_(target_->frames)
{
    musiclog::install();
    if (output_ == MusicOutput::AudioDevice && backend_) {
        audio_ = std::make_unique<AudioLink>(backend_, renderFrom(target_), musicsettings::sampleRate);
    }
}

MusicEngine::~MusicEngine() { close(); }

MusicStatus MusicEngine::fail(MusicFault fault, std::string text)
{
    close();
    MusicStatus status;
    status.fault = fault;
    status.text = text.empty() ? musictexts::unknownError : std::move(text);
    return status;
}

MusicStatus MusicEngine::open(const std::string& fileName)
{
    close();
    TuneFile file = readTuneFile(fileName);
    if (file.fault != MidiFault::None) {
        MusicStatus status = fail(MusicFault::BadFile, midiFaultText(file.fault, file.detail, fileName));
        status.file = file.fault;
        return status;
    }
    return openBytes(std::move(file.bytes), fileName);
}

MusicStatus MusicEngine::openBytes(std::vector<std::uint8_t> bytes, const std::string& name)
{
    close();
    MidiCheck check = checkMidi(bytes);
    if (!check.ok()) {
        MusicStatus status = fail(MusicFault::BadFile, midiFaultText(check.fault, check.detail, name));
        status.file = check.fault;
        return status;
    }
    const std::vector<std::string> soundFonts = findSoundFonts(soundFontFolders_);
    if (soundFonts.empty()) {
        return fail(MusicFault::NoSoundFont, noSoundFontText(soundFontFolders_));
    }
    const std::uint64_t logMark = musiclog::mark();
    if (!newSettings()) {
        return fail(MusicFault::Unknown, musiclog::errorsSince(logMark));
    }
    tune_ = std::move(check.tune);
    trimmed_ = false;
    if (MusicStatus status = loadSoundFont(soundFonts, logMark); !status.ok()) {
        return status;
    }
    // The player is given the file itself whenever it takes it as it stands.
    bytes_ = check.mustNormalise ? std::move(check.normalised) : std::move(bytes);
    if (!freshPlayer()) {
        return fail(MusicFault::Unknown, musiclog::errorsSince(logMark));
    }
    mode_ = MusicMode::Stopped;
    held_ = 0;
    if (audio_) {
        startOutput(logMark);
    }
    return {};
}

bool MusicEngine::newSettings()
{
    fluid_ = std::make_unique<Fluid>();
    fluid_->settings.reset(new_fluid_settings());
    if (!fluid_->settings) {
        return false;
    }
    fluid_settings_t* s = fluid_->settings.get();
    fluid_settings_setnum(s, "synth.sample-rate", musicsettings::sampleRate);
    fluid_settings_setint(s, "synth.polyphony", musicsettings::polyphony);
    fluid_settings_setnum(s, "synth.gain", musicsettings::gain);
    fluid_settings_setint(s, "synth.lock-memory", 0);
    fluid_settings_setstr(s, "player.timing-source", "sample");
    // The tune's last notes ring out when it ends; a restart resets the synthesiser itself.
    fluid_settings_setint(s, "player.reset-synth", 0);
    return true;
}

// The new tune's synthesiser is what the output renders from, and the output opens for it.
void MusicEngine::startOutput(std::uint64_t logMark)
{
    logMark_ = logMark;
    outputWorked_ = false;
    told_ = AudioFault::None;
    {
        const std::lock_guard lock(renderMutex_);
        target_->synth = fluid_->synth.get();
    }
    openAudio();
}

// Tries each SoundFont in turn: a damaged one is passed over for the next.
MusicStatus MusicEngine::loadSoundFont(const std::vector<std::string>& candidates, std::uint64_t logMark)
{
    // The whole load is a few hundred kilobytes: a pool of OpenMP threads, one per core, only costs start-up
    // time and leaves threads spinning after it, so the load runs on this thread alone.
#ifdef MARVOKE_HAVE_OPENMP
    omp_set_num_threads(1);
#endif
    fluid_settings_t* s = fluid_->settings.get();
    fluid_->synth.reset(new_fluid_synth(s));
    if (!fluid_->synth) {
        return fail(MusicFault::Unknown, musiclog::errorsSince(logMark));
    }
    fluid_sfloader_t* memory = new_fluid_defsfloader(s);
    if (memory != nullptr) {
        fluid_sfloader_set_callbacks(memory, memoryOpen, memoryRead, memorySeek, memoryTell, memoryClose);
        fluid_synth_add_sfloader(fluid_->synth.get(), memory);
    }
    std::string damaged;
    for (const std::string& path : candidates) {
        if (loadSoundFontFile(path, memory != nullptr)) {
            soundFont_ = path;
            return {};
        }
        damaged += (damaged.empty() ? "\"" : ", \"") + path + "\"";
    }
    // What the loaders say of a damaged file speaks of other formats it is not either: only the file is named.
    return fail(MusicFault::BadSoundFont, candidates.size() == 1
            ? "The SoundFont " + damaged + " is damaged: it cannot be loaded."
            : "The SoundFonts " + damaged + " are damaged: none of them can be loaded.");
}

bool MusicEngine::loadSoundFontFile(const std::string& path, bool fromMemory)
{
    fluid_settings_t* s = fluid_->settings.get();
    fluid_synth_t* synth = fluid_->synth.get();
    const musiclog::GlibCapture quiet;
    // SysEx can make any channel a drum channel, so such a tune gets the whole SoundFont.
    if (fromMemory && !tune_.hasSysEx) {
        if (const std::optional<TrimmedSoundFont> trimmed = trimSoundFont(path, tune_.presets)) {
            // Only the trimmed SoundFont is loaded whole; the full one loads each preset's samples when selected.
            fluid_settings_setint(s, "synth.dynamic-sample-loading", 0);
            const MemoryFileName file(trimmed->bytes);
            trimmed_ = fluid_synth_sfload(synth, file.name().c_str(), 1) != FLUID_FAILED;
            if (trimmed_) {
                return true;
            }
        }
    }
    fluid_settings_setint(s, "synth.dynamic-sample-loading", 1);
    return fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED;
}

void MusicEngine::openAudio()
{
    audio_->open();
    audio_->setRunning(mode_ == MusicMode::Playing);
}

void MusicEngine::setRunning(bool running)
{
    if (audio_) {
        audio_->setRunning(running);
    }
}

void MusicEngine::flushAudio()
{
    if (audio_) {
        audio_->flush();
    }
}

bool MusicEngine::freshPlayer()
{
    fluid_->player.reset();
    fluid_->player.reset(new_fluid_player(fluid_->synth.get()));
    return fluid_->player && fluid_player_add_mem(fluid_->player.get(), bytes_.data(), bytes_.size()) == FLUID_OK;
}

void MusicEngine::restart()
{
    fluid_synth_all_sounds_off(fluid_->synth.get(), -1);
    fluid_synth_system_reset(fluid_->synth.get());
    if (!freshPlayer()) {
        fluid_->player.reset();
    }
    held_ = 0;
}

void MusicEngine::close()
{
    if (fluid_) {
        {
            const std::lock_guard lock(renderMutex_);
            if (fluid_->synth) {
                fluid_synth_all_sounds_off(fluid_->synth.get(), -1);
            }
            // From here on the audio thread renders silence: the synthesiser can go.
            target_->synth = nullptr;
        }
        if (audio_) {
            audio_->close();
        }
        fluid_.reset();
    }
    mode_ = MusicMode::NotOpen;
    held_ = 0;
    bytes_.clear();
    bytes_.shrink_to_fit();
    tune_ = {};
    trimmed_ = false;
}

int MusicEngine::playerTick() const
{
    return fluid_->player ? std::max(0, fluid_player_get_current_tick(fluid_->player.get())) : 0;
}

MusicStatus MusicEngine::play()
{
    if (!isOpen()) {
        return fail(MusicFault::NotOpen, musictexts::noDeviceOpen);
    }
    if (mode_ == MusicMode::Playing) {
        return {};
    }
    const std::lock_guard lock(renderMutex_);
    if (held_ >= length()) {
        restart();
    }
    if (!fluid_->player) {
        return {MusicFault::Unknown, MidiFault::None, musictexts::unknownError};
    }
    if (held_ > 0) {
        fluid_player_seek(fluid_->player.get(), held_);
    }
    fluid_player_play(fluid_->player.get());
    mode_ = MusicMode::Playing;
    endReachedAt_.reset();
    // After the output failed, Play opens it again: the music comes back when the sound server does.
    if (audio_ && audio_->closed()) {
        openAudio();
    }
    setRunning(true);
    return {};
}

MusicStatus MusicEngine::rewind()
{
    if (!isOpen()) {
        return fail(MusicFault::NotOpen, musictexts::noDeviceOpen);
    }
    const std::lock_guard lock(renderMutex_);
    restart();
    mode_ = MusicMode::Stopped;
    // Dropped even when Play follows at once, so the new beginning is not heard after the old buffer.
    flushAudio();
    setRunning(false);
    return {};
}

MusicStatus MusicEngine::pause()
{
    if (!isOpen()) {
        return fail(MusicFault::NotOpen, musictexts::noDeviceOpen);
    }
    if (mode_ == MusicMode::Paused) {
        return play();
    }
    if (mode_ == MusicMode::Playing) {
        const std::lock_guard lock(renderMutex_);
        held_ = std::min(playerTick(), length());
        fluid_player_stop(fluid_->player.get());
        fluid_synth_all_sounds_off(fluid_->synth.get(), -1);
        mode_ = MusicMode::Paused;
        setRunning(false);
    }
    return {};
}

MusicStatus MusicEngine::stop()
{
    if (!isOpen()) {
        return fail(MusicFault::NotOpen, musictexts::noDeviceOpen);
    }
    const std::lock_guard lock(renderMutex_);
    if (mode_ == MusicMode::Playing) {
        held_ = std::min(playerTick(), length());
        fluid_player_stop(fluid_->player.get());
    }
    fluid_synth_all_sounds_off(fluid_->synth.get(), -1);
    mode_ = MusicMode::Stopped;
    setRunning(false);
    return {};
}

MusicStatus MusicEngine::step(int bars)
{
    if (!isOpen()) {
        return fail(MusicFault::NotOpen, musictexts::noDeviceOpen);
    }
    const std::lock_guard lock(renderMutex_);
    if (!fluid_->player) {
        return {MusicFault::Unknown, MidiFault::None, musictexts::unknownError};
    }
    fluid_player_t* player = fluid_->player.get();
    const std::int64_t from = mode_ == MusicMode::Playing ? playerTick() : held_;
    const int target = static_cast<int>(std::clamp<std::int64_t>(from + std::int64_t{bars} * barTicks(), 0, length()));
    if (mode_ == MusicMode::Playing) {
        // A seek the player has not taken up yet refuses another: stop, seek and play again instead.
        if (fluid_player_seek(player, target) != FLUID_OK) {
            fluid_player_stop(player);
            fluid_player_seek(player, target);
            fluid_player_play(player);
        }
        // What is buffered still plays the old place: drop it, so the step is heard at once.
        flushAudio();
    } else {
        held_ = target;
        fluid_player_seek(player, target);
    }
    return {};
}

MusicEvent MusicEngine::poll()
{
    if (audio_ && isOpen()) {
        if (std::optional<MusicEvent> failed = pollOutput()) {
            return *failed;
        }
    }
    if (mode_ != MusicMode::Playing) {
        return {};
    }
    return pollEnd();
}

std::optional<MusicEvent> MusicEngine::pollOutput()
{
    const AudioCheck check = audio_->check();
    if (check.opened) {
        outputWorked_ = true;
        told_ = AudioFault::None;
    }
    if (check.fault == AudioFault::None) {
        return std::nullopt;
    }
    MusicEvent event;
    if (check.fault == AudioFault::NoDevice && !outputWorked_) {
        // No output at all for this tune: as a failed open, nothing stays open.
        event.status = fail(MusicFault::NoAudioDevice, noDeviceText(check.text, logMark_));
        event.changed = true;
        return event;
    }
    // The tune stays, stopped where it was; Play and the next new game open the output again.
    event.changed = mode_ == MusicMode::Playing || mode_ == MusicMode::Paused;
    static_cast<void>(stop());
    if (check.fault != told_) {
        told_ = check.fault;
        std::string text = check.fault == AudioFault::NoDevice ? noDeviceText(check.text, logMark_) : check.text;
        event.status = {MusicFault::NoAudioDevice, MidiFault::None, std::move(text)};
    }
    return event;
}

MusicEvent MusicEngine::pollEnd()
{
    MusicEvent event;
    const std::lock_guard lock(renderMutex_);
    if (fluid_->player && fluid_player_get_status(fluid_->player.get()) != FLUID_PLAYER_DONE) {
        if (playerTick() < length()) {
            endReachedAt_.reset();
            return event;
        }
        if (!endReachedAt_) {
            endReachedAt_ = framesRendered_;
        }
        const std::uint64_t ringOut = std::uint64_t{musicsettings::sampleRate} * musicsettings::ringOutSeconds;
        if (framesRendered_ - *endReachedAt_ < ringOut) {
            return event;
        }
        fluid_synth_all_sounds_off(fluid_->synth.get(), -1);
    }
    endReachedAt_.reset();
    // A new player stands ready for a step back or a restart; the last notes ring out meanwhile.
    if (!freshPlayer()) {
        fluid_->player.reset();
    }
    held_ = length();
    mode_ = MusicMode::Stopped;
    setRunning(false);
    event.changed = true;
    event.ended = true;
    return event;
}

int MusicEngine::position() const
{
    if (mode_ != MusicMode::Playing) {
        return held_;
    }
    const std::lock_guard lock(renderMutex_);
    return std::min(playerTick(), length());
}

bool MusicEngine::atEnd() const { return isOpen() && mode_ != MusicMode::Playing && held_ >= length(); }

int MusicEngine::loadedLength()
{
    if (!isOpen() || !fluid_->player) {
        return 0;
    }
    const std::lock_guard lock(renderMutex_);
    return fluid_player_get_total_ticks(fluid_->player.get());
}

std::size_t MusicEngine::render(std::span<std::int16_t> interleaved)
{
    if (!isOpen() || output_ != MusicOutput::Offline) {
        return 0;
    }
    const int frames = static_cast<int>(interleaved.size() / 2);
    const std::lock_guard lock(renderMutex_);
    if (fluid_synth_write_s16(fluid_->synth.get(), frames, interleaved.data(), 0, 2, interleaved.data(), 1, 2)
        != FLUID_OK) {
        return 0;
    }
    framesRendered_ += static_cast<std::uint64_t>(frames);
    return static_cast<std::size_t>(frames);
}

}  // namespace marvoke
