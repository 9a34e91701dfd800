// For window tests: when the window's event loop stops turning for longer than a limit, prints where the window's
// thread is at that moment (a backtrace on stderr), so that a stall seen once under load names its cause.
#pragma once

#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include <pthread.h>

namespace marvoke {

class StallWitness {
public:
    // Made on the window's thread, which it watches until it is destroyed there.
    explicit StallWitness(std::chrono::milliseconds limit);
    ~StallWitness();
    StallWitness(const StallWitness&) = delete;
    StallWitness& operator=(const StallWitness&) = delete;

    // How many stalls past the limit were caught, each with its backtrace printed.
    int caught() const { return caught_.load(); }

private:
    void watch();

    QTimer beat_;
    std::atomic<long long> lastBeatNs_;
    std::atomic<bool> stop_{false};
    std::atomic<int> caught_{0};
    std::chrono::milliseconds limit_;
    pthread_t watched_;
    std::thread watcher_;
};

}  // namespace marvoke
