// Writes the sample design: one scene whose main layer holds a few rectangles and ellipses,
// single-line texts in each alignment and a multi-line text whose lines an action replaces.
// Usage: make_sample [path of the design file, default sample.kvd]
// Prints each text's rectangle, and the display lines of the multi-line text and of its
// replacement as the model wraps them, each with its width in pixels (the player check's
// expectations come from this listing).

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
#include "util/TextMeasure.h"

#include "examples/ExampleMaking.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace examples;

constexpr int32_t kBold = 700;

void printRect(const Actor *actor) {
    int16_t x = 0, y = 0, width = 0, height = 0;
    actor->getPosition(x, y);
    actor->getSize(width, height);
    std::printf("%s: %d, %d, %d x %d\n", actor->getName().c_str(), x, y, width, height);
}

// Each line with its width in the font at the character height the model wraps with.
void printLines(const char *what, const std::vector<std::string> &lines, LogFont font) {
    font.lfHeight = -(font.lfHeight * 96 + 36) / 72;
    std::printf("%s:\n", what);
    for (const std::string &line : lines) {
        const std::string shown = line.substr(0, line.find('\r'));
        const platform::Size size =
            measureTextExact(&font, shown.c_str(), int(shown.size()), nullptr);
        std::printf("  %3d \"%s\"%s\n", size.cx, shown.c_str(),
                    shown.size() < line.size() ? " (paragraph end)" : "");
    }
}

} // namespace

int main(int argc, char **argv) {
    const std::string path = argc > 1 ? argv[1] : "sample.kvd";
    ModelClassFactory::install();
    ProductionManager manager;
    Scene *scene = newProduction(manager, 480, 320, "Shapes");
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

    // Bold "Arial" single-line texts in the sky, one per alignment, each in a colour of its
    // own; a text's width follows its alignment's rule.
    std::vector<TextActor *> texts;
    texts.push_back(placeText(layer, "Left text", "Left", platform::rgb(200, 0, 0), 190, 2, 150, 16,
                              TextActor::kLeftAlign));
    texts.push_back(placeText(layer, "Centred text", "Centre", platform::rgb(0, 0, 160), 190, 20,
                              150, 16, TextActor::kCenterAlign));
    texts.push_back(placeText(layer, "Right text", "Right", platform::rgb(120, 0, 140), 190, 38,
                              150, 16, TextActor::kRightAlign));
    texts.push_back(placeText(layer, "Stretched text", "Wide", platform::rgb(0, 110, 110), 190, 56,
                              150, 16, TextActor::kStretch));
    texts.push_back(placeText(layer, "Auto-width text", "Auto width", platform::rgb(170, 70, 0),
                              190, 74, 150, 16, TextActor::kAutoWidth));
    for (const TextActor *text : texts)
        printRect(text);

    // A multi-line text on the ground whose lines an action replaces after four seconds.
    auto *notes = new MultiLineTextActor(platform::rgb(250, 240, 120), 230, 228, 220, 84);
    notes->setName("Notes");
    TextActor *inner = notes->getInnerText();
    LogFont font = inner->getFont();
    font.lfHeight = 11;
    font.lfWeight = kBold;
    inner->setFont(font);
    layer->appendChild(notes);
    std::vector<std::string> lines;
    notes->wrapText("Words become the outlines of their font.\r\nTwo paragraphs here.", lines);
    notes->setLines(lines);
    std::vector<std::string> replaced;
    notes->wrapText("After four seconds an action sets these lines, in the model's own line "
                    "breaks.",
                    replaced);
    printRect(notes);
    printLines("lines", lines, font);
    printLines("replaced lines", replaced, font);
    auto *replace = new ActionScript(ActionKind::SetMultilineText);
    replace->setLines(replaced);
    replace->setTarget(notes);
    replace->setStartTime(4000);
    replace->setEndTime(4000);
    if (!notes->addScript(TriggerEvent::StartOfScene, replace)) {
        std::fprintf(stderr, "make_sample: the multi-line text refused its action\n");
        return 1;
    }
    notes->resetPlayState();

    if (!saveDesign(manager, path, "make_sample"))
        return 1;
    std::printf("make_sample: wrote %s\n", path.c_str());
    return 0;
}
