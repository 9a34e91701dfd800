// Meeting the other player through an XMPP server (libstrophe): anonymous sign-in, the multi-user chat service
// found by service discovery, a room named by the invite code and closed by a password made from it, STUN/TURN
// from external service discovery, and one checked, bounded description sent each way per meeting, confirmed by
// a key only those who know the code can derive. The host stays in its room for the whole match, so a returning
// joiner or a spectator who knows the code meets it too.
#pragma once

#include <atomic>
#include <cstdint>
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

// The host's room keeps track of at most this many others at once; more are not met.
constexpr std::size_t maxOccupants = 24;
// Who is met in the room: on the joiner always the host (0), on the host a number for each newcomer.
using PeerId = std::uint32_t;

class Signalling {
public:
    struct Events {  // called on the signalling thread
        std::function<void(const std::string& code)> hosted;
        // Someone to make a path with is in the room: on the joiner the host, on the host each newcomer.
        std::function<void(PeerId peer, const Services& services)> met;
        std::function<void(PeerId peer, const Description& d)> described;
        // A newcomer left the room, or sent what cannot be used (host only).
        std::function<void(PeerId peer)> departed;
        // Once each turn of the signalling thread, for the owner's own upkeep.
        std::function<void()> turn;
        std::function<void(const std::string& message)> failed;
    };
    Signalling(const LinkConfig& config, Events events);
    ~Signalling();
    Signalling(const Signalling&) = delete;
    Signalling& operator=(const Signalling&) = delete;

    // Sends this side's description to `peer` once both are in the room; from any thread.
    void describe(PeerId peer, const Description& d);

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
    std::vector<std::pair<PeerId, Description>> outgoing_;
    Counters counters_;
    std::thread thread_;
    friend struct State;
};

}  // namespace marvoke::online
