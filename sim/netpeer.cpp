// The headless network peer: a session, the lockstep loop, and this peer's own keys from its script and storm.
#include "sim/netpeer.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/netplay.h"
#include "net/online/invitecode.h"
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

}  // namespace

int runNetPeer(const NetPeerOptions& o)
{
    net::SessionConfig cfg;
    cfg.reportFolder = o.reportFolder;
    cfg.loopbackOnly = o.online;
    if (o.reconnectWindow) {
        cfg.reconnectWindow = *o.reconnectWindow;
    }
    if (o.rejoinWindow) {
        cfg.rejoinWindow = *o.rejoinWindow;
    }
    cfg.stateFolder = o.stateFolder;
    std::string error;
    std::unique_ptr<online::Link> link;
    std::unique_ptr<net::Session> session;
    if (o.host) {
        session = net::Session::host(o.port, [&o] { return startFrom(o.config); }, cfg, error);
    } else if (!o.online) {
        session = net::Session::join(o.address, o.port, cfg, error);
    }
    if (o.online && (o.host ? session != nullptr : true)) {
        online::LinkConfig lc;
        lc.side = o.host ? online::Side::host : online::Side::join;
        lc.server = o.server;
        lc.port = o.serverPort;
        lc.code = o.code;
        lc.relayOnly = o.relayOnly;
        lc.enetPort = session ? session->port() : 0;
        link = online::openLink(lc, error);
        if (!link) {
            std::fprintf(stderr, "marvoke-sim: %s\n", error.c_str());
            return 2;
        }
        if (!awaitLink(*link, session.get(), std::chrono::seconds(o.waitSeconds))) {
            return 1;
        }
        if (!o.host) {
            session = net::Session::join("127.0.0.1", link->status().loopbackPort, cfg, error);
        }
    }
    if (!session) {
        std::fprintf(stderr, "marvoke-sim: %s\n", error.c_str());
        return 2;
    }
    if (o.host && !o.online) {
        std::fprintf(stderr, "marvoke-sim: listening on UDP port %u\n", static_cast<unsigned>(session->port()));
        if (!session->ipv6Trouble().empty()) {
            std::fprintf(stderr, "marvoke-sim: IPv4 only: %s\n", session->ipv6Trouble().c_str());
        }
    }
    net::NetPlay play(std::move(session));
    net::Session& net = play.session();

    OwnKeys keys(play.ownShip(), o.script, o.storm, o.stormseed);
    std::unique_ptr<Simulator> sim;
    SimConfig config = o.config;
    std::optional<TraceWriter> trace;
    std::vector<RandomCall> calls;
    net::LocalInput local;
    long played = 0;
    long delaySum = 0;
    int delayMin = net::maxDelay;
    int delayMax = 0;
    long stalls = 0;
    bool stalled = false;
    bool heldSaid = false;
    std::string heldKind;
    const auto wait = std::chrono::seconds(o.waitSeconds);
    auto lastProgress = Clock::now();
    Clock::time_point began{};

    while (played < o.ticks) {
        net.service(sim && net.ready() ? 0 : 2);
        if (net.refusals() > 0) {
            std::fprintf(stderr, "marvoke-sim: %s\n", net.status().c_str());
            return 3;
        }
        if (const std::optional<std::uint64_t> seed = play.takeStart()) {
            config.seed = *seed;
            config.settings = play.shared();
            sim = std::make_unique<Simulator>(config);
            if (o.trace != nullptr) {
                trace.emplace(o.trace);
                sim->recordrandom(&calls);
            }
            const KeyFlags startkeys = keyflags(sim->state());
            sim->start();
            play.begun(config.seed, sim->state());
            if (trace) {
                trace->start(config, o.ticks, startkeys, calls, sim->state());
            }
            began = Clock::now();
            lastProgress = began;
        }
        if (sim) {
            // The host's own controls govern; the joiner's stand where the host's put them.
            local.settings = o.host ? config.settings : play.shared();
            while (played < o.ticks) {
                // Each stamped tick gets the changes the script and storm make for that tick.
                while (const std::optional<long> t = play.due()) {
                    local.keys = keys.changes(*t);
                    play.stamp(local);
                }
                const std::optional<TickInput> in = play.next(local);
                if (!in) {
                    break;
                }
                const KeyFlags flags = in->keys.applied(keyflags(sim->state()));
                calls.clear();
                sim->step(*in);
                ++played;
                play.ran(sim->state(), sim->random().generator().state());
                if (trace) {
                    trace->tick(played, flags, calls, sim->state());
                }
                const int d = net.delay();
                delaySum += d;
                delayMin = d < delayMin ? d : delayMin;
                delayMax = d > delayMax ? d : delayMax;
                lastProgress = Clock::now();
                stalled = false;
            }
        }
        // The other side may leave right after its last tick, in the same turn as this side plays its own last
        // one: a match played to the end is not a failure.
        if (played < o.ticks && net.phase() == net::Phase::ended && !net.ready()) {
            std::fprintf(stderr, "marvoke-sim: %s\n", net.status().c_str());
            return net.endReason() == net::EndReason::refused ? 3 : 1;
        }
        // A held match says so on stderr when it is held, and each time what it waits for changes.
        if (net.holding() || heldSaid) {
            std::string kind = net.status();
            kind.erase(std::remove_if(kind.begin(), kind.end(), [](char c) { return c >= '0' && c <= '9'; }),
                       kind.end());
            if (kind != heldKind) {
                heldKind = kind;
                std::fprintf(stderr, "marvoke-sim: %s\n", net.status().c_str());
            }
            heldSaid = net.holding().has_value();
            if (heldSaid) {
                lastProgress = Clock::now();  // the window of the hold bounds this wait
            }
        }
        if (net.stalled() && !stalled) {
            stalled = true;
            ++stalls;
        }
        if (Clock::now() - lastProgress > wait) {
            const std::string limit = std::to_string(o.waitSeconds) + " s";
            const std::string why = sim ? "the other player did not go on within " + limit
                                    : o.host ? "no player joined within " + limit
                                             : net.status();
            std::fprintf(stderr, "marvoke-sim: %s\n", why.c_str());
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    const double sent = static_cast<double>(net.bytesSent());
    const double received = static_cast<double>(net.bytesReceived());
    // The IP and UDP headers of each datagram: 20 + 8 bytes over IPv4, 40 + 8 over IPv6.
    const double headers = net.ipv6() ? 48.0 : 28.0;
    const double sentUdp = sent + headers * static_cast<double>(net.packetsSent());
    const double receivedUdp = received + headers * static_cast<double>(net.packetsReceived());
    const std::uint32_t rtt = net.roundTrip();

    // Stay until what we sent has arrived, so the other side can play its last ticks too.
    net.leave();
    const auto leaving = Clock::now();
    while (!net.closed() && Clock::now() - leaving < std::chrono::seconds(3)) {
        net.service(10);
    }

    if (trace && (!trace->good() || std::fflush(o.trace) != 0)) {
        std::fprintf(stderr, "marvoke-sim: writing the trace failed\n");
        return 2;
    }
    const GameState& g = sim->state();
    const double s = seconds > 0 ? seconds : 1;
    const double n = played > 0 ? static_cast<double>(played) : 1;
    if (!link) {
        // Before the summary, which stays the last line.
        std::fprintf(o.trace == stdout ? stderr : stdout, "address family: %s\n", net.ipv6() ? "IPv6" : "IPv4");
    }
    std::fprintf(o.trace == stdout ? stderr : stdout,
                 "{\"ticks\":%ld,\"wins1\":%d,\"wins2\":%d,\"energy1\":%d,\"energy2\":%d,\"seconds\":%.3f,"
                 "\"ticks_per_second\":%.1f,\"delay_min\":%d,\"delay_max\":%d,\"delay_mean\":%.2f,\"rtt_ms\":%u,"
                 "\"stalls\":%ld,\"bytes_sent_per_tick\":%.1f,\"bytes_received_per_tick\":%.1f,"
                 "\"udp_bytes_sent_per_tick\":%.1f,\"udp_bytes_received_per_tick\":%.1f}\n",
                 played, g.wins1, g.wins2, g.ships[1].energy, g.ships[2].energy, seconds,
                 static_cast<double>(played) / s, delayMin, delayMax,
                 played > 0 ? static_cast<double>(delaySum) / static_cast<double>(played) : 0.0, rtt, stalls,
                 sent / n, received / n, sentUdp / n, receivedUdp / n);
    if (link) {
        const online::LinkStatus l = link->status();
        std::FILE* to = o.trace == stdout ? stderr : stdout;
        std::fprintf(to, "path: %s\naddress family: %s\n", online::pathName(l.path), l.ipv6 ? "IPv6" : "IPv4");
        std::fprintf(stderr, "marvoke-sim: the pair at the end: %s\n", l.pair.c_str());
        std::fprintf(to,
                     "{\"online\":{\"connect_seconds\":%.3f,\"sealed_sent\":%llu,\"opened\":%llu,\"dropped\":%llu,"
                     "\"path_bytes_sent\":%llu,\"path_bytes_received\":%llu,\"xmpp_stanzas_sent\":%llu,"
                     "\"xmpp_stanzas_received\":%llu,\"xmpp_bytes_sent\":%llu,\"xmpp_bytes_received\":%llu}}\n",
                     l.connectSeconds, static_cast<unsigned long long>(l.sealedSent),
                     static_cast<unsigned long long>(l.openedReceived), static_cast<unsigned long long>(l.dropped),
                     static_cast<unsigned long long>(l.bytesSent), static_cast<unsigned long long>(l.bytesReceived),
                     static_cast<unsigned long long>(l.xmppStanzasSent),
                     static_cast<unsigned long long>(l.xmppStanzasReceived),
                     static_cast<unsigned long long>(l.xmppBytesSent),
                     static_cast<unsigned long long>(l.xmppBytesReceived));
    }
    return 0;
}

int runSpectator(const SpectatorOptions& o)
{
    net::SessionConfig cfg;
    std::string error;
    std::unique_ptr<net::Spectator> watch = net::Spectator::watch(o.address, o.port, cfg, error);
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
