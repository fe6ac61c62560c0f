#pragma once
// A background rectangle over the whole item box that turns to the hover colour while the
// mouse is over the item and back when it leaves.

#include "document/menus/ItemDecoration.h"

class HighlightDecoration : public ItemDecoration {
public:
    static constexpr int16_t classId = 7119;

    // Grey 91, 91, 91 and the hover colour red 65, green 99, blue 190.
    HighlightDecoration();
    // Colours 0 until read.
    explicit HighlightDecoration(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // No room on any side.
    int32_t space(const ItemLayout &item, int side) const override;
    // A rectangle of the normal colour over the item box; colour scripts under Mouse Enter
    // (to the hover colour) and Mouse Exit (back) of the item's group.
    Actor *build(const ItemLayout &item) override;

    uint32_t normalColor = 0;
    uint32_t hoverColor = 0;
};
