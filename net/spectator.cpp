// The spectator's connection: the greeting, the stream taken in order and acknowledged, and every way watching ends.
#include "net/spectator.h"

#include <enet/enet.h>

#include "net/bridge.h"
#include "net/socket.h"
#include "net/watchers.h"
#include "replay/tape.h"

namespace marvoke::net {

namespace {

// Once a watch is started, service() drives it: it polls a pending name lookup, takes ENet's
// events, handles timeouts and retries, acknowledges what came and flushes. Match bytes go into
// stream_, fill() decodes them into ready_, and next() hands them out one tick at a time. phase_
// goes from waiting to playing to ended, or straight to ended, and never leaves ended. peer_ is
// null whenever no connection is held, which switches the timeouts off while a lookup or a retry
// is pending.
constexpr int eventsPerTurn = 64;
constexpr auto ackInterval = std::chrono::milliseconds(200);
constexpr std::size_t readAhead = 512;

}  // namespace

std::unique_ptr<Spectator> Spectator::watch(const std::string& address, std::uint16_t port,
                                            const SessionConfig& config, std::string& error)
{
    if (!enetReady()) {
        error = "The network library could not be set up.";
        return nullptr;
    }
    std::unique_ptr<Spectator> s(new Spectator(config));
    s->where_ = endpointText(address, port);
    s->port_ = port;
    s->host_ = socketHost(nullptr, 1);
    if (s->host_ == nullptr) {
        error = "Cannot open a UDP socket.";
        return nullptr;
    }
    // Set once for the whole watch, so retries do not extend it and a name lookup uses up part of
    // it.
    s->retryUntil_ = Clock::now() + retryFor;
    if (const std::optional<IpAddress> numeric = numericAddress(address)) {
        s->addresses_ = {*numeric};
        if (!s->aimAt(0)) {
            error = "Cannot connect to " + s->where_ + ".";
            return nullptr;
        }
        s->status_ = "Connecting to " + s->where_ + " to watch…";
        return s;
    }
    // A name is looked up off this thread, as the players' sessions do.
    s->lookupName_ = address;
    s->lookup_.emplace(address, config.resolver, config.lookupTimeout);
    s->status_ = "Looking up " + address + "…";
    return s;
}

bool Spectator::aimAt(std::size_t index)
{
    // Recorded before anything can fail, so that nextAddress() moves on even when this address
    // cannot be tried.
    tried_ = index;
    const IpAddress& a = addresses_[index];
    bridge_.reset();
    addressHost_ = a.ipv4();
    addressPort_ = port_;
    if (a.family == Family::ipv6) {
        // ENet connects to the bridge on loopback, which carries its datagrams to the host and back.
        ENetAddress own{};
        std::string why;
        std::unique_ptr<JoinBridge> bridge;
        // The bridge needs the port of ENet's own socket, which is already bound at this point.
        if (enet_socket_get_address(host_->socket, &own) == 0) {
            bridge = JoinBridge::open(a, port_, own.port, why);
        }
        if (!bridge) {
            return false;
        }
        // ENet keeps the host in network byte order but the port in the machine's own, so only the
        // host is converted.
        addressHost_ = htonl(INADDR_LOOPBACK);
        addressPort_ = bridge->loopbackPort();
        bridge_ = std::move(bridge);
    }
    return connect();
}

bool Spectator::nextAddress()
{
    // With three addresses and tried_ at 0, this tries 1, then 2, then returns false. It never
    // goes back to an earlier one.
    while (tried_ + 1 < addresses_.size()) {
        if (peer_ != nullptr) {
            // The host has room for one peer, so the old one must be given up before
            // enet_host_connect can find a free slot. A reset tells the other side nothing and
            // raises no event here.
            enet_peer_reset(peer_);
            peer_ = nullptr;
        }
        if (aimAt(tried_ + 1)) {
            return true;
        }
    }
    return false;
}

void Spectator::pollLookup()
{
    std::optional<Resolved> found = lookup_->poll();
    if (!found) {
        return;
    }
    // The result has been taken out already; clearing the lookup keeps service() from polling it
    // again.
    lookup_.reset();
    if (found->addresses.empty()) {
        fail(EndReason::unreachable, "Could not look up " + lookupName_ + ": " + found->error + ".");
        return;
    }
    addresses_ = std::move(found->addresses);
    if (!aimAt(0) && !nextAddress()) {
        fail(EndReason::unreachable, "Cannot connect to " + where_ + ".");
        return;
    }
    status_ = "Connecting to " + where_ + " to watch…";
}

bool Spectator::connect()
{
    ENetAddress to{};
    to.host = addressHost_;
    to.port = addressPort_;
    peer_ = enet_host_connect(host_, &to, 1, 0);
    connected_ = false;
    deadline_ = Clock::now() + attemptLimit(config_.connectTimeout, addresses_.size());
    return peer_ != nullptr;
}

Spectator::~Spectator()
{
    if (host_ != nullptr) {
        if (peer_ != nullptr) {
            // The peer lives in the host's memory, so the goodbye must come before the host is
            // destroyed. The flush after it lets the bridge carry that goodbye onward.
            enet_peer_disconnect_now(peer_, 1);
        }
        flush();
        enet_host_destroy(host_);
    }
}

void Spectator::service(int waitMs)
{
    if (host_ == nullptr) {
        return;
    }
    if (lookup_) {
        pollLookup();
    }
    const auto began = Clock::now();
    if (connected_ && lastService_ != Clock::time_point{} && began - lastService_ > config_.watchLimits.silence) {
        // This side was not listening for longer than a host bears a silent spectator: it has been let go,
        // whether or not the host's word of it is still on its way. The ticks already here still play out.
        fail(EndReason::lost, "The host dropped this spectator: it fell behind or stopped answering.");
    }
    lastService_ = began;
    if (bridge_) {
        bridge_->wait(host_->socket, waitMs);
        // The bridge has done the waiting, so ENet is only asked for what is already there.
        waitMs = 0;
    }
    ENetEvent ev;
    for (int i = 0; i < eventsPerTurn; ++i) {
        const int r = enet_host_service(host_, &ev, i == 0 && waitMs > 0 ? static_cast<enet_uint32>(waitMs) : 0);
        if (r <= 0) {
            break;
        }
        // An event can still come from a peer that was given up. Its packet belongs to the
        // receiver all the same and must be destroyed.
        if (ev.peer != peer_) {
            if (ev.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(ev.packet);
            }
            continue;
        }
        switch (ev.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            connected_ = true;
            lastHeard_ = Clock::now();
            // The zero leaves ENet's default retry limit; the other two are the shortest and
            // longest times, 30 and 60 seconds, before ENet gives up on unacknowledged data.
            enet_peer_timeout(peer_, 0, 30000, 60000);
            const Encoded e = encode(Watch{protocolVersion, config_.version});
            enet_peer_send(peer_, 0, enet_packet_create(e.bytes.data(), e.size, ENET_PACKET_FLAG_RELIABLE));
            status_ = "Connected to " + where_ + ", asking to watch…";
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE:
            onReceive({ev.packet->data, ev.packet->dataLength});
            enet_packet_destroy(ev.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            onDisconnect(ev.data);
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
        if (phase_ == Phase::ended) {
            break;
        }
    }
    const auto now = Clock::now();
    if (retryAt_ && now >= *retryAt_ && phase_ == Phase::waiting) {
        retryAt_.reset();
        // Each attempt from a socket of its own (and, towards an IPv6 host, a bridge of its own, whose socket is
        // the one the host sees): the host may still be resending its goodbye to the last attempt, and from the
        // same port ENet can take that for the end of the new connection.
        sentBefore_ += host_->totalSentData;
        receivedBefore_ += host_->totalReceivedData;
        bridge_.reset();
        enet_host_destroy(host_);
        host_ = socketHost(nullptr, 1);
        // The same address is tried again, since a retry is only scheduled once a host has
        // answered there. Without a host this must return, because flush() needs one.
        if (host_ == nullptr || !aimAt(tried_)) {
            fail(EndReason::unreachable, "Cannot connect to " + where_ + ".");
            return;
        }
    }
    if (phase_ != Phase::ended && peer_ != nullptr) {
        if (!connected_ && now > deadline_ && everAnswered_ && now < retryUntil_) {
            // The host answered before (no match yet) and is busy with others: ask again.
            enet_peer_reset(peer_);
            peer_ = nullptr;
            retryAt_ = now + retryEvery;
        } else if (!connected_ && now > deadline_ && (everAnswered_ || !nextAddress())) {
            // Reached when no further address could be tried, or when a host that had answered
            // stayed silent past the retry period. If nextAddress() succeeds, the new attempt has
            // its own deadline and nothing fails.
            fail(EndReason::unreachable, "No game answered at " + where_ + ".");
        } else if (connected_ && now - lastHeard_ > config_.peerTimeout) {
            fail(EndReason::lost, "The match at " + where_ + " stopped sending; watching has ended.");
        } else if (connected_ && now - lastAck_ >= ackInterval) {
            // The count is a running total, so a lost acknowledgement needs no resending: the next
            // one covers it.
            const Encoded e = encode(WatchAck{static_cast<std::uint32_t>(stream_.received())});
            enet_peer_send(peer_, 0, enet_packet_create(e.bytes.data(), e.size, ENET_PACKET_FLAG_UNSEQUENCED));
            lastAck_ = now;
        }
    }
    fill();
    flush();
}

void Spectator::flush()
{
    // ENet must send first, because over IPv6 its datagrams only reach the bridge, which then
    // passes them on.
    enet_host_flush(host_);
    if (bridge_) {
        bridge_->pump(Clock::now());
    }
}

void Spectator::onReceive(std::span<const std::uint8_t> bytes)
{
    if (phase_ == Phase::ended) {
        return;
    }
    lastHeard_ = Clock::now();
    const Decoded d = decode(bytes);
    if (!d.ok()) {
        fail(EndReason::malformed, "The host sent a malformed message (" + d.error + "); watching has ended.");
        return;
    }
    if (const auto* piece = std::get_if<StreamData>(&d.message)) {
        // After 300 bytes the next piece must start at offset 300; a gap, a repeat or anything
        // after the end message ends the watch.
        if (piece->offset != stream_.received() || endTicks_) {
            fail(EndReason::malformed, "The host sent the match out of order; watching has ended.");
            return;
        }
        const std::string error = stream_.feed({piece->bytes.data(), piece->size});
        if (!error.empty()) {
            fail(EndReason::malformed, "The match as the host sent it cannot be played: " + error + ".");
            return;
        }
        if (phase_ == Phase::waiting && stream_.started()) {
            phase_ = Phase::playing;
            // The first tick is decoded against the header's settings, so this must be set before
            // fill() runs.
            last_ = replay::settingsvalues(stream_.header().settings);
            status_ = "Watching the match at " + where_ + ".";
        }
    } else if (const auto* end = std::get_if<StreamEnd>(&d.message)) {
        // The phase stays as it is until the host disconnects; onDisconnect() then takes this
        // value as the sign of a normal end.
        endTicks_ = end->ticks;
    } else if (const auto* refuse = std::get_if<Refuse>(&d.message)) {
        switch (refuse->reason) {
        case RefuseReason::crowded:
            fail(EndReason::refused, "As many are watching the match at " + where_ + " as may.");
            break;
        case RefuseReason::notPlaying:
        case RefuseReason::busy:
            // No match yet, or the host has its hands full with newcomers: it is there.
            everAnswered_ = true;
            if (Clock::now() < retryUntil_) {
                // The players have not started yet: ask again in a moment.
                enet_peer_reset(peer_);
                peer_ = nullptr;
                connected_ = false;
                retryAt_ = Clock::now() + retryEvery;
                status_ = "No match is being played at " + where_ + " yet; asking again…";
            } else {
                fail(EndReason::refused, "No match is being played at " + where_ + ".");
            }
            break;
        default:
            fail(EndReason::refused, "The host at " + where_ + " runs another version of the game.");
            break;
        }
    } else if (!std::holds_alternative<StillHere>(d.message)) {
        fail(EndReason::malformed, "The host sent a message a spectator has no use for; watching has ended.");
    }
}

void Spectator::onDisconnect(std::uint32_t data)
{
    // ENet has already cleared the peer when it reports this event, so the pointer is dropped even
    // if the watch has ended; closed() turns true here.
    peer_ = nullptr;
    if (phase_ == Phase::ended) {
        return;
    }
    if (endTicks_) {
        // The match is over and its end arrived: what is left plays out.
        phase_ = Phase::ended;
        end_ = EndReason::left;
        status_ = "The match is over.";
        return;
    }
    switch (static_cast<WatchDrop>(data)) {
    case WatchDrop::tooSlow:
        fail(EndReason::lost, "The host dropped this spectator: it fell behind or stopped answering.");
        break;
    case WatchDrop::misbehaved:
        fail(EndReason::malformed, "The host dropped this spectator for its messages.");
        break;
    default:
        // An attempt that never connected may simply have been to the wrong address, so the others
        // are tried before giving up.
        if (!connected_ && !everAnswered_ && nextAddress()) {
            break;
        }
        fail(EndReason::lost, connected_ ? "The connection to the match was lost; watching has ended."
                                         : "No game answered at " + where_ + ".");
        break;
    }
}

void Spectator::fail(EndReason reason, std::string status)
{
    // The first ending wins, so a later disconnect cannot replace its reason or status.
    if (phase_ == Phase::ended) {
        return;
    }
    phase_ = Phase::ended;
    end_ = reason;
    status_ = std::move(status);
    if (peer_ != nullptr) {
        // Whatever is queued goes out before the disconnect. peer_ is kept, so service() must
        // still be called for the disconnect event to clear it.
        enet_peer_disconnect_later(peer_, 1);
        flush();
    }
}


void Spectator::fill()
{
    // After a failure nothing more is decoded, but ticks already in ready_ can still be taken with
    // next().
    if (end_ != EndReason::none && end_ != EndReason::left) {
        return;
    }
    replay::TickEvents events;
    // If the end is at 1200 ticks and 1199 are played, one more is decoded and the loop stops,
    // whatever else the stream holds.
    while (ready_.size() < readAhead && (!endTicks_ || stream_.played() < *endTicks_) && stream_.next(events)) {
        TickInput in = replay::decodetick(events.view(), last_);
        // Each tick is decoded against the settings of the one before it, so ticks must pass
        // through here in order, without gaps.
        last_ = in.settings;
        ready_.push_back(in);
    }
}

std::optional<TickInput> Spectator::next()
{
    // Refilling here lets a caller take more than readAhead ticks in a row without calling
    // service() in between.
    fill();
    if (ready_.empty()) {
        return std::nullopt;
    }
    const TickInput in = ready_.front();
    ready_.pop_front();
    ++given_;
    return in;
}

std::uint64_t Spectator::bytesReceived() const
{
    return receivedBefore_ + (host_ != nullptr ? host_->totalReceivedData : 0);
}

std::uint64_t Spectator::bytesSent() const
{
    return sentBefore_ + (host_ != nullptr ? host_->totalSentData : 0);
}

}  // namespace marvoke::net
