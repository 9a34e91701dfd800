// The music's error box: shown without a nested event loop, so the game keeps ticking while it is open.
#include "ui/musicerror.h"

#include "ui/gamebox.h"

namespace marvoke {

TMusicErrors::TMusicErrors(QWidget* owner) : QObject(owner), owner_(owner) {}

void TMusicErrors::show(const QString& text)
{
    if (!box_.isNull()) {
        box_->setText(text);
        box_->raise();
        return;
    }
    QMessageBox* box = newGameBox(QMessageBox::Critical, text, owner_);
    box->setObjectName("MusicError");
    // Not modal: a failure of the music never stops the game, its keys included.
    box->setWindowModality(Qt::NonModal);
    box_ = box;
    box->show();
}

}  // namespace marvoke
