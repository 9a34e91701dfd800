// The joiner's way back over an invite code: while its session holds a match whose path went silent, a fresh
// link is opened (signing in to the server again, a new path with new keys) and the session's reconnect is
// pointed at the new path's loopback port.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "net/online/link.h"

namespace marvoke::net {
class Session;
}

namespace marvoke::online {

class Comeback {
public:
    // `config`: what the match's first link was made from.
    explicit Comeback(const LinkConfig& config);
    ~Comeback();
    Comeback(const Comeback&) = delete;
    Comeback& operator=(const Comeback&) = delete;

    // Once each turn of the game's loop, after the session's own service: a new link once one found its path
    // and the session was pointed at it; the caller's old link is dead then, and goes to retire().
    [[nodiscard]] std::unique_ptr<Link> service(net::Session& session);
    // Ends a link off the caller's thread: its end waits for the server's and the relay's goodbyes.
    void retire(std::unique_ptr<Link> link);
    // The match is over: a try under way is let go (off the caller's thread too).
    void stop();

    // Paths found again for a held match, and what their signalling cost at the server.
    int returns() const { return returns_; }
    std::uint64_t returnXmppBytes() const { return returnXmppBytes_; }
    // Links opened for a return, those that found no path included.
    int tries() const { return tries_; }

private:
    using Clock = std::chrono::steady_clock;
    void startTry(Clock::time_point now);

    LinkConfig config_;
    std::unique_ptr<Link> fresh_;  // opened for the hold under way
    Clock::time_point freshSince_{};
    Clock::time_point nextTry_{};
    bool held_ = false;
    int returns_ = 0;
    int tries_ = 0;
    int failures_ = 0;  // tries that failed in this hold
    std::uint64_t returnXmppBytes_ = 0;
    // A link's end waits for its server and relay goodbyes: it happens off the game's thread.
    struct Closing {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Closing> closing_;
};

}  // namespace marvoke::online
