// The network game over ENet: a host that takes one player at a time, the handshake, the lockstep input
// exchange, state hash checks, and every way the game can end.
#include "net/session.h"

#include "net/bridge.h"
#include "net/netplay.h"
#include "net/seatstore.h"
#include "net/socket.h"
#include "replay/tape.h"

#include <enet/enet.h>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace marvoke::net {

namespace {

// What a disconnect tells the other side.
enum Farewell : std::uint32_t { byeVanished = 0, byeLeft = 1, byeMalformed = 2, byeOutOfStep = 3, byeRefused = 4 };

// Events handled per service(): a turn of the window's 10 ms timer stays short however many datagrams arrive,
// and 64 is far more than a match sends in one turn.
constexpr int eventsPerTurn = 64;
// A tick that waits longer than this for the other side is shown as waiting.
constexpr auto stallLimit = std::chrono::milliseconds(500);
// How long a side that found the games apart waits for the other's trace before it writes its report alone.
constexpr auto reportWait = std::chrono::milliseconds(2000);
// A side that has sent nothing for this long says it is still there, outside the reliable stream: a live peer
// is heard even while ENet holds back the reliable messages behind one it resends. One holding back ours
// stops our game within the input delay, and then the heartbeats go out.
constexpr auto heartbeat = std::chrono::milliseconds(200);
// While the link is held, the joiner tries a new connection this long, then again after a pause.
constexpr auto attemptTime = std::chrono::milliseconds(1500);
constexpr auto attemptPause = std::chrono::milliseconds(300);
// Idle ticks go out to spectators this often: they follow a few ticks behind.
constexpr auto sealInterval = std::chrono::milliseconds(200);
// The player, one more to refuse politely, the spectators and as many again that have not yet said what they
// want (spectators that came before the match began ask again, all at once).
constexpr std::size_t hostPeers = 2 + 2 * maxWatchers + 2;
static_assert(HostBridge::slotCount == hostPeers, "one IPv6 slot for each of the host's ENet slots");
// How long a connection that is none of those may hold a slot: a half-open connect that is never acknowledged,
// or a newcomer being turned away, which needs one round trip to hear why.
constexpr auto slotGrace = std::chrono::milliseconds(3000);
// Texts from the other side are cut to this length before they are shown.
constexpr std::size_t maxShownText = 64;

// A text from the other side as it may be shown: printable ASCII only (anything else becomes '?'), bounded.
std::string shown(std::string_view peerText)
{
    std::string out;
    for (const char c : peerText.substr(0, maxShownText)) {
        out.push_back(c >= 0x20 && c <= 0x7e ? c : '?');
    }
    return out;
}

std::string versionText(std::string_view version, std::uint16_t protocol)
{
    return "version " + shown(version) + " (network protocol " + std::to_string(protocol) + ")";
}

std::string hex(std::uint64_t v)
{
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, v);
    return buf;
}

std::string hex4(ShipKeys k)
{
    char buf[5];
    std::snprintf(buf, sizeof buf, "%04x", static_cast<unsigned>(k.bits));
    return buf;
}

void writeTrace(std::ostream& out, const char* side, const TraceRecord* records, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const TraceRecord& r = records[i];
        out << "{\"side\":\"" << side << "\",\"tick\":" << r.tick << ",\"p1\":\"" << hex4(r.hostKeys)
            << "\",\"p2\":\"" << hex4(r.joinKeys) << "\",\"events\":" << static_cast<int>(r.events)
            << ",\"hash\":\"" << hex(r.hash) << "\"}\n";
    }
}

}  // namespace

Session::Session(Role role, const SessionConfig& config)
    : role_(role), config_(config), watchers_(config.watchLimits)
{
    lastTake_ = Clock::now();
}

Session::~Session()
{
    if (host_ != nullptr) {
        if (peer_ != nullptr && phase_ != Phase::ended) {
            enet_peer_disconnect_now(peer_, byeLeft);
        }
        enet_host_flush(host_);
        if (bridge_) {
            bridge_->pump(Clock::now());  // the goodbye, over IPv6
        }
        enet_host_destroy(host_);
    }
}

std::unique_ptr<Session> Session::host(std::uint16_t port, StartSource start, const SessionConfig& config,
                                       std::string& error)
{
    if (!enetReady()) {
        error = "The network library could not be set up.";
        return nullptr;
    }
    std::unique_ptr<Session> s(new Session(Role::host, config));
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    if (config.loopbackOnly) {
        enet_address_set_host_ip(&address, "127.0.0.1");
    }
    address.port = port;
    s->host_ = socketHost(&address, hostPeers);
    if (s->host_ == nullptr) {
        error = "Cannot listen on UDP port " + std::to_string(port) + ": is another program using it?";
        return nullptr;
    }
    s->startSource_ = std::move(start);
    s->slotSince_.assign(s->host_->peerCount, Clock::time_point{});
    if (!config.loopbackOnly) {
        // The same port on IPv6. Without it (no IPv6 here, or the port taken there) the host plays on IPv4.
        Session* self = s.get();
        s->bridge_ = HostBridge::open(
            s->port(), s->port(), [self](std::uint16_t p) { return self->wanted(p); }, s->ipv6Trouble_);
    }
    // A seat kept on this port: this game ended in the middle of a match, whose joiner may still be holding it.
    // Only a seat touched since the rejoin window could have begun: an older one is from a match long over.
    const auto fresh = std::chrono::ceil<std::chrono::seconds>(config.seatRefresh + config.rejoinWindow).count();
    s->returning_ = SeatStore(config.stateFolder).load(s->seatName(), static_cast<long>(fresh));
    if (s->returning_) {
        s->returnUntil_ = Clock::now() + config.rejoinWindow;
        s->setStatus(s->waitingForReturn(Clock::now()));
    } else {
        s->setStatus(s->waiting());
    }
    return s;
}

std::unique_ptr<Session> Session::join(const std::string& address, std::uint16_t port, const SessionConfig& config,
                                       std::string& error)
{
    if (!enetReady()) {
        error = "The network library could not be set up.";
        return nullptr;
    }
    std::unique_ptr<Session> s(new Session(Role::join, config));
    s->host_ = socketHost(nullptr, 1);
    if (s->host_ == nullptr) {
        error = "Cannot open a UDP socket.";
        return nullptr;
    }
    s->where_ = endpointText(address, port);
    s->seatKey_ = config.seatKey.empty() ? s->where_ : config.seatKey;
    if (!config.hostShownAs.empty()) {
        s->where_ = config.hostShownAs;
    }
    s->returning_ = SeatStore(config.stateFolder).load(s->seatKey_);
    s->lookupPort_ = port;
    if (const std::optional<IpAddress> numeric = numericAddress(address)) {
        s->addresses_ = {*numeric};
        s->connectTo(*numeric);
        return s;
    }
    // A name: the system's resolver may take many seconds, so it runs on a thread of its own, and what it
    // finds is picked up by service().
    s->lookupName_ = address;
    s->lookup_.emplace(address, config.resolver, config.lookupTimeout);
    s->setStatus("Looking up " + address + "…");
    return s;
}

