// marvoke-sim: plays the game without a window from a seed, the eight controls' values and a key script, and
// writes a trace of every tick on request.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <QStandardPaths>

#include "net/seatstore.h"
#include "net/online/invitecode.h"
#include "net/online/link.h"
#include "net/session.h"
#include "io/fileread.h"
#include "io/outputfile.h"
#include "replay/replaystore.h"
#include "replay/tape.h"
#include "sim/invariants.h"
#include "sim/netpeer.h"
#include "sim/keys.h"
#include "sim/simulator.h"
#include "sim/trace.h"

namespace {

using namespace marvoke;
using namespace marvoke::sim;

constexpr const char* usageafter =
    "  --seed N          seed of the game's random generator, default 1\n"
    "  --ticks N         ticks to play after start-up, default 1200 (one minute)\n"
    "  --script FILE     key script: lines \"TICK +p1.keyup -p2.keycharge ...\"\n"
    "  --storm PERMILLE  flip each of the twelve key flags with this chance per tick, 0..1000\n"
    "  --storm-seed N    seed of the storm's own generator, default 1\n"
    "  --no-render       leave out backdrop, sprite layer and frame copies\n"
    "  --check           check the game's invariants after every tick; exit 1 at the first broken one\n"
    "  --trace FILE      write the start and every tick as JSON lines\n"
    "  --frames FILE     write a 64-bit hash of the screen image after start-up and after every tick\n"
    "  --record FILE     keep the run as a replay file\n"
    "  --replay FILE     play a replay file: its seed, settings, length and inputs\n"
    "  --host PORT       play the left ship over the network, waiting for a player on this UDP port (0: any);\n"
    "                    this side's settings and seed govern the match\n"
    "  --join ADDR[:PORT]  play the right ship over the network against the host at ADDR (port 47123 unless\n"
    "                    given); the host's settings and seed replace this side's. ADDR is a name, an IPv4\n"
    "                    address or an IPv6 address ([ADDR]:PORT with a port); the host listens on both\n"
    "                    families, and the end prints \"address family: IPv4\" or \"address family: IPv6\"\n"
    "  --invite          play the left ship over the Internet: sign in to the --server, print the line\n"
    "                    \"Invite code: CODE\" and wait for the player who joins with it\n"
    "  --join CODE       (a code rather than an address) join that game over the Internet through --server\n"
    "  --server HOST[:PORT]  the XMPP server for --invite, --join CODE and --watch CODE, default\n"
    "                    play.marvoke.org\n"
    "  --relay-only      over the Internet: only relayed paths, so the other side never learns this address\n"
    "  --watch ADDR[:PORT]  watch the network match hosted at ADDR (port 47123 unless given) from its start to\n"
    "                    its end, without playing; --trace writes it as the players' traces do, and --ticks\n"
    "                    gives the length its start line names\n"
    "  --watch CODE      (a code rather than an address) watch that game over the Internet through --server\n"
    "  --wait SECONDS    over the network: how long to wait for a player to join or a stalled game to go on,\n"
    "                    default 30\n"
    "  --version         print the version and exit\n";

// The controls' options from the settings table, then the others.
std::string usage()
{
    std::string text = "usage: marvoke-sim [options]\n";
    for (const SettingInfo& s : settingTable) {
        std::string left = "  --" + std::string(s.option);
        std::string right = std::string(s.caption) + " (" + std::string(s.control) + ")";
        switch (s.kind) {
        case SettingKind::number:
            left += " N";
            right += ", " + std::to_string(s.low) + ".." + std::to_string(s.high) + ", default " +
                     std::to_string(s.initial);
            break;
        case SettingKind::onoff:
            left += " on|off";
            right += std::string(", default ") + (s.initial != 0 ? "on" : "off");
            break;
        case SettingKind::player:
            left += " human|computer";
            right += std::string(", default ") + (s.initial != 0 ? "computer" : "human");
            break;
        }
        left.resize(std::max<std::size_t>(left.size() + 2, 20), ' ');
        text += left + right + "\n";
    }
    return text + usageafter;
}

struct Options {
    SimConfig config;
    long ticks = 1200;
    std::string script;
    int storm = 0;
    std::uint64_t stormseed = 1;
    bool check = false;
    std::string trace;
    std::optional<std::uint16_t> hostPort;
    std::optional<std::string> join;
    bool invite = false;
    std::optional<std::string> server;
    bool relayOnly = false;
    std::optional<std::string> watch;
    std::optional<int> testHoldMs;  // a hidden option for tests: the held link's window in milliseconds
    int testTickMs = 0;  // a hidden option for tests: a network peer plays at most one tick this often
    int waitSeconds = 30;
    std::string frames;
    std::string record;
    std::string replay;
    std::vector<std::string> given;  // the options with a value, as given
};

template <typename T>
bool parsenumber(std::string_view text, T& out)
{
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool inrange(std::string_view text, int low, int high, int& out)
{
    return parsenumber(text, out) && out >= low && out <= high;
}

// Sets a control's option from its value; false when the value is out of its range or not one of its words.
bool parsesetting(const SettingInfo& setting, std::string_view value, SettingValues& v)
{
    int number = 0;
    bool ok = true;
    switch (setting.kind) {
    case SettingKind::number:
        ok = inrange(value, setting.low, setting.high, number);
        break;
    case SettingKind::onoff:
        ok = value == "on" || value == "off";
        number = value == "on" ? 1 : 0;
        break;
    case SettingKind::player:
        ok = value == "human" || value == "computer";
        number = value == "computer" ? 1 : 0;
        break;
    }
    if (ok) {
        setting.set(v, number);
    }
    return ok;
}

// Sets one of the options that are not controls from its value: whether the value is good, nothing when the
// option is unknown.
std::optional<bool> parseoption(std::string_view arg, std::string_view value, Options& o)
{
    if (arg == "--seed") {
        return parsenumber(value, o.config.seed);
    }
    if (arg == "--ticks") {
        return parsenumber(value, o.ticks) && o.ticks >= 0;
    }
    if (arg == "--storm") {
        return inrange(value, 0, 1000, o.storm);
    }
    if (arg == "--storm-seed") {
        return parsenumber(value, o.stormseed);
    }
    if (arg == "--host") {
        int port = 0;
        const bool ok = inrange(value, 0, 65535, port);
        o.hostPort = static_cast<std::uint16_t>(port);
        return ok;
    }
    if (arg == "--join") {
        o.join = std::string(value);
        return !value.empty();
    }
    if (arg == "--server") {
        o.server = std::string(value);
        return !value.empty();
    }
    if (arg == "--test-hold-ms") {
        int ms = 0;
        const bool ok = inrange(value, 0, 600000, ms);
        o.testHoldMs = ms;
        return ok;
    }
    if (arg == "--test-tick-ms") {
        return inrange(value, 0, 1000, o.testTickMs);
    }
    if (arg == "--watch") {
        o.watch = std::string(value);
        return !value.empty();
    }
    if (arg == "--wait") {
        return inrange(value, 1, 3600, o.waitSeconds);
    }
    const std::pair<std::string_view, std::string*> files[] = {{"--script", &o.script}, {"--trace", &o.trace},
                                                               {"--frames", &o.frames}, {"--record", &o.record},
                                                               {"--replay", &o.replay}};
    for (const auto& [name, file] : files) {
        if (arg == name) {
            *file = value;
            return true;
        }
    }
    return std::nullopt;
}

// The options that cannot go together; false after saying why.
bool compatible(const Options& o)
{
    const bool network = o.hostPort || o.join || o.watch || o.invite;
    const char* refusal = nullptr;
    if ((o.hostPort ? 1 : 0) + (o.join ? 1 : 0) + (o.watch ? 1 : 0) + (o.invite ? 1 : 0) > 1) {
        refusal = "--host, --invite, --join and --watch exclude each other";
    } else if (o.watch && (!o.script.empty() || o.storm > 0 || !o.replay.empty())) {
        refusal = "a spectator plays nothing: --watch takes no --script, --storm or --replay";
    } else if ((o.server || o.relayOnly) && !o.invite && !(o.join && online::looksLikeCode(*o.join)) &&
               !(o.watch && online::looksLikeCode(*o.watch))) {
        refusal = "--server and --relay-only are for --invite, --join CODE and --watch CODE";
    } else if (network && o.config.settings.rightPlayer() == 1) {
        refusal = "the computer player is off in a network game";
    } else if (network && (o.check || !o.frames.empty())) {
        refusal = "--check and --frames are for games on one machine";
    }
    if (refusal != nullptr) {
        std::fprintf(stderr, "marvoke-sim: %s\n", refusal);
        return false;
    }
    if (!o.replay.empty()) {
        for (const std::string& given : o.given) {
            if (given != "--replay" && given != "--trace" && given != "--frames") {
                std::fprintf(stderr, "marvoke-sim: --replay plays the file's own seed, settings, length and inputs; "
                                     "%s cannot be given with it\n", given.c_str());
                return false;
            }
        }
    }
    if (!o.record.empty() && network) {
        std::fprintf(stderr, "marvoke-sim: --record keeps games on one machine\n");
        return false;
    }
    if (!o.frames.empty() && !o.config.render) {
        std::fprintf(stderr, "marvoke-sim: --frames needs the pictures; leave out --no-render\n");
        return false;
    }
    return true;
}

// Reads the command line into options; on failure prints why and returns nothing.
std::optional<Options> parseargs(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage().c_str(), stdout);
            std::exit(0);
        }
        if (arg == "--version") {
            std::printf("marvoke-sim %s\n", gameVersion());
            std::exit(0);
        }
        if (arg == "--no-render") {
            o.config.render = false;
            continue;
        }
        if (arg == "--check") {
            o.check = true;
            continue;
        }
        if (arg == "--invite" || arg == "--relay-only") {
            (arg == "--invite" ? o.invite : o.relayOnly) = true;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "marvoke-sim: %s needs a value, or is unknown\n%s", argv[i], usage().c_str());
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        o.given.emplace_back(arg);
        if (value.empty() && (arg == "--script" || arg == "--trace" || arg == "--frames" || arg == "--record"
                              || arg == "--replay")) {
            std::fprintf(stderr, "marvoke-sim: %s needs a file name, not an empty one\n", argv[i - 1]);
            return std::nullopt;
        }
        const SettingInfo* setting = arg.starts_with("--") ? findsetting(arg.substr(2)) : nullptr;
        const std::optional<bool> ok = setting != nullptr && setting->option == arg.substr(2)
                                           ? std::optional<bool>(parsesetting(*setting, value, o.config.settings))
                                           : parseoption(arg, value, o);
        if (!ok) {
            std::fprintf(stderr, "marvoke-sim: unknown option %s\n%s", argv[i - 1], usage().c_str());
            return std::nullopt;
        }
        if (!*ok) {
            std::fprintf(stderr, "marvoke-sim: bad value '%s' for %s\n", argv[i], argv[i - 1]);
            return std::nullopt;
        }
    }
    if (!compatible(o)) {
        return std::nullopt;
    }
    return o;
}

