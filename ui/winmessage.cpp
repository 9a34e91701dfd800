// TWinMessages: opens, bounds and forgets the non-blocking modal win boxes.
#include "ui/winmessage.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/gamebox.h"

namespace marvoke {

// The owner is also the QObject parent, so this object is deleted with it.
TWinMessages::TWinMessages(QWidget* owner) : QObject(owner), owner_(owner) {}

void TWinMessages::show(const QString& text)
{
    if (openCount() >= winboxes::maxOpen) {
        // At least one live box exists here, so newest() cannot return null.
        newest()->setText(text);
        return;
    }
    QMessageBox* box = newGameBox(QMessageBox::NoIcon, text, owner_);
    box->setObjectName("WinMessage");
    box->setWindowModality(Qt::ApplicationModal);
    // Having this as context ends the connection when this object is destroyed.
    connect(box, &QDialog::finished, this, [this, box] { forget(box); });
    open_.append(box);
    box->show();
    const QScreen* screen = owner_ != nullptr ? owner_->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        // Centres the box: a screen centre of (959, 519) less a box centre of (149, 49) puts its
        // corner at (810, 470).
        box->move(screen->availableGeometry().center() - box->rect().center());
    }
}

int TWinMessages::openCount() const
{
    int n = 0;
    for (const QPointer<QMessageBox>& box : open_) {
        // A box destroyed without finishing leaves a null entry, which must not use up the limit.
        n += box.isNull() ? 0 : 1;
    }
    return n;
}

QMessageBox* TWinMessages::newest() const
{
    for (auto it = open_.crbegin(); it != open_.crend(); ++it) {
        if (!it->isNull()) {
            return it->data();
        }
    }
    return nullptr;
}

void TWinMessages::forget(QMessageBox* box)
{
    // Also sweeps out entries whose boxes were destroyed.
    open_.removeIf([box](const QPointer<QMessageBox>& p) { return p.isNull() || p.data() == box; });
}

}  // namespace marvoke
