// A network game between two peers over ENet: connection, handshake, the lockstep exchange of inputs, state
// hash checks and the end of the game, driven by polling from one thread.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/tick.h"
#include "game/version.h"
#include "net/address.h"
#include "net/lockstep.h"
#include "net/lookup.h"
#include "net/message.h"
#include "net/watchers.h"
#include "replay/replayfile.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace marvoke::net {

class Bridge;

constexpr int hashInterval = 20;  // ticks between state hash checks: one second

// What both sides need to start the same match, chosen by the host when a player joins.
struct StartInfo {
    std::uint64_t seed = 0;
    MatchSettings settings;
    bool paused = false;
};

struct SessionConfig {
    std::string version = gameVersion();
    std::string reportFolder;  // where a report on games out of step goes; empty: none is written
    Resolver resolver = systemResolver;
    // Lookup, handshake and silence limits.
    std::chrono::milliseconds lookupTimeout{5000};
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds handshakeTimeout{3000};
    std::chrono::milliseconds peerTimeout{2200};  // nothing heard from the other side: it is gone
    WatchLimits watchLimits;
    // A link that goes silent mid-match is held this long while the joiner connects again.
    std::chrono::milliseconds reconnectWindow{30000};
    // The host waits this long for a joiner whose game ended without a goodbye to come back.
    std::chrono::milliseconds rejoinWindow{60000};
    // Where either side keeps its seat (see SeatStore); empty: nowhere, and no return after a crash.
    std::string stateFolder;
    // How often a match in progress marks its seat as still in use, so that a long match can be returned to.
    std::chrono::milliseconds seatRefresh{60000};
    // What the joiner files its seat under; empty: the host's address as given. Over an invite code the address
    // is a loopback port of the moment, so the seat is filed under the code.
    std::string seatKey;
    // How the joiner's messages name the host ("The host at … is already playing"); empty: by its address. Over an
    // invite code the address is only the loopback bridge's, so the code names it.
    std::string hostShownAs;
    // The host listens on 127.0.0.1 only: the online bridge is its one way in, so no one on the LAN can take
    // the place of the player who came by invite code.
    bool loopbackOnly = false;
};

// Out-of-step reports kept in the report folder; older ones are removed when a new one is written.
constexpr std::size_t keptReports = 10;

enum class Role { host, join };
enum class Phase { waiting, playing, ended };
enum class EndReason { none, refused, left, lost, malformed, outOfStep, unreachable };

class Session {
public:
    using StartSource = std::function<StartInfo()>;

    // Listens on `port` (0: any free one) for one player; `start` is asked for the match when one joins.
    static std::unique_ptr<Session> host(std::uint16_t port, StartSource start, const SessionConfig& config,
                                         std::string& error);
    // Connects to a host (a name, an IPv4 or an IPv6 address); the answer comes through service(). A name is
    // looked up first, off this thread: service() never waits for it, and leave() drops it.
    static std::unique_ptr<Session> join(const std::string& address, std::uint16_t port, const SessionConfig& config,
                                         std::string& error);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Handles what arrived, at most a bounded number of events, so a flood of packets cannot hold the caller;
    // waits up to waitMs for the first one.
    void service(int waitMs = 0);

    Role role() const { return role_; }
    Phase phase() const { return phase_; }
    EndReason endReason() const { return end_; }
    // What is happening, in words for the player.
    const std::string& status() const { return status_; }
    std::uint16_t port() const;
    // Players turned away, for a different version or a malformed greeting; the host keeps listening.
    int refusals() const { return refusals_; }
    // The match runs over IPv6 (through the bridge), as far as the other player's connection tells.
    bool ipv6() const { return ipv6_; }
    // Why the host does not also listen on IPv6 (empty when it does, and on the joiner).
    const std::string& ipv6Trouble() const { return ipv6Trouble_; }

    // The match to start, once per game, when the phase turns to playing.
    std::optional<StartInfo> takeStart();

    // Lockstep. The tick to stamp with the local input now, if any; the input's tick is set by stamp().
    std::optional<long> toStamp() const;
    void stamp(Input in);
    // Both inputs of the next tick are there (and the games agree so far).
    bool ready() const;
    // The host's and the joiner's input for the next tick, in that order.
    std::pair<Input, Input> take();
    // After running the tick just taken: its state hash, checked against the other side's every second.
    void ran(std::uint64_t stateHash);
    long nextTick() const { return lockstep_.next(); }
    int delay() const { return delay_; }
    // The next tick has waited for the other side for more than half a second.
    bool stalled() const;
    // Where the report on games out of step went, once written.
    const std::string& reportPath() const { return reportPath_; }

