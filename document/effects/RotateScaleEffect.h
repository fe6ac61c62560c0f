#pragma once
// Each letter shrinks from double size about its centre (or grows to it), fades and turns, the
// letters' windows overlapping in time.

#include "document/effects/CompoundEffect.h"

class FadeEffect;
class RotateEffect;
class SlideEffect;

class RotateScaleEffect : public CompoundEffect {
public:
    static constexpr int16_t classId = 5114;

    RotateScaleEffect();
    explicit RotateScaleEffect(ObjInputStream &in) : CompoundEffect(in) {}
    ~RotateScaleEffect() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    void apply(Actor *target, int32_t start, int32_t end) override;
    std::string getName() const override {
        return isOutgoing() ? "Rotate/Scale out" : "Rotate/Scale in";
    }

    uint8_t letterPercent = 50;
    int16_t degrees = 360;

private:
    SlideEffect *slide = nullptr;   // owned
    FadeEffect *fade = nullptr;     // owned
    RotateEffect *rotate = nullptr; // owned
};
