/*
 * Implements the manager's non-edit operations as pairs: a worker (selectScene, applyCurrentTime,
 * replaceProduction) changes state and returns the modified flag, and its after-step puts that
 * flag back. Three CurrentWatch observers follow the current scene, layer and element and route
 * going-away notices into forgetCurrent. Every play of the scene by the manager runs under a
 * PlayScope, so markReplayPending calls reached from the model during that play mark nothing. A
 * mark made outside play is consumed later by replayIfPending, which applyCurrentTime calls. The
 * file-level registeredManager lets the free functions reach the instance.
 */
#include "document/production/ProductionManager.h"

#include "document/elements/Actor.h"
#include "document/elements/Layer.h"
#include "document/production/CurrentElementUpdate.h"
#include "document/production/CurrentSceneUpdate.h"
#include "document/production/Production.h"
#include "document/production/ProductionChangedUpdate.h"
#include "document/production/Scene.h"
#include "model/ColorChooser.h"
#include "model/SubjectChangedFlag.h"
#include "model/UpdateData.h"
#include "platform/MessageService.h"

#include "document/scripts/UnassignedTargetCheck.h"
#include "document/shapes/StockShapeLibrary.h"

namespace {
// Set by each constructor, so a second manager replaces the first; the destructor clears it only
// while it still points at that instance.
ProductionManager *registeredManager = nullptr;
} // namespace

// Written by replaceProduction when a production arrives; shared by every instance.
ProductionManager::PlayerSize ProductionManager::lastPlayerSize;
uint8_t ProductionManager::playerResizePending = 0;

ProductionManager *getProductionManager() { return registeredManager; }

// For model code that holds no manager; with none registered, the mark is dropped.
void markSceneReplay() {
    if (registeredManager)
        registeredManager->markReplayPending();
}

ProductionManager::ProductionManager() {
    registeredManager = this;
    clearNavigation();
    stockShapes = new StockShapeLibrary();
    setSubjectChangedFlag(false);
}

// Detaching here keeps the watched subject from notifying a freed observer.
ProductionManager::CurrentWatch::~CurrentWatch() { watch(nullptr); }

// Returning early on the same subject avoids a detach and reattach. Detaching before attaching
// keeps each watch on at most one subject.
void ProductionManager::CurrentWatch::watch(Subject *subject) {
    if (subject == watched)
        return;
    if (watched)
        watched->detach(this);
    watched = subject;
    if (watched)
        watched->attach(this);
}

void ProductionManager::CurrentWatch::update(UpdateData *data) {
    // Only a going-away notice from the subject watched right now counts; every other notice is
    // ignored.
    if (!data || data->getKind() != UpdateData::kGoingAway || data->getSubject() != watched)
        return;
    Subject *gone = watched;
    // watched is cleared before forgetCurrent because forgetCurrent may call watch(nullptr) on
    // this same watch through setCurrentElement, which must then find nothing to detach.
    watched->detach(this);
    watched = nullptr;
    manager.forgetCurrent(gone);
}

void ProductionManager::forgetCurrent(Subject *gone) {
    // sceneWatch has already cleared itself in update, so it is not touched here. The scene branch
    // returns early, but a subject that is both the current layer and the current element passes
    // both later checks.
    if (gone == currentScene) {
        // What was current inside the scene goes with it; the layer and element watches let go
        // of their objects here, before those end.
        currentScene = nullptr;
        currentLayer = nullptr;
        layerWatch.watch(nullptr);
        currentElement = nullptr;
        elementWatch.watch(nullptr);
        return;
    }
    // layerWatch is not called: the watch that reported the layer has already let go of it.
    if (gone == currentLayer) {
        // Found again lazily: the scene's main layer.
        currentLayer = nullptr;
    }
    // setCurrentElement keeps the modified flag, so losing an element does not mark the design.
    if (gone == currentElement) {
        // Back to the scene, and views are told.
        setCurrentElement(nullptr);
    }
}

