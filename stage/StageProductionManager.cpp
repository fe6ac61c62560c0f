#include "stage/StageProductionManager.h"

#include "stage/StageDesignManagerRoduzCore.h"
#include "stage/StageRoduzCore.h"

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
    StageDesignManagerRoduzCore *scenes = sceneRoduzCore;
    sceneRoduzCore = nullptr;
    delete scenes;
}

StageProductionManager *getStageProductionManager() {
    return dynamic_cast<StageProductionManager *>(getProductionManager());
}

void replayEditedScene() {
    ProductionManager *manager = getProductionManager();
    if (!manager)
        return;
    manager->refreshScene();
    StageProductionManager *stage = getStageProductionManager();
    if (stage && stage->stageRoduzCore)
        stage->stageRoduzCore->refreshWaypointIcons();
    manager->setCurrentTime(manager->getCurrentTime());
}
