#pragma once
// Turns the time window of an effect phase into ordinary scripts on generated actors: a copy of
// the target (primitive effects) or one text actor per letter (compound effects).

#include "document/effects/SingleOwner.h"
#include "trov/Pobject.h"

#include <cstdint>
#include <string>

class Actor;
class EffectScript;

class Effect : public Pobject, public SingleOwner {
public:
    static constexpr int16_t classId = 3300;
    // Directions: in, out, or taken from the owner script's phase.
    static constexpr uint8_t kIn = 0;
    static constexpr uint8_t kOut = 1;
    static constexpr uint8_t kFromPhase = 2;

    Effect() = default;
    explicit Effect(ObjInputStream &in) : Pobject(in) {}
    // Tells the read's tracker, which cannot watch a part that is no subject.
    ~Effect() override;
    Effect(const Effect &) = delete;
    Effect &operator=(const Effect &) = delete;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // Makes the generated actors of the owner script's phase and their scripts within
    // [start, end] (ms).
    virtual void apply(Actor *target, int32_t start, int32_t end) = 0;
    // The direction when it is in or out; from the phase, every phase but the arrival is out.
    virtual bool isOutgoing() const;
    virtual void setDirection(uint8_t value) { direction = value; }
    virtual EffectScript *getOwnerScript() const { return ownerScript; }
    virtual void setOwnerScript(EffectScript *script) { ownerScript = script; }
    virtual std::string getName() const = 0;

    uint8_t getDirection() const { return direction; }

private:
    uint8_t direction = kFromPhase;
    EffectScript *ownerScript = nullptr; // not owned
};
