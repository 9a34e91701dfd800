// Replays in the window: the matches played are kept, and watching one shows the very frames the players saw, at
// its speed, with the keys and controls out of play, before the game goes on; a damaged file gives its error.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <fstream>

#include "app/form1.h"
#include "app/netsection.h"
#include "app/replaysection.h"
#include "game/keys.h"
#include "replay/replaystore.h"
#include "support/open_watch.h"
#include "support/temp_dir.h"
#include "support/window_wait.h"
#include "ui/networkbox.h"
#include "ui/mediaplayer.h"
#include "ui/replaybar.h"
#include "ui/replaybox.h"
#include "ui/spinedit.h"

namespace marvoke {
namespace {

std::uint64_t framehash(const QImage& image)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (qsizetype i = 0; i < image.bytesPerLine(); ++i) {
            h = (h ^ line[i]) * 1099511628211ULL;
        }
    }
    return h;
}

struct ReplayWindow : ::testing::Test {
    static void SetUpTestSuite() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    ReplayWindow()
    {
        form.MediaPlayer1->setOutput(MusicOutput::Offline);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.Timer1->stop();
        form.PageControl1->setCurrentWidget(form.TabSheet1);
    }
    std::uint64_t frame() { return framehash(form.driver().view()->bitmaps().backbuffer); }
    // The kept matches once the store has done what it was asked, newest first.
    QStringList kept()
    {
        form.replays().settle();
        return replay::ReplayStore(form.replays().folder()).list();
    }
    // One timer tick, with the events it leaves (a replay's end) handled.
    std::uint64_t tick()
    {
        form.Timer1Timer();
        QApplication::processEvents();
        return frame();
    }
    // The players' keys and a few changes of the controls, by tick.
    void play(int t)
    {
        KeyChanges& keys = form.driver().keys();
        if (t % 40 == 1) {
            keys.press(1, KeyFlag::keyright);
            keys.press(2, KeyFlag::keyup);
        }
        if (t % 40 == 15) {
            keys.release(1, KeyFlag::keyright);
            keys.release(2, KeyFlag::keyup);
            keys.press(1, KeyFlag::keycharge);
        }
        if (t % 40 == 30) {
            keys.release(1, KeyFlag::keycharge);
            keys.press(2, KeyFlag::keysuper);
        }
        if (t == 50) {
            form.SpinEdit3->setValue(4);
        }
        if (t == 80) {
            form.CheckBox2->setChecked(true);
        }
        if (t == 95) {
            form.CheckBox2->setChecked(false);
        }
    }

    // Plays a match of `ticks` ticks, ends it with "Start New!" and gives the file it was kept in.
    QString keepamatch(int ticks)
    {
        for (int t = 1; t <= ticks; ++t) {
            play(t);
            tick();
        }
        form.BitBtn1->click();
        const QStringList files = kept();
        return files.isEmpty() ? QString() : files.first();
    }

    TForm1 form;
};

// Guards against a replay that drifts from what was played (a lost input, a setting read at the wrong tick, a
// new game begun from the wrong generator state) and against keys that act on a replay.
TEST_F(ReplayWindow, AKeptMatchShowsTheSameFramesAgain)
{
    ReplaySection& replays = form.replays();
    const int before = static_cast<int>(kept().size());
    // The first match, from start-up, and a second one after "Start New!".
    std::vector<std::uint64_t> first{frame()};
    for (int t = 1; t <= 160; ++t) {
        play(t);
        first.push_back(tick());
    }
    form.BitBtn1->click();
    std::vector<std::uint64_t> second{frame()};
    for (int t = 1; t <= 140; ++t) {
        play(t + 7);
        second.push_back(tick());
    }
    form.BitBtn1->click();
    const QStringList files = kept();
    ASSERT_EQ(files.size(), before + 2);
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    replays.settle();
    EXPECT_EQ(replays.box()->list()->count(), files.size());
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    const SettingValues mine = form.settingvalues();

    for (const auto& [path, frames] : {std::pair{files[0], second}, std::pair{files[1], first}}) {
        ASSERT_TRUE(replays.watch(path));
        EXPECT_TRUE(replays.bar()->isVisible());
        EXPECT_FALSE(form.GroupBox1->isEnabled());
        EXPECT_FALSE(form.BitBtn1->isEnabled());
        EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet1);
        EXPECT_EQ(frame(), frames[0]) << path.toStdString();
        for (std::size_t t = 1; t < frames.size(); ++t) {
            // Keys pressed now do not reach the replay.
            form.driver().keys().press(1, KeyFlag::keyleft);
            form.driver().keys().press(2, KeyFlag::keycharge);
            ASSERT_EQ(tick(), frames[t]) << path.toStdString() << ", tick " << t;
        }
        EXPECT_TRUE(replays.bar()->text().startsWith("Replay playing: 0:0")) << replays.bar()->text().toStdString();
        tick();  // past the last tick: the game goes on
        EXPECT_FALSE(replays.watching());
        EXPECT_FALSE(replays.bar()->isVisible());
        EXPECT_TRUE(form.GroupBox1->isEnabled());
        EXPECT_TRUE(form.BitBtn1->isEnabled());
        EXPECT_EQ(form.settingvalues(), mine);
    }
    // A file removed behind the window's back leaves the list when the page is shown.
    ASSERT_TRUE(QFile::remove(files[0]));
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    replays.settle();
    EXPECT_EQ(replays.box()->list()->count(), files.size() - 1);
    form.PageControl1->setCurrentWidget(form.TabSheet1);

    // Back to a game of the players' own, kept as it is played.
    const std::uint64_t after = frame();
    form.driver().keys().press(1, KeyFlag::keyright);
    tick();
    EXPECT_NE(frame(), after);
    EXPECT_EQ(form.game().ships[1].keyright, true);
}

