// The window's replays: every match kept as it is played, and watching one on the game page in place of the keys.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/matchdriver.h"
#include "replay/replaystore.h"
#include "replay/storethread.h"
#include "replay/tape.h"

class QMessageBox;

namespace marvoke {

class TForm1;
class TReplayBar;
class TReplayBox;

class ReplaySection : public QObject, public TickSource {
    Q_OBJECT
public:
    ReplaySection(TForm1& form, replay::TappedRandom& random, QWidget* boxparent,
                  const QString& folder = replay::ReplayStore::defaultFolder());
    ~ReplaySection() override;

    TReplayBox* box() const { return box_; }
    TReplayBar* bar() const { return bar_; }
    // The kept matches' folder; its files are written and read on the store's thread only.
    const QString& folder() const { return store_->folder(); }
    // Waits until the store has done everything asked of it so far and the window has heard back (for tests).
    void settle();

    // The session's first match has just started, from a generator seeded with `seed`.
    void sessionstarted(std::uint64_t seed);
    // "Start New!" was played between ticks.
    void newgameplayed();
    // A tick ran with the driver's last input and gave this report.
    void ticked(const TickReport& report);
    // The window closes: the match so far is kept.
    void keepbeforeclose();

    // Plays a replay file on the game page; a file that cannot be read is refused with its error, shown in a
    // box and in the page's status line, and the game goes on. The file is read here and now (tests); the
    // list's "Watch" and watchfirst() read it on the store's thread instead.
    bool watch(const QString& path);
    // The command line's replay, before the game runs: read on the store's thread, then played as watch()
    // plays it; `done` hears whether it plays, on the window's thread.
    void watchfirst(const QString& path, std::function<void(bool)> done);
    // A network game is being set up: a replay being watched stops, and the status line forgets it.
    void networkbegins();
    bool watching() const { return player_.has_value(); }
    // Stops watching: back to the game as it was, with a new game.
    void stopwatching();
    int speed() const { return speed_; }
    // Ticks of the replay played so far.
    int played() const { return player_ ? static_cast<int>(player_->played()) : 0; }
    void setspeed(int speed);
    void setpaused(bool paused);
    // The open error box, or null; the text of the last error.
    QMessageBox* errorbox() const;
    const QString& lasterror() const { return lasterror_; }

    std::optional<TickInput> next(const TickInput& local) override;

signals:
    // A replay reached its end or was stopped, and the game is back.
    void watchended();

private:
    void keepfinished();
    void kept(const replay::StoreResult& result);
    void refreshlist();
    // Plays what was read (moved from), or shows why it cannot be.
    bool play(const QString& path, replay::ReplayRead& read);
    void showerror(const QString& text);
    void showsettings(const SettingValues& v);
    void setcontrolsenabled(bool enabled);
    void showwins();

    TForm1& form_;
    replay::TappedRandom& random_;
    replay::StoreThread* store_;
    TReplayBox* box_;
    TReplayBar* bar_;
    std::optional<replay::MatchRecorder> recorder_;
    std::uint64_t seed_ = 0;

    // While watching: the replay, where it is, and what to go back to.
    std::optional<replay::Replay> replay_;
    std::optional<replay::TapePlayer> player_;
    bool paused_ = false;
    int speed_ = 1;
    bool ending_ = false;
    SettingValues usersettings_;
    std::uint64_t userrandom_ = 0;
    replay::Counters usercounters_;
    QMessageBox* error_ = nullptr;
    QString lasterror_;
    // The command line's replay while the store reads it, and who waits for it.
    QString firstpath_;
    std::function<void(bool)> firstdone_;
};

}  // namespace marvoke
