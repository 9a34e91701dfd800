// The music in the window: start-up, every new game, "Select another midi." and the error box.
#include <QApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>


#include "app/form1.h"
#include "assets/smfwriter.h"
#include "support/temp_dir.h"
#include "ui/mediaplayer.h"
#include "ui/opendialog.h"
#include "music/soundfont.h"

namespace marvoke {
namespace {

using test::TempDir;

QString qpath(const std::string& path) { return QString::fromStdString(path); }

std::vector<std::uint8_t> shortTune()
{
    smf::Track t;
    t.program(0, 0, 24);
    for (int i = 0; i < 16; ++i) {
        t.note(i * 96, 80, 0, 60 + i % 5, 100);
    }
    return smf::file(0, 96, {t});
}

struct MusicWindow : ::testing::Test {
    static void SetUpTestSuite() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    MusicWindow()
    {
        form.MediaPlayer1->setOutput(MusicOutput::Offline);
        form.MediaPlayer1->setSoundFontFolders(soundFontFolders(""));
    }
    void start()
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_TRUE(form.started());
    }
    MusicEngine& engine() { return form.MediaPlayer1->engine(); }
    void render(double seconds)
    {
        std::vector<std::int16_t> block(2048 * 2);
        for (long f = 0; f < static_cast<long>(seconds * musicsettings::sampleRate); f += 2048) {
            engine().render(block);
        }
    }
    QList<QMessageBox*> errorBoxes() const { return form.findChildren<QMessageBox*>("MusicError"); }
    // Answers the next dialogs with these names; an empty name cancels. Records the filter it was given.
    void answerDialog(QStringList names)
    {
        form.OpenDialog1->setChooser([this, names](QWidget*, const QString& filter) mutable {
            filters << filter;
            return names.isEmpty() ? QString() : names.takeFirst();
        });
    }

    TForm1 form;
    QStringList filters;
};

// Guards against the player's controls missing from the group or start-up not playing the tune beside the program.
TEST_F(MusicWindow, StartUpOpensAndPlaysTheTuneBesideTheProgram)
{
    start();
    EXPECT_EQ(form.MediaPlayer1->FileName(), QCoreApplication::applicationDirPath() + "/wildcat.mid");
    EXPECT_EQ(engine().mode(), MusicMode::Playing);
    EXPECT_EQ(engine().position(), 0);
    EXPECT_TRUE(errorBoxes().isEmpty());
    render(2.0);
    EXPECT_GT(engine().position(), 0);

    EXPECT_EQ(form.BitBtn2->parentWidget(), form.GroupBox3);
    EXPECT_EQ(form.BitBtn2->geometry(), QRect(16, 20, 149, 25));
    EXPECT_EQ(form.BitBtn2->text(), "Select another midi.");
    EXPECT_EQ(form.BitBtn2->iconSize(), QSize(17, 17));
    EXPECT_FALSE(form.BitBtn2->icon().isNull());
    EXPECT_EQ(form.MediaPlayer1->parentWidget(), form.GroupBox3);
    EXPECT_EQ(form.MediaPlayer1->geometry(), QRect(20, 59, 141, 30));
    EXPECT_EQ(form.MediaPlayer1->objectName(), "MediaPlayer1");
    EXPECT_EQ(form.OpenDialog1->Filter(), "midi (*.mid)");
}

// Guards against a missing tune stopping start-up, blocking the game, or being reported again at every new game.
TEST_F(MusicWindow, WithoutTheTuneTheGameStartsAndRunsWithoutMusic)
{
    TempDir empty;
    form.setTuneFolder(qpath(empty.path().string()));
    start();
    EXPECT_EQ(form.game().ships[1].pos, 20);
    EXPECT_EQ(form.game().ships[2].pos, 772);
    EXPECT_FALSE(engine().isOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return errorBoxes().size() == 1; }, 2000));
    QMessageBox* box = errorBoxes().front();
    EXPECT_TRUE(box->text().contains("Cannot find the file")) << box->text().toStdString();
    EXPECT_TRUE(box->text().contains("wildcat.mid"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const int recharge = form.game().ships[1].recharge;
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.game().ships[1].recharge != recharge; }, 5000))
        << "the game ticks on while the box is open";

    box->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return errorBoxes().isEmpty(); }, 2000));
    form.BitBtn1->click();
    form.BitBtn1->click();
    // A box would be shown from within the click; the posted events are run to let nothing hide.
    QCoreApplication::processEvents();
    EXPECT_TRUE(errorBoxes().isEmpty()) << "a new game without a tune stays quiet";
}

