// Writes the sample design: one scene whose main layer holds a few rectangles and ellipses,
// single-line texts in each alignment and a multi-line text whose lines an action replaces.
// Usage: make_sample [path of the design file, default sample.kvd]
// Prints the display lines of the multi-line text and of its replacement, as the model wraps
// them.

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/ModelClassFactory.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "platform/Color.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

template <class T>
T *place(Layer *layer, const char *name, uint32_t color, int16_t x, int16_t y, int16_t width,
         int16_t height) {
    auto *actor = new T(color, x, y, width, height);
    actor->setName(name);
    layer->appendChild(actor);
    return actor;
}

constexpr int32_t kBold = 700;

// A bold "Arial" text in the alignment; its width follows the alignment's rule.
TextActor *placeText(Layer *layer, const char *name, const char *text, uint32_t color, int16_t x,
                     int16_t y, int16_t width, int16_t height, int8_t alignment) {
    auto *actor = new TextActor(text, color, x, y, width, height);
    actor->setName(name);
    LogFont font = actor->getFont();
    font.lfWeight = kBold;
    actor->setFont(font);
    layer->appendChild(actor);
    actor->setAlignment(alignment);
    actor->resetPlayState();
    return actor;
}

void printLines(const char *what, const std::vector<std::string> &lines) {
    std::printf("%s:\n", what);
    for (const std::string &line : lines) {
        std::string shown;
        for (char c : line)
            shown += c == '\r'   ? std::string("\\r")
                     : c == '\n' ? std::string("\\n")
                                 : std::string(1, c);
        std::printf("  \"%s\"\n", shown.c_str());
    }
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

    // Single-line texts in the sky, one per alignment, each in a colour of its own.
    placeText(layer, "Left text", "Left", platform::rgb(200, 0, 0), 190, 2, 150, 16,
              TextActor::kLeftAlign);
    placeText(layer, "Centred text", "Centre", platform::rgb(0, 0, 160), 190, 20, 150, 16,
              TextActor::kCenterAlign);
    placeText(layer, "Right text", "Right", platform::rgb(120, 0, 140), 190, 38, 150, 16,
              TextActor::kRightAlign);
    placeText(layer, "Stretched text", "Wide", platform::rgb(0, 110, 110), 190, 56, 150, 16,
              TextActor::kStretch);
    placeText(layer, "Auto-width text", "Auto width", platform::rgb(170, 70, 0), 190, 74, 150, 16,
              TextActor::kAutoWidth);

    // A multi-line text on the ground whose lines an action replaces after one second.
    auto *notes = new MultiLineTextActor(platform::rgb(250, 240, 120), 230, 228, 220, 84);
    notes->setName("Notes");
    TextActor *inner = notes->getInnerText();
    LogFont font = inner->getFont();
    font.lfHeight = 11;
    font.lfWeight = kBold;
    inner->setFont(font);
    layer->appendChild(notes);
    std::vector<std::string> lines;
    notes->wrapText("Texts become glyphs of embedded fonts.\r\nTwo paragraphs here.", lines);
    notes->setLines(lines);
    printLines("lines", lines);
    std::vector<std::string> replaced;
    notes->wrapText("After one second an action sets these lines, wrapped as the stage wraps "
                    "them.",
                    replaced);
    printLines("replaced lines", replaced);
    auto *replace = new ActionScript(ActionKind::SetMultilineText);
    replace->setLines(replaced);
    replace->setTarget(notes);
    replace->setStartTime(1000);
    replace->setEndTime(1000);
    if (!notes->addScript(TriggerEvent::StartOfScene, replace)) {
        std::fprintf(stderr, "make_sample: the multi-line text refused its action\n");
        return 1;
    }
    notes->resetPlayState();

    manager.setFilePath(path);
    if (!manager.save(false)) {
        std::fprintf(stderr, "make_sample: %s could not be written\n", path.c_str());
        return 1;
    }
    std::printf("make_sample: wrote %s\n", path.c_str());
    return 0;
}
