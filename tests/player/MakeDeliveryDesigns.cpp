// make_delivery_designs <folder>: the designs of the delivery player check, saved in the folder,
// and their layout as JSON on standard output.
//
// faces.kvd: one single-line text per typeface the applet player knows, plus "Verdana", none of
//   them needing a warning: faces that are not installed fall back, characters a face lacks get
//   its missing-character glyph.
// events.kvd: a scene showing both common layers. Two buttons in the main layer: a click on the
//   first turns the lamp of the common foreground layer yellow and starts a clip whose WAV file
//   (audio/studio.wav, 48 kHz) the movie cannot play; a click on the second moves the mover of
//   the common background layer across the stage.

#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/ModelClassFactory.h"
#include "document/media/MediaActor.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/texts/TextActor.h"
#include "platform/Color.h"

#include "examples/ExampleMaking.h"
#include "examples/PcmWave.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int16_t kStageWidth = 480;
constexpr int16_t kStageHeight = 320;

struct Rgb {
    int r, g, b;
    uint32_t value() const { return platform::rgb(r, g, b); }
};

struct FaceRow {
    const char *face;
    const char *text;
    Rgb colour;
};

// The faces of the applet player's table in its order, then a face designs often name.
// "Symbol" shows characters its stand-in holds.
const FaceRow kFaces[] = {
    {"Times New Roman", "Times Ag 123", {200, 0, 0}},
    {"Courier New", "Courier Ag 123", {0, 0, 170}},
    {"System", "System Ag 123", {0, 120, 0}},
    {"Arial", "Arial Ag 123", {150, 0, 150}},
    {"Symbol", "123 (+) =", {0, 120, 130}},
    {"Verdana", "Verdana Ag 123", {180, 90, 0}},
};
constexpr int16_t kTextLeft = 20;
constexpr int16_t kTextTop = 14;
constexpr int16_t kTextStep = 50;
constexpr int16_t kTextWidth = 440;
constexpr int16_t kTextHeight = 32;
constexpr int32_t kTextPoints = 20;

// Half a second of a stereo tone at 48,000 samples per second, 16-bit PCM.
std::vector<uint8_t> studioTone() {
    const uint32_t rate = 48000;
    const uint32_t frames = rate / 2;
    std::vector<int16_t> samples;
    for (uint32_t i = 0; i < frames; ++i) {
        const double value = 9000 * std::sin(2 * 3.14159265358979 * 440 * i / rate);
        const auto sample = static_cast<int16_t>(std::lround(value));
        samples.push_back(sample);
        samples.push_back(sample);
    }
    return examples::pcmWave(rate, 2, samples);
}

// A new production's only scene, resting on its last frame.
Scene *freshProduction(ProductionManager &manager, const char *sceneName) {
    Scene *scene = examples::newProduction(manager, kStageWidth, kStageHeight, sceneName);
    scene->setDuration(TimedContainer::kNeverEnds);
    return scene;
}

bool save(ProductionManager &manager, const std::string &path) {
    return examples::saveDesign(manager, path, "make_delivery_designs");
}

RectangleActor *place(Layer *layer, const char *name, Rgb colour, int16_t x, int16_t y,
                      int16_t width, int16_t height) {
    return examples::place<RectangleActor>(layer, name, colour.value(), x, y, width, height);
}

std::string json(const char *name, const Rgb &colour, int x, int y, int width, int height) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "{\"what\": \"%s\", \"rect\": [%d, %d, %d, %d], \"colour\": [%d, %d, %d]}", name,
                  x, y, width, height, colour.r, colour.g, colour.b);
    return text;
}

bool makeFaces(ProductionManager &manager, const std::string &folder, std::string &layout) {
    Layer *layer = freshProduction(manager, "Faces")->getMainLayer();
    place(layer, "Paper", {255, 255, 255}, 0, 0, kStageWidth, kStageHeight);
    layout += "\"faces\": [";
    int16_t y = kTextTop;
    for (const FaceRow &row : kFaces) {
        auto *text =
            new TextActor(row.text, row.colour.value(), kTextLeft, y, kTextWidth, kTextHeight);
        text->setName(row.face);
        LogFont font = text->getFont();
        font.setFaceName(row.face);
        font.lfHeight = kTextPoints;
        text->setFont(font);
        layer->appendChild(text);
        text->setAlignment(TextActor::kLeftAlign);
        text->resetPlayState();
        if (&row != kFaces)
            layout += ", ";
        layout += json(row.face, row.colour, kTextLeft, y, kTextWidth, kTextHeight);
        y = static_cast<int16_t>(y + kTextStep);
    }
    layout += "]";
    return save(manager, folder + "/faces.kvd");
}

bool makeEvents(ProductionManager &manager, const std::string &folder, std::string &layout) {
    if (!examples::writeBytes(folder + "/audio/studio.wav", studioTone())) {
        std::fprintf(stderr, "make_delivery_designs: %s/audio/studio.wav could not be written\n",
                     folder.c_str());
        return false;
    }
    Scene *scene = freshProduction(manager, "Common layers");
    Production *production = manager.getProduction();
    scene->setUsesCommonForeground(true);
    scene->setUsesCommonBackground(true);
    Layer *main = scene->getMainLayer();
    Layer *back = production->getBackgroundLayer();
    Layer *front = production->getForegroundLayer();

    const Rgb backdrop{230, 230, 200};
    const Rgb grey{60, 60, 60};
    const Rgb brick{150, 50, 40};
    const Rgb lampOff{80, 80, 80};
    const Rgb lampOn{255, 220, 0};
    const Rgb blue{40, 80, 200};
    place(back, "Backdrop", backdrop, 0, 0, kStageWidth, kStageHeight);
    RectangleActor *mover = place(back, "Mover", blue, 40, 40, 60, 40);
    RectangleActor *first = place(main, "First button", grey, 20, 220, 120, 60);
    RectangleActor *second = place(main, "Second button", brick, 170, 220, 120, 60);
    RectangleActor *lamp = place(front, "Lamp", lampOff, 330, 190, 100, 100);
    MediaActor *clip = examples::placeClip(main, "Studio clip", "audio/studio.wav", 440, 10);

    examples::addColourChange(first, TriggerEvent::MouseClicked, lamp, 0, 200, lampOn.value());
    examples::playOnClick(first, clip);
    examples::addMove(second, TriggerEvent::MouseClicked, mover, 0, 200, 360, 40);

    layout += "\"events\": {\"backdrop\": " + json("backdrop", backdrop, 0, 0, 480, 320) +
              ", \"first\": " + json("first button", grey, 20, 220, 120, 60) +
              ", \"second\": " + json("second button", brick, 170, 220, 120, 60) +
              ", \"lamp\": " + json("lamp", lampOff, 330, 190, 100, 100) +
              ", \"lampOn\": [255, 220, 0]" +
              ", \"mover\": " + json("mover", blue, 40, 40, 60, 40) + ", \"moverTo\": [360, 40]}";
    return save(manager, folder + "/events.kvd");
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_delivery_designs <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder + "/audio", error);
    ModelClassFactory::install();
    ProductionManager manager;
    std::string layout = "{";
    if (!makeFaces(manager, folder, layout))
        return 1;
    layout += ", ";
    if (!makeEvents(manager, folder, layout))
        return 1;
    layout += "}";
    std::printf("%s\n", layout.c_str());
    return 0;
}
