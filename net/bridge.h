// ENet 1.3 speaks IPv4 only: these bridges carry its datagrams, unchanged, between ENet on 127.0.0.1 and peers
// over IPv6. The host's listens on [::]:PORT beside ENet's IPv4 socket and gives each IPv6 peer a loopback
// socket of its own towards ENet, so ENet tells them apart as it tells IPv4 peers apart; the joiner's gives its
// ENet a loopback port to connect to, behind which is the one IPv6 host. No threads: the session that owns a
// bridge pumps it in each of its turns, right before ENet reads and right after ENet sends, so the bridge adds
// no wait of its own and ENet's timing is the same on both families.
#pragma once

#include <netinet/in.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "net/address.h"

namespace marvoke::net {

// Datagrams moved each way per pump and socket: a flood cannot hold the caller's turn.
constexpr int bridgeBurst = 64;

class Bridge {
public:
    using Clock = std::chrono::steady_clock;
    virtual ~Bridge();
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;
    // Moves what has arrived on either side, a bounded amount.
    virtual void pump(Clock::time_point now) = 0;
    // Waits up to waitMs for a datagram on any of the bridge's sockets or on `alsoFd` (ENet's), then pumps.
    void wait(int alsoFd, int waitMs);

protected:
    Bridge() = default;
    // The sockets to wait on; the span is valid until the next pump.
    virtual std::span<const int> sockets() const = 0;
};

// The host's side: [::]:port for IPv6 peers, each given a socket on 127.0.0.1 towards ENet at enetPort.
class HostBridge final : public Bridge {
public:
    // Whether the session still wants the peer ENet sees at 127.0.0.1:port (its player, a spectator, a newcomer
    // still greeting): such a slot is never taken for another peer.
    using Keep = std::function<bool(std::uint16_t loopbackPort)>;
    // As many IPv6 peers at a time as the host has ENet slots.
    static constexpr std::size_t slotCount = 20;
    // A peer that sends nothing for this long gives its slot back (ENet has long let it go by then).
    static constexpr auto idleLimit = std::chrono::seconds(10);

    // Null, with `error` set, when IPv6 cannot be used here (no IPv6, or the port taken on IPv6).
    static std::unique_ptr<HostBridge> open(std::uint16_t port, std::uint16_t enetPort, Keep keep,
                                            std::string& error);
    ~HostBridge() override;
    void pump(Clock::time_point now) override;

    // The peer ENet sees at 127.0.0.1:loopbackPort came over IPv6.
    bool carries(std::uint16_t loopbackPort) const;
    std::size_t inUse() const;
    // Peers that took a slot from another because every slot was in use.
    std::uint64_t evictions() const { return evictions_; }

private:
    struct Slot {
        int fd = -1;
        std::uint16_t loopbackPort = 0;
        sockaddr_in6 peer{};
        Clock::time_point lastHeard{};
    };
    HostBridge() = default;
    std::span<const int> sockets() const override { return {fds_.data(), count_}; }
    Slot* slotFor(const sockaddr_in6& peer, Clock::time_point now);
    void close(Slot& s);
    void refreshSockets();

    int six_ = -1;
    std::uint16_t enetPort_ = 0;
    Keep keep_;
    std::array<Slot, slotCount> slots_{};
    std::array<int, slotCount + 1> fds_{};
    std::size_t count_ = 0;
    std::uint64_t evictions_ = 0;
};

// The joiner's side: its ENet (on enetPort) connects to loopbackPort(), and the datagrams go to one IPv6 host.
class JoinBridge final : public Bridge {
public:
    static std::unique_ptr<JoinBridge> open(const IpAddress& host, std::uint16_t port, std::uint16_t enetPort,
                                            std::string& error);
    ~JoinBridge() override;
    void pump(Clock::time_point now) override;
    std::uint16_t loopbackPort() const { return loopbackPort_; }

private:
    JoinBridge() = default;
    std::span<const int> sockets() const override { return {fds_.data(), fds_.size()}; }

    std::array<int, 2> fds_{-1, -1};  // the loopback socket ENet talks to, and the one towards the host
    std::uint16_t loopbackPort_ = 0;
};

}  // namespace marvoke::net
