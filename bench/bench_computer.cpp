// Computer player figures: the cost of one aiming call, and how fast it beats a player who stands still.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "combat/computer.h"
#include "support/computer_match.h"

namespace marvoke {
namespace {

// One aiming call: 200 trial flights from the right ship on a freshly generated landscape, cycling through a few
// landscapes and cannon angles so that short, long and out-of-field flights all take part.
void BM_AimingCall(benchmark::State& state)
{
    struct Table {
        test::ComputerMatch match;
        Game g;
        explicit Table(std::uint64_t seed) : match(seed, 4), g(match.settings, match.random)
        {
            g.state() = match.state();
        }
    };
    std::vector<std::unique_ptr<Table>> tables;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        tables.push_back(std::make_unique<Table>(seed));
    }
    constexpr int angles[] = {35, 30, 40, 45, 28, 55};
    std::size_t i = 0;
    for (auto _ : state) {
        Game& g = tables[i % tables.size()]->g;  // a copy of the match's position, for the step alone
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
            test::ComputerMatch t(static_cast<std::uint64_t>(s) * 7919, skill);
            long first = -1;
            for (int k = 1; k <= minutes * ticksPerMinute; ++k) {
                t.tick();
                if (first < 0 && t.hits > 0) {
                    first = k;
                }
            }
            firsthitticks += first;
            worstfirsthit = std::max(worstfirsthit, first);
            hits += t.hits;
            games += t.wins2;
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
