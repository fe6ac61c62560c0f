/*
 * Writes and reads the highlight's two colours and builds one rectangle per item. When the item
 * supplies a group, build also adds a colour script for mouse enter and one for mouse exit to that
 * group, both aimed at the rectangle.
 */
#include "document/menus/HighlightDecoration.h"

#include "document/elements/ActorGroup.h"
#include "document/elements/ColoredActor.h"
#include "document/elements/RectangleActor.h"
#include "document/menus/DecorationScripts.h"
#include "document/paths/ColorScript.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

HighlightDecoration::HighlightDecoration() : normalColor(0x5B5B5B), hoverColor(0xBE6341) {}

HighlightDecoration::HighlightDecoration(ObjInputStream &in) : ItemDecoration(in) {}

// Record: normalColor uint32, hoverColor uint32 (system colours written as RGB).
void HighlightDecoration::write(ObjOutputStream &out) const {
    // Both colours go out through toRgb and are read back as stored.
    out << ColoredActor::toRgb(normalColor);
    out << ColoredActor::toRgb(hoverColor);
}

void HighlightDecoration::read(ObjInputStream &in) {
    in >> normalColor;
    in >> hoverColor;
}

int32_t HighlightDecoration::space(const ItemLayout &, int) const { return 0; }

Actor *HighlightDecoration::build(const ItemLayout &item) {
    auto *rectangle = new RectangleActor(normalColor, item.bx, item.by, item.width, item.height);
    // Without a group, only the rectangle is made and no hover scripts are added.
    if (item.group) {
        // The enter script fades to the hover colour over hoverEnterTime; the exit script returns
        // to the normal colour over hoverExitTime.
        addItemScript(item.group, TriggerEvent::MouseEnter,
                      makeColorScript(rectangle, hoverColor, hoverEnterTime));
        addItemScript(item.group, TriggerEvent::MouseExit,
                      makeColorScript(rectangle, normalColor, hoverExitTime));
    }
    return rectangle;
}
