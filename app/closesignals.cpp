// A signal handler may do next to nothing: it writes one byte to a socket, and the event loop, told by a
// socket notifier, closes the windows.
#include "app/closesignals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace marvoke {

namespace {

constexpr std::array<int, 3> closingSignals{SIGTERM, SIGINT, SIGHUP};
// [0] is written by the handler, [1] read by the event loop.
std::array<int, 2> wakeup{-1, -1};

void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // A full socket already holds a wake-up; the byte may be dropped.
    static_cast<void>(!::write(wakeup[0], &byte, 1));
    errno = saved;
}

}  // namespace

bool closeWindowsOnSignals()
{
    if (wakeup[0] >= 0) {
        return true;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, wakeup.data()) != 0) {
        wakeup = {-1, -1};
        return false;
    }
    auto* notifier = new QSocketNotifier(wakeup[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        std::array<char, 64> drained{};
        while (::read(wakeup[1], drained.data(), drained.size()) > 0) {
        }
        QApplication::closeAllWindows();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool caught = true;
    for (const int s : closingSignals) {
        // A signal ignored by whoever started the game (nohup, a shell's background job) stays ignored.
        struct sigaction before {};
        if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) {
            continue;
        }
        caught = ::sigaction(s, &action, nullptr) == 0 && caught;
    }
    return caught;
}

}  // namespace marvoke
