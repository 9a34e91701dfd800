// Computer player figures: the cost of one aiming call, and how fast it beats a player who stands still.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "combat/computer.h"
#include "combat/flow.h"
#include "combat/gameend.h"
#include "combat/ships.h"

namespace marvoke {
namespace {

// No drawing, no music; the status step only settles the end of a game and notes blasts on player 1.
class HeadlessHooks final : public GameHooks {
public:
    void refresha() override {}
    void rewindAndPlayMusic() override {}
    void restorabackcolpi() override
    {
        // What player 1's energy will be after this tick's ship step, before any blast.
        const TShip& p1 = game->ships[1];
        expected = p1.recharge == 0 ? std::min(p1.energy + 10, 100) : p1.energy;
    }
    void salvabackcolpi() override {}
    void disegnacolpi() override {}
    void aggiornabarre() override
    {
        if (game->ships[1].energy < expected) {
            ++hits;
        }
        const GameEnd end = settlegameend(*game);
        games += end.count;
    }
    void present() override {}

    Game* game = nullptr;
    int expected = 0;
    long hits = 0;
    long games = 0;
};

struct Table {
    SettingValues settings;
    Pcg32 random;
    HeadlessHooks hooks;
    Game g;

    explicit Table(std::uint64_t seed, int skill) : random(seed), g(settings, random, hooks)
    {
        settings.radioGroup1 = 1;
        settings.trackBar1 = skill;
        hooks.game = &g;
        newgame(g);
        gestioneships(g);
    }
};

// One aiming call: 200 trial flights from the right ship on a freshly generated landscape, cycling through a few
// landscapes and cannon angles so that short, long and out-of-field flights all take part.
void BM_AimingCall(benchmark::State& state)
{
    std::vector<Table*> tables;
    std::vector<std::unique_ptr<Table>> owned;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        owned.push_back(std::make_unique<Table>(seed, 4));
        tables.push_back(owned.back().get());
    }
    constexpr int angles[] = {35, 30, 40, 45, 28, 55};
    std::size_t i = 0;
    for (auto _ : state) {
        Game& g = tables[i % tables.size()]->g;
        g.ships[2].angle = angles[i % std::size(angles)];
        g.ships[2].keycharge = false;
        g.ships[2].keysuper = false;
        g.aifiredelay = 0;
        g.aimovetime = 50;
        computerplay(g);
        benchmark::DoNotOptimize(g.ships[2].keycharge);
        ++i;
    }
}
BENCHMARK(BM_AimingCall)->Unit(benchmark::kMicrosecond);

// The computer against a player who never touches a key, from a new game: ticks until its first blast takes
// energy from player 1, and such blasts per minute of play (1200 ticks), over several landscapes.
void BM_ComputerVersusStandingPlayer(benchmark::State& state)
{
    const int skill = static_cast<int>(state.range(0));
    constexpr int seeds = 8;
    constexpr int minutes = 10;
    constexpr int ticksPerMinute = 1200;
    long firsthitticks = 0;
    long worstfirsthit = 0;
    long hits = 0;
    long games = 0;
    for (auto _ : state) {
        for (int s = 1; s <= seeds; ++s) {
            Table t(static_cast<std::uint64_t>(s) * 7919, skill);
            long first = -1;
            for (int k = 1; k <= minutes * ticksPerMinute; ++k) {
                tick(t.g);
                if (first < 0 && t.hooks.hits > 0) {
                    first = k;
                }
            }
            firsthitticks += first;
            worstfirsthit = std::max(worstfirsthit, first);
            hits += t.hooks.hits;
            games += t.hooks.games;
        }
    }
    const double runs = static_cast<double>(state.iterations()) * seeds;
    state.counters["ticks_to_first_hit"] = static_cast<double>(firsthitticks) / runs;
    state.counters["worst_first_hit"] = static_cast<double>(worstfirsthit);
    state.counters["hits_per_minute"] = static_cast<double>(hits) / (runs * minutes);
    state.counters["wins_per_minute"] = static_cast<double>(games) / (runs * minutes);
}
BENCHMARK(BM_ComputerVersusStandingPlayer)->Arg(0)->Arg(4)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marvoke
