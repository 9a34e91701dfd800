// Recording every match of the window into the kept matches, and watching a replay through the match driver.
#include "app/replaysection.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

#include "app/form1.h"
#include "ui/gamebox.h"
#include "ui/plaintext.h"
#include "ui/replaybar.h"
#include "ui/replaybox.h"
#include "ui/spinedit.h"
#include "ui/librarytexts.h"

namespace marvoke {

namespace {
constexpr int barHeight = 26;
}  // namespace

ReplaySection::ReplaySection(TForm1& form, replay::TappedRandom& random, QWidget* boxparent, const QString& folder)
    : QObject(&form), form_(form), random_(random), store_(new replay::StoreThread(folder, this)),
      box_(new TReplayBox(boxparent)), bar_(new TReplayBar(form.TabSheet1))
{
    box_->setObjectName("ReplayBox");
    box_->setfolder(folder);
    bar_->hide();
    connect(store_, &replay::StoreThread::kept, this, &ReplaySection::kept);
    connect(store_, &replay::StoreThread::listed, box_, &TReplayBox::setmatches);
    connect(store_, &replay::StoreThread::wasread, this,
            [this](const QString& path, const std::shared_ptr<replay::ReplayRead>& read) {
                if (firstdone_ && path == firstpath_) {
                    const std::function<void(bool)> done = std::move(firstdone_);
                    firstdone_ = nullptr;
                    done(play(path, *read));
                    return;
                }
                // Asked for from the list; a network game set up meanwhile has the match now.
                if (box_->isEnabled()) {
                    play(path, *read);
                }
            });
    connect(box_, &TReplayBox::watch, store_, &replay::StoreThread::read);
    connect(bar_, &TReplayBar::speedchanged, this, &ReplaySection::setspeed);
    connect(bar_, &TReplayBar::pausechanged, this, &ReplaySection::setpaused);
    connect(bar_, &TReplayBar::stopped, this, &ReplaySection::stopwatching);
    // The list is read only when it is to be seen, and afresh each time, since the folder may have changed
    // behind the window's back (another game, a file removed).
    connect(form.PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (form_.PageControl1->currentWidget()->isAncestorOf(box_)) {
            store_->list();
        }
    });
}

ReplaySection::~ReplaySection() = default;

void ReplaySection::sessionstarted(std::uint64_t seed)
{
    seed_ = seed;
    recorder_.emplace(random_, seed);
    recorder_->started(replay::StartKind::startup, form_.driver().state(), form_.settingvalues());
}

void ReplaySection::newgameplayed()
{
    if (recorder_ && !watching()) {
        recorder_->started(replay::StartKind::newgame, form_.driver().state(), form_.settingvalues());
        keepfinished();
    }
}

void ReplaySection::ticked(const TickReport& report)
{
    if (!recorder_ || watching()) {
        return;
    }
    recorder_->record(form_.driver().lastinput(), report, form_.driver().state());
    keepfinished();
}

void ReplaySection::keepbeforeclose()
{
    if (watching()) {
        return;  // the match that was interrupted by the replay has been kept already
    }
    if (recorder_) {
        recorder_->stop();
        keepfinished();
    }
}

void ReplaySection::settle()
{
    store_->settle();
}

void ReplaySection::keepfinished()
{
    for (replay::ReplayWriter& match : recorder_->takeFinished()) {
        store_->keep(std::move(match));
    }
}

void ReplaySection::kept(const replay::StoreResult& result)
{
    if (!result.ok()) {
        // A match that cannot be kept never stops the game; the page says why, once.
        box_->setstatus(tr("The match could not be kept: %1").arg(librarytext("Replay", result.error.toStdString())));
    }
    refreshlist();
}

void ReplaySection::refreshlist()
{
    if (box_->isVisible()) {
        store_->list();
    }
}

bool ReplaySection::watch(const QString& path)
{
    replay::ReplayRead read = replay::readreplayfile(path);
    return play(path, read);
}

void ReplaySection::watchfirst(const QString& path, std::function<void(bool)> done)
{
    firstpath_ = path;
    firstdone_ = std::move(done);
    store_->read(path);
}

void ReplaySection::networkbegins()
{
    if (watching()) {
        stopwatching();
    }
    box_->setstatus(QString());
}

