#pragma once
// The studio's production manager as far as the stage goes: it owns the stage's roduz core and
// the scene manager's core, and keeps the polygon node edit mode. The studio's manager derives
// from it and fills its hooks.

#include "document/production/ProductionManager.h"

#include <cstdint>

class SequencerView;
class StageDesignManagerRoduzCore;
class StageRoduzCore;

class StageProductionManager : public ProductionManager {
public:
    // Registers itself as the production manager; makes a stage core when none is given.
    explicit StageProductionManager(StageRoduzCore *core = nullptr);
    // Deletes the stage core, then the scene manager's core.
    ~StageProductionManager() override;

    // The scene row's Properties and Delete commands; nothing here.
    virtual void editCurrentScene() {}
    virtual void deleteCurrentScene() {}
    // The sequencer pane, which registers itself when it is made (null: none).
    virtual SequencerView *getSequencerView() { return sequencerView; }
    virtual void registerSequencerView(SequencerView *view) { sequencerView = view; }

    // Polygon node edit mode.
    uint8_t nodeEditMode = 1;
    // Owned; null once the core's destructor has run.
    StageRoduzCore *stageRoduzCore = nullptr;
    // Owned: the scene and layer rows the scene manager pane shows.
    StageDesignManagerRoduzCore *sceneRoduzCore = nullptr;

private:
    SequencerView *sequencerView = nullptr; // not owned
};

// The registered production manager when it is a StageProductionManager, else null.
StageProductionManager *getStageProductionManager();

// After an edit that changes what runs on actors (grouping, ungrouping, wrapping in an effect
// actor or handing the actor back, pasting, deleting, moving a layer): the current scene is
// played again from its start up to the current time, as choosing it plays it, and the stage's
// path markers are made anew from what runs before any step has finished. The stage then shows
// what saving, reopening and stepping to the same time shows.
void replayEditedScene();
