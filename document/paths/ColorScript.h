#pragma once
// An attribute script that changes the play-time colour of a coloured actor: red, green and
// blue each run from the target's colour when the script starts to the script's colour, along
// the script's one profile.
//
// Colours are 32-bit values; a value whose top byte is 0x80 names a system colour, which is
// resolved to RGB whenever the script computes with it or writes it.

#include "document/scripts/AttributeScript.h"

#include <cstdint>
#include <string>

class ColorScript : public AttributeScript {
public:
    static constexpr int16_t classId = 1148;

    ColorScript();
    // A copy holds the design values only; the captured start colour starts at 0.
    ColorScript(const ColorScript &other);
    explicit ColorScript(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // "Set color to RGB(r, g, b)" of the resolved target colour.
    std::string getDescription() const override;
    // The kind is always colour; the record holds no attribute part.
    void readAttributePart(ObjInputStream &in) override;
    void writeAttributePart(ObjOutputStream &out) const override;
    // Sets the target's play-time colour; a target without a colour is left alone.
    void applyValueAt(int32_t t) override;
    void captureStartValue() override;
    int getDirection() const override { return 0; }

    // The colour at t between from and to (either may name a system colour; both are taken as
    // RGB), each channel along this script's profile and rounded half up. Top byte 0.
    virtual uint32_t colorAt(uint32_t from, uint32_t to, int32_t t) const;

    uint32_t getTargetColor() const { return targetColor; }
    void setTargetColor(uint32_t color) { targetColor = color; }
    uint32_t getStartColor() const { return startColor; }

private:
    uint32_t targetColor = 0;
    uint32_t startColor = 0; // captured at the first advance at or after the start; not stored
};
