#include "document/scripts/TargetedScript.h"

#include "document/elements/Actor.h"
#include "document/elements/DesignElement.h"
#include "document/files/FileKinds.h"
#include "document/production/ClipboardActorSet.h"
#include "document/production/ProductionManager.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <limits>

namespace {
// Files before this version carry no target reference (the element's record sets it).
constexpr uint16_t kVersionWithTarget = 50;
} // namespace

TargetedScript::TargetedScript(const TargetedScript &other)
    : AbstractScript(other), startTime(other.startTime), target(other.target), owner(nullptr) {}

TargetedScript::~TargetedScript() { leaveActiveList(); }

void TargetedScript::leaveActiveList() {
    if (DesignElement *holder = activeHolder)
        holder->forgetActiveScript(this);
    activeHolder = nullptr;
}

void TargetedScript::setStartTime(int32_t ms) {
    const int32_t before = startTime;
    startTime = ms;
    if (const AbstractScript *before = getPrevious()) {
        const int32_t previousEnd = before->getEndTime();
        if (ms < previousEnd)
            startTime =
                previousEnd == std::numeric_limits<int32_t>::max() ? previousEnd : previousEnd + 1;
    }
    // A retimed step runs at another time: the scene is played again before it is next shown.
    if (startTime != before)
        markSceneReplay();
    changed();
}

// TargetedScript record (after the Subject part, which is empty):
//   start time   int32 (ms)
//   (hook)       whatever readAfterStartTime reads; nothing is written here
//   target       Actor reference, null allowed    read since 50
// On the copied-actor stream the target is written as null unless it is among the copied
// actors (or inside one), so a copy never refers to an actor outside it.
void TargetedScript::write(ObjOutputStream &out) const {
    AbstractScript::write(out);
    out << startTime;
    const Actor *written = target;
    if (out.getFileId() == kCopyFileId) {
        const ClipboardActorSet *copied = getClipboardActorSet();
        if (!copied || !target || !copied->contains(target))
            written = nullptr;
    }
    out << written;
}

void TargetedScript::read(ObjInputStream &in) {
    AbstractScript::read(in);
    owner = nullptr;
    in >> startTime;
    readAfterStartTime(in);
    target = nullptr;
    if (in.getVersion() >= kVersionWithTarget)
        target = readObjectAs<Actor>(in);
}

TargetedScript *readTargetedScriptRef(ObjInputStream &in) {
    return readObjectAs<TargetedScript>(in);
}

void writeTargetedScriptRef(ObjOutputStream &out, const TargetedScript *script) { out << script; }
