#pragma once
// What the programs that make sample designs share: a production with its first scene, scenes
// that rest on their last frame, actors placed in a layer under a name, the scripts, links and
// menus the samples give them, media files written beside the design, and the design saved.
// Every placed actor is appended to its layer, so it stands above those placed before it.

#include "document/elements/Layer.h"
#include "document/scripts/TriggerEvent.h"

#include <cstdint>
#include <string>
#include <vector>

class ActionScript;
class Actor;
class ColorScript;
class Effect;
class EffectActor;
class ImageActor;
class MediaActor;
class MenuActor;
class Production;
class ProductionManager;
class Scene;
class TextActor;
class WaypointScript;

namespace examples {

// A new production in the manager, `width` x `height` pixels; answers its first scene, named
// `sceneName`.
Scene *newProduction(ProductionManager &manager, int16_t width, int16_t height,
                     const char *sceneName);
// A scene appended to the production, resting on its last frame so that what the mouse changed
// stays.
Scene *newScene(Production *production, const char *name, uint32_t background);
// Saves the manager's production at `path`; false, with a line naming `program` and the path on
// standard error, when it could not be written.
bool saveDesign(ProductionManager &manager, const std::string &path, const char *program);
// Writes the bytes as the file at `path`; false when they could not be written.
bool writeBytes(const std::string &path, const std::vector<uint8_t> &bytes);

// A shape (`T` is a RectangleActor or an EllipseActor) of the colour.
template <class T>
T *place(Layer *layer, const char *name, uint32_t color, int16_t x, int16_t y, int16_t width,
         int16_t height) {
    auto *actor = new T(color, x, y, width, height);
    actor->setName(name);
    layer->appendChild(actor);
    return actor;
}

// A bold single-line text in the alignment, `points` high (0: the default height).
TextActor *placeText(Layer *layer, const char *name, const char *text, uint32_t color, int16_t x,
                     int16_t y, int16_t width, int16_t height, int8_t alignment,
                     int32_t points = 0);
// A picture from the file (relative to the design's folder), scaled to the rectangle or not.
ImageActor *placeImage(Layer *layer, const char *name, const char *file, bool scaleToFit, int16_t x,
                       int16_t y, int16_t width, int16_t height);
// A sound clip from the file, shown as a 32 x 32 icon at (x, y), silent until an action plays it.
MediaActor *placeClip(Layer *layer, const char *name, const char *file, int16_t x, int16_t y);

// When `event` reaches `owner`, `target` changes to the colour from `start` to `end` (ms).
ColorScript *addColourChange(Actor *owner, TriggerEvent event, Actor *target, int32_t start,
                             int32_t end, uint32_t colour);
// When `event` reaches `owner`, `target` moves to (x, y) from `start` to `end` (ms), keeping its
// size.
WaypointScript *addMove(Actor *owner, TriggerEvent event, Actor *target, int32_t start, int32_t end,
                        int16_t x, int16_t y);
// A click on `owner` plays the clip once.
void playOnClick(Actor *owner, MediaActor *clip);

// An action that goes to the scene of that index.
ActionScript *sceneLink(int32_t sceneIndex);
// An action that opens the web page.
ActionScript *urlLink(const std::string &url);

// The menu's items become the captions given, without description lines and links.
void setItems(MenuActor *menu, const std::vector<std::string> &captions);
// The menu joins the layer at (x, y) under the name and is built.
MenuActor *placeMenu(Layer *layer, MenuActor *menu, const char *name, int16_t x, int16_t y);

// The actor (already in its layer) wrapped in an effect actor of that name, which takes its place
// in the layer, with the effect in the phase (0 arrival, 2 departure).
EffectActor *giveEffect(Actor *target, int phase, Effect *effect, const std::string &name);

} // namespace examples
