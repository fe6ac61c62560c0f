#pragma once
// One phase of an effect actor (arrival, view or departure): a bar on the effect actor's Start
// of Scene time line whose start and end are time anchor handles chained to the other phases.
// It never runs: it is the editable description from which the effect actor generates actors.
//
// A phase read from a file belongs to the effect actor only once that actor's record confirms
// it (attachTo); until then it has no owner, and a phase that stays unconfirmed keeps its times
// fixed (resolveReferences), so it never depends on anchors that other objects own.

#include "document/effects/EffectPhase.h"
#include "document/scripts/AbstractScript.h"

#include <vector>

class Effect;
class EffectActor;
class TimeAnchorHandle;

class EffectScript : public AbstractScript {
public:
    static constexpr int16_t classId = 3303;
    static constexpr uint8_t kKind = 127;

    // Takes over both handles; starts with a new NoEffect.
    EffectScript(EffectActor *effectActor, EffectPhase phase, TimeAnchorHandle *start,
                 TimeAnchorHandle *end);
    explicit EffectScript(ObjInputStream &in) : AbstractScript(in) {}
    ~EffectScript() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // The effect's name, or "No effect".
    std::string getDescription() const override;
    int32_t getStartTime() const override;
    // Set through the handle's rules; the effect actor then regenerates.
    void setStartTime(int32_t ms) override;
    int32_t getEndTime() const override;
    void setEndTime(int32_t ms) override;
    uint8_t getKind() const override { return kKind; }
    Actor *getTarget() const override;
    void setTarget(Actor *) override {}
    DesignElement *getOwner() const override;
    void setOwner(DesignElement *) override {}
    bool isContinuous() const override { return true; }
    // A phase no effect actor confirmed fixes its times here (see above).
    void resolveReferences() override;

    // Applies the effect over the phase's window and hands its actors to the effect actor's
    // container of generated actors, each hidden before and after the phase.
    virtual void generate(Actor *target);
    virtual EffectPhase getPhase() const { return phase; }
    // The phase's length: the offset of a relative end, or start + value for an absolute one.
    virtual void setEndAnchorValue(int32_t value);
    // Deletes the current effect; null stands for a new NoEffect. The script owns the effect.
    virtual void setEffect(Effect *value);
    virtual Effect *getEffect() const { return effect; }
    virtual EffectActor *getEffectActor() const { return effectActor; }
    virtual TimeAnchorHandle *getStartHandle() const { return startHandle; }
    virtual TimeAnchorHandle *getEndHandle() const { return endHandle; }
    // Replaces the pointer; the old handle is left to the caller.
    virtual void setStartHandle(TimeAnchorHandle *handle) { startHandle = handle; }
    virtual void placeholder() {}

    // The actors of the last generation (owned by the generated container once generated).
    std::vector<Actor *> &getGeneratedActors() { return generatedActors; }
    // The effect actor named by the script's record, before any confirmation.
    EffectActor *getStoredEffectActor() const { return storedEffectActor; }
    // The effect actor's record confirms the phase as its own.
    void attachTo(EffectActor *owner);

private:
    std::vector<Actor *> generatedActors;
    EffectPhase phase = EffectPhase::Arrival;
    EffectActor *effectActor = nullptr;       // not owned
    EffectActor *storedEffectActor = nullptr; // not owned; only compared
    Effect *effect = nullptr;                 // owned
    TimeAnchorHandle *startHandle = nullptr;  // owned
    TimeAnchorHandle *endHandle = nullptr;    // owned
};
