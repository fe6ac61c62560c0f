#pragma once
// A frame around each item box, or some of its sides. The border's width also shifts the item
// box: a menu reports it for the left and top sides when they are drawn.

#include "document/menus/ItemDecoration.h"

class BorderDecoration : public ItemDecoration {
public:
    static constexpr int16_t classId = 7120;

    // Bits of sides.
    static constexpr uint8_t kLeftBit = 1;
    static constexpr uint8_t kRightBit = 2;
    static constexpr uint8_t kTopBit = 4;
    static constexpr uint8_t kBottomBit = 8;
    static constexpr uint8_t kAllSides = kLeftBit | kRightBit | kTopBit | kBottomBit;

    // Black, 2 pixels, every side.
    BorderDecoration();
    // Colour 0 until read.
    explicit BorderDecoration(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // No room on any side.
    int32_t space(const ItemLayout &item, int side) const override;
    // Every side: one rectangle outlined at the border width around the box. Otherwise a group
    // of filled bars (top, bottom, left, right, those set), empty with no side set.
    Actor *build(const ItemLayout &item) override;

    bool drawsSide(uint8_t bit) const { return (sides & bit) != 0; }
    // The width the border is drawn and spaced with: the outline of a frame is one byte, so a
    // stored width outside 0..255 is held within it. `width` keeps the stored value.
    int32_t drawnWidth() const;

    uint32_t color = 0;
    // Pixels.
    int32_t width = 2;
    // All four bits count as a frame; other bits of a stored byte are kept and ignored.
    uint8_t sides = 255;
};
