// The match: start-up, the tick in its fixed order of steps, the game end with the win counts, and the new game.
// Every front end (window, simulator, tests, benchmarks, replays, network peers) runs its matches through it.
#pragma once

#include "game/game.h"
#include "game/tick.h"

namespace marvoke {

class Match {
public:
    // random: the match's one source of draws; the caller seeds it (and may save and restore its state).
    explicit Match(RandomSource& random, const SettingValues& settings = {});
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // What the window's first showing does: the whole state fresh (win counts and the computer's walk at 0), a
    // new game, and one ship step so both ships stand on the ground.
    TickReport start(const SettingValues& settings);
    // "Start New!" between ticks: a new game at once. The keys pressed before it do not matter, since it
    // clears every flag.
    TickReport newgame(const SettingValues& settings);
    // One 50 ms tick: the requested new game, the key changes, then (unless paused) ship step, shot step, the
    // computer player, and the status step's game end.
    TickReport tick(const TickInput& input);

    const GameState& state() const { return game_; }
    // For tests and tools that set up a position, and for a replay that resumes a match.
    GameState& state() { return game_; }
    // The settings of the last start, new game or tick.
    const SettingValues& settings() const { return settings_; }

private:
    SettingValues settings_;
    Game game_;
};

}  // namespace marvoke
