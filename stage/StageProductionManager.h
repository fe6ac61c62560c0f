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

protected:
    // The whole stage is to be painted again: the replay runs before that paint.
    void replayMarked() override;
    // The stage's waypoint markers made anew from what runs before any step has finished; a
    // selected waypoint stays selected.
    void replayReset() override;
    // Not while the stage follows a mouse drag: the markers it drags must stay.
    bool replayHeld() override;

private:
    SequencerView *sequencerView = nullptr; // not owned
};

// The registered production manager when it is a StageProductionManager, else null.
StageProductionManager *getStageProductionManager();

// After an edit that changes what runs on actors (grouping, ungrouping, wrapping in an effect
// actor or handing the actor back, pasting, deleting, moving a layer): the replay that the model
// marked runs now rather than at the next paint (it is marked here too, for edits the model does
// not see), and the views show the current time (setCurrentTime). The stage then shows what
// saving, reopening and stepping to the same time shows.
void replayEditedScene();
