/*
 * A primitive effect whose only state beyond the primitive's window and profiles is the degrees,
 * written after them in its record.
 */
#pragma once
// Turns the actor by a number of degrees over the window.

#include "document/effects/PrimitiveEffect.h"

class RotateEffect : public PrimitiveEffect {
public:
    static constexpr int16_t classId = 3308;

    explicit RotateEffect(CompoundEffect *compound);
    explicit RotateEffect(ObjInputStream &in) : PrimitiveEffect(in) {}

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    std::string getName() const override { return "Rotate"; }
    void buildFor(Actor *actor, int32_t start, int32_t end) override;
    virtual int16_t getDegrees() const { return degrees; }
    virtual void setDegrees(int16_t value) { degrees = value; }

private:
    // Defaults to one full turn; as an int16 it holds -32768 to 32767.
    int16_t degrees = 360;
};