bool ReplaySection::play(const QString& path, replay::ReplayRead& read)
{
    if (!read.ok()) {
        showerror(tr("This replay cannot be played.") + QLatin1Char('\n') + librarytext("Replay", read.error));
        return false;
    }
    MatchDriver& driver = form_.driver();
    if (!watching()) {
        // What the game goes back to at the end: the match that was playing is kept now.
        if (recorder_) {
            recorder_->stop();
            keepfinished();
        }
        usersettings_ = form_.settingvalues();
        userrandom_ = random_.state();
        usercounters_ = replay::countersof(driver.state());
    }
    replay_ = std::move(*read.replay);
    player_.emplace(*replay_);
    paused_ = false;
    ending_ = false;
    speed_ = 1;

    const replay::ReplayHeader& h = replay_->header();
    const SettingValues settings = replay::settingsvalues(h.settings);
    showsettings(settings);
    setcontrolsenabled(false);
    driver.setsource(nullptr);
    replay::beforestart(h, random_.generator(), driver.state());
    if (h.start == replay::StartKind::startup) {
        driver.start(settings);
    } else {
        driver.newgame(settings);
    }
    replay::afterstart(h, driver.state());
    showwins();
    driver.setsource(this);

    bar_->reset(static_cast<int>(h.ticks));
    // Over the top of the game area and exactly as wide, where the page's layout has put it.
    const QRect area = form_.PaintBox1->geometry();
    bar_->setGeometry(area.x(), area.y(), area.width(), barHeight);
    bar_->show();
    bar_->raise();
    form_.PageControl1->setCurrentWidget(form_.TabSheet1);
    box_->setstatus(tr("Watching %1.").arg(QFileInfo(path).fileName()));
    return true;
}

std::optional<TickInput> ReplaySection::next(const TickInput& /*local*/)
{
    // The window's keys and controls do not act on a replay: its own inputs play instead.
    if (!player_ || paused_ || ending_) {
        return std::nullopt;
    }
    std::optional<TickInput> in = player_->next();
    if (!in) {
        // The last tick has been played: back to the game once this timer tick is over.
        ending_ = true;
        QTimer::singleShot(0, this, &ReplaySection::stopwatching);
        return std::nullopt;
    }
    if (in->settings != form_.settingvalues()) {
        showsettings(in->settings);
    }
    bar_->setprogress(static_cast<int>(player_->played()), static_cast<int>(player_->total()));
    return in;
}

void ReplaySection::stopwatching()
{
    if (!watching()) {
        return;
    }
    MatchDriver& driver = form_.driver();
    player_.reset();
    replay_.reset();
    paused_ = false;
    ending_ = false;
    speed_ = 1;
    driver.setsource(nullptr);
    bar_->hide();
    showsettings(usersettings_);
    setcontrolsenabled(true);

    // A new game of the session that was playing, as "Start New!" would give it.
    random_.generator().setState(userrandom_);
    driver.state().aimovedir = usercounters_.aimovedir;
    driver.newgame(usersettings_);
    driver.state().wins1 = usercounters_.wins1;
    driver.state().wins2 = usercounters_.wins2;
    driver.state().aimovetime = usercounters_.aimovetime;
    showwins();
    if (recorder_) {
        recorder_->started(replay::StartKind::newgame, driver.state(), usersettings_);
    }
    box_->setstatus(tr("The replay has ended."));
    emit watchended();
}

void ReplaySection::setspeed(int speed)
{
    speed_ = speed == 2 || speed == 4 ? speed : 1;
}

void ReplaySection::setpaused(bool paused)
{
    paused_ = paused;
}

QMessageBox* ReplaySection::errorbox() const
{
    return error_;
}

void ReplaySection::showerror(const QString& text)
{
    lasterror_ = text;
    box_->setstatus(text);
    if (error_ == nullptr) {
        // Not modal and no nested event loop: the game goes on behind it.
        error_ = new QMessageBox(QMessageBox::Warning, form_.windowTitle(), QString(), QMessageBox::Ok, &form_);
        makeGameBox(error_);
        error_->setObjectName("ReplayError");
        error_->setWindowModality(Qt::NonModal);
        connect(error_, &QObject::destroyed, this, [this] { error_ = nullptr; });
    }
    showPlainText(error_, text);
    error_->show();
    error_->raise();
}

void ReplaySection::showsettings(const SettingValues& v)
{
    for (const SettingInfo& s : settingTable) {
        QObject* control = form_.findChild<QObject*>(QString::fromUtf8(s.control.data(), static_cast<qsizetype>(s.control.size())));
        const int value = s.get(v);
        if (auto* spin = qobject_cast<TSpinEdit*>(control)) {
            spin->setValue(value);
        } else if (auto* slider = qobject_cast<QSlider*>(control)) {
            slider->setValue(value);
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            check->setChecked(value != 0);
        } else if (auto* radio = qobject_cast<TRadioGroup*>(control)) {
            radio->setItemIndex(value);
        }
    }
}

void ReplaySection::setcontrolsenabled(bool enabled)
{
    // Disabling the group keeps each control's own state, so the computer's skill controls come back as they were.
    form_.GroupBox1->setEnabled(enabled);
    form_.BitBtn1->setEnabled(enabled);
    form_.CheckBox2->setEnabled(enabled);
}

void ReplaySection::showwins()
{
    form_.Label18->setText(QString::number(form_.driver().state().wins1));
    form_.Label21->setText(QString::number(form_.driver().state().wins2));
}

}  // namespace marvoke