// FNV-1a over the screen's pixels, row by row, one 32-bit pixel at a time into four interleaved lanes (so the
// multiplications need not wait for each other), then the lanes folded into one: a picture that differs anywhere
// gives another hash.
std::uint64_t framehash(const QImage& screen)
{
    constexpr std::uint64_t basis = 14695981039346656037ULL;
    constexpr std::uint64_t prime = 1099511628211ULL;
    std::uint64_t a = basis;
    std::uint64_t b = basis;
    std::uint64_t c = basis;
    std::uint64_t d = basis;
    const int width = screen.width();
    for (int y = 0; y < screen.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            a = (a ^ row[x]) * prime;
            b = (b ^ row[x + 1]) * prime;
            c = (c ^ row[x + 2]) * prime;
            d = (d ^ row[x + 3]) * prime;
        }
        for (; x < width; ++x) {
            a = (a ^ row[x]) * prime;
        }
    }
    std::uint64_t h = basis;
    for (const std::uint64_t lane : {a, b, c, d}) {
        h = (h ^ lane) * prime;
    }
    return h;
}

bool writeframe(std::FILE* out, long tick, const QImage& screen)
{
    return std::fprintf(out, "%ld %016llx\n", tick, static_cast<unsigned long long>(framehash(screen))) > 0;
}

