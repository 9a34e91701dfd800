// The lookup thread and its answer, and the system's resolver for both address families.
#include "net/lookup.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <mutex>
#include <thread>

namespace marvoke::net {

// Shared by the NameLookup and its detached thread through a shared_ptr, so it lives until the
// later of the two lets go. The mutex guards both other members; `given` is set by poll() alone.
struct NameLookup::Answer {
    std::mutex mutex;
    std::optional<Resolved> result;
    bool given = false;
};

Resolved systemResolver(const std::string& name)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Naming one socket type keeps getaddrinfo from listing the same address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* list = nullptr;
    const int r = getaddrinfo(name.c_str(), nullptr, &hints, &list);
    if (r != 0 || list == nullptr) {
        return {{}, r == 0 || r == EAI_NONAME || r == EAI_NODATA ? "no such host" : gai_strerror(r)};
    }
    // In the resolver's order (its preference between the families), each address once.
    Resolved found;
    for (const addrinfo* a = list; a != nullptr && found.addresses.size() < maxAddresses; a = a->ai_next) {
        const std::optional<IpAddress> ip = ipAddress(a->ai_addr);
        if (ip && std::find(found.addresses.begin(), found.addresses.end(), *ip) == found.addresses.end()) {
            found.addresses.push_back(*ip);
        }
    }
    freeaddrinfo(list);
    if (found.addresses.empty()) {
        found.error = "no address found";
    }
    return found;
}

// For example, 5000 ms over two addresses gives 2500 ms each. Over four the share would be 1250
// ms, so minAttempt raises it to 1500 ms and the attempts together may take 6000 ms. A single
// address gets the whole limit, even one below minAttempt.
std::chrono::milliseconds attemptLimit(std::chrono::milliseconds connectLimit, std::size_t addresses)
{
    if (addresses <= 1) {
        return connectLimit;
    }
    return std::max(minAttempt, connectLimit / static_cast<int>(addresses));
}

NameLookup::NameLookup(const std::string& name, const Resolver& resolver, std::chrono::milliseconds limit)
    : answer_(std::make_shared<Answer>()), deadline_(std::chrono::steady_clock::now() + limit), limit_(limit)
{
    // Everything is captured by value and `this` is not, because the NameLookup may be gone before
    // the resolver returns.
    std::thread([answer = answer_, resolver, name] {
        Resolved r = resolver ? resolver(name) : Resolved{{}, "no resolver"};
        if (r.addresses.size() > maxAddresses) {
            r.addresses.resize(maxAddresses);
        }
        if (r.addresses.empty() && r.error.empty()) {
            r.error = "no address found";
        }
        // Locked after the resolver has finished, so poll() does not wait for a slow lookup.
        const std::lock_guard<std::mutex> hold(answer->mutex);
        answer->result = std::move(r);
    }).detach();
}

std::optional<Resolved> NameLookup::poll()
{
    const std::lock_guard<std::mutex> hold(answer_->mutex);
    if (answer_->given) {
        return std::nullopt;
    }
    // The result is looked at before the clock: an answer that came after the deadline but before
    // this poll is still handed over.
    if (!answer_->result && std::chrono::steady_clock::now() < deadline_) {
        return std::nullopt;
    }
    answer_->given = true;
    if (!answer_->result) {
        // Whole seconds, rounded down: a limit of 5500 ms is reported as 5 s.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit_).count();
        return Resolved{{}, "no answer within " + std::to_string(seconds) + " s"};
    }
    return std::move(answer_->result);
}

}  // namespace marvoke::net
