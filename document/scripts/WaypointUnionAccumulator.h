#pragma once
// The rectangle covered by an element's path under one trigger event: the union of the
// waypoint rectangles of the path scripts of that event's trigger, relative to the element's
// container. (0, 0, 0, 0) when there are none.

#include "document/elements/ModelRect.h"
#include "document/scripts/ModelVisitor.h"
#include "document/scripts/TriggerEvent.h"

class WaypointUnionAccumulator : public ModelVisitor {
public:
    static constexpr int16_t classId = 2716;

    explicit WaypointUnionAccumulator(TriggerEvent event) : event(event) {}
    explicit WaypointUnionAccumulator(ObjInputStream &in) : ModelVisitor(in) {}

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    void visitTrigger(ScriptTrigger *trigger) override;
    void visitScript(AbstractScript *script) override;

    ModelRect getExtent() const { return extent; }

private:
    ModelRect extent;
    TriggerEvent event = TriggerEvent::StartOfScene;
    bool collecting = false; // the trigger being walked has the wanted event
};
