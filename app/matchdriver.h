// The window's one place where each tick's input is made and each report is shown: the match, its picture,
// and the key changes since the last tick.
#pragma once

#include <optional>

#include "combat/match.h"
#include "render/gameview.h"

namespace marvoke {

// Where a tick's input comes from. By default the window's keys and controls; a replay or a network session
// can stand in for them without the rest of the window knowing.
class TickSource {
public:
    virtual ~TickSource() = default;
    // The input of the next tick, given the one the window made; nothing: no tick this time (a network peer
    // has not answered yet, say).
    virtual std::optional<TickInput> next(const TickInput& local) = 0;
};

// What shows a report besides the picture: status panel, win messages, the tune, the repaint.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void showreport(const TickReport& report) = 0;
};

class MatchDriver {
public:
    MatchDriver(RandomSource& random, const SpriteSheets& sheets, ReportSink& sink);

    // The first showing: the picture is made at the settings' game area size, then the match starts.
    void start(const SettingValues& settings);
    // The real close: the picture is freed; no tick runs after it.
    void stop();
    // "Start New!": a new game at once. The keys pressed since the last tick do not matter any more, since the
    // new game clears every flag. With a tick source the request goes into the next tick's input instead.
    void newgame(const SettingValues& settings);
    // One timer tick, from the keys since the last one and the controls as they are now.
    // Its report, or nothing when the tick source had no input for it.
    std::optional<TickReport> tick(const SettingValues& settings);

    // The key preview adds each key event here; the next tick applies them.
    KeyChanges& keys() { return keys_; }
    void setsource(TickSource* source) { source_ = source; }

    Match& match() { return match_; }
    GameState& state() { return match_.state(); }
    const GameView* view() const { return view_ ? &*view_ : nullptr; }
    GameView* view() { return view_ ? &*view_ : nullptr; }
    // The last tick's input as a recording would keep it: the "Start New!" before it included.
    const TickInput& lastinput() const { return last_; }

private:
    TickReport show(const TickReport& report);

    Match match_;
    const SpriteSheets& sheets_;
    ReportSink& sink_;
    std::optional<GameView> view_;
    KeyChanges keys_;
    bool newgamebefore_ = false;  // "Start New!" since the last tick (already played when there is no source)
    TickSource* source_ = nullptr;
    TickInput last_;
};

}  // namespace marvoke
