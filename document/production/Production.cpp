#include "document/production/Production.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/Layer.h"
#include "document/files/FileKinds.h"
#include "document/production/Scene.h"
#include "document/scripts/ModelVisitor.h"
#include "document/scripts/TargetedScript.h"
#include "model/SubjectChangedFlag.h"
#include "model/UpdateData.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <algorithm>
#include <set>

namespace {

// Format versions at which the production record changed.
constexpr uint16_t kVersionWithCommonLayers = 38;
constexpr uint16_t kVersionWith16BitSize = 50;    // below: 32-bit size and a list of old scripts
constexpr uint16_t kVersionWithMediaFolders = 56; // folders, cab flag and the three colours
constexpr uint16_t kVersionWithQuickStart = 68;
constexpr uint16_t kVersionWithExtraText = 80;

// What files that do not store them read as.
constexpr uint32_t kOldForegroundColor = 0xFF0000;
constexpr uint8_t kOldExtraFlag = 1;

const char *const kBackgroundLayerName = "Common background layer";
const char *const kForegroundLayerName = "Common foreground layer";
// The name every read gives the foreground layer; stored files and the player expect it.
const char *const kReadForegroundLayerName = "Common forground layer";

void dropUndoHistory() { ChangeManager::dropHistory(); }

// The production whose record is being read. A design holds one production, its root; any other
// production record of the file would share its scenes or layers, and ending either would end
// them for both.
const Production *productionBeingRead = nullptr;

Layer *makeLayer(const char *name) {
    auto *layer = new Layer();
    layer->setName(name);
    return layer;
}

} // namespace

Production::Production() {
    backgroundLayer = makeLayer(kBackgroundLayerName);
    foregroundLayer = makeLayer(kForegroundLayerName);
    setSubjectChangedFlag(false);
}

Production::Production(ObjInputStream &in) : DesignElement(in) {}

Production::~Production() {
    dropUndoHistory();
    for (Scene *scene : scenes) {
        if (scene->getForegroundLayer())
            scene->setUsesCommonForeground(false);
        if (scene->getBackgroundLayer())
            scene->setUsesCommonBackground(false);
    }
    if (foregroundLayer) {
        Layer *layer = foregroundLayer;
        foregroundLayer = nullptr;
        layer->destroy();
    }
    if (backgroundLayer) {
        Layer *layer = backgroundLayer;
        backgroundLayer = nullptr;
        layer->destroy();
    }
    while (!scenes.empty()) {
        Scene *scene = scenes.back();
        scenes.pop_back();
        scene->destroy();
    }
}

// Production record, after the DesignElement part:
//   player width                int16   (below 50: int32)
//   player height               int16   (below 50: int32)
//   play count                  uint8
//   quick start                 bool    since 68
//   size locked                 bool    since 56; not in player files
//   image directory             string  since 56; not in player files
//   audio directory             string  since 56; not in player files
//   use cab extension           bool    since 56; not in player files
//   background colour           uint32  since 56; not in player files
//   foreground colour           uint32  since 56; not in player files
//   spare colour                uint32  since 56; not in player files
//   extra flag                  uint8   since 80; not in player files
//   extra text                  string  since 80; not in player files
//   scene count n               uint16
//   n scenes                    Scene refs
//   old script count m          uint16              only below 50
//   m old scripts               AbstractScript refs only below 50; read and dropped
//   common background layer     Layer ref   since 38; null in player files
//   common foreground layer     Layer ref   since 38; null in player files
void Production::write(ObjOutputStream &out) const {
    const bool player = out.getFileId() == kPlayerFileId;
    DesignElement::write(out);
    out << playerWidth;
    out << playerHeight;
    out << playCount;
    out << quickStart;
    if (!player) {
        out << sizeLocked;
        out.writeString(imageDirectory);
        out.writeString(audioDirectory);
        out << useCabExtension;
        out << backgroundColor;
        out << foregroundColor;
        out << spareColor;
        out << extraFlag;
        out.writeString(extraText);
    }
    if (scenes.size() > 0xFFFF)
        throw TrovException("Production: scenes: more than 65535 scenes");
    out << static_cast<uint16_t>(scenes.size());
    for (Scene *scene : scenes)
        out << scene;
    if (player) {
        out.writeObject(nullptr);
        out.writeObject(nullptr);
    } else {
        out << backgroundLayer;
        out << foregroundLayer;
    }
}

