// TForm1: builds both pages with their controls at their design places and runs the game from the timer.
#include "app/form1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QShowEvent>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/replaysection.h"
#include "render/pictures.h"
#include "render/spritelayer.h"
#include "input/playerinput.h"
#include "ui/controlspage.h"
#include "ui/gauge.h"
#include "ui/keyboard.h"
#include "ui/mediaplayer.h"
#include "ui/musicerror.h"
#include "ui/opendialog.h"
#include "ui/replaybox.h"
#include "ui/spinedit.h"
#include "ui/winmessage.h"

namespace marvoke {

namespace {

constexpr int timerInterval = 50;
constexpr int padInterval = 10;      // ms between looks at the pads while one is connected
constexpr int hotplugInterval = 250; // and while none is

QLabel* label(QWidget* parent, const QString& text, int left, int top, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->move(left, top);
    l->adjustSize();
    return l;
}

const SettingInfo& setting(std::string_view control)
{
    return *findsetting(control);
}

QSlider* trackBar(QWidget* parent, int left, int top, int width, int height, const SettingInfo& range)
{
    auto* t = new QSlider(Qt::Horizontal, parent);
    t->setGeometry(left, top, width, height);
    t->setRange(range.low, range.high);
    t->setValue(range.initial);
    t->setTickPosition(QSlider::TicksBelow);
    t->setTickInterval(1);
    t->setPageStep(2);
    return t;
}

TSpinEdit* spinEdit(QWidget* parent, int left, int top, int width, const SettingInfo& range)
{
    auto* s = new TSpinEdit(parent);
    s->setGeometry(left, top, width, 22);
    s->setRange(range.low, range.high);
    s->setValue(range.initial);
    return s;
}

QProgressBar* progressBar(QWidget* parent, int left, int top, int width, int height)
{
    auto* p = new QProgressBar(parent);
    p->setGeometry(left, top, width, height);
    p->setRange(0, 100);
    p->setValue(0);
    p->setTextVisible(false);
    return p;
}

TGauge* gauge(QWidget* parent, int left, int top, const QColor& color)
{
    auto* g = new TGauge(parent);
    g->setGeometry(left, top, 149, 17);
    g->setForeColor(color);
    g->setProgress(0);
    return g;
}

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TPaintBox::paintEvent(QPaintEvent* /*event*/)
{
    emit paint();
}

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this))
{
    auto* box = new QGroupBox(caption, this);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        QFont plain = box->font();
        plain.setBold(false);
        b->setFont(plain);
        group_->addButton(b, i);
        layout->addWidget(b);
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(box);
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            emit clicked();
        }
    });
}

int TRadioGroup::ItemIndex() const
{
    return group_->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* b = group_->button(index)) {
        b->setChecked(true);
    }
}

QRadioButton* TRadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton*>(group_->button(index));
}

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
    setFixedSize(clientWidth, clientHeight);
    setWindowIcon(QIcon(QPixmap::fromImage(marvoke::windowIcon())));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(0, 0, clientWidth, clientHeight);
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
    buildControlsPage();
    buildReplaysPage();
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
    PageControl1->addTab(TabSheet3, "Controls");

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
    const QString problem = savecontrols(controlspath(), controls);
    if (!problem.isEmpty()) {
        ControlsPage->say(QStringLiteral("The controls are in force, but %1.").arg(problem));
    }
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

void TForm1::nameControls()
{
    const std::initializer_list<std::pair<QObject*, const char*>> names = {
        {PaintBox1, "PaintBox1"}, {Panel1, "Panel1"}, {ProgressBar3, "ProgressBar3"}, {Gauge1, "Gauge1"},
        {BitBtn1, "BitBtn1"}, {Gauge2, "Gauge2"}, {ProgressBar4, "ProgressBar4"}, {Label1, "Label1"},
        {Label5, "Label5"}, {Label2, "Label2"}, {Label6, "Label6"}, {CheckBox2, "CheckBox2"},
        {Label4, "Label4"}, {Label7, "Label7"}, {Label3, "Label3"}, {Label8, "Label8"},
        {GroupBox1, "GroupBox1"}, {RadioGroup1, "RadioGroup1"}, {Label10, "Label10"}, {TrackBar1, "TrackBar1"},
        {Label12, "Label12"}, {Label11, "Label11"}, {Label13, "Label13"}, {SpinEdit1, "SpinEdit1"},
        {Label17, "Label17"}, {SpinEdit2, "SpinEdit2"}, {Label22, "Label22"}, {SpinEdit3, "SpinEdit3"},
        {CheckBox1, "CheckBox1"}, {Label14, "Label14"}, {TrackBar2, "TrackBar2"}, {Label15, "Label15"},
        {Label16, "Label16"}, {GroupBox2, "GroupBox2"}, {Label19, "Label19"}, {Label18, "Label18"},
        {Label20, "Label20"}, {Label21, "Label21"}, {GroupBox3, "GroupBox3"}, {BitBtn2, "BitBtn2"},
        {MediaPlayer1, "MediaPlayer1"}, {OpenDialog1, "OpenDialog1"}, {GroupBox4, "GroupBox4"},
        {Image1, "Image1"}, {Label9, "Label9"}, {Label23, "Label23"}, {Memo1, "Memo1"},
    };
    for (const auto& [object, name] : names) {
        object->setObjectName(name);
    }
}

