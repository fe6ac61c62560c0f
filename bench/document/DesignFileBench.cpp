// Saving and opening design files of 1,000 to 100,000 actors. Reports the time per actor
// (which should not grow with the size of the design) and the peak heap bytes per actor while
// a design is opened (goal: under 2 KB), counted by the global allocation functions of
// bench/support.

#include "bench/support/BenchFolder.h"
#include "bench/support/HeapPeak.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Times writing and reading design files for productions of 1,000, 10,000 and 100,000 actors
// through one shared ProductionManager. makeProduction fills the first scene and starts a new
// scene every kActorsPerScene actors, alternating the two actor classes. BM_SaveDesign writes the
// production repeatedly to one base path. BM_OpenDesign writes it once, drops it, then reads it
// back on each iteration, clearing the loaded production outside the timed region. Both report
// nanoseconds per actor, and the open benchmark also reports the worst heap peak per actor across
// iterations.
constexpr int kActorsPerScene = 1000;

// Shared by both benchmarks through setup(): the constructor body installs the model class factory
// once, after folder and manager have been constructed.
struct Setup {
    Setup() { ModelClassFactory::install(); }
    BenchFolder folder{"kivo-document-bench"};
    ProductionManager manager;
};

Setup &setup() {
    // A function-local static, created on the first call, so the temporary folder is made only
    // when a benchmark first runs and lasts until program exit.
    static Setup instance;
    return instance;
}

// A production of the given number of actors: rectangles and ellipses, a thousand per scene.
Production *makeProduction(ProductionManager &manager, int actors) {
    Production *production = manager.newProduction();
    Scene *scene = production->sceneAt(0);
    for (int i = 0; i < actors; ++i) {
        // Actor 0 uses the production's first scene, and a new scene starts at 1000, 2000 and so
        // on; 2500 actors would fill three scenes holding 1000, 1000 and 500.
        if (i != 0 && i % kActorsPerScene == 0) {
            scene = new Scene(production);
            production->insertScene(scene, -1);
        }
        // x cycles through 0 to 399 and y advances every 400 actors, wrapping after 300 rows; for
        // example, actor 1234 sits at (34, 3).
        const auto x = static_cast<int16_t>(i % 400);
        const auto y = static_cast<int16_t>((i / 400) % 300);
        // Odd indices make ellipses and even ones rectangles, so each file holds both classes in
        // equal numbers for the even counts measured.
        Actor *actor = i % 2 ? static_cast<Actor *>(new EllipseActor(0x00FF00, x, y, 30, 20))
                             : static_cast<Actor *>(new RectangleActor(0x0000FF, x, y, 40, 10));
        actor->setName("Actor " + std::to_string(i));
        scene->getMainLayer()->appendChild(actor);
    }
    return production;
}

std::string basePath(int actors) {
    return setup().folder.path() + "/design-" + std::to_string(actors);
}

void BM_SaveDesign(benchmark::State &state) {
    const int actors = static_cast<int>(state.range(0));
    ProductionManager &manager = setup().manager;
    manager.setProduction(makeProduction(manager, actors));
    for (auto _ : state) {
        if (!manager.writeFile(basePath(actors), kDesignFileId))
            state.SkipWithError("the design could not be written");
    }
    // kIsIterationInvariantRate multiplies the value by the iterations and divides by elapsed
    // seconds; kInvert then flips the result, giving seconds / (iterations * actors * 1e-9), which
    // is nanoseconds per actor.
    state.counters["ns_per_actor"] = benchmark::Counter(
        static_cast<double>(actors) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["file_bytes_per_actor"] =
        static_cast<double>(std::filesystem::file_size(basePath(actors) + ".kvd")) / actors;
    // Leaves the shared manager empty for the next benchmark.
    manager.setProduction(nullptr);
}

void BM_OpenDesign(benchmark::State &state) {
    const int actors = static_cast<int>(state.range(0));
    ProductionManager &manager = setup().manager;
    manager.setProduction(makeProduction(manager, actors));
    // The file is written once, outside the timed loop, and the production is then dropped so that
    // every read starts from an empty manager.
    manager.writeFile(basePath(actors), kDesignFileId);
    manager.setProduction(nullptr);
    size_t worst = 0;
    for (auto _ : state) {
        // Resets the peak to the current usage, so since() returns only the extra bytes that
        // reading needed.
        const size_t before = heap_peak::start();
        if (!manager.readFile(basePath(actors), kDesignFileId, false))
            state.SkipWithError("the design could not be read");
        worst = std::max(worst, heap_peak::since(before));
        // Releasing the loaded production stays out of the timing but inside the loop, so the next
        // read again starts empty.
        state.PauseTiming();
        manager.setProduction(nullptr);
        state.ResumeTiming();
    }
    state.counters["ns_per_actor"] = benchmark::Counter(
        static_cast<double>(actors) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // worst is the largest peak over all iterations; for example, 20,000,000 bytes at 10,000
    // actors reads as 2,000 bytes per actor.
    state.counters["peak_bytes_per_actor"] = static_cast<double>(worst) / actors;
}

BENCHMARK(BM_SaveDesign)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDesign)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
