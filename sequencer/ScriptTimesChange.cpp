/*
 * Holds one undo step for a script's start and end times. The step observes the script; a
 * going-away notice drops the pointer, and from then on undo and redo change nothing and return
 * -1. record compares the script's present times with those from before an edit and adds a step
 * only when they differ.
 */
#include "sequencer/ScriptTimesChange.h"

#include "didavude/undo/ChangeManager.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/AbstractScript.h"
#include "model/Subject.h"
#include "model/UpdateData.h"

ScriptTimesChange::ScriptTimesChange(AbstractScript *script, Times before, Times after)
    : SubjectChange(script), before(before), after(after) {
    if (subject)
        subject->attach(this);
}

ScriptTimesChange::~ScriptTimesChange() {
    if (subject)
        subject->detach(this);
}

void ScriptTimesChange::update(UpdateData *data) {
    if (data->getKind() == UpdateData::kGoingAway && subject) {
        subject->detach(this);
        subject = nullptr;
    }
}

int ScriptTimesChange::apply(const Times &times) {
    auto *script = dynamic_cast<AbstractScript *>(subject);
    if (!script)
        return -1;
    // The end first when the script moves right, so that the start never passes it on the way.
    if (times.start > script->getEndTime()) {
        script->setEndTime(times.end);
        script->setStartTime(times.start);
    } else {
        script->setStartTime(times.start);
        script->setEndTime(times.end);
    }
    // After the new times are set, the stage is replayed to the current time so that it shows the
    // script's effect at its new times.
    if (ProductionManager *manager = getProductionManager())
        manager->replayToCurrentTime();
    return 0;
}

int ScriptTimesChange::undo() { return apply(before); }

int ScriptTimesChange::redo() { return apply(after); }

void ScriptTimesChange::record(AbstractScript *script, const Times &before) {
    if (!script)
        return;
    // The times are read after the edit, so record must be called once the script already holds
    // its new times.
    const Times after{script->getStartTime(), script->getEndTime()};
    if (after == before)
        return;
    ChangeManager::instance()->add(new ScriptTimesChange(script, before, after));
}