void Session::connectTo(const IpAddress& address)
{
    ENetAddress to{};
    to.host = address.ipv4();
    to.port = lookupPort_;
    bridge_.reset();
    ipv6_ = address.family == Family::ipv6;
    if (ipv6_) {
        // ENet connects to the bridge on loopback, which carries its datagrams to the host and back.
        ENetAddress own{};
        std::string why;
        if (enet_socket_get_address(host_->socket, &own) == 0) {
            auto bridge = JoinBridge::open(address, lookupPort_, own.port, why);
            if (bridge) {
                to.host = htonl(INADDR_LOOPBACK);
                to.port = bridge->loopbackPort();
                bridge_ = std::move(bridge);
            }
        }
        if (!bridge_) {
            if (!tryNextAddress()) {
                finish(EndReason::unreachable, "Cannot connect to " + where_ + ".", byeLeft);
            }
            return;
        }
    }
    peer_ = enet_host_connect(host_, &to, 1, 0);
    targetHost_ = to.host;
    targetPort_ = to.port;
    if (peer_ == nullptr) {
        finish(EndReason::unreachable, "Cannot connect to " + where_ + ".", byeLeft);
        return;
    }
    handshaking_ = true;
    // Each of a name's addresses gets its share of the limit, so that all of them are tried within it.
    deadline_ = Clock::now() + attemptLimit(config_.connectTimeout, addresses_.size());
    setStatus("Connecting to " + where_ + "…");
}

bool Session::tryNextAddress()
{
    if (role_ != Role::join || phase_ != Phase::waiting || tried_ + 1 >= addresses_.size()) {
        return false;
    }
    if (peer_ != nullptr) {
        enet_peer_reset(peer_);
        peer_ = nullptr;
    }
    ++tried_;
    connectTo(addresses_[tried_]);
    return true;
}

bool Session::overIpv6(const ENetPeer* peer) const
{
    const auto* in = dynamic_cast<const HostBridge*>(bridge_.get());
    return peer != nullptr && in != nullptr && peer->address.host == htonl(INADDR_LOOPBACK) &&
           in->carries(peer->address.port);
}

bool Session::wanted(std::uint16_t loopbackPort) const
{
    for (std::size_t i = 0; i < host_->peerCount; ++i) {
        ENetPeer* p = &host_->peers[i];
        if (p->state != ENET_PEER_STATE_DISCONNECTED && p->address.host == htonl(INADDR_LOOPBACK) &&
            p->address.port == loopbackPort &&
            (p == peer_ || watchers_.owns(p) ||
             std::any_of(newcomers_.begin(), newcomers_.end(), [p](const Newcomer& n) { return n.peer == p; }))) {
            return true;
        }
    }
    return false;
}

void Session::pollLookup()
{
    if (!lookup_) {
        return;
    }
    std::optional<Resolved> found = lookup_->poll();
    if (!found) {
        return;
    }
    lookup_.reset();
    if (found->addresses.empty()) {
        finish(EndReason::unreachable, "Could not look up " + lookupName_ + ": " + found->error + ".", byeLeft);
        return;
    }
    addresses_ = std::move(found->addresses);
    tried_ = 0;
    connectTo(addresses_.front());
}

std::string Session::seatName() const
{
    return role_ == Role::host ? "host-" + std::to_string(port()) : seatKey_;
}

bool Session::awaitingReturn() const
{
    return role_ == Role::host && phase_ == Phase::waiting && returning_.has_value();
}

std::string Session::waitingForReturn(Clock::time_point now) const
{
    const long left = std::max(0L, static_cast<long>(std::chrono::ceil<std::chrono::seconds>(returnUntil_ - now).count()));
    return "Waiting " + std::to_string(left) + " s for the other player to come back to the match…";
}

std::string Session::waiting(const std::string& before) const
{
    return (before.empty() ? "" : before + " ") + "Waiting for a player on port " + std::to_string(port()) + "…";
}

std::uint16_t Session::port() const
{
    ENetAddress a{};
    if (host_ != nullptr && enet_socket_get_address(host_->socket, &a) == 0) {
        return a.port;
    }
    return 0;
}

