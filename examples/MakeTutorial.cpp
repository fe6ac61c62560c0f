// Writes the tutorial design "The Kivo Times", the small newspaper that the help's tutorial page
// walks through, with the media files it uses, all made here:
//   - "Front Page": a masthead typed in by an arrival effect, a picture, a headline that slides
//     in along a waypoint, a story in a multi-line text, a seal that changes colour, a menu
//     leading to the other two scenes and a button that opens a web page;
//   - "Weather": a sun that rises from the hilltop and reddens, a drifting cloud, a forecast
//     that slides in (an arrival effect), a click on the sun that plays a sound, a button back
//     to the front;
//   - "Sports": a trophy picture with transparent pixels, a ball bouncing along waypoints, a
//     score that fades out (a departure effect), a button back to the front.
// Every scene rests on its last frame, so what the mouse changed stays.
// Usage: make_tutorial [folder, default .]
//   <folder>/kivotimes.kvd, <folder>/kivotimes/images/front.jpg,
//   <folder>/kivotimes/images/trophy.gif, <folder>/kivotimes/audio/birds.wav
// The media lie in a folder of the design's name, so that the design and its files can sit
// beside a program without spreading folders there.

#include "document/actions/ActionScript.h"
#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/effects/FadeEffect.h"
#include "document/effects/SlideEffect.h"
#include "document/effects/TypewriterEffect.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/elements/TimedContainer.h"
#include "document/files/ModelClassFactory.h"
#include "document/media/MediaActor.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "platform/Color.h"
#include "platform/GifFile.h"
#include "platform/JpegFile.h"

#include "examples/ExampleMaking.h"
#include "examples/PcmWave.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace examples;

constexpr int16_t kStageWidth = 480;
constexpr int16_t kStageHeight = 320;
constexpr double kPi = 3.14159265358979;

// The media folders, relative to the design's folder; the production names them too, so that
// media the user adds land beside these.
const char *const kImageFolder = "kivotimes/images";
const char *const kAudioFolder = "kivotimes/audio";

// The pages' colours.
const uint32_t kPaper = platform::rgb(250, 246, 235);
const uint32_t kSky = platform::rgb(200, 225, 255);
const uint32_t kField = platform::rgb(215, 240, 215);

// Scene indices, for the links.
constexpr int32_t kFrontPage = 0;
constexpr int32_t kWeather = 1;
constexpr int32_t kSports = 2;

// 200 x 140 pixels: a town under a morning sky, a sun over the roofs, a green hill in front.
std::vector<uint8_t> frontPicture() {
    const int width = 200, height = 140;
    std::vector<uint8_t> rgb;
    rgb.reserve(width * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The sky pales towards the horizon.
            uint8_t r = static_cast<uint8_t>(120 + y), g = static_cast<uint8_t>(170 + y / 2),
                    b = 240;
            if (std::hypot(x - 150, y - 40) < 18) {
                r = 255, g = 215, b = 60;
            }
            // Four houses of different heights, each with a row of windows.
            const int houses[4][3] = {{20, 60, 70}, {65, 50, 55}, {105, 45, 80}, {150, 40, 65}};
            for (const auto &house : houses) {
                const int left = house[0], w = house[1], top = house[2];
                if (x >= left && x < left + w && y >= top) {
                    r = 150, g = 110, b = 90;
                    if ((x - left) % 12 >= 4 && (x - left) % 12 < 9 && (y - top) % 16 >= 5 &&
                        (y - top) % 16 < 11) {
                        r = 250, g = 240, b = 170;
                    }
                }
            }
            if (y > 115 + 8 * std::sin(x / 30.0)) {
                r = 80, g = 150, b = 70;
            }
            rgb.insert(rgb.end(), {r, g, b});
        }
    return platform::writeJpeg(width, height, rgb, 90);
}

