#pragma once
// The attribute that a continuous script changes. Stored as an unsigned byte; a script's kind
// (AbstractScript::getKind) shares the byte with the instant action kinds, so the values are
// plain constants rather than a closed enumeration.

#include <cstdint>
#include <string>

namespace AttributeKind {
constexpr uint8_t Path = 1;
constexpr uint8_t Color = 2;
constexpr uint8_t Intensity = 3; // 0 transparent to 10000 opaque
constexpr uint8_t Shadow = 4;    // percent of the height
constexpr uint8_t Jitter = 5;    // percent of the height
constexpr uint8_t FontHeight = 6;
constexpr uint8_t Rotation = 7;      // degrees from the initial orientation
constexpr uint8_t ArcSweepAngle = 8; // degrees
constexpr uint8_t Shown = 9;         // 1 shown, 0 hidden; set only by the show and hide actions
constexpr uint8_t Effect = 127;      // an effect phase of an effect actor
} // namespace AttributeKind

// The name of an attribute kind; "Unknown attribute <n>" for a value without one (9 included).
std::string attributeName(int kind);
// The largest value an attribute of the kind takes.
int16_t attributeMaxValue(int kind);
