// The link itself: signalling, the path and the keys put together; and the module's entry point.
#include <sodium.h>
#include <strophe.h>

#include <chrono>
#include <mutex>

#include "net/online/link.h"
#include "net/online/path.h"
#include "net/online/seal.h"
#include "net/online/signalling.h"

namespace marvoke::online {

namespace {

using Clock = std::chrono::steady_clock;

class OnlineLink final : public Link {
public:
    explicit OnlineLink(const LinkConfig& config) : config_(config), began_(Clock::now())
    {
        const bool host = config.side == Side::host;
        path_ = std::make_unique<PathFinder>(
            host, config.relayOnly, host ? config.enetPort : 0,
            PathFinder::Events{
                [this](const std::string& sdp) { signalling_->describe(Description{keys_.publicKey(), sdp}); },
                [this](Path p, bool ipv6, const std::string& pair) {
                    std::lock_guard lock(mutex_);
                    status_.pair = pair;
                    status_.stage = Stage::connected;
                    status_.path = p;
                    status_.ipv6 = ipv6;
                    status_.connectSeconds = std::chrono::duration<double>(Clock::now() - began_).count();
                },
                [this](const std::string& m) { failed(m); }});
        signalling_ = std::make_unique<Signalling>(
            config, Signalling::Events{
                        [this](const std::string& code) {
                            std::lock_guard lock(mutex_);
                            status_.code = code;
                            status_.stage = Stage::waiting;
                        },
                        [this](const Services& s) {
                            {
                                std::lock_guard lock(mutex_);
                                status_.stage = Stage::connecting;
                            }
                            path_->start(s);
                        },
                        [this](const Description& d) {
                            std::optional<Sealer> sealer =
                                Sealer::make(keys_, d.key, config_.side == Side::host);
                            if (!sealer) {
                                failed("The other player's key was unusable.");
                                return;
                            }
                            path_->setRemote(d.sdp, std::move(*sealer));
                        },
                        [this](const std::string& m) { failed(m); }});
    }

    ~OnlineLink() override
    {
        // The signalling goes first: nothing it hears may reach the path once that is gone.
        signalling_.reset();
        path_.reset();
    }

    LinkStatus status() const override
    {
        LinkStatus s;
        {
            std::lock_guard lock(mutex_);
            s = status_;
        }
        s.loopbackPort = s.stage == Stage::connected ? path_->loopbackPort() : 0;
        const PathFinder::Counters c = path_->counters();
        s.sealedSent = c.sealedSent;
        s.openedReceived = c.openedReceived;
        s.dropped = c.dropped;
        s.bytesSent = c.bytesSent;
        s.bytesReceived = c.bytesReceived;
        const Signalling::Counters x = signalling_->counters();
        s.xmppStanzasSent = x.stanzasSent;
        s.xmppStanzasReceived = x.stanzasReceived;
        s.xmppBytesSent = x.bytesSent;
        s.xmppBytesReceived = x.bytesReceived;
        return s;
    }

private:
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

    LinkConfig config_;
    Clock::time_point began_;
    KeyPair keys_;
    mutable std::mutex mutex_;
    LinkStatus status_;
    std::unique_ptr<PathFinder> path_;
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
