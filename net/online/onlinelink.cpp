// The link itself: signalling, the paths and the keys put together; and the module's entry point.
#include <sodium.h>
#include <strophe.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>

#include "net/online/link.h"
#include "net/online/path.h"
#include "net/online/seal.h"
#include "net/online/signalling.h"

namespace marvoke::online {

namespace {

using Clock = std::chrono::steady_clock;

// One path with its own keys: the joiner has one, the host one per newcomer who knows the code.
struct Peer {
    PeerId id = 0;
    KeyPair keys;
    std::unique_ptr<PathFinder> path;
    std::atomic<bool> found{false};  // set on the path's own thread
    std::atomic<bool> failed{false};
    Clock::time_point since = Clock::now();
};

class OnlineLink final : public Link {
public:
    explicit OnlineLink(const LinkConfig& config) : config_(config), began_(Clock::now())
    {
        signalling_ = std::make_unique<Signalling>(
            config, Signalling::Events{
                        [this](const std::string& code) {
                            std::lock_guard lock(mutex_);
                            status_.code = code;
                            status_.stage = Stage::waiting;
                        },
                        [this](PeerId id, const Services& s) { met(id, s); },
                        [this](PeerId id, const Description& d) { described(id, d); },
                        [this](PeerId id) { departed(id); },
                        [this] { upkeep(); },
                        [this](const std::string& m) { failed(m); }});
    }

    ~OnlineLink() override
    {
        // The signalling goes first: nothing it hears may reach a path once that is gone.
        signalling_.reset();
        std::lock_guard lock(pathsMutex_);
        peers_.clear();
    }

    LinkStatus status() const override
    {
        LinkStatus s;
        {
            std::lock_guard lock(mutex_);
            s = status_;
        }
        {
            std::lock_guard lock(pathsMutex_);
            PathFinder::Counters c = gone_;
            for (const auto& p : peers_) {
                const PathFinder::Counters n = p->path->counters();
                c.sealedSent += n.sealedSent;
                c.openedReceived += n.openedReceived;
                c.dropped += n.dropped;
                c.bytesSent += n.bytesSent;
                c.bytesReceived += n.bytesReceived;
                if (p->found) {
                    const PathFinder::Found f = p->path->found();
                    s.paths.push_back(PathInfo{p->path->loopbackPort(), f.path, f.ipv6, f.pair});
                }
            }
            s.sealedSent = c.sealedSent;
            s.openedReceived = c.openedReceived;
            s.dropped = c.dropped;
            s.bytesSent = c.bytesSent;
            s.bytesReceived = c.bytesReceived;
            s.newcomersTurnedAway = turnedAway_;
            if (s.stage == Stage::connected && config_.side == Side::join && !peers_.empty()) {
                s.loopbackPort = peers_.front()->path->loopbackPort();
            }
        }
        const Signalling::Counters x = signalling_->counters();
        s.xmppStanzasSent = x.stanzasSent;
        s.xmppStanzasReceived = x.stanzasReceived;
        s.xmppBytesSent = x.bytesSent;
        s.xmppBytesReceived = x.bytesReceived;
        return s;
    }

private:
    bool host() const { return config_.side == Side::host; }

    // A newcomer gets a path of its own unless too many are met at once or too many came lately.
    bool admit(Clock::time_point now)
    {
        while (!arrivals_.empty() && now - arrivals_.front() > arrivalWindow) {
            arrivals_.pop_front();
        }
        if (peers_.size() >= maxPaths || arrivals_.size() >= maxArrivals) {
            ++turnedAway_;
            return false;
        }
        arrivals_.push_back(now);
        return true;
    }

    void met(PeerId id, const Services& s)
    {
        {
            std::lock_guard lock(mutex_);
            if (status_.stage != Stage::connected) {
                status_.stage = host() ? Stage::waiting : Stage::connecting;
            }
        }
        std::lock_guard lock(pathsMutex_);
        if (host() && !admit(Clock::now())) {
            return;
        }
        auto peer = std::make_unique<Peer>();
        peer->id = id;
        Peer* p = peer.get();
        peer->path = std::make_unique<PathFinder>(
            host(), config_.relayOnly, host() ? config_.enetPort : 0,
            PathFinder::Events{
                [this, p](const std::string& sdp) { signalling_->describe(p->id, Description{p->keys.publicKey(), sdp}); },
                [this, p](Path kind, bool ipv6, const std::string& pair) { found(*p, kind, ipv6, pair); },
                [this, p](const std::string& m) {
                    p->failed = true;
                    // Until the first path is found the host meets its player as the joiner meets the host: a
                    // path that fails ends the link with its reason (once one is found, failed() keeps it).
                    failed(m);
                }});
        peers_.push_back(std::move(peer));
        p->path->start(s);
    }

