// The media player control: its five buttons follow the device, and the end of the tune is noticed by itself.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "ui/mediaplayer.h"
#include "music/soundfont.h"
#include "support/fake_audio.h"

namespace marvoke {
namespace {

using Button = TMediaPlayer::Button;

// Drives TMediaPlayer through its buttons and its own methods, and after each step compares the
// five enabled flags with the engine's mode. Two of the tests open the tune with offline output,
// where time in the tune passes only as render() pulls blocks, while the player notices the end
// only once the Qt event loop runs; the tests play these two clocks against each other. One test
// opens nothing and looks at the errors. The last one puts a fake sound server under the player,
// takes it away mid-tune and brings it back.
const QString tunePath = QStringLiteral(MARVOKE_TUNE);

// The flags come in the order of the Button values, so {false, true, true, true, true} means that
// only Play is disabled.
std::vector<bool> enabled(const TMediaPlayer& player)
{
    std::vector<bool> states;
    for (int i = 0; i < TMediaPlayer::buttonCount; ++i) {
        states.push_back(player.button(static_cast<Button>(i))->isEnabled());
    }
    return states;
}

// Output, SoundFont folders and file name are set before Open(), which works from them. A failed
// ASSERT returns from this helper only, not from the test that called it.
void openOffline(TMediaPlayer& player)
{
    player.setOutput(MusicOutput::Offline);
    player.setSoundFontFolders(soundFontFolders(""));
    player.setFileName(tunePath);
    ASSERT_TRUE(player.Open().ok());
}

// Time is rounded up to whole blocks of 2048 stereo frames: at 44100 frames a second, 0.05 s would
// be 2205 frames and so take two blocks. No Qt events are handled here.
void render(TMediaPlayer& player, double seconds)
{
    std::vector<std::int16_t> block(2048 * 2);
    for (long f = 0; f < static_cast<long>(seconds * musicsettings::sampleRate); f += 2048) {
        player.engine().render(block);
    }
}

// Guards against buttons in the wrong order, or enabled when the device cannot do what they say.
TEST(MediaPlayerTest, FiveButtonsInOrderEnabledToMatchTheDevice)
{
    TMediaPlayer player;
    const char* names[] = {"btPlay", "btPause", "btStop", "btStep", "btBack"};
    for (int i = 0; i < TMediaPlayer::buttonCount; ++i) {
        const QPushButton* b = player.button(static_cast<Button>(i));
        EXPECT_EQ(b->objectName(), names[i]);
        EXPECT_EQ(b->geometry(), QRect(i * TMediaPlayer::buttonWidth, 0, TMediaPlayer::buttonWidth, TMediaPlayer::buttonHeight));
        EXPECT_FALSE(b->icon().isNull());
    }
    EXPECT_LE(TMediaPlayer::buttonCount * TMediaPlayer::buttonWidth, 141);

    using V = std::vector<bool>;
    EXPECT_EQ(enabled(player), V({false, false, false, false, false}));
    openOffline(player);
    // An open but stopped device can be played or moved by a bar, but there is nothing to pause or
    // stop.
    const V standing{true, false, false, true, true};
    const V playing{false, true, true, true, true};
    EXPECT_EQ(enabled(player), standing);
    QTest::mouseClick(player.button(Button::Play), Qt::LeftButton);
    EXPECT_EQ(player.engine().mode(), MusicMode::Playing);
    EXPECT_EQ(enabled(player), playing);
    QTest::mouseClick(player.button(Button::Pause), Qt::LeftButton);
    EXPECT_EQ(player.engine().mode(), MusicMode::Paused);
    EXPECT_EQ(enabled(player), V({true, true, true, true, true}));
    // Pause is a toggle: the second click resumes the tune.
    QTest::mouseClick(player.button(Button::Pause), Qt::LeftButton);
    EXPECT_EQ(player.engine().mode(), MusicMode::Playing);
    EXPECT_EQ(enabled(player), playing);
    QTest::mouseClick(player.button(Button::Stop), Qt::LeftButton);
    EXPECT_EQ(player.engine().mode(), MusicMode::Stopped);
    EXPECT_EQ(enabled(player), standing);
    // Nothing was rendered between Play and Stop, so the tune still stands at tick 0 and one step
    // lands on barTicks() exactly.
    QTest::mouseClick(player.button(Button::Step), Qt::LeftButton);
    EXPECT_EQ(player.engine().position(), player.engine().barTicks());
    QTest::mouseClick(player.button(Button::Back), Qt::LeftButton);
    EXPECT_EQ(player.engine().position(), 0);
    // Calls to the methods must update the buttons just as clicks do.
    EXPECT_TRUE(player.Play().ok());
    EXPECT_EQ(enabled(player), playing);
    EXPECT_TRUE(player.Rewind().ok());
    EXPECT_EQ(enabled(player), standing);
    player.Close();
    EXPECT_EQ(enabled(player), V({false, false, false, false, false}));
}

// Guards against the end of the tune going unnoticed (play left disabled) or the tune starting again by itself.
TEST(MediaPlayerTest, EndOfTuneIsNoticedOnTheWindowThreadAndPlayIsEnabledAgain)
{
    TMediaPlayer player;
    openOffline(player);
    // The spy is connected before Play so that no end signal can be missed.
    QSignalSpy ends(&player, &TMediaPlayer::notify);
    ASSERT_TRUE(player.Play().ok());
    // The last bar, then enough sound for its notes to die away.
    for (int i = 0; i < 1000 && player.engine().position() + player.engine().barTicks() < player.engine().length(); ++i) {
        QTest::mouseClick(player.button(Button::Step), Qt::LeftButton);
        render(player, 0.05);
    }
    render(player, 15.0);
    // The sound has run past the end, but no event has been handled since, so the buttons still
    // show a playing tune. The wait below runs the event loop that lets the player find out.
    EXPECT_FALSE(player.button(Button::Play)->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.button(Button::Play)->isEnabled(); }, 2000));
    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(player.engine().mode(), MusicMode::Stopped);
    EXPECT_TRUE(player.engine().atEnd());
    // More sound and three polling periods give a second signal or a restart the chance to show
    // itself.
    render(player, 2.0);
    QTest::qWait(3 * TMediaPlayer::pollMilliseconds);
    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(player.engine().mode(), MusicMode::Stopped);

