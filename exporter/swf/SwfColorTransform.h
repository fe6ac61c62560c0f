#pragma once
// A colour transform with alpha (the SWF CXFORMWITHALPHA record): per channel red, green, blue,
// alpha a multiplier (256 = 1.0) and an addition. Either set may be absent; the present terms
// share one width of at most 15 bits, so terms outside -16384 to 16383 are clamped and reported.

#include <array>
#include <cstdint>
#include <vector>

class SwfBitWriter;

class SwfColorTransform {
public:
    static constexpr int32_t kUnit = 256;

    // No terms: leaves every colour as it is.
    static SwfColorTransform identity() { return SwfColorTransform(); }
    static SwfColorTransform multiply(int32_t red, int32_t green, int32_t blue, int32_t alpha);

    SwfColorTransform &setMultiply(int32_t red, int32_t green, int32_t blue, int32_t alpha);
    SwfColorTransform &setAdd(int32_t red, int32_t green, int32_t blue, int32_t alpha);

    bool hasMultiply() const { return multiplying; }
    bool hasAdd() const { return adding; }
    const std::array<int32_t, 4> &multiplyTerms() const { return multiplyValues; }
    const std::array<int32_t, 4> &addTerms() const { return addValues; }

    // The present terms in stream order (multipliers, then additions); the shared width and the
    // written values both come from here.
    std::vector<int32_t> fields() const;
    void write(SwfBitWriter &out) const;

    bool operator==(const SwfColorTransform &other) const;
    bool operator!=(const SwfColorTransform &other) const { return !(*this == other); }

private:
    bool multiplying = false;
    bool adding = false;
    std::array<int32_t, 4> multiplyValues{kUnit, kUnit, kUnit, kUnit};
    std::array<int32_t, 4> addValues{0, 0, 0, 0};
};
