// The music's error box: shown without a nested event loop and without modality, so the game keeps ticking
// and the players keep their keys while it is open.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>

namespace marvoke {

// One box at a time: an error while it is open replaces its text.
class TMusicErrors : public QObject {
    Q_OBJECT
public:
    explicit TMusicErrors(QWidget* owner);

    void show(const QString& text);
    // The open box, or null.
    QMessageBox* box() const { return box_.data(); }

private:
    QWidget* owner_;
    QPointer<QMessageBox> box_;
};

}  // namespace marvoke
