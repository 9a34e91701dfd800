// The music against a real sound server of the test's own (PulseAudio with a null sink on a private socket),
// which the test stops, continues and kills: the game's thread never waits for it, and the music comes back.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "music/audiooutput.h"
#include "music/musicengine.h"
#include "music/soundfont.h"
#include "support/music_driving.h"
#include "support/temp_dir.h"

extern char** environ;

namespace marvoke {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using test::pollFor;
using test::timed;
namespace fs = std::filesystem;

const std::string tunePath = MARVOKE_TUNE;

bool onPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "";
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// A PulseAudio server of the test's own; ended by its PID whatever happens.
class PrivateServer {
public:
    explicit PrivateServer(const fs::path& folder) : folder_(folder), socket_((folder / "native").string()) {}
    ~PrivateServer() { end(); }
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

    bool start()
    {
        fs::remove(socket_);
        const std::string home = "HOME=" + folder_.string();
        const std::string runtime = "XDG_RUNTIME_DIR=" + folder_.string();
        const std::string protocol = "module-native-protocol-unix socket=" + socket_ + " auth-anonymous=1";
        std::vector<std::string> args{"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
            "--use-pid-file=no", "--log-target=file:" + (folder_ / "pulse.log").string(), "-L",
            "module-null-sink sink_name=quiet", "-L", protocol};
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> envStrings{home, runtime, "PATH=/usr/bin:/bin"};
        std::vector<char*> envp;
        for (std::string& e : envStrings) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        if (posix_spawnp(&pid_, "pulseaudio", nullptr, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = 0;
            return false;
        }
        const auto deadline = Clock::now() + 10s;
        while (Clock::now() < deadline) {
            if (fs::exists(socket_)) {
                std::this_thread::sleep_for(200ms);  // the modules after the socket load too
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    void signal(int sig) const
    {
        if (pid_ > 0) {
            kill(pid_, sig);
        }
    }
    void end()
    {
        if (pid_ <= 0) {
            return;
        }
        kill(pid_, SIGCONT);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    std::string address() const { return "unix:" + socket_; }

private:
    fs::path folder_;
    std::string socket_;
    pid_t pid_ = 0;
};

class SoundServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!onPath("pulseaudio")) {
            GTEST_SKIP() << "no pulseaudio on this machine";
        }
        ASSERT_TRUE(server_.start());
        setenv("PULSE_SERVER", server_.address().c_str(), 1);
    }
    void TearDown() override { unsetenv("PULSE_SERVER"); }

    // The tune moves on only as the server takes its samples. A bar is 1.7 s of music, and a server just
    // continued may first need a new stream: the deadline leaves room for a loaded machine.
    bool advances(MusicEngine& engine)
    {
        const int from = engine.position();
        pollFor(engine, 10000ms, [&] { return engine.position() > from + engine.barTicks(); });
        return engine.position() > from + engine.barTicks();
    }

    test::TempDir dir_;
    PrivateServer server_{dir_.path()};
};

// Guards against a stopped server freezing start-up, a new file or the end of the program, and against the music
// staying away once the server goes on.
TEST_F(SoundServerTest, AStoppedServerHoldsNothingUpAndPlayBringsTheMusicBackWhenItGoesOn)
{
    auto engine = std::make_unique<MusicEngine>(MusicOutput::AudioDevice, soundFontFolders(""));
    server_.signal(SIGSTOP);
    EXPECT_LT(timed([&] {
        ASSERT_TRUE(engine->open(tunePath).ok());
        ASSERT_TRUE(engine->play().ok());
    }), 500ms);
    const auto told = pollFor(*engine, audiosettings::openBound + 2000ms);
    EXPECT_EQ(told, std::vector<std::string>{audiotexts::noAnswer});
    EXPECT_EQ(engine->mode(), MusicMode::Stopped);

    server_.signal(SIGCONT);
    ASSERT_TRUE(engine->play().ok());
    EXPECT_TRUE(advances(*engine));

    // Stopped mid-tune: noticed within about a second, told once, and "Select another midi." does not wait.
    server_.signal(SIGSTOP);
    const auto stoppedAt = Clock::now();
    const auto again = pollFor(*engine, 3000ms, [&] { return engine->mode() != MusicMode::Playing; });
    EXPECT_LT(Clock::now() - stoppedAt, audiosettings::stallBound + 800ms);
    EXPECT_EQ(again, std::vector<std::string>{audiotexts::noAnswer});
    EXPECT_EQ(engine->mode(), MusicMode::Stopped);
    EXPECT_LT(timed([&] {
        engine->close();
        ASSERT_TRUE(engine->open(tunePath).ok());
        ASSERT_TRUE(engine->play().ok());
    }), 500ms);
    // Closing the program while the server is stopped ends within the close bound.
    EXPECT_LT(timed([&] { engine.reset(); }), audiosettings::closeBound + 1000ms);
    server_.signal(SIGCONT);
}

// Guards against a server that is killed mid-tune leaving the player showing "playing" in silence, and against
// Play not bringing the music back once a server runs again.
TEST_F(SoundServerTest, AKilledServerIsNoticedAndPlayReopensTheStreamOnceItIsBack)
{
    MusicEngine engine(MusicOutput::AudioDevice, soundFontFolders(""));
    ASSERT_TRUE(engine.open(tunePath).ok());
    ASSERT_TRUE(engine.play().ok());
    ASSERT_TRUE(advances(engine));
    server_.end();
    const auto killedAt = Clock::now();
    const auto told = pollFor(engine, 3000ms, [&] { return engine.mode() != MusicMode::Playing; });
    EXPECT_LT(Clock::now() - killedAt, 1200ms);
    EXPECT_EQ(told, std::vector<std::string>{audiotexts::gone});
    EXPECT_EQ(engine.mode(), MusicMode::Stopped);
    EXPECT_TRUE(engine.isOpen());

    ASSERT_TRUE(server_.start());
    ASSERT_TRUE(engine.play().ok());
    EXPECT_TRUE(advances(engine));
    EXPECT_EQ(engine.mode(), MusicMode::Playing);
}

// Guards against the stream running dry while it plays: a second of music with no underflow, after its start.
TEST_F(SoundServerTest, TheStreamPlaysWithoutUnderflows)
{
    MusicEngine engine(MusicOutput::AudioDevice, soundFontFolders(""));
    ASSERT_TRUE(engine.open(tunePath).ok());
    ASSERT_TRUE(engine.play().ok());
    ASSERT_TRUE(advances(engine));
    const int before = engine.underflows();
    const auto told = pollFor(engine, 2000ms);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(engine.underflows(), before);
    EXPECT_EQ(engine.mode(), MusicMode::Playing);
}

// What the private server's null sink played, recorded from its monitor by parec in float frames.
class SinkRecording {
public:
    SinkRecording(const std::string& server, const fs::path& file) : file_(file)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> args{"parec", "--device=quiet.monitor", "--format=float32le", "--rate=44100",
            "--channels=2", "--raw", "--latency-msec=20"};
        std::vector<char*> argv;
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        std::string address = "PULSE_SERVER=" + server;
        std::string path = "PATH=/usr/bin:/bin";
        std::array<char*, 3> envp{address.data(), path.data(), nullptr};
        if (posix_spawnp(&pid_, "parec", &actions, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~SinkRecording() { stop(); }
    SinkRecording(const SinkRecording&) = delete;
    SinkRecording& operator=(const SinkRecording&) = delete;

    // The monitor's frames reach the file: the recording has begun.
    bool started() const
    {
        const auto deadline = Clock::now() + 5s;
        while (Clock::now() < deadline) {
            std::error_code error;
            if (fs::file_size(file_, error) > 44100 / 10 * 8) {
                return true;
            }
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    // Ends the recording and counts its frames whose left sample is value.
    long framesOf(float value)
    {
        stop();
        std::ifstream in(file_, std::ios::binary);
        std::array<float, 2> frame{};
        long count = 0;
        while (in.read(reinterpret_cast<char*>(frame.data()), sizeof frame)) {
            count += std::abs(frame[0] - value) < 0.01F ? 1 : 0;
        }
        return count;
    }

private:
    void stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
    }
    fs::path file_;
    pid_t pid_ = 0;
};

// Guards against old music playing on after a step or a stop: the stream's buffer holds up to half a second,
// and what was rendered before a flush must never reach the sound server's output. The render writes one level
// before the change and another after it; the null sink's monitor shows how much of the first was played.
TEST_F(SoundServerTest, TheStreamDropsWhatItHoldsOnAStepOrAStopAndNothingElse)
{
    if (!onPath("parec")) {
        GTEST_SKIP() << "no parec on this machine";
    }
    constexpr float before = 0.5F;
    constexpr float after = 0.25F;
    constexpr long frameRate = musicsettings::sampleRate;
    struct Case {
        const char* name;
        std::function<void(AudioSink&)> change;
        bool dropsBuffer;
    };
    const Case cases[] = {
        {"playing on (nothing to drop)", [](AudioSink&) {}, false},
        {"a step (flush while running)", [](AudioSink& s) { s.flush(); }, true},
        {"stop, then play", [](AudioSink& s) {
             s.setRunning(false);
             std::this_thread::sleep_for(500ms);
             s.setRunning(true);
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SinkRecording recording(server_.address(), dir_.path() / "monitor.raw");
        ASSERT_TRUE(recording.started());
        std::atomic<bool> changed{false};
        std::atomic<long> renderedBefore{0};
        const AudioRender render = [&](float* interleaved, int frames) {
            const bool late = changed;
            std::fill_n(interleaved, static_cast<std::size_t>(frames) * 2, late ? after : before);
            if (!late) {
                renderedBefore += frames;
            }
        };
        AudioOpened opened = systemAudio()->open(render, musicsettings::sampleRate);
        ASSERT_TRUE(opened.sink) << opened.error;
        opened.sink->setRunning(true);
        std::this_thread::sleep_for(1000ms);
        changed = true;
        c.change(*opened.sink);
        std::this_thread::sleep_for(1000ms);
        opened.sink->setRunning(false);
        opened.sink.reset();
        std::this_thread::sleep_for(300ms);
        const long played = recording.framesOf(before);
        const long rendered = renderedBefore;
        EXPECT_GT(rendered, frameRate / 2);
        if (c.dropsBuffer) {
            // At least 50 ms of the old level never played.
            EXPECT_LT(played, rendered - frameRate / 20) << played << " of " << rendered << " frames played";
        } else {
            // All of it played, give or take 10 ms.
            EXPECT_GT(played, rendered - frameRate / 100) << played << " of " << rendered << " frames played";
        }
    }
}

}  // namespace
}  // namespace marvoke
