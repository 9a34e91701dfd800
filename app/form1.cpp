// TForm1: the window, its timer, its buttons, the music, and the start-up and shutdown of the match.
#include "app/form1.h"

#include <QApplication>
#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

#include "app/layout.h"
#include "render/pictures.h"
#include "ui/keyboard.h"
#include "ui/mediaplayer.h"
#include "ui/musicerror.h"
#include "ui/opendialog.h"
#include "ui/winmessage.h"

namespace marvoke {

namespace {

constexpr int timerInterval = 50;

}  // namespace

TForm1::TForm1()
    : random_(clockSeed()), driver_(random_, sheets_, *this), winmessages_(new TWinMessages(this)),
      keypreview_(new KeyPreview(driver_.keys(), this)), musicerrors_(new TMusicErrors(this))
{
    qApp->installEventFilter(keypreview_);
    setObjectName("Form1");
    setWindowTitle("Marvoke V1.1");
    // The layout is made for a narrow 11-pixel dialog font; Liberation Sans has the metrics it needs.
    QFont dialogFont("Liberation Sans");
    dialogFont.setFamilies({"Liberation Sans", "Arial", "Helvetica"});
    dialogFont.setStyleHint(QFont::SansSerif);
    dialogFont.setPixelSize(11);
    setFont(dialogFont);
    setFixedSize(layout::clientWidth, layout::clientHeight);
    setWindowIcon(QIcon(QPixmap::fromImage(marvoke::windowIcon())));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(0, 0, layout::clientWidth, layout::clientHeight);
    PageControl1->setDocumentMode(true);
    PageControl1->setFocusPolicy(Qt::NoFocus);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    PageControl1->addTab(TabSheet1, "Game window");
    PageControl1->addTab(TabSheet2, "Settings, Statistics and game instructions");
    buildGamePage();
    buildSettingsPage();
    connect(MediaPlayer1, &TMediaPlayer::failed, musicerrors_, &TMusicErrors::show);
    PageControl1->setCurrentWidget(TabSheet2);

    nameControls();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(timerInterval);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
}

TForm1::~TForm1() = default;

void TForm1::rewindAndPlayMusic()
{
    // While no tune is open the step is skipped: the failure that left it closed was shown when it happened,
    // and a box at every new game would only repeat "No MCI device open".
    if (MediaPlayer1->engine().isOpen() && musicOk(MediaPlayer1->Rewind())) {
        musicOk(MediaPlayer1->Play());
    }
}

bool TForm1::musicOk(const MusicStatus& status)
{
    if (!status.ok()) {
        musicerrors_->show(QString::fromStdString(status.text));
    }
    return status.ok();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Restoring a minimised window shows it again: start-up runs only on the first real show.
    if (!event->spontaneous() && !started_ && !hidden_) {
        FormShow();
    }
}

void TForm1::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Minimising hides the window spontaneously; only the real hide at the end frees the bitmaps.
    if (!event->spontaneous() && started_ && !hidden_) {
        FormHide();
    }
}

void TForm1::FormShow()
{
    MediaPlayer1->setFileName(
        startupTunePath(tuneFolder_.isEmpty() ? QCoreApplication::applicationDirPath() : tuneFolder_));
    if (musicOk(MediaPlayer1->Open())) {
        musicOk(MediaPlayer1->Play());
    }
    random_.reseed(clockSeed());
    // The game area keeps the size it has now: the off-screen picture is made once, at this size.
    driver_.start(settingvalues());
    started_ = true;
    // The first tick comes a whole interval after start-up, however long opening the music took.
    Timer1->start();
}

void TForm1::FormHide()
{
    hidden_ = true;
    Timer1->stop();
    driver_.stop();
}

void TForm1::BitBtn1Click()
{
    driver_.newgame(settingvalues());
}

void TForm1::BitBtn2Click()
{
    if (!OpenDialog1->Execute(this)) {
        return;
    }
    MediaPlayer1->Close();
    MediaPlayer1->setFileName(OpenDialog1->FileName());
    if (musicOk(MediaPlayer1->Open())) {
        musicOk(MediaPlayer1->Play());
    }
}

void TForm1::RadioGroup1Click()
{
    const bool computer = RadioGroup1->ItemIndex() == 1;
    Label10->setEnabled(computer);
    Label11->setEnabled(computer);
    Label12->setEnabled(computer);
    TrackBar1->setEnabled(computer);
}

void TForm1::Timer1Timer()
{
    // No tick before start-up has finished (a box shown during it runs its own event loop) or after shutdown.
    if (!started_ || hidden_) {
        return;
    }
    driver_.tick(settingvalues());
}

}  // namespace marvoke
