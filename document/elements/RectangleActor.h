#pragma once
// A rectangle, filled or outlined, with optional rounded corners. Each corner is a quarter
// ellipse: the horizontal radius is cornerRoundingX percent of the width, the vertical one
// cornerRoundingY percent of the height, or, when cornerRoundingY is negative, the horizontal
// radius in pixels (circular corners).

#include "document/elements/ColoredActor.h"

class RectangleActor : public ColoredActor {
public:
    static constexpr int16_t classId = 1115;
    static constexpr int kOutlineWidthProperty = 1;

    // Square corners, filled.
    RectangleActor(uint32_t color, int16_t x, int16_t y, int16_t width, int16_t height);
    RectangleActor(const RectangleActor &other) = default;
    explicit RectangleActor(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // "Rectangle  " and the coloured actor's text.
    std::string getDescription() const override;
    Actor *clone() const override;
    void getProperties(HvVector<AbstractProperty *> *list, int unused) override;
    void applyProperty(AbstractProperty *property) override;
    // 0 fills with the colour; 1 to 15 draws an outline of that many pixels, unfilled.
    void setOutlineWidth(uint8_t width) override;
    uint8_t getOutlineWidth() const override;

    virtual void setCornerRounding(int8_t roundingX, int8_t roundingY);
    virtual int8_t getCornerRoundingA() const;
    virtual int8_t getCornerRoundingB() const;

private:
    int8_t cornerRoundingX = 0;
    int8_t cornerRoundingY = 0;
    uint8_t outlineWidth = 0;
};
