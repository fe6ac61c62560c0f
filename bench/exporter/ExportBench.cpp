// Exporting designs of N rectangles, each moved along a waypoint step and faded by a linear
// intensity script over the whole scene, for F frames. Reports the time per actor-frame, the
// peak heap held during the export (counted by the global allocation functions of bench/support)
// and the movie's bytes per actor-frame. See README.md for the goals.

#include "bench/support/BenchFolder.h"
#include "bench/support/HeapPeak.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "exporter/driver/SwfProductionManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// Frames are sampled every 40 ms (25 per second).
constexpr int32_t kPeriod = 40;

struct Setup {
    BenchFolder folder{"kivo-export-bench"};
    SwfProductionManager manager;
};

Setup &setup() {
    static Setup instance;
    return instance;
}

// N rectangles over one scene that samples to exactly F frames: the last frame is the first
// beyond the scene's end.
Production *makeProduction(ProductionManager &manager, int actors, int frames) {
    Production *production = manager.newProduction();
    production->setPlayerSize(500, 260);
    Scene *scene = production->sceneAt(0);
    scene->setFrameInterval(kPeriod);
    const int32_t duration = kPeriod * (frames - 1) - 1;
    scene->setDuration(duration);
    for (int i = 0; i < actors; ++i) {
        const auto x = static_cast<int16_t>((i * 37) % 460);
        const auto y = static_cast<int16_t>((i * 53) % 220);
        auto *box = new RectangleActor(0x0000FF, x, y, 40, 30);
        scene->getMainLayer()->appendChild(box);
        auto *step = new WaypointScript(static_cast<int16_t>(460 - x),
                                        static_cast<int16_t>(220 - y), 60, 20);
        step->setTarget(box);
        step->setStartTime(0);
        step->setEndTime(duration);
        box->addScript(TriggerEvent::StartOfScene, step);
        auto *fade = new AttributeScript(AttributeKind::Intensity);
        fade->setTarget(box);
        fade->setStartTime(0);
        fade->setEndTime(duration);
        fade->setTargetValue(0);
        box->addScript(TriggerEvent::StartOfScene, fade);
    }
    return production;
}

void BM_Export(benchmark::State &state) {
    const int actors = static_cast<int>(state.range(0));
    const int frames = static_cast<int>(state.range(1));
    SwfProductionManager &manager = setup().manager;
    manager.setProduction(makeProduction(manager, actors, frames));
    const std::string movie = setup().folder.path() + "/movie.swf";
    size_t worst = 0;
    for (auto _ : state) {
        const size_t before = heap_peak::start();
        manager.exportToSwf(movie);
        worst = std::max(worst, heap_peak::since(before));
        if (manager.warningCount() != 0)
            state.SkipWithError(manager.getWarnings()[0].c_str());
    }
    const double actorFrames = static_cast<double>(actors) * frames;
    std::error_code error;
    const auto movieBytes = static_cast<double>(std::filesystem::file_size(movie, error));
    state.counters["ns_per_actor_frame"] =
        benchmark::Counter(actorFrames * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
    state.counters["peak_heap_bytes"] = static_cast<double>(worst);
    state.counters["peak_over_movie"] = movieBytes > 0 ? worst / movieBytes : 0;
    state.counters["movie_bytes_per_actor_frame"] = movieBytes / actorFrames;
    manager.setProduction(nullptr);
}

BENCHMARK(BM_Export)
    ->Args({20, 1500})
    ->Args({200, 1500})
    ->Args({1000, 250})
    ->Args({200, 3000})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
