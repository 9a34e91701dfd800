// The window's network game: the network box's requests, the session serviced between ticks, and the tick source
// that stands in for the keys and controls while a network match runs.
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/matchdriver.h"
#include "net/netplay.h"
#include "net/spectator.h"
#include "net/online/comeback.h"
#include "net/online/link.h"

class QTimer;

namespace marvoke {

class FileSaver;
class TNetworkBox;

class NetSection : public QObject, public TickSource {
    Q_OBJECT
public:
    NetSection(MatchDriver& driver, Pcg32& random, TNetworkBox* box, QString reportFolder);
    ~NetSection() override;

    // Starts listening or connecting; false (and the reason in the status line) when it cannot.
    bool host(int port);
    // An address, or an invite code (then through the server on the network page).
    bool join(const QString& address);
    // Watches the match hosted there, playing nothing.
    bool watch(const QString& address);
    // Over the Internet, meeting through `server` ("HOST[:PORT]"): hosts, showing the invite code once the
    // server gives it, or joins by a code.
    bool invite(const QString& server);
    bool joinCode(const QString& code, const QString& server);
    void setServer(const QString& server);
    // While a match over the Internet runs: the kind of path and the round trip; empty otherwise.
    QString pathText() const { return pathText_; }
    // Ends the network game, telling the other side; the game goes on here.
    void leave();

    // A session exists: waiting for a player, connecting, or playing.
    bool active() const { return play_ != nullptr || link_ != nullptr || spectator_ != nullptr; }
    // This window only watches a match.
    bool spectating() const { return spectator_ != nullptr; }
    // The ticks a spectator has played.
    long watched() const { return spectator_ ? static_cast<long>(spectator_->played()) : 0; }
    // Ticks wait that are already decided: a returning game or a spectator replaying the match so far. The
    // window then runs them as fast as it can.
    bool catchingUp() const;
    // The tick next() gave last was one of the match so far, replayed to catch up: nothing of it is news.
    bool pasttick() const { return pasttick_; }
    // The match is the network's: its ticks come from next().
    bool playing() const { return playing_; }
    // A spectator stands where the joiner does: the controls show the host's settings.
    net::Role role() const
    {
        return play_ ? play_->session().role() : (spectator_ ? net::Role::join : net::Role::host);
    }
    // The settings in effect in the network match (the last one's, once it is over), which the joiner's
    // controls show.
    const SettingValues& shared() const { return lastShared_; }
    // Where the host reads its controls when a player joins: they make the match's settings.
    void setcontrols(std::function<SettingValues()> controls) { controls_ = std::move(controls); }
    QString status() const;
    bool stalled() const { return stalled_; }
    // The seed the last network match started from.
    std::uint64_t seed() const { return seed_; }
    net::Session* session() { return play_ ? &play_->session() : nullptr; }

    std::optional<TickInput> next(const TickInput& local) override;
    // After a tick next() gave has run: its state goes into the hash check.
    void ticked();

signals:
    // A network match begins: the driver has restarted the match from the host's seed and settings.
    void started();
    // The settings in effect changed (pause: Pause among them).
    void sharedChanged(bool pause);
    // The network game is over; the game goes on here as a local game.
    void ended(const QString& why);
    void statusChanged(const QString& status);
    // A session began (waiting, connecting) or is over, whichever way it ended.
    void activeChanged(bool active);
    // The next tick has waited for the other side for more than half a second, or no longer does.
    void stallChanged(bool stalled);
    void pathChanged(const QString& text);

private:
    // The match a joining player starts: a fresh seed and the host's controls as they stand at that moment.
    net::StartInfo startinfo() const;
    bool begin(std::unique_ptr<net::Session> session, const std::string& error);
    void pump();
    // Services the game that has ended until its goodbye has gone out, then lets it go.
    void flushgoodbye();
    void finish();
    void pumpwatch();
    void finishwatch();
    void startmatch(std::uint64_t seed, const SettingValues& settings);
    void setstatus(const QString& text);
    bool openLink(online::Side side, const QString& server, const std::string& code);
    void linkFound(const online::LinkStatus& st);
    void pumpLink();
    void dropLink();
    void setPathText(const QString& text);

    MatchDriver& driver_;
    Pcg32& random_;
    TNetworkBox* box_;
    QString reportFolder_;
    FileSaver* serverSaver_ = nullptr;  // keeps the server gone online through, off the window's thread
    QString savedServer_;               // what the file holds, as far as this window knows
    QTimer* pumpTimer_;
    QTimer* closeTimer_;
    std::unique_ptr<net::NetPlay> play_;
    std::unique_ptr<net::NetPlay> closing_;
    std::unique_ptr<net::Spectator> spectator_;  // a game that has ended, until its goodbye has gone out
    std::chrono::steady_clock::time_point closingUntil_{};
    bool playing_ = false;
    std::uint64_t seed_ = 0;
    bool handedOut_ = false;  // a tick was given and has not been hashed yet
    bool pasttick_ = false;
    bool stalled_ = false;
    // The driver's key changes already seen since its last tick, and those seen but not yet stamped.
    net::ShipKeys seenKeys_;
    net::ShipKeys pendingKeys_;
    bool seenNewgame_ = false;
    bool pendingNewgame_ = false;
    SettingValues lastShared_;
    QString lastStatus_;
    std::function<SettingValues()> controls_;
    std::unique_ptr<online::Link> link_;
    bool pathFound_ = false;
    std::string code_;            // the code joined or watched by, canonical
    bool watchByCode_ = false;    // the link found is for watching, not playing
    // A joiner's held match over a code finds a new path through it.
    std::optional<online::Comeback> comeback_;
    QString pathText_;
    std::chrono::steady_clock::time_point pathShown_{};
    // Links being closed: closing one waits for the server's goodbye and the relay's release, off this thread.
    std::vector<std::jthread> closingLinks_;
};

}  // namespace marvoke
