#pragma once
// The three phases of an effect actor, stored as a byte.

#include <cstdint>

enum class EffectPhase : uint8_t {
    Arrival = 0,
    // Between arrival and departure: the actor stands still.
    View = 1,
    Departure = 2,
};