// Guards against a replay that plays at the wrong pace: 2x and 4x run that many ticks per timer tick, pause none,
// and Stop goes back to the game at once.
TEST_F(ReplayWindow, SpeedsPauseAndStop)
{
    ReplaySection& replays = form.replays();
    const QString match = keepamatch(200);
    ASSERT_FALSE(match.isEmpty());
    ASSERT_TRUE(replays.watch(match));
    struct Step {
        const char* button;
        int ticks;  // ticks each timer tick runs after the click
    };
    for (const Step& s : {Step{"ReplaySpeed2", 2}, Step{"ReplaySpeed4", 4}, Step{"ReplayPause", 0},
                          Step{"ReplayPause", 4}, Step{"ReplaySpeed1", 1}}) {
        replays.bar()->findChild<QPushButton*>(s.button)->click();
        const int before = replays.played();
        for (int i = 0; i < 10; ++i) {
            tick();
        }
        EXPECT_EQ(replays.played(), before + 10 * s.ticks) << s.button;
    }
    EXPECT_EQ(replays.bar()->text(), "Replay playing: 0:05 / 0:10");
    ASSERT_TRUE(replays.watching());
    replays.bar()->findChild<QPushButton*>("ReplayStop")->click();
    EXPECT_FALSE(replays.watching());
    EXPECT_FALSE(replays.bar()->isVisible());
    EXPECT_TRUE(form.BitBtn1->isEnabled());
}