// 48 x 48 pixels: a gold cup with handles on a dark base, on transparent pixels (index 0).
std::vector<uint8_t> trophyPicture() {
    platform::GifImage image;
    image.width = 48;
    image.height = 48;
    image.colorMap = {0, 0, 0, 230, 180, 40, 150, 100, 20, 70, 50, 40};
    image.colorMap.resize(platform::GifImage::kMapEntries * 3, 0);
    image.transparentIndex = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            uint8_t index = 0;
            const double dx = x - 23.5;
            // The bowl: a half disc from row 4 down to row 26, with handles either side.
            if (y >= 4 && y < 27 && std::hypot(dx, (y - 4) * 0.9) < 16)
                index = std::abs(dx) > 13 ? 2 : 1;
            if (y >= 8 && y < 18 && std::abs(std::hypot(std::abs(dx) - 17, y - 13) - 4) < 1.5)
                index = 2;
            if (y >= 27 && y < 36 && std::abs(dx) < 3)
                index = 2;
            if (y >= 36 && y < 40 && std::abs(dx) < 10)
                index = 1;
            if (y >= 40 && y < 46 && std::abs(dx) < 14)
                index = 3;
            image.pixels.push_back(index);
        }
    return platform::writeGif(image, 3);
}

// Three short rising chirps: 16-bit mono PCM at 11025 Hz, 0.6 seconds.
std::vector<uint8_t> birdsSound() {
    const uint32_t rate = 11025;
    const uint32_t count = rate * 6 / 10;
    std::vector<int16_t> samples;
    double phase = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double inChirp = std::fmod(t, 0.2);
        const double frequency = 2200 + 9000 * inChirp;
        phase += 2 * kPi * frequency / rate;
        const double envelope = inChirp < 0.12 ? std::sin(kPi * inChirp / 0.12) : 0;
        samples.push_back(static_cast<int16_t>(std::lround(9000 * envelope * std::sin(phase))));
    }
    return examples::pcmWave(rate, 1, samples);
}

MultiLineTextActor *placeStory(Layer *layer, const char *name, const char *text, int16_t x,
                               int16_t y, int16_t width, int16_t height) {
    auto *story = new MultiLineTextActor(platform::rgb(40, 40, 40), x, y, width, height);
    story->setName(name);
    TextActor *inner = story->getInnerText();
    LogFont font = inner->getFont();
    font.lfHeight = 10;
    inner->setFont(font);
    layer->appendChild(story);
    std::vector<std::string> lines;
    story->wrapText(text, lines);
    story->setLines(lines);
    story->resetPlayState();
    return story;
}

// The scene's actor moves to (x, y) from `start` to `end` (ms) as the scene plays.
void addStep(Actor *actor, int32_t start, int32_t end, int16_t x, int16_t y) {
    addMove(actor, TriggerEvent::StartOfScene, actor, start, end, x, y);
}

// The scene's actor changes to the colour from `start` to `end` (ms) as the scene plays.
void addRecolour(Actor *actor, int32_t start, int32_t end, uint32_t colour) {
    addColourChange(actor, TriggerEvent::StartOfScene, actor, start, end, colour);
}

void addFrontButton(Layer *layer) {
    auto *button = new MenuActor(true);
    setItems(button, {"Front page"});
    button->items[0]->setLink(sceneLink(kFrontPage));
    placeMenu(layer, button, "Front page button", 360, 280);
}

// In a scene that never ends an effect actor shares a span of 10 s among its three phases, and
// what it shows ends with the last one. An actor that arrives to stay: the arrival takes
// `arrivalMs`, and the view and a departure without effect last until the studio stops playing a
// scene that never ends (ten minutes). No phase ends later: a script that ends after ten minutes
// would give the scene that length. The departure keeps a second of its own: a phase of no length
// would show and hide its copy at the same millisecond, and the second of the two actions would
// be put a millisecond later, past the ten minutes.
constexpr int32_t kLongestSceneMs = 600000;
constexpr int32_t kDepartureMs = 1000;
void arriveToStay(EffectActor *wrapper, int32_t arrivalMs) {
    wrapper->getPhaseScript(0)->setEndTime(arrivalMs);
    // The departure's length first (this makes nothing anew), so that the copies made when the
    // view's end moves never end past the ten minutes.
    wrapper->getPhaseScript(2)->setEndAnchorValue(kDepartureMs);
    wrapper->getPhaseScript(1)->setEndTime(kLongestSceneMs - kDepartureMs);
}

