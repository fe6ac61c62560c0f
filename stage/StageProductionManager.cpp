#include "stage/StageProductionManager.h"

#include "didavude/HvRoduzCore.h"
#include "stage/StageRoduzCore.h"

StageProductionManager::StageProductionManager(StageRoduzCore *core) {
    if (!core)
        core = new StageRoduzCore();
    stageRoduzCore = core;
    core->productionManager = this;
    sceneRoduzCore = new HvRoduzCore();
    nodeEditMode = 1;
}

StageProductionManager::~StageProductionManager() {
    delete stageRoduzCore;
    stageRoduzCore = nullptr;
    HvRoduzCore *scenes = sceneRoduzCore;
    sceneRoduzCore = nullptr;
    delete scenes;
}

StageProductionManager *getStageProductionManager() {
    return dynamic_cast<StageProductionManager *>(getProductionManager());
}
