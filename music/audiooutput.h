// Where the synthesiser's samples go: a stream of our own to the desktop's sound server, or FluidSynth's own
// driver for the sound card where no server runs; and the link that opens and closes them on workers of their
// own, so that a sound server that hangs or goes away never holds up the caller.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace marvoke {

namespace audiosettings {
// The stream's buffer: long, so that the synthesiser and the sound server wake only a few times a second.
// Pause, stop, rewind and steps drop what is buffered, so they are heard at once all the same.
inline constexpr int bufferMilliseconds = 500;
// FluidSynth's drivers, where no sound server runs: two periods of 2048 frames.
inline constexpr int driverPeriodFrames = 2048;
inline constexpr int driverPeriods = 2;
// How long opening may take before the output is given up, and how long the end of the program waits for
// closes that have not finished.
inline constexpr std::chrono::milliseconds openBound{1500};
inline constexpr std::chrono::milliseconds closeBound{1500};
// How long an output that should be playing may go without asking for samples before it counts as stalled.
inline constexpr std::chrono::milliseconds stallBound{1000};
}  // namespace audiosettings

namespace audiotexts {
inline constexpr const char* noAnswer = "The sound server does not answer";
inline constexpr const char* gone = "The sound server went away; the music stopped";
}  // namespace audiotexts

// Fills interleaved stereo frames of float samples; called on the output's own thread.
using AudioRender = std::function<void(float* interleaved, int frames)>;

// An open output. It asks for samples only while running.
class AudioSink {
public:
    virtual ~AudioSink() = default;  // closes the output; may block on a server that does not answer
    // Not running: what is buffered is dropped and no samples are asked for; running: they are asked for again.
    virtual void setRunning(bool running) = 0;
    // Drops what is buffered, so that a change in the music is heard at once.
    virtual void flush() = 0;
    // The output broke down (its server went away): it will ask for no more samples.
    virtual bool lost() const = 0;
    // How often the output ran dry while running.
    virtual int underflows() const = 0;
};

struct AudioOpened {
    std::unique_ptr<AudioSink> sink;
    std::string tried;  // the outputs tried, by name, joined by ", "
    std::string error;  // why none opened
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Opens an output that renders with render; may block.
    virtual AudioOpened open(const AudioRender& render, int sampleRate) = 0;
};

// The desktop's sound server (PulseAudio, or PipeWire's Pulse service) through a stream of our own; where no
// server runs, FluidSynth's ALSA and then OSS drivers.
std::shared_ptr<AudioBackend> systemAudio();

enum class AudioFault { None, NoDevice, NoAnswer, Gone };

struct AudioCheck {
    AudioFault fault = AudioFault::None;
    std::string text;     // for NoDevice: the outputs tried and why they failed
    bool opened = false;  // an open finished since the last check
};

// One output at a time. Opening and closing run on workers of their own and never make the caller wait: an open
// that takes longer than its bound is given up, a close that has not finished is left to finish by itself.
//
// Locks: a job's mutex guards what its worker opened, the workers' mutex their count. The caller may hold the
// render mutex of what the output renders from while it calls the link (MusicEngine::play() opens under it), so
// these come after that one: a worker holds its job or the count only for the moment of handing over, never while
// it opens, closes or renders, and the output's own thread renders holding none of them. Every output is closed
// on a worker, since a close joins a thread that may be waiting for the render mutex.
//
// Workers are detached, and the end of the link waits for them only up to closeBound: one that waits on a server
// that hangs may outlive the link and even main(). That is safe because a worker touches nothing but what it
// shares ownership of (the workers' count, the backend, its job and sink, the feed that is cut off when the output
// closes, and through the render what it renders from) and no object of the program's own that static
// destruction ends; the process ends it wherever it is.
class AudioLink {
public:
    AudioLink(std::shared_ptr<AudioBackend> backend, AudioRender render, int sampleRate);
    // Closes; waits up to closeBound for closes and opens still under way, then leaves them.
    ~AudioLink();
    AudioLink(const AudioLink&) = delete;
    AudioLink& operator=(const AudioLink&) = delete;

    // Starts opening an output, closing the one that is open.
    void open();
    // Closes the output, if any: its worker closes it; from now on it renders nothing.
    void close();
    // Takes up an open that has finished, gives up one that took too long, notices an output that went away or
    // stopped asking for samples while running; each of these closes the output and is told once.
    AudioCheck check();

    void setRunning(bool running);
    void flush();

    bool opening() const { return opening_ != nullptr; }
    bool isOpen() const { return sink_ != nullptr; }
    bool closed() const { return !opening() && !isOpen(); }
    int underflows() const;

    struct Feed;
    struct Job;
    struct Workers;

private:
    using Clock = std::chrono::steady_clock;
    // The steps of check(): an open under way finished, failed or took too long; an open output stopped asking
    // for samples while running; closing with the fault to tell.
    AudioCheck takeOpened();
    bool stalled() const;
    AudioCheck closeWith(AudioFault fault, std::string text);

    std::shared_ptr<AudioBackend> backend_;
    AudioRender render_;
    int sampleRate_;
    std::shared_ptr<Workers> workers_;
    std::shared_ptr<Feed> feed_;  // the current output's feed
    std::shared_ptr<Job> opening_;
    Clock::time_point openedAt_{};
    std::unique_ptr<AudioSink> sink_;
    bool running_ = false;
    Clock::time_point runningSince_{};
    int underflowsBefore_ = 0;  // of the outputs closed before this one
};

}  // namespace marvoke
