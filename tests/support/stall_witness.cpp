// The stall witness: a 5 ms timer beats on the watched thread; a watcher thread that misses the beat past the
// limit signals the watched thread, whose handler writes its own backtrace to stderr.
#include "support/stall_witness.h"

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace marvoke {
namespace {

constexpr int witnessSignal = SIGUSR2;
constexpr int frames = 48;

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void writeBacktrace(int)
{
    // backtrace() and backtrace_symbols_fd() write no heap memory once backtrace() has run once (see below).
    void* at[frames];
    const int n = backtrace(at, frames);
    constexpr char head[] = "stall witness: the window's thread is at\n";
    [[maybe_unused]] const ssize_t w = ::write(STDERR_FILENO, head, sizeof head - 1);
    backtrace_symbols_fd(at, n, STDERR_FILENO);
}

}  // namespace

StallWitness::StallWitness(std::chrono::milliseconds limit)
    : lastBeatNs_(nowNs()), limit_(limit), watched_(pthread_self())
{
    void* warm[1];
    backtrace(warm, 1);  // loads the unwinder now, not inside the signal handler
    struct sigaction sa {};
    sa.sa_handler = writeBacktrace;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(witnessSignal, &sa, nullptr);
    beat_.setInterval(5);
    QObject::connect(&beat_, &QTimer::timeout, [this] { lastBeatNs_.store(nowNs()); });
    beat_.start();
    watcher_ = std::thread([this] { watch(); });
}

StallWitness::~StallWitness()
{
    stop_.store(true);
    watcher_.join();
}

void StallWitness::watch()
{
    const long long limitNs = std::chrono::duration_cast<std::chrono::nanoseconds>(limit_).count();
    long long reported = 0;  // the beat of the stall already reported: one backtrace per stall
    while (!stop_.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const long long beat = lastBeatNs_.load();
        if (nowNs() - beat > limitNs && beat != reported) {
            reported = beat;
            caught_.fetch_add(1);
            pthread_kill(watched_, witnessSignal);
        }
    }
}

}  // namespace marvoke
