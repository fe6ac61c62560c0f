#pragma once
// Base of every script that acts on a target actor when the model is played: the start time,
// the target and the owner, and the play step advanceTo.
//
// Time model: an element's reset empties the active lists; activating a trigger event appends
// each targeted script of that event, once, to its target's active list; advancing the target
// to a time t calls advanceTo(t) on every listed script in list order and drops the ones that
// answer false. A listed script knows the element whose list holds it (its active holder), so
// that a script that leaves the model - destroyed, or removed from its trigger - also leaves
// that list and no list keeps a pointer to a freed script.

#include "document/scripts/AbstractScript.h"

#include <cstdint>
#include <string>

class TargetedScript : public AbstractScript {
public:
    static constexpr int16_t classId = 1122;

    TargetedScript() = default;
    // A copy is in no active list and belongs to no trigger: only the design values are copied.
    TargetedScript(const TargetedScript &other);
    explicit TargetedScript(ObjInputStream &in) : AbstractScript(in) {}
    // Leaves the active list that holds the script, if any.
    ~TargetedScript() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // Every concrete script describes itself.
    std::string getDescription() const override = 0;

    int32_t getStartTime() const override { return startTime; }
    // Keeps the start after the end of the previous script of the track (its end + 1); a start
    // equal to that end stays. Marks the design as changed.
    void setStartTime(int32_t ms) override;
    // An instant script ends where it starts.
    int32_t getEndTime() const override { return startTime; }
    void setEndTime(int32_t) override {}
    Actor *getTarget() const override { return target; }
    void setTarget(Actor *actor) override { target = actor; }
    DesignElement *getOwner() const override { return owner; }
    void setOwner(DesignElement *element) override { owner = element; }
    bool isContinuous() const override { return false; }
    void resolveReferences() override {}

    // The play step at time t (ms); true while the script is still running.
    virtual bool advanceTo(int32_t t) = 0;
    // Forgets play-time state captured by the script; nothing here.
    virtual void resetActivation() {}
    // The name of the script kind; the sequencer titles its dialog with it and " Action".
    virtual std::string getKindName() const { return std::string(); }
    // Called by read between the start time and the target reference; reads nothing here.
    virtual void readAfterStartTime(ObjInputStream &in) {}

    // The element whose active list holds the script, or null. Maintained by the element's list
    // operations; never stored.
    DesignElement *getActiveHolder() const { return activeHolder; }
    void setActiveHolder(DesignElement *element) { activeHolder = element; }
    // Takes the script out of the active list that holds it, if any.
    void leaveActiveList();

protected:
    int32_t startTime = 0;          // ms after the trigger event
    Actor *target = nullptr;        // not owned
    DesignElement *owner = nullptr; // not owned; the element whose trigger holds the script

private:
    DesignElement *activeHolder = nullptr; // not owned
};

// Reference forms that keep an object only when it is a TargetedScript (else null).
TargetedScript *readTargetedScriptRef(ObjInputStream &in);
void writeTargetedScriptRef(ObjOutputStream &out, const TargetedScript *script);
