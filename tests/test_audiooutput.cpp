// The music's audio output: opening and closing never hold up the caller, a stalled or vanished output is noticed
// and told once, and the stream follows play, pause, stop and jumps. A fake output that blocks, stalls or goes
// away on command stands in for a sound server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "music/audiooutput.h"
#include "support/fake_audio.h"
#include "music/musicengine.h"
#include "music/soundfont.h"
#include "support/music_driving.h"

namespace marvoke {
namespace {

using test::FakeAudio;
using test::FakeServer;
using test::timed;

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const std::string tunePath = MARVOKE_TUNE;

struct Rig {
    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
    std::unique_ptr<MusicEngine> engine = std::make_unique<MusicEngine>(
        MusicOutput::AudioDevice, soundFontFolders(""), std::make_shared<FakeAudio>(server));

    std::vector<std::string> pollFor(std::chrono::milliseconds limit, const std::function<bool()>& until = {})
    {
        return test::pollFor(*engine, limit, until);
    }
    bool rendersWithin(std::chrono::milliseconds limit)
    {
        const long before = server->frames;
        pollFor(limit, [&] { return server->frames > before + 4410; });
        return server->frames > before + 4410;
    }
};

// Guards against a sound server that never answers the open freezing start-up, or its failure being told at
// every poll, or a late open playing into a device that gave it up.
TEST(AudioOutputTest, AnOpenThatHangsIsGivenUpWithinItsBoundToldOnceAndPlayTriesAgain)
{
    Rig rig;
    rig.server->openBlocks = true;
    const auto took = timed([&] {
        ASSERT_TRUE(rig.engine->open(tunePath).ok());
        ASSERT_TRUE(rig.engine->play().ok());
    });
    EXPECT_LT(took, 500ms);
    const auto start = Clock::now();
    const auto told = rig.pollFor(audiosettings::openBound + 1500ms);
    ASSERT_EQ(told, std::vector<std::string>{audiotexts::noAnswer});
    EXPECT_EQ(rig.engine->mode(), MusicMode::Stopped);
    EXPECT_TRUE(rig.engine->isOpen());
    EXPECT_LT(Clock::now() - start, audiosettings::openBound + 2000ms);

    // The server answers at last: the open it finishes is closed at once, and nothing of it plays.
    rig.server->release();
    rig.pollFor(1000ms, [&] { return rig.server->closes == 1; });
    EXPECT_EQ(rig.server->opens, 1);
    EXPECT_EQ(rig.server->closes, 1);
    EXPECT_EQ(rig.server->frames, 0);

    ASSERT_TRUE(rig.engine->play().ok());
    EXPECT_TRUE(rig.rendersWithin(2000ms));
    EXPECT_EQ(rig.engine->mode(), MusicMode::Playing);
    EXPECT_GT(rig.engine->position(), 0);
}

// Guards against closing the music (a new file, the end of the program) waiting for a server that hangs.
TEST(AudioOutputTest, ACloseThatHangsHoldsUpNeitherTheCallerNorTheEnd)
{
    Rig rig;
    ASSERT_TRUE(rig.engine->open(tunePath).ok());
    ASSERT_TRUE(rig.engine->play().ok());
    ASSERT_TRUE(rig.rendersWithin(2000ms));
    {
        const std::lock_guard lock(rig.server->mutex);
        rig.server->closeBlocks = true;
    }
    EXPECT_LT(timed([&] { rig.engine->close(); }), 100ms);
    EXPECT_FALSE(rig.engine->isOpen());
    // Open again while the old output still closes: the new one plays.
    EXPECT_LT(timed([&] { ASSERT_TRUE(rig.engine->open(tunePath).ok()); }), 500ms);
    ASSERT_TRUE(rig.engine->play().ok());
    EXPECT_TRUE(rig.rendersWithin(2000ms));
    const auto end = timed([&] { rig.engine.reset(); });
    EXPECT_GE(end, audiosettings::closeBound - 100ms);
    EXPECT_LT(end, audiosettings::closeBound + 1000ms);
    EXPECT_EQ(rig.server->closes, 0);
    rig.server->release();
    for (int i = 0; i < 100 && rig.server->closes < 2; ++i) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(rig.server->closes, 2);
}

// Guards against an output that stops taking samples, or whose server goes away, leaving the player showing
// "playing" in silence, being told more than once, or not coming back on Play.
TEST(AudioOutputTest, AStalledOrVanishedOutputIsNoticedWithinASecondToldOnceAndPlayReopensIt)
{
    struct Case {
        const char* name;
        std::atomic<bool> FakeServer::*fault;
        const char* text;
        std::chrono::milliseconds within;
    };
    const Case cases[] = {
        {"stalled", &FakeServer::stalled, audiotexts::noAnswer, audiosettings::stallBound + 600ms},
        {"gone", &FakeServer::lost, audiotexts::gone, 300ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        ASSERT_TRUE(rig.engine->open(tunePath).ok());
        ASSERT_TRUE(rig.engine->play().ok());
        ASSERT_TRUE(rig.rendersWithin(2000ms));
        ((*rig.server).*c.fault) = true;
        const auto start = Clock::now();
        auto told = rig.pollFor(c.within + 1000ms, [&] { return rig.engine->mode() != MusicMode::Playing; });
        const auto noticed = Clock::now() - start;
        EXPECT_LT(noticed, c.within);
        EXPECT_EQ(rig.engine->mode(), MusicMode::Stopped);
        const int held = rig.engine->position();
        EXPECT_GT(held, 0);
        auto more = rig.pollFor(300ms);
        told.insert(told.end(), more.begin(), more.end());
        EXPECT_EQ(told, std::vector<std::string>{c.text});
        rig.pollFor(500ms, [&] { return rig.server->closes == 1; });
        EXPECT_EQ(rig.server->closes, 1);

        // The server is back: Play opens the output again and goes on from where the music stopped.
        ((*rig.server).*c.fault) = false;
        ASSERT_TRUE(rig.engine->play().ok());
        EXPECT_TRUE(rig.rendersWithin(2000ms));
        EXPECT_EQ(rig.server->opens, 2);
        EXPECT_EQ(rig.engine->mode(), MusicMode::Playing);
        EXPECT_GT(rig.engine->position(), held);
        EXPECT_TRUE(rig.pollFor(300ms).empty());
    }
}

// Guards against a machine without any audio output leaving a half-open device or saying nothing.
TEST(AudioOutputTest, NoDeviceAtTheFirstOpenClosesTheTuneWithTheReason)
{
    Rig rig;
    rig.server->noDevice = true;
    ASSERT_TRUE(rig.engine->open(tunePath).ok());
    ASSERT_TRUE(rig.engine->play().ok());
    const auto told = rig.pollFor(1000ms, [&] { return !rig.engine->isOpen(); });
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].rfind("No audio device could be opened (tried fake; fake: no such device)", 0), 0U) << told[0];
    EXPECT_FALSE(rig.engine->isOpen());
    EXPECT_EQ(rig.engine->play().text, musictexts::noDeviceOpen);
}

// Guards against pause, stop, the end of the tune or a jump being heard only after the stream's long buffer,
// and against a pause or stop longer than the stall bound passing for a server that stopped answering: the
// stream was corked on purpose, and Play must go on without a word.
TEST(AudioOutputTest, TheStreamFollowsEachStateDropsItsBufferAtEveryJumpAndALongPauseIsNoStall)
{
    Rig rig;
    ASSERT_TRUE(rig.engine->open(tunePath).ok());
    rig.pollFor(1000ms, [&] { return !rig.engine->outputOpening(); });
    EXPECT_FALSE(rig.server->running);
    const auto longerThanAStall = audiosettings::stallBound + 500ms;
    struct Step {
        const char* name;
        std::function<MusicStatus(MusicEngine&)> act;
        MusicMode mode;
        int flushes;  // more than before
        std::chrono::milliseconds then;  // polled for this long afterwards
    };
    const Step steps[] = {
        {"play", [](MusicEngine& e) { return e.play(); }, MusicMode::Playing, 0, 0ms},
        {"step", [](MusicEngine& e) { return e.step(1); }, MusicMode::Playing, 1, 0ms},
        {"back", [](MusicEngine& e) { return e.step(-1); }, MusicMode::Playing, 1, 0ms},
        {"pause, for longer than a stall", [](MusicEngine& e) { return e.pause(); }, MusicMode::Paused, 0,
            longerThanAStall},
        {"pause again plays on", [](MusicEngine& e) { return e.pause(); }, MusicMode::Playing, 0, longerThanAStall},
        {"stop, for longer than a stall", [](MusicEngine& e) { return e.stop(); }, MusicMode::Stopped, 0,
            longerThanAStall},
        {"play", [](MusicEngine& e) { return e.play(); }, MusicMode::Playing, 0, longerThanAStall},
        {"rewind", [](MusicEngine& e) { return e.rewind(); }, MusicMode::Stopped, 1, 0ms},
        {"play from the start", [](MusicEngine& e) { return e.play(); }, MusicMode::Playing, 0, 0ms},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const int flushes = rig.server->flushes;
        ASSERT_TRUE(s.act(*rig.engine).ok());
        const bool playing = s.mode == MusicMode::Playing;
        EXPECT_EQ(rig.server->running, playing);
        EXPECT_EQ(rig.server->flushes - flushes, s.flushes);
        if (!playing) {
            std::this_thread::sleep_for(30ms);  // a render under way when the stream stopped ends
        }
        const long frames = rig.server->frames;
        EXPECT_TRUE(rig.pollFor(s.then).empty());
        EXPECT_EQ(rig.engine->mode(), s.mode);
        if (playing) {
            EXPECT_TRUE(rig.rendersWithin(2000ms));
        } else {
            EXPECT_EQ(rig.server->frames, frames);
        }
    }
    EXPECT_LT(rig.engine->position(), rig.engine->barTicks());
}

// Guards against an output whose open finished but that no poll has taken up yet being closed on the caller's
// thread: closing waits for the sound server, which may hang. It is closed on a worker like any other.
TEST(AudioOutputTest, AnOpenedOutputThatNoPollTookUpIsClosedOffTheCallersThread)
{
    Rig rig;
    {
        const std::lock_guard lock(rig.server->mutex);
        rig.server->closeBlocks = true;
    }
    ASSERT_TRUE(rig.engine->open(tunePath).ok());
    for (int i = 0; i < 200 && rig.server->opens == 0; ++i) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(rig.server->opens, 1);
    // The worker hands its output over right after making it; no poll takes it up.
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(rig.engine->outputOpening());
    // Should the close wait on this thread after all, the server answers after three seconds.
    std::atomic<bool> closed{false};
    std::thread answer([&] {
        for (int i = 0; i < 300 && !closed; ++i) {
            std::this_thread::sleep_for(10ms);
        }
        rig.server->release();
    });
    EXPECT_LT(timed([&] { rig.engine->close(); }), 100ms);
    EXPECT_EQ(rig.server->closes, 0);
    closed = true;
    answer.join();
    for (int i = 0; i < 100 && rig.server->closes < 1; ++i) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(rig.server->closes, 1);
}

}  // namespace
}  // namespace marvoke
