#pragma once
// The letters fly in from a row high above the text, one after another (or fly up to it).

#include "document/effects/CompoundEffect.h"

class FadeEffect;
class SlideEffect;

class FlyEffect : public CompoundEffect {
public:
    static constexpr int16_t classId = 4913;

    FlyEffect();
    explicit FlyEffect(ObjInputStream &in) : CompoundEffect(in) {}
    ~FlyEffect() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    void apply(Actor *target, int32_t start, int32_t end) override;
    std::string getName() const override { return isOutgoing() ? "Fly out" : "Fly in"; }

    uint8_t staggerPercent = 50;
    // Distance between the letters in the row, in letter heights.
    double spacingFactor = 1.0;
    uint8_t fadePercent = 5;

private:
    SlideEffect *slide = nullptr; // owned
    FadeEffect *fade = nullptr;   // owned
};
