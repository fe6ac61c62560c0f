#include "document/scripts/ScriptGroup.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/Actor.h"
#include "document/paths/IPathScript.h"
#include "document/production/ReadObjectTracker.h"
#include "document/scripts/AbstractScript.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/ModelVisitor.h"
#include "document/scripts/ScriptRepairNotice.h"
#include "document/scripts/TargetedScript.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <algorithm>

namespace {

// Instant action kinds that share a track although they differ: scene navigation, URLs,
// show/hide and the cycler frame steps. "Set text" (31) and "Set multiline text" (32) are no
// family.
struct KindFamily {
    uint8_t lo;
    uint8_t hi;
};
constexpr KindFamily kInstantFamilies[] = {{1, 5}, {21, 22}, {110, 111}, {52, 54}};

} // namespace

ScriptGroup::ScriptGroup(const AbstractScript *script)
    : continuous(script->isContinuous()), kind(script->getKind()), target(script->getTarget()) {}

ScriptGroup::~ScriptGroup() {
    // A track read from a file is no subject: the read's tracker must hear that it is gone.
    ReadObjectTracker::objectFreed(this);
    removeDuplicates();
    // Moves of waypoints are recorded against the path steps themselves: once they are gone an
    // undo would reach freed scripts, so the history goes with them.
    for (AbstractScript *script : scripts) {
        if (dynamic_cast<IPathScript *>(script)) {
            ChangeManager::dropHistory();
            break;
        }
    }
    while (!scripts.empty()) {
        AbstractScript *last = scripts.back();
        scripts.pop_back();
        last->setTrack(nullptr);
        last->destroy();
    }
}

void ScriptGroup::releaseScripts() {
    for (AbstractScript *script : scripts) {
        if (script->getTrack() == this)
            script->setTrack(nullptr);
    }
    scripts.clear();
}

bool ScriptGroup::accepts(bool isContinuous, uint8_t scriptKind, const Actor *scriptTarget) const {
    if (isContinuous != continuous)
        return false;
    if (scriptTarget != target)
        return false;
    if (scriptKind == kind)
        return true;
    if (continuous)
        return false;
    for (const KindFamily &family : kInstantFamilies) {
        if (kindsInRange(scriptKind, family.lo, family.hi))
            return true;
    }
    return false;
}

bool ScriptGroup::kindsInRange(uint8_t scriptKind, uint8_t lo, uint8_t hi) const {
    return scriptKind >= lo && scriptKind <= hi && kind >= lo && kind <= hi;
}

bool ScriptGroup::accept(ModelVisitor &visitor) {
    visitor.visitGroup(this);
    // Index walk: a visitor may not change the track, but must not make the walk overrun.
    for (size_t i = 0; i < scripts.size() && !visitor.isDone(); ++i)
        scripts[i]->accept(visitor);
    return visitor.isDone();
}

AbstractScript *ScriptGroup::removeScript(AbstractScript *script) {
    auto it = std::find(scripts.begin(), scripts.end(), script);
    if (it == scripts.end())
        return nullptr;
    AbstractScript *before = script->getPrevious();
    AbstractScript *after = script->getNext();
    if (after)
        after->setPrevious(before);
    if (before)
        before->setNext(after);
    scripts.erase(it);
    script->setTrack(nullptr);
    if (dynamic_cast<IPathScript *>(script))
        renumberWaypoints();
    return script;
}

bool ScriptGroup::deleteScript(AbstractScript *script) {
    // Sent the going-away notice like every destroyed subject: the sequencer's icons observe
    // scripts.
    if (AbstractScript *removed = removeScript(script)) {
        // As when the track goes: no recorded waypoint move may outlive its path step.
        if (dynamic_cast<IPathScript *>(removed))
            ChangeManager::dropHistory();
        removed->destroy();
    }
    return !scripts.empty();
}

void ScriptGroup::resetActivations() {
    for (AbstractScript *script : scripts) {
        if (auto *targeted = dynamic_cast<TargetedScript *>(script))
            targeted->resetActivation();
    }
}

