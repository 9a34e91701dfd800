// A held match over an invite code finds its way back: new links until one has a path, then the reconnect.
#include "net/online/comeback.h"

#include <algorithm>

#include "net/session.h"

namespace marvoke::online {

namespace {

// A link still signing in after this long is stuck behind a connection attempt made while the line was down
// (the system waits seconds between its retries): a new one is quicker.
constexpr auto signInLimit = std::chrono::seconds(4);
// After a failed try: the server may be unreachable for a while yet, or the host gone for good (then each try
// costs the server a sign-in): the pause doubles from a second up to two.
constexpr auto retryPause = std::chrono::seconds(1);
constexpr int maxDoublings = 1;
// Once a new path is given to the session, its reconnect has this long before another path is looked for.
constexpr auto reconnectLimit = std::chrono::seconds(8);

}  // namespace

Comeback::Comeback(const LinkConfig& config) : config_(config) {}

Comeback::~Comeback()
{
    retire(std::move(fresh_));
    for (Closing& c : closing_) {
        c.thread.join();
    }
}

void Comeback::retire(std::unique_ptr<Link> link)
{
    if (!link) {
        return;
    }
    closing_.erase(std::remove_if(closing_.begin(), closing_.end(),
                                  [](Closing& c) {
                                      if (!*c.done) {
                                          return false;
                                      }
                                      c.thread.join();
                                      return true;
                                  }),
                   closing_.end());
    auto done = std::make_shared<std::atomic<bool>>(false);
    closing_.push_back(Closing{std::thread([l = std::move(link), done]() mutable {
                                   l.reset();
                                   *done = true;
                               }),
                               done});
}

void Comeback::stop()
{
    retire(std::move(fresh_));
    held_ = false;
}

void Comeback::startTry(Clock::time_point now)
{
    std::string error;
    fresh_ = openLink(config_, error);
    freshSince_ = now;
    ++tries_;
}

std::unique_ptr<Link> Comeback::service(net::Session& session)
{
    const auto now = Clock::now();
    const bool holding = session.role() == net::Role::join && session.holding().has_value();
    if (!holding) {
        held_ = false;
        retire(std::move(fresh_));
        return nullptr;
    }
    if (!held_) {
        held_ = true;
        nextTry_ = now;
        failures_ = 0;
    }
    if (!fresh_) {
        if (now >= nextTry_) {
            startTry(now);
        }
        return nullptr;
    }
    const LinkStatus st = fresh_->status();
    if (st.stage == Stage::failed || (st.stage == Stage::signingIn && now - freshSince_ > signInLimit)) {
        returnXmppBytes_ += st.xmppBytesSent + st.xmppBytesReceived;
        retire(std::move(fresh_));
        if (st.stage == Stage::failed) {
            nextTry_ = now + retryPause * (1 << std::min(failures_, maxDoublings));
            ++failures_;
        } else {
            nextTry_ = now;
        }
        return nullptr;
    }
    if (st.stage == Stage::connected && st.loopbackPort != 0) {
        session.retarget(st.loopbackPort);
        returnXmppBytes_ += st.xmppBytesSent + st.xmppBytesReceived;
        ++returns_;
        nextTry_ = now + reconnectLimit;
        return std::move(fresh_);
    }
    return nullptr;
}

}  // namespace marvoke::online
