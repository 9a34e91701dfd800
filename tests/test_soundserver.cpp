// The music against a real sound server of the test's own (PulseAudio with a null sink on a private socket),
// which the test stops, continues and kills: the game's thread never waits for it, and the music comes back.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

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

}  // namespace
}  // namespace marvoke
