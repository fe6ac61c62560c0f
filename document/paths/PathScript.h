#pragma once
// One step of an actor's path: a waypoint (where the target's top-left corner arrives,
// relative to the target's container) and the size reached there, with a second profile for
// the vertical direction. The inherited profile drives x and width, the vertical one y and
// height. This is the stored base of the path step and what the stage's waypoint icons, the
// path extent and the track numbering work on; WaypointScript is the step that is played.
//
// Units: pixels in 16 bits; player files store waypoints absolute (plus the absolute position
// of the target's container).

#include "document/elements/EditMode.h"
#include "document/paths/IPathScript.h"
#include "document/scripts/AttributeScript.h"

#include <cstdint>

class PathScript : public AttributeScript, public IPathScript {
public:
    static constexpr int16_t classId = 1109;

    // Edit modes of setWaypoint and setWaypointSize, as those of the actor's setters.
    static constexpr int kRecordChange = editmode::kRecordChange;
    static constexpr int kSubtract = editmode::kSubtract;
    static constexpr int kAdd = editmode::kAdd;
    static constexpr int kSetQuietly = editmode::kSetQuietly;

    // Linear and not repeating in both directions, cycle words 1000.
    PathScript(int16_t x, int16_t y, int16_t width, int16_t height);
    // A copy holds the design values only: no captured start, no number.
    PathScript(const PathScript &other);
    explicit PathScript(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // The kind is always path; the record holds no attribute part.
    void readAttributePart(ObjInputStream &in) override;
    void writeAttributePart(ObjOutputStream &out) const override;
    // Takes the target's play-time position (without jitter) and size.
    void captureStartValue() override;
    int getDirection() const override { return 0; }

    void getWaypoint(int16_t &x, int16_t &y) const override;
    // Mode as the constants above; values are kept in 16 bits. Notifies the script's observers
    // and those of its owner.
    virtual void setWaypoint(int32_t x, int32_t y, int mode);
    void getWaypointSize(int16_t &width, int16_t &height) const override;
    virtual void setWaypointSize(int32_t width, int32_t height, int mode);
    virtual void setProfileBytes(uint8_t xByte, uint8_t yByte);
    virtual uint8_t getYCurve() const;
    virtual void setYProfile(const ScriptProfile &profile);
    virtual void setYProfileByte(uint8_t value) { yProfileByte = value; }
    virtual void getYProfile(ScriptProfile &profile) const;
    virtual int32_t getYCycleLength() const;
    // Bits 0-14 of the vertical cycle word; the diminish bit is kept.
    virtual void setYCycleLength(int32_t ms);
    virtual void setYRepeating(bool on);
    virtual bool isYRepeating() const;
    virtual void setWaypointNumber(int32_t number) { waypointNumber = number; }
    virtual int32_t getWaypointNumber() const { return waypointNumber; }
    void setWaypointNumber(int16_t number) override { setWaypointNumber(int32_t(number)); }

    uint8_t getYProfileByte() const { return yProfileByte; }
    uint16_t getYCycleWord() const { return yCycleWord; }
    void setYCycleWord(uint16_t value) { yCycleWord = value; }
    void getStartPosition(int16_t &x, int16_t &y) const;
    void getStartSize(int16_t &width, int16_t &height) const;

protected:
    int16_t waypointX = 0;
    int16_t waypointY = 0;
    int16_t waypointWidth = 0;
    int16_t waypointHeight = 0;
    uint8_t yProfileByte = 0; // Linear, not repeating
    uint16_t yCycleWord = 1000;
    // Play-time: the target's position and size when the step started; not stored.
    int16_t startX = 0;
    int16_t startY = 0;
    int16_t startWidth = 0;
    int16_t startHeight = 0;
    int32_t waypointNumber = 0; // set by the track, from 1; not stored
};

// Reference forms that keep an object only when it is a PathScript (else null).
PathScript *readPathScriptRef(ObjInputStream &in);
void writePathScriptRef(ObjOutputStream &out, const PathScript *script);
