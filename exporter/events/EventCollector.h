#pragma once
// The event walk of an export: every design element gets an export record, and every targeted
// script that a mouse event (anything but the start of a scene) starts is filed under that
// event in the record of the element that owns it, while its target's record counts one more
// targeting script. Each record keeps its context: the scene, or the common layer, whose time
// is advanced while the element's event timelines are recorded.

#include "exporter/events/EventVisitorBase.h"

class ObjectExporterMap;
class Production;
class ScriptTrigger;

class EventCollector : public EventVisitorBase {
public:
    static constexpr int16_t classId = 12435;

    // production: whose common layers are contexts of their own (may be null).
    EventCollector(ObjectExporterMap &map, Production *production);
    explicit EventCollector(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    // context  object reference (DesignElement)
    // trigger  object reference (ScriptTrigger)
    // (none)   object reference, always null
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // A scene, a scene's layer (its scene) or a layer of its own (the common layers, and a
    // layer in no container) sets the context; a layer inside another container (a group)
    // leaves it as it is. The trigger is cleared; then the element's record.
    void visitElement(DesignElement *element) override;
    void visitTrigger(ScriptTrigger *trigger) override;
    void visitScript(AbstractScript *script) override;
    // A new record with the current context; an element that has a record already keeps it and
    // takes the context it is walked in.
    void addRecordFor(DesignElement *element) override;

    DesignElement *getContext() const { return context; }

private:
    ObjectExporterMap *map = nullptr; // not owned
    Production *production = nullptr; // not owned
    DesignElement *context = nullptr; // not owned
    ScriptTrigger *trigger = nullptr; // not owned
};
