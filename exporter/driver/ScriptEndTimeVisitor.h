#pragma once
// A walk that finds when the last script of one trigger event ends: the latest end time (ms) of
// every script filed under a trigger of that event, anywhere below the element walked. 0 when
// there is none. The export uses it to know how long a sprite that never ends must be sampled.

#include "document/scripts/ModelVisitor.h"
#include "document/scripts/TriggerEvent.h"

#include <cstdint>

class ScriptEndTimeVisitor : public ModelVisitor {
public:
    static constexpr int16_t classId = 2709;

    explicit ScriptEndTimeVisitor(TriggerEvent event) : event(static_cast<int8_t>(event)) {}
    explicit ScriptEndTimeVisitor(ObjInputStream &in) : ModelVisitor(in) {}
    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // Whether the scripts that follow belong to a trigger of the event.
    void visitTrigger(ScriptTrigger *trigger) override;
    // While collecting, raises the latest end to the script's end time.
    void visitScript(AbstractScript *script) override;

    int32_t endTime() const { return latestEnd; }

private:
    int8_t event = 0;
    bool collecting = false;
    int32_t latestEnd = 0;
};
