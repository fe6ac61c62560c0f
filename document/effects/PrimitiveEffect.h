#pragma once
// An effect on one actor: a copy of the target when it stands alone as a phase's effect, or a
// letter when it is a part of a compound effect, which calls it once per letter with a window
// of its own. Its scripts run within a window given in percent of the span; an out effect's
// window is the in window mirrored at the middle of the span.

#include "document/effects/Effect.h"
#include "document/scripts/ScriptProfile.h"

class AttributeScript;
class CompoundEffect;

class PrimitiveEffect : public Effect {
public:
    static constexpr int16_t classId = 3318;

    explicit PrimitiveEffect(CompoundEffect *compound);
    explicit PrimitiveEffect(ObjInputStream &in) : Effect(in) {}

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    void apply(Actor *target, int32_t start, int32_t end) override;
    // Its own owner script when set, else the compound's.
    EffectScript *getOwnerScript() const override;

    virtual bool isStandalone() const { return compound == nullptr; }
    virtual void buildFor(Actor *actor, int32_t start, int32_t end) = 0;
    virtual int32_t getStartPercent() const { return startPercent; }
    virtual int32_t getEndPercent() const { return endPercent; }
    virtual void setStartPercent(int32_t value) { startPercent = value; }
    virtual void setEndPercent(int32_t value) { endPercent = value; }
    virtual ScriptProfile &getProfile() { return profile; }
    virtual ScriptProfile &getSecondProfile() { return secondProfile; }
    const ScriptProfile &getProfile() const { return profile; }
    const ScriptProfile &getSecondProfile() const { return secondProfile; }
    // Offsets of the window's start and end from the start of a span of `span` ms; percents
    // outside 0 to 100 count as their nearest bound.
    virtual int32_t windowStart(int32_t span) const;
    virtual int32_t windowEnd(int32_t span) const;

    CompoundEffect *getCompound() const { return compound; }
    // A compound adopting a part read from a file: the part reaches the owner script through
    // the compound from now on.
    void attachToCompound(CompoundEffect *owner);

protected:
    // Gives the script the window of [start, end], the profile and the actor as its target,
    // and files it under the actor's Start of Scene trigger.
    void addWindowScript(Actor *actor, AttributeScript *script, int32_t start, int32_t end);
    // The initial intensity of the effect actor's target (opaque when there is no owner
    // script to find it through).
    int16_t targetIntensity() const;

private:
    ScriptProfile profile;
    ScriptProfile secondProfile;
    int32_t startPercent = 0;
    int32_t endPercent = 100;
    CompoundEffect *compound = nullptr; // not owned: the compound owns its parts
};