    QTest::mouseClick(player.button(Button::Play), Qt::LeftButton);
    render(player, 0.2);
    EXPECT_EQ(player.engine().mode(), MusicMode::Playing);
    // Play at the end starts over, so after 0.2 s the tune is still inside its first bar.
    EXPECT_LT(player.engine().position(), player.engine().barTicks());
}

// Guards against a failed button action going unreported.
TEST(MediaPlayerTest, ActionsWithoutADeviceReportTheError)
{
    TMediaPlayer player;
    QSignalSpy failures(&player, &TMediaPlayer::failed);
    // With no device the buttons are disabled and Qt would drop a mouse click, so click() is
    // called directly.
    player.click(Button::Play);
    player.click(Button::Step);
    ASSERT_EQ(failures.count(), 2);
    EXPECT_EQ(failures.at(0).at(0).toString(), QString(musictexts::noDeviceOpen));
    EXPECT_EQ(player.Play().text, musictexts::noDeviceOpen);
    EXPECT_EQ(player.Rewind().text, musictexts::noDeviceOpen);
}

// Guards against a sound server that goes away mid-tune leaving the player showing "playing" without a word, or
// the player's Play not bringing the music back.
TEST(MediaPlayerTest, AnOutputThatGoesAwayIsToldOnceShownStoppedAndPlayReopensIt)
{
    // The test keeps its own share of the server to switch it off and to read its counters while
    // the player uses it.
    auto server = std::make_shared<test::FakeServer>();
    TMediaPlayer player;
    player.setAudio(std::make_shared<test::FakeAudio>(server));
    player.setSoundFontFolders(soundFontFolders(""));
    player.setFileName(tunePath);
    QSignalSpy failures(&player, &TMediaPlayer::failed);
    QSignalSpy ends(&player, &TMediaPlayer::notify);
    ASSERT_TRUE(player.Open().ok());
    ASSERT_TRUE(player.Play().ok());
    // Sound must be flowing before the server is lost, or the loss would not fall mid-tune.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->frames > 4410; }, 2000));
    using V = std::vector<bool>;
    EXPECT_EQ(enabled(player), V({false, true, true, true, true}));

    server->lost = true;
    // Nothing is clicked or called here: the player has to find the loss while the event loop
    // runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return failures.count() > 0; }, 1000));
    EXPECT_EQ(failures.at(0).at(0).toString(), QString(audiotexts::gone));
    EXPECT_EQ(enabled(player), V({true, false, false, true, true}));
    QTest::qWait(3 * TMediaPlayer::pollMilliseconds);
    EXPECT_EQ(failures.count(), 1);
    EXPECT_EQ(ends.count(), 0) << "the output going away is no end of the tune";

    server->lost = false;
    // The wait compares with this count, so frames delivered before the loss cannot satisfy it.
    const long before = server->frames;
    QTest::mouseClick(player.button(Button::Play), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return server->frames > before + 4410; }, 2000));
    // Open() made the first opening and Play after the loss the second.
    EXPECT_EQ(server->opens, 2);
    EXPECT_EQ(enabled(player), V({false, true, true, true, true}));
    EXPECT_EQ(failures.count(), 1);
}

}  // namespace
}  // namespace marvoke
