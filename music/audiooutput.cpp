// Where the synthesiser's samples go, and the link that opens and closes the outputs on workers of their own.
#include "music/audiooutput.h"

#include <fluidsynth.h>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>

namespace marvoke {
namespace {

using Clock = std::chrono::steady_clock;

std::int64_t nowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// How long the stream's own open waits for a server that accepted the connection but does not answer; the link
// gives up much sooner, and this only ends the worker that was left waiting.
constexpr auto pulseConnectLimit = std::chrono::seconds(10);
constexpr int channels = 2;
// What PulseSink::open says when the server accepted the connection and then never answered.
constexpr const char* noAnswerError = "no answer";
constexpr std::size_t frameBytes = channels * sizeof(float);

// A playback stream of our own on a PulseAudio server, on one thread of ours that runs libpulse's main loop and
// renders each request of the server into the stream's buffer.
class PulseSink final : public AudioSink {
public:
    explicit PulseSink(AudioRender render) : render_(std::move(render)) {}
    ~PulseSink() override;
    PulseSink(const PulseSink&) = delete;
    PulseSink& operator=(const PulseSink&) = delete;

    // Connects to the server and opens the stream, corked; starts the thread. Empty on success, else why not.
    std::string open(int sampleRate);

    void setRunning(bool running) override
    {
        wantRunning_ = running;
        pa_mainloop_wakeup(loop_);
    }
    void flush() override
    {
        ++flushes_;
        pa_mainloop_wakeup(loop_);
    }
    bool lost() const override { return lost_; }
    int underflows() const override { return underflows_; }

private:
    // The steps of open(): the server's context, then the stream on it; empty on success, else why not.
    std::string connect(Clock::time_point deadline);
    std::string connectStream(int sampleRate, Clock::time_point deadline);
    // Runs the main loop until stateOf() is ready; why not when the state turned bad or the deadline passed.
    template <class State, class StateOf>
    std::string waitUntilReady(StateOf stateOf, State ready, Clock::time_point deadline);
    static bool isGood(pa_context_state_t state) { return PA_CONTEXT_IS_GOOD(state); }
    static bool isGood(pa_stream_state_t state) { return PA_STREAM_IS_GOOD(state); }
    // Runs the main loop until iterate() has something to do, or until the deadline; false past the deadline.
    bool iterateUntil(Clock::time_point deadline);
    void run();
    void apply();
    void fill(std::size_t bytes);
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
    static void onUnderflow(pa_stream*, void* self) { ++static_cast<PulseSink*>(self)->underflows_; }
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);

    AudioRender render_;
    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> quit_{false};
    std::atomic<bool> wantRunning_{false};
    std::atomic<unsigned> flushes_{0};
    std::atomic<bool> lost_{false};
    std::atomic<int> underflows_{0};
    // The stream as the loop's thread last set it.
    bool running_ = false;
    unsigned flushed_ = 0;
};

std::string PulseSink::open(int sampleRate)
{
    const auto deadline = Clock::now() + pulseConnectLimit;
    if (std::string error = connect(deadline); !error.empty()) {
        return error;
    }
    if (std::string error = connectStream(sampleRate, deadline); !error.empty()) {
        return error;
    }
    // From here on the loop's thread notices a server that goes away.
    pa_context_set_state_callback(context_, onContextState, this);
    pa_stream_set_state_callback(stream_, onStreamState, this);
    thread_ = std::thread([this] { run(); });
    return {};
}

std::string PulseSink::connect(Clock::time_point deadline)
{
    loop_ = pa_mainloop_new();
    if (loop_ == nullptr) {
        return "no main loop";
    }
    context_ = pa_context_new(pa_mainloop_get_api(loop_), "Marvoke");
    if (context_ == nullptr) {
        return "no context";
    }
    // A server that is not running is not started for us: then the sound card is tried directly.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        return pa_strerror(pa_context_errno(context_));
    }
    return waitUntilReady([this] { return pa_context_get_state(context_); }, PA_CONTEXT_READY, deadline);
}

// The stream's buffer: long, so that the synthesiser and the server wake rarely; the server picks the rest.
pa_buffer_attr streamBuffer(const pa_sample_spec& spec)
{
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.tlength = static_cast<std::uint32_t>(
        pa_usec_to_bytes(static_cast<pa_usec_t>(audiosettings::bufferMilliseconds) * PA_USEC_PER_MSEC, &spec));
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = static_cast<std::uint32_t>(-1);
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    return attributes;
}