// A failed write stops the run at once with the system's reason.
int writefailed(const char* what, const std::string& name, const std::string& reason)
{
    std::fprintf(stderr, "marvoke-sim: writing %s %s failed: %s\n", what, name.c_str(), reason.c_str());
    return 2;
}

int writefailed(const char* what, const std::string& name, int error)
{
    return writefailed(what, name, std::strerror(error));
}

std::optional<KeyScript> readscript(const std::string& path)
{
    const FileBytes file = readfile(path, maxScriptBytes);
    if (!file.ok()) {
        std::fprintf(stderr, "marvoke-sim: cannot read the key script %s: %s\n", path.c_str(), file.error.c_str());
        return std::nullopt;
    }
    ScriptParse parsed =
        parsekeyscript(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
    if (!parsed.ok()) {
        std::fprintf(stderr, "marvoke-sim: %s: %s\n", path.c_str(), parsed.error.c_str());
        return std::nullopt;
    }
    return std::move(parsed.script);
}

// Commits the trace and frame files (a trace on standard output is flushed); 2 with the reason when that fails.
int finishoutputs(const Options& o, std::optional<OutputFile>& tracefile, bool traced,
                  std::optional<OutputFile>& framefile)
{
    if (tracefile) {
        if (const FileWritten written = tracefile->commit(); !written.ok()) {
            return writefailed("the trace", o.trace, written.error);
        }
    } else if (traced && std::fflush(stdout) != 0) {
        return writefailed("the trace", o.trace, errno);
    }
    if (framefile) {
        if (const FileWritten written = framefile->commit(); !written.ok()) {
            return writefailed("the frame hashes", o.frames, written.error);
        }
    }
    return 0;
}

// Checked before anything is opened for writing, which would empty the file: 2 when an output is an input or
// another output.
int refusesamefiles(const Options& o)
{
    const std::string tracefilename = o.trace == "-" ? std::string() : o.trace;
    const std::pair<const std::string&, const std::string&> clashes[] = {
        {tracefilename, o.script}, {o.frames, o.script}, {tracefilename, o.frames}, {o.record, o.script},
        {o.record, o.replay},      {tracefilename, o.replay}, {o.frames, o.replay}, {o.record, tracefilename},
        {o.record, o.frames}};
    for (const auto& [output, other] : clashes) {
        if (!output.empty() && !other.empty() && sameFile(output, other)) {
            std::fprintf(stderr, "marvoke-sim: %s and %s are the same file; nothing was written\n", output.c_str(),
                         other.c_str());
            return 2;
        }
    }
    return 0;
}

// What a run plays: the seed, settings and length (a replay brings its own), the key script, the replay.
struct Inputs {
    SimConfig config;
    long ticks = 0;
    KeyScript script;
    std::optional<replay::Replay> replayed;
};

// Reads the replay and the key script; 2 with the reason when one cannot be read.
int readinputs(const Options& o, Inputs& in)
{
    in.config = o.config;
    in.ticks = o.ticks;
    if (!o.replay.empty()) {
        replay::ReplayRead read = replay::readreplayfile(QString::fromLocal8Bit(o.replay.c_str()));
        if (!read.ok()) {
            std::fprintf(stderr, "marvoke-sim: %s\n", read.error.c_str());
            return 2;
        }
        in.replayed = std::move(*read.replay);
        in.config.settings = replay::settingsvalues(in.replayed->header().settings);
        in.config.seed = in.replayed->header().seed;
        in.ticks = static_cast<long>(in.replayed->header().ticks);
    }
    if (!o.script.empty()) {
        std::optional<KeyScript> read = readscript(o.script);
        if (!read) {
            return 2;
        }
        in.script = std::move(*read);
    }
    return 0;
}

// The trace and the frame hashes. Files appear under their names only when the run has written them whole.
struct Outputs {
    std::optional<OutputFile> tracefile;
    std::optional<TraceWriter> trace;
    std::optional<OutputFile> framefile;

    std::FILE* tracestream() const { return tracefile ? tracefile->stream() : stdout; }
};

// Opens the outputs asked for; 2 with the reason when one cannot be written.
int openoutputs(const Options& o, Outputs& out)
{
    if (!o.trace.empty()) {
        if (o.trace != "-") {
            out.tracefile.emplace(o.trace);
            if (const FileWritten opened = out.tracefile->open(); !opened.ok()) {
                std::fprintf(stderr, "marvoke-sim: cannot write the trace %s: %s\n", o.trace.c_str(), opened.error.c_str());
                return 2;
            }
        }
        out.trace.emplace(out.tracestream());
    }
    if (!o.frames.empty()) {
        out.framefile.emplace(o.frames);
        if (const FileWritten opened = out.framefile->open(); !opened.ok()) {
            std::fprintf(stderr, "marvoke-sim: cannot write the frame hashes %s: %s\n", o.frames.c_str(),
                         opened.error.c_str());
            return 2;
        }
    }
    return 0;
}

// One side of a network match, with this side's settings, length and key script.
int runnetwork(const Options& o, KeyScript& script, Outputs& out)
{
    NetPeerOptions p;
    p.host = o.hostPort.has_value() || o.invite;
    p.online = o.invite || (o.join && online::looksLikeCode(*o.join));
    if (p.online) {
        const online::ServerAddress e = online::parseServer(o.server.value_or(online::defaultServer));
        if (!e.ok()) {
            std::fprintf(stderr, "marvoke-sim: --server %s: %s\n", o.server.value_or("").c_str(), e.error.c_str());
            return 2;
        }
        p.server = e.host;
        p.serverPort = e.port;
        p.relayOnly = o.relayOnly;
        if (o.join) {
            p.code = *online::parseCode(*o.join);
        }
    } else if (o.hostPort) {
        p.port = *o.hostPort;
    } else {
        const net::Endpoint e = net::parseEndpoint(*o.join);
        if (!e.ok()) {
            std::fprintf(stderr, "marvoke-sim: --join %s: %s\n", o.join->c_str(), e.error.c_str());
            return 2;
        }
        p.address = e.host;
        p.port = e.port;
    }
    p.config = o.config;
    p.ticks = o.ticks;
    p.script = &script;
    p.storm = o.storm;
    p.stormseed = o.stormseed;
    p.trace = out.trace ? out.tracestream() : nullptr;
    p.waitSeconds = o.waitSeconds;
    if (o.testHoldMs) {
        p.reconnectWindow = std::chrono::milliseconds(*o.testHoldMs);
        p.rejoinWindow = std::chrono::milliseconds(2 * *o.testHoldMs);
    }
    p.tickInterval = std::chrono::milliseconds(o.testTickMs);
    p.stateFolder = net::stateFolder();
    p.reportFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/marvoke";
    const int result = runNetPeer(p);
    // Kept however the game ended: the trace of a desynchronised game is what tells why.
    if (out.tracefile) {
        if (const FileWritten written = out.tracefile->commit(); !written.ok()) {
            writefailed("the trace", o.trace, written.error);
            return result != 0 ? result : 2;
        }
    }
    return result;
}

// Watching a network match to its end.
int runwatch(const Options& o, Outputs& out)
{
    SpectatorOptions w;
    if (online::looksLikeCode(*o.watch)) {
        const online::ServerAddress e = online::parseServer(o.server.value_or(online::defaultServer));
        if (!e.ok()) {
            std::fprintf(stderr, "marvoke-sim: --server %s: %s\n", o.server.value_or("").c_str(), e.error.c_str());
            return 2;
        }
        const std::optional<std::string> code = online::parseCode(*o.watch);
        if (!code) {
            std::fprintf(stderr, "marvoke-sim: --watch %s: not an invite code\n", o.watch->c_str());
            return 2;
        }
        w.online = true;
        w.server = e.host;
        w.serverPort = e.port;
        w.relayOnly = o.relayOnly;
        w.code = *code;
    } else {
        const net::Endpoint e = net::parseEndpoint(*o.watch);
        if (!e.ok()) {
            std::fprintf(stderr, "marvoke-sim: --watch %s: %s\n", o.watch->c_str(), e.error.c_str());
            return 2;
        }
        w.address = e.host;
        w.port = e.port;
    }
    w.ticks = o.ticks;
    w.trace = out.trace ? out.tracestream() : nullptr;
    w.waitSeconds = o.waitSeconds;
    w.render = o.config.render;
    const int result = runSpectator(w);
    if (out.tracefile) {
        if (const FileWritten written = out.tracefile->commit(); !written.ok()) {
            writefailed("the trace", o.trace, written.error);
            return result != 0 ? result : 2;
        }
    }
    return result;
}

// A run on this machine: the simulator and what feeds it and watches it tick by tick.
struct LocalRun {
    LocalRun(const Options& o, const SimConfig& config) : sim(config), storm(o.stormseed, o.storm) {}

    Simulator sim;
    KeyStorm storm;
    std::vector<RandomCall> calls;
    std::optional<replay::TapePlayer> player;
    std::optional<replay::TapeWriter> recording;
    std::optional<InvariantChecker> checker;
};

// Starts the game as the replay did: its generator, its kind of start and its counters; its inputs follow.
void startreplay(const replay::Replay& replayed, LocalRun& r)
{
    const replay::ReplayHeader& h = replayed.header();
    replay::beforestart(h, r.sim.random().generator(), r.sim.state());
    static_cast<void>(h.start == replay::StartKind::startup ? r.sim.start() : r.sim.newgame());
    replay::afterstart(h, r.sim.state());
    r.player.emplace(replayed);
}

// Start-up, with its trace line and first frame hash, the recording's header and the invariant checker.
int startlocal(const Options& o, const Inputs& in, Outputs& out, LocalRun& r)
{
    if (out.trace) {
        r.sim.recordrandom(&r.calls);
    }
    const KeyFlags startkeys = keyflags(r.sim.state());
    const std::uint64_t randombefore = r.sim.random().generator().state();
    if (in.replayed) {
        startreplay(*in.replayed, r);
    } else {
        r.sim.start();
    }
    if (!o.record.empty()) {
        r.recording.emplace(replay::headerof(replay::StartKind::startup, in.config.seed, randombefore,
                                             replay::countersof(r.sim.state()), in.config.settings));
    }
    if (out.trace) {
        out.trace->start(in.config, in.ticks, startkeys, r.calls, r.sim.state());
    }
    if (out.trace && !out.trace->good()) {
        return writefailed("the trace", o.trace, out.trace->error());
    }
    if (out.framefile && !writeframe(out.framefile->stream(), 0, r.sim.screen())) {
        return writefailed("the frame hashes", o.frames, errno);
    }
    if (o.check) {
        r.checker.emplace(r.sim.state());
    }
    return 0;
}

// Tick k's input: the replay's, or the key script's and the storm's over the settings as they stand.
TickInput nextinput(const Options& o, Inputs& in, LocalRun& r, long k)
{
    if (r.player) {
        // The file was checked when it was read: it holds every tick its header counts.
        return r.player->next().value_or(TickInput{{}, r.sim.settings(), false});
    }
    TickInput input;
    input.settings = r.sim.settings();
    in.script.apply(k, input.keys);
    input.newgame = in.script.applycontrols(k, input.settings);
    if (o.storm > 0) {
        r.storm.apply(r.sim.state(), input.keys);
    }
    return input;
}

// Plays every tick, each recorded, traced, hashed and checked as asked; 0, or the exit status that stops the run
// (1 for a broken invariant, 2 for a failed write).
int playticks(const Options& o, Inputs& in, Outputs& out, LocalRun& r)
{
    for (long k = 1; k <= in.ticks; ++k) {
        const TickInput input = nextinput(o, in, r, k);
        const SettingValues before = r.sim.settings();
        r.calls.clear();
        // The flags the tick's steps see: a new game clears them before the key changes.
        const KeyFlags keys = input.keys.applied(input.newgame ? KeyFlags{} : keyflags(r.sim.state()));
        const TickReport report = r.sim.step(input);
        if (r.recording) {
            r.recording->record(input);
        }
        if (out.trace) {
            out.trace->tick(k, keys, r.calls, r.sim.state(), TickControls{&before, &input.settings, input.newgame});
            if (!out.trace->good()) {
                return writefailed("the trace", o.trace, out.trace->error());
            }
        }
        if (out.framefile && !writeframe(out.framefile->stream(), k, r.sim.screen())) {
            return writefailed("the frame hashes", o.frames, errno);
        }
        if (r.checker) {
            if (const Violation v = r.checker->check(r.sim.state(), report)) {
                std::fprintf(stderr, "marvoke-sim: tick %ld: %s\n", k, describe(v).c_str());
                // The outputs up to the broken tick are whole, and what shows how it came about.
                const int written = finishoutputs(o, out.tracefile, out.trace.has_value(), out.framefile);
                return written != 0 ? written : 1;
            }
        }
    }
    return 0;
}

// The one line that sums the run up: on standard output, or on standard error when the trace takes stdout.
int writesummary(const Options& o, const LocalRun& r, long ticks, double seconds)
{
    const GameState& g = r.sim.state();
    std::FILE* summary = o.trace == "-" ? stderr : stdout;
    std::fprintf(summary,
                 "{\"ticks\":%ld,\"wins1\":%d,\"wins2\":%d,\"redraws\":%ld,\"energy1\":%d,\"energy2\":%d,"
                 "\"seconds\":%.3f,\"us_per_tick\":%.2f}\n",
                 ticks, g.wins1, g.wins2, r.sim.redraws(), g.ships[1].energy, g.ships[2].energy, seconds,
                 ticks > 0 ? seconds * 1e6 / static_cast<double>(ticks) : 0.0);
    // Standard output is flushed here, not at exit, so a full or closed one is noticed and reported.
    if (std::fflush(summary) != 0 || std::ferror(summary) != 0) {
        return writefailed("the summary to", summary == stdout ? "standard output" : "standard error", errno);
    }
    return 0;
}

// A whole local run, from start-up to the summary, with the outputs committed and the recording written.
int runlocal(const Options& o, Inputs& in, Outputs& out)
{
    LocalRun r(o, in.config);
    if (const int failed = startlocal(o, in, out, r); failed != 0) {
        return failed;
    }
    const auto began = std::chrono::steady_clock::now();
    if (const int stopped = playticks(o, in, out, r); stopped != 0) {
        return stopped;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    if (const int written = finishoutputs(o, out.tracefile, out.trace.has_value(), out.framefile); written != 0) {
        return written;
    }
    if (r.recording) {
        if (const FileWritten written = writefile(o.record, r.recording->finish(), OutputTarget::Any); !written.ok()) {
            std::fprintf(stderr, "marvoke-sim: cannot write the replay %s: %s\n", o.record.c_str(),
                         written.error.c_str());
            return 2;
        }
    }
    return writesummary(o, r, in.ticks, seconds);
}

int run(const Options& o)
{
    if (const int refused = refusesamefiles(o); refused != 0) {
        return refused;
    }
    Inputs in;
    if (const int failed = readinputs(o, in); failed != 0) {
        return failed;
    }
    Outputs out;
    if (const int failed = openoutputs(o, out); failed != 0) {
        return failed;
    }
    if (o.watch) {
        return runwatch(o, out);
    }
    if (o.hostPort || o.join || o.invite) {
        return runnetwork(o, in.script, out);
    }
    return runlocal(o, in, out);
}

}  // namespace

int main(int argc, char** argv)
{
    // A closed standard output would lose the summary, and the next file opened would take its number and get
    // the summary instead: refuse it at once.
    if (::fcntl(STDOUT_FILENO, F_GETFD) < 0) {
        std::fprintf(stderr, "marvoke-sim: standard output is closed; the summary cannot be written\n");
        return 2;
    }
    // A reader that goes away, or a file size limit, gives an error from the write to report, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    const std::optional<Options> options = parseargs(argc, argv);
    if (!options) {
        return 2;
    }
    return run(*options);
}
