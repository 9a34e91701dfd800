// Host names looked up off the caller's thread, with a limit: the system's resolver may block for many seconds,
// and the window and the headless peers must go on ticking meanwhile.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/address.h"

namespace marvoke::net {

// What a name lookup found: its addresses of either family, in the order to try them, or why there are none.
struct Resolved {
    std::vector<IpAddress> addresses;
    std::string error;
};
// Looks a host name up; it may take as long as the system's resolver does, and runs on a thread of its own.
using Resolver = std::function<Resolved(const std::string& name)>;
// At most this many of a name's addresses are tried.
constexpr std::size_t maxAddresses = 4;
// The system's resolver: IPv4 and IPv6 addresses, at most maxAddresses of them.
Resolved systemResolver(const std::string& name);

// A name's addresses are tried in turn, each for its share of the connect limit, but never less than this.
constexpr std::chrono::milliseconds minAttempt{1500};
std::chrono::milliseconds attemptLimit(std::chrono::milliseconds connectLimit, std::size_t addresses);

class NameLookup {
public:
    // Starts the lookup on a detached thread, which shares only the answer's slot and may outlive this object.
    NameLookup(const std::string& name, const Resolver& resolver, std::chrono::milliseconds limit);
    // Nothing while the answer is awaited; then the addresses, or why there are none ("no answer within 5 s"
    // once the limit is over). Given once.
    std::optional<Resolved> poll();

private:
    struct Answer;
    std::shared_ptr<Answer> answer_;
    std::chrono::steady_clock::time_point deadline_;
    std::chrono::milliseconds limit_;
};

}  // namespace marvoke::net
