// Exporting designs of N rectangles, each moved along a waypoint step and faded by a linear
// intensity script over the whole scene, for F frames. Reports the time per actor-frame, the
// peak heap held during the export (counted by the global allocation functions of bench/support)
// and the movie's bytes per actor-frame. See README.md for the goals.

#include "bench/exporter/PerfDesign.h"
#include "bench/support/BenchFolder.h"
#include "bench/support/HeapPeak.h"
#include "document/elements/RectangleActor.h"
#include "document/production/Production.h"
#include "exporter/driver/SwfProductionManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

struct Setup {
    BenchFolder folder{"kivo-export-bench"};
    SwfProductionManager manager;
};

Setup &setup() {
    static Setup instance;
    return instance;
}

// N blue 40 x 30 rectangles spread over the page, each moving to the mirrored place at 60 x 20.
Production *makeProduction(ProductionManager &manager, int actors, int frames) {
    int32_t duration = 0;
    Production *production = perf_design::newProduction(manager, frames, duration);
    Scene *scene = production->sceneAt(0);
    for (int i = 0; i < actors; ++i) {
        const auto x = static_cast<int16_t>((i * 37) % 460);
        const auto y = static_cast<int16_t>((i * 53) % 220);
        perf_design::appendMovingFadingBox(*scene, new RectangleActor(0x0000FF, x, y, 40, 30),
                                           static_cast<int16_t>(460 - x),
                                           static_cast<int16_t>(220 - y), 60, 20, duration);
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
