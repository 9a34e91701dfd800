// Rendering figures: the backdrop redraw, one sprite-layer tick with a full shot list, and the
// copy of a finished frame.
#include <benchmark/benchmark.h>

#include <QPainter>

#include "combat/flow.h"
#include "render/backdrop.h"
#include "render/bitmaps.h"
#include "render/sheets.h"
#include "render/spritelayer.h"

namespace marvoke {
namespace {

constexpr int W = 785;
constexpr int H = 372;

// A generated landscape with its 40 trees, both ships on the ground and 20 shots in flight.
struct Scene {
    Scene()
    {
        SettingValues settings;
        Pcg32 random(31337);
        Game g(settings, random);
        newgame(g);  // its backdrop is drawn below, into this scene's bitmaps
        for (int i = 1; i <= 2; ++i) {
            TShip& ship = g.ships[i];
            ship.pos = i == 1 ? 120 : 660;
            ship.x = ship.pos - 16;
            ship.y = H - g.terrain[ship.pos] - 32;
            ship.angle = i == 1 ? 20 : 30;
        }
        TColpoList& shots = g.colpi[g.curcolpi];
        shots.count = limits::shotsPerList;
        for (int d = 1; d <= shots.count; ++d) {
            shots.items[d] = TColpo{3500 * d + 2000, 1500 * d + 1000, 0, 0, d % 2};
        }
        state = g.state();
        refresha(state, bitmaps, sheets, W);
    }

    GameState state{};
    SpriteSheets sheets = loadspritesheets();
    Bitmaps bitmaps{W, H};
};

void BM_Refresha(benchmark::State& run)
{
    Scene scene;
    for (auto _ : run) {
        refresha(scene.state, scene.bitmaps, scene.sheets, W);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Refresha)->Unit(benchmark::kMicrosecond);

void BM_SpriteLayerTick(benchmark::State& run)
{
    Scene scene;
    SavedPatches saved = salvabackcolpi(scene.state, scene.bitmaps);
    disegnacolpi(scene.state, scene.bitmaps, scene.sheets);
    for (auto _ : run) {
        restorabackcolpi(saved, scene.bitmaps);
        saved = salvabackcolpi(scene.state, scene.bitmaps);
        disegnacolpi(scene.state, scene.bitmaps, scene.sheets);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SpriteLayerTick)->Unit(benchmark::kMicrosecond);

void BM_Present(benchmark::State& run)
{
    Scene scene;
    QImage screen(W, H, QImage::Format_RGB32);
    for (auto _ : run) {
        QPainter painter(&screen);
        present(painter, scene.bitmaps);
        painter.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Present)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marvoke