std::string PulseSink::connectStream(int sampleRate, Clock::time_point deadline)
{
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(sampleRate), channels};
    stream_ = pa_stream_new(context_, "Music", &spec, nullptr);
    if (stream_ == nullptr) {
        return pa_strerror(pa_context_errno(context_));
    }
    pa_stream_set_write_callback(stream_, onWrite, this);
    pa_stream_set_underflow_callback(stream_, onUnderflow, this);
    const pa_buffer_attr attributes = streamBuffer(spec);
    // No latency is asked of the sink: the server keeps its own long one and wakes rarely, and rewinds what it
    // holds when the stream is flushed. (Asking for one with PA_STREAM_ADJUST_LATENCY left a stream uncorked
    // right after its start never asked for samples again.) The stream starts corked.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED);
    if (pa_stream_connect_playback(stream_, nullptr, &attributes, flags, nullptr, nullptr) < 0) {
        return pa_strerror(pa_context_errno(context_));
    }
    return waitUntilReady([this] { return pa_stream_get_state(stream_); }, PA_STREAM_READY, deadline);
}

template <class State, class StateOf>
std::string PulseSink::waitUntilReady(StateOf stateOf, State ready, Clock::time_point deadline)
{
    while (stateOf() != ready) {
        if (!isGood(stateOf())) {
            return pa_strerror(pa_context_errno(context_));
        }
        if (!iterateUntil(deadline)) {
            return noAnswerError;
        }
    }
    return {};
}

bool PulseSink::iterateUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
        return false;
    }
    if (pa_mainloop_prepare(loop_, static_cast<int>(std::min<long long>(left, 100'000))) < 0) {
        return false;
    }
    return pa_mainloop_poll(loop_) >= 0 && pa_mainloop_dispatch(loop_) >= 0;
}

PulseSink::~PulseSink()
{
    if (thread_.joinable()) {
        quit_ = true;
        pa_mainloop_wakeup(loop_);
        thread_.join();
    }
    if (stream_ != nullptr) {
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    if (context_ != nullptr) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_ != nullptr) {
        pa_mainloop_free(loop_);
    }
}

void PulseSink::run()
{
    // Named so that per-thread figures can tell the music from the game.
    pthread_setname_np(pthread_self(), "music");
    while (!quit_) {
        apply();
        if (pa_mainloop_iterate(loop_, 1, nullptr) < 0) {
            lost_ = true;
            return;
        }
    }
}

void PulseSink::apply()
{
    if (lost_) {
        return;
    }
    const unsigned flushes = flushes_;
    const bool want = wantRunning_;
    if (flushes == flushed_ && want == running_) {
        return;
    }
    flushed_ = flushes;
    if (want != running_) {
        running_ = want;
        if (pa_operation* op = pa_stream_cork(stream_, want ? 0 : 1, nullptr, nullptr)) {
            pa_operation_unref(op);
        }
    }
    // The flush empties the buffer; the server then asks for it to be filled again, with the music from now on
    // while running and with silence while corked.
    if (pa_operation* op = pa_stream_flush(stream_, nullptr, nullptr)) {
        pa_operation_unref(op);
    }
}

void PulseSink::fill(std::size_t bytes)
{
    while (bytes >= frameBytes) {
        void* data = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream_, &data, &size) < 0 || data == nullptr) {
            return;
        }
        size = std::min(size, bytes) / frameBytes * frameBytes;
        if (size == 0) {
            pa_stream_cancel_write(stream_);
            return;
        }
        if (running_) {
            render_(static_cast<float*>(data), static_cast<int>(size / frameBytes));
        } else {
            std::memset(data, 0, size);
        }
        if (pa_stream_write(stream_, data, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            return;
        }
        bytes -= size;
    }
}

void PulseSink::onWrite(pa_stream*, std::size_t bytes, void* self)
{
    // Every request is answered, while corked with silence: a request left open is not asked again, and the
    // server would then wait for it after the uncork.
    static_cast<PulseSink*>(self)->fill(bytes);
}

void PulseSink::onContextState(pa_context* context, void* self)
{
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) {
        static_cast<PulseSink*>(self)->lost_ = true;
    }
}

void PulseSink::onStreamState(pa_stream* stream, void* self)
{
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) {
        static_cast<PulseSink*>(self)->lost_ = true;
    }
}

struct SettingsDeleter {
    void operator()(fluid_settings_t* p) const { delete_fluid_settings(p); }
};
struct DriverDeleter {
    void operator()(fluid_audio_driver_t* p) const { delete_fluid_audio_driver(p); }
};

