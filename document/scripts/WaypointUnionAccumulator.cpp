#include "document/scripts/WaypointUnionAccumulator.h"

#include "document/paths/IPathScript.h"
#include "document/scripts/AbstractScript.h"
#include "document/scripts/ScriptTrigger.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>

void WaypointUnionAccumulator::visitTrigger(ScriptTrigger *trigger) {
    collecting = trigger->getEvent() == event;
}

void WaypointUnionAccumulator::visitScript(AbstractScript *script) {
    if (!collecting)
        return;
    const auto *path = dynamic_cast<const IPathScript *>(script);
    if (!path)
        return;
    int16_t x = 0, y = 0, width = 0, height = 0;
    path->getWaypoint(x, y);
    path->getWaypointSize(width, height);
    ModelRect r;
    r.left = x;
    r.top = y;
    r.right = x + width;
    r.bottom = y + height;
    // An empty extent is replaced by r as it stands, even when r itself is empty or inverted.
    if (extent.left < extent.right && extent.top < extent.bottom) {
        extent.left = std::min(extent.left, r.left);
        extent.top = std::min(extent.top, r.top);
        extent.right = std::max(extent.right, r.right);
        extent.bottom = std::max(extent.bottom, r.bottom);
    } else {
        extent = r;
    }
}

// WaypointUnionAccumulator record (no stream of this system holds one):
//   done         bool (Visitor part)
//   event        int8
//   collecting   bool
// The extent is not stored.
void WaypointUnionAccumulator::write(ObjOutputStream &out) const {
    ModelVisitor::write(out);
    out << static_cast<int8_t>(event);
    out << collecting;
}

void WaypointUnionAccumulator::read(ObjInputStream &in) {
    ModelVisitor::read(in);
    int8_t storedEvent = 0;
    in >> storedEvent;
    event = static_cast<TriggerEvent>(storedEvent);
    in >> collecting;
    extent = ModelRect();
}