void Production::read(ObjInputStream &in) {
    const uint16_t version = in.getVersion();
    const bool player = in.getFileId() == kPlayerFileId;
    if (productionBeingRead)
        throw TrovException("Production: production nested in a production");
    struct ReadingScope {
        explicit ReadingScope(const Production *production) { productionBeingRead = production; }
        ~ReadingScope() { productionBeingRead = nullptr; }
    } reading(this);
    DesignElement::read(in);
    scenes.clear();
    foregroundLayer = nullptr;
    backgroundLayer = nullptr;
    if (version >= kVersionWith16BitSize) {
        in >> playerWidth;
        in >> playerHeight;
    } else {
        int32_t wideWidth = 0;
        int32_t wideHeight = 0;
        in >> wideWidth;
        in >> wideHeight;
        playerWidth = static_cast<int16_t>(wideWidth);
        playerHeight = static_cast<int16_t>(wideHeight);
    }
    in >> playCount;
    quickStart = false;
    if (version >= kVersionWithQuickStart)
        in >> quickStart;

    sizeLocked = false;
    imageDirectory = kOldImageDirectory;
    audioDirectory = kOldAudioDirectory;
    useCabExtension = false;
    backgroundColor = kDefaultBackgroundColor;
    foregroundColor = kOldForegroundColor;
    spareColor = kDefaultSpareColor;
    extraFlag = kOldExtraFlag;
    extraText.clear();
    if (!player && version >= kVersionWithMediaFolders) {
        in >> sizeLocked;
        if (!in.readString(imageDirectory) || !in.readString(audioDirectory))
            throw TrovException("Production: bad media folder");
        in >> useCabExtension;
        in >> backgroundColor;
        in >> foregroundColor;
        in >> spareColor;
        // A folder that would lead out of the design's folder is not used.
        if (!isSafeMediaFolder(imageDirectory))
            imageDirectory = kOldImageDirectory;
        if (!isSafeMediaFolder(audioDirectory))
            audioDirectory = kOldAudioDirectory;
    }
    if (!player && version >= kVersionWithExtraText) {
        in >> extraFlag;
        if (!in.readString(extraText))
            throw TrovException("Production: bad extra text");
    }

    uint16_t sceneCount = 0;
    in >> sceneCount;
    for (uint16_t i = 0; i < sceneCount; ++i) {
        Scene *scene = nullptr;
        in >> scene;
        if (!scene)
            continue;
        if (scene->listedBy == this)
            throw TrovException("Production: scene listed twice");
        if (scene->listedBy)
            throw TrovException("Production: scene of another production");
        scenes.push_back(scene);
        scene->listedBy = this;
    }
    if (version < kVersionWith16BitSize) {
        uint16_t scriptCount = 0;
        in >> scriptCount;
        for (uint16_t i = 0; i < scriptCount; ++i)
            readAbstractScriptRef(in);
    }
    if (version >= kVersionWithCommonLayers) {
        in >> backgroundLayer;
        in >> foregroundLayer;
        if (backgroundLayer && backgroundLayer == foregroundLayer)
            throw TrovException("Production: one layer is both common layers");
    }
    if (!backgroundLayer)
        backgroundLayer = new Layer();
    if (!foregroundLayer)
        foregroundLayer = new Layer();
    backgroundLayer->setName(kBackgroundLayerName);
    foregroundLayer->setName(kReadForegroundLayerName);
    // Records without layer references list a scene's layers among its children; only now is
    // it known which of them are the common layers.
    std::set<Layer *> claimed;
    for (Scene *scene : scenes)
        scene->settleReadLayers(backgroundLayer, foregroundLayer, claimed);
    checkLayerOwnership();
}

void Production::checkLayerOwnership() const {
    // Destroying a production ends every scene and both common layers once; a layer that two
    // owners list would be ended twice. Only the common layers may be children of several
    // scenes, and a scene lists one only while it records it as shown.
    for (const Layer *layer : {foregroundLayer, backgroundLayer}) {
        if (layer && layer->getContainer() && !dynamic_cast<const Scene *>(layer->getContainer()))
            throw TrovException("Production: common layer nested in an actor");
    }
    std::set<const Actor *> seen;
    for (const Scene *scene : scenes) {
        if (scene->getForegroundLayer() && scene->getForegroundLayer() != foregroundLayer)
            throw TrovException("Scene: foreground layer is not the production's");
        if (scene->getBackgroundLayer() && scene->getBackgroundLayer() != backgroundLayer)
            throw TrovException("Scene: background layer is not the production's");
        for (const Actor *child : scene->getChildren()) {
            if (child == foregroundLayer) {
                if (scene->getForegroundLayer() != foregroundLayer)
                    throw TrovException("Scene: common layer listed as its own");
            } else if (child == backgroundLayer) {
                if (scene->getBackgroundLayer() != backgroundLayer)
                    throw TrovException("Scene: common layer listed as its own");
            } else if (!seen.insert(child).second) {
                throw TrovException("Scene: layer shared by two scenes");
            }
        }
    }
}

bool Production::hasScriptUsing(Actor *actor, bool excludeSelf, bool detach) {
    bool found = false;
    for (Scene *scene : scenes) {
        if (scene->hasScriptUsing(actor, excludeSelf, detach)) {
            found = true;
            // Detaching must reach every script that uses the actor.
            if (!detach)
                break;
        }
    }
    if (foregroundLayer && foregroundLayer->hasScriptUsing(actor, excludeSelf, detach))
        found = true;
    if (backgroundLayer && backgroundLayer->hasScriptUsing(actor, excludeSelf, detach))
        found = true;
    return found;
}

