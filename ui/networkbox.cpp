// The network box: two rows (host, join), a leave button and the status line, laid out by a grid.
#include "ui/networkbox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "ui/keyboard.h"
#include "ui/plaintext.h"

namespace marvoke {

TNetworkBox::TNetworkBox(QWidget* parent)
    : QGroupBox(tr("Network game"), parent),
      port_(new QSpinBox(this)),
      address_(new QLineEdit(this)),
      host_(new QPushButton(tr("&Host"), this)),
      join_(new QPushButton(tr("&Join"), this)),
      leave_(new QPushButton(tr("&Leave"), this)),
      status_(new QLabel(this))
{
    setObjectName("NetworkBox");
    port_->setObjectName("NetworkPort");
    port_->setRange(1, 65535);
    address_->setObjectName("NetworkAddress");
    address_->setPlaceholderText(tr("address:port"));
    address_->setMaxLength(260);
    // What is typed there is an address or a port, not play.
    marktypingfield(port_);
    marktypingfield(address_);
    host_->setObjectName("NetworkHost");
    join_->setObjectName("NetworkJoin");
    leave_->setObjectName("NetworkLeave");
    status_->setObjectName("NetworkStatus");
    status_->setWordWrap(true);
    status_->setMinimumHeight(44);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    showPlainText(status_, tr("Host a game for a player on another computer, or join one."));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("UDP port:"), this), 0, 0);
    grid->addWidget(port_, 0, 1);
    grid->addWidget(host_, 0, 2);
    grid->addWidget(new QLabel(tr("Host:"), this), 1, 0);
    grid->addWidget(address_, 1, 1);
    grid->addWidget(join_, 1, 2);
    grid->addWidget(leave_, 2, 2);
    grid->addWidget(status_, 3, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    connect(host_, &QPushButton::clicked, this, [this] { emit hostRequested(port_->value()); });
    connect(join_, &QPushButton::clicked, this, [this] { emit joinRequested(address_->text().trimmed()); });
    connect(address_, &QLineEdit::returnPressed, this, [this] { emit joinRequested(address_->text().trimmed()); });
    connect(leave_, &QPushButton::clicked, this, &TNetworkBox::leaveRequested);
    setActive(false);
}

void TNetworkBox::setActive(bool active)
{
    host_->setEnabled(!active);
    join_->setEnabled(!active);
    port_->setEnabled(!active);
    address_->setEnabled(!active);
    leave_->setEnabled(active);
}

void TNetworkBox::setStatus(const QString& text)
{
    showPlainText(status_, text);
}

QString TNetworkBox::status() const
{
    return status_->text();
}

}  // namespace marvoke
