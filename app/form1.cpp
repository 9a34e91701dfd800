// TForm1: the window, its timer, its buttons, the music, and the start-up and shutdown of the match.
#include "app/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QPlainTextEdit>

#include <chrono>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

#include "app/layout.h"
#include "app/netsection.h"
#include "app/replaysection.h"
#include "input/playerinput.h"
#include "render/pictures.h"
#include "ui/controlspage.h"
#include "ui/gamebox.h"
#include "ui/keyboard.h"
#include "ui/mediaplayer.h"
#include "ui/musicerror.h"
#include "ui/opendialog.h"
#include "ui/winmessage.h"
#include "ui/librarytexts.h"

namespace marvoke {

namespace {

constexpr int timerInterval = 50;
constexpr int padInterval = 10;      // ms between looks at the pads while one is connected
constexpr int hotplugInterval = 250; // and while none is

}  // namespace

TForm1::TForm1()
    : random_(clockSeed()), driver_(random_, sheets_, *this), winmessages_(new TWinMessages(this)),
      keypreview_(nullptr), musicerrors_(new TMusicErrors(this)), input_(new PlayerInput(driver_.keys(), this))
{
    keypreview_ = new KeyPreview(*input_, this);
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
    PageControl1->addTab(TabSheet1, tr("Game window"));
    PageControl1->addTab(TabSheet2, tr("Settings, Statistics and game instructions"));
    buildGamePage();
    buildSettingsPage();
    fitTexts();
    buildControlsPage();
    buildReplaysPage();
    buildNetworkPage();
    connect(MediaPlayer1, &TMediaPlayer::failed, musicerrors_, &TMusicErrors::show);
    PageControl1->setCurrentWidget(TabSheet2);

    nameControls();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(timerInterval);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();

    // Without SDL's controller subsystem there are no pads, and nothing else changes.
    padtimer_ = new QTimer(this);
    padtimer_->setObjectName("PadTimer");
    padtimer_->setInterval(hotplugInterval);
    connect(padtimer_, &QTimer::timeout, this, &TForm1::pollpads);
    if (gamepads_.start()) {
        padtimer_->start();
    }
}

TForm1::~TForm1() = default;

void TForm1::buildControlsPage()
{
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    auto* layout = new QVBoxLayout(TabSheet3);
    layout->setContentsMargins(0, 0, 0, 0);
    ControlsPage = new TControlsPage(TabSheet3);
    layout->addWidget(ControlsPage);
    PageControl1->addTab(TabSheet3, tr("Controls"));

    controlssaver_ = new ControlsSaver(controlspath(), this);
    connect(controlssaver_, &ControlsSaver::saved, this, [this](const QString& problem) {
        if (!problem.isEmpty()) {
            ControlsPage->say(tr("The controls are in force, but %1.").arg(problem));
        }
    });
    const LoadedControls loaded = loadcontrols(controlspath());
    controlsproblem_ = loaded.problem;
    input_->setcontrols(loaded.controls);
    ControlsPage->setcontrols(loaded.controls);
    Memo1->setPlainText(helpText(loaded.controls.keys));
    if (!loaded.problem.isEmpty()) {
        ControlsPage->say(controlsmessage(controlspath(), loaded.problem));
    }
    ControlsPage->showpads(gamepads_);
    connect(ControlsPage, &TControlsPage::changed, this, &TForm1::controlschanged);
    connect(input_, &PlayerInput::pausepressed, this, [this] { CheckBox2->click(); });
    connect(input_, &PlayerInput::padsupdated, this, [this] { ControlsPage->showpads(gamepads_); });
}

void TForm1::controlschanged(const Controls& controls)
{
    input_->setcontrols(controls);
    Memo1->setPlainText(helpText(controls.keys));
    controlssaver_->save(controls);
}

void TForm1::pollpads()
{
    // Pads act only while a window of the game is active and no box holds it up, like the keys.
    gamepads_.poll(QApplication::activeWindow() != nullptr && QApplication::activeModalWidget() == nullptr, *input_);
    // Without a pad, only a pad plugged in is waited for: a few looks a second are enough.
    const int interval = gamepads_.anyconnected() ? padInterval : hotplugInterval;
    if (padtimer_->interval() != interval) {
        padtimer_->setInterval(interval);
    }
}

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
        musicerrors_->show(librarytext("Music", status.text));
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
    const std::uint64_t seed = clockSeed();
    random_.generator().reseed(seed);
    // The game area keeps the size it has now: the off-screen picture is made once, at this size.
    driver_.start(settingvalues());
    replays_->sessionstarted(seed);
    started_ = true;
    if (!controlsproblem_.isEmpty()) {
        // Told once, without stopping the game: the defaults are in force meanwhile.
        QMessageBox* box = newGameBox(QMessageBox::Warning, controlsmessage(controlspath(), controlsproblem_), this);
        box->setObjectName("ControlsError");
        box->setWindowModality(Qt::NonModal);
        box->show();
        controlsproblem_.clear();
    }
    if (!startreplay_.isEmpty()) {
        // Asked for on the command line: read on the store's thread while the window shows, and no tick runs
        // until it plays (or is refused, the reason going to the terminal too).
        Timer1->stop();
        replays_->watchfirst(startreplay_, [this](bool plays) {
            if (!plays) {
                std::fprintf(stderr, "marvoke: %s\n", qPrintable(replays_->lasterror()));
            }
            if (!hidden_) {
                Timer1->start();
            }
        });
        return;
    }
    // The first tick comes a whole interval after start-up, however long opening the music took.
    Timer1->start();
}

void TForm1::FormHide()
{
    netsection_->leave();
    replays_->keepbeforeclose();
    hidden_ = true;
    Timer1->stop();
    driver_.stop();
}

void TForm1::BitBtn1Click()
{
    driver_.newgame(settingvalues());
    replays_->newgameplayed();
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
    // A replay plays faster by running more ticks per timer tick, each one drawn as usual.
    const int ticks = replays_->watching() ? replays_->speed() : 1;
    for (int i = 0; i < ticks; ++i) {
        if (const std::optional<TickReport> report = driver_.tick(settingvalues())) {
            replays_->ticked(*report);
        }
    }
    // A returning game or a late spectator replays the match so far as fast as this slot allows, each tick
    // drawn and kept as usual, and leaves the rest of the time to the window.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(35);
    while (netsection_ != nullptr && netsection_->catchingUp() && std::chrono::steady_clock::now() < until) {
        const std::optional<TickReport> report = driver_.tick(settingvalues());
        if (!report) {
            break;
        }
        replays_->ticked(*report);
    }
}

}  // namespace marvoke
