// Meeting the other player through an XMPP server (libstrophe): anonymous sign-in, the multi-user chat service
// found by service discovery, a room named by the invite code, STUN/TURN from external service discovery, and
// one checked, bounded description sent each way, confirmed by a key only the two players can derive from the code.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/online/codekeys.h"
#include "net/online/link.h"
#include "net/online/path.h"
#include "net/online/seal.h"

namespace marvoke::online {

// What each side tells the other: its public key and its ICE candidates, with the tag that confirms both.
struct Description {
    PublicKey key{};
    std::string sdp;
    ConfirmTag tag{};
};
constexpr std::size_t maxDescriptionBytes = 6000;

// The description as sent in a stanza, and back; empty when the text is no valid description.
std::string encodeDescription(const Description& d);
std::optional<Description> decodeDescription(std::string_view text);

// The other player's description as it arrived, checked: well formed, and tagged with the code's confirmation key
// for the side it claims to come from.
enum class OfferFault { none, unreadable, tampered };
struct [[nodiscard]] Offer {
    std::optional<Description> description;
    OfferFault fault = OfferFault::none;
    bool ok() const { return fault == OfferFault::none; }
};
Offer readOffer(std::string_view text, const CodeKeys& keys, Side sender);

class Signalling {
public:
    struct Events {  // called on the signalling thread
        std::function<void(const std::string& code)> hosted;
        std::function<void(const Services& services)> met;
        std::function<void(const Description& d)> described;
        std::function<void(const std::string& message)> failed;
    };
    Signalling(const LinkConfig& config, Events events);
    ~Signalling();
    Signalling(const Signalling&) = delete;
    Signalling& operator=(const Signalling&) = delete;

    // Sends this side's description to the other player once both are in the room; from any thread.
    void describe(const Description& d);

    struct Counters {
        std::uint64_t stanzasSent = 0, stanzasReceived = 0, bytesSent = 0, bytesReceived = 0;
    };
    Counters counters() const;

    struct State;  // the signalling thread's own, behind libstrophe's callbacks

private:
    void run();
    LinkConfig config_;
    Events events_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::optional<Description> outgoing_;
    Counters counters_;
    std::thread thread_;
    friend struct State;
};

}  // namespace marvoke::online
