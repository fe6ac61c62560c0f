#include "document/scripts/AttributeScript.h"

#include "document/elements/Actor.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/ProfileCurve.h"
#include "document/scripts/ScriptProfile.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/Rounding.h"

#include <cstdio>

namespace {
// From this version the end time follows the attribute part and a profile byte is stored.
constexpr uint16_t kVersionWithProfile = 50;
// From this version the cycle word of a repeating profile is 16 bits with the diminish bit.
constexpr uint16_t kVersionWithCycleWord = 85;
// Before profiles were stored every script ran linearly once.
constexpr uint16_t kOldCycleWord = 1000;
// What a non-repeating script reads as its cycle word.
constexpr uint16_t kNonRepeatingCycleWord = 10000;
} // namespace

AttributeScript::AttributeScript(uint8_t kind) : kind(kind) {}

AttributeScript::AttributeScript(const AttributeScript &other)
    : TargetedScript(other), kind(other.kind), targetValue(other.targetValue),
      endTime(other.endTime), profileByte(other.profileByte), cycleWord(other.cycleWord) {}

std::string AttributeScript::getDescription() const {
    char text[96];
    switch (kind) {
    case AttributeKind::Intensity:
        std::snprintf(text, sizeof text, "Change intensity to %d%% (0%% = transparent)",
                      targetValue / 100);
        return text;
    case AttributeKind::Shadow:
        std::snprintf(text, sizeof text, "Change shadow to %d%% of height", targetValue);
        return text;
    case AttributeKind::Jitter:
        std::snprintf(text, sizeof text, "Change jitter to %d%% of height", targetValue);
        return text;
    case AttributeKind::Rotation:
        std::snprintf(text, sizeof text, "Rotate until %d degrees from initial orientation",
                      targetValue);
        return text;
    case AttributeKind::ArcSweepAngle:
        std::snprintf(text, sizeof text, "Set arc sweep angle to %d", targetValue);
        return text;
    default:
        return "?";
    }
}

void AttributeScript::setEndTime(int32_t ms) {
    if (ms != endTime)
        markSceneReplay();
    endTime = ms;
    changed();
}

bool AttributeScript::advanceTo(int32_t t) {
    if (!target)
        return false;
    if (t < startTime)
        return true;
    if (!activated) {
        activated = true;
        captureStartValue();
    }
    bool running = true;
    if (t >= endTime) {
        t = endTime;
        running = false;
    }
    applyValueAt(t);
    return running;
}

std::string AttributeScript::getKindName() const { return attributeName(kind); }

void AttributeScript::readAfterStartTime(ObjInputStream &in) {
    if (in.getVersion() < kVersionWithProfile)
        in >> endTime;
}

void AttributeScript::readAttributePart(ObjInputStream &in) {
    in >> kind;
    in >> targetValue;
}

void AttributeScript::writeAttributePart(ObjOutputStream &out) const {
    out << kind;
    out << targetValue;
}

void AttributeScript::applyValueAt(int32_t t) {
    if (!target)
        return;
    const int16_t value = static_cast<int16_t>(roundHalfUp(valueAt(startValue, targetValue, t)));
    target->setCurrentAttribute(kind, value);
}

void AttributeScript::captureStartValue() {
    if (target)
        startValue = target->getCurrentAttribute(kind);
}

float AttributeScript::valueAt(int16_t from, int16_t to, int32_t t) const {
    return evaluateCurve(from, to, startTime, endTime, t, profileByte, cycleWord);
}

uint8_t AttributeScript::getCurve() const { return profileByte & kProfileCurveMask; }

void AttributeScript::setProfile(const ScriptProfile &profile) {
    profile.pack(profileByte, cycleWord);
}

void AttributeScript::getProfile(ScriptProfile &profile) const {
    profile.unpack(profileByte, cycleWord);
}

int AttributeScript::getDirection() const {
    if (isRepeating())
        return 2;
    int16_t before = 0;
    if (const auto *previousScript = dynamic_cast<const AttributeScript *>(getPrevious()))
        before = previousScript->targetValue;
    else if (target)
        before = target->getCurrentAttribute(kind);
    return before >= targetValue ? 1 : 0;
}

bool AttributeScript::isRepeating() const { return (profileByte & kProfileRepeatingBit) != 0; }

void AttributeScript::setRepeating(bool on) {
    if (on)
        profileByte |= kProfileRepeatingBit;
    else
        profileByte &= static_cast<uint8_t>(~kProfileRepeatingBit);
}

void AttributeScript::setCycleLength(int32_t ms) {
    cycleWord = static_cast<uint16_t>((cycleWord & kCycleDiminishBit) | (ms & kCycleLengthMask));
}

int32_t AttributeScript::getCycleLength() const { return cycleWord & kCycleLengthMask; }

int16_t AttributeScript::getMaxValue() const { return attributeMaxValue(kind); }

// AttributeScript record (after the TargetedScript part; below 50 that part holds the end time
// between the start time and the absent target):
//   attribute part   kind uint8, target value int16 (writeAttributePart; colour and path
//                    scripts store none)
//   end time         int32 (ms)                             since 50
//   profile byte     uint8                                  since 50
//   cycle word       uint16, only when the profile byte's   since 85
//                    bit 7 is set
//   cycle word, old  int32, only when bit 7 is set; its     50 to 84
//                    low 15 bits are the cycle length, the
//                    diminish bit is cleared
// Writing always gives the newest form.
void AttributeScript::write(ObjOutputStream &out) const {
    TargetedScript::write(out);
    writeAttributePart(out);
    out << endTime;
    out << profileByte;
    if (profileByte & kProfileRepeatingBit)
        out << cycleWord;
}

void AttributeScript::read(ObjInputStream &in) {
    activated = false;
    startValue = 0;
    TargetedScript::read(in);
    readAttributePart(in);
    const uint16_t version = in.getVersion();
    if (version < kVersionWithProfile) {
        profileByte = 0;
        cycleWord = kOldCycleWord;
        return;
    }
    in >> endTime;
    in >> profileByte;
    if (!(profileByte & kProfileRepeatingBit)) {
        cycleWord = kNonRepeatingCycleWord;
    } else if (version >= kVersionWithCycleWord) {
        in >> cycleWord;
    } else {
        int32_t oldCycle = 0;
        in >> oldCycle;
        cycleWord = static_cast<uint16_t>(oldCycle & kCycleLengthMask);
    }
}
