// Watching a network match: a connection to its host that greets as a spectator, takes the match so far and
// then each confirmed tick as a replay stream, and gives back the ticks' inputs in order. It never sends input.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/tick.h"
#include "net/bridge.h"
#include "net/lookup.h"
#include "net/session.h"
#include "replay/replayfile.h"

namespace marvoke::net {

class Spectator {
public:
    static std::unique_ptr<Spectator> watch(const std::string& address, std::uint16_t port,
                                            const SessionConfig& config, std::string& error);
    ~Spectator();
    Spectator(const Spectator&) = delete;
    Spectator& operator=(const Spectator&) = delete;

    // Handles what arrived (a bounded amount), says how far it got; waits up to waitMs for the first event.
    void service(int waitMs = 0);

    Phase phase() const { return phase_; }
    EndReason endReason() const { return end_; }
    const std::string& status() const { return status_; }

    // The match's start, once its stream has begun.
    bool started() const { return stream_.started(); }
    const replay::ReplayHeader& header() const { return stream_.header(); }
    // The next tick's input, when it has arrived.
    std::optional<TickInput> next();
    std::uint32_t played() const { return given_; }
    // Ticks that have arrived and wait to be played (counted up to a few hundred): many while catching up.
    std::size_t pending() const { return ready_.size(); }
    // The match is over and every one of its ticks has been given out.
    bool finished() const { return endTicks_ && given_ >= *endTicks_; }
    std::uint64_t bytesReceived() const;
    std::uint64_t bytesSent() const;
    bool closed() const { return peer_ == nullptr; }

private:
    using Clock = std::chrono::steady_clock;
    explicit Spectator(const SessionConfig& config) : config_(config) {}
    void onReceive(std::span<const std::uint8_t> bytes);
    void onDisconnect(std::uint32_t data);
    void fail(EndReason reason, std::string status);
    bool connect();
    // Points the connection at the address tried (through the bridge for IPv6) and connects; false if it cannot.
    bool aimAt(std::size_t index);
    // The address tried found no game: the next one that can be tried, if any (true).
    bool nextAddress();
    void pollLookup();
    void fill();
    // Sends what ENet has queued, over the bridge too.
    void flush();

    // A match that has not begun yet is asked again this often, for this long.
    static constexpr auto retryEvery = std::chrono::milliseconds(500);
    static constexpr auto retryFor = std::chrono::seconds(30);

    SessionConfig config_;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    std::unique_ptr<Bridge> bridge_;  // towards an IPv6 host
    Phase phase_ = Phase::waiting;
    EndReason end_ = EndReason::none;
    std::string status_;
    std::string where_;
    std::uint16_t port_ = 0;
    std::string lookupName_;
    std::optional<NameLookup> lookup_;
    std::vector<IpAddress> addresses_;  // the host's, as given or as its name was found
    std::size_t tried_ = 0;
    std::uint32_t addressHost_ = 0;  // the host's address as ENet keeps it, for asking again
    std::uint16_t addressPort_ = 0;
    bool connected_ = false;
    bool everAnswered_ = false;  // the host has refused us for want of a match: it is there
    std::optional<Clock::time_point> retryAt_;
    Clock::time_point retryUntil_{};
    Clock::time_point deadline_{};
    Clock::time_point lastHeard_{};
    Clock::time_point lastAck_{};
    Clock::time_point lastService_{};  // when this side last looked for what arrived
    replay::ReplayStream stream_;
    SettingValues last_;
    std::optional<std::uint32_t> endTicks_;
    std::deque<TickInput> ready_;  // decoded ahead of play, a bounded number
    std::uint32_t given_ = 0;
    std::uint64_t sentBefore_ = 0;  // through the sockets of earlier attempts
    std::uint64_t receivedBefore_ = 0;
};

}  // namespace marvoke::net
