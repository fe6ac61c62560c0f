#pragma once
// A script that changes one attribute of its target over a span of time: from the value the
// target has when the script starts to the script's target value, along a profile curve that
// can repeat and fade out. Base of the colour, path and waypoint scripts and of the intensity
// and rotation steps that effects generate.

#include "document/scripts/TargetedScript.h"

#include <cstdint>
#include <string>

class ScriptProfile;

class AttributeScript : public TargetedScript {
public:
    static constexpr int16_t classId = 1147;

    explicit AttributeScript(uint8_t kind);
    AttributeScript(const AttributeScript &other);
    explicit AttributeScript(ObjInputStream &in) : TargetedScript(in) {}

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    std::string getDescription() const override;
    int32_t getEndTime() const override { return endTime; }
    // Marks the design as changed.
    void setEndTime(int32_t ms) override;
    uint8_t getKind() const override { return kind; }
    bool isContinuous() const override { return true; }
    // Waits until the start, captures the start value once, applies the value for
    // min(t, end) and answers false once t reaches the end.
    bool advanceTo(int32_t t) override;
    void resetActivation() override { activated = false; }
    std::string getKindName() const override;
    // Files below version 50 hold the end time here.
    void readAfterStartTime(ObjInputStream &in) override;

    // kind (uint8), target value (int16); colour and path scripts store none.
    virtual void readAttributePart(ObjInputStream &in);
    virtual void writeAttributePart(ObjOutputStream &out) const;
    // Sets the target's current attribute to the rounded value at t.
    virtual void applyValueAt(int32_t t);
    virtual void captureStartValue();
    virtual float valueAt(int16_t from, int16_t to, int32_t t) const;
    virtual uint8_t getCurve() const;
    virtual void setProfile(const ScriptProfile &profile);
    virtual void setProfileByte(uint8_t value) { profileByte = value; }
    virtual void getProfile(ScriptProfile &profile) const;
    // 2 when repeating; otherwise 1 for a fall or no change, 0 for a rise, judged from the value
    // before the script.
    virtual int getDirection() const;
    virtual bool isRepeating() const;
    virtual void setRepeating(bool on);
    // Bits 0-14 of the cycle word; the diminish bit is kept.
    virtual void setCycleLength(int32_t ms);
    virtual int32_t getCycleLength() const;
    virtual int16_t getMaxValue() const;

    int16_t getTargetValue() const { return targetValue; }
    void setTargetValue(int16_t value) { targetValue = value; }
    int16_t getStartValue() const { return startValue; }
    uint8_t getProfileByte() const { return profileByte; }
    uint16_t getCycleWord() const { return cycleWord; }
    void setCycleWord(uint16_t value) { cycleWord = value; }
    bool isActivated() const { return activated; }

protected:
    uint8_t kind = 0;
    int16_t startValue = 0; // captured at the first advance at or after the start; not stored
    int16_t targetValue = 0;
    int32_t endTime = 1000;  // ms
    uint8_t profileByte = 0; // Linear, not repeating
    uint16_t cycleWord = 1000;
    bool activated = false; // play-time: startValue has been captured
};
