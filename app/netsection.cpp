// The network section: ENet serviced every 10 ms from the window's thread, a bounded amount of work per turn, and
// the match handed over to the session's inputs while a network game runs.
#include "app/netsection.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

#include <chrono>

#include "app/serversetting.h"
#include "input/filesaver.h"
#include "net/seatstore.h"
#include "replay/tape.h"
#include "net/online/invitecode.h"
#include "ui/networkbox.h"
#include "ui/librarytexts.h"

namespace marvoke {

namespace {
constexpr int pumpInterval = 10;
constexpr int maxShownText = 300;  // of what a server or the other player says
}  // namespace

NetSection::NetSection(MatchDriver& driver, Pcg32& random, TNetworkBox* box, QString reportFolder)
    : QObject(box), driver_(driver), random_(random), box_(box), reportFolder_(std::move(reportFolder)),
      pumpTimer_(new QTimer(this)), closeTimer_(new QTimer(this))
{
    pumpTimer_->setInterval(pumpInterval);
    connect(pumpTimer_, &QTimer::timeout, this, &NetSection::pump);
    closeTimer_->setInterval(pumpInterval);
    connect(closeTimer_, &QTimer::timeout, this, &NetSection::flushgoodbye);
    box_->portEdit()->setValue(net::defaultPort);
    connect(box_, &TNetworkBox::hostRequested, this, [this](int port) { host(port); });
    connect(box_, &TNetworkBox::joinRequested, this, [this](const QString& a) { join(a); });
    connect(box_, &TNetworkBox::watchRequested, this, [this](const QString& a) { watch(a); });
    connect(box_, &TNetworkBox::leaveRequested, this, &NetSection::leave);
    connect(box_, &TNetworkBox::inviteRequested, this, [this](const QString& server) { invite(server); });
    // The server last gone online through, unless there is none or its file was not usable; no message box for
    // a setting this small, the reason goes to the log.
    const LoadedServer saved = loadserver(serversettingpath());
    if (!saved.ok()) {
        qWarning("The server saved in %s was not used: %s", qPrintable(serversettingpath()),
                 qPrintable(saved.problem));
    }
    savedServer_ = saved.server;
    box_->serverEdit()->setText(saved.server.isEmpty() ? QString(online::defaultServer) : saved.server);
    serverSaver_ = new FileSaver(serversettingpath(), this);
    connect(serverSaver_, &FileSaver::saved, this, [](const QString& problem) {
        if (!problem.isEmpty()) {
            qWarning("%s", qPrintable(problem));
        }
    });
}

void NetSection::setServer(const QString& server)
{
    box_->serverEdit()->setText(server);
}

bool NetSection::invite(const QString& server)
{
    if (active()) {
        return false;
    }
    closing_.reset();
    net::SessionConfig config;
    config.reportFolder = reportFolder_.toStdString();
    config.loopbackOnly = true;
    std::string error;
    auto session = net::Session::host(
        0,
        [this] { return startinfo(); },
        config, error);
    if (!session) {
        setstatus(librarytext("Network", error));
        return false;
    }
    play_ = std::make_unique<net::NetPlay>(std::move(session));
    if (!openLink(online::Side::host, server, {})) {
        play_.reset();
        return false;
    }
    return true;
}

bool NetSection::joinCode(const QString& code, const QString& server)
{
    if (active()) {
        return false;
    }
    const std::optional<std::string> canonical = online::parseCode(code.toStdString());
    if (!canonical) {
        setstatus(tr("\"%1\" is not an invite code: six letters and digits, like K7M-Q2P.").arg(code.left(20)));
        return false;
    }
    closing_.reset();
    return openLink(online::Side::join, server, *canonical);
}

bool NetSection::openLink(online::Side side, const QString& server, const std::string& code)
{
    const online::ServerAddress a = online::parseServer(server.trimmed().toStdString());
    if (!a.ok()) {
        setstatus(tr("Cannot use the server \"%1\": %2.").arg(server.left(60), librarytext("Online", a.error)));
        return false;
    }
    // Kept for the next run, written on the saver's thread.
    if (const QString used = server.trimmed(); used != savedServer_) {
        savedServer_ = used;
        serverSaver_->write([path = serverSaver_->path(), used] { return saveserver(path, used); });
    }
    online::LinkConfig lc;
    lc.side = side;
    lc.server = a.host;
    lc.port = a.port;
    lc.code = code;
    lc.enetPort = play_ ? play_->session().port() : 0;
    std::string error;
    link_ = online::openLink(lc, error);
    if (!link_) {
        setstatus(librarytext("Online", error));
        return false;
    }
    code_ = code;
    comeback_.reset();
    if (side == online::Side::join && !watchByCode_) {
        comeback_.emplace(lc);
    }
    pathFound_ = false;
    box_->setActive(true);
    setstatus(tr("Connecting to the server…"));
    pumpTimer_->start();
    return true;
}

void NetSection::pumpLink()
{
    const online::LinkStatus st = link_->status();
    if (st.stage == online::Stage::failed) {
        // The server's own words may stand inside it: bounded like any text from outside.
        const QString why = librarytext("Online", st.message).left(maxShownText);
        dropLink();
        watchByCode_ = false;
        if (play_) {
            play_->session().leave();
            finish();
        } else {
            pumpTimer_->stop();
            box_->setActive(false);
        }
        setstatus(why);
        return;
    }
    if (!st.code.empty() && box_->codeEdit()->text().isEmpty()) {
        box_->setCode(QString::fromStdString(online::groupCode(st.code)));
    }
    const bool playing = play_ && play_->session().phase() == net::Phase::playing;
    switch (st.stage) {
    case online::Stage::signingIn: setstatus(tr("Connecting to the server…")); break;
    case online::Stage::waiting: setstatus(tr("Waiting for the other player…")); break;
    case online::Stage::connecting: setstatus(tr("Finding a path to the other player…")); break;
    case online::Stage::connected:
        if (!pathFound_) {
            pathFound_ = true;
            linkFound(st);
            if (!link_) {
                return;
            }
        }
        if (!playing) {
            setstatus(st.path == online::Path::relayed ? tr("Playing through a relay: a little slower")
                                                       : tr("Found a direct path"));
        }
        break;
    case online::Stage::failed: break;
    }
    if (playing && std::chrono::steady_clock::now() - pathShown_ > std::chrono::seconds(1)) {
        pathShown_ = std::chrono::steady_clock::now();
        // The host has a path per peer: the player's is the one whose bridge the player's connection comes from.
        const online::PathInfo* mine = online::pathFrom(st, play_->session().playerPort());
        const online::Path kind = mine != nullptr ? mine->path : st.path;
        setPathText(tr("%1, %2 ms")
                        .arg(kind == online::Path::relayed ? tr("relayed") : tr("direct"))
                        .arg(play_->session().roundTrip()));
    }
}

// The joiner's or the spectator's path is there: its session goes over the path's loopback port.
void NetSection::linkFound(const online::LinkStatus& st)
{
    std::string error;
    if (watchByCode_) {
        spectator_ = net::Spectator::watch("127.0.0.1", st.loopbackPort, net::SessionConfig{}, error);
    } else if (!play_) {
        net::SessionConfig config;
        config.reportFolder = reportFolder_.toStdString();
        // The seat is filed under the code, since the loopback port is new each time: joining by the same
        // code after a crash finds it.
        config.stateFolder = net::stateFolder();
        config.seatKey = "code " + code_;
        config.hostShownAs = online::groupCode(code_);
        auto session = net::Session::join("127.0.0.1", st.loopbackPort, config, error);
        if (session) {
            play_ = std::make_unique<net::NetPlay>(std::move(session));
        }
    } else {
        return;
    }
    if (!play_ && !spectator_) {
        dropLink();
        box_->setActive(false);
        pumpTimer_->stop();
        setstatus(librarytext("Network", error));
    }
}

void NetSection::dropLink()
{
    if (link_) {
        closingLinks_.emplace_back([l = std::move(link_)]() mutable { l.reset(); });
    }
    box_->setCode({});
    setPathText({});
}

void NetSection::setPathText(const QString& text)
{
    if (text != pathText_) {
        pathText_ = text;
        emit pathChanged(text);
    }
}

NetSection::~NetSection()
{
    driver_.setsource(nullptr);
    // Leaving with the window: the other side hears of it at once rather than after its silence, given a
    // moment for what was sent to arrive.
    if (play_) {
        play_->session().leave();
        closing_ = std::move(play_);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (closing_ && !closing_->session().closed() && std::chrono::steady_clock::now() < end) {
        closing_->session().service(10);
    }
}

net::StartInfo NetSection::startinfo() const
{
    net::StartInfo s;
    s.seed = clockSeed();
    const SettingValues v = controls_ ? controls_() : driver_.match().settings();
    s.settings = net::matchSettings(v);
    s.paused = v.paused();
    return s;
}

bool NetSection::host(int port)
{
    if (active()) {
        return false;
    }
    // The last game's socket may still hold the port while it says goodbye.
    closing_.reset();
    if (port < 0 || port > 65535) {
        setstatus(tr("%1 is not a UDP port (1..65535).").arg(port));
        return false;
    }
    net::SessionConfig config;
    config.reportFolder = reportFolder_.toStdString();
    // The seat of a match hosted here is kept there, so that this game can take it up again after a crash.
    config.stateFolder = net::stateFolder();
    std::string error;
    // The seed and settings are those of the moment a player joins: the host's controls as they stand then.
    auto session = net::Session::host(
        static_cast<std::uint16_t>(port),
        [this] { return startinfo(); },
        config, error);
    if (session) {
        // The page shows the port in use, whichever way it was asked for (the command line, 0 for any).
        box_->portEdit()->setValue(session->port());
    }
    return begin(std::move(session), error);
}

bool NetSection::join(const QString& address)
{
    if (active()) {
        return false;
    }
    if (online::looksLikeCode(address.toStdString())) {
        return joinCode(address, box_->serverEdit()->text());
    }
    const net::Endpoint e = net::parseEndpoint(address.toStdString());
    if (!e.ok()) {
        setstatus(tr("Cannot join \"%1\": %2.").arg(address, librarytext("Network", e.error)));
        return false;
    }
    net::SessionConfig config;
    config.reportFolder = reportFolder_.toStdString();
    // The seat of this match is kept there, so that this game can come back to it after a crash.
    config.stateFolder = net::stateFolder();
    std::string error;
    return begin(net::Session::join(e.host, e.port, config, error), error);
}

bool NetSection::watch(const QString& address)
{
    if (active()) {
        return false;
    }
    if (online::looksLikeCode(address.toStdString())) {
        const std::optional<std::string> canonical = online::parseCode(address.toStdString());
        if (!canonical) {
            setstatus(tr("\"%1\" is not an invite code: six letters and digits, like K7M-Q2P.").arg(address.left(20)));
            return false;
        }
        closing_.reset();
        closeTimer_->stop();
        watchByCode_ = true;
        if (!openLink(online::Side::join, box_->serverEdit()->text(), *canonical)) {
            watchByCode_ = false;
            return false;
        }
        return true;
    }
    const net::Endpoint e = net::parseEndpoint(address.toStdString());
    if (!e.ok()) {
        setstatus(tr("Cannot watch \"%1\": %2.").arg(address, librarytext("Network", e.error)));
        return false;
    }
    closing_.reset();
    closeTimer_->stop();
    std::string error;
    spectator_ = net::Spectator::watch(e.host, e.port, net::SessionConfig{}, error);
    if (!spectator_) {
        setstatus(librarytext("Network", error));
        return false;
    }
    box_->setActive(true);
    pumpTimer_->start();
    pump();
    return true;
}

bool NetSection::catchingUp() const
{
    if (play_) {
        return playing_ && play_->session().catchingUp();
    }
    // A spectator plays a tick a timer tick while it follows; more than a few waiting means it is behind.
    return playing_ && spectator_ && spectator_->pending() > 8;
}

void NetSection::startmatch(std::uint64_t seed, const SettingValues& settings)
{
    // Both sides start the same match: the host's seed and settings, the win counts at 0.
    random_.reseed(seed);
    seed_ = seed;
    SettingValues start = settings;
    start.width = driver_.match().settings().width;
    start.height = driver_.match().settings().height;
    // A start makes the whole state afresh from the seed and settings, so both sides begin with equal values
    // whatever each window played before.
    driver_.start(start);
    driver_.setsource(this);
    playing_ = true;
    handedOut_ = false;
    seenKeys_ = {};
    pendingKeys_ = {};
    seenNewgame_ = false;
    pendingNewgame_ = false;
    lastShared_ = settings;
}

void NetSection::pumpwatch()
{
    spectator_->service(0);
    if (!playing_ && spectator_->started()) {
        startmatch(spectator_->header().seed, replay::settingsvalues(spectator_->header().settings));
        emit started();
    }
    setstatus(librarytext("Network", spectator_->status()));
    if (spectator_->phase() == net::Phase::ended && (spectator_->finished() || spectator_->pending() == 0)) {
        finishwatch();
    }
}

void NetSection::finishwatch()
{
    const QString why = librarytext("Network", spectator_->status());
    dropLink();
    watchByCode_ = false;
    const bool wasPlaying = playing_;
    driver_.setsource(nullptr);
    pumpTimer_->stop();
    spectator_.reset();
    playing_ = false;
    handedOut_ = false;
    pasttick_ = false;
    box_->setActive(false);
    setstatus(why);
    if (wasPlaying) {
        emit ended(why);
    }
}

bool NetSection::begin(std::unique_ptr<net::Session> session, const std::string& error)
{
    closing_.reset();
    closeTimer_->stop();
    if (!session) {
        setstatus(librarytext("Network", error));
        return false;
    }
    play_ = std::make_unique<net::NetPlay>(std::move(session));
    box_->setActive(true);
    emit activeChanged(true);
    pumpTimer_->start();
    pump();
    return true;
}

void NetSection::leave()
{
    if (spectator_) {
        finishwatch();
        return;
    }
    if (link_ && !play_) {
        dropLink();
        watchByCode_ = false;
        pumpTimer_->stop();
        box_->setActive(false);
        setstatus(tr("You left the network game."));
        return;
    }
    if (!play_) {
        return;
    }
    play_->session().leave();
    play_->session().service(0);
    finish();
}

QString NetSection::status() const
{
    return box_->status();
}

void NetSection::setstatus(const QString& text)
{
    if (text == lastStatus_) {
        return;
    }
    lastStatus_ = text;
    box_->setStatus(text);
    emit statusChanged(text);
}

void NetSection::pump()
{
    if (spectator_) {
        pumpwatch();
        return;
    }
    if (link_) {
        pumpLink();
    }
    if (spectator_) {
        pumpwatch();
        return;
    }
    if (!play_) {
        return;
    }
    net::Session& s = play_->session();
    s.service(0);
    if (comeback_) {
        if (std::unique_ptr<online::Link> fresh = comeback_->service(s)) {
            comeback_->retire(std::move(link_));
            link_ = std::move(fresh);
        }
    }
    if (const std::optional<std::uint64_t> seed = play_->takeStart()) {
        startmatch(*seed, play_->shared());
        // The match's start opens the stream that spectators and a returning player follow.
        play_->begun(*seed, driver_.state());
        emit started();
    }
    const bool stalled = playing_ && s.stalled();
    if (stalled != stalled_) {
        stalled_ = stalled;
        emit stallChanged(stalled);
    }
    // Over the Internet the loopback session's own words ("Connecting to 127.0.0.1…") would only confuse.
    if (!link_ || s.phase() != net::Phase::waiting) {
        QString status = librarytext("Network", s.status());
        if (s.watching() > 0 && s.phase() == net::Phase::playing) {
            status += "\n" + tr("%1 watching").arg(s.watching());
        }
        setstatus(status);
    }
    if (s.phase() == net::Phase::ended) {
        finish();
    }
}

void NetSection::flushgoodbye()
{
    if (closing_) {
        closing_->session().service(0);
    }
    if (!closing_ || closing_->session().closed() || std::chrono::steady_clock::now() > closingUntil_) {
        closing_.reset();
        closeTimer_->stop();
    }
}

void NetSection::finish()
{
    dropLink();
    if (comeback_) {
        comeback_->stop();
    }
    const QString why = librarytext("Network", play_->session().status());
    const bool wasPlaying = playing_;
    driver_.setsource(nullptr);
    pumpTimer_->stop();
    // The window takes no more ticks of this match, whatever the other side had still confirmed: the
    // spectators end where this window ended.
    play_->session().endStream();
    if (!play_->session().closed()) {
        // Kept until the other side has what was sent and the goodbye, or for two seconds at most.
        closing_ = std::move(play_);
        closingUntil_ = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        closeTimer_->start();
    }
    play_.reset();
    playing_ = false;
    handedOut_ = false;
    pasttick_ = false;
    if (stalled_) {
        stalled_ = false;
        emit stallChanged(false);
    }
    box_->setActive(false);
    emit activeChanged(false);
    setstatus(why);
    if (wasPlaying) {
        emit ended(why);
    }
}

std::optional<TickInput> NetSection::next(const TickInput& local)
{
    pasttick_ = false;
    if (!playing_) {
        return std::nullopt;
    }
    if (spectator_) {
        // A spectator's keys and controls play no part: the match's own inputs alone.
        const bool behind = catchingUp();
        std::optional<TickInput> out = spectator_->next();
        if (out) {
            pasttick_ = behind;
            out->settings.width = local.settings.width;
            out->settings.height = local.settings.height;
            handedOut_ = true;
        }
        return out;
    }
    play_->session().service(0);
    // The driver gives the key changes since its last tick until one runs, and forgets them once one has run,
    // whether or not they were stamped yet: what is new since the last call waits here for its stamp.
    const net::ShipKeys own = net::ownShipKeys(local.keys, play_->ownShip());
    for (int i = 0; i < net::keyCount; ++i) {
        if (own.at(i) != net::KeyEvent::none && own.at(i) != seenKeys_.at(i)) {
            pendingKeys_.set(i, own.at(i));
            seenKeys_.set(i, own.at(i));
        }
    }
    if (local.newgame && !seenNewgame_) {
        pendingNewgame_ = true;
        seenNewgame_ = true;
    }
    net::LocalInput in;
    net::addShipKeys(in.keys, play_->ownShip(), pendingKeys_);
    in.settings = local.settings;
    in.newgame = pendingNewgame_;
    const bool due = play_->due().has_value();
    const bool past = play_->session().catchingUp();
    std::optional<TickInput> out = play_->next(in);
    if (due) {
        pendingKeys_ = {};
        pendingNewgame_ = false;
    }
    if (!out) {
        return std::nullopt;
    }
    pasttick_ = past;
    seenKeys_ = {};
    seenNewgame_ = false;
    out->settings.width = local.settings.width;
    out->settings.height = local.settings.height;
    handedOut_ = true;
    return out;
}

void NetSection::ticked()
{
    if (!handedOut_ || (!play_ && !spectator_)) {
        return;
    }
    handedOut_ = false;
    if (play_) {
        play_->ran(driver_.state(), random_.state());
    }
    const SettingValues& now = play_ ? play_->shared() : driver_.match().settings();
    if (!(now == lastShared_)) {
        const bool pause = now.paused() != lastShared_.paused();
        lastShared_ = now;
        emit sharedChanged(pause);
    }
}

}  // namespace marvoke
