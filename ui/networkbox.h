// The network part of the "Network and replays" page: host on a port or on the Internet by invite code, join
// an address or a code, watch an address, leave, the server to meet through, and a status line.
#pragma once

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace marvoke {

class TNetworkBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TNetworkBox(QWidget* parent = nullptr);

    // While a network game is being set up or played, Host and Join wait and Leave is offered.
    void setActive(bool active);
    void setStatus(const QString& text);
    QString status() const;

    QSpinBox* portEdit() const { return port_; }
    QLineEdit* addressEdit() const { return address_; }
    QPushButton* hostButton() const { return host_; }
    QPushButton* joinButton() const { return join_; }
    QPushButton* watchButton() const { return watch_; }
    QPushButton* leaveButton() const { return leave_; }
    QPushButton* inviteButton() const { return invite_; }
    QLineEdit* serverEdit() const { return server_; }
    QLineEdit* codeEdit() const { return code_; }
    QPushButton* copyButton() const { return copy_; }
    // The invite code to show while hosting on the Internet; empty hides it.
    void setCode(const QString& code);

signals:
    void hostRequested(int port);
    void joinRequested(const QString& address);
    void watchRequested(const QString& address);
    void leaveRequested();
    void inviteRequested(const QString& server);

private:
    QSpinBox* port_;
    QLineEdit* address_;
    QPushButton* host_;
    QPushButton* join_;
    QPushButton* watch_;
    QPushButton* leave_;
    QPushButton* invite_;
    QLineEdit* server_;
    QLineEdit* code_;
    QPushButton* copy_;
    QLabel* status_;
};

}  // namespace marvoke
