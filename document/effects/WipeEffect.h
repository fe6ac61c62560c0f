#pragma once
// A wipe effect: known from designs that hold one; it makes nothing, so the phase has no
// generated actors. It is made only by reading.

#include "document/effects/CompoundEffect.h"

class WipeEffect : public CompoundEffect {
public:
    static constexpr int16_t classId = 3313;

    explicit WipeEffect(ObjInputStream &in) : CompoundEffect(in) {}

    int16_t getClassId() const override { return classId; }
    void apply(Actor *, int32_t, int32_t) override {}
    std::string getName() const override { return "Wipe"; }
};
