// The music's error box: shown without a nested event loop, so the game keeps ticking while it is open, and only
// once its window is on the screen, above it and centred on it.
#include "ui/musicerror.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "ui/gamebox.h"
#include "ui/plaintext.h"

namespace marvoke {
namespace {

// A message box that places itself in the middle of its window once it knows its size, which the box sets
// only as it is shown, and before it is mapped.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (const QWidget* window = parentWidget()) {
            const QRect frame = window->frameGeometry();
            move(frame.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        }
    }
};

}  // namespace

TMusicErrors::TMusicErrors(QWidget* owner) : QObject(owner), owner_(owner) {}

bool TMusicErrors::ownerOnScreen() const
{
    const QWindow* window = owner_->windowHandle();
    return window != nullptr && window->isExposed();
}

void TMusicErrors::show(const QString& text)
{
    if (!box_.isNull()) {
        showPlainText(box_, text);
        box_->raise();
        box_->activateWindow();
        return;
    }
    if (ownerOnScreen()) {
        showNow(text);
        return;
    }
    // Shown earlier, the window would map over it under a window manager: wait for the window's first expose.
    pending_ = text;
    if (!watching_) {
        owner_->winId();  // makes the window handle that the expose arrives at
        owner_->windowHandle()->installEventFilter(this);
        watching_ = true;
    }
}

bool TMusicErrors::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == owner_->windowHandle() && ownerOnScreen()) {
        watched->removeEventFilter(this);
        watching_ = false;
        // After the expose has been handled, so that the window is drawn beneath the box.
        QTimer::singleShot(0, this, [this] {
            if (!pending_.isEmpty()) {
                showNow(std::exchange(pending_, QString()));
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

void TMusicErrors::showNow(const QString& text)
{
    if (!box_.isNull()) {
        show(text);
        return;
    }
    // Parented to the window so it never outlives it and stays above it.
    auto* box = new CentredBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), QString(),
                                QMessageBox::Ok, owner_);
    makeGameBox(box);
    showPlainText(box, text);
    box->setObjectName("MusicError");
    // A dialog's decorations: a title and a close button, nothing to maximise or minimise.
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Not modal: a failure of the music never stops the game, its keys included.
    box->setWindowModality(Qt::NonModal);
    box_ = box;
    box->show();
    box->raise();
    box->activateWindow();
}

}  // namespace marvoke