// The movie's background is the production's; a scene's own colour shows on the stage only. A
// rectangle over the whole stage gives the page its colour in both.
void addBackdrop(Layer *layer, uint32_t colour) {
    place<RectangleActor>(layer, "Backdrop", colour, 0, 0, kStageWidth, kStageHeight);
}

void fillFrontPage(Layer *layer) {
    addBackdrop(layer, kPaper);
    // Typed in letter by letter: the letters are laid from the text's left edge whatever its
    // alignment, so the masthead is a box as wide as its words (left aligned), centred on the page,
    // and the typed letters stand where the whole words stand once the arrival is over.
    auto *masthead = placeText(layer, "Masthead", "The Kivo Times", platform::rgb(30, 30, 40), 0, 6,
                               1, 40, TextActor::kLeftAlign, 26);
    int16_t mastheadWidth = 0, mastheadHeight = 0;
    masthead->getSize(mastheadWidth, mastheadHeight);
    masthead->setPosition((kStageWidth - mastheadWidth) / 2, 6, Actor::kSetQuietly);
    place<RectangleActor>(layer, "Rule", platform::rgb(30, 30, 40), 20, 50, 440, 3);
    placeImage(layer, "Photo", "kivotimes/images/front.jpg", true, 20, 64, 200, 140);

    // The headline waits beyond the right edge and slides to its place beside the photo.
    auto *headline =
        placeText(layer, "Headline", "Studio opens its doors", platform::rgb(150, 20, 20),
                  kStageWidth, 64, 228, 24, TextActor::kLeftAlign, 15);
    addStep(headline, 500, 1700, 236, 64);
    placeStory(layer, "Story",
               "Click an actor, and the sequencer above shows its actions as bars on a time "
               "line: the headline's move, the seal's change of colour. Press Play to see "
               "them, then click a section below to change scenes.",
               236, 96, 228, 100);

    auto *seal = place<EllipseActor>(layer, "Seal", platform::rgb(200, 40, 40), 410, 214, 50, 50);
    addRecolour(seal, 1500, 3000, platform::rgb(250, 170, 30));

    auto *sections = new MenuActor(false);
    setItems(sections, {"Weather", "Sports"});
    sections->showDescription = false;
    sections->items[0]->setLink(sceneLink(kWeather));
    sections->items[1]->setLink(sceneLink(kSports));
    placeMenu(layer, sections, "Sections", 20, 214);

    auto *web = new MenuActor(true);
    setItems(web, {"Visit our web site"});
    web->items[0]->setLink(urlLink("https://example.com/"));
    placeMenu(layer, web, "Web button", 236, 214);

    // Last: the effect actor takes the masthead's place in the layer.
    arriveToStay(giveEffect(masthead, 0, new TypewriterEffect, "Masthead arrival"), 2000);
}

