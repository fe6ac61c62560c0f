#pragma once
// The caption style of a menu: the caption's font, its colour and its colour (and, when asked,
// bold) while the mouse is over the item. applyTo also gives a lone text actor the same hover
// behaviour on its own triggers.

#include "document/menus/ItemDecoration.h"

class DesignElement;
class TextActor;

class TextDecoration : public ItemDecoration {
public:
    static constexpr int16_t classId = 7104;

    // Black, white on hover, "Arial" 14 points at weight 400, character set 1, not bold on
    // hover.
    TextDecoration();
    // The text actor's font and design colour (for both colours), then its hover colour and
    // bold from the first scripts of its Mouse Enter tracks. The text actor is only looked at.
    explicit TextDecoration(const TextActor &textActor);
    // Colours 0 until read.
    explicit TextDecoration(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    // A stored font height of 0 reads as 10.
    void read(ObjInputStream &in) override;

    // For the caption side: the caption's width in the font plus 2 x menuMargin; else 0.
    int32_t space(const ItemLayout &item, int side) const override;
    // The caption's text actor, left aligned in the reserved extent and centred in the box,
    // with applyTo's scripts on the item's group.
    Actor *build(const ItemLayout &item) override;

    // Gives the text actor the normal colour and the font, and adds to the group's Mouse Enter
    // and Exit triggers the colour scripts (and the bold actions when boldOnHover) acting on
    // it. Without a group the text actor's own triggers take them, after the tracks that such
    // scripts joined before were deleted, so applying twice leaves one track of each.
    virtual void applyTo(TextActor *textActor, DesignElement *group);

    uint32_t normalColor = 0;
    uint32_t hoverColor = 0;
    LogFont font;
    bool boldOnHover = false;
};
