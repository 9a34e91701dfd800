// The replay strip: a label with the time played and the length, speed buttons, pause and stop.
#include "ui/replaybar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace marvoke {

namespace {

// Shows how far a replay has run and passes the viewer's choices on as signals; it keeps no
// playing state beyond its buttons. The owner calls reset when a replay starts and setprogress as
// it advances, both in ticks.
constexpr int ticksPerSecond = 20;

// Whole seconds, rounded down: 1500 ticks are 75 seconds and give "1:15". Minutes are not carried
// into hours.
QString clock(int ticks)
{
    const int seconds = ticks / ticksPerSecond;
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

}  // namespace

TReplayBar::TReplayBar(QWidget* parent)
    : QFrame(parent), label_(new QLabel(this)), speeds_(new QButtonGroup(this)),
      pause_(new QPushButton(tr("Pause"), this)), stop_(new QPushButton(tr("Stop"), this))
{
    setObjectName("ReplayBar");
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    label_->setObjectName("ReplayLabel");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(label_, 1);
    for (int speed : {1, 2, 4}) {
        auto* b = new QPushButton(QString("%1x").arg(speed), this);
        b->setObjectName(QString("ReplaySpeed%1").arg(speed));
        b->setCheckable(true);
        // A click must not take the keyboard focus away from the widget that has it.
        b->setFocusPolicy(Qt::NoFocus);
        // The button's id is its speed, so idClicked can feed speedchanged directly.
        speeds_->addButton(b, speed);
        layout->addWidget(b);
    }
    pause_->setObjectName("ReplayPause");
    pause_->setCheckable(true);
    stop_->setObjectName("ReplayStop");
    for (QPushButton* b : {pause_, stop_}) {
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    connect(speeds_, &QButtonGroup::idClicked, this, &TReplayBar::speedchanged);
    connect(pause_, &QPushButton::toggled, this, &TReplayBar::pausechanged);
    connect(stop_, &QPushButton::clicked, this, &TReplayBar::stopped);
    reset(0);
}

void TReplayBar::reset(int ticks)
{
    speeds_->button(1)->setChecked(true);
    // Unlike idClicked, toggled also fires on setChecked, so without the blocker a reset of a
    // paused bar would emit pausechanged. Neither change is announced: the caller sets its own
    // speed and pause.
    const QSignalBlocker block(pause_);
    pause_->setChecked(false);
    setprogress(0, ticks);
}

void TReplayBar::setprogress(int played, int total)
{
    label_->setText(tr("Replay playing: %1 / %2").arg(clock(played), clock(total)));
}

QString TReplayBar::text() const
{
    return label_->text();
}

QPushButton* TReplayBar::speedbutton(int speed) const
{
    return qobject_cast<QPushButton*>(speeds_->button(speed));
}

}  // namespace marvoke
