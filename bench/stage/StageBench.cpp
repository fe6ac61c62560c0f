// Repainting the stage: a scene of rectangle actors painted in both passes (actors at the
// current time, then their decorations) into an image surface the size of the stage's extent,
// as the stage window's back buffer is. The goal for 1,000 rectangles is a full repaint within a
// 60 frames-per-second budget, under 8 ms.

#include "document/elements/RectangleActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "stage/StageProductionManager.h"
#include "stage/StageRoduzCore.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int16_t kStageWidth = 1024;
constexpr int16_t kStageHeight = 768;

// A deterministic scatter of rectangles over the stage; every fourth one outlined, every eighth
// with rounded corners and a shadow, so each drawing path is measured.
void fillScene(Scene *scene, int count) {
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t limit) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % limit;
    };
    for (int i = 0; i < count; ++i) {
        auto x = int16_t(next(kStageWidth - 60)), y = int16_t(next(kStageHeight - 50));
        auto w = int16_t(10 + next(50)), h = int16_t(8 + next(40));
        uint32_t color = platform::rgb(uint8_t(next(256)), uint8_t(next(256)), 200);
        auto *actor = new RectangleActor(color, x, y, w, h);
        if (i % 4 == 1)
            actor->setOutlineWidth(2);
        if (i % 8 == 3) {
            actor->setCornerRounding(20, 20);
            actor->setInitialShadow(10);
        }
        scene->addActor(actor, nullptr);
    }
}

// Full repaints of a stage of `count` rectangles; outline mode 1 paints the actor pass alone,
// as the stage does while the simulator plays.
void repaint(benchmark::State &state, uint8_t outlineMode) {
    StageProductionManager manager;
    Production *production = manager.newProduction();
    production->setPlayerSize(kStageWidth, kStageHeight);
    manager.setProduction(production);
    Scene *scene = manager.getCurrentScene();
    fillScene(scene, int(state.range(0)));
    manager.setCurrentTime(0);
    manager.setOutlineMode(outlineMode);
    StageRoduzCore *core = manager.stageRoduzCore;
    core->setPageSize(kStageWidth, kStageHeight, false);
    core->rebuildIcons();
    const platform::Size extent = core->getExtent();
    platform::Canvas canvas(extent.cx, extent.cy);
    core->setViewOrigin(canvas);
    const platform::Point o = core->getViewOrigin();
    const platform::Rect clip{o.x, o.y, o.x + extent.cx, o.y + extent.cy};
    for (auto _ : state) {
        core->setViewOrigin(canvas);
        core->paintAll(canvas, true, clip);
        canvas.flush();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_RepaintStage(benchmark::State &state) { repaint(state, 0); }
void BM_RepaintStageActorsOnly(benchmark::State &state) { repaint(state, 1); }

BENCHMARK(BM_RepaintStage)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintStageActorsOnly)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
