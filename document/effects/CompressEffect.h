#pragma once
// The letters gather from a wide row into the text (or spread out to it).

#include "document/effects/CompoundEffect.h"

class SlideEffect;

class CompressEffect : public CompoundEffect {
public:
    static constexpr int16_t classId = 4511;
    // Where the wide row starts: centred on the text, ending at its right, else after its left.
    static constexpr uint8_t kCentred = 1;
    static constexpr uint8_t kRightAligned = 2;

    CompressEffect();
    explicit CompressEffect(ObjInputStream &in) : CompoundEffect(in) {}
    ~CompressEffect() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    void apply(Actor *target, int32_t start, int32_t end) override;
    std::string getName() const override { return isOutgoing() ? "Decompress" : "Compress"; }

    // Distance between the letters in the row, in letter heights.
    int32_t spacingFactor = 7;
    uint8_t alignment = kCentred;

private:
    SlideEffect *slide = nullptr; // owned
};
