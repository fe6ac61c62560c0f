#include "document/scripts/ScriptTrigger.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/Actor.h"
#include "document/paths/IPathScript.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/AbstractScript.h"
#include "document/scripts/ModelVisitor.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptRepairNotice.h"
#include "document/scripts/TargetedScript.h"
#include "model/UpdateData.h"
#include "platform/Beep.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// From this version a trigger stores its scripts and the element's record carries the event.
constexpr uint16_t kVersionWithScriptList = 50;
constexpr size_t kMaxStoredScripts = 0xFFFF;

int loadingDepth = 0;

// The scene whose length covers the scripts of the element: the element itself when it is a
// scene, else the first scene above it; null for the production and the common layers.
Scene *sceneOf(DesignElement *element) {
    if (auto *scene = dynamic_cast<Scene *>(element))
        return scene;
    if (auto *actor = dynamic_cast<Actor *>(element))
        return actor->getScene();
    return nullptr;
}

void notifyAbout(AbstractScript *script, int8_t kind) {
    Subject *told = script->getTarget();
    if (!told)
        told = script->getOwner();
    if (told) {
        UpdateData data(script, kind);
        told->notify(&data);
    }
}

} // namespace

ScriptTrigger::LoadingScope::LoadingScope() { ++loadingDepth; }

ScriptTrigger::LoadingScope::~LoadingScope() { --loadingDepth; }

bool ScriptTrigger::isLoading() { return loadingDepth > 0; }

void ScriptTrigger::reportSharedTrigger() { ScriptRepairNotice::sharedTrigger(); }

ScriptTrigger::ScriptTrigger(TriggerEvent event) : event(event) {}

ScriptTrigger::~ScriptTrigger() {
    while (!groups.empty()) {
        ScriptGroup *last = groups.back();
        groups.pop_back();
        delete last;
    }
}

ScriptGroup *ScriptTrigger::findGroupOf(const AbstractScript *script) const {
    for (ScriptGroup *group : groups) {
        if (group->holds(script))
            return group;
    }
    return nullptr;
}

bool ScriptTrigger::accept(ModelVisitor &visitor) {
    visitor.visitTrigger(this);
    for (size_t i = 0; i < groups.size() && !visitor.isDone(); ++i)
        groups[i]->accept(visitor);
    return visitor.isDone();
}

ScriptGroup *ScriptTrigger::groupFor(const AbstractScript *script) {
    for (ScriptGroup *group : groups) {
        if (group->accepts(script->isContinuous(), script->getKind(), script->getTarget()))
            return group;
    }
    groups.push_back(new ScriptGroup(script));
    return groups.back();
}

void ScriptTrigger::deleteGroup(ScriptGroup *group) {
    auto it = std::find(groups.begin(), groups.end(), group);
    if (it == groups.end())
        return;
    groups.erase(it);
    delete group;
}

bool ScriptTrigger::addScript(AbstractScript *script, DesignElement *scriptOwner, bool notify) {
    // A script belongs to one track at a time; filing it twice would free it twice. Checked
    // before a track is chosen so that a refused add leaves no empty track behind.
    if (script->getTrack()) {
        ScriptRepairNotice::duplicationPrevented();
        return false;
    }
    ScriptGroup *track = groupFor(script);

    script->setOwner(scriptOwner);
    if (scriptOwner)
        owner = scriptOwner;
    script->setNext(nullptr);
    script->setPrevious(nullptr);

    // No two scripts of a track start at the same millisecond.
    const int32_t start = script->getStartTime();
    const int32_t end = script->getEndTime();
    int32_t s = start;
    int32_t e = end;
    auto startsAt = [track](int32_t ms) {
        for (const AbstractScript *other : track->getScripts()) {
            if (other->getStartTime() == ms)
                return true;
        }
        return false;
    };
    // Times from a damaged file may lie at the very end of the range: stop there rather than
    // overflow.
    while (startsAt(s) && s < std::numeric_limits<int32_t>::max()) {
        ++s;
        if (e < std::numeric_limits<int32_t>::max())
            ++e;
    }
    if (s != start)
        script->setStartTime(s);
    if (e != end)
        script->setEndTime(e);

    track->insertSorted(script);
    track->removeDuplicates();
    if (!track->linkNeighbours(script))
        platform::messageBeep();
    if (dynamic_cast<IPathScript *>(script))
        renumberWaypoints();

    if (!isLoading())
        lengthenSceneFor(script, scriptOwner);

    if (notify)
        notifyAbout(script, UpdateData::kMemberAdded);
    // A script filed in a scene played to some time: the scene is played again before it is
    // next shown, so the script stands as it does at that time.
    markSceneReplay();
    return true;
}

void ScriptTrigger::lengthenSceneFor(const AbstractScript *script, DesignElement *scriptOwner) {
    // The scene that plays the script: its owner's. Scripts of elements outside every scene
    // (the common layers, the production) play in whichever scene is current.
    Scene *scene = scriptOwner ? sceneOf(scriptOwner) : nullptr;
    if (!scene) {
        if (ProductionManager *manager = getProductionManager())
            scene = manager->getCurrentScene();
    }
    if (!scene)
        return;
    const int32_t end = script->getEndTime();
    if (scene->getDuration(true) < end)
        scene->setDuration(end);
}

