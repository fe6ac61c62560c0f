/*
 * Ties a stage core to this manager and owns the scene manager's core. The replay hooks repaint
 * the stage or refresh its waypoint markers, and they hold back while the stage tracks a mouse
 * drag. replayEditedScene is what edits call to run a marked replay now.
 */
#include "stage/StageProductionManager.h"

#include "stage/StageDesignManagerRoduzCore.h"
#include "stage/StageRoduzCore.h"

// A core that is passed in is adopted. Both links are set here, whatever the core's own
// constructor found registered.
StageProductionManager::StageProductionManager(StageRoduzCore *core) {
    if (!core)
        core = new StageRoduzCore();
    stageRoduzCore = core;
    core->productionManager = this;
    sceneRoduzCore = new StageDesignManagerRoduzCore();
    nodeEditMode = 1;
}

StageProductionManager::~StageProductionManager() {
    delete stageRoduzCore;
    stageRoduzCore = nullptr;
    // Cleared before the delete, so nothing that reaches the scene core through the manager while
    // its destructor runs finds it.
    StageDesignManagerRoduzCore *scenes = sceneRoduzCore;
    sceneRoduzCore = nullptr;
    delete scenes;
}

StageProductionManager *getStageProductionManager() {
    return dynamic_cast<StageProductionManager *>(getProductionManager());
}

void StageProductionManager::replayMarked() {
    if (stageRoduzCore)
        stageRoduzCore->invalidateAll();
}

void StageProductionManager::replayReset() {
    if (!stageRoduzCore)
        return;
    stageRoduzCore->refreshWaypointIcons();
    stageRoduzCore->invalidateAll();
}

bool StageProductionManager::replayHeld() {
    return stageRoduzCore && stageRoduzCore->getTrackMode() != HvRoduzCore::kTrackNone;
}

void replayEditedScene() {
    ProductionManager *manager = getProductionManager();
    if (!manager)
        return;
    manager->markReplayPending();
    manager->setCurrentTime(manager->getCurrentTime());
}
