// The game without a window: the real state, steps, backdrop and sprite layer, driven tick by tick.
#pragma once

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/game.h"
#include "render/bitmaps.h"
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

private:
    Pcg32 pcg_;
    std::vector<RandomCall>* log_ = nullptr;
};

// The window's part of the tick on off-screen pictures: backdrop, sprite layer and the copy of each frame to a
// screen image; the status step settles game ends and counts wins without showing a message. With rendering off
// only the game end is left.
class SimHooks : public GameHooks {
public:
    explicit SimHooks(bool render, int width = 785, int height = 372);
    void attach(Game& g) { game_ = &g; }

    void refresha() override;
    void rewindAndPlayMusic() override {}
    void restorabackcolpi() override;
    void salvabackcolpi() override;
    void disegnacolpi() override;
    void aggiornabarre() override;
    void present() override;

    bool rendering() const { return bitmaps_.has_value(); }
    const Bitmaps& bitmaps() const { return *bitmaps_; }
    const QImage& screen() const { return screen_; }
    long redraws() const { return redraws_; }
    long gamesended() const { return gamesended_; }

private:
    Game* game_ = nullptr;
    SpriteSheets sheets_;
    std::optional<Bitmaps> bitmaps_;
    QImage screen_;
    std::optional<QPainter> painter_;  // held open on screen_ for the whole run, as a paint box's would be
    long redraws_ = 0;
    long gamesended_ = 0;
};

struct SimConfig {
    SettingValues settings;  // the eight controls; the game area keeps its 785 x 372
    std::uint64_t seed = 1;
    bool render = true;
};

class Simulator {
public:
    // hooks: a SimHooks of the caller's, for instance one that watches the drawing; by default one that renders
    // as config says.
    explicit Simulator(const SimConfig& config, std::unique_ptr<SimHooks> hooks = nullptr);
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // What the window's first showing does to the game: win counts and the computer's walk counter to 0, a new
    // game, and one ship step so that both ships stand on the ground.
    void start();
    // One tick of the 50 ms timer.
    void step();

    Game& game() { return game_; }
    const Game& game() const { return game_; }
    SettingValues& settings() { return settings_; }
    SimHooks& hooks() { return *hooks_; }
    long ticks() const { return ticks_; }
    // Every Random(n) call from now on is appended to log (nullptr: none).
    void recordrandom(std::vector<RandomCall>* log) { random_.setLog(log); }

private:
    SettingValues settings_;
    TracingRandom random_;
    std::unique_ptr<SimHooks> hooks_;
    Game game_;
    long ticks_ = 0;
};

}  // namespace marvoke::sim
