#include "document/production/Scene.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/DesignElement.h"
#include "document/elements/Layer.h"
#include "document/files/FileKinds.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/TargetedScript.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

// Format versions at which the scene record changed.
constexpr uint16_t kVersionWithOwnActorList = 34; // below: the scene lists its actors itself
constexpr uint16_t kVersionWithTimedContainer = 38;
constexpr uint16_t kVersionWithTransitions = 40; // transition kind and speed, end action
constexpr uint16_t kVersionWithTransitionColor = 49;
constexpr uint16_t kVersionWithEndActionOwnTarget = 50; // below: the end action targets the scene
constexpr uint16_t kVersionWithLayers = 66;

// The end action kind that means "the scene never ends".
constexpr uint8_t kEndActionLoopForever = 6;
// The instant action kind Trails, which a scene accepts besides the element's kinds.
constexpr int kTrailsActionKind = 102;

const char *const kMainLayerName = "Main layer";

const char *const kTransitionKindNames[Scene::kTransitionKindCount] = {
    "No transition (instant)",
    "Random transition",
    "Wipe to Left",
    "Wipe to Right",
    "Wipe Up",
    "Wipe Down",
    "Horizontal Split",
    "Vertical Split",
    "Iris",
    "Scroll right",
    "Scroll left",
    "Scroll down",
    "Scroll up",
};

const char *const kTransitionSpeedNames[Scene::kTransitionSpeedCount] = {"Slow", "Medium", "Fast",
                                                                         "Very Fast"};

void dropUndoHistory() { ChangeManager::dropHistory(); }

} // namespace

Scene::Scene(Production *production)
    : TimedContainer(0, 0, kSceneExtent, kSceneExtent), production(production) {
    if (production)
        backgroundColor = production->getBackgroundColor();
    mainLayer = new Layer();
    mainLayer->setName(kMainLayerName);
    insertChild(mainLayer, 0);
}

Scene::Scene(ObjInputStream &in) : TimedContainer(in) {}

Scene::~Scene() {
    dropUndoHistory();
    if (endAction) {
        TargetedScript *action = endAction;
        endAction = nullptr;
        action->destroy();
    }
    // The common layers belong to the production. Normally they were taken out already; one
    // still listed here is let go without being ended.
    if (foregroundLayer || backgroundLayer) {
        std::vector<Actor *> kept;
        for (Actor *child : getChildren()) {
            if (child != foregroundLayer && child != backgroundLayer)
                kept.push_back(child);
        }
        releaseChildren();
        for (Actor *child : kept) {
            child->setContainer(nullptr);
            adoptReadChild(child);
        }
        foregroundLayer = nullptr;
        backgroundLayer = nullptr;
    }
}

// Scene record, after the TimedContainer part (below version 38 only the ActorContainer part):
//   frame interval            uint16 (ms)
//   scene name                string
//   duration                  int32 (ms)          only below 38 (since 38 in TimedContainer)
//   background colour         uint32
//   play count                uint8
//   transition kind           uint8               since 40
//   transition speed          uint8               since 40
//   transition colour         uint32              since 49
//   production                Production ref
//   end action                TargetedScript ref  since 40; null when none
//   actor count n, n actors   uint16, Actor refs  only below 34
//   main layer                Layer ref           since 66; not in player files
//   common foreground layer   Layer ref           since 66; not in player files; null: not shown
//   common background layer   Layer ref           since 66; not in player files; null: not shown
void Scene::write(ObjOutputStream &out) const {
    TimedContainer::write(out);
    out << frameInterval;
    out.writeString(sceneName);
    out << backgroundColor;
    out << playCount;
    out << transitionKind;
    out << transitionSpeed;
    out << transitionColor;
    out << production;
    out << endAction;
    if (out.getFileId() != kPlayerFileId) {
        out << mainLayer;
        out << foregroundLayer;
        out << backgroundLayer;
    }
}

