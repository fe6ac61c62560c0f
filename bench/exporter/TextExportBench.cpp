// Export of a design full of single-line texts: 200 texts in 4 fonts, written as a movie. Each
// glyph is embedded once per font however many texts show it, so the movie grows with the
// distinct characters, not with the texts. Reports the movie's size and the embedded glyphs.

#include "bench/support/BenchFolder.h"
#include "document/elements/Layer.h"
#include "document/files/ModelClassFactory.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/texts/TextActor.h"
#include "exporter/driver/SwfProductionManager.h"

#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace {

const char *const kFaces[] = {"Arial", "Times New Roman", "Courier New", "Arial Narrow"};

// A scene of `count` texts, the faces taken in turn; every text differs.
Production *makeTexts(int count, std::set<std::pair<int, char>> &glyphs) {
    auto *production = new Production();
    auto *scene = new Scene(production);
    production->insertScene(scene, -1);
    Layer *layer = scene->getMainLayer();
    for (int i = 0; i < count; ++i) {
        const int face = i % 4;
        const std::string text = "Text number " + std::to_string(i) + " of " +
                                 std::to_string(count) + (i % 3 == 0 ? ": Quick brown fox" : "");
        auto *actor = new TextActor(text, 0x202020, int16_t(i % 5 * 90), int16_t(i / 5 * 8), 90,
                                    int16_t(12 + i % 7));
        LogFont font = actor->getFont();
        font.setFaceName(kFaces[face]);
        actor->setFont(font);
        actor->resetPlayState();
        layer->appendChild(actor);
        for (char c : text)
            glyphs.insert({face, c});
    }
    return production;
}

void BM_ExportTexts(benchmark::State &state) {
    ModelClassFactory::install();
    const BenchFolder folder("kivo-text-bench");
    if (folder.path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string movie = folder.path() + "/texts.swf";
    std::set<std::pair<int, char>> glyphs;
    SwfProductionManager manager;
    manager.setProduction(makeTexts(int(state.range(0)), glyphs));
    for (auto _ : state)
        manager.exportToSwf(movie);
    struct stat info {};
    if (stat(movie.c_str(), &info) != 0)
        state.SkipWithError("no movie was written");
    state.counters["movie_bytes"] = double(info.st_size);
    state.counters["distinct_glyphs"] = double(glyphs.size());
    state.counters["warnings"] = double(manager.getWarnings().size());
}

} // namespace

BENCHMARK(BM_ExportTexts)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);
