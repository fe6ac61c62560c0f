/*
 * Builds the parts that the sample-making programs share: a production and its scenes, actors
 * created with new and appended to a layer under a name, scripts attached to an owner for a
 * trigger event, link actions for menus, and the saved design. Placed text and menus are built or
 * reset only after joining their layer.
 */
#include "examples/ExampleMaking.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/effects/EffectActor.h"
#include "document/elements/TimedContainer.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/paths/ColorScript.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/texts/TextActor.h"

#include <cstdio>
#include <fstream>

namespace examples {

namespace {
constexpr int32_t kBold = 700;
} // namespace

Scene *newProduction(ProductionManager &manager, int16_t width, int16_t height,
                     const char *sceneName) {
    manager.setProduction(manager.newProduction());
    Production *production = manager.getProduction();
    production->setPlayerSize(width, height);
    // The scene at index 0 is the one the new production starts with; it is renamed rather than a
    // new one being made.
    Scene *scene = production->sceneAt(0);
    scene->setSceneName(sceneName);
    return scene;
}

Scene *newScene(Production *production, const char *name, uint32_t background) {
    auto *scene = new Scene(production);
    // With -1 the scene goes after the existing ones, so the first scene added after the home
    // scene has index 1, which is the index that sceneLink is given.
    production->insertScene(scene, -1);
    scene->setSceneName(name);
    scene->setBackgroundColor(background);
    scene->setDuration(TimedContainer::kNeverEnds);
    return scene;
}

bool saveDesign(ProductionManager &manager, const std::string &path, const char *program) {
    manager.setFilePath(path);
    if (manager.save(false))
        return true;
    std::fprintf(stderr, "%s: %s could not be written\n", program, path.c_str());
    return false;
}

bool writeBytes(const std::string &path, const std::vector<uint8_t> &bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The stream's state after the write reports both a file that could not be opened and a short
    // write.
    return static_cast<bool>(out);
}

TextActor *placeText(Layer *layer, const char *name, const char *text, uint32_t color, int16_t x,
                     int16_t y, int16_t width, int16_t height, int8_t alignment, int32_t points) {
    auto *actor = new TextActor(text, color, x, y, width, height);
    actor->setName(name);
    LogFont font = actor->getFont();
    // A `points` of 0 keeps the font's existing height; any other value replaces it.
    if (points)
        font.lfHeight = points;
    // The weight is set whatever `points` is, so every text made here is bold.
    font.lfWeight = kBold;
    actor->setFont(font);
    layer->appendChild(actor);
    actor->setAlignment(alignment);
    actor->resetPlayState();
    return actor;
}

ImageActor *placeImage(Layer *layer, const char *name, const char *file, bool scaleToFit, int16_t x,
                       int16_t y, int16_t width, int16_t height) {
    auto *image = new ImageActor(file, scaleToFit, x, y, width, height);
    image->setName(name);
    layer->appendChild(image);
    return image;
}

MediaActor *placeClip(Layer *layer, const char *name, const char *file, int16_t x, int16_t y) {
    // The clip's box is always 32 x 32, whatever the file holds.
    auto *clip = new MediaActor(file, "", 0, 0, false, x, y, 32, 32, true);
    clip->setName(name);
    // The clip starts stopped, so it sounds only when an action such as the one from playOnClick
    // changes its state.
    clip->setInitialState(MediaActor::kStop);
    layer->appendChild(clip);
    return clip;
}

ColorScript *addColourChange(Actor *owner, TriggerEvent event, Actor *target, int32_t start,
                             int32_t end, uint32_t colour) {
    auto *script = new ColorScript();
    script->setTargetColor(colour);
    script->setTarget(target);
    script->setStartTime(start);
    script->setEndTime(end);
    owner->addScript(event, script);
    return script;
}

WaypointScript *addMove(Actor *owner, TriggerEvent event, Actor *target, int32_t start, int32_t end,
                        int16_t x, int16_t y) {
    // The waypoint carries the target's current size, so the move changes only its position. The
    // zeros remain if getSize sets nothing.
    int16_t width = 0, height = 0;
    target->getSize(width, height);
    auto *step = new WaypointScript(x, y, width, height);
    step->setTarget(target);
    step->setStartTime(start);
    step->setEndTime(end);
    owner->addScript(event, step);
    return step;
}

void playOnClick(Actor *owner, MediaActor *clip) {
    // An AudioState action set to single play: each click on the owner plays the clip once from
    // its stopped state.
    auto *play = new ActionScript(ActionKind::AudioState);
    play->setPlayState(MediaActor::kSinglePlay);
    play->setTarget(clip);
    owner->addScript(TriggerEvent::MouseClicked, play);
}

ActionScript *sceneLink(int32_t sceneIndex) {
    // The link is not attached to anything; the caller hands it on, for example to a menu item's
    // setLink.
    auto *link = new ActionScript(ActionKind::GoToScene);
    link->setDestinationSceneIndex(sceneIndex);
    return link;
}

ActionScript *urlLink(const std::string &url) {
    auto *link = new ActionScript(ActionKind::GoToUrl);
    link->setUrl(url);
    return link;
}

void setItems(MenuActor *menu, const std::vector<std::string> &captions) {
    // The old items are deleted before the vector is cleared, so none leak and no pointer to a
    // deleted item remains. Each new item is given the menu as its parent.
    for (MenuItem *item : menu->items)
        delete item;
    menu->items.clear();
    for (const std::string &caption : captions)
        menu->items.push_back(new MenuItem(menu, caption));
}

MenuActor *placeMenu(Layer *layer, MenuActor *menu, const char *name, int16_t x, int16_t y) {
    menu->setName(name);
    menu->setPosition(x, y, Actor::kSetQuietly);
    layer->appendChild(menu);
    // The menu is rebuilt once it has its name, position and layer, then its play state is reset.
    menu->rebuild();
    menu->resetPlayState();
    return menu;
}

EffectActor *giveEffect(Actor *target, int phase, Effect *effect, const std::string &name) {
    // The wrapper takes the target's place in the layer, and rebuild runs only after the effect is
    // set for that phase.
    EffectActor *wrapper = EffectActor::wrap(target);
    wrapper->setName(name);
    wrapper->setEffect(phase, effect);
    wrapper->rebuild();
    return wrapper;
}

} // namespace examples
