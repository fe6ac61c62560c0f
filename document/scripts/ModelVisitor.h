#pragma once
// Base of every walk over the model. The design elements, triggers, tracks and scripts drive
// it through their accept operations, in one fixed order:
//   element: visitElement, then each trigger;
//   trigger: visitTrigger, then each track;  track: visitGroup, then each script in start order;
//   container: the element part, then each child back to front;
//   production: the element part, each scene (with the common layers it shows), then the
//   common background and foreground layers once more.
// A walk stops as soon as the visitor sets its done flag; every level checks it after each
// call. The flag is never cleared by a walk, so a visitor that has stopped stops every later
// walk at once.

#include "model/Visitor.h"

#include <cstdint>

class AbstractScript;
class DesignElement;
class ScriptGroup;
class ScriptTrigger;

class ModelVisitor : public Visitor {
public:
    static constexpr int16_t classId = 2700;

    ModelVisitor() = default;
    explicit ModelVisitor(ObjInputStream &in) : Visitor(in) {}

    int16_t getClassId() const override { return classId; }

    // The number of containers above the element (0 for one without a container).
    virtual int depthOf(const DesignElement *element) const;
    virtual void visitElement(DesignElement *element) {}
    virtual void visitTrigger(ScriptTrigger *trigger) {}
    virtual void visitGroup(ScriptGroup *group) {}
    virtual void visitScript(AbstractScript *script) {}
    // The production calls this after its scenes, before its last pass over the common
    // layers: what follows lies in no scene.
    virtual void leaveScenes() {}
};
