#pragma once
// Each letter hops up and down a few times, the letters starting one after another; the whole
// text fades in at the start of the phase (or out at its end).

#include "document/effects/CompoundEffect.h"

class FadeEffect;
class SlideEffect;

class WaveEffect : public CompoundEffect {
public:
    static constexpr int16_t classId = 4712;

    WaveEffect();
    explicit WaveEffect(ObjInputStream &in) : CompoundEffect(in) {}
    ~WaveEffect() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    void apply(Actor *target, int32_t start, int32_t end) override;
    std::string getName() const override { return isOutgoing() ? "Wave out" : "Wave in"; }

    uint8_t staggerPercent = 25;
    int16_t waveCount = 3;
    uint8_t fadePercent = 5;

    FadeEffect *getFade() const { return fade; }
    SlideEffect *getSlide() const { return slide; }

private:
    FadeEffect *fade = nullptr;   // owned
    SlideEffect *slide = nullptr; // owned
};
