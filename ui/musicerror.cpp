// The music's error box: shown without a nested event loop, so the game keeps ticking while it is open.
#include "ui/musicerror.h"

#include <QGuiApplication>

namespace marvoke {

TMusicErrors::TMusicErrors(QWidget* owner) : QObject(owner), owner_(owner) {}

void TMusicErrors::show(const QString& text)
{
    if (!box_.isNull()) {
        box_->setText(text);
        box_->raise();
        return;
    }
    // Parented to the window so it never outlives it; deleted as soon as it is closed.
    auto* box = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                                QMessageBox::Ok, owner_);
    box->setObjectName("MusicError");
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Not modal: a failure of the music never stops the game, its keys included.
    box->setWindowModality(Qt::NonModal);
    box_ = box;
    box->show();
}

}  // namespace marvoke
