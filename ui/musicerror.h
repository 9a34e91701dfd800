// The music's error box: shown without a nested event loop and without modality, so the game keeps ticking
// and the players keep their keys while it is open; never before its window is on the screen, so that the
// window cannot cover it.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

namespace marvoke {

// One box at a time: an error while it is open replaces its text.
class TMusicErrors : public QObject {
    Q_OBJECT
public:
    explicit TMusicErrors(QWidget* owner);

    // Shows the box now, or once the window has first been drawn on the screen when it has not been yet.
    void show(const QString& text);
    // The open box, or null.
    QMessageBox* box() const { return box_.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ownerOnScreen() const;
    void showNow(const QString& text);

    QWidget* owner_;
    QPointer<QMessageBox> box_;
    QString pending_;  // the text of a box waiting for the window
    bool watching_ = false;
};

}  // namespace marvoke