Scene *Production::findSceneOf(Actor *actor) {
    Scene *found = nullptr;
    for (Scene *scene : scenes) {
        if (scene->containsActor(actor, nullptr))
            found = scene;
    }
    return found;
}

void Production::setPlayerSize(int16_t width, int16_t height) {
    playerWidth = width;
    playerHeight = height;
    changed();
}

void Production::getPlayerSize(int16_t &width, int16_t &height) const {
    width = playerWidth;
    height = playerHeight;
}

void Production::insertScene(Scene *scene, int32_t index) {
    if (!scene)
        return;
    if (index < 0 || static_cast<size_t>(index) > scenes.size())
        scenes.push_back(scene);
    else
        scenes.insert(scenes.begin() + index, scene);
    scene->listedBy = this;
}

void Production::removeScene(Scene *scene) {
    auto it = std::find(scenes.begin(), scenes.end(), scene);
    if (!scene || it == scenes.end())
        return;
    scenes.erase(it);
    scene->listedBy = nullptr;
    UpdateData notice(scene, UpdateData::kMemberRemoving);
    notify(&notice);
    scene->deleteAllScripts();
    scene->destroy();
}

bool Production::isActorUsed(Actor *actor) { return hasScriptUsing(actor, true, false); }

bool Production::moveScene(Scene *scene, int32_t index) {
    auto it = std::find(scenes.begin(), scenes.end(), scene);
    if (!scene || it == scenes.end())
        return false;
    scenes.erase(it);
    const size_t position =
        index < 0 ? scenes.size() : std::min(static_cast<size_t>(index), scenes.size());
    scenes.insert(scenes.begin() + static_cast<std::ptrdiff_t>(position), scene);
    return true;
}

void Production::emptyOperation() {}

Scene *Production::sceneAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= scenes.size())
        return nullptr;
    return scenes[static_cast<size_t>(index)];
}

int32_t Production::indexOfScene(const Scene *scene) const {
    auto it = std::find(scenes.begin(), scenes.end(), scene);
    return it == scenes.end() ? -1 : static_cast<int32_t>(it - scenes.begin());
}

void Production::setPlayCount(uint8_t count) { playCount = count; }
uint8_t Production::getPlayCount() const { return playCount; }
void Production::setSizeLocked(bool on) { sizeLocked = on; }
bool Production::isSizeLocked() const { return sizeLocked; }
void Production::setImageDirectory(const std::string &folder) { imageDirectory = folder; }
std::string Production::getImageDirectory() const { return imageDirectory; }
void Production::setAudioDirectory(const std::string &folder) { audioDirectory = folder; }
std::string Production::getAudioDirectory() const { return audioDirectory; }
void Production::setUseCabExtension(bool on) { useCabExtension = on; }
bool Production::usesCabExtension() const { return useCabExtension; }
void Production::setQuickStart(bool on) { quickStart = on; }
bool Production::isQuickStart() const { return quickStart; }
void Production::setExtraFlag(uint8_t flag) { extraFlag = flag; }
uint8_t Production::getExtraFlag() const { return extraFlag; }

bool Production::accept(ModelVisitor &visitor) {
    if (DesignElement::accept(visitor))
        return true;
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i]->accept(visitor))
            return true;
    }
    // The common layers follow outside any scene.
    visitor.leaveScenes();
    if (visitor.isDone())
        return true;
    if (backgroundLayer && backgroundLayer->accept(visitor))
        return true;
    if (foregroundLayer && foregroundLayer->accept(visitor))
        return true;
    return visitor.isDone();
}

void Production::relinkScripts() {
    DesignElement::relinkScripts();
    for (Scene *scene : scenes)
        scene->relinkScripts();
    if (backgroundLayer)
        backgroundLayer->relinkScripts();
    if (foregroundLayer)
        foregroundLayer->relinkScripts();
}

void Production::releaseLayersHeldElsewhere(std::set<const Layer *> &claimed) {
    for (Layer **layer : {&backgroundLayer, &foregroundLayer}) {
        if (*layer && ((*layer)->getContainer() || !claimed.insert(*layer).second))
            *layer = nullptr;
    }
}

bool Production::isSafeMediaFolder(const std::string &folder) {
    if (folder.empty())
        return true;
    if (folder[0] == '/' || folder[0] == '\\')
        return false;
    if (folder.size() >= 2 && folder[1] == ':')
        return false;
    size_t start = 0;
    while (start <= folder.size()) {
        size_t end = folder.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = folder.size();
        if (folder.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

Production *readProductionRef(ObjInputStream &in) { return readObjectAs<Production>(in); }

void writeProductionRef(ObjOutputStream &out, const Production *production) { out << production; }