bool driverAvailable(fluid_settings_t* settings, const char* name)
{
    struct Search {
        const char* name;
        bool found = false;
    } search{name};
    fluid_settings_foreach_option(settings, "audio.driver", &search, [](void* data, const char*, const char* option) {
        auto* s = static_cast<Search*>(data);
        s->found = s->found || std::strcmp(s->name, option) == 0;
    });
    return search.found;
}

// FluidSynth's own driver for the sound card: it renders without pause, so running and flushing mean nothing
// to it, and its periods are short enough for pause and stop to be heard at once.
class FluidDriverSink final : public AudioSink {
public:
    explicit FluidDriverSink(AudioRender render) : render_(std::move(render)) {}
    ~FluidDriverSink() override { driver_.reset(); }
    FluidDriverSink(const FluidDriverSink&) = delete;
    FluidDriverSink& operator=(const FluidDriverSink&) = delete;

    bool open(fluid_settings_t* settings)
    {
        interleaved_.resize(2 * audiosettings::driverPeriodFrames);
        driver_.reset(new_fluid_audio_driver2(settings, callback, this));
        return driver_ != nullptr;
    }
    void setRunning(bool) override {}
    void flush() override {}
    bool lost() const override { return false; }
    int underflows() const override { return 0; }

private:
    static int callback(void* self, int frames, int nfx, float* fx[], int nout, float* out[]);

    AudioRender render_;
    std::vector<float> interleaved_;
    std::unique_ptr<fluid_audio_driver_t, DriverDeleter> driver_;
};

int FluidDriverSink::callback(void* self, int frames, int nfx, float* fx[], int nout, float* out[])
{
    auto* sink = static_cast<FluidDriverSink*>(self);
    const auto samples = static_cast<std::size_t>(frames) * channels;
    if (sink->interleaved_.size() < samples) {
        sink->interleaved_.resize(samples);
    }
    float* interleaved = sink->interleaved_.data();
    sink->render_(interleaved, frames);
    for (int i = 0; i < nout; ++i) {
        for (int f = 0; f < frames; ++f) {
            out[i][f] = interleaved[2 * f + i % channels];
        }
    }
    // The render mixes reverb and chorus in already.
    for (int i = 0; i < nfx; ++i) {
        std::fill_n(fx[i], frames, 0.0F);
    }
    return FLUID_OK;
}

class SystemAudio final : public AudioBackend {
public:
    AudioOpened open(const AudioRender& render, int sampleRate) override
    {
        AudioOpened opened;
        opened.tried = "pulseaudio";
        auto pulse = std::make_unique<PulseSink>(render);
        const std::string pulseError = pulse->open(sampleRate);
        if (pulseError.empty()) {
            opened.sink = std::move(pulse);
            return opened;
        }
        pulse.reset();
        if (pulseError == noAnswerError) {
            opened.error = audiotexts::noAnswer;
            return opened;
        }
        const std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
        if (!settings) {
            opened.error = "pulseaudio: " + pulseError;
            return opened;
        }
        fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
        fluid_settings_setint(settings.get(), "audio.period-size", audiosettings::driverPeriodFrames);
        fluid_settings_setint(settings.get(), "audio.periods", audiosettings::driverPeriods);
        for (const char* name : {"alsa", "oss"}) {
            if (!driverAvailable(settings.get(), name)) {
                continue;
            }
            opened.tried += std::string(", ") + name;
            fluid_settings_setstr(settings.get(), "audio.driver", name);
            auto sink = std::make_unique<FluidDriverSink>(render);
            if (sink->open(settings.get())) {
                opened.sink = std::move(sink);
                return opened;
            }
        }
        opened.error = "pulseaudio: " + pulseError;
        return opened;
    }
};

}  // namespace

std::shared_ptr<AudioBackend> systemAudio() { return std::make_shared<SystemAudio>(); }

// What one output renders from: cut off when the output is closed, so that an output left to close by itself
// never plays again, whatever renders meanwhile.
struct AudioLink::Feed {
    explicit Feed(AudioRender r) : render(std::move(r)) {}
    AudioRender render;
    std::atomic<bool> live{true};
    std::atomic<std::int64_t> lastRender{0};
};

struct AudioLink::Job {
    std::mutex mutex;
    bool done = false;
    bool abandoned = false;
    AudioOpened result;
};

// The workers still opening or closing an output, counted so that the end can wait for them a little.
struct AudioLink::Workers {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;

    void start(std::function<void()> work, const std::shared_ptr<Workers>& self)
    {
        {
            const std::lock_guard lock(mutex);
            ++running;
        }
        std::thread([work = std::move(work), self] {
            work();
            const std::lock_guard lock(self->mutex);
            --self->running;
            self->idle.notify_all();
        }).detach();
    }
};