    // The joiner's way to the host changed (over an invite code, a new path with a new loopback port): the
    // reconnect of a held match goes to 127.0.0.1:`port` from now on.
    void retarget(std::uint16_t port);
    // The host's: the UDP port the player's connection comes from, 0 while there is none.
    std::uint16_t playerPort() const;

    // Closes the connection once what was sent has arrived, telling the other side; the phase turns to ended.
    void leave();
    // The connections are gone (or never were): the other player's and any spectator's.
    bool closed() const;

    // The match as a replay being written, which spectators follow: its start once this side has started it,
    // then every tick's input as the match core was given it.
    void beginStream(const replay::ReplayHeader& start);
    void record(const TickInput& in);
    // This side plays no more of the match: the ticks recorded so far are the whole of it, sent to the
    // spectators with its end before they are let go. Needed when the other player left with inputs still
    // waiting, which the match would otherwise wait on forever.
    void endStream();
    // The link went silent and the match waits for it to come back: the time left, while it does.
    std::optional<std::chrono::milliseconds> holding() const;
    // A returning game replays the match so far first: while it does, catchup() gives those ticks' inputs
    // (nothing when the next has not arrived) and nothing is stamped or checked.
    bool catchingUp() const { return catchupGiven_ < catchupTo_; }
    std::optional<TickInput> catchup();
    // Spectators now, and those dropped so far.
    int watching() const { return role_ == Role::host ? watchers_.count() : remoteWatching_; }
    int watchersDropped() const { return watchers_.dropped(); }

    // Bytes and datagrams through the socket so far (ENet's own headers included, IP and UDP headers not).
    std::uint64_t bytesSent() const;
    std::uint64_t bytesReceived() const;
    std::uint64_t packetsSent() const;
    std::uint64_t packetsReceived() const;
    std::uint32_t roundTrip() const;

private:
    using Clock = std::chrono::steady_clock;
    Session(Role role, const SessionConfig& config);

    void onConnect(ENetPeer* peer);
    void onReceive(ENetPeer* peer, std::span<const std::uint8_t> bytes);
    void onDisconnect(ENetPeer* peer, std::uint32_t data);
    void onMessage(const Message& m);
    void onHello(const Hello& h);
    void onWelcome(const Welcome& w);
    void onRefuse(const Refuse& r);
    void onInput(const Input& in);
    void onHash(const StateHash& h);
    void onDump(const TraceDump& d);
    void checkTimers();
    // The other side has been silent for too long: it is gone (true), and the session has said so.
    bool checkSilence(Clock::time_point now);
    void tidySlots();
    void pollLookup();
    void connectTo(const IpAddress& address);
    // The connect under way found no game: the next of the name's addresses, if any (true), is tried now.
    bool tryNextAddress();
    // Whether the connection ENet keeps for `peer` comes over the IPv6 bridge.
    bool overIpv6(const ENetPeer* peer) const;
    bool wanted(std::uint16_t loopbackPort) const;
    void resetMatch();
    void pruneReports() const;
    void heard();
    void watch(ENetPeer* peer);
    void compareHashes();
    void outOfStep(std::uint32_t tick);
    void writeReport();
    void send(const Message& m);
    void malformed(const std::string& why);
    void finish(EndReason reason, std::string status, std::uint32_t disconnectData);
    void play(const StartInfo& start);
    void setStatus(std::string s) { status_ = std::move(s); }
    void onNewcomer(ENetPeer* peer, std::span<const std::uint8_t> bytes);
    void onSeat(const Seat& s);
    void onRejoin(ENetPeer* peer, const Rejoin& r);
    void onResume(const Resume& r);
    void hold();
    void holdTimers(Clock::time_point now);
    void resend(std::uint32_t heard);
    void holdStatus(Clock::time_point now);
    void onStreamData(const StreamData& d);
    void onOwnInput(const Input& in);
    void welcomeBack(ENetPeer* peer, const Rejoin& r);
    void refuse(ENetPeer* peer, RefuseReason reason);
    void serveWatchers(Clock::time_point now);
    // The host's status while it listens, after what just happened (if anything).
    std::string waiting(const std::string& before = {}) const;
    // The name this side's seat is kept under: the joiner's seat key, or the port hosted on.
    std::string seatName() const;
    // A host that found its seat kept from a match its game lost waits for that match's joiner only.
    bool awaitingReturn() const;
    std::string waitingForReturn(Clock::time_point now) const;
    void sendMatchSoFar();
    void forgetHashesAfter(long ran);
    void onHostBack(const Rejoin& r);

