#pragma once
// Fades the actor in or out: at once (a Show or Hide action) or gradually (an intensity
// script between no intensity and the target's initial intensity).

#include "document/effects/PrimitiveEffect.h"

class FadeEffect : public PrimitiveEffect {
public:
    static constexpr int16_t classId = 3312;

    FadeEffect(CompoundEffect *compound, bool instant);
    explicit FadeEffect(ObjInputStream &in) : PrimitiveEffect(in) {}

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    std::string getName() const override;
    void buildFor(Actor *actor, int32_t start, int32_t end) override;
    // The intensity at the window's start (0) or end (1).
    virtual int16_t levelAt(int which) const;

    bool isInstant() const { return instant; }

private:
    bool instant = false;
};
