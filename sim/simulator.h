// The game without a window: the match, its seeded random source, and its picture on off-screen images.
#pragma once

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <optional>
#include <vector>

#include "combat/match.h"
#include "render/gameview.h"
#include "render/sheets.h"

namespace marvoke::sim {

struct RandomCall {
    int n = 0;
    int result = 0;
    friend bool operator==(const RandomCall&, const RandomCall&) = default;
};

// The seeded generator, optionally noting every call in a log the caller owns.
class TracingRandom final : public RandomSource {
public:
    explicit TracingRandom(std::uint64_t seed) : pcg_(seed) {}
    int Random(int n) override;
    void setLog(std::vector<RandomCall>* log) { log_ = log; }
    Pcg32& generator() { return pcg_; }

private:
    Pcg32 pcg_;
    std::vector<RandomCall>* log_ = nullptr;
};

struct SimConfig {
    SettingValues settings;  // the eight controls; the game area keeps its 785 x 372
    std::uint64_t seed = 1;
    bool render = true;
};

// A match driven tick by tick. With rendering on, each report is shown on a GameView and the finished frame is
// copied to a screen image, as the window's game area would show it.
class Simulator {
public:
    explicit Simulator(const SimConfig& config);
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // The window's first showing.
    TickReport start();
    // One tick of the 50 ms timer with these key changes and the current settings().
    TickReport step(const KeyChanges& keys = {});
    // One tick with an input made elsewhere (a network peer's); its settings become settings().
    TickReport step(const TickInput& input);
    // "Start New!" between ticks.
    TickReport newgame();

    Match& match() { return match_; }
    GameState& state() { return match_.state(); }
    const GameState& state() const { return match_.state(); }
    SettingValues& settings() { return settings_; }
    long ticks() const { return ticks_; }
    // Backdrop redraws so far (counted the same with rendering off).
    long redraws() const { return redraws_; }
    bool rendering() const { return view_.has_value(); }
    const Bitmaps& bitmaps() const { return view_->bitmaps(); }
    const QImage& screen() const { return screen_; }
    // Every Random(n) call from now on is appended to log (nullptr: none).
    void recordrandom(std::vector<RandomCall>* log) { random_.setLog(log); }
    TracingRandom& random() { return random_; }

private:
    TickReport show(const TickReport& report);

    SettingValues settings_;
    TracingRandom random_;
    Match match_;
    SpriteSheets sheets_;
    std::optional<GameView> view_;
    QImage screen_;
    std::optional<QPainter> painter_;  // held open on screen_ for the whole run, as a paint box's would be
    long ticks_ = 0;
    long redraws_ = 0;
};

}  // namespace marvoke::sim
