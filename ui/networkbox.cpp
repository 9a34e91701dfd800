// The network box: host on a port, host on the Internet with its code, join, the server, watch, leave and the status
// line, laid out by a grid.
#include "ui/networkbox.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "ui/keyboard.h"
#include "ui/plaintext.h"

namespace marvoke {

// Gathers what a player types for a network game and turns clicks into signals; the box opens no
// connection itself. The constructor builds the fields, wires them, and then calls setCode and
// setActive, so the box begins idle with nothing to copy. Afterwards its owner answers through
// setActive, setCode and setStatus. These do not call each other, so ending a hosted game takes
// setActive(false) and also an empty setCode to clear the code.
TNetworkBox::TNetworkBox(QWidget* parent)
    : QGroupBox(tr("Network game"), parent),
      port_(new QSpinBox(this)),
      address_(new QLineEdit(this)),
      host_(new QPushButton(tr("&Host"), this)),
      join_(new QPushButton(tr("&Join"), this)),
      watch_(new QPushButton(tr("Watch"), this)),
      leave_(new QPushButton(tr("&Leave"), this)),
      invite_(new QPushButton(tr("Host on the &Internet"), this)),
      server_(new QLineEdit(this)),
      code_(new QLineEdit(this)),
      copy_(new QPushButton(tr("&Copy"), this)),
      status_(new QLabel(this))
{
    setObjectName("NetworkBox");
    port_->setObjectName("NetworkPort");
    // The spin box holds its value within this range, so the Host button never sends 0, which to a
    // socket means any free port, nor a number too large for 16 bits.
    port_->setRange(1, 65535);
    address_->setObjectName("NetworkAddress");
    address_->setPlaceholderText(tr("invite code, or address:port"));
    address_->setMaxLength(260);
    // What is typed there is an address or a port, not play.
    marktypingfield(port_);
    marktypingfield(address_);
    host_->setObjectName("NetworkHost");
    join_->setObjectName("NetworkJoin");
    watch_->setObjectName("NetworkWatch");
    leave_->setObjectName("NetworkLeave");
    invite_->setObjectName("NetworkInvite");
    server_->setObjectName("NetworkServer");
    server_->setMaxLength(260);
    server_->setToolTip(tr("The XMPP server where players meet by invite code"));
    code_->setObjectName("NetworkCode");
    code_->setReadOnly(true);
    // The limit also cuts text set by the program: a code longer than 16 characters would be shown
    // and copied short, so it has to grow if the codes do.
    code_->setMaxLength(16);
    copy_->setObjectName("NetworkCopy");
    status_->setObjectName("NetworkStatus");
    // The status line shows what servers and other players say: never as rich text.
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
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
    grid->addWidget(new QLabel(tr("Server:"), this), 2, 0);
    grid->addWidget(server_, 2, 1);
    grid->addWidget(invite_, 2, 2);
    grid->addWidget(new QLabel(tr("Code:"), this), 3, 0);
    grid->addWidget(code_, 3, 1);
    grid->addWidget(copy_, 3, 2);
    grid->addWidget(watch_, 4, 1, Qt::AlignRight);
    grid->addWidget(leave_, 4, 2);
    grid->addWidget(status_, 5, 0, 1, 3);
    // Spare width goes to the text fields in the middle column; the labels and buttons keep their
    // size.
    grid->setColumnStretch(1, 1);

    connect(host_, &QPushButton::clicked, this, [this] { emit hostRequested(port_->value()); });
    connect(join_, &QPushButton::clicked, this, [this] { emit joinRequested(address_->text().trimmed()); });
    // Enter in the address field does the same as Join, and setActive disables both, so neither
    // starts a second join. Spaces around a pasted address are dropped, but an empty field is
    // still sent on as an empty string.
    connect(address_, &QLineEdit::returnPressed, this, [this] { emit joinRequested(address_->text().trimmed()); });
    connect(watch_, &QPushButton::clicked, this, [this] { emit watchRequested(address_->text().trimmed()); });
    connect(leave_, &QPushButton::clicked, this, &TNetworkBox::leaveRequested);
    connect(invite_, &QPushButton::clicked, this, [this] { emit inviteRequested(server_->text().trimmed()); });
    connect(copy_, &QPushButton::clicked, this, [this] {
        // Without the check for an empty code, a copy would wipe what the player already had on
        // the clipboard.
        if (QClipboard* c = QGuiApplication::clipboard(); c != nullptr && !code_->text().isEmpty()) {
            c->setText(code_->text());
        }
    });
    setCode({});
    setActive(false);
}

// The code field and Copy are left out on purpose: the code is needed just while hosting, when the
// other fields are locked.
void TNetworkBox::setActive(bool active)
{
    host_->setEnabled(!active);
    join_->setEnabled(!active);
    watch_->setEnabled(!active);
    port_->setEnabled(!active);
    address_->setEnabled(!active);
    invite_->setEnabled(!active);
    server_->setEnabled(!active);
    leave_->setEnabled(active);
}

void TNetworkBox::setCode(const QString& code)
{
    code_->setText(code);
    copy_->setEnabled(!code.isEmpty());
}

// The text passes through boundedText, so status() returns what is shown, which for a long message
// is shorter than what was given.
void TNetworkBox::setStatus(const QString& text)
{
    showPlainText(status_, text);
}

QString TNetworkBox::status() const
{
    return status_->text();
}

}  // namespace marvoke
