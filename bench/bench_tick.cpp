// Tick figures from the headless simulator: a quiet tick, the worst tick the game can meet, a new game, and the
// average tick of a busy match. Each tick includes the copy of the frame to a screen image.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "sim/keys.h"
#include "sim/simulator.h"

namespace marvoke::sim {
namespace {

constexpr int H = 372;

// Both ships standing on a fresh landscape, no shot in flight, nobody touching a key.
void BM_QuietTick(benchmark::State& state)
{
    Simulator sim(SimConfig{});
    sim.start();
    sim.step();
    for (auto _ : state) {
        sim.step();
    }
    state.counters["redraws"] = static_cast<double>(sim.redraws() - 1);
}
BENCHMARK(BM_QuietTick)->Unit(benchmark::kMicrosecond);

// The most one tick does: the computer aims (200 trial flights), 20 shots are in flight, one of them lands and
// blows a crater with its backdrop redraw, then the sprite layer and the copy of the frame. The state is put
// back before every tick, outside the timing.
void BM_WorstCaseTick(benchmark::State& state)
{
    SimConfig config;
    config.settings.radioGroup1 = 1;
    Simulator sim(config);
    sim.start();
    sim.step();
    GameState& g = sim.state();
    g.aifiredelay = 0;
    g.aimovetime = 60;
    g.ships[2].angle = 35;
    TColpoList& shots = g.colpi[g.curcolpi];
    shots.count = limits::shotsPerList;
    // Shot 1 lands in the middle of the field this tick; the others climb through the sky.
    shots.items[1] = TColpo{400 * 100, (H - g.terrain[400] - 1) * 100, 0, 300, 1};
    for (int d = 2; d <= shots.count; ++d) {
        shots.items[d] = TColpo{(100 + 30 * d) * 100, (40 + 5 * d) * 100, 250, -400, d % 2};
    }
    const GameState before = g;
    const long redraws = sim.redraws();
    sim.step();
    if (sim.redraws() != redraws + 1 || g.colpi[g.curcolpi].count != limits::shotsPerList - 1 ||
        !(g.ships[2].keycharge || g.ships[2].angle == 34)) {
        state.SkipWithError("the prepared tick is not the worst case: one blast, 19 shots left, an aiming call");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        g = before;
        state.ResumeTiming();
        sim.step();
    }
}
BENCHMARK(BM_WorstCaseTick)->Unit(benchmark::kMicrosecond);

// The whole new game (two generated landscapes, 40 trees, ships) with its backdrop redraw, or without drawing.
void BM_NewGame(benchmark::State& state)
{
    SimConfig config;
    config.render = state.range(0) != 0;
    Simulator sim(config);
    sim.start();
    for (auto _ : state) {
        sim.newgame();
        benchmark::DoNotOptimize(sim.state().terrain[400]);
    }
    state.SetLabel(config.render ? "with backdrop" : "game logic only");
}
BENCHMARK(BM_NewGame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A long busy match, the computer against a storm of keys with big damage: the average and the busiest of
// 12000 ticks (ten minutes of play), each tick timed on its own, with the backdrop redraws of the busiest.
void BM_BusyMatch(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    clock::duration slowest{};
    clock::duration total{};
    long ticks = 0;
    long slowestredraws = 0;
    for (auto _ : state) {
        SimConfig config;
        config.settings.radioGroup1 = 1;
        config.settings.trackBar1 = 0;
        config.settings.trackBar2 = 10;
        config.settings.spinEdit3 = 5;
        Simulator sim(config);
        KeyStorm storm(17, 30);
        sim.start();
        for (int k = 0; k < 12000; ++k) {
            KeyChanges changes;
            storm.apply(sim.state(), changes);
            const long redraws = sim.redraws();
            const clock::time_point began = clock::now();
            sim.step(changes);
            const clock::duration took = clock::now() - began;
            total += took;
            if (took > slowest) {
                slowest = took;
                slowestredraws = sim.redraws() - redraws;
            }
            ++ticks;
        }
    }
    const auto us = [](clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    state.counters["us_per_tick"] = us(total) / static_cast<double>(ticks);
    state.counters["slowest_us"] = us(slowest);
    state.counters["its_redraws"] = static_cast<double>(slowestredraws);
}
BENCHMARK(BM_BusyMatch)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace marvoke::sim
