#include "combat/match.h"

#include "combat/computer.h"
#include "combat/flow.h"
#include "combat/gameend.h"
#include "combat/ships.h"
#include "combat/shots.h"

namespace marvoke {

Match::Match(RandomSource& random, const SettingValues& settings) : settings_(settings), game_(settings_, random) {}

TickReport Match::start(const SettingValues& settings)
{
    settings_ = settings;
    // A match starts from a fresh state, whatever an earlier match in this object left (dead shots, the
    // computer's walk, the win counts): two sides that start with the same seed and settings hold the same value.
    game_.state() = GameState{};
    TickReport report = newgame(settings);
    gestioneships(game_);
    return report;
}

TickReport Match::newgame(const SettingValues& settings)
{
    settings_ = settings;
    marvoke::newgame(game_);
    TickReport report;
    report.newgame = true;
    return report;
}

TickReport Match::tick(const TickInput& input)
{
    TickReport report;
    if (input.newgame) {
        report = newgame(input.settings);
    }
    settings_ = input.settings;
    input.keys.apply(game_);
    if (settings_.paused()) {
        return report;
    }
    report.stepped = true;
    // The sprites of a new scene are drawn afresh: nothing of the old scene is put back.
    game_.newscene = false;
    game_.events = StepEvents{};
    gestioneships(game_);
    gestionecolpi(game_);
    if (settings_.rightPlayer() == 1) {
        computerplay(game_);
    }
    report.blasts = game_.events.blasts;
    for (int j = 1; j <= 2; ++j) {
        const TShip& s = game_.ships[j];
        report.status[j] = ShipStatus{s.energy, s.supershots, s.recharge, s.charge};
    }
    report.end = settlegameend(game_);
    return report;
}

}  // namespace marvoke