void ScriptTrigger::refileScript(AbstractScript *script) {
    ScriptGroup *track = script ? findGroupOf(script) : nullptr;
    if (!track)
        return;
    Actor *target = script->getTarget();
    if (track->accepts(script->isContinuous(), script->getKind(), target))
        return;
    ScriptGroup *home = nullptr;
    for (ScriptGroup *group : groups) {
        if (group->accepts(script->isContinuous(), script->getKind(), target)) {
            home = group;
            break;
        }
    }
    const std::vector<AbstractScript *> &held = track->getScripts();
    if (!home && std::all_of(held.begin(), held.end(), [target](const AbstractScript *other) {
            return other->getTarget() == target;
        })) {
        track->setTarget(target);
        return;
    }
    track->removeScript(script);
    if (!home) {
        home = new ScriptGroup(script);
        groups.insert(std::find(groups.begin(), groups.end(), track) + 1, home);
    }
    script->setNext(nullptr);
    script->setPrevious(nullptr);
    home->insertSorted(script);
    home->linkNeighbours(script);
    if (track->getScripts().empty())
        deleteGroup(track);
    if (dynamic_cast<IPathScript *>(script))
        renumberWaypoints();
}

AbstractScript *ScriptTrigger::removeScript(AbstractScript *script) {
    ScriptGroup *track = findGroupOf(script);
    if (!track)
        return nullptr;
    notifyAbout(script, UpdateData::kMemberRemoving);
    track->removeScript(script);
    if (auto *targeted = dynamic_cast<TargetedScript *>(script))
        targeted->leaveActiveList();
    if (track->getScripts().empty())
        deleteGroup(track);
    // What the script did up to the current time is undone by playing the scene again.
    markSceneReplay();
    return script;
}

void ScriptTrigger::deleteScript(AbstractScript *script) {
    ChangeManager::dropHistory();
    DesignElement *scriptOwner = script->getOwner();
    if (AbstractScript *removed = removeScript(script))
        removed->destroy();
    if (!dynamic_cast<Actor *>(scriptOwner))
        return;
    if (ProductionManager *manager = getProductionManager()) {
        manager->setCurrentElement(scriptOwner);
        manager->preparePlayback(scriptOwner);
    }
}

AbstractScript *ScriptTrigger::findScriptUsing(const Actor *actor, bool detach) {
    for (ScriptGroup *group : groups) {
        bool detachedHere = false;
        for (AbstractScript *script : group->getScripts()) {
            if (!script->usesActor(actor, false))
                continue;
            if (!detach)
                return script;
            script->setTarget(nullptr);
            detachedHere = true;
        }
        if (detachedHere)
            group->setTarget(nullptr);
    }
    return nullptr;
}

void ScriptTrigger::setOwnerOfAll(DesignElement *element) {
    owner = element;
    for (ScriptGroup *group : groups) {
        for (AbstractScript *script : group->getScripts())
            script->setOwner(element);
    }
}

void ScriptTrigger::relinkScripts() {
    for (ScriptGroup *group : groups) {
        AbstractScript *before = nullptr;
        for (AbstractScript *script : group->getScripts()) {
            script->resolveReferences();
            script->setPrevious(before);
            if (before)
                before->setNext(script);
            before = script;
        }
    }
    renumberWaypoints();
}

void ScriptTrigger::resetActivations() {
    for (ScriptGroup *group : groups)
        group->resetActivations();
}

void ScriptTrigger::deleteAllGroups() {
    while (!groups.empty())
        deleteGroup(groups.front());
}

void ScriptTrigger::renumberWaypoints() {
    for (ScriptGroup *group : groups)
        group->renumberWaypoints();
}

// ScriptTrigger record (after the Subject part, which is empty):
//   event          int8                                  read only below 50
//   script count   uint16                                since 50
//   scripts        count AbstractScript records, track   since 50
//                  by track, each track in start order
// Newer files carry the event in the element's record, in front of the trigger reference.
void ScriptTrigger::write(ObjOutputStream &out) const {
    Subject::write(out);
    size_t count = 0;
    for (const ScriptGroup *group : groups) {
        for (const AbstractScript *script : group->getScripts()) {
            if (script)
                ++count;
        }
    }
    if (count > kMaxStoredScripts) {
        char text[TrovException::kMessageSize];
        std::snprintf(text, sizeof text, "ScriptTrigger: too many scripts: %zu", count);
        throw TrovException(text);
    }
    out << static_cast<uint16_t>(count);
    for (const ScriptGroup *group : groups) {
        for (AbstractScript *script : group->getScripts()) {
            if (script)
                out << script;
            else
                platform::messageBeep();
        }
    }
}

void ScriptTrigger::read(ObjInputStream &in) {
    Subject::read(in);
    LoadingScope loading;
    groups.clear();
    owner = nullptr;
    if (in.getVersion() < kVersionWithScriptList) {
        int8_t storedEvent = 0;
        in >> storedEvent;
        event = static_cast<TriggerEvent>(storedEvent);
        return;
    }
    uint16_t count = 0;
    in >> count;
    for (uint16_t i = 0; i < count; ++i) {
        AbstractScript *script = readObjectAs<AbstractScript>(in);
        // Past the end of the data every entry reads as null: a damaged count must not become
        // one repair box per missing entry.
        if (!in.isOk())
            throw TrovException("ScriptTrigger: scripts: count beyond the end of the data");
        if (!script) {
            ScriptRepairNotice::nullScript();
            continue;
        }
        // A script this trigger holds already is refused by addScript with its own box.
        if (!findGroupOf(script) && !AbstractScript::mayTakeRead(in, *script))
            continue;
        addScript(script, nullptr, false);
    }
}

ScriptTrigger *readScriptTriggerRef(ObjInputStream &in) { return readObjectAs<ScriptTrigger>(in); }

void writeScriptTriggerRef(ObjOutputStream &out, const ScriptTrigger *trigger) { out << trigger; }
