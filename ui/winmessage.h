// The win messages: modal boxes that let the game tick on behind them, with a bound on how many stay open.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>

namespace marvoke {

namespace winboxes {
// Boxes open at the same time; a further win shows its text in the newest box instead of opening another.
constexpr int maxOpen = 3;
}  // namespace winboxes

// Each box is application-modal, so the keyboard goes to it and not to the game, but it is shown without a
// nested event loop: the caller (the tick) returns at once and the timer keeps firing.
class TWinMessages : public QObject {
    Q_OBJECT
public:
    explicit TWinMessages(QWidget* owner);

    void show(const QString& text);

    int openCount() const;
    QMessageBox* newest() const;

private:
    void forget(QMessageBox* box);

    QWidget* owner_;
    QList<QPointer<QMessageBox>> open_;  // oldest first
};

}  // namespace marvoke
