#pragma once
// The letters fly in from points scattered on an arc above the text (implode), or scatter out
// to them (explode). The scatter comes from the project's seedable random source.

#include "document/effects/CompoundEffect.h"

class FadeEffect;
class SlideEffect;

class ExImplodeEffect : public CompoundEffect {
public:
    static constexpr int16_t classId = 4106;

    ExImplodeEffect();
    explicit ExImplodeEffect(ObjInputStream &in) : CompoundEffect(in) {}
    ~ExImplodeEffect() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    void apply(Actor *target, int32_t start, int32_t end) override;
    std::string getName() const override { return isOutgoing() ? "Explode" : "Implode"; }

    int32_t radius = 100;
    int32_t fadePercent = 20;

private:
    SlideEffect *slide = nullptr; // owned
    FadeEffect *fade = nullptr;   // owned
};
