// The strip over the game area while a replay plays: what is playing and how far, its speed, pause and stop.
#pragma once

#include <QFrame>

class QButtonGroup;
class QLabel;
class QPushButton;

namespace marvoke {

class TReplayBar : public QFrame {
    Q_OBJECT
public:
    explicit TReplayBar(QWidget* parent = nullptr);

    // Back to real speed, not paused, at the start of `ticks` ticks.
    void reset(int ticks);
    void setprogress(int played, int total);
    QString text() const;

    QPushButton* speedbutton(int speed) const;  // 1, 2 or 4
    QPushButton* pausebutton() const { return pause_; }
    QPushButton* stopbutton() const { return stop_; }

signals:
    void speedchanged(int speed);
    void pausechanged(bool paused);
    void stopped();

private:
    QLabel* label_;
    QButtonGroup* speeds_;
    QPushButton* pause_;
    QPushButton* stop_;
};

}  // namespace marvoke