void TForm1::buildGamePage()
{
    auto* layout = new QVBoxLayout(TabSheet1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    PaintBox1 = new TPaintBox(TabSheet1);
    PaintBox1->setFixedSize(gameWidth_, gameHeight_);
    connect(PaintBox1, &TPaintBox::paint, this, &TForm1::PaintBox1Paint);
    layout->addWidget(PaintBox1, 0, Qt::AlignHCenter | Qt::AlignTop);

    Panel1 = new QFrame(TabSheet1);
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Raised);
    // 54 high in the design; the page is a few pixels taller than game area and panel, and the panel takes
    // them at its bottom edge, so nothing lies below it and nothing above it moves.
    Panel1->setMinimumHeight(54);
    layout->addWidget(Panel1, 1);

    ProgressBar3 = progressBar(Panel1, 12, 8, 150, 17);
    Gauge1 = gauge(Panel1, 184, 8, QColor(0, 0, 255));
    BitBtn1 = new QPushButton("Start &New!", Panel1);
    BitBtn1->setGeometry(352, 8, 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    Gauge2 = gauge(Panel1, 444, 8, QColor(0, 255, 255));
    ProgressBar4 = progressBar(Panel1, 624, 8, 150, 16);
    Label1 = label(Panel1, "Super Shots: ", 12, 28);
    Label5 = label(Panel1, "0", 76, 28, true);
    Label2 = label(Panel1, "Recharge in:", 184, 28);
    Label6 = label(Panel1, "0", 248, 28, true);
    CheckBox2 = new QCheckBox("&Pause", Panel1);
    CheckBox2->setGeometry(360, 36, 53, 17);
    Label4 = label(Panel1, "Recharge in :", 448, 28);
    Label7 = label(Panel1, "0", 512, 28, true);
    Label3 = label(Panel1, "Super Shots:", 628, 28);
    Label8 = label(Panel1, "0", 692, 28, true);
    for (QLabel* value : {Label5, Label6, Label7, Label8}) {
        value->setMinimumWidth(48);
    }
}

void TForm1::buildSettingsPage()
{
    GroupBox1 = new QGroupBox("Settings:", TabSheet2);
    GroupBox1->setGeometry(8, 16, 205, 397);
    RadioGroup1 = new TRadioGroup("Right Player", {"Human", "Computer"}, GroupBox1);
    RadioGroup1->setGeometry(8, 20, 185, 57);
    RadioGroup1->setItemIndex(setting("RadioGroup1").initial);
    connect(RadioGroup1, &TRadioGroup::clicked, this, &TForm1::RadioGroup1Click);
    Label10 = label(GroupBox1, "Computer Shooting abilities:", 20, 88);
    TrackBar1 = trackBar(GroupBox1, 4, 104, 189, 33, setting("TrackBar1"));
    Label12 = label(GroupBox1, "Basically Unbeatable", 8, 140);
    Label11 = label(GroupBox1, "Poor", 164, 140);
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, TrackBar1, Label12, Label11}) {
        w->setEnabled(false);
    }
    Label13 = label(GroupBox1, "Super shots at startup:", 20, 184);
    SpinEdit1 = spinEdit(GroupBox1, 140, 180, 53, setting("SpinEdit1"));
    Label17 = label(GroupBox1, "Recharge every x ticks:", 16, 212);
    SpinEdit2 = spinEdit(GroupBox1, 140, 208, 53, setting("SpinEdit2"));
    Label22 = label(GroupBox1, "Tank Speed: ", 68, 240);
    SpinEdit3 = spinEdit(GroupBox1, 140, 236, 37, setting("SpinEdit3"));
    CheckBox1 = new QCheckBox("Bouncing Walls", GroupBox1);
    CheckBox1->setGeometry(16, 268, 157, 17);
    Label14 = label(GroupBox1, "Bullet power:", 20, 320);
    TrackBar2 = trackBar(GroupBox1, 4, 336, 193, 33, setting("TrackBar2"));
    Label15 = label(GroupBox1, "No damage", 12, 372);
    Label16 = label(GroupBox1, "BIG damage", 128, 372);

    GroupBox2 = new QGroupBox("Statistics:", TabSheet2);
    GroupBox2->setGeometry(220, 16, 189, 65);
    Label19 = label(GroupBox2, "Player 1 victories:", 12, 20, true);
    Label18 = label(GroupBox2, "0", 120, 20);
    Label20 = label(GroupBox2, "Player 2 victories:", 12, 40, true);
    Label21 = label(GroupBox2, "0", 120, 40);
    for (QLabel* value : {Label18, Label21}) {
        value->setMinimumWidth(60);
    }

    GroupBox3 = new QGroupBox("Midi Music:", TabSheet2);
    GroupBox3->setGeometry(224, 88, 185, 105);
    BitBtn2 = new QPushButton("Select another midi.", GroupBox3);
    BitBtn2->setGeometry(16, 20, 149, 25);
    BitBtn2->setIcon(QIcon(QPixmap::fromImage(cassettePicture())));
    BitBtn2->setIconSize(QSize(17, 17));
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    MediaPlayer1 = new TMediaPlayer(GroupBox3);
    MediaPlayer1->setGeometry(20, 59, 141, 30);
    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->setFilter("midi (*.mid)");

    GroupBox4 = new QGroupBox(TabSheet2);
    GroupBox4->setGeometry(224, 196, 185, 217);
    Image1 = new QLabel(GroupBox4);
    Image1->setGeometry(40, 16, 101, 165);
    Image1->setPixmap(QPixmap::fromImage(settingsPicture()));
    QFont small("Arial");
    small.setPixelSize(9);
    Label9 = label(GroupBox4, "Marvoke V1.1", 16, 188);
    Label23 = label(GroupBox4, "Two ships, one keyboard.", 16, 200);
    for (QLabel* line : {Label9, Label23}) {
        line->setFont(small);
        line->setFixedSize(162, 12);
    }

    Memo1 = new QPlainTextEdit(TabSheet2);
    Memo1->setGeometry(416, 20, 365, 393);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont memoFont("Arial");
    memoFont.setPixelSize(19);
    Memo1->setFont(memoFont);
    Memo1->setPlainText(helpText());
}