// Current pointers and watches are dropped before the production is destroyed, so going-away
// notices from its scenes, layers and elements find no watch attached and forgetCurrent does not
// run. No ProductionChangedUpdate is sent here.
ProductionManager::~ProductionManager() {
    delete stockShapes;
    stockShapes = nullptr;
    currentScene = nullptr;
    currentLayer = nullptr;
    currentElement = nullptr;
    sceneWatch.watch(nullptr);
    layerWatch.watch(nullptr);
    elementWatch.watch(nullptr);
    navigationTarget = nullptr;
    if (production) {
        // Nulled first: code that runs while the production goes away must not find it current.
        Production *old = production;
        production = nullptr;
        old->destroy();
    }
    if (registeredManager == this)
        registeredManager = nullptr;
}

bool ProductionManager::canClose() { return true; }

// With no production, saving goes ahead. Otherwise UnassignedTargetCheck visits the production; if
// it finds a script, its location is shown in an error box and the save is refused.
bool ProductionManager::canSave() {
    if (!production)
        return true;
    UnassignedTargetCheck check;
    production->accept(check);
    if (check.getFoundScript()) {
        platform::MessageRequest request;
        request.text = check.locationText();
        request.caption = "Design requires changes before proceeding";
        request.icon = platform::MessageIcon::Error;
        platform::messageService().show(request);
        return false;
    }
    return true;
}

void ProductionManager::setProductionSize(int16_t width, int16_t height) {
    if (production)
        production->setPlayerSize(width, height);
}

// The outputs are left untouched without a production, so callers must set them first, as
// setProduction does with 0.
void ProductionManager::getProductionSize(int16_t &width, int16_t &height) {
    if (production)
        production->getPlayerSize(width, height);
}

Scene *ProductionManager::getCurrentScene() { return currentScene; }

// selectScene changes the state, afterSceneSelected restores the flag, and only then do observers
// get CurrentSceneUpdate.
void ProductionManager::setCurrentScene(Scene *scene, Layer *layer) {
    const bool savedFlag = selectScene(scene, layer);
    afterSceneSelected(scene, savedFlag, layer);
    // The notice is not an edit either: it must not leave the design marked modified.
    const bool flagBeforeNotice = getSubjectChangedFlag();
    CurrentSceneUpdate notice(scene);
    notify(&notice);
    setSubjectChangedFlag(flagBeforeNotice);
}

bool ProductionManager::selectScene(Scene *scene, Layer *layer) {
    const bool savedFlag = getSubjectChangedFlag();
    currentScene = scene;
    sceneWatch.watch(scene);
    if (!layer && scene)
        layer = scene->getMainLayer();
    setCurrentLayer(layer);
    // Observers get a null CurrentElementUpdate before the CurrentSceneUpdate that setCurrentScene
    // sends.
    setCurrentElement(nullptr);
    // Example: with currentTime 3000, the new scene is reset and advanced to 3000, and playedTo
    // becomes 3000. A later step to 4000 then advances from there without a restart.
    if (currentScene) {
        // Played to the current time as it stands; no trigger is activated and the time is not
        // clamped to the new scene here.
        PlayScope playing(*this);
        currentScene->resetPlayState();
        currentScene->advanceTo(currentTime);
        playedTo = currentTime;
    }
    return savedFlag;
}

void ProductionManager::afterSceneSelected(Scene *, bool savedFlag, Layer *) {
    setSubjectChangedFlag(savedFlag);
}

// The fallback stores and watches the main layer, so later calls return it directly; with no scene
// the result stays null.
Layer *ProductionManager::getCurrentLayer() {
    if (!currentLayer && currentScene) {
        currentLayer = currentScene->getMainLayer();
        layerWatch.watch(currentLayer);
    }
    return currentLayer;
}

// Unlike setCurrentElement, no notice is sent.
void ProductionManager::setCurrentLayer(Layer *layer) {
    currentLayer = layer;
    layerWatch.watch(layer);
}

void ProductionManager::requestNavigation(uint8_t kind, int32_t sceneIndex, DesignElement *target) {
    navigationKind = kind;
    navigationScene = sceneIndex;
    navigationTarget = target;
}

void ProductionManager::requestUrl(const std::string &url, const std::string &windowName,
                                   DesignElement *target) {
    navigationUrl = url;
    navigationWindow = windowName;
    navigationTarget = target;
}

// Puts every navigation field back to its initial value: empty strings, kind and scene 0, null
// target.
void ProductionManager::clearNavigation() {
    navigationUrl.clear();
    navigationWindow.clear();
    navigationKind = 0;
    navigationScene = 0;
    navigationTarget = nullptr;
}

