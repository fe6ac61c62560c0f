/*
 * Holds the out-of-line parts of the script test helpers: TestAction's stream record, a builder
 * for attribute scripts, and the class factory the stream tests install so records read back as
 * real objects.
 */
#include "ScriptTestSupport.h"

#include "document/elements/Actor.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

// The base fields go first and kind last; read takes them in the same order, and the byte layout
// in the stream tests pins that order down.
void TestAction::write(ObjOutputStream &out) const {
    TargetedScript::write(out);
    out << kind;
}

void TestAction::read(ObjInputStream &in) {
    TargetedScript::read(in);
    in >> kind;
}

AttributeScript *makeAttribute(uint8_t kind, int32_t start, int32_t end, int16_t value,
                               Actor *target) {
    auto *script = new AttributeScript(kind);
    script->setStartTime(start);
    script->setEndTime(end);
    script->setTargetValue(value);
    script->setTarget(target);
    return script;
}

// Maps a class id from the stream to a reading constructor; any other id yields nullptr. Records
// that the tests write under the ScriptTrigger or ScriptGroup id come back as those classes.
Pobject *scriptTestFactory(int16_t classId, ObjInputStream &in) {
    switch (classId) {
    case Actor::classId:
        return new Actor(in);
    case AttributeScript::classId:
        return new AttributeScript(in);
    case ScriptTrigger::classId:
        return new ScriptTrigger(in);
    case ScriptGroup::classId:
        return new ScriptGroup(in);
    case TestAction::classId:
        return new TestAction(in);
    default:
        return nullptr;
    }
}
