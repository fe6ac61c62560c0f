// make_perf_design N F design.kvd: the design that bench/exporter/pextor_vs_ming.sh exports and
// that the side-by-side program of a public SWF library draws as well. A production of 500 x 260
// pixels, one scene sampled to F frames at 40 ms; N filled rectangles on a grid (20 columns, 40
// when N > 200), each moved along one waypoint step by (F / 10, F / 20) pixels and faded by one
// linear intensity script from 10000 to 0 over the whole scene.

#include "bench/exporter/PerfDesign.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "platform/Color.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Cell {
    int x, y, width, height;
};

// Rectangle i of n: its grid cell less 2 pixels (at least 2), cells 4 to 20 pixels high.
Cell layout(int i, int n) {
    const int columns = n > 200 ? 40 : 20;
    const int rows = (n + columns - 1) / columns;
    const int cellWidth = 460 / columns;
    int cellHeight = 240 / (rows ? rows : 1);
    if (cellHeight > 20)
        cellHeight = 20;
    if (cellHeight < 4)
        cellHeight = 4;
    return {(i % columns) * cellWidth, (i / columns) * cellHeight,
            cellWidth - 2 > 2 ? cellWidth - 2 : 2, cellHeight - 2 > 2 ? cellHeight - 2 : 2};
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s N F design.kvd\n", argv[0]);
        return 2;
    }
    const int actors = std::atoi(argv[1]);
    const int frames = std::atoi(argv[2]);
    std::string base = argv[3];
    if (actors < 0 || frames < 1 || base.size() < 5 || base.substr(base.size() - 4) != ".kvd") {
        std::fprintf(stderr, "%s: N >= 0, F >= 1 and a .kvd file are needed\n", argv[0]);
        return 2;
    }
    base.resize(base.size() - 4);
    ModelClassFactory::install();
    ProductionManager manager;
    int32_t duration = 0;
    Production *production = perf_design::newProduction(manager, frames, duration);
    Scene *scene = production->sceneAt(0);
    for (int i = 0; i < actors; ++i) {
        const Cell cell = layout(i, actors);
        const uint32_t colour = platform::rgb(static_cast<uint8_t>((i * 37) % 256),
                                              static_cast<uint8_t>((i * 91) % 256),
                                              static_cast<uint8_t>((i * 53) % 256));
        auto *box =
            new RectangleActor(colour, static_cast<int16_t>(cell.x), static_cast<int16_t>(cell.y),
                               static_cast<int16_t>(cell.width), static_cast<int16_t>(cell.height));
        perf_design::appendMovingFadingBox(*scene, box, static_cast<int16_t>(cell.x + frames / 10),
                                           static_cast<int16_t>(cell.y + frames / 20),
                                           static_cast<int16_t>(cell.width),
                                           static_cast<int16_t>(cell.height), duration);
    }
    manager.setProduction(production);
    if (!manager.writeFile(base, kDesignFileId)) {
        std::fprintf(stderr, "%s: %s.kvd could not be written\n", argv[0], base.c_str());
        return 1;
    }
    return 0;
}
