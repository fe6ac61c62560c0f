// Writes the menus sample: a home scene with a three-item vertical menu whose items go to the
// three other scenes, a horizontal menu, a button that opens a web page and one banner of each
// style below them; each other scene shows its title and a button back home. Every scene rests
// on its last frame.
// Usage: make_menus_sample [path of the design file, default menus.kvd]
//
// Each group of the home scene is made by one function below; a new group is one more function
// and one more call in main.

#include "document/actions/ActionScript.h"
#include "document/banners/BannerActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RandomSource.h"
#include "document/elements/RectangleActor.h"
#include "document/elements/TimedContainer.h"
#include "document/files/ModelClassFactory.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/menus/TextDecoration.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/texts/TextActor.h"
#include "platform/Color.h"

#include "examples/ExampleMaking.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace examples;

constexpr int16_t kStageWidth = 560;
constexpr int16_t kStageHeight = 420;

// The scenes the vertical menu leads to, after the home scene (index 0), with their colours.
struct Destination {
    const char *name;
    uint32_t background;
};
const Destination kDestinations[] = {
    {"Products", platform::rgb(200, 230, 255)},
    {"Support", platform::rgb(210, 245, 200)},
    {"Contact", platform::rgb(255, 225, 200)},
};

void addTitle(Layer *layer, const char *text, uint32_t color) {
    placeText(layer, "Title", text, color, 360, 20, 180, 40, TextActor::kLeftAlign, 24);
}

// Three items, each going to one of the other scenes.
void addVerticalMenu(Layer *layer) {
    auto *menu = new MenuActor(false);
    menu->showDescription = false;
    std::vector<std::string> captions;
    for (const Destination &destination : kDestinations)
        captions.push_back(destination.name);
    setItems(menu, captions);
    for (size_t i = 0; i < menu->items.size(); ++i)
        menu->items[i]->setLink(sceneLink(static_cast<int32_t>(i + 1)));
    placeMenu(layer, menu, "Scene menu", 20, 70);
}

// Items side by side, with a caption style of its own and no bullet.
void addHorizontalMenu(Layer *layer) {
    auto *menu = new MenuActor(false);
    menu->style = MenuActor::kHorizontal;
    menu->showDescription = false;
    menu->setBulletDecoration(nullptr);
    menu->textDecoration->normalColor = platform::rgb(255, 255, 255);
    menu->textDecoration->hoverColor = platform::rgb(255, 230, 0);
    menu->textDecoration->boldOnHover = true;
    menu->textDecoration->font.lfWeight = 400;
    setItems(menu, {"News", "Events", "About"});
    placeMenu(layer, menu, "Top menu", 20, 20);
}

// One item that opens a web page.
void addUrlButton(Layer *layer) {
    auto *button = new MenuActor(true);
    setItems(button, {"Visit our site"});
    button->items[0]->setLink(urlLink("https://example.com/"));
    placeMenu(layer, button, "Web button", 240, 70);
}

// A button going back to the home scene.
void addHomeButton(Layer *layer) {
    auto *button = new MenuActor(true);
    setItems(button, {"Home"});
    button->items[0]->setLink(sceneLink(0));
    placeMenu(layer, button, "Home button", 20, 30);
}

