#include "document/paths/PathScript.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/Actor.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/DesignElement.h"
#include "document/elements/PositionChange.h"
#include "document/elements/SizeChange.h"
#include "document/files/FileKinds.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/ProfileCurve.h"
#include "document/scripts/ScriptProfile.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

namespace {
// From this version the waypoint is four 16-bit values followed by the vertical profile byte;
// before it four 32-bit values and no vertical profile.
constexpr uint16_t kVersionWithVerticalProfile = 50;
// From this version a repeating vertical profile stores its own cycle word.
constexpr uint16_t kVersionWithVerticalCycleWord = 85;
// The vertical cycle word of files that store none, and of a non-repeating vertical profile.
constexpr uint16_t kDefaultCycleWord = 1000;
} // namespace

PathScript::PathScript(int16_t x, int16_t y, int16_t width, int16_t height)
    : AttributeScript(AttributeKind::Path), waypointX(x), waypointY(y), waypointWidth(width),
      waypointHeight(height) {}

PathScript::PathScript(const PathScript &other)
    : AttributeScript(other), IPathScript(other), waypointX(other.waypointX),
      waypointY(other.waypointY), waypointWidth(other.waypointWidth),
      waypointHeight(other.waypointHeight), yProfileByte(other.yProfileByte),
      yCycleWord(other.yCycleWord) {}

PathScript::PathScript(ObjInputStream &in) : AttributeScript(in) {}

void PathScript::readAttributePart(ObjInputStream &) { kind = AttributeKind::Path; }

void PathScript::writeAttributePart(ObjOutputStream &) const {}

void PathScript::captureStartValue() {
    if (!target)
        return;
    // The steady position: jitter is a wobble drawn around it, and taken in here it would
    // shift the whole step by a random offset.
    int32_t x = 0;
    int32_t y = 0;
    target->getUnjitteredPositionInt(x, y);
    int32_t width = 0;
    int32_t height = 0;
    target->getCurrentSizeInt(width, height);
    startX = static_cast<int16_t>(x);
    startY = static_cast<int16_t>(y);
    startWidth = static_cast<int16_t>(width);
    startHeight = static_cast<int16_t>(height);
}

void PathScript::getWaypoint(int16_t &x, int16_t &y) const {
    x = waypointX;
    y = waypointY;
}

void PathScript::setWaypoint(int32_t x, int32_t y, int mode) {
    if (mode == kRecordChange)
        ChangeManager::instance()->add(new PositionChange(this, x - waypointX, y - waypointY));
    editmode::applyToPair(waypointX, waypointY, x, y, mode);
    changed();
    // A step on a track always has an owner; a free-standing one has nobody else to tell.
    if (owner)
        owner->changed();
}

void PathScript::getWaypointSize(int16_t &width, int16_t &height) const {
    width = waypointWidth;
    height = waypointHeight;
}

void PathScript::setWaypointSize(int32_t width, int32_t height, int mode) {
    if (mode == kRecordChange)
        ChangeManager::instance()->add(
            new SizeChange(this, width - waypointWidth, height - waypointHeight));
    editmode::applyToPair(waypointWidth, waypointHeight, width, height, mode);
    changed();
    if (owner)
        owner->changed();
}

void PathScript::setProfileBytes(uint8_t xByte, uint8_t yByte) {
    profileByte = xByte;
    yProfileByte = yByte;
}

uint8_t PathScript::getYCurve() const { return yProfileByte & kProfileCurveMask; }

void PathScript::setYProfile(const ScriptProfile &profile) {
    profile.pack(yProfileByte, yCycleWord);
}

void PathScript::getYProfile(ScriptProfile &profile) const {
    profile.unpack(yProfileByte, yCycleWord);
}

int32_t PathScript::getYCycleLength() const { return yCycleWord & kCycleLengthMask; }

void PathScript::setYCycleLength(int32_t ms) {
    yCycleWord = static_cast<uint16_t>((yCycleWord & kCycleDiminishBit) | (ms & kCycleLengthMask));
}

void PathScript::setYRepeating(bool on) {
    if (on)
        yProfileByte |= kProfileRepeatingBit;
    else
        yProfileByte &= static_cast<uint8_t>(~kProfileRepeatingBit);
}

bool PathScript::isYRepeating() const { return (yProfileByte & kProfileRepeatingBit) != 0; }

void PathScript::getStartPosition(int16_t &x, int16_t &y) const {
    x = startX;
    y = startY;
}

void PathScript::getStartSize(int16_t &width, int16_t &height) const {
    width = startWidth;
    height = startHeight;
}

// PathScript and WaypointScript record (the AttributeScript record with an empty attribute
// part, then):
//   waypoint x, y, width, height   int32 each, kept in 16 bits          below 50
//   waypoint x                     int16; player files: plus the x of   since 50
//                                  the target's container's absolute
//                                  position (0 without one)
//   waypoint y                     int16; player files: plus that y     since 50
//   waypoint width, height         int16 each                           since 50
//   vertical profile byte          uint8                                since 50
//   vertical cycle word            uint16, only when the vertical       since 85
//                                  profile byte's bit 7 is set
// Below 50 the vertical profile reads as byte 0 and word 1000; versions 50 to 84 take the
// horizontal cycle word as read, and from 85 a non-repeating vertical profile reads word 1000.
// Writing always gives the newest form; the waypoint number is not stored.
void PathScript::write(ObjOutputStream &out) const {
    AttributeScript::write(out);
    int16_t storedX = waypointX;
    int16_t storedY = waypointY;
    if (out.getFileId() == kPlayerFileId && target && target->getContainer()) {
        int16_t containerX = 0;
        int16_t containerY = 0;
        target->getContainer()->getAbsolutePosition(containerX, containerY);
        storedX = static_cast<int16_t>(storedX + containerX);
        storedY = static_cast<int16_t>(storedY + containerY);
    }
    out << storedX;
    out << storedY;
    out << waypointWidth;
    out << waypointHeight;
    out << yProfileByte;
    if (yProfileByte & kProfileRepeatingBit)
        out << yCycleWord;
}

void PathScript::read(ObjInputStream &in) {
    startX = startY = startWidth = startHeight = 0;
    waypointNumber = 0;
    AttributeScript::read(in);
    const uint16_t version = in.getVersion();
    if (version < kVersionWithVerticalProfile) {
        int32_t oldX = 0, oldY = 0, oldWidth = 0, oldHeight = 0;
        in >> oldX;
        in >> oldY;
        in >> oldWidth;
        in >> oldHeight;
        waypointX = static_cast<int16_t>(oldX);
        waypointY = static_cast<int16_t>(oldY);
        waypointWidth = static_cast<int16_t>(oldWidth);
        waypointHeight = static_cast<int16_t>(oldHeight);
        yProfileByte = 0;
        yCycleWord = kDefaultCycleWord;
        return;
    }
    in >> waypointX;
    in >> waypointY;
    in >> waypointWidth;
    in >> waypointHeight;
    in >> yProfileByte;
    if (version < kVersionWithVerticalCycleWord)
        yCycleWord = cycleWord;
    else if (yProfileByte & kProfileRepeatingBit)
        in >> yCycleWord;
    else
        yCycleWord = kDefaultCycleWord;
}

PathScript *readPathScriptRef(ObjInputStream &in) { return readObjectAs<PathScript>(in); }

void writePathScriptRef(ObjOutputStream &out, const PathScript *script) { out << script; }