void Scene::read(ObjInputStream &in) {
    const uint16_t version = in.getVersion();
    // Below version 38 this reads only the ActorContainer part.
    TimedContainer::read(in);
    in >> frameInterval;
    if (!in.readString(sceneName))
        throw TrovException("Scene: bad scene name");
    if (version < kVersionWithTimedContainer) {
        int32_t duration = 0;
        in >> duration;
        setDuration(duration);
    }
    in >> backgroundColor;
    in >> playCount;
    if (version >= kVersionWithTransitions) {
        in >> transitionKind;
        in >> transitionSpeed;
    } else {
        transitionKind = 0;
        transitionSpeed = kDefaultTransitionSpeed;
    }
    if (version >= kVersionWithTransitionColor)
        in >> transitionColor;
    else
        transitionColor = backgroundColor;
    in >> production;
    endAction = nullptr;
    if (version >= kVersionWithTransitions) {
        in >> endAction;
        if (endAction && !AbstractScript::mayTakeRead(in, *endAction))
            endAction = nullptr;
        if (endAction) {
            endAction->setOwner(this);
            if (version < kVersionWithEndActionOwnTarget)
                endAction->setTarget(this);
            if (endAction->getKind() == kEndActionLoopForever) {
                setDuration(kNeverEnds);
                TargetedScript *action = endAction;
                endAction = nullptr;
                action->destroy();
            }
        }
    }
    if (version < kVersionWithOwnActorList) {
        uint16_t count = 0;
        in >> count;
        for (uint16_t i = 0; i < count; ++i) {
            if (!readChild(in))
                throw TrovException("Scene: bad actor reference");
        }
    }
    mainLayer = nullptr;
    foregroundLayer = nullptr;
    backgroundLayer = nullptr;
    layersToSettle.clear();
    if (version < kVersionWithLayers || in.getFileId() == kPlayerFileId) {
        // Everything read so far moves into a new main layer, which becomes the only child.
        // A layer among them may be one that other scenes list too (a common layer): it stays
        // with the scene until the production settles it (settleReadLayers), so that no layer
        // is ever held by two main layers.
        auto *layer = new Layer();
        layer->setName(kMainLayerName);
        std::vector<Actor *> actors = getChildren();
        releaseChildren();
        mainLayer = layer;
        adoptReadChild(layer);
        for (size_t i = 0; i < actors.size(); ++i) {
            if (auto *listed = dynamic_cast<Layer *>(actors[i])) {
                adoptReadChild(listed);
                layersToSettle.push_back({listed, i});
            } else {
                layer->appendChild(actors[i]);
            }
        }
    } else {
        in >> mainLayer;
        in >> foregroundLayer;
        in >> backgroundLayer;
        // Every scene has a main layer among its children; the stage and the manager rely on
        // it. A record without one is corrupt.
        if (!mainLayer || mainLayer->getContainer() != this)
            throw TrovException("Scene: missing main layer");
        // A common layer shown here is a child of its own, distinct from the main layer.
        if (foregroundLayer && (foregroundLayer->getContainer() != this ||
                                foregroundLayer == mainLayer || foregroundLayer == backgroundLayer))
            foregroundLayer = nullptr;
        if (backgroundLayer &&
            (backgroundLayer->getContainer() != this || backgroundLayer == mainLayer))
            backgroundLayer = nullptr;
    }
    width = kSceneExtent;
    height = kSceneExtent;
}

void Scene::settleReadLayers(Layer *background, Layer *foreground, std::set<Layer *> &claimed) {
    if (layersToSettle.empty())
        return;
    std::vector<std::pair<Layer *, size_t>> layers;
    layers.swap(layersToSettle);
    // Rebuilt as: the included background layer, the main layer, the included foreground layer.
    std::vector<Actor *> kept;
    for (Actor *child : getChildren()) {
        bool listed = false;
        for (const auto &entry : layers)
            listed = listed || entry.first == child;
        if (!listed)
            kept.push_back(child);
    }
    releaseChildren();
    size_t notNested = 0;
    for (const auto &entry : layers) {
        Layer *layer = entry.first;
        if (layer == background && !backgroundLayer) {
            backgroundLayer = layer;
            ++notNested;
        } else if (layer == foreground && !foregroundLayer) {
            foregroundLayer = layer;
            ++notNested;
        } else if (layer == background || layer == foreground || !claimed.insert(layer).second) {
            // Held already (by the production or by an earlier scene's main layer).
            ++notNested;
        } else {
            layer->setContainer(nullptr);
            mainLayer->insertChild(layer, static_cast<uint32_t>(entry.second - notNested));
        }
    }
    if (backgroundLayer)
        adoptReadChild(backgroundLayer);
    for (Actor *child : kept) {
        child->setContainer(nullptr);
        adoptReadChild(child);
    }
    if (foregroundLayer)
        adoptReadChild(foregroundLayer);
}

void Scene::setUsesCommonForeground(bool on) {
    if (on) {
        Layer *layer = production ? production->getForegroundLayer() : nullptr;
        if (!layer || layer == foregroundLayer)
            return;
        insertChild(layer, static_cast<uint32_t>(getChildCount()));
        foregroundLayer = layer;
    } else if (foregroundLayer) {
        Layer *layer = foregroundLayer;
        foregroundLayer = nullptr;
        TimedContainer::removeChild(layer, false);
    }
}

void Scene::setUsesCommonBackground(bool on) {
    if (on) {
        Layer *layer = production ? production->getBackgroundLayer() : nullptr;
        if (!layer || layer == backgroundLayer)
            return;
        insertChild(layer, 0);
        backgroundLayer = layer;
    } else if (backgroundLayer) {
        Layer *layer = backgroundLayer;
        backgroundLayer = nullptr;
        TimedContainer::removeChild(layer, false);
    }
}

