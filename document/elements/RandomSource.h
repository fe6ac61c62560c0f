#pragma once
// The model's one random generator: values 0 to 32767, the range that jitter, effects and banner
// styles are written for. Our own linear congruential generator, so the sequence is the same on
// every platform and tests can seed it.

#include <cstdint>

class RandomSource {
public:
    static constexpr int kMax = 32767;

    // The next value, 0 to kMax.
    static int next();
    // Restarts the sequence; the process starts as if seeded with 1.
    static void seed(uint32_t value);

private:
    static uint32_t state;
};