void TForm1::buildReplaysPage()
{
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName("TabSheet4");
    PageControl1->addTab(TabSheet4, "Network and replays");
    // The replays on the left; the network box goes into NetworkArea on the right.
    auto* layout = new QHBoxLayout(TabSheet4);
    layout->setContentsMargins(8, 8, 8, 8);
    replays_ = new ReplaySection(*this, random_, TabSheet4);
    layout->addWidget(replays_->box(), 1);
    NetworkArea = new QWidget(TabSheet4);
    NetworkArea->setObjectName("NetworkArea");
    new QVBoxLayout(NetworkArea);
    layout->addWidget(NetworkArea, 1);
}

SettingValues TForm1::settingvalues() const
{
    SettingValues v;
    v.spinEdit1 = SpinEdit1->Value();
    v.spinEdit2 = SpinEdit2->Value();
    v.spinEdit3 = SpinEdit3->Value();
    v.trackBar1 = TrackBar1->value();
    v.trackBar2 = TrackBar2->value();
    v.checkBox1 = CheckBox1->isChecked();
    v.checkBox2 = CheckBox2->isChecked();
    v.radioGroup1 = RadioGroup1->ItemIndex();
    v.width = PaintBox1->width();
    v.height = PaintBox1->height();
    return v;
}

void TForm1::showreport(const TickReport& report)
{
    if (report.restarttune()) {
        rewindAndPlayMusic();
    }
    if (report.stepped) {
        aggiornabarre(report);
        present();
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
        musicerrors_->show(QString::fromStdString(status.text));
    }
    return status.ok();
}

void TForm1::aggiornabarre(const TickReport& report)
{
    const ShipStatus& ship1 = report.status[1];
    const ShipStatus& ship2 = report.status[2];
    const QColor red(255, 0, 0);
    Gauge1->setProgress(ship1.energy);
    Gauge2->setProgress(ship2.energy);
    Gauge1->setForeColor(ship1.energy < 20 ? red : QColor(0, 0, 255));
    Gauge2->setForeColor(ship2.energy < 20 ? red : QColor(255, 255, 0));
    Label5->setText(QString::number(ship1.supershots));
    Label8->setText(QString::number(ship2.supershots));
    Label6->setText(QString::number(ship1.recharge / 4));
    Label7->setText(QString::number(ship2.recharge / 4));
    ProgressBar3->setValue(ship1.charge / 2);
    ProgressBar4->setValue(ship2.charge / 2);

    // The next game is already set up; the box does not block, so the game plays on behind it.
    for (int i = 1; i <= report.end.count; ++i) {
        const Win& win = report.end.wins[i];
        (win.winner == Winner::player1 ? Label18 : Label21)->setText(QString::number(win.wins));
        winmessages_->show(QString::fromStdString(winmessage(win)));
    }
}