std::string ScriptGroup::getName() const {
    if (continuous)
        return attributeName(kind);
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
        return "Scene Link";
    case 21:
    case 22:
        return "Goto URL";
    case 31:
    case 32:
        return "Set text";
    case 34:
        return "Set style";
    case 41:
        return "Set image";
    case 51:
        return "Set prefix";
    case 52:
        return "Goto frame";
    case 53:
        return "Cycler";
    case 54:
        return "Next frame";
    case 61:
        return "Set audio";
    case 63:
        return "Sound";
    case 101:
        return "Reset";
    case 102:
        return "Trails";
    case 110:
    case 111:
        return "Show/Hide";
    default:
        return "No desc!";
    }
}

void ScriptGroup::renumberWaypoints() {
    if (!continuous || kind != AttributeKind::Path)
        return;
    int16_t number = 1;
    for (AbstractScript *script : scripts) {
        if (auto *path = dynamic_cast<IPathScript *>(script))
            path->setWaypointNumber(number);
        ++number;
    }
}

void ScriptGroup::insertSorted(AbstractScript *script) {
    scripts.push_back(script);
    script->setTrack(this);
    std::stable_sort(
        scripts.begin(), scripts.end(),
        [](const AbstractScript *a, const AbstractScript *b) { return a->startsBefore(b); });
}

bool ScriptGroup::removeDuplicates() {
    std::vector<AbstractScript *> duplicates;
    for (size_t i = 0; i < scripts.size(); ++i) {
        if (std::find(scripts.begin(), scripts.begin() + static_cast<std::ptrdiff_t>(i),
                      scripts[i]) != scripts.begin() + static_cast<std::ptrdiff_t>(i))
            duplicates.push_back(scripts[i]);
    }
    if (duplicates.empty())
        return false;
    ScriptRepairNotice::duplicateInTrack();
    for (AbstractScript *duplicate : duplicates)
        scripts.erase(std::find(scripts.begin(), scripts.end(), duplicate));
    return true;
}

bool ScriptGroup::linkNeighbours(AbstractScript *script) {
    auto it = std::find(scripts.begin(), scripts.end(), script);
    if (it == scripts.end())
        return false;
    if (it != scripts.begin()) {
        AbstractScript *before = *(it - 1);
        script->setPrevious(before);
        before->setNext(script);
    }
    if (it + 1 != scripts.end()) {
        AbstractScript *after = *(it + 1);
        script->setNext(after);
        after->setPrevious(script);
    }
    return true;
}

bool ScriptGroup::holds(const AbstractScript *script) const {
    return std::find(scripts.begin(), scripts.end(), script) != scripts.end();
}

// ScriptGroup record (no writer of this system stores one; it is read for completeness):
//   continuous   bool
//   kind         uint8
//   scripts      uint16 count, then that many AbstractScript records
//   target       Actor reference
void ScriptGroup::write(ObjOutputStream &out) const {
    Pobject::write(out);
    out << continuous;
    out << kind;
    out << static_cast<uint16_t>(scripts.size());
    for (AbstractScript *script : scripts)
        out << script;
    out << target;
}

void ScriptGroup::read(ObjInputStream &in) {
    Pobject::read(in);
    in >> continuous;
    in >> kind;
    uint16_t count = 0;
    in >> count;
    for (uint16_t i = 0; i < count; ++i) {
        AbstractScript *script = readObjectAs<AbstractScript>(in);
        if (!in.isOk())
            throw TrovException("ScriptGroup: scripts: count beyond the end of the data");
        if (!script)
            continue;
        if (holds(script)) {
            ScriptRepairNotice::duplicateWhileLoading();
            continue;
        }
        if (!AbstractScript::mayTakeRead(in, *script))
            continue;
        insertSorted(script);
    }
    AbstractScript *before = nullptr;
    for (AbstractScript *script : scripts) {
        script->setPrevious(before);
        script->setNext(nullptr);
        if (before)
            before->setNext(script);
        before = script;
    }
    target = readObjectAs<Actor>(in);
}
