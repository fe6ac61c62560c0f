// Writes the sample design: one scene whose main layer holds a few rectangles and ellipses.
// Usage: make_sample [path of the design file, default sample.kvd]

#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/ModelClassFactory.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "platform/Color.h"

#include <cstdio>
#include <string>

namespace {

template <class T>
T *place(Layer *layer, const char *name, uint32_t color, int16_t x, int16_t y, int16_t width,
         int16_t height) {
    auto *actor = new T(color, x, y, width, height);
    actor->setName(name);
    layer->appendChild(actor);
    return actor;
}

} // namespace

int main(int argc, char **argv) {
    const std::string path = argc > 1 ? argv[1] : "sample.kvd";
    ModelClassFactory::install();
    ProductionManager manager;
    manager.setProduction(manager.newProduction());
    Production *production = manager.getProduction();
    production->setPlayerSize(480, 320);
    Scene *scene = production->sceneAt(0);
    scene->setSceneName("Shapes");
    Layer *layer = scene->getMainLayer();

    place<RectangleActor>(layer, "Sky", platform::rgb(200, 225, 255), 0, 0, 480, 200);
    place<RectangleActor>(layer, "Ground", platform::rgb(90, 160, 70), 0, 200, 480, 120);
    place<EllipseActor>(layer, "Sun", platform::rgb(255, 210, 40), 360, 30, 70, 70);
    place<RectangleActor>(layer, "House", platform::rgb(190, 80, 60), 80, 140, 140, 110);
    auto *door = place<RectangleActor>(layer, "Door", platform::rgb(100, 60, 30), 135, 190, 30, 60);
    door->setCornerRounding(20, 10);
    auto *frame =
        place<RectangleActor>(layer, "Window", platform::rgb(255, 255, 255), 95, 160, 30, 30);
    frame->setOutlineWidth(3);
    place<EllipseActor>(layer, "Cloud", platform::rgb(255, 255, 255), 60, 30, 120, 45);
    place<EllipseActor>(layer, "Tree", platform::rgb(40, 120, 50), 290, 120, 80, 100);

    manager.setFilePath(path);
    if (!manager.save(false)) {
        std::fprintf(stderr, "make_sample: %s could not be written\n", path.c_str());
        return 1;
    }
    std::printf("make_sample: wrote %s\n", path.c_str());
    return 0;
}
