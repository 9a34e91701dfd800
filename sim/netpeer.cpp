// The headless network peer: a session, the lockstep loop, and this peer's own keys from its script and storm.
#include "sim/netpeer.h"

#include <chrono>
#include <optional>
#include <vector>

#include "net/netinput.h"
#include "net/session.h"
#include "game/hash.h"
#include "sim/trace.h"

namespace marvoke::sim {

namespace {

using Clock = std::chrono::steady_clock;

// This peer's own key flags as its script and storm leave them, turned into the changes of each stamped tick.
class OwnKeys {
public:
    OwnKeys(int ship, const KeyScript* script, int storm, std::uint64_t stormseed)
        : ship_(ship), script_(script), storm_(stormseed, storm), storming_(storm > 0)
    {
    }

    net::KeyChanges changes(long tick)
    {
        net::KeyChanges out;
        if (script_ != nullptr) {
            for (const KeyChange& c : script_->at(tick)) {
                if (c.ship == ship_) {
                    flag(levels_.ships[ship_], c.key) = c.set;
                    out.set(static_cast<int>(c.key), c.set ? net::KeyEvent::set : net::KeyEvent::clear);
                }
            }
        }
        if (storming_) {
            const TShip before = levels_.ships[ship_];
            KeyChanges flips;
            storm_.apply(levels_, flips);
            flips.apply(levels_);
            for (const KeyFlagInfo& k : keyTable) {
                if (flag(before, k.flag) != flag(levels_.ships[ship_], k.flag)) {
                    out.set(static_cast<int>(k.flag),
                            flag(levels_.ships[ship_], k.flag) ? net::KeyEvent::set : net::KeyEvent::clear);
                }
            }
        }
        return out;
    }

private:
    int ship_;
    const KeyScript* script_;
    KeyStorm storm_;
    bool storming_;
    GameState levels_{};
};

net::StartInfo startFrom(const SimConfig& c)
{
    net::StartInfo s;
    s.seed = c.seed;
    s.settings.superShots = c.settings.spinEdit1;
    s.settings.rechargeEvery = c.settings.spinEdit2;
    s.settings.tankSpeed = c.settings.spinEdit3;
    s.settings.computerSkill = c.settings.trackBar1;
    s.settings.bulletPower = c.settings.trackBar2;
    s.settings.bouncingWalls = c.settings.checkBox1;
    s.paused = c.settings.checkBox2;
    return s;
}

}  // namespace

int runNetPeer(const NetPeerOptions& o)
{
    net::SessionConfig cfg;
    cfg.reportFolder = o.reportFolder;
    std::string error;
    std::unique_ptr<net::Session> session =
        o.host ? net::Session::host(o.port, [&o] { return startFrom(o.config); }, cfg, error)
               : net::Session::join(o.address, o.port, cfg, error);
    if (!session) {
        std::fprintf(stderr, "marvoke-sim: %s\n", error.c_str());
        return 2;
    }
    if (o.host) {
        std::fprintf(stderr, "marvoke-sim: listening on UDP port %u\n", static_cast<unsigned>(session->port()));
    }

    const int own = o.host ? 1 : 2;
    OwnKeys keys(own, o.script, o.storm, o.stormseed);
    std::unique_ptr<Simulator> sim;
    SimConfig config = o.config;
    net::SharedControls controls;
    std::optional<TraceWriter> trace;
    std::vector<RandomCall> calls;
    long played = 0;
    long delaySum = 0;
    int delayMin = net::maxDelay;
    int delayMax = 0;
    long stalls = 0;
    bool stalled = false;
    const auto wait = std::chrono::seconds(o.waitSeconds);
    auto lastProgress = Clock::now();
    Clock::time_point began{};

    while (played < o.ticks) {
        session->service(sim && session->ready() ? 0 : 2);
        if (session->refusals() > 0) {
            std::fprintf(stderr, "marvoke-sim: %s\n", session->status().c_str());
            return 3;
        }
        if (const std::optional<net::StartInfo> start = session->takeStart()) {
            config.seed = start->seed;
            controls.settings = start->settings;
            controls.paused = start->paused;
            net::store(controls, config.settings);
            sim = std::make_unique<Simulator>(config);
            if (o.trace != nullptr) {
                trace.emplace(o.trace);
                sim->recordrandom(&calls);
            }
            const KeyFlags startkeys = keyflags(sim->state());
            sim->start();
            if (trace) {
                trace->start(config, o.ticks, startkeys, calls, sim->state());
            }
            began = Clock::now();
            lastProgress = began;
        }
        if (sim) {
            while (const std::optional<long> t = session->toStamp()) {
                net::Input in;
                in.keys = keys.changes(*t);
                session->stamp(in);
            }
            while (played < o.ticks && session->ready()) {
                const auto [host, join] = session->take();
                const TickInput input = net::tickinput(host, join, controls, sim->settings());
                // The flags as the tick's steps find them: a new game clears them all before the keys.
                const KeyFlags flags = input.keys.applied(input.newgame ? KeyFlags{} : keyflags(sim->state()));
                calls.clear();
                sim->step(input);
                ++played;
                session->ran(hashState(sim->state()));
                if (trace) {
                    trace->tick(played, flags, calls, sim->state());
                }
                const int d = session->delay();
                delaySum += d;
                delayMin = d < delayMin ? d : delayMin;
                delayMax = d > delayMax ? d : delayMax;
                lastProgress = Clock::now();
                stalled = false;
            }
        }
        if (session->phase() == net::Phase::ended && !session->ready()) {
            std::fprintf(stderr, "marvoke-sim: %s\n", session->status().c_str());
            return session->endReason() == net::EndReason::refused ? 3 : 1;
        }
        if (session->stalled() && !stalled) {
            stalled = true;
            ++stalls;
        }
        if (Clock::now() - lastProgress > wait) {
            std::fprintf(stderr, "marvoke-sim: %s\n",
                         sim ? "the other player did not go on for too long" : session->status().c_str());
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    const double sent = static_cast<double>(session->bytesSent());
    const double received = static_cast<double>(session->bytesReceived());
    const double sentUdp = sent + 28.0 * static_cast<double>(session->packetsSent());
    const double receivedUdp = received + 28.0 * static_cast<double>(session->packetsReceived());
    const std::uint32_t rtt = session->roundTrip();

    // Stay until what we sent has arrived, so the other side can play its last ticks too.
    session->leave();
    const auto leaving = Clock::now();
    while (!session->closed() && Clock::now() - leaving < std::chrono::seconds(3)) {
        session->service(10);
    }

    if (trace && (!trace->good() || std::fflush(o.trace) != 0)) {
        std::fprintf(stderr, "marvoke-sim: writing the trace failed\n");
        return 2;
    }
    const GameState& g = sim->state();
    const double s = seconds > 0 ? seconds : 1;
    const double n = played > 0 ? static_cast<double>(played) : 1;
    std::fprintf(o.trace == stdout ? stderr : stdout,
                 "{\"ticks\":%ld,\"wins1\":%d,\"wins2\":%d,\"energy1\":%d,\"energy2\":%d,\"seconds\":%.3f,"
                 "\"ticks_per_second\":%.1f,\"delay_min\":%d,\"delay_max\":%d,\"delay_mean\":%.2f,\"rtt_ms\":%u,"
                 "\"stalls\":%ld,\"bytes_sent_per_tick\":%.1f,\"bytes_received_per_tick\":%.1f,"
                 "\"udp_bytes_sent_per_tick\":%.1f,\"udp_bytes_received_per_tick\":%.1f}\n",
                 played, g.wins1, g.wins2, g.ships[1].energy, g.ships[2].energy, seconds,
                 static_cast<double>(played) / s, delayMin, delayMax,
                 played > 0 ? static_cast<double>(delaySum) / static_cast<double>(played) : 0.0, rtt, stalls,
                 sent / n, received / n, sentUdp / n, receivedUdp / n);
    return 0;
}

}  // namespace marvoke::sim