    Role role_;
    SessionConfig config_;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    // The host's IPv6 listener, or the joiner's way to an IPv6 host; destroyed after ENet's host.
    std::unique_ptr<Bridge> bridge_;
    bool ipv6_ = false;
    std::string ipv6Trouble_;
    // The joiner's addresses to try, and which is being tried.
    std::vector<IpAddress> addresses_;
    std::size_t tried_ = 0;
    Phase phase_ = Phase::waiting;
    EndReason end_ = EndReason::none;
    std::string status_;
    std::string where_;  // the host's address as the joiner gave it
    std::string seatKey_;  // what the seat is filed under
    std::string lookupName_;
    std::uint16_t lookupPort_ = 0;
    std::optional<NameLookup> lookup_;  // a name lookup under way
    // When each of the host's peer slots was first seen held by a peer that is not the player.
    std::vector<Clock::time_point> slotSince_;
    StartSource startSource_;
    std::optional<StartInfo> start_;
    bool startTaken_ = false;
    int refusals_ = 0;
    Clock::time_point deadline_{};  // of the handshake in progress
    bool handshaking_ = false;

    Lockstep<Input> lockstep_;
    std::pair<Input, Input> lastTaken_{};
    int delay_ = 1;
    Clock::time_point lastDelayUpdate_{};
    Clock::time_point lastTake_{};
    Clock::time_point lastBeat_{};
    Clock::time_point lastHeard_{};

    struct Checkpoint {
        std::uint32_t tick = 0;
        std::uint64_t hash = 0;
    };
    // Eight checks (eight seconds of hashes) are kept on each side. The other side's hash of a tick comes at most
    // maxDelay ticks plus one transit after ours (or before it, by as much), and a silence of peerTimeout ends the
    // match, so no hash is overwritten before its pair has come to be compared.
    static constexpr std::size_t checkpoints = 8;
    std::array<Checkpoint, checkpoints> localHashes_{};
    std::array<Checkpoint, checkpoints> remoteHashes_{};
    std::uint32_t lastRemoteHashTick_ = 0;

    // The last ticks run here, for the report.
    std::array<TraceRecord, maxTraceRecords> trace_{};
    std::size_t traceCount_ = 0;
    bool leftHere_ = false;
    bool outOfStep_ = false;
    std::uint32_t outOfStepTick_ = 0;
    std::optional<TraceDump> peerTrace_;
    Clock::time_point reportDeadline_{};
    std::string reportPath_;

    // Connections that have not yet said what they want, while a match runs or a player is joining.
    struct Newcomer {
        ENetPeer* peer = nullptr;
        Clock::time_point deadline{};
    };
    std::array<Newcomer, maxWatchers + 2> newcomers_{};
    Watchers watchers_;
    int remoteWatching_ = 0;  // on the joiner: as the host last said
    int toldWatching_ = -1;   // on the host: as the joiner was last told
    std::optional<replay::ReplayWriter> stream_;
    std::vector<std::uint8_t> streamHead_;
    SettingValues streamLast_;
    Clock::time_point lastSeal_{};
    bool streamEnded_ = false;

    // The joiner's seat, and holding a match over a silent link.
    SeatToken seat_;
    bool holding_ = false;
    Clock::time_point holdUntil_{};
    long holdShown_ = -1;  // the seconds the status last showed
    std::uint32_t targetHost_ = 0;  // the host's address as ENet keeps it, for connecting again
    std::uint16_t targetPort_ = 0;
    ENetPeer* attempt_ = nullptr;
    Clock::time_point attemptUntil_{};
    Clock::time_point nextAttempt_{};
    bool resuming_ = false;  // the joiner has asked to come back and waits for the answer
    Clock::time_point holdSince_{};
    // This side's kept seat: a joiner shows it instead of a greeting; a host waits for its joiner until
    // returnUntil_.
    std::optional<SeatToken> returning_;
    Clock::time_point returnUntil_{};
    Clock::time_point seatTouched_{};
    // The returning game's catch-up: the match so far as the host sent it, and how far it has been played.
    replay::ReplayStream catch_;
    SettingValues catchLast_;
    long catchupTo_ = 0;
    long catchupGiven_ = 0;
    long catchupRan_ = 0;
    long ownUntil_ = 0;  // the host holds this side's inputs up to this tick; they come back before stamping
    // This side's inputs by tick, to send again what the other side lacks after a reconnect.
    static constexpr std::size_t historySize = 256;
    std::array<Input, historySize> sent_{};
};

}  // namespace marvoke::net