void fillWeather(Layer *layer) {
    addBackdrop(layer, kSky);
    placeText(layer, "Title", "Weather", platform::rgb(20, 40, 120), 20, 10, 200, 34,
              TextActor::kLeftAlign, 22);
    // The sun rises from the hilltop and reddens as it sets in the sky. At the start it stands on
    // the hill, in sight, so that a click on the stopped stage finds the sun and not the hill.
    auto *sun = place<EllipseActor>(layer, "Sun", platform::rgb(255, 220, 40), 80, 175, 70, 70);
    addStep(sun, 0, 2000, 80, 50);
    addRecolour(sun, 2000, 3500, platform::rgb(250, 140, 40));
    auto *cloud =
        place<EllipseActor>(layer, "Cloud", platform::rgb(255, 255, 255), 300, 50, 130, 50);
    addStep(cloud, 0, 4000, 200, 70);
    place<RectangleActor>(layer, "Hill", platform::rgb(90, 160, 70), 0, 240, kStageWidth, 80);

    MediaActor *birds = placeClip(layer, "Birds", "kivotimes/audio/birds.wav", 20, 280);
    // A click on the sun plays the birds' song.
    playOnClick(sun, birds);

    auto *forecast =
        placeText(layer, "Forecast", "Sunny spells, light wind", platform::rgb(20, 40, 120), 200,
                  170, 260, 26, TextActor::kLeftAlign, 14);
    addFrontButton(layer);
    auto *slide = new SlideEffect(nullptr);
    slide->setMode(4); // from the right edge
    arriveToStay(giveEffect(forecast, 0, slide, "Forecast arrival"), 1500);
}

void fillSports(Layer *layer) {
    addBackdrop(layer, kField);
    placeText(layer, "Title", "Sports", platform::rgb(20, 80, 20), 20, 10, 200, 34,
              TextActor::kLeftAlign, 22);
    placeImage(layer, "Trophy", "kivotimes/images/trophy.gif", false, 400, 10, 48, 48);
    place<RectangleActor>(layer, "Pitch", platform::rgb(60, 140, 60), 0, 230, kStageWidth, 90);
    // The ball bounces three times across the pitch, each bounce lower than the last.
    auto *ball = place<EllipseActor>(layer, "Ball", platform::rgb(250, 250, 250), 20, 200, 30, 30);
    const int16_t peaks[3] = {80, 130, 170};
    int32_t time = 0;
    int16_t x = 20;
    for (int16_t peak : peaks) {
        addStep(ball, time, time + 400, static_cast<int16_t>(x + 60), peak);
        addStep(ball, time + 400, time + 800, static_cast<int16_t>(x + 120), 200);
        time += 800;
        x = static_cast<int16_t>(x + 120);
    }
    auto *score = placeText(layer, "Score", "Home 3 - 1 Away", platform::rgb(20, 80, 20), 120, 90,
                            240, 30, TextActor::kCenterAlign, 18);
    addFrontButton(layer);
    giveEffect(score, 2, new FadeEffect(nullptr, false), "Score departure");
}

} // namespace

int main(int argc, char **argv) {
    namespace fs = std::filesystem;
    const std::string folder = argc > 1 ? argv[1] : ".";
    std::error_code error;
    fs::create_directories(folder + "/" + kImageFolder, error);
    fs::create_directories(folder + "/" + kAudioFolder, error);
    if (!writeBytes(folder + "/" + kImageFolder + "/front.jpg", frontPicture()) ||
        !writeBytes(folder + "/" + kImageFolder + "/trophy.gif", trophyPicture()) ||
        !writeBytes(folder + "/" + kAudioFolder + "/birds.wav", birdsSound())) {
        std::fprintf(stderr, "make_tutorial: the media files could not be written in %s\n",
                     folder.c_str());
        return 1;
    }

    ModelClassFactory::install();
    ProductionManager manager;
    Scene *front = newProduction(manager, kStageWidth, kStageHeight, "Front Page");
    Production *production = manager.getProduction();
    production->setImageDirectory(kImageFolder);
    production->setAudioDirectory(kAudioFolder);
    front->setBackgroundColor(kPaper);
    front->setDuration(TimedContainer::kNeverEnds);
    // The links name the scenes by index: every scene exists before the menus are made.
    newScene(production, "Weather", kSky);
    newScene(production, "Sports", kField);

    fillFrontPage(front->getMainLayer());
    fillWeather(production->sceneAt(kWeather)->getMainLayer());
    fillSports(production->sceneAt(kSports)->getMainLayer());

    const std::string path = folder + "/kivotimes.kvd";
    if (!saveDesign(manager, path, "make_tutorial"))
        return 1;
    std::printf("make_tutorial: wrote %s and its media\n", path.c_str());
    return 0;
}