// Guards against the error box being shown before the window is on the screen (a window manager then maps the
// window over it), getting a maximise button, being modal, or opening away from the window.
TEST_F(MusicWindow, TheErrorBoxWaitsForTheWindowAndOpensCentredOnItWithADialogsButtonsOnly)
{
    TempDir empty;
    form.setTuneFolder(qpath(empty.path().string()));
    form.move(40, 30);
    form.show();
    ASSERT_TRUE(form.started());
    EXPECT_TRUE(errorBoxes().isEmpty()) << "shown before the window's first expose";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return errorBoxes().size() == 1; }, 2000));
    QMessageBox* box = errorBoxes().front();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->parentWidget(), &form);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(box->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(box->minimumSize(), box->maximumSize()) << "a box that can be resized can be maximised";
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    const QPoint off = box->frameGeometry().center() - form.frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), 4) << off.x() << ", " << off.y();
}

// Guards against the installed game, whose tune lies in share/games/marvoke beside games/, starting without
// music.
TEST_F(MusicWindow, InstalledTuneIsFoundInTheDataFolder)
{
    TempDir prefix;
    std::filesystem::create_directories(prefix.path() / "games");
    std::filesystem::create_directories(prefix.path() / "share" / "games" / "marvoke");
    std::filesystem::copy_file(QCoreApplication::applicationDirPath().toStdString() + "/wildcat.mid",
        prefix.path() / "share" / "games" / "marvoke" / "wildcat.mid");
    const QString bin = qpath((prefix.path() / "games").string());
    EXPECT_EQ(startupTunePath(bin),
        qpath((prefix.path() / "share" / "games" / "marvoke" / "wildcat.mid").string()));
    EXPECT_EQ(startupTunePath(qpath(prefix.path().string())), qpath((prefix.path() / "wildcat.mid").string()));
    form.setTuneFolder(bin);
    start();
    EXPECT_EQ(engine().mode(), MusicMode::Playing);
    EXPECT_TRUE(errorBoxes().isEmpty());
}

// Guards against a new game that does not restart the tune, also one the user paused or stopped.
TEST_F(MusicWindow, EveryNewGameRewindsAndPlays)
{
    start();
    render(3.0);
    EXPECT_GT(engine().position(), 0);
    form.BitBtn1->click();
    EXPECT_EQ(engine().mode(), MusicMode::Playing);
    EXPECT_EQ(engine().position(), 0);
    for (auto stopper : {TMediaPlayer::Button::Pause, TMediaPlayer::Button::Stop}) {
        render(1.0);
        form.MediaPlayer1->click(stopper);
        EXPECT_NE(engine().mode(), MusicMode::Playing);
        form.BitBtn1->click();
        EXPECT_EQ(engine().mode(), MusicMode::Playing);
        EXPECT_EQ(engine().position(), 0);
    }
    EXPECT_TRUE(errorBoxes().isEmpty());
}

// Guards against "Select another midi." disturbing the tune on cancel, or not replacing it with the chosen file.
TEST_F(MusicWindow, SelectAnotherMidiWithTheDialogAnsweredByTheTest)
{
    TempDir dir;
    const QString good = qpath(dir.file("other.mid", shortTune()));
    const QString bad = qpath(dir.file("bad.mid", {'M', 'T', 'h', 'd', 0, 0}));
    start();
    const QString first = form.MediaPlayer1->FileName();
    render(2.0);
    const int before = engine().position();

    answerDialog({QString(), good, good, bad, good});
    form.BitBtn2->click();
    EXPECT_EQ(form.MediaPlayer1->FileName(), first) << "cancel leaves the tune as it was";
    EXPECT_EQ(engine().mode(), MusicMode::Playing);
    EXPECT_EQ(engine().position(), before);

    form.BitBtn2->click();
    EXPECT_EQ(form.MediaPlayer1->FileName(), good);
    EXPECT_EQ(engine().mode(), MusicMode::Playing);
    EXPECT_EQ(engine().length(), 15 * 96 + 80);
    render(1.0);
    EXPECT_GT(engine().position(), 0);
    form.BitBtn2->click();
    EXPECT_EQ(engine().mode(), MusicMode::Playing);
    EXPECT_EQ(engine().position(), 0) << "the same file again starts from its beginning";
    form.BitBtn1->click();
    EXPECT_EQ(form.MediaPlayer1->FileName(), good) << "later games restart the chosen file";
    EXPECT_TRUE(errorBoxes().isEmpty());

    form.BitBtn2->click();
    EXPECT_FALSE(engine().isOpen());
    ASSERT_EQ(errorBoxes().size(), 1);
    EXPECT_TRUE(errorBoxes().front()->text().contains(bad)) << errorBoxes().front()->text().toStdString();
    errorBoxes().front()->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return errorBoxes().isEmpty(); }, 2000));
    form.BitBtn1->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(errorBoxes().isEmpty());

    form.BitBtn2->click();
    EXPECT_EQ(engine().mode(), MusicMode::Playing);
    EXPECT_EQ(filters, QStringList(5, "midi (*.mid)"));
}

}  // namespace
}  // namespace marvoke
