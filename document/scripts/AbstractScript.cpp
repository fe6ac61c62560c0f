/*
 * Implements the parts every script shares: the walk hook, the target and order tests, the
 * reference forms and the read-time check; subclasses supply the times, target and owner.
 */
#include "document/scripts/AbstractScript.h"

#include "document/elements/Actor.h"
#include "document/scripts/ModelVisitor.h"
#include "document/scripts/ScriptRepairNotice.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

bool AbstractScript::accept(ModelVisitor &visitor) {
    visitor.visitScript(this);
    return visitor.isDone();
}

bool AbstractScript::usesActor(const Actor *actor, bool excludeOwner) const {
    if (getTarget() != actor)
        return false;
    // With a null actor and excludeOwner, a script with no owner is also excluded, because a null
    // owner equals the null actor.
    if (excludeOwner && getOwner() == static_cast<const DesignElement *>(actor))
        return false;
    return true;
}

bool AbstractScript::startsBefore(const AbstractScript *other) const {
    return getStartTime() < other->getStartTime();
}

AbstractScript *readAbstractScriptRef(ObjInputStream &in) {
    return readObjectAs<AbstractScript>(in);
}

void writeAbstractScriptRef(ObjOutputStream &out, const AbstractScript *script) { out << script; }

bool AbstractScript::mayTakeRead(ObjInputStream &in, const AbstractScript &script) {
    if (script.getTrack() || script.getOwner() || in.isBeingRead(&script)) {
        ScriptRepairNotice::sharedScript();
        return false;
    }
    return true;
}
