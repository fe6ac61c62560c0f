/*
 * Shares one static state; each call steps it by a multiply-add with 32-bit wraparound.
 */
#include "document/elements/RandomSource.h"

uint32_t RandomSource::state = 1;

int RandomSource::next() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

void RandomSource::seed(uint32_t value) { state = value; }