AudioLink::AudioLink(std::shared_ptr<AudioBackend> backend, AudioRender render, int sampleRate)
    : backend_(std::move(backend)), render_(std::move(render)), sampleRate_(sampleRate),
      workers_(std::make_shared<Workers>())
{
}

AudioLink::~AudioLink()
{
    close();
    std::unique_lock lock(workers_->mutex);
    workers_->idle.wait_for(lock, audiosettings::closeBound, [this] { return workers_->running == 0; });
}

void AudioLink::open()
{
    close();
    feed_ = std::make_shared<Feed>(render_);
    auto job = std::make_shared<Job>();
    opening_ = job;
    openedAt_ = Clock::now();
    AudioRender render = [feed = feed_](float* interleaved, int frames) {
        if (!feed->live) {
            std::fill_n(interleaved, static_cast<std::size_t>(frames) * channels, 0.0F);
            return;
        }
        feed->lastRender = nowNanoseconds();
        feed->render(interleaved, frames);
    };
    workers_->start(
        [backend = backend_, render = std::move(render), job, rate = sampleRate_] {
            AudioOpened opened = backend->open(render, rate);
            std::unique_lock lock(job->mutex);
            if (job->abandoned) {
                lock.unlock();
                opened.sink.reset();  // closed here, on the worker
                return;
            }
            job->result = std::move(opened);
            job->done = true;
        },
        workers_);
}

void AudioLink::close()
{
    if (feed_) {
        feed_->live = false;
        feed_.reset();
    }
    if (opening_) {
        // Held here until the lock is let go: once its worker is done, this is the job's last owner.
        const std::shared_ptr<Job> job = std::move(opening_);
        const std::lock_guard lock(job->mutex);
        job->abandoned = true;
        if (job->done && job->result.sink) {
            sink_ = std::move(job->result.sink);
        }
    }
    if (sink_) {
        underflowsBefore_ += sink_->underflows();
        workers_->start([sink = std::shared_ptr<AudioSink>(std::move(sink_))]() mutable { sink.reset(); }, workers_);
    }
}

AudioCheck AudioLink::check()
{
    if (opening_) {
        return takeOpened();
    }
    if (!sink_) {
        return {};
    }
    if (sink_->lost()) {
        return closeWith(AudioFault::Gone, audiotexts::gone);
    }
    if (stalled()) {
        return closeWith(AudioFault::NoAnswer, audiotexts::noAnswer);
    }
    return {};
}

AudioCheck AudioLink::takeOpened()
{
    AudioOpened opened;
    {
        const std::lock_guard lock(opening_->mutex);
        if (opening_->done) {
            opened = std::move(opening_->result);
        }
    }
    if (opened.sink) {
        opening_.reset();
        sink_ = std::move(opened.sink);
        runningSince_ = Clock::now();
        sink_->setRunning(running_);
        AudioCheck result;
        result.opened = true;
        return result;
    }
    if (!opened.error.empty() || !opened.tried.empty()) {
        opening_.reset();
        if (opened.error == audiotexts::noAnswer) {
            return closeWith(AudioFault::NoAnswer, audiotexts::noAnswer);
        }
        return closeWith(AudioFault::NoDevice, "tried " + opened.tried + "; " + opened.error);
    }
    if (Clock::now() - openedAt_ > audiosettings::openBound) {
        return closeWith(AudioFault::NoAnswer, audiotexts::noAnswer);
    }
    return {};
}

bool AudioLink::stalled() const
{
    // Corked on purpose (paused, stopped) is no stall, and the time since Play counts only from Play.
    if (!running_) {
        return false;
    }
    const auto last = Clock::time_point(std::chrono::nanoseconds(feed_->lastRender.load()));
    return Clock::now() - std::max(last, runningSince_) > audiosettings::stallBound;
}

AudioCheck AudioLink::closeWith(AudioFault fault, std::string text)
{
    close();
    AudioCheck result;
    result.fault = fault;
    result.text = std::move(text);
    return result;
}

void AudioLink::setRunning(bool running)
{
    if (running && !running_) {
        runningSince_ = Clock::now();
    }
    running_ = running;
    if (sink_) {
        sink_->setRunning(running);
    }
}

void AudioLink::flush()
{
    if (sink_) {
        sink_->flush();
    }
}

int AudioLink::underflows() const { return underflowsBefore_ + (sink_ ? sink_->underflows() : 0); }

}  // namespace marvoke