// One banner per style, each in its own colour. Every banner rests in a lane of its own below
// the menus: its letters end there or, for the styles whose letters leave the stage or fade
// out, start there.
struct BannerLane {
    BannerStyle style;
    const char *text;
    uint32_t color;
    bool endsOnStage;
};
const BannerLane kBannerLanes[] = {
    {BannerStyle::TickerTape, "Ticker tape", platform::rgb(200, 0, 0), false},
    {BannerStyle::Waving, "Waving text", platform::rgb(0, 120, 0), true},
    {BannerStyle::Flying, "Flying text", platform::rgb(0, 0, 200), true},
    {BannerStyle::CompressToRight, "Compress right", platform::rgb(160, 0, 160), true},
    {BannerStyle::CompressToLeft, "Compress left", platform::rgb(0, 130, 140), true},
    {BannerStyle::Exploding, "Exploding", platform::rgb(220, 110, 0), false},
    {BannerStyle::Imploding, "Imploding", platform::rgb(120, 70, 20), true},
    {BannerStyle::Typewriter, "Typewriter", platform::rgb(40, 40, 40), true},
    {BannerStyle::CompressToCentre, "Compress centre", platform::rgb(230, 0, 120), true},
    {BannerStyle::ScaleDown, "Scale down", platform::rgb(90, 90, 200), true},
    {BannerStyle::RotateAndScaleDown, "Rotate and scale", platform::rgb(0, 150, 70), true},
};
constexpr int16_t kFirstLaneY = 170;
constexpr int16_t kLaneHeight = 22;
constexpr int32_t kBannerPoints = 14;

// The last waypoint's y of the banner's first letter (relative to the banner), or 0.
int32_t restingRow(BannerActor *banner) {
    for (Actor *child : banner->getChildren()) {
        if (!dynamic_cast<TextActor *>(child))
            continue;
        ScriptTrigger *trigger = child->findTrigger(TriggerEvent::StartOfScene);
        const WaypointScript *last = nullptr;
        for (ScriptGroup *group : trigger ? trigger->getGroups() : std::vector<ScriptGroup *>()) {
            for (AbstractScript *script : group->getScripts()) {
                auto *waypoint = dynamic_cast<WaypointScript *>(script);
                if (waypoint && (!last || waypoint->getStartTime() >= last->getStartTime()))
                    last = waypoint;
            }
        }
        int16_t x = 0, y = 0;
        if (last)
            last->getWaypoint(x, y);
        return y;
    }
    return 0;
}

void addBanners(Layer *layer) {
    // The scattering styles draw random numbers: a fixed seed makes the same file every time.
    RandomSource::seed(16);
    int16_t laneY = kFirstLaneY;
    for (const BannerLane &lane : kBannerLanes) {
        auto *banner = new BannerActor(lane.text);
        banner->setName(lane.text);
        banner->setStyle(static_cast<uint8_t>(lane.style));
        banner->getTextDecoration()->font.lfHeight = kBannerPoints;
        banner->getTextDecoration()->normalColor = lane.color;
        layer->appendChild(banner);
        banner->rebuild();
        // Waypoints are relative to the banner, so moving it moves the whole animation.
        int16_t x = 0, y = 0;
        banner->getPosition(x, y);
        const int32_t row = lane.endsOnStage ? restingRow(banner) : 0;
        banner->setPosition(x, laneY - row, Actor::kSetQuietly);
        banner->resetPlayState();
        laneY += kLaneHeight;
    }
}

} // namespace

int main(int argc, char **argv) {
    const std::string path = argc > 1 ? argv[1] : "menus.kvd";
    ModelClassFactory::install();
    ProductionManager manager;
    Scene *home = newProduction(manager, kStageWidth, kStageHeight, "Home");
    Production *production = manager.getProduction();
    home->setBackgroundColor(platform::rgb(245, 245, 240));
    home->setDuration(TimedContainer::kNeverEnds);
    // The links name the scenes by index: every scene exists before the menus are made.
    for (const Destination &destination : kDestinations)
        newScene(production, destination.name, destination.background);

    Layer *layer = home->getMainLayer();
    addTitle(layer, "Welcome", platform::rgb(40, 40, 40));
    addHorizontalMenu(layer);
    addVerticalMenu(layer);
    addUrlButton(layer);
    addBanners(layer);
    for (size_t i = 0; i < std::size(kDestinations); ++i) {
        Layer *destination = production->sceneAt(static_cast<int32_t>(i + 1))->getMainLayer();
        addTitle(destination, kDestinations[i].name, platform::rgb(20, 40, 120));
        addHomeButton(destination);
    }

    if (!saveDesign(manager, path, "make_menus_sample"))
        return 1;
    std::printf("make_menus_sample: wrote %s\n", path.c_str());
    return 0;
}
