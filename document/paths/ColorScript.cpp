#include "document/paths/ColorScript.h"

#include "document/elements/ColoredActor.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/ProfileCurve.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/Rounding.h"

#include <cstdio>

ColorScript::ColorScript() : AttributeScript(AttributeKind::Color) {}

ColorScript::ColorScript(const ColorScript &other)
    : AttributeScript(other), targetColor(other.targetColor) {}

ColorScript::ColorScript(ObjInputStream &in) : AttributeScript(in) {}

std::string ColorScript::getDescription() const {
    const uint32_t rgb = ColoredActor::toRgb(targetColor);
    char text[64];
    std::snprintf(text, sizeof text, "Set color to RGB(%d, %d, %d)", int(rgb & 0xFF),
                  int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
    return text;
}

void ColorScript::readAttributePart(ObjInputStream &) { kind = AttributeKind::Color; }

void ColorScript::writeAttributePart(ObjOutputStream &) const {}

void ColorScript::applyValueAt(int32_t t) {
    // The record only promises an actor: a target without a colour has nothing to change.
    auto *colored = dynamic_cast<ColoredActor *>(target);
    if (!colored)
        return;
    colored->setCurrentColor(colorAt(startColor, targetColor, t));
}

void ColorScript::captureStartValue() {
    if (auto *colored = dynamic_cast<ColoredActor *>(target))
        startColor = colored->getCurrentColor();
}

uint32_t ColorScript::colorAt(uint32_t from, uint32_t to, int32_t t) const {
    const uint32_t fromRgb = ColoredActor::toRgb(from);
    const uint32_t toRgb = ColoredActor::toRgb(to);
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const auto fromChannel = static_cast<int16_t>((fromRgb >> shift) & 0xFF);
        const auto toChannel = static_cast<int16_t>((toRgb >> shift) & 0xFF);
        const int value = roundHalfUp(
            evaluateCurve(fromChannel, toChannel, startTime, endTime, t, profileByte, cycleWord));
        result |= (static_cast<uint32_t>(value) & 0xFF) << shift;
    }
    return result;
}

// ColorScript record (the AttributeScript record with an empty attribute part):
//   AttributeScript part   start time, target, end time, profile byte, cycle word as
//                          that record's versions give them
//   target colour          uint32, a system colour written resolved to RGB
void ColorScript::write(ObjOutputStream &out) const {
    AttributeScript::write(out);
    out << ColoredActor::toRgb(targetColor);
}

void ColorScript::read(ObjInputStream &in) {
    startColor = 0;
    AttributeScript::read(in);
    in >> targetColor;
}
