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

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/ModelClassFactory.h"
#include "document/media/MediaActor.h"
#include "document/paths/ColorScript.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/texts/TextActor.h"
#include "platform/Color.h"

#include "examples/PcmWave.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

bool writeBytes(const std::string &path, const std::vector<uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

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

Production *freshProduction(ProductionManager &manager, const char *sceneName) {
    manager.setProduction(manager.newProduction());
    Production *production = manager.getProduction();
    production->setPlayerSize(kStageWidth, kStageHeight);
    Scene *scene = production->sceneAt(0);
    scene->setSceneName(sceneName);
    scene->setDuration(TimedContainer::kNeverEnds);
    return production;
}

bool save(ProductionManager &manager, const std::string &path) {
    manager.setFilePath(path);
    if (manager.save(false))
        return true;
    std::fprintf(stderr, "make_delivery_designs: %s could not be written\n", path.c_str());
    return false;
}

RectangleActor *place(Layer *layer, const char *name, Rgb colour, int16_t x, int16_t y,
                      int16_t width, int16_t height) {
    auto *actor = new RectangleActor(colour.value(), x, y, width, height);
    actor->setName(name);
    layer->appendChild(actor);
    return actor;
}

std::string json(const char *name, const Rgb &colour, int x, int y, int width, int height) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "{\"what\": \"%s\", \"rect\": [%d, %d, %d, %d], \"colour\": [%d, %d, %d]}", name,
                  x, y, width, height, colour.r, colour.g, colour.b);
    return text;
}

bool makeFaces(ProductionManager &manager, const std::string &folder, std::string &layout) {
    Production *production = freshProduction(manager, "Faces");
    Layer *layer = production->sceneAt(0)->getMainLayer();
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
    if (!writeBytes(folder + "/audio/studio.wav", studioTone())) {
        std::fprintf(stderr, "make_delivery_designs: %s/audio/studio.wav could not be written\n",
                     folder.c_str());
        return false;
    }
    Production *production = freshProduction(manager, "Common layers");
    Scene *scene = production->sceneAt(0);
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
    auto *clip = new MediaActor("audio/studio.wav", "", 0, 0, false, 440, 10, 32, 32, true);
    clip->setName("Studio clip");
    clip->setInitialState(MediaActor::kStop);
    main->appendChild(clip);

    auto *light = new ColorScript();
    light->setTargetColor(lampOn.value());
    light->setTarget(lamp);
    light->setStartTime(0);
    light->setEndTime(200);
    first->addScript(TriggerEvent::MouseClicked, light);
    auto *play = new ActionScript(ActionKind::AudioState);
    play->setPlayState(MediaActor::kSinglePlay);
    play->setTarget(clip);
    first->addScript(TriggerEvent::MouseClicked, play);

    auto *move = new WaypointScript(360, 40, 60, 40);
    move->setTarget(mover);
    move->setStartTime(0);
    move->setEndTime(200);
    second->addScript(TriggerEvent::MouseClicked, move);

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
