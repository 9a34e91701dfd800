// The headless network peer: a session, the lockstep loop, and this peer's own keys from its script and storm.
#include "sim/netpeer.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/netplay.h"
#include "net/online/invitecode.h"
#include "net/online/comeback.h"
#include "net/online/link.h"
#include "net/spectator.h"
#include "replay/tape.h"
#include "sim/trace.h"

namespace marvoke::sim {

namespace {

using Clock = std::chrono::steady_clock;

// This peer's own key flags as its script and storm leave them, turned into the key changes of each stamped tick.
// The storm flips the flags as this peer last set them, since the game's own flags of that tick are not known yet.
class OwnKeys {
public:
    OwnKeys(int ship, KeyScript* script, int storm, std::uint64_t stormseed)
        : ship_(ship), script_(script), storm_(stormseed, storm), storming_(storm > 0)
    {
    }

    KeyChanges changes(long tick)
    {
        KeyChanges all;
        if (script_ != nullptr) {
            script_->apply(tick, all);
        }
        if (storming_) {
            GameState now = levels_;
            all.apply(now);
            storm_.apply(now, all);
        }
        KeyChanges own;
        net::addShipKeys(own, ship_, net::shipKeys(all, ship_));
        own.apply(levels_);
        return own;
    }

private:
    int ship_;
    KeyScript* script_;
    KeyStorm storm_;
    bool storming_;
    GameState levels_{};
};

net::StartInfo startFrom(const SimConfig& c)
{
    net::StartInfo s;
    s.seed = c.seed;
    s.settings = net::matchSettings(c.settings);
    s.paused = c.settings.paused();
    return s;
}

// Waits for the link to find its path, printing the host's invite code as soon as the server gives it. Null
// after saying why when it failed or took longer than `wait`; the host's session is serviced meanwhile.
bool awaitLink(online::Link& link, net::Session* session, std::chrono::seconds wait)
{
    const auto until = Clock::now() + wait;
    bool told = false;
    while (Clock::now() < until) {
        const online::LinkStatus s = link.status();
        if (!s.code.empty() && !told) {
            told = true;
            std::printf("Invite code: %s\n", online::groupCode(s.code).c_str());
            std::fflush(stdout);
        }
        if (s.stage == online::Stage::failed) {
            std::fprintf(stderr, "marvoke-sim: %s\n", s.message.c_str());
            return false;
        }
        if (s.stage == online::Stage::connected) {
            std::fprintf(stderr, "marvoke-sim: found a %s path in %.2f s\n", online::pathName(s.path),
                         s.connectSeconds);
            return true;
        }
        if (session != nullptr) {
            session->service(20);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    std::fprintf(stderr, "marvoke-sim: %s\n", told ? "no player joined in time" : "the server did not answer in time");
    return false;
}

// The online link of a match by invite code, opened and waited for until its path is found. Null after saying
// why on stderr; `exit` is the exit code then.
std::unique_ptr<online::Link> openOnline(const online::LinkConfig& lc, net::Session* session, int waitSeconds,
                                         int& exit)
{
    std::string error;
    std::unique_ptr<online::Link> link = online::openLink(lc, error);
    if (!link) {
        std::fprintf(stderr, "marvoke-sim: %s\n", error.c_str());
        exit = 2;
        return nullptr;
    }
    if (!awaitLink(*link, session, std::chrono::seconds(waitSeconds))) {
        exit = 1;
        return nullptr;
    }
    return link;
}

online::LinkConfig linkConfig(const NetPeerOptions& o, std::uint16_t enetPort)
{
    online::LinkConfig lc;
    lc.side = o.host ? online::Side::host : online::Side::join;
    lc.server = o.server;
    lc.port = o.serverPort;
    lc.code = o.code;
    lc.relayOnly = o.relayOnly;
    lc.enetPort = enetPort;
    return lc;
}

// The seconds of CLOCK_MONOTONIC, which a test driving several processes can compare with its own.
double monotonicSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// One peer's match from its session's start to its summary.
class NetPeerRun {
public:
    explicit NetPeerRun(const NetPeerOptions& o) : o_(o), config_(o.config), wait_(std::chrono::seconds(o.waitSeconds))
    {
    }

    int run()
    {
        if (const int e = connect(); e != 0) {
            return e;
        }
        play_.emplace(std::move(session_));
        keys_.emplace(play_->ownShip(), o_.script, o_.storm, o_.stormseed);
        lastProgress_ = Clock::now();
        while (played_ < o_.ticks) {
            if (const std::optional<int> e = turn()) {
                return *e;
            }
        }
        return finish();
    }

private:
    // The session and, over the Internet, the link under it: the host listens first and then signs in with its
    // port; the joiner finds its path first and then connects to the path's loopback port.
    int connect()
    {
        net::SessionConfig cfg;
        cfg.reportFolder = o_.reportFolder;
        cfg.loopbackOnly = o_.online;
        if (o_.reconnectWindow) {
            cfg.reconnectWindow = *o_.reconnectWindow;
        }
        if (o_.rejoinWindow) {
            cfg.rejoinWindow = *o_.rejoinWindow;
        }
        cfg.stateFolder = o_.stateFolder;
        if (o_.online && !o_.host) {
            // The loopback port of the path is new each time: the seat is the code's.
            cfg.seatKey = "code " + o_.code;
            cfg.hostShownAs = online::groupCode(o_.code);
        }
        std::string error;
        if (o_.host) {
            session_ = net::Session::host(o_.port, [this] { return startFrom(o_.config); }, cfg, error);
        } else if (!o_.online) {
            session_ = net::Session::join(o_.address, o_.port, cfg, error);
        }
        if (o_.online && (!o_.host || session_ != nullptr)) {
            const online::LinkConfig lc = linkConfig(o_, session_ ? session_->port() : 0);
            int exit = 0;
            std::unique_ptr<online::Link> link = openOnline(lc, session_.get(), o_.waitSeconds, exit);
            if (!link) {
                return exit;
            }
            if (!o_.host) {
                session_ = net::Session::join("127.0.0.1", link->status().loopbackPort, cfg, error);
            }
            link_ = std::move(link);
            comeback_.emplace(lc);
        }
        if (!session_) {
            std::fprintf(stderr, "marvoke-sim: %s\n", error.c_str());
            return 2;
        }
        if (o_.host && !o_.online) {
            std::fprintf(stderr, "marvoke-sim: listening on UDP port %u\n", static_cast<unsigned>(session_->port()));
            if (!session_->ipv6Trouble().empty()) {
                std::fprintf(stderr, "marvoke-sim: IPv4 only: %s\n", session_->ipv6Trouble().c_str());
            }
        }
        return 0;
    }

    // One turn of the loop: the network, a match that starts, the ticks that are due, and what ends it.
    std::optional<int> turn()
    {
        net::Session& net = play_->session();
        net.service(sim_ && net.ready() ? (Clock::now() < nextTickAt_ ? 1 : 0) : 2);
        if (comeback_) {
            if (std::unique_ptr<online::Link> fresh = comeback_->service(net)) {
                comeback_->retire(std::move(link_));
                link_ = std::move(fresh);
            }
        }
        if (net.refusals() > 0) {
            std::fprintf(stderr, "marvoke-sim: %s\n", net.status().c_str());
            return 3;
        }
        if (const std::optional<std::uint64_t> seed = play_->takeStart()) {
            start(*seed);
        }
        if (sim_) {
            playDue();
        }
        if (played_ >= o_.ticks) {
            // The other side may leave right after its last tick, in the same turn as this side plays its own
            // last one: a match played to the end is not a failure.
            return std::nullopt;
        }
        if (net.phase() == net::Phase::ended && !net.ready()) {
            std::fprintf(stderr, "marvoke-sim: %s\n", net.status().c_str());
            return net.endReason() == net::EndReason::refused ? 3 : 1;
        }
        sayHold();
        if (net.stalled() && !stalled_) {
            stalled_ = true;
            ++stalls_;
        }
        if (Clock::now() - lastProgress_ > wait_) {
            const std::string limit = std::to_string(o_.waitSeconds) + " s";
            const std::string why = sim_ ? "the other player did not go on within " + limit
                                    : o_.host ? "no player joined within " + limit
                                              : net.status();
            std::fprintf(stderr, "marvoke-sim: %s\n", why.c_str());
            return 1;
        }
        return std::nullopt;
    }

    void start(std::uint64_t seed)
    {
        config_.seed = seed;
        config_.settings = play_->shared();
        sim_ = std::make_unique<Simulator>(config_);
        if (o_.trace != nullptr) {
            trace_.emplace(o_.trace);
            sim_->recordrandom(&calls_);
        }
        const KeyFlags startkeys = keyflags(sim_->state());
        sim_->start();
        play_->begun(config_.seed, sim_->state());
        if (trace_) {
            trace_->start(config_, o_.ticks, startkeys, calls_, sim_->state());
        }
        began_ = Clock::now();
        lastProgress_ = began_;
    }

    // Runs every tick whose inputs are there, stamping this side's own as they fall due.
    void playDue()
    {
        net::Session& net = play_->session();
        // The host's own controls govern; the joiner's stand where the host's put them.
        local_.settings = o_.host ? config_.settings : play_->shared();
        while (played_ < o_.ticks) {
            // Each stamped tick gets the changes the script and storm make for that tick.
            while (const std::optional<long> t = play_->due()) {
                local_.keys = keys_->changes(*t);
                play_->stamp(local_);
            }
            if (o_.tickInterval.count() > 0 && !net.catchingUp() && Clock::now() < nextTickAt_) {
                break;
            }
            const std::optional<TickInput> in = play_->next(local_);
            if (!in) {
                break;
            }
            nextTickAt_ = Clock::now() + o_.tickInterval;
            const KeyFlags flags = in->keys.applied(keyflags(sim_->state()));
            calls_.clear();
            sim_->step(*in);
            ++played_;
            play_->ran(sim_->state(), sim_->random().generator().state());
            if (trace_) {
                trace_->tick(played_, flags, calls_, sim_->state());
            }
            const int d = net.delay();
            delaySum_ += d;
            delayMin_ = std::min(d, delayMin_);
            delayMax_ = std::max(d, delayMax_);
            lastProgress_ = Clock::now();
            stalled_ = false;
        }
    }

    // A held match says so on stderr when it is held, each time what it waits for changes, and when play goes
    // on again (with the time, for a test to compare with when the link came back).
    void sayHold()
    {
        net::Session& net = play_->session();
        if (!net.holding() && !heldSaid_) {
            return;
        }
        std::string kind = net.status();
        kind.erase(std::remove_if(kind.begin(), kind.end(), [](char c) { return c >= '0' && c <= '9'; }), kind.end());
        if (kind != heldKind_) {
            heldKind_ = kind;
            std::fprintf(stderr, "marvoke-sim: %s\n", net.status().c_str());
        }
        const bool held = net.holding().has_value();
        if (heldSaid_ && !held && net.phase() == net::Phase::playing) {
            std::fprintf(stderr, "marvoke-sim: play resumed at monotonic %.3f\n", monotonicSeconds());
        }
        heldSaid_ = held;
        if (heldSaid_) {
            lastProgress_ = Clock::now();  // the window of the hold bounds this wait
        }
    }

    int finish()
    {
        net::Session& net = play_->session();
        const double seconds = std::chrono::duration<double>(Clock::now() - began_).count();
        const std::uint16_t playerPort = net.playerPort();
        const std::uint32_t rtt = net.roundTrip();
        // The IP and UDP headers of each datagram: 20 + 8 bytes over IPv4, 40 + 8 over IPv6.
        const double headers = net.ipv6() ? 48.0 : 28.0;
        const bool ipv6 = net.ipv6();
        const Figures f{seconds,
                        static_cast<double>(net.bytesSent()),
                        static_cast<double>(net.bytesReceived()),
                        static_cast<double>(net.bytesSent()) + headers * static_cast<double>(net.packetsSent()),
                        static_cast<double>(net.bytesReceived()) + headers * static_cast<double>(net.packetsReceived()),
                        rtt};

        // Stay until what we sent has arrived, so the other side can play its last ticks too.
        net.leave();
        const auto leaving = Clock::now();
        while (!net.closed() && Clock::now() - leaving < std::chrono::seconds(3)) {
            net.service(10);
        }
        if (trace_ && (!trace_->good() || std::fflush(o_.trace) != 0)) {
            std::fprintf(stderr, "marvoke-sim: writing the trace failed\n");
            return 2;
        }
        if (!link_) {
            // Before the summary, which stays the last line.
            std::fprintf(out(), "address family: %s\n", ipv6 ? "IPv6" : "IPv4");
        }
        summary(f);
        if (comeback_) {
            onlineSummary(playerPort);
        }
        return 0;
    }

    struct Figures {
        double seconds, sent, received, sentUdp, receivedUdp;
        std::uint32_t rtt;
    };

    std::FILE* out() const { return o_.trace == stdout ? stderr : stdout; }

    void summary(const Figures& f) const
    {
        const GameState& g = sim_->state();
        const double s = f.seconds > 0 ? f.seconds : 1;
        const double n = played_ > 0 ? static_cast<double>(played_) : 1;
        std::fprintf(out(),
                     "{\"ticks\":%ld,\"wins1\":%d,\"wins2\":%d,\"energy1\":%d,\"energy2\":%d,\"seconds\":%.3f,"
                     "\"ticks_per_second\":%.1f,\"delay_min\":%d,\"delay_max\":%d,\"delay_mean\":%.2f,\"rtt_ms\":%u,"
                     "\"stalls\":%ld,\"bytes_sent_per_tick\":%.1f,\"bytes_received_per_tick\":%.1f,"
                     "\"udp_bytes_sent_per_tick\":%.1f,\"udp_bytes_received_per_tick\":%.1f}\n",
                     played_, g.wins1, g.wins2, g.ships[1].energy, g.ships[2].energy, f.seconds,
                     static_cast<double>(played_) / s, delayMin_, delayMax_,
                     played_ > 0 ? static_cast<double>(delaySum_) / static_cast<double>(played_) : 0.0, f.rtt,
                     stalls_, f.sent / n, f.received / n, f.sentUdp / n, f.receivedUdp / n);
    }

    // The path the match ended on (on the host, the player's among those of its spectators) and the link's figures.
    void onlineSummary(std::uint16_t playerPort) const
    {
        const online::LinkStatus l = link_->status();
        const online::PathInfo* p = o_.host ? online::pathFrom(l, playerPort) : nullptr;
        const online::PathInfo shown = p != nullptr ? *p : online::PathInfo{0, l.path, l.ipv6, l.pair};
        std::fprintf(out(), "path: %s\naddress family: %s\n", online::pathName(shown.path),
                     shown.ipv6 ? "IPv6" : "IPv4");
        std::fprintf(stderr, "marvoke-sim: the pair at the end: %s\n", shown.pair.c_str());
        std::fprintf(out(),
                     "{\"online\":{\"connect_seconds\":%.3f,\"sealed_sent\":%llu,\"opened\":%llu,\"dropped\":%llu,"
                     "\"path_bytes_sent\":%llu,\"path_bytes_received\":%llu,\"xmpp_stanzas_sent\":%llu,"
                     "\"xmpp_stanzas_received\":%llu,\"xmpp_bytes_sent\":%llu,\"xmpp_bytes_received\":%llu,"
                     "\"paths\":%zu,\"turned_away\":%llu,\"returns\":%d,\"return_tries\":%d,"
                     "\"return_xmpp_bytes\":%llu}}\n",
                     l.connectSeconds, static_cast<unsigned long long>(l.sealedSent),
                     static_cast<unsigned long long>(l.openedReceived), static_cast<unsigned long long>(l.dropped),
                     static_cast<unsigned long long>(l.bytesSent), static_cast<unsigned long long>(l.bytesReceived),
                     static_cast<unsigned long long>(l.xmppStanzasSent),
                     static_cast<unsigned long long>(l.xmppStanzasReceived),
                     static_cast<unsigned long long>(l.xmppBytesSent),
                     static_cast<unsigned long long>(l.xmppBytesReceived), l.paths.size(),
                     static_cast<unsigned long long>(l.newcomersTurnedAway), comeback_->returns(),
                     comeback_->tries(), static_cast<unsigned long long>(comeback_->returnXmppBytes()));
    }

    const NetPeerOptions& o_;
    SimConfig config_;
    std::chrono::seconds wait_;
    std::unique_ptr<net::Session> session_;  // until the play takes it
    std::optional<net::NetPlay> play_;
    std::unique_ptr<online::Link> link_;  // the match's way over the Internet, if it goes that way
    std::optional<online::Comeback> comeback_;  // declared after it: its closing links are waited for first
    std::optional<OwnKeys> keys_;
    std::unique_ptr<Simulator> sim_;
    std::optional<TraceWriter> trace_;
    std::vector<RandomCall> calls_;
    net::LocalInput local_;
    long played_ = 0;
    long delaySum_ = 0;
    int delayMin_ = net::maxDelay;
    int delayMax_ = 0;
    long stalls_ = 0;
    bool stalled_ = false;
    bool heldSaid_ = false;
    std::string heldKind_;
    Clock::time_point lastProgress_{};
    Clock::time_point began_{};
    Clock::time_point nextTickAt_{};
};

}  // namespace

int runNetPeer(const NetPeerOptions& o)
{
    return NetPeerRun(o).run();
}

int runSpectator(const SpectatorOptions& o)
{
    net::SessionConfig cfg;
    std::string error;
    // By invite code: a path of its own to the host, found as a player's is, and the host's ENet behind it.
    std::unique_ptr<online::Link> link;
    std::string address = o.address;
    std::uint16_t port = o.port;
    if (o.online) {
        online::LinkConfig lc;
        lc.side = online::Side::join;
        lc.server = o.server;
        lc.port = o.serverPort;
        lc.code = o.code;
        lc.relayOnly = o.relayOnly;
        int exit = 0;
        link = openOnline(lc, nullptr, o.waitSeconds, exit);
        if (!link) {
            return exit;
        }
        address = "127.0.0.1";
        port = link->status().loopbackPort;
    }
    std::unique_ptr<net::Spectator> watch = net::Spectator::watch(address, port, cfg, error);
    if (!watch) {
        std::fprintf(stderr, "marvoke-sim: %s\n", error.c_str());
        return 2;
    }
    std::unique_ptr<Simulator> sim;
    SimConfig config;
    config.render = o.render;
    std::optional<TraceWriter> trace;
    std::vector<RandomCall> calls;
    long played = 0;
    const auto wait = std::chrono::seconds(o.waitSeconds);
    const auto began = Clock::now();
    auto lastProgress = began;
    std::optional<double> caughtUp;
    long caughtUpTicks = 0;

    while (!watch->finished()) {
        watch->service(sim ? 1 : 2);
        if (!sim && watch->started()) {
            const replay::ReplayHeader& h = watch->header();
            config.seed = h.seed;
            config.settings = replay::settingsvalues(h.settings);
            sim = std::make_unique<Simulator>(config);
            if (o.trace != nullptr) {
                trace.emplace(o.trace);
                sim->recordrandom(&calls);
            }
            const KeyFlags startkeys = keyflags(sim->state());
            replay::beforestart(h, sim->random().generator(), sim->state());
            static_cast<void>(h.start == replay::StartKind::startup ? sim->start() : sim->newgame());
            replay::afterstart(h, sim->state());
            if (trace) {
                trace->start(config, o.ticks, startkeys, calls, sim->state());
            }
        }
        bool any = false;
        while (sim) {
            const std::optional<TickInput> in = watch->next();
            if (!in) {
                break;
            }
            any = true;
            const KeyFlags flags = in->keys.applied(keyflags(sim->state()));
            calls.clear();
            sim->step(*in);
            ++played;
            if (trace) {
                trace->tick(played, flags, calls, sim->state());
            }
        }
        const auto now = Clock::now();
        if (any) {
            lastProgress = now;
        } else if (sim && played > 0 && !caughtUp && now - lastProgress > std::chrono::milliseconds(100)) {
            // Nothing new for a while after ticks came fast: the match so far is played, the rest comes live.
            caughtUp = std::chrono::duration<double>(lastProgress - began).count();
            caughtUpTicks = played;
            std::fprintf(stderr, "marvoke-sim: caught up on %ld ticks in %.3f s (%llu bytes received)\n", played,
                         *caughtUp, static_cast<unsigned long long>(watch->bytesReceived()));
        }
        if (watch->phase() == net::Phase::ended && !watch->finished()) {
            std::fprintf(stderr, "marvoke-sim: %s\n", watch->status().c_str());
            return watch->endReason() == net::EndReason::refused ? 3 : 1;
        }
        if (now - lastProgress > wait) {
            std::fprintf(stderr, "marvoke-sim: the match did not go on for too long\n");
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    if (trace && (!trace->good() || std::fflush(o.trace) != 0)) {
        std::fprintf(stderr, "marvoke-sim: writing the trace failed\n");
        return 2;
    }
    const GameState& g = sim->state();
    std::fprintf(o.trace == stdout ? stderr : stdout,
                 "{\"ticks\":%ld,\"wins1\":%d,\"wins2\":%d,\"seconds\":%.3f,\"caught_up_ticks\":%ld,"
                 "\"caught_up_seconds\":%.3f,\"bytes_received\":%llu,\"bytes_sent\":%llu}\n",
                 played, g.wins1, g.wins2, seconds, caughtUpTicks, caughtUp.value_or(seconds),
                 static_cast<unsigned long long>(watch->bytesReceived()),
                 static_cast<unsigned long long>(watch->bytesSent()));
    return 0;
}

}  // namespace marvoke::sim
