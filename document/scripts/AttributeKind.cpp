/*
 * Maps attribute kinds to display names and to the largest values they take.
 */
#include "document/scripts/AttributeKind.h"

#include <cstdio>

std::string attributeName(int kind) {
    switch (kind) {
    case AttributeKind::Path:
        return "Path";
    case AttributeKind::Color:
        return "Color";
    case AttributeKind::Intensity:
        return "Intensity";
    case AttributeKind::Shadow:
        return "Shadow";
    case AttributeKind::Jitter:
        return "Jitter";
    case AttributeKind::FontHeight:
        return "Font Height";
    case AttributeKind::Rotation:
        return "Rotation";
    case AttributeKind::ArcSweepAngle:
        return "Arc Sweep Angle";
    case AttributeKind::Effect:
        return "Effect";
    default:
        break;
    }
    // 48 bytes hold the prefix plus any int's sign and digits, so nothing is cut off; kind 9 gives
    // "Unknown attribute 9".
    char text[48];
    std::snprintf(text, sizeof text, "Unknown attribute %d", kind);
    return text;
}

int16_t attributeMaxValue(int kind) {
    switch (kind) {
    case AttributeKind::Shadow:
    case AttributeKind::Jitter:
        return 100;
    case AttributeKind::FontHeight:
        return 127;
    case AttributeKind::Rotation:
    case AttributeKind::ArcSweepAngle:
        return 360;
    // Intensity (0 to 10000) lands here, as do Path, Color, Effect and unknown kinds.
    default:
        return 10000;
    }
}
