// The IPv6 bridges: non-blocking UDP sockets, a datagram in for a datagram out, nothing parsed or changed.
#include "net/bridge.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace marvoke::net {

namespace {

// ENet never sends a datagram larger than its largest MTU; anything larger is not ENet's and is dropped.
constexpr std::size_t maxDatagram = 4096;

// Non-blocking, because pump() reads until nothing is waiting and must come back at once. On
// failure it returns -1 and leaves errno for the caller's message.
int udpSocket(int family)
{
    return ::socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// A socket on 127.0.0.1 (any free port) that takes datagrams only from 127.0.0.1:peerPort and sends only there.
int loopbackTowards(std::uint16_t peerPort, std::uint16_t& ownPort)
{
    const int fd = udpSocket(AF_INET);
    if (fd < 0) {
        return -1;
    }
    // The port stays 0 here, so bind() lets the kernel pick a free one. The copy `to` is taken
    // before that and differs just in its port.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sockaddr_in to = a;
    to.sin_port = htons(peerPort);
    socklen_t len = sizeof a;
    // The order matters: bind() fixes the source address ENet will see, connect() then limits the
    // socket to that one peer, and getsockname() reads back the port the kernel picked. It
    // overwrites `a`, which is why ownPort is taken from there.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 ||
        ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(fd);
        return -1;
    }
    ownPort = ntohs(a.sin_port);
    return fd;
}

// What receive() found.
constexpr long nothingWaiting = -1;
// Both codes are negative, so a result of 0 remains a real, empty datagram that is passed on like
// the others.
constexpr long skipped = -2;  // an error said once, a datagram too large for ENet or not from an IPv6 peer

// One datagram from fd into buf: its size, or one of the two above.
long receive(int fd, std::array<std::uint8_t, maxDatagram>& buf, sockaddr_in6* from = nullptr)
{
    socklen_t len = sizeof(sockaddr_in6);
    // With MSG_TRUNC the kernel returns the datagram's full length even when buf was too small. A
    // 5000-byte datagram gives n = 5000 against a buffer of 4096, and that is how the size check
    // below notices it.
    const long n = ::recvfrom(fd, buf.data(), buf.size(), MSG_TRUNC, reinterpret_cast<sockaddr*>(from),
                              from != nullptr ? &len : nullptr);
    if (n < 0) {
        // A refusal is an earlier datagram that found no one listening: said once, the socket goes on.
        return errno == ECONNREFUSED || errno == EINTR ? skipped : nothingWaiting;
    }
    // The sender is checked just when the caller asked for it. The connected sockets pass no
    // `from`, since the kernel already filters their senders.
    if (n > static_cast<long>(buf.size()) ||
        (from != nullptr && (len != sizeof(sockaddr_in6) || from->sin6_family != AF_INET6))) {
        return skipped;
    }
    return n;
}

// Compares field by field rather than the whole struct, so a differing flow label does not make
// one peer look like two. The scope counts, because the same link-local address may exist on two
// interfaces.
bool samePeer(const sockaddr_in6& a, const sockaddr_in6& b)
{
    return a.sin6_port == b.sin6_port && a.sin6_scope_id == b.sin6_scope_id &&
           std::memcmp(&a.sin6_addr, &b.sin6_addr, sizeof a.sin6_addr) == 0;
}

}  // namespace

Bridge::~Bridge() = default;

// With waitMs at 0 or below the poll is skipped and this is a plain pump. The result of poll() is
// not looked at: after a timeout or an interruption pump() finds nothing and returns, and it also
// closes idle slots.
void Bridge::wait(int alsoFd, int waitMs)
{
    if (waitMs > 0) {
        // Room for the larger bridge: its IPv6 socket, one socket per slot and alsoFd, so 1 + 20 +
        // 1 = 22 entries.
        std::array<pollfd, HostBridge::slotCount + 2> fds{};
        const std::span<const int> own = sockets();
        std::size_t n = 0;
        for (const int fd : own) {
            fds[n++] = {fd, POLLIN, 0};
        }
        fds[n++] = {alsoFd, POLLIN, 0};
        ::poll(fds.data(), n, waitMs);
    }
    pump(Clock::now());
}