void TForm1::present()
{
    GameView* view = driver_.view();
    if (view == nullptr) {
        return;
    }
    const ChangedParts parts = view->takechanged();
    if (parts.all) {
        shown_.clear();
        PaintBox1->update();
        return;
    }
    // The sprites are put back and drawn again at every tick; where they stand still, their pixels are the same.
    const QImage& picture = view->bitmaps().backbuffer;
    std::vector<std::pair<QRect, QImage>> shown;
    QRegion changed;
    for (int i = 0; i < parts.count; ++i) {
        const QRect part = parts.rects[static_cast<std::size_t>(i)] & picture.rect();
        if (part.isEmpty()) {
            continue;
        }
        QImage pixels = picture.copy(part);
        const bool same = std::any_of(shown_.begin(), shown_.end(),
            [&](const std::pair<QRect, QImage>& s) { return s.first == part && s.second == pixels; });
        if (!same) {
            changed += part;
        }
        shown.emplace_back(part, std::move(pixels));
    }
    shown_ = std::move(shown);
    if (!changed.isEmpty()) {
        PaintBox1->update(changed);
    }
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
        auto* box = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                                    controlsmessage(controlspath(), controlsproblem_), QMessageBox::Ok, this);
        box->setObjectName("ControlsError");
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
        controlsproblem_.clear();
    }
    if (!startreplay_.isEmpty() && !replays_->watch(startreplay_)) {
        // Asked for on the command line: the reason goes to the terminal too.
        std::fprintf(stderr, "marvoke: %s\n", qPrintable(replays_->lasterror()));
    }
    // The first tick comes a whole interval after start-up, however long opening the music took.
    Timer1->start();
}

void TForm1::FormHide()
{
    replays_->closing();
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
}

void TForm1::PaintBox1Paint()
{
    QPainter painter(PaintBox1);
    // At a whole-number scale every game pixel becomes a square of device pixels; between them, nearest-pixel
    // copies would be uneven, so the picture is filtered instead.
    const qreal scale = PaintBox1->devicePixelRatioF();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
    if (driver_.view() != nullptr && !hidden_) {
        marvoke::present(painter, driver_.view()->bitmaps());
    } else {
        painter.fillRect(PaintBox1->rect(), Qt::black);
    }
}

namespace {

// "Q", "Keypad 7 or I": the keys of an action in the help text.
QString helpkeys(const KeyMap& keys, int ship, KeyFlag a)
{
    QStringList names;
    for (int slot = 0; slot < keySlots; ++slot) {
        if (!keys.at(ship, a, slot).empty()) {
            names << keyname(keys.at(ship, a, slot));
        }
    }
    return names.join(QStringLiteral(" or "));
}

QString helpplayer(const KeyMap& keys, int ship)
{
    const std::pair<KeyFlag, const char*> lines[] = {
        {KeyFlag::keyup, "turn the cannon up (counter-clockwise)"},
        {KeyFlag::keydown, "turn the cannon down (clockwise)"},
        {KeyFlag::keyright, "move right"},
        {KeyFlag::keyleft, "move left"},
        {KeyFlag::keycharge, "charge the cannon: hold the key, then let go to fire"},
        {KeyFlag::keysuper, "fire a super shot"},
    };
    QString text;
    for (const auto& [action, what] : lines) {
        text += helpkeys(keys, ship, action) + QStringLiteral(" = ") + QLatin1String(what) + QLatin1Char('\n');
    }
    return text;
}

}  // namespace

QString helpText(const KeyMap& keys)
{
    return QStringLiteral(
        "MARVOKE V1.1\n"
        "\n"
        "HOW TO PLAY THIS GAME\n"
        "\n"
        "Player 1:\n") +
        helpplayer(keys, 1) +
        QStringLiteral("\n"
        "Player 2 (uses the numeric keyboard! Without one, the second keys):\n") +
        helpplayer(keys, 2) +
        QStringLiteral(
        "\n"
        "Gamepads: the first pad plays the left ship, the second the right one. The stick or the d-pad "
        "moves and turns, A charges (let go to fire), B fires a super shot, Start pauses.\n"
        "The \"Controls\" page changes the keys and the pads.\n"
        "\n"
        "Notice:\n"
        "The game needs a display of at least 800 x 600 pixels with thousands of colours or more; on a display "
        "of 256 colours it does not start. 64K colours or more are recommended.\n"
        "\n"
        "Tips:\n"
        "Stand completely still, touching no key, and you earn an energy recharge of 10 percent and an extra "
        "super shot.\n"
        "Tap the fire key so that the shot lands close by: it digs a bunker, from which you can fire. This "
        "works well against a human opponent, though the computer aims very well.\n"
        "The hardest level is with the \"Computer Shooting abilities:\" track bar at the far left.\n");
}

}  // namespace marvoke
