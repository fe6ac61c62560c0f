// Painting a roduz full of selected rectangle icons into an image surface, and hit-testing
// points over it.

#include "didavude/HvRoduzCore.h"
#include "didavude/Icon.h"
#include "didavude/IconManager.h"
#include "platform/Canvas.h"
#include "platform/Color.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Benchmarks painting and hit-testing a roduz core filled with selected rectangle icons. makeRoduz
// builds a reproducible scatter of RectIcon objects with a small linear congruential generator,
// adds each one to the core and selects it. The paint benchmarks call paintAll over the whole 1600
// x 1200 surface on each iteration and then flush the canvas. The hit-test benchmark probes 10,000
// fixed points with iconAt. Each benchmark removes all icons from the core before the core is
// destroyed at the end of the function.
class RectIcon : public Icon {
public:
    RectIcon(HvRoduzCore *roduz, platform::Rect r, uint32_t color)
        : Icon(roduz, r, nullptr), color(color) {}
    // Ignores the clip rectangle and the flag: it fills the icon's rectangle with its colour and
    // then frames it with colour value 0, so each paint makes two canvas calls per icon.
    void paint(platform::Canvas &dc, const platform::Rect &, bool) override {
        dc.fillRect(getRect(), platform::Brush::solid(color));
        dc.frameRect(getRect(), platform::Brush::solid(0));
    }

private:
    uint32_t color;
};

// A deterministic scatter of icons over a 1600 x 1200 surface, every icon selected.
std::unique_ptr<HvRoduzCore> makeRoduz(int count) {
    auto core = std::make_unique<HvRoduzCore>();
    uint32_t seed = 12345;
    // A fixed seed gives the same scatter on every run: the seed advances as seed * 1103515245 +
    // 12345 modulo 2^32, and the low 8 bits are dropped before reducing into [0, limit).
    auto next = [&seed](uint32_t limit) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % limit;
    };
    for (int i = 0; i < count; ++i) {
        // With x below 1520 and w at most 69, every right edge is at most 1588; with y below 1130
        // and h at most 54, every bottom is at most 1183, so each icon lies inside the surface.
        int32_t x = int32_t(next(1520)), y = int32_t(next(1130));
        int32_t w = 20 + int32_t(next(50)), h = 15 + int32_t(next(40));
        uint32_t color = platform::rgb(uint8_t(next(256)), uint8_t(next(256)), 200);
        auto *icon = new RectIcon(core.get(), platform::Rect{x, y, x + w, y + h}, color);
        core->addIcon(icon, false);
        core->selection.setSelection(icon, true);
    }
    return core;
}

void BM_PaintRoduz(benchmark::State &state) {
    auto core = makeRoduz(int(state.range(0)));
    platform::Canvas canvas(1600, 1200);
    const platform::Rect clip{0, 0, 1600, 1200};
    for (auto _ : state) {
        core->paintAll(canvas, false, clip);
        canvas.flush();
    }
    // Items are icons painted, so the reported rate reads as icons per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Removes the icons while the core is still alive, before the unique_ptr destroys it.
    core->removeAllIcons();
}
BENCHMARK(BM_PaintRoduz)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same without the selection frames and handles.
void BM_PaintRoduzUnselected(benchmark::State &state) {
    auto core = makeRoduz(int(state.range(0)));
    core->setShowSelection(false);
    platform::Canvas canvas(1600, 1200);
    const platform::Rect clip{0, 0, 1600, 1200};
    for (auto _ : state) {
        core->paintAll(canvas, false, clip);
        canvas.flush();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    core->removeAllIcons();
}
BENCHMARK(BM_PaintRoduzUnselected)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_HitTest10000Points(benchmark::State &state) {
    auto core = makeRoduz(int(state.range(0)));
    std::vector<platform::Point> points;
    for (int i = 0; i < 10000; ++i)
        points.push_back(platform::Point{(i * 7919) % 1600, (i * 104729) % 1200});
    for (auto _ : state) {
        int hits = 0;
        for (const platform::Point &p : points)
            hits += core->iconAt(p) != nullptr;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    core->removeAllIcons();
}
BENCHMARK(BM_HitTest10000Points)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
