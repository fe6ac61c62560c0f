// Writes the effects sample: one scene of 6 seconds on a white stage, one effect actor per kind
// of effect, each over a short text or a shape, in a grid of cells 160 x 90.
// Usage: make_effects_sample [path of the design file, default effects.kvd]

#include "document/effects/CompressEffect.h"
#include "document/effects/EffectActor.h"
#include "document/effects/ExImplodeEffect.h"
#include "document/effects/FadeEffect.h"
#include "document/effects/FlyEffect.h"
#include "document/effects/IrisEffect.h"
#include "document/effects/RotateEffect.h"
#include "document/effects/RotateScaleEffect.h"
#include "document/effects/SlideEffect.h"
#include "document/effects/TypewriterEffect.h"
#include "document/effects/WaveEffect.h"
#include "document/effects/WipeEffect.h"
#include "document/elements/Layer.h"
#include "document/elements/RandomSource.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/texts/TextActor.h"
#include "platform/Color.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include "examples/ExampleMaking.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Cell {
    const char *name;
    bool text;
    Effect *arrival;
    Effect *departure;
};

// Wipe and iris effects come into being only by reading a design. The sample writes the record
// such an effect has (the effect's part and nothing more) under its class id, and reads it back.
class StoredEffectRecord : public Effect {
public:
    explicit StoredEffectRecord(int16_t id) : id(id) {}
    int16_t getClassId() const override { return id; }
    void apply(Actor *, int32_t, int32_t) override {}
    std::string getName() const override { return {}; }

private:
    int16_t id;
};

Effect *readEffect(int16_t classId) {
    StoredEffectRecord record(classId);
    std::vector<uint8_t> bytes;
    {
        auto *memory = new MemoryOutputStream();
        ObjOutputStream out(memory, kDesignFileId, kDesignFileVersion);
        out.writeObject(&record);
        bytes = memory->bytes();
    }
    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    return dynamic_cast<Effect *>(in.readObject());
}

} // namespace

int main(int argc, char **argv) {
    const std::string path = argc > 1 ? argv[1] : "effects.kvd";
    ModelClassFactory::install();
    RandomSource::seed(1);
    ProductionManager manager;
    Scene *scene = examples::newProduction(manager, 480, 380, "Effects");
    scene->setDuration(6000);
    Layer *layer = scene->getMainLayer();

    auto *slideIn = new SlideEffect(nullptr);
    slideIn->setMode(0); // from the left edge
    auto *slideOut = new SlideEffect(nullptr);
    slideOut->setMode(4); // to the right edge
    const Cell cells[] = {
        {"Fade", false, new FadeEffect(nullptr, false), new FadeEffect(nullptr, false)},
        {"Slide", false, slideIn, slideOut},
        {"Rotate", false, new RotateEffect(nullptr), new RotateEffect(nullptr)},
        {"Wave", true, new WaveEffect, new WaveEffect},
        {"Spin", true, new RotateScaleEffect, new RotateScaleEffect},
        {"Fly", true, new FlyEffect, new FlyEffect},
        {"Type", true, new TypewriterEffect, new TypewriterEffect},
        {"Boom", true, new ExImplodeEffect, new ExImplodeEffect},
        {"Press", true, new CompressEffect, new CompressEffect},
        {"Wipe", false, readEffect(WipeEffect::classId), readEffect(WipeEffect::classId)},
        {"Iris", false, readEffect(IrisEffect::classId), readEffect(IrisEffect::classId)},
    };
    int index = 0;
    for (const Cell &cell : cells) {
        const auto x = static_cast<int16_t>(20 + (index % 3) * 160);
        const auto y = static_cast<int16_t>(40 + (index / 3) * 90);
        Actor *target = nullptr;
        if (cell.text)
            target = new TextActor(cell.name, platform::rgb(20, 60, 160), x, y, 120, 40);
        else
            target = new RectangleActor(platform::rgb(200, 40, 40), x, y, 120, 40);
        target->setName(cell.name);
        layer->appendChild(target);
        EffectActor *wrapper = EffectActor::wrap(target);
        wrapper->setName(std::string(cell.name) + " effect");
        wrapper->setEffect(0, cell.arrival);
        wrapper->setEffect(2, cell.departure);
        wrapper->rebuild();
        ++index;
    }

    if (!examples::saveDesign(manager, path, "make_effects_sample"))
        return 1;
    std::printf("make_effects_sample: wrote %s\n", path.c_str());
    return 0;
}