void Session::service(int waitMs)
{
    if (host_ == nullptr) {
        return;
    }
    pollLookup();
    tidySlots();
    if (bridge_) {
        // What came over IPv6 goes to ENet before it reads; the wait covers both families.
        bridge_->wait(host_->socket, waitMs);
        waitMs = 0;
    }
    ENetEvent ev;
    for (int i = 0; i < eventsPerTurn; ++i) {
        const int r = enet_host_service(host_, &ev, i == 0 && waitMs > 0 ? static_cast<enet_uint32>(waitMs) : 0);
        if (r <= 0) {
            break;
        }
        switch (ev.type) {
        case ENET_EVENT_TYPE_CONNECT:
            onConnect(ev.peer);
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            onReceive(ev.peer, {ev.packet->data, ev.packet->dataLength});
            enet_packet_destroy(ev.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            onDisconnect(ev.peer, ev.data);
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
    checkTimers();
    if (peer_ != nullptr && peer_->state == ENET_PEER_STATE_CONNECTED && phase_ != Phase::ended &&
        Clock::now() - lastBeat_ >= heartbeat) {
        const Encoded e = encode(StillHere{});
        enet_peer_send(peer_, 0, enet_packet_create(e.bytes.data(), e.size, ENET_PACKET_FLAG_UNSEQUENCED));
        lastBeat_ = Clock::now();
    }
    serveWatchers(Clock::now());
    enet_host_flush(host_);
    if (bridge_) {
        bridge_->pump(Clock::now());
    }
}

void Session::onConnect(ENetPeer* peer)
{
    if (role_ == Role::join) {
        if (peer == attempt_ && holding_) {
            // A new connection to the same host: show the seat and what this side has.
            peer_ = attempt_;
            attempt_ = nullptr;
            watch(peer_);
            resuming_ = true;
            send(Rejoin{protocolVersion, config_.version, seat_, static_cast<std::uint32_t>(lockstep_.next() - 1),
                        static_cast<std::uint32_t>(lockstep_.lastRemote()), false});
            return;
        }
        if (peer == peer_) {
            watch(peer_);
            // This address answered: the others of its name are not tried, and the greeting has its own time.
            addresses_.clear();
            tried_ = 0;
            deadline_ = std::max(deadline_, Clock::now() + config_.handshakeTimeout);
            if (returning_) {
                // This game ended without a goodbye in a match with this host: ask for the seat back.
                send(Rejoin{protocolVersion, config_.version, *returning_, 0, 0, true});
            } else {
                send(Hello{protocolVersion, config_.version});
            }
            setStatus("Connected to " + where_ + ", agreeing on the game…");
        }
        return;
    }
    // A player or a spectator: its greeting says which.
    for (Newcomer& n : newcomers_) {
        if (n.peer == nullptr) {
            n.peer = peer;
            n.deadline = Clock::now() + config_.handshakeTimeout;
            if (phase_ == Phase::waiting && peer_ == nullptr) {
                setStatus("A player is joining…");
            }
            return;
        }
    }
    refuse(peer, RefuseReason::busy);
}

void Session::tidySlots()
{
    if (role_ != Role::host) {
        return;
    }
    const auto now = Clock::now();
    const auto known = [this](const ENetPeer* p) {
        if (p == peer_ || watchers_.owns(const_cast<ENetPeer*>(p))) {
            return true;
        }
        return std::any_of(newcomers_.begin(), newcomers_.end(), [p](const Newcomer& n) { return n.peer == p; });
    };
    bool free = false;
    std::size_t oldest = slotSince_.size();
    for (std::size_t i = 0; i < slotSince_.size(); ++i) {
        ENetPeer* p = &host_->peers[i];
        Clock::time_point& since = slotSince_[i];
        if (p->state == ENET_PEER_STATE_DISCONNECTED || known(p)) {
            since = {};
            free = free || p->state == ENET_PEER_STATE_DISCONNECTED;
            continue;
        }
        if (since == Clock::time_point{}) {
            since = now;
        }
        if (now - since > slotGrace) {
            enet_peer_reset(p);
            since = {};
            free = true;
        } else if (oldest == slotSince_.size() || since < slotSince_[oldest]) {
            oldest = i;
        }
    }
    if (!free && oldest < slotSince_.size()) {
        // Every slot is taken: the oldest stranger makes room, so that the next connect can always be heard.
        enet_peer_reset(&host_->peers[oldest]);
        slotSince_[oldest] = {};
    }
}

void Session::heard()
{
    lastHeard_ = Clock::now();
}

void Session::watch(ENetPeer* peer)
{
    // Silence is judged by the heartbeat; ENet's own timeout, which counts from the oldest unacknowledged
    // packet and so fires on a live peer once one packet has been lost a few times in a row, is kept far away.
    enet_peer_timeout(peer, 0, 30000, 60000);
    // Never drop our unreliable heartbeats for a rising round trip.
    enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
    heard();
}

void Session::refuse(ENetPeer* peer, RefuseReason reason)
{
    const Encoded e = encode(Refuse{reason, protocolVersion, config_.version});
    enet_peer_send(peer, 0, enet_packet_create(e.bytes.data(), e.size, ENET_PACKET_FLAG_RELIABLE));
    enet_peer_disconnect_later(peer, byeRefused);
}

void Session::onNewcomer(ENetPeer* peer, std::span<const std::uint8_t> bytes)
{
    for (Newcomer& n : newcomers_) {
        if (n.peer == peer) {
            n.peer = nullptr;
        }
    }
    const Decoded d = decode(bytes);
    if (const auto* w = std::get_if<Watch>(&d.message); w != nullptr && d.ok()) {
        if (w->protocol != protocolVersion || w->version != config_.version) {
            refuse(peer, RefuseReason::versionMismatch);
        } else if (phase_ != Phase::playing || !stream_) {
            refuse(peer, RefuseReason::notPlaying);
        } else if (watchers_.full()) {
            refuse(peer, RefuseReason::crowded);
        } else {
            enet_peer_timeout(peer, 0, 30000, 60000);
            enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
            watchers_.add(peer, Clock::now());
        }
        return;
    }
    if (const auto* r = std::get_if<Rejoin>(&d.message); r != nullptr && d.ok()) {
        onRejoin(peer, *r);
        return;
    }
    if ((holding_ || awaitingReturn()) && d.ok() && std::holds_alternative<Hello>(d.message)) {
        refuse(peer, RefuseReason::seatTaken);
        return;
    }
    if (phase_ == Phase::waiting && peer_ == nullptr) {
        // The player this host waits for, or one that cannot greet properly and is turned away as such.
        peer_ = peer;
        watch(peer_);
        if (!d.ok()) {
            malformed(d.error);
        } else {
            onMessage(d.message);
        }
        return;
    }
    // One player at a time: tell the newcomer, then let it go.
    refuse(peer, RefuseReason::busy);
}

void Session::onReceive(ENetPeer* peer, std::span<const std::uint8_t> bytes)
{
    if (watchers_.owns(peer)) {
        watchers_.receive(peer, bytes, Clock::now());
        return;
    }
    if (peer != peer_) {
        for (const Newcomer& n : newcomers_) {
            if (n.peer == peer && peer != nullptr) {
                onNewcomer(peer, bytes);
            }
        }
        return;  // a refused newcomer
    }
    if (phase_ == Phase::ended) {
        return;  // a game already over
    }
    heard();
    const Decoded d = decode(bytes);
    if (!d.ok()) {
        malformed(d.error);
        return;
    }
    onMessage(d.message);
}

void Session::onMessage(const Message& m)
{
    std::visit(
        [this](const auto& msg) {
            using T = std::decay_t<decltype(msg)>;
            if constexpr (std::is_same_v<T, Hello>) {
                onHello(msg);
            } else if constexpr (std::is_same_v<T, Welcome>) {
                onWelcome(msg);
            } else if constexpr (std::is_same_v<T, Refuse>) {
                onRefuse(msg);
            } else if constexpr (std::is_same_v<T, Input>) {
                onInput(msg);
            } else if constexpr (std::is_same_v<T, StateHash>) {
                onHash(msg);
            } else if constexpr (std::is_same_v<T, TraceDump>) {
                onDump(msg);
            } else if constexpr (std::is_same_v<T, Seat>) {
                onSeat(msg);
            } else if constexpr (std::is_same_v<T, Resume>) {
                onResume(msg);
            } else if constexpr (std::is_same_v<T, StreamData>) {
                onStreamData(msg);
            } else if constexpr (std::is_same_v<T, OwnInput>) {
                onOwnInput(msg.input);
            } else if constexpr (std::is_same_v<T, Rejoin>) {
                onHostBack(msg);
            } else if constexpr (std::is_same_v<T, WatcherCount>) {
                if (role_ == Role::join) {
                    remoteWatching_ = msg.count;
                } else {
                    malformed("a count of watchers from the joining side");
                }
            } else if constexpr (!std::is_same_v<T, StillHere>) {
                malformed("a message a player has no use for");
            }
        },
        m);
}

void Session::onHello(const Hello& h)
{
    if (role_ != Role::host || phase_ != Phase::waiting) {
        malformed("an unexpected greeting");
        return;
    }
    if (h.protocol != protocolVersion || h.version.view() != config_.version) {
        ++refusals_;
        send(Refuse{RefuseReason::versionMismatch, protocolVersion, config_.version});
        enet_peer_disconnect_later(peer_, byeRefused);
        peer_ = nullptr;
        handshaking_ = false;
        setStatus(waiting("A player with " + versionText(h.version.view(), h.protocol) + " was turned away: this game is " +
                          versionText(config_.version, protocolVersion) + "."));
        return;
    }
    StartInfo start = startSource_ ? startSource_() : StartInfo{};
    send(Welcome{protocolVersion, config_.version, start.seed, start.settings, start.paused});
    std::random_device entropy;
    const auto draw = [&entropy] { return (static_cast<std::uint64_t>(entropy()) << 32U) | entropy(); };
    seat_ = SeatToken{draw(), draw()};
    send(Seat{seat_});
    // Kept so that this game can take the match up again if it ends without a goodbye; the match goes on
    // without it.
    static_cast<void>(SeatStore(config_.stateFolder).save(seatName(), seat_));
    play(start);
}

void Session::onWelcome(const Welcome& w)
{
    if (role_ != Role::join || phase_ != Phase::waiting) {
        malformed("an unexpected welcome");
        return;
    }
    if (w.protocol != protocolVersion || w.version.view() != config_.version) {
        finish(EndReason::refused,
               "The host runs " + versionText(w.version.view(), w.protocol) + ", this game is " +
                   versionText(config_.version, protocolVersion) + ": the game cannot start.",
               byeRefused);
        return;
    }
    play(StartInfo{w.seed, w.settings, w.paused});
}

void Session::onRefuse(const Refuse& r)
{
    if (role_ != Role::join || phase_ != Phase::waiting) {
        malformed("an unexpected refusal");
        return;
    }
    if (r.reason == RefuseReason::busy) {
        finish(EndReason::refused, "The host at " + where_ + " is already playing with someone else.", byeRefused);
    } else if (r.reason == RefuseReason::seatTaken) {
        finish(EndReason::refused, "This match is waiting for its own player.", byeRefused);
    } else {
        finish(EndReason::refused,
               "The host runs " + versionText(r.version.view(), r.protocol) + ", this game is " +
                   versionText(config_.version, protocolVersion) + ": the game cannot start.",
               byeRefused);
    }
}

void Session::resetMatch()
{
    lockstep_ = {};
    lastTaken_ = {};
    localHashes_ = {};
    remoteHashes_ = {};
    lastRemoteHashTick_ = 0;
    trace_ = {};
    traceCount_ = 0;
    outOfStep_ = false;
    outOfStepTick_ = 0;
    peerTrace_.reset();
    reportPath_.clear();
    start_.reset();
    startTaken_ = false;
    sent_ = {};
}

void Session::play(const StartInfo& start)
{
    // A match starts from nothing but what both sides agreed just now, whatever earlier peers sent.
    resetMatch();
    phase_ = Phase::playing;
    handshaking_ = false;
    start_ = start;
    startTaken_ = false;
    lastTake_ = Clock::now();
    lastDelayUpdate_ = lastTake_;
    seatTouched_ = lastTake_;
    delay_ = delayForRoundTrip(peer_->roundTripTime);
    if (role_ == Role::host) {
        ipv6_ = overIpv6(peer_);
    }
    setStatus(std::string("Playing against the other player (") + (role_ == Role::host ? "you are the left ship" :
                                                                                          "you are the right ship") +
              ").");
}

std::optional<StartInfo> Session::takeStart()
{
    if (phase_ != Phase::playing || startTaken_ || !start_) {
        return std::nullopt;
    }
    startTaken_ = true;
    return start_;
}

void Session::onInput(const Input& in)
{
    if (phase_ != Phase::playing) {
        malformed("input before the game started");
        return;
    }
    if (role_ == Role::host && in.hasSettings) {
        malformed("settings from the joining side");
        return;
    }
    switch (lockstep_.receiveRemote(in.tick, in)) {
    case Accept::ok:
        break;
    case Accept::outOfOrder:
        malformed("input for tick " + std::to_string(in.tick) + " out of order");
        break;
    case Accept::tooFarAhead:
        malformed("input for tick " + std::to_string(in.tick) + " too far ahead");
        break;
    }
}

void Session::onHash(const StateHash& h)
{
    if (phase_ != Phase::playing) {
        malformed("a state hash before the game started");
        return;
    }
    // The other side can only have run ticks it had our input for, and sends them in order, one a second.
    if (h.tick % hashInterval != 0 || h.tick <= lastRemoteHashTick_ || h.tick > lockstep_.lastLocal()) {
        malformed("a state hash for tick " + std::to_string(h.tick) + " out of turn");
        return;
    }
    lastRemoteHashTick_ = h.tick;
    remoteHashes_[(h.tick / hashInterval) % checkpoints] = {h.tick, h.hash};
    compareHashes();
}

void Session::onDump(const TraceDump& d)
{
    if (phase_ != Phase::playing) {
        malformed("a trace before the game started");
        return;
    }
    if (peerTrace_) {
        malformed("a second trace");
        return;
    }
    peerTrace_ = d;
    if (!outOfStep_) {
        // The other side found the games apart before our own check came round.
        outOfStep(lastRemoteHashTick_);
    }
}

void Session::compareHashes()
{
    for (const Checkpoint& remote : remoteHashes_) {
        if (remote.tick == 0) {
            continue;
        }
        const Checkpoint& local = localHashes_[(remote.tick / hashInterval) % checkpoints];
        if (local.tick == remote.tick && local.hash != remote.hash && !outOfStep_) {
            outOfStep(remote.tick);
        }
    }
}

void Session::outOfStep(std::uint32_t tick)
{
    outOfStep_ = true;
    outOfStepTick_ = tick;
    TraceDump d;
    const std::size_t n = traceCount_ < maxTraceRecords ? traceCount_ : maxTraceRecords;
    d.count = static_cast<std::uint8_t>(n);
    for (std::size_t i = 0; i < n; ++i) {
        d.records[i] = trace_[(traceCount_ - n + i) % maxTraceRecords];
    }
    send(d);
    reportDeadline_ = Clock::now() + reportWait;
    setStatus("The two games went out of step at tick " + std::to_string(tick) + "; stopping…");
}

void Session::writeReport()
{
    const char* mine = role_ == Role::host ? "host" : "join";
    const char* theirs = role_ == Role::host ? "join" : "host";
    std::string where = "no report was written";
    if (!config_.reportFolder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(config_.reportFolder, ec);
        const std::string path = config_.reportFolder + "/out-of-step-" + std::to_string(std::time(nullptr)) + "-" +
                                 mine + "-tick" + std::to_string(outOfStepTick_) + ".jsonl";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << "{\"report\":\"games out of step\",\"side\":\"" << mine << "\",\"tick\":" << outOfStepTick_
            << ",\"version\":\"" << config_.version << "\"}\n";
        std::array<TraceRecord, maxTraceRecords> ordered{};
        const std::size_t n = traceCount_ < maxTraceRecords ? traceCount_ : maxTraceRecords;
        for (std::size_t i = 0; i < n; ++i) {
            ordered[i] = trace_[(traceCount_ - n + i) % maxTraceRecords];
        }
        writeTrace(out, mine, ordered.data(), n);
        if (peerTrace_) {
            writeTrace(out, theirs, peerTrace_->records.data(), peerTrace_->count);
        }
        out.flush();
        if (out) {
            reportPath_ = path;
            where = "the report is in " + path;
            pruneReports();
        } else {
            where = "the report could not be written to " + path;
        }
    }
    finish(EndReason::outOfStep,
           "The two games went out of step at tick " + std::to_string(outOfStepTick_) +
               ": the network game is stopped; " + where + ".",
           byeOutOfStep);
}

void Session::pruneReports() const
{
    // A peer can force a report in every match; only the newest few are kept. Each is bounded by its two traces
    // of maxTraceRecords lines.
    std::error_code ec;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> reports;
    for (const auto& entry : std::filesystem::directory_iterator(config_.reportFolder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(ec) && name.starts_with("out-of-step-") && name.ends_with(".jsonl")) {
            reports.emplace_back(entry.last_write_time(ec), entry.path());
        }
    }
    if (reports.size() <= keptReports) {
        return;
    }
    std::sort(reports.begin(), reports.end());
    for (std::size_t i = 0; i + keptReports < reports.size(); ++i) {
        if (reports[i].second.string() != reportPath_) {
            std::filesystem::remove(reports[i].second, ec);
        }
    }
}

bool Session::checkSilence(Clock::time_point now)
{
    if (peer_ != nullptr && peer_->state == ENET_PEER_STATE_CONNECTED && (phase_ == Phase::playing || handshaking_) &&
        now - lastHeard_ > config_.peerTimeout) {
        // Gone without a word: crashed, killed, or its network vanished.
        ENetPeer* gone = peer_;
        enet_peer_reset(gone);
        onDisconnect(gone, byeVanished);
        return true;
    }
    return false;
}

void Session::checkTimers()
{
    const auto now = Clock::now();
    if (awaitingReturn() && peer_ == nullptr) {
        if (now > returnUntil_) {
            // The match this host's game lost is not coming back: the host takes new players again.
            SeatStore(config_.stateFolder).forget(seatName());
            returning_.reset();
            const auto limit = std::chrono::duration_cast<std::chrono::seconds>(config_.rejoinWindow).count();
            setStatus(waiting("The other player did not come back within " + std::to_string(limit) + " s."));
        } else {
            setStatus(waitingForReturn(now));
        }
    }
    for (Newcomer& n : newcomers_) {
        if (n.peer != nullptr && now > n.deadline) {
            enet_peer_disconnect_now(n.peer, byeLeft);
            n.peer = nullptr;
            if (phase_ == Phase::waiting && peer_ == nullptr) {
                setStatus(waiting("A player did not finish joining."));
            }
        }
    }
    if (phase_ == Phase::playing && !seat_.empty() && !config_.stateFolder.empty() &&
        now - seatTouched_ >= config_.seatRefresh) {
        // Off this thread: a file's time is the only thing touched, and nothing waits for it.
        seatTouched_ = now;
        std::thread([store = SeatStore(config_.stateFolder), name = seatName()] {
            static_cast<void>(store.touch(name));
        }).detach();
    }
    holdTimers(now);
    if (checkSilence(now)) {
        return;
    }
    if (handshaking_ && now > deadline_) {
        if (tryNextAddress()) {
            return;
        }
        if (role_ == Role::join) {
            finish(EndReason::unreachable, "No game answered at " + where_ + ".", byeLeft);
        } else {
            enet_peer_disconnect_now(peer_, byeLeft);
            peer_ = nullptr;
            handshaking_ = false;
            setStatus(waiting("A player did not finish joining."));
        }
    }
    if (outOfStep_ && phase_ == Phase::playing && (peerTrace_ || now > reportDeadline_)) {
        writeReport();
    }
    if (phase_ == Phase::playing && peer_ != nullptr && now - lastDelayUpdate_ >= std::chrono::seconds(1)) {
        lastDelayUpdate_ = now;
        delay_ = delayForRoundTrip(peer_->roundTripTime);
    }
}

void Session::onDisconnect(ENetPeer* peer, std::uint32_t data)
{
    watchers_.gone(peer);
    if (peer == attempt_ && attempt_ != nullptr) {
        attempt_ = nullptr;
        nextAttempt_ = Clock::now() + attemptPause;
        return;
    }
    for (Newcomer& n : newcomers_) {
        if (n.peer == peer) {
            n.peer = nullptr;
        }
    }
    if (peer != peer_) {
        return;
    }
    if (phase_ == Phase::waiting && role_ == Role::host) {
        peer_ = nullptr;
        handshaking_ = false;
        setStatus(waiting());
        return;
    }
    peer_ = nullptr;
    if (phase_ == Phase::ended) {
        return;
    }
    if (role_ == Role::join && phase_ == Phase::waiting) {
        if (!tryNextAddress()) {
            finish(EndReason::unreachable, "No game answered at " + where_ + ".", byeLeft);
        }
        return;
    }
    switch (data) {
    case byeLeft:
        finish(EndReason::left, "The other player left the game; it goes on here as a local game.", byeLeft);
        break;
    case byeMalformed:
        finish(EndReason::malformed, "The other side found our messages malformed and closed the connection.",
               byeLeft);
        break;
    case byeOutOfStep:
        if (outOfStep_) {
            writeReport();
        } else {
            finish(EndReason::outOfStep,
                   "The other side found the two games out of step: the network game is stopped.", byeLeft);
        }
        break;
    default:
        if (phase_ == Phase::playing && !seat_.empty() && config_.reconnectWindow.count() > 0 && !outOfStep_) {
            hold();
            break;
        }
        finish(EndReason::lost,
               "The connection to the other player was lost; the game goes on here as a local game.", byeLeft);
        break;
    }
}

void Session::malformed(const std::string& why)
{
    if (role_ == Role::host && phase_ == Phase::waiting) {
        // A newcomer that cannot even greet properly is turned away; the host goes on listening.
        ++refusals_;
        enet_peer_disconnect_later(peer_, byeMalformed);
        peer_ = nullptr;
        handshaking_ = false;
        setStatus(waiting("A player sent a malformed message (" + why + ") and was turned away."));
        return;
    }
    // Nothing authenticates the traffic yet: damaged or replayed datagrams from the other player's address look
    // the same as a faulty peer, so the message blames no one.
    finish(EndReason::malformed,
           "Messages that do not fit this match arrived (" + why +
               "): damaged on the way or not from the other player. The network game is stopped.",
           byeMalformed);
}

void Session::finish(EndReason reason, std::string status, std::uint32_t disconnectData)
{
    if (phase_ == Phase::ended) {
        return;
    }
    phase_ = Phase::ended;
    end_ = reason;
    handshaking_ = false;
    lookup_.reset();
    setStatus(std::move(status));
    if (role_ == Role::join || !seat_.empty() || returning_) {
        // The match is over, with or without a goodbye heard: its seat is no use any more.
        SeatStore(config_.stateFolder).forget(seatName());
    }
    if (peer_ != nullptr) {
        enet_peer_disconnect_later(peer_, disconnectData);
        enet_host_flush(host_);
    }
}

void Session::leave()
{
    leftHere_ = true;
    finish(EndReason::left, "You left the network game.", byeLeft);
    endStream();
}

void Session::onSeat(const Seat& st)
{
    if (role_ != Role::join || phase_ != Phase::playing || !seat_.empty() || st.token.empty()) {
        malformed("an unexpected seat");
        return;
    }
    seat_ = st.token;
    returning_.reset();
    if (!SeatStore(config_.stateFolder).save(seatName(), seat_)) {
        // Only a return after this game ends without a goodbye needs it; the match goes on.
        seat_ = st.token;
    }
}

void Session::hold()
{
    peer_ = nullptr;
    holding_ = true;
    resuming_ = false;
    holdSince_ = Clock::now();
    // Either side's game may have ended and be started again: both wait as long as a return may take.
    holdUntil_ = holdSince_ + std::max(config_.rejoinWindow, config_.reconnectWindow);
    nextAttempt_ = Clock::now();
    holdShown_ = -1;
    holdStatus(Clock::now());
}

std::optional<std::chrono::milliseconds> Session::holding() const
{
    if (!holding_ || phase_ != Phase::playing) {
        return std::nullopt;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(holdUntil_ - Clock::now());
    return left.count() > 0 ? left : std::chrono::milliseconds(0);
}

void Session::holdStatus(Clock::time_point now)
{
    // While a lost link may still come back, each side says so; after that only a game that ended can come back,
    // by joining or hosting again.
    const bool linkWindow = now < holdSince_ + config_.reconnectWindow;
    const auto until = linkWindow ? holdSince_ + config_.reconnectWindow : holdUntil_;
    const long left = std::max(0L, static_cast<long>(std::chrono::ceil<std::chrono::seconds>(until - now).count()));
    if (left != holdShown_) {
        holdShown_ = left;
        setStatus(linkWindow ? "Connection lost, trying to reconnect… (" + std::to_string(left) + " s)"
                             : "The other player's game ended. Waiting " + std::to_string(left) +
                                   " s for them to come back…");
    }
}

void Session::holdTimers(Clock::time_point now)
{
    if (!holding_ || phase_ != Phase::playing) {
        return;
    }
    if (now > holdUntil_) {
        holding_ = false;
        if (attempt_ != nullptr) {
            enet_peer_reset(attempt_);
            attempt_ = nullptr;
        }
        if (peer_ != nullptr) {
            enet_peer_reset(peer_);
            peer_ = nullptr;
        }
        if (config_.rejoinWindow > config_.reconnectWindow) {
            finish(EndReason::lost,
                   "The other player did not come back within " +
                       std::to_string(std::chrono::duration_cast<std::chrono::seconds>(config_.rejoinWindow).count()) +
                       " s; the game goes on here as a local game.",
                   byeLeft);
        } else {
            finish(EndReason::lost,
                   "The connection to the other player was lost; the game goes on here as a local game.", byeLeft);
        }
        return;
    }
    if (!resuming_) {
        holdStatus(now);
    }
    if (role_ != Role::join) {
        return;
    }
    if (attempt_ != nullptr && now > attemptUntil_) {
        enet_peer_reset(attempt_);
        attempt_ = nullptr;
        nextAttempt_ = now + attemptPause;
    }
    if (resuming_ && peer_ != nullptr && now - lastHeard_ > config_.peerTimeout) {
        // The new connection went quiet before the host answered: try again.
        enet_peer_reset(peer_);
        peer_ = nullptr;
        resuming_ = false;
        nextAttempt_ = now;
    }
    if (attempt_ == nullptr && peer_ == nullptr && now >= nextAttempt_) {
        ENetAddress to{};
        to.host = targetHost_;
        to.port = targetPort_;
        attempt_ = enet_host_connect(host_, &to, 1, 0);
        attemptUntil_ = now + attemptTime;
    }
}

void Session::retarget(std::uint16_t port)
{
    if (role_ != Role::join) {
        return;
    }
    ENetAddress to{};
    enet_address_set_host_ip(&to, "127.0.0.1");
    targetHost_ = to.host;
    targetPort_ = port;
    // An attempt under way goes to the old way, which is dead: the next goes to the new one at once.
    if (attempt_ != nullptr) {
        enet_peer_reset(attempt_);
        attempt_ = nullptr;
    }
    nextAttempt_ = Clock::now();
}

std::uint16_t Session::playerPort() const
{
    return role_ == Role::host && peer_ != nullptr ? peer_->address.port : 0;
}

void Session::resend(std::uint32_t heard)
{
    // What the other side lacks of this side's inputs, in order; the history holds every input the other
    // side can lack, since neither side runs more than the input delay ahead of the other.
    const long last = lockstep_.lastLocal();
    long from = static_cast<long>(heard) + 1;
    if (last - from >= static_cast<long>(historySize)) {
        from = last - static_cast<long>(historySize) + 1;
    }
    for (long t = from; t <= last; ++t) {
        send(sent_[static_cast<std::size_t>(t) % historySize]);
    }
}

void Session::onRejoin(ENetPeer* peer, const Rejoin& r)
{
    if (awaitingReturn() && peer_ == nullptr && r.token == *returning_) {
        if (r.protocol != protocolVersion || r.version.view() != config_.version) {
            refuse(peer, RefuseReason::versionMismatch);
            return;
        }
        if (!r.fresh) {
            // The joiner kept the match this host lost: it is asked for it, as a returning joiner would be.
            catch_ = replay::ReplayStream{};
            peer_ = peer;
            watch(peer_);
            handshaking_ = true;
            deadline_ = Clock::now() + config_.connectTimeout;
            send(Rejoin{protocolVersion, config_.version, *returning_, 0, 0, true});
            setStatus("The other player is back; taking the match up again…");
            return;
        }
        // Neither side has anything of the match: it is over, and this is a new player.
        SeatStore(config_.stateFolder).forget(seatName());
        returning_.reset();
    }
    if (awaitingReturn()) {
        refuse(peer, RefuseReason::seatTaken);
        return;
    }
    const bool mine = !seat_.empty() && r.token == seat_ && phase_ == Phase::playing;
    if (!mine && phase_ == Phase::waiting && peer_ == nullptr) {
        // A seat from a match long over: this is a new player, greeting as any other.
        peer_ = peer;
        watch(peer_);
        onHello(Hello{r.protocol, r.version});
        return;
    }
    if (!mine || r.protocol != protocolVersion || r.version.view() != config_.version || !stream_) {
        refuse(peer, holding_ ? RefuseReason::seatTaken : RefuseReason::busy);
        return;
    }
    if (static_cast<long>(r.heard) > lockstep_.lastLocal() || static_cast<long>(r.ran) > lockstep_.lastLocal() + 1) {
        // Claims inputs of ours it cannot have.
        refuse(peer, RefuseReason::seatTaken);
        return;
    }
    if (peer_ != nullptr && peer_ != peer) {
        // Its old connection is dead, though its silence has not been noticed yet.
        enet_peer_reset(peer_);
        peer_ = nullptr;
    }
    welcomeBack(peer, r);
}

void Session::welcomeBack(ENetPeer* peer, const Rejoin& r)
{
    peer_ = peer;
    ipv6_ = overIpv6(peer_);
    watch(peer_);
    holding_ = false;
    const long ran = lockstep_.next() - 1;
    std::uint32_t heard = r.heard;
    if (r.fresh) {
        sendMatchSoFar();
        heard = static_cast<std::uint32_t>(ran);
    } else {
        send(Resume{static_cast<std::uint32_t>(ran), static_cast<std::uint32_t>(lockstep_.lastRemote())});
        setStatus("The connection is back; playing on.");
    }
    resend(heard);
}

void Session::sendMatchSoFar()
{
    // To a game that lost everything: the match so far, then its own inputs that we hold, then (by the caller's
    // resend) ours. What the other side's lost game saw of ticks we have not run does not count any more.
    const long ran = lockstep_.next() - 1;
    forgetHashesAfter(ran);
    stream_->seal();
    lastSeal_ = Clock::now();
    const std::span<const std::uint8_t> body = stream_->body();
    const std::size_t total = streamHead_.size() + body.size();
    for (std::size_t at = 0; at < total;) {
        StreamData piece;
        piece.offset = static_cast<std::uint32_t>(at);
        const std::size_t n = std::min(maxStreamPiece, total - at);
        for (std::size_t i = 0; i < n; ++i) {
            piece.bytes[i] = at + i < streamHead_.size() ? streamHead_[at + i] : body[at + i - streamHead_.size()];
        }
        piece.size = static_cast<std::uint16_t>(n);
        send(piece);
        at += n;
    }
    send(Resume{static_cast<std::uint32_t>(ran), static_cast<std::uint32_t>(lockstep_.lastRemote())});
    for (long t = ran + 1; t <= lockstep_.lastRemote(); ++t) {
        send(OwnInput{lockstep_.remoteAt(t)});
    }
    setStatus("The other player is back and catching up; playing on.");
}

void Session::forgetHashesAfter(long ran)
{
    for (Checkpoint& c : remoteHashes_) {
        if (static_cast<long>(c.tick) > ran) {
            c = {};
        }
    }
    lastRemoteHashTick_ = std::min(lastRemoteHashTick_, static_cast<std::uint32_t>(ran / hashInterval * hashInterval));
}

void Session::onHostBack(const Rejoin& r)
{
    if (role_ != Role::join || !resuming_ || !r.fresh || r.token != seat_ || !stream_ ||
        r.protocol != protocolVersion || r.version.view() != config_.version) {
        malformed("an unexpected rejoin");
        return;
    }
    // The host's game ended and started again with nothing: it gets the match so far from here.
    resuming_ = false;
    holding_ = false;
    const long ran = lockstep_.next() - 1;
    sendMatchSoFar();
    resend(static_cast<std::uint32_t>(ran));
}

void Session::onStreamData(const StreamData& d)
{
    if (phase_ != Phase::waiting || !returning_ || peer_ == nullptr || d.offset != catch_.received()) {
        malformed("an unexpected piece of the match");
        return;
    }
    if (const std::string error = catch_.feed({d.bytes.data(), d.size}); !error.empty()) {
        malformed("the match so far cannot be read: " + error);
    }
}

void Session::onOwnInput(const Input& in)
{
    if (static_cast<long>(in.tick) != lockstep_.lastLocal() + 1 ||
        static_cast<long>(in.tick) > ownUntil_) {
        malformed("an unexpected input of our own");
        return;
    }
    lockstep_.stampLocal(in);
    sent_[in.tick % historySize] = in;
}

std::optional<TickInput> Session::catchup()
{
    if (!catchingUp()) {
        return std::nullopt;
    }
    replay::TickEvents events;
    if (!catch_.next(events)) {
        malformed("the match so far ends before the tick the host has run");
        return std::nullopt;
    }
    ++catchupGiven_;
    TickInput in = replay::decodetick(events.view(), catchLast_);
    catchLast_ = in.settings;
    return in;
}

void Session::onResume(const Resume& r)
{
    if (phase_ == Phase::waiting && returning_ && catch_.started() && peer_ != nullptr) {
        // Back in the match: replay ticks 1..ran, take our own inputs after them back, then play on.
        const SettingValues start = replay::settingsvalues(catch_.header().settings);
        play(StartInfo{catch_.header().seed, matchSettings(start), start.checkBox2 != 0});
        catchLast_ = start;
        lockstep_.restart(r.ran);
        catchupTo_ = r.ran;
        catchupGiven_ = 0;
        catchupRan_ = 0;
        ownUntil_ = r.heard;
        seat_ = *returning_;
        setStatus("Back in the match; catching up…");
        return;
    }
    if (role_ != Role::join || !resuming_ || static_cast<long>(r.heard) > lockstep_.lastLocal()) {
        malformed("an unexpected resume");
        return;
    }
    resuming_ = false;
    holding_ = false;
    resend(r.heard);
    setStatus("The connection is back; playing on.");
}

bool Session::closed() const
{
    if (peer_ != nullptr) {
        return false;
    }
    if (host_ == nullptr) {
        return true;
    }
    for (std::size_t i = 0; i < host_->peerCount; ++i) {
        const ENetPeerState st = host_->peers[i].state;
        if (st != ENET_PEER_STATE_DISCONNECTED && st != ENET_PEER_STATE_ZOMBIE) {
            return false;
        }
    }
    return true;
}

void Session::beginStream(const replay::ReplayHeader& start)
{
    stream_.emplace(start);
    streamHead_ = stream_->streamhead();
    streamLast_ = replay::settingsvalues(start.settings);
    streamEnded_ = false;
    lastSeal_ = Clock::now();
}

void Session::record(const TickInput& in)
{
    if (!stream_ || streamEnded_) {
        return;
    }
    replay::TickEvents events;
    replay::encodetick(in, streamLast_, events);
    streamLast_ = in.settings;
    if (stream_->size() < replay::format::maxFileSize - replay::format::trailerSize - 64) {
        stream_->tick(events.view());
    }
}

void Session::serveWatchers(Clock::time_point now)
{
    if (role_ != Role::host) {
        return;
    }
    if (phase_ == Phase::ended && !ready()) {
        endStream();
    }
    if (stream_ && !streamEnded_) {
        if (now - lastSeal_ >= sealInterval) {
            stream_->seal();
            lastSeal_ = now;
        }
        watchers_.serve(streamHead_, stream_->body(), now);
    }
    if (peer_ != nullptr && phase_ == Phase::playing && watchers_.count() != toldWatching_) {
        toldWatching_ = watchers_.count();
        send(WatcherCount{static_cast<std::uint8_t>(toldWatching_)});
    }
}

void Session::endStream()
{
    if (streamEnded_ || !stream_) {
        return;
    }
    streamEnded_ = true;
    stream_->seal();
    watchers_.end(streamHead_, stream_->body(), stream_->ticks());
}

std::optional<long> Session::toStamp() const
{
    if (phase_ != Phase::playing || outOfStep_ || catchingUp() || lockstep_.lastLocal() < ownUntil_) {
        return std::nullopt;
    }
    return lockstep_.toStamp(delay_);
}

void Session::stamp(Input in)
{
    const std::optional<long> t = toStamp();
    if (!t) {
        return;
    }
    in.tick = static_cast<std::uint32_t>(*t);
    if (role_ == Role::join) {
        in.hasSettings = false;
        in.settings = {};
    }
    lockstep_.stampLocal(in);
    sent_[in.tick % historySize] = in;
    if (!holding_) {
        // While the link is held, inputs wait here; the reconnect sends what the other side lacks, in order.
        send(in);
    }
}

bool Session::ready() const
{
    // Inputs that arrived before the other side left cleanly still play out.
    const bool live = phase_ == Phase::playing || (phase_ == Phase::ended && end_ == EndReason::left && !leftHere_);
    return live && !outOfStep_ && lockstep_.ready();
}

std::pair<Input, Input> Session::take()
{
    auto [local, remote] = lockstep_.take();
    lastTake_ = Clock::now();
    lastTaken_ = role_ == Role::host ? std::pair{local, remote} : std::pair{remote, local};
    return lastTaken_;
}

void Session::ran(std::uint64_t stateHash)
{
    if (catchupRan_ < catchupTo_) {
        // A tick of the catch-up: the host checked it long ago.
        ++catchupRan_;
        return;
    }
    const Input& h = lastTaken_.first;
    const Input& j = lastTaken_.second;
    TraceRecord r;
    r.tick = h.tick;
    r.hostKeys = h.keys;
    r.joinKeys = j.keys;
    r.events = static_cast<std::uint8_t>(
        (h.pausePress ? traceEvent::hostPause : 0) | (h.startNew ? traceEvent::hostStartNew : 0) |
        (j.pausePress ? traceEvent::joinPause : 0) | (j.startNew ? traceEvent::joinStartNew : 0));
    r.hash = stateHash;
    trace_[traceCount_ % maxTraceRecords] = r;
    ++traceCount_;
    if (r.tick % hashInterval == 0 && phase_ == Phase::playing) {
        localHashes_[(r.tick / hashInterval) % checkpoints] = {r.tick, stateHash};
        send(StateHash{r.tick, stateHash});
        compareHashes();
    }
}

bool Session::stalled() const
{
    return phase_ == Phase::playing && !ready() && Clock::now() - lastTake_ > stallLimit;
}

void Session::send(const Message& m)
{
    if (peer_ == nullptr) {
        return;
    }
    const Encoded e = encode(m);
    enet_peer_send(peer_, 0, enet_packet_create(e.bytes.data(), e.size, ENET_PACKET_FLAG_RELIABLE));
    lastBeat_ = Clock::now();
}

std::uint64_t Session::bytesSent() const
{
    return host_ != nullptr ? host_->totalSentData : 0;
}

std::uint64_t Session::bytesReceived() const
{
    return host_ != nullptr ? host_->totalReceivedData : 0;
}

std::uint64_t Session::packetsSent() const
{
    return host_ != nullptr ? host_->totalSentPackets : 0;
}

std::uint64_t Session::packetsReceived() const
{
    return host_ != nullptr ? host_->totalReceivedPackets : 0;
}

std::uint32_t Session::roundTrip() const
{
    return peer_ != nullptr ? peer_->roundTripTime : 0;
}

}  // namespace marvoke::net
