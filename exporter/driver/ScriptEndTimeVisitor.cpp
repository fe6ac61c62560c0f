#include "exporter/driver/ScriptEndTimeVisitor.h"

#include "document/scripts/AbstractScript.h"
#include "document/scripts/ScriptTrigger.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

void ScriptEndTimeVisitor::visitTrigger(ScriptTrigger *trigger) {
    collecting = static_cast<int8_t>(trigger->getEvent()) == event;
}

void ScriptEndTimeVisitor::visitScript(AbstractScript *script) {
    if (!collecting)
        return;
    const int32_t end = script->getEndTime();
    if (end > latestEnd)
        latestEnd = end;
}

// ScriptEndTimeVisitor record (no stream of this system holds one):
//   done        bool (Visitor part)
//   collecting  bool
//   latestEnd   int32 (ms)
//   event       int8 (TriggerEvent)
void ScriptEndTimeVisitor::write(ObjOutputStream &out) const {
    ModelVisitor::write(out);
    out << collecting;
    out << latestEnd;
    out << event;
}

void ScriptEndTimeVisitor::read(ObjInputStream &in) {
    ModelVisitor::read(in);
    in >> collecting;
    in >> latestEnd;
    in >> event;
}