std::unique_ptr<HostBridge> HostBridge::open(std::uint16_t port, std::uint16_t enetPort, Keep keep,
                                             std::string& error)
{
    // The constructor is private, so std::make_unique cannot reach it. From here on an early
    // return destroys the half-built bridge, and the destructor closes whatever was opened.
    std::unique_ptr<HostBridge> b(new HostBridge);
    b->six_ = udpSocket(AF_INET6);
    if (b->six_ < 0) {
        error = std::string("IPv6 is not available here: ") + std::strerror(errno);
        return nullptr;
    }
    // IPv6 only: the IPv4 port stays ENet's own.
    const int one = 1;
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_any;
    a.sin6_port = htons(port);
    // IPV6_V6ONLY has to be set before bind(). Without it the IPv6 socket could claim the IPv4
    // side of the port as well and collide with ENet's socket.
    if (::setsockopt(b->six_, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one) != 0 ||
        ::bind(b->six_, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        error = "Cannot listen on IPv6 UDP port " + std::to_string(port) + ": " + std::strerror(errno);
        return nullptr;
    }
    b->enetPort_ = enetPort;
    b->keep_ = std::move(keep);
    // Puts six_ into fds_ before the first wait(), and makes count_ at least 1, which inUse()
    // relies on.
    b->refreshSockets();
    return b;
}

HostBridge::~HostBridge()
{
    for (Slot& s : slots_) {
        close(s);
    }
    if (six_ >= 0) {
        ::close(six_);
    }
}

// Resetting the slot puts fd back to -1, the mark of a free slot. This leaves fds_ as it was, so
// whoever closes a slot while the bridge lives on has to call refreshSockets() afterwards.
void HostBridge::close(Slot& s)
{
    if (s.fd >= 0) {
        ::close(s.fd);
    }
    s = Slot{};
}

// Rebuilds the list that wait() polls: six_ first, then the open slots without gaps.
void HostBridge::refreshSockets()
{
    count_ = 0;
    fds_[count_++] = six_;
    for (const Slot& s : slots_) {
        if (s.fd >= 0) {
            fds_[count_++] = s.fd;
        }
    }
}

// Finds the peer's slot or gives it one. The whole array is searched before a free slot is used,
// because the peer may sit behind a gap left by a closed one. Null means the datagram is dropped.
HostBridge::Slot* HostBridge::slotFor(const sockaddr_in6& peer, Clock::time_point now)
{
    Slot* free = nullptr;
    Slot* oldest = nullptr;
    for (Slot& s : slots_) {
        if (s.fd < 0) {
            free = free != nullptr ? free : &s;
        } else if (samePeer(s.peer, peer)) {
            // Slots the session wants kept are passed over. With no keep_ function, any taken slot
            // may make way.
            return &s;
        } else if ((!keep_ || !keep_(s.loopbackPort)) && (oldest == nullptr || s.lastHeard < oldest->lastHeard)) {
            oldest = &s;
        }
    }
    if (free == nullptr) {
        // Every slot is taken: the stranger heard from longest ago makes room, so that a new peer is always
        // heard while the session's own peers keep theirs.
        if (oldest == nullptr) {
            // All slots are taken and wanted, so the newcomer gets nothing; it can be considered
            // again with its next datagram.
            return nullptr;
        }
        close(*oldest);
        ++evictions_;
        free = oldest;
    }
    free->fd = loopbackTowards(enetPort_, free->loopbackPort);
    if (free->fd < 0) {
        *free = Slot{};
        return nullptr;
    }
    free->peer = peer;
    free->lastHeard = now;
    refreshSockets();
    return free;
}

// Peers' datagrams go to ENet first, then ENet's go out to the peers. The caller supplies `now`,
// so one time serves for the whole turn.
void HostBridge::pump(Clock::time_point now)
{
    std::array<std::uint8_t, maxDatagram> buf{};
    for (int i = 0; i < bridgeBurst; ++i) {
        sockaddr_in6 from{};
        const long n = receive(six_, buf, &from);
        if (n == nothingWaiting) {
            break;
        }
        if (n == skipped) {
            // A skipped datagram still uses up one of the 64 rounds, so a flood of unusable ones
            // is bounded too.
            continue;
        }
        Slot* s = slotFor(from, now);
        if (s != nullptr) {
            s->lastHeard = now;
            ::send(s->fd, buf.data(), static_cast<std::size_t>(n), 0);
        }
    }
    bool closed = false;
    for (Slot& s : slots_) {
        for (int i = 0; i < bridgeBurst && s.fd >= 0; ++i) {
            const long n = receive(s.fd, buf);
            if (n == nothingWaiting) {
                break;
            }
            if (n == skipped) {
                continue;
            }
            ::sendto(six_, buf.data(), static_cast<std::size_t>(n), 0, reinterpret_cast<const sockaddr*>(&s.peer),
                     sizeof s.peer);
        }
        // lastHeard moves just when the peer sends, so ENet's own sending does not keep a silent
        // peer's slot. A silence of exactly 10 s is still allowed. keep_ is not asked here.
        if (s.fd >= 0 && now - s.lastHeard > idleLimit) {
            close(s);
            closed = true;
        }
    }
    if (closed) {
        refreshSockets();
    }
}

bool HostBridge::carries(std::uint16_t loopbackPort) const
{
    for (const Slot& s : slots_) {
        // The fd check keeps free slots out, whose loopbackPort is 0.
        if (s.fd >= 0 && s.loopbackPort == loopbackPort) {
            return true;
        }
    }
    return false;
}

std::size_t HostBridge::inUse() const
{
    // six_ is counted in count_ but belongs to no peer. With three peers count_ is 4 and this
    // gives 3.
    return count_ - 1;
}

std::unique_ptr<JoinBridge> JoinBridge::open(const IpAddress& host, std::uint16_t port, std::uint16_t enetPort,
                                             std::string& error)
{
    std::unique_ptr<JoinBridge> b(new JoinBridge);
    b->fds_[0] = loopbackTowards(enetPort, b->loopbackPort_);
    b->fds_[1] = udpSocket(AF_INET6);
    if (b->fds_[0] < 0 || b->fds_[1] < 0) {
        error = std::string("Cannot open a UDP socket: ") + std::strerror(errno);
        return nullptr;
    }
    sockaddr_in6 to{};
    to.sin6_family = AF_INET6;
    // Copies all 16 bytes, so `host` must be an IPv6 address; an IPv4 one fills just the first
    // four.
    std::memcpy(&to.sin6_addr, host.bytes.data(), sizeof to.sin6_addr);
    // A link-local address is ambiguous without its interface; the scope says which one to use.
    to.sin6_scope_id = host.scope;
    to.sin6_port = htons(port);
    // Connected: the kernel passes only the host's datagrams.
    if (::connect(b->fds_[1], reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    return b;
}

JoinBridge::~JoinBridge()
{
    for (const int fd : fds_) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void JoinBridge::pump(Clock::time_point)
{
    std::array<std::uint8_t, maxDatagram> buf{};
    // The two sockets are each other's target: what comes from fds_[0] leaves by fds_[1], and 1 -
    // from turns that round on the second pass.
    for (std::size_t from = 0; from < fds_.size(); ++from) {
        for (int i = 0; i < bridgeBurst; ++i) {
            const long n = receive(fds_[from], buf);
            if (n == nothingWaiting) {
                break;
            }
            if (n == skipped) {
                continue;
            }
            ::send(fds_[1 - from], buf.data(), static_cast<std::size_t>(n), 0);
        }
    }
}

}  // namespace marvoke::net
