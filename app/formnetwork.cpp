// The window's side of a network game: the network box on the "Network and replays" page, who owns the controls
// while a network match runs, and what the game area says when it waits or has ended.
#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "app/form1.h"
#include "app/netsection.h"
#include "app/replaysection.h"
#include "ui/networkbox.h"
#include "ui/plaintext.h"
#include "ui/replaybox.h"
#include "ui/spinedit.h"

namespace marvoke {

void TForm1::buildNetworkPage()
{
    NetworkBox1 = new TNetworkBox(NetworkArea);
    auto* column = qobject_cast<QVBoxLayout*>(NetworkArea->layout());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(NetworkBox1);
    column->addStretch(1);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/marvoke";
    // A replay being watched ends before a network game begins; none can be started while one is set up or
    // played, since it would take the match from the network. These run before the section's own handlers.
    connect(NetworkBox1, &TNetworkBox::hostRequested, this, [this] { stopwatchingfornetwork(); });
    connect(NetworkBox1, &TNetworkBox::joinRequested, this, [this] { stopwatchingfornetwork(); });
    connect(NetworkBox1, &TNetworkBox::watchRequested, this, [this] { stopwatchingfornetwork(); });
    connect(NetworkBox1, &TNetworkBox::inviteRequested, this, [this] { stopwatchingfornetwork(); });
    netsection_ = new NetSection(driver_, random_.generator(), NetworkBox1, folder);
    connect(netsection_, &NetSection::activeChanged, this, [this](bool active) { replays_->box()->setEnabled(!active); });
    netsection_->setcontrols([this] { return settingvalues(); });
    connect(netsection_, &NetSection::started, this, &TForm1::networkStarted);
    connect(netsection_, &NetSection::sharedChanged, this, &TForm1::networkShared);
    connect(netsection_, &NetSection::ended, this, &TForm1::networkEnded);
    connect(netsection_, &NetSection::stallChanged, this, &TForm1::networkStall);
    connect(netsection_, &NetSection::statusChanged, this, [this] {
        if (netsection_->stalled()) {
            networkStall(true);
        }
    });


    NetMessage = new QLabel(TabSheet1);
    NetMessage->setObjectName("NetMessage");
    NetMessage->setWordWrap(true);
    NetMessage->setTextFormat(Qt::PlainText);
    NetMessage->setAlignment(Qt::AlignCenter);
    NetMessage->setStyleSheet("background: rgba(0, 0, 0, 170); color: white; padding: 8px;");
    NetMessage->hide();
    NetPath = new QLabel(TabSheet1);
    NetPath->setObjectName("NetPath");
    NetPath->setTextFormat(Qt::PlainText);
    NetPath->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NetPath->setStyleSheet("background: rgba(0, 0, 0, 90); color: rgba(255, 255, 255, 210); padding: 0 4px;");
    NetPath->setGeometry(PaintBox1->x() + PaintBox1->width() - 142, PaintBox1->y() + 2, 140, 16);
    NetPath->hide();
    connect(netsection_, &NetSection::pathChanged, this, [this](const QString& text) {
        NetPath->setText(text);
        NetPath->setVisible(!text.isEmpty());
        NetPath->raise();
    });
    netMessageTimer_ = new QTimer(this);
    netMessageTimer_->setSingleShot(true);
    netMessageTimer_->setInterval(6000);
    connect(netMessageTimer_, &QTimer::timeout, NetMessage, &QLabel::hide);
}

void TForm1::placeNetMessage()
{
    // Centred on the game area, as tall as its text needs (a report's path takes a few lines), never taller.
    constexpr int width = 500;
    constexpr int minimumHeight = 64;
    const int height = std::clamp(NetMessage->heightForWidth(width), minimumHeight, PaintBox1->height());
    NetMessage->setGeometry(PaintBox1->x() + (PaintBox1->width() - width) / 2,
                            PaintBox1->y() + (PaintBox1->height() - height) / 2, width, height);
}

void TForm1::stopwatchingfornetwork()
{
    replays_->networkbegins();
}

void TForm1::setNetworkControls(bool network)
{
    // The joiner's controls show the host's values and cannot be changed; the computer is off for both.
    const bool joiner = network && netsection_->role() == net::Role::join;
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit1, SpinEdit2, SpinEdit3, TrackBar2, CheckBox1}) {
        w->setEnabled(!joiner);
    }
    RadioGroup1->setEnabled(!network);
    if (network) {
        RadioGroup1->setItemIndex(0);
        TrackBar1->setEnabled(false);
    } else {
        RadioGroup1Click();
    }
}

void TForm1::networkStarted()
{
    setNetworkControls(true);
    Label18->setText("0");
    Label21->setText("0");
    networkShared(true);
    // The network match is kept like any other, from its own start.
    replays_->sessionstarted(netsection_->seed());
    NetMessage->hide();
    PageControl1->setCurrentWidget(TabSheet1);
}

void TForm1::networkShared(bool pause)
{
    const SettingValues& v = netsection_->shared();
    if (pause) {
        CheckBox2->setChecked(v.checkBox2);
    }
    // A returning host's controls show the match's settings as its catch-up replays them: from then on they
    // govern again, and only what the player changes is sent.
    if (netsection_->role() == net::Role::join || netsection_->catchingUp() || netsection_->pasttick()) {
        SpinEdit1->setValue(v.spinEdit1);
        SpinEdit2->setValue(v.spinEdit2);
        SpinEdit3->setValue(v.spinEdit3);
        TrackBar1->setValue(v.trackBar1);
        TrackBar2->setValue(v.trackBar2);
        CheckBox1->setChecked(v.checkBox1);
    }
}

void TForm1::networkEnded(const QString& why)
{
    setNetworkControls(false);
    showPlainText(NetMessage, why, Wrap::paths);
    placeNetMessage();
    NetMessage->show();
    NetMessage->raise();
    netMessageTimer_->start();
}

void TForm1::networkStall(bool stalled)
{
    if (stalled) {
        netMessageTimer_->stop();
        // A link that went silent says what the match waits for, with the time left.
        const net::Session* session = netsection_->session();
        NetMessage->setText(session != nullptr && session->holding() ? netsection_->status().section('\n', 0, 0)
                                                                      : tr("Waiting for the other player…"));
        placeNetMessage();
        NetMessage->show();
        NetMessage->raise();
    } else if (!netMessageTimer_->isActive()) {
        NetMessage->hide();
    }
}

}  // namespace marvoke
