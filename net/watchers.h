// The spectators of a match, on the host: each gets the match so far as a replay stream at a bounded rate, then
// the ticks as they are confirmed; one that falls behind, goes quiet or misbehaves is dropped, never waited for.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "net/message.h"

typedef struct _ENetPeer ENetPeer;

namespace marvoke::net {

struct WatchLimits {
    std::size_t rate = 256 * 1024;   // bytes a second of the catch-up, to each spectator
    std::size_t window = 32 * 1024;  // bytes sent and not yet acknowledged
    std::chrono::milliseconds silence{3000};  // nothing heard: the spectator is gone or frozen
    std::chrono::milliseconds stuck{6000};    // its acknowledgement has not moved although bytes wait for it
    int messagesPerSecond = 40;               // it sends five; more is a flood
};

// Why a spectator was let go, as its disconnect tells it.
enum class WatchDrop : std::uint32_t { tooSlow = 5, misbehaved = 6, matchOver = 7 };

class Watchers {
public:
    using Clock = std::chrono::steady_clock;
    explicit Watchers(const WatchLimits& limits = {}) : limits_(limits) {}

    int count() const { return count_; }
    bool full() const { return count_ >= maxWatchers; }
    bool owns(const ENetPeer* peer) const;
    // A newcomer that greeted as a spectator; the caller has checked there is room.
    void add(ENetPeer* peer, Clock::time_point now);
    // A message from one of them; only acknowledgements are taken, anything else drops it.
    void receive(ENetPeer* peer, std::span<const std::uint8_t> bytes, Clock::time_point now);
    // It disconnected.
    void gone(ENetPeer* peer);
    // Sends each what it lacks of the stream (head, then body), within its rate and window; drops those that
    // stopped answering.
    void serve(std::span<const std::uint8_t> head, std::span<const std::uint8_t> body, Clock::time_point now);
    // The match is over after `ticks`: each gets the rest of the stream and the end, then is let go once that
    // has arrived.
    void end(std::span<const std::uint8_t> head, std::span<const std::uint8_t> body, std::uint32_t ticks);
    // Let go of everyone at once.
    void dropAll(WatchDrop why);
    // Spectators dropped so far, for the host's own record.
    int dropped() const { return dropped_; }
    const std::string& lastDrop() const { return lastDrop_; }

private:
    struct Seat {
        ENetPeer* peer = nullptr;
        std::size_t sent = 0;   // stream bytes sent
        std::size_t acked = 0;  // stream bytes it says it holds
        Clock::time_point heard{};
        Clock::time_point moved{};   // its acknowledgement last moved
        Clock::time_point lastSend{};
        Clock::time_point second{};  // the start of its current second of messages
        int messages = 0;
        double budget = 0;  // bytes it may be sent now
    };
    Seat* find(const ENetPeer* peer);
    void drop(Seat& s, WatchDrop why, const std::string& what);
    void sendTo(Seat& s, std::span<const std::uint8_t> head, std::span<const std::uint8_t> body, std::size_t upto);

    WatchLimits limits_;
    std::array<Seat, maxWatchers> seats_{};
    int count_ = 0;
    int dropped_ = 0;
    std::string lastDrop_;
};

}  // namespace marvoke::net