bool Scene::isEmpty() const {
    if (foregroundLayer && foregroundLayer->getChildCount() != 0)
        return false;
    if (mainLayer && mainLayer->getChildCount() != 0)
        return false;
    if (backgroundLayer && backgroundLayer->getChildCount() != 0)
        return false;
    return true;
}

void Scene::addActor(Actor *actor, Layer *layer) {
    if (!layer) {
        ProductionManager *manager = getProductionManager();
        layer = manager ? manager->getCurrentLayer() : nullptr;
    }
    if (layer && actor)
        layer->appendChild(actor);
}

std::string Scene::getSceneName() const { return sceneName; }

void Scene::setSceneName(const std::string &text) { sceneName = text; }

uint32_t Scene::getBackgroundColor() const { return backgroundColor; }

void Scene::setBackgroundColor(uint32_t color) {
    backgroundColor = color;
    changed();
}

uint32_t Scene::getTransitionColor() const { return transitionColor; }

void Scene::setTransitionColor(uint32_t color) { transitionColor = color; }

uint16_t Scene::getFrameInterval() const { return frameInterval; }

void Scene::setFrameInterval(uint16_t ms) { frameInterval = ms; }

uint8_t Scene::getPlayCount() const { return playCount; }

void Scene::setPlayCount(uint8_t count) { playCount = count; }

uint8_t Scene::getTransitionKind() const { return transitionKind; }

void Scene::setTransitionKind(uint8_t kind) { transitionKind = kind; }

uint8_t Scene::getTransitionSpeed() const { return transitionSpeed; }

void Scene::setTransitionSpeed(uint8_t speed) { transitionSpeed = speed; }

std::string Scene::getDescription() const { return "Scene: \"" + sceneName + "\""; }

void Scene::resetPlayState() {
    TimedContainer::resetPlayState();
    if (ProductionManager *manager = getProductionManager())
        manager->clearNavigation();
}

bool Scene::acceptsScript(bool continuous, int kind) {
    if (!continuous && kind == kTrailsActionKind)
        return true;
    return DesignElement::acceptsScript(continuous, kind);
}

void Scene::setName(const std::string &text) {
    sceneName = text;
    changed();
}

std::string Scene::getName() const { return sceneName; }

void Scene::relinkScripts() {
    TimedContainer::relinkScripts();
    if (endAction)
        endAction->resolveReferences();
}

void Scene::deleteAllScripts() {
    if (backgroundLayer)
        setUsesCommonBackground(false);
    if (foregroundLayer)
        setUsesCommonForeground(false);
    setEndAction(nullptr);
    TimedContainer::deleteAllScripts();
}

bool Scene::hasScriptUsing(Actor *actor, bool excludeSelf, bool detach) {
    if (TimedContainer::hasScriptUsing(actor, excludeSelf, detach))
        return true;
    if (!endAction || !endAction->usesActor(actor, excludeSelf))
        return false;
    if (!detach)
        return true;
    // Detaching lets go of the actor and answers as the triggers do (nothing found), so that
    // the walk over the production goes on to every other scene.
    endAction->setTarget(nullptr);
    return false;
}

bool Scene::removeChild(Actor *actor, bool ask) {
    if (!actor || actor == this)
        return false;
    for (Actor *child : getChildren()) {
        if (child == actor)
            return TimedContainer::removeChild(actor, ask);
    }
    // Not a direct child: the actor's own container removes it (an actor of one of the layers).
    ActorContainer *owner = actor->getContainer();
    if (!owner || owner == this)
        return false;
    return owner->removeChild(actor, ask);
}

void Scene::setEndAction(TargetedScript *action) {
    if (endAction && endAction != action) {
        TargetedScript *old = endAction;
        endAction = nullptr;
        old->destroy();
    }
    endAction = action;
    if (endAction)
        endAction->setOwner(this);
}

void Scene::releaseLayers(const std::vector<Layer *> &layers) {
    foregroundLayer = nullptr;
    backgroundLayer = nullptr;
    std::vector<Actor *> kept;
    bool released = false;
    for (Actor *child : getChildren()) {
        auto *layer = dynamic_cast<Layer *>(child);
        if (layer && std::find(layers.begin(), layers.end(), layer) != layers.end())
            released = true;
        else
            kept.push_back(child);
    }
    if (!released)
        return;
    releaseChildren();
    for (Actor *child : kept) {
        child->setContainer(nullptr);
        adoptReadChild(child);
    }
}

std::string Scene::transitionKindName(int kind) {
    if (kind < 0 || kind >= kTransitionKindCount)
        return std::string();
    return kTransitionKindNames[kind];
}

std::string Scene::transitionSpeedName(int speed) {
    if (speed < 0 || speed >= kTransitionSpeedCount)
        return std::string();
    return kTransitionSpeedNames[speed];
}