    void described(PeerId id, const Description& d)
    {
        std::lock_guard lock(pathsMutex_);
        Peer* p = find(id);
        if (p == nullptr) {
            return;
        }
        std::optional<Sealer> sealer = Sealer::make(p->keys, d.key, host());
        if (!sealer) {
            if (host()) {
                p->failed = true;
            } else {
                failed("The other player's key was unusable.");
            }
            return;
        }
        p->path->setRemote(d.sdp, std::move(*sealer));
    }

    void departed(PeerId id)
    {
        // Once a path is found the server is no longer needed: a newcomer that left the room keeps it. One that
        // left before, while the host still waits for its player, was that player giving up (as failed() says
        // only then).
        bool gaveUp = false;
        {
            std::lock_guard lock(pathsMutex_);
            if (Peer* p = find(id); p != nullptr && !p->found) {
                p->failed = true;
                gaveUp = true;
            }
        }
        if (gaveUp) {
            failed("The other player left.");
        }
    }

    void found(Peer& p, Path kind, bool ipv6, const std::string& pair)
    {
        p.found = true;
        std::lock_guard lock(mutex_);
        status_.pair = pair;
        status_.stage = Stage::connected;
        status_.path = kind;
        status_.ipv6 = ipv6;
        if (status_.connectSeconds == 0) {
            status_.connectSeconds = std::chrono::duration<double>(Clock::now() - began_).count();
        }
    }

    // On the signalling thread: the host lets go of paths that failed, never connected within their time, or
    // carried nothing for a long while (their peer is gone or came back on another path).
    void upkeep()
    {
        if (!host()) {
            return;
        }
        const auto now = Clock::now();
        std::vector<std::unique_ptr<Peer>> dropped;
        {
            std::lock_guard lock(pathsMutex_);
            for (auto it = peers_.begin(); it != peers_.end();) {
                Peer& p = **it;
                // A path's own timer says when it gave up (and why); this is only in case it never does.
                const bool stale = p.found ? p.path->idleFor(now) > idleLimit
                                           : now - p.since > std::chrono::seconds(pathSeconds + 5);
                if (p.failed || stale) {
                    const PathFinder::Counters n = p.path->counters();
                    gone_.sealedSent += n.sealedSent;
                    gone_.openedReceived += n.openedReceived;
                    gone_.dropped += n.dropped;
                    gone_.bytesSent += n.bytesSent;
                    gone_.bytesReceived += n.bytesReceived;
                    dropped.push_back(std::move(*it));
                    it = peers_.erase(it);
                } else {
                    ++it;
                }
            }
        }
        // Closed outside the lock: giving a relay back may take up to a second.
        dropped.clear();
    }

    Peer* find(PeerId id)
    {
        for (auto& p : peers_) {
            if (p->id == id) {
                return p.get();
            }
        }
        return nullptr;
    }

    void failed(const std::string& m)
    {
        std::lock_guard lock(mutex_);
        // Once the path is found the server is no longer needed: losing it does not end the match.
        if (status_.stage == Stage::failed || status_.stage == Stage::connected) {
            return;
        }
        status_.stage = Stage::failed;
        status_.message = m;
    }

    // The player, eight spectators and a few still finding their path.
    static constexpr std::size_t maxPaths = 12;
    // Newcomers met within arrivalWindow: more wait until the window has moved on.
    static constexpr std::size_t maxArrivals = 8;
    static constexpr auto arrivalWindow = std::chrono::seconds(10);
    // A found path that carried nothing this long has lost its peer; ENet speaks every second on a live one.
    static constexpr auto idleLimit = std::chrono::seconds(20);

    LinkConfig config_;
    Clock::time_point began_;
    mutable std::mutex mutex_;
    LinkStatus status_;
    mutable std::mutex pathsMutex_;
    std::vector<std::unique_ptr<Peer>> peers_;
    std::deque<Clock::time_point> arrivals_;
    PathFinder::Counters gone_;
    std::uint64_t turnedAway_ = 0;
    std::unique_ptr<Signalling> signalling_;
};

}  // namespace

}  // namespace marvoke::online

// What the game looks up in the module once it is loaded.
extern "C" __attribute__((visibility("default"))) marvoke::online::Link*
marvoke_online_open(const marvoke::online::LinkConfig* config, std::string* error)
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = sodium_init() >= 0; xmpp_initialize(); });
    if (!ready) {
        *error = "The encryption library could not be set up.";
        return nullptr;
    }
    return new marvoke::online::OnlineLink(*config);
}
