#pragma once
// A small stock shape left or right of an item's caption, vertically centred in the item box.
// Its size follows the caption font: 0.35 of the caption height in pixels.

#include "document/menus/ItemDecoration.h"

class BulletDecoration : public ItemDecoration {
public:
    static constexpr int16_t classId = 7118;

    // Sides.
    static constexpr uint8_t kLeft = 0;
    static constexpr uint8_t kRight = 1;

    // Left, white, shape 0 ("Circle").
    BulletDecoration();
    BulletDecoration(uint32_t color, uint8_t side);
    // Colour 0 until read.
    explicit BulletDecoration(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    // Side and shape index are kept as stored, also when out of range, so that saving writes
    // them back unchanged; drawing goes by drawnSide() and draws the circle for an index that
    // names no stock shape.
    void read(ObjInputStream &in) override;

    // The bullet size plus menuMargin on the bullet's own side (0 or 2), else 0.
    int32_t space(const ItemLayout &item, int side) const override;
    // A clone of the stock shape placed and sized without undo records and coloured; null
    // when no production manager holds the stock shapes.
    Actor *build(const ItemLayout &item) override;

    // The bullet's side and height in pixels for a caption font.
    static int32_t bulletSize(const LogFont &captionFont);
    // The side the bullet is drawn on: a stored side other than right counts as left.
    uint8_t drawnSide() const { return side == kRight ? kRight : kLeft; }

    uint8_t side = kLeft;
    uint32_t color = 0;
    // Index into the production manager's stock shapes.
    int16_t shapeIndex = 0;
};