uint8_t ProductionManager::getSpareFlag() { return spareFlag; }

void ProductionManager::setSpareFlag(uint8_t flag) { spareFlag = flag; }

int32_t ProductionManager::getCurrentTime() { return currentTime; }

void ProductionManager::setCurrentTime(int32_t timeMs) {
    const bool savedFlag = applyCurrentTime(timeMs);
    // The clamped currentTime, not timeMs, reaches afterTimeChanged.
    afterTimeChanged(currentTime, savedFlag);
}

bool ProductionManager::applyCurrentTime(int32_t timeMs) {
    const bool savedFlag = getSubjectChangedFlag();
    // Example: a capped duration of 5000 turns 7000 into 5000, and -20 becomes 0. Without a scene
    // the limit is 10000 and nothing is played.
    const int32_t limit = currentScene ? currentScene->getDuration(true) : kTimeLimitWithoutScene;
    if (timeMs > limit)
        timeMs = limit;
    // A scene read with a negative duration gives a negative limit.
    if (timeMs < 0)
        timeMs = 0;
    currentTime = timeMs;
    // A replay that runs already resets and advances to currentTime, so the ordinary step is
    // skipped. Otherwise, going from playedTo 4000 back to 2500 restarts at 0 and advances to
    // 2500, while going to 6000 advances from 4000.
    if (currentScene && !replayIfPending()) {
        PlayScope playing(*this);
        if (timeMs < playedTo)
            restartScene();
        currentScene->advanceTo(timeMs);
        playedTo = timeMs;
    }
    return savedFlag;
}

void ProductionManager::afterTimeChanged(int32_t, bool savedFlag) {
    setSubjectChangedFlag(savedFlag);
}

// Resets and activates without advancing: the scene stands at 0 while currentTime keeps its value.
// Because playedTo is 0, the next time step plays forward from the start.
void ProductionManager::setActiveTrigger(TriggerEvent event) {
    activeTrigger = event;
    refreshScene();
}

TriggerEvent ProductionManager::getActiveTrigger() { return activeTrigger; }

DesignElement *ProductionManager::getCurrentElement() {
    if (currentElement)
        return currentElement;
    return currentScene;
}

void ProductionManager::setCurrentElement(DesignElement *element) {
    currentElement = element;
    elementWatch.watch(element);
    // Selecting an element is not an edit: the notice leaves the modified flag as it was.
    const bool savedFlag = getSubjectChangedFlag();
    CurrentElementUpdate notice(element);
    notify(&notice);
    setSubjectChangedFlag(savedFlag);
}

// Only actors are advanced; any other element is reset and activated and stays at its start.
// playedTo is not changed.
void ProductionManager::preparePlayback(DesignElement *element) {
    if (!element)
        return;
    PlayScope playing(*this);
    element->resetPlayState();
    element->activateTrigger(activeTrigger);
    if (auto *actor = dynamic_cast<Actor *>(element))
        actor->advanceTo(currentTime);
}

Production *ProductionManager::getProduction() { return production; }

void ProductionManager::setProduction(Production *newProduction) {
    int16_t width = 0;
    int16_t height = 0;
    // The size outputs are discarded here.
    const bool savedFlag = replaceProduction(newProduction, width, height);
    afterProductionReplaced(newProduction, savedFlag);
}

bool ProductionManager::replaceProduction(Production *newProduction, int16_t &width,
                                          int16_t &height) {
    const bool savedFlag = getSubjectChangedFlag();
    // Two nulls fall through: nothing is destroyed, and the mark and the null scene are applied
    // again.
    if (newProduction && newProduction == production) {
        // Already current: replacing it by itself would destroy the production it keeps.
        getProductionSize(width, height);
        return savedFlag;
    }
    // While the old production still exists, observers get a null scene and then a null
    // ProductionChangedUpdate. Only after that is the field nulled and the production destroyed,
    // as in the destructor.
    if (production) {
        setCurrentScene(nullptr, nullptr);
        ProductionChangedUpdate leaving(nullptr);
        notify(&leaving);
        Production *old = production;
        production = nullptr;
        old->destroy();
    }
    production = newProduction;
    // Whatever the selection of its first scene and the views' updates play, the new production
    // is played again from its start at the first paint or step.
    markReplayPending();
    // Clears the selection even when the new production is null, which leaves nothing current.
    setCurrentScene(nullptr, nullptr);
    if (production) {
        getProductionSize(width, height);
        // Records the arriving size as the last finished one, with no resize under way.
        playerResizePending = 0;
        lastPlayerSize.width = width;
        lastPlayerSize.height = height;
        // A production with no scenes leaves no scene current but still sends its notice.
        if (Scene *first = production->sceneAt(0))
            setCurrentScene(first, nullptr);
        ProductionChangedUpdate arriving(production);
        notify(&arriving);
    }
    return savedFlag;
}