// Guards against a damaged file that crashes, half-plays or stops the game instead of saying what is wrong.
TEST_F(ReplayWindow, ADamagedFileGivesItsErrorAndTheGameGoesOn)
{
    ReplaySection& replays = form.replays();
    const QString good = keepamatch(30);
    ASSERT_FALSE(good.isEmpty());
    std::ifstream in(good.toStdString(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    bytes[bytes.size() / 2] ^= 0x55;
    const std::string bad = good.toStdString() + ".damaged.mvr";
    std::ofstream(bad, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    const std::uint64_t before = frame();
    EXPECT_FALSE(replays.watch(QString::fromStdString(bad)));
    EXPECT_FALSE(replays.watching());
    QMessageBox* box = replays.errorbox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->text().contains("damaged")) << box->text().toStdString();
    EXPECT_TRUE(replays.box()->status().contains("damaged"));
    EXPECT_EQ(frame(), before);
    form.driver().keys().press(1, KeyFlag::keyright);
    tick();
    EXPECT_TRUE(form.game().ships[1].keyright) << "the game goes on with the players' keys";
    EXPECT_TRUE(form.GroupBox1->isEnabled());
    box->close();
    QApplication::processEvents();
    EXPECT_EQ(replays.errorbox(), nullptr);
}

// Guards against file work on the window's thread during play: with 20 kept files of 16 MiB, reading and
// checking them all there at each match end stalled the window 2.5 s, longer than a network peer waits, so both
// sides lost the connection. During play, at match ends, on the replay page and when a match is watched from the
// list, nothing under the replays folder is opened or listed on the window's thread; the store's thread does it.
TEST_F(ReplayWindow, NoFileIsOpenedOnTheWindowsThreadDuringPlay)
{
    ReplaySection& replays = form.replays();
    ASSERT_FALSE(keepamatch(20).isEmpty());
    test::watchopens({replays.folder().toStdString()});
    for (int round = 0; round < 3; ++round) {
        for (int t = 1; t <= 30; ++t) {
            play(t);
            tick();
        }
        form.BitBtn1->click();  // the match ends and is kept
        tick();
    }
    form.PageControl1->setCurrentWidget(form.TabSheet4);  // the list is read
    replays.settle();
    ASSERT_GE(replays.box()->list()->count(), 4);
    replays.box()->list()->setCurrentRow(1);
    replays.box()->watchbutton()->click();  // the file is read and checked
    replays.settle();
    const test::OpensSeen seen = test::stopwatchingopens();
    EXPECT_TRUE(replays.watching());
    EXPECT_EQ(seen.onthisthread, 0) << "first: " << seen.first;
    EXPECT_GE(seen.elsewhere, 4) << "the store's thread opened nothing: the watch sees no opens";
}

// Guards against the command line's replay read on the window's thread before its timer starts: a large file
// held the window's first frames back for as long as reading and checking it took. The store's thread reads it,
// and the game's timer starts once it plays, or once it is refused.
TEST_F(ReplayWindow, TheCommandLinesReplayIsReadOffTheWindowsThread)
{
    const QString match = keepamatch(60);
    ASSERT_FALSE(match.isEmpty());
    for (const QString& path : {match, form.replays().folder() + "/missing.mvr"}) {
        SCOPED_TRACE(path.toStdString());
        TForm1 other;
        other.setStartReplay(path);
        test::watchopens({form.replays().folder().toStdString()});
        showQuietly(other);
        ASSERT_TRUE(waitFor([&] { return other.Timer1->isActive(); }));
        const test::OpensSeen seen = test::stopwatchingopens();
        EXPECT_EQ(seen.onthisthread, 0) << "first: " << seen.first;
        EXPECT_GE(seen.elsewhere, 1) << "the store's thread opened nothing: the watch sees no opens";
        EXPECT_EQ(other.replays().watching(), path == match) << other.replays().lasterror().toStdString();
        EXPECT_EQ(other.replays().lasterror().isEmpty(), path == match);
    }
}

// Guards against markup in a file's name: "<img src=&#47;dev&#47;zero>.mvr" in the status line as rich text
// made the window read /dev/zero until it crashed when the page was shown. The name shows as it is, watched or
// refused as damaged.
TEST_F(ReplayWindow, AFileNameWithMarkupShowsAsItIs)
{
    ReplaySection& replays = form.replays();
    const QString good = keepamatch(30);
    ASSERT_FALSE(good.isEmpty());
    test::TempDir tmp;
    const QString name = "<img src=&#47;dev&#47;zero>.mvr";
    const QString path = QString::fromStdString(tmp.path().string()) + "/" + name;
    ASSERT_TRUE(QFile::copy(good, path));
    ASSERT_TRUE(replays.watch(path));
    EXPECT_EQ(replays.box()->status(), "Watching " + name + ".");
    replays.stopwatching();
    replays.box()->setstatus("Watching " + name + ".");

    const QString damaged = QString::fromStdString(tmp.path().string()) + "/<b>bold&#47;b>.mvr";
    ASSERT_TRUE(QFile::copy(good, damaged));
    QFile cut(damaged);
    ASSERT_TRUE(cut.resize(cut.size() - 1));
    EXPECT_FALSE(replays.watch(damaged));
    ASSERT_NE(replays.errorbox(), nullptr);
    EXPECT_TRUE(replays.errorbox()->text().contains("<b>bold&#47;b>.mvr"));
    EXPECT_EQ(replays.errorbox()->textFormat(), Qt::PlainText);
    replays.errorbox()->close();

    replays.box()->setstatus("Watching " + name + ".");
    form.PageControl1->setCurrentWidget(form.TabSheet4);
    const QImage page = form.TabSheet4->grab().toImage();  // the status line is laid out and drawn
    EXPECT_FALSE(page.isNull());
    auto* status = replays.box()->findChild<QLabel*>("ReplayStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->textFormat(), Qt::PlainText);
}

// Guards against "Watch a file..." before any match was kept opening in the working folder with "replays" typed
// as the file's name: it opens in the replays folder, made if needed, with no name typed.
TEST_F(ReplayWindow, WatchAFileOpensInTheReplaysFolder)
{
    ReplaySection& replays = form.replays();
    replays.settle();
    ASSERT_TRUE(QDir(replays.folder()).removeRecursively());
    QString folder;
    QString typed = "unread";
    replays.box()->setchooser([&](QFileDialog& dialog) {
        folder = dialog.directory().absolutePath();
        if (auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit")) {
            typed = edit->text();
        }
        dialog.reject();
    });
    replays.box()->filebutton()->click();
    EXPECT_EQ(folder, QDir(replays.folder()).absolutePath());
    EXPECT_TRUE(QDir(replays.folder()).exists());
    EXPECT_EQ(typed, "");
    EXPECT_FALSE(replays.watching());
}

// Guards against a status line that tells the past: "The replay has ended." stayed on the page while the window
// waited for a player; setting up a network game stops a replay being watched and clears it.
TEST_F(ReplayWindow, HostingClearsTheReplaysStatus)
{
    ReplaySection& replays = form.replays();
    const QString match = keepamatch(40);
    ASSERT_FALSE(match.isEmpty());
    ASSERT_TRUE(replays.watch(match));
    replays.bar()->stopbutton()->click();
    EXPECT_EQ(replays.box()->status(), "The replay has ended.");
    ASSERT_TRUE(replays.watch(match));
    emit form.NetworkBox1->hostRequested(0);
    EXPECT_FALSE(replays.watching());
    EXPECT_EQ(replays.box()->status(), "");
    form.network()->leave();
}

// Guards against a match that cannot be kept being passed over in silence, or said again with each match: with a
// plain file where the replays folder should be, two matches end; the page says it once, in one line, and the
// game goes on.
TEST_F(ReplayWindow, AMatchThatCannotBeKeptIsSaidOnce)
{
    ReplaySection& replays = form.replays();
    replays.settle();
    ASSERT_TRUE(QDir(replays.folder()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(replays.folder()).path()));
    QFile blocker(replays.folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (int round = 0; round < 2; ++round) {
        for (int t = 1; t <= 20; ++t) {
            play(t);
            tick();
        }
        form.BitBtn1->click();
    }
    replays.settle();
    EXPECT_EQ(replays.box()->status(), "The match could not be kept: cannot make the folder " + replays.folder());
    form.driver().keys().press(1, KeyFlag::keyright);
    tick();
    EXPECT_TRUE(form.game().ships[1].keyright);
    ASSERT_TRUE(QFile::remove(replays.folder()));
}

// Guards against a replay bar beside the game area: it covered x 0..784 while the game area is 4..788, and a
// band of sky showed at its right.
TEST_F(ReplayWindow, TheReplayBarCoversTheTopOfTheGameArea)
{
    ReplaySection& replays = form.replays();
    const QString match = keepamatch(20);
    ASSERT_FALSE(match.isEmpty());
    ASSERT_TRUE(replays.watch(match));
    const QRect bar = replays.bar()->geometry();
    const QRect area = form.PaintBox1->geometry();
    EXPECT_EQ(bar.left(), area.left());
    EXPECT_EQ(bar.right(), area.right());
    EXPECT_EQ(bar.top(), area.top());
}

// Guards against a list line that reads wrongly: when the match was kept, its length and the score it began with,
// said plainly; the date only for another day; a damaged header said so.
TEST(ReplayList, EachLineSaysWhenHowLongAndTheScore)
{
    const QDate today(2026, 12, 25);
    replay::KeptMatch m;
    m.kept = QDateTime(today, QTime(21, 14, 30));
    m.header.wins1 = 2;
    m.header.wins2 = 1;
    struct Case {
        std::uint32_t ticks;
        QDate kept;
        bool damaged;
        const char* says;
    };
    const Case cases[] = {
        {192 * 20, today, false, "kept 21:14, 3 min 12 s, 2\u20131 at the start"},
        {45 * 20 + 19, today, false, "kept 21:14, 45 s, 2\u20131 at the start"},
        {60 * 20, today.addDays(-1), false, "kept 2026-12-24 21:14, 1 min 0 s, 2\u20131 at the start"},
        {100, today, true, "kept 21:14, damaged"},
    };
    for (const Case& c : cases) {
        m.header.ticks = c.ticks;
        m.kept.setDate(c.kept);
        m.error = c.damaged ? "the replay file is truncated" : "";
        EXPECT_EQ(matchsummary(m, today), QString::fromUtf8(c.says));
    }
}

}  // namespace
}  // namespace marvoke
