#pragma once
// The letters appear one by one (or vanish, the last letter first).

#include "document/effects/CompoundEffect.h"

class FadeEffect;

class TypewriterEffect : public CompoundEffect {
public:
    static constexpr int16_t classId = 4309;

    TypewriterEffect();
    explicit TypewriterEffect(ObjInputStream &in) : CompoundEffect(in) {}
    ~TypewriterEffect() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    void apply(Actor *target, int32_t start, int32_t end) override;
    std::string getName() const override {
        return isOutgoing() ? "Typewriter erase" : "Typewriter";
    }

private:
    FadeEffect *instantFade = nullptr; // owned
    // Kept and stored; the letters switch at once.
    FadeEffect *gradualFade = nullptr; // owned
};