void ProductionManager::afterProductionReplaced(Production *, bool savedFlag) {
    setSubjectChangedFlag(savedFlag);
}

void ProductionManager::setFilePath(const std::string &path) { filePath = path; }

std::string ProductionManager::getFilePath() { return filePath; }

void ProductionManager::setOutlineMode(uint8_t mode) { outlineMode = mode; }

bool ProductionManager::outlinesHidden() {
    // Example: mode 2 hides outlines only while setPlaying(true) is in force; any value above 2
    // shows them, like mode 0.
    switch (outlineMode) {
    case 0:
        return false;
    case 1:
        return true;
    case 2:
        return playing;
    default:
        return false;
    }
}

// Starting play resets the scene and activates its scripts without advancing; stopping leaves the
// scene where it stands.
void ProductionManager::setPlaying(bool on) {
    playing = on;
    if (on)
        refreshScene();
}

bool ProductionManager::isPlaying() { return playing; }

void ProductionManager::refreshScene() { restartScene(); }

void ProductionManager::restartScene() {
    // Without a scene, playedTo is left as it was.
    if (!currentScene)
        return;
    PlayScope playing(*this);
    currentScene->resetPlayState();
    currentScene->activateTrigger(activeTrigger);
    playedTo = 0;
}

void ProductionManager::markReplayPending() {
    // Once pending, further marks return here, so replayMarked runs once per pending replay.
    if (playDepth > 0 || replayPending)
        return;
    replayPending = true;
    replayMarked();
}

bool ProductionManager::replayIfPending() {
    // Without a scene the mark waits for one.
    if (!replayPending || !currentScene || playDepth > 0 || replayHeld())
        return false;
    replayPending = false;
    // Playing is not an edit.
    const bool savedFlag = getSubjectChangedFlag();
    PlayScope playing(*this);
    // restartScene opens a nested PlayScope, so playDepth reaches 2. replayReset runs after the
    // activation and before the advance.
    restartScene();
    replayReset();
    currentScene->advanceTo(currentTime);
    playedTo = currentTime;
    setSubjectChangedFlag(savedFlag);
    return true;
}

void ProductionManager::replayToCurrentTime() {
    // The qualified call bypasses overrides, so only the scene is reset. playedTo is then 0, and
    // setCurrentTime advances from the start, or runs a pending replay instead.
    ProductionManager::refreshScene();
    setCurrentTime(currentTime);
}

void ProductionManager::deleteScene(Scene *scene) {
    // Scenes the production does not list are ignored.
    if (!production || !scene || production->indexOfScene(scene) < 0)
        return;
    if (scene == currentScene) {
        // The scene is about to be destroyed: nothing current may point into it.
        forgetCurrent(scene);
        sceneWatch.watch(nullptr);
    }
    production->removeScene(scene);
}

int ProductionManager::chooseColor(platform::Window *parent, uint32_t &color) {
    ColorChooser *chooser = getColorChooser();
    if (!chooser)
        return 2;
    // customColors is passed on each call, so custom colours chosen in one dialog are offered in
    // the next.
    return chooser->chooseColor(parent, color, customColors) ? 1 : 2;
}

void ProductionManager::createLinkAction(DesignElement *, bool) {}

void ProductionManager::editClickAction(DesignElement *) {}

void ProductionManager::removeClickAction(DesignElement *) {}

void ProductionManager::showStageManager() {}

void ProductionManager::setStatusText(const std::string &) {}

// The base has no editor: 2 means nothing was done.
int ProductionManager::editImageActor(platform::Window *, ImageActor *, bool) { return 2; }

int ProductionManager::editMediaActor(platform::Window *, MediaActor *) { return 2; }

// Returns 0 here, outside the 1 and 2 results of the other hooks.
int ProductionManager::newAudioCommand() { return 0; }
