// The headless game: seeded random source, off-screen drawing hooks and the start-up and tick it runs.
#include "sim/simulator.h"

#include "combat/flow.h"
#include "combat/gameend.h"
#include "combat/ships.h"
#include "render/backdrop.h"
#include "render/spritelayer.h"

namespace marvoke::sim {

int TracingRandom::Random(int n)
{
    const int r = pcg_.Random(n);
    if (log_ != nullptr) {
        log_->push_back(RandomCall{n, r});
    }
    return r;
}

SimHooks::SimHooks(bool render, int width, int height)
{
    if (render) {
        sheets_ = loadspritesheets();
        bitmaps_.emplace(width, height);
        screen_ = QImage(width, height, QImage::Format_RGB32);
        screen_.fill(Qt::black);
        painter_.emplace(&screen_);
    }
}

void SimHooks::refresha()
{
    ++redraws_;
    if (bitmaps_) {
        marvoke::refresha(*game_, *bitmaps_, sheets_, game_->settings.gameWidth(), game_->H());
    }
}

void SimHooks::restorabackcolpi()
{
    if (bitmaps_) {
        marvoke::restorabackcolpi(*game_, *bitmaps_);
    } else {
        // The flag belongs to the game state, and a run without pictures must keep the same state.
        game_->newscene = false;
    }
}

void SimHooks::salvabackcolpi()
{
    if (bitmaps_) {
        marvoke::salvabackcolpi(*game_, *bitmaps_);
    }
}

void SimHooks::disegnacolpi()
{
    if (bitmaps_) {
        marvoke::disegnacolpi(*game_, *bitmaps_, sheets_);
    }
}

void SimHooks::aggiornabarre()
{
    const GameEnd end = settlegameend(*game_);
    gamesended_ += end.count;
}

void SimHooks::present()
{
    if (painter_) {
        marvoke::present(*painter_, *bitmaps_);
    }
}

Simulator::Simulator(const SimConfig& config, std::unique_ptr<SimHooks> hooks)
    : settings_(config.settings),
      random_(config.seed),
      hooks_(hooks ? std::move(hooks) : std::make_unique<SimHooks>(config.render, settings_.width, settings_.height)),
      game_(settings_, random_, *hooks_)
{
    hooks_->attach(game_);
}

void Simulator::start()
{
    game_.wins1 = 0;
    game_.wins2 = 0;
    game_.aimovetime = 0;
    newgame(game_);
    gestioneships(game_);
}

void Simulator::step()
{
    ++ticks_;
    tick(game_);
}

}  // namespace marvoke::sim
