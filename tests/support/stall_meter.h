// For window tests: the longest time the event loop went without turning.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace marvoke {

// The longest time the window's event loop went without turning, measured by a 5 ms timer.
class StallMeter {
public:
    StallMeter()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { longest_ = std::max(longest_, clock_.restart()); });
        clock_.start();
        timer_.start();
    }
    qint64 longestMs() const { return std::max(longest_, clock_.elapsed()); }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

}  // namespace marvoke
