#pragma once
// A phase without an effect. Standing alone it still leaves one copy of the target, which the
// effect actor shows for the phase's whole window.

#include "document/effects/PrimitiveEffect.h"

class NoEffect : public PrimitiveEffect {
public:
    static constexpr int16_t classId = 3321;

    explicit NoEffect(CompoundEffect *compound) : PrimitiveEffect(compound) {}
    explicit NoEffect(ObjInputStream &in) : PrimitiveEffect(in) {}

    int16_t getClassId() const override { return classId; }
    std::string getName() const override { return "No effect"; }
    void buildFor(Actor *, int32_t, int32_t) override {}
};
