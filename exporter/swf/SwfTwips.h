#pragma once
// A length or coordinate in twips, the movie's unit: 20 twips to a pixel. Only fromPixels turns a
// pixel value into twips, so a pixel cannot be passed where a twip is meant.

#include <cstdint>

class SwfTwips {
public:
    static constexpr int32_t kPerPixel = 20;

    constexpr SwfTwips() = default;
    constexpr explicit SwfTwips(int32_t twips) : amount(twips) {}

    // pixels × 20 rounded half up (to the next larger whole twip at exactly .5, so -0.025 px
    // gives 0 and 0.025 px gives 1); a result beyond the 32-bit range is clamped and reported.
    static SwfTwips fromPixels(double pixels);

    constexpr int32_t value() const { return amount; }

    // Sums and differences beyond the 32-bit range are clamped and reported.
    SwfTwips operator+(SwfTwips other) const;
    SwfTwips operator-(SwfTwips other) const;
    SwfTwips operator-() const;

    constexpr bool operator==(SwfTwips other) const { return amount == other.amount; }
    constexpr bool operator!=(SwfTwips other) const { return amount != other.amount; }
    constexpr bool operator<(SwfTwips other) const { return amount < other.amount; }

private:
    int32_t amount = 0;
};
