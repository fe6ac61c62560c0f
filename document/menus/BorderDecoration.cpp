/*
 * Writes and reads the border's record, then builds the border for one item. With all four side
 * bits set, the border is a single outlined rectangle. Otherwise it is a group of filled bars, one
 * for each side that is set. Records older than version 82 carry no sides byte and read as a full
 * frame.
 */
#include "document/menus/BorderDecoration.h"

#include "document/elements/ActorGroup.h"
#include "document/elements/ColoredActor.h"
#include "document/elements/RectangleActor.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>

namespace {

// The format version that added the sides byte.
constexpr uint16_t kVersionWithSides = 82;

// Coordinates are held within the int16 range before being passed to RectangleActor: 40000 becomes
// 32767.
int16_t clamp16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

RectangleActor *bar(uint32_t color, int64_t x, int64_t y, int64_t width, int64_t height) {
    return new RectangleActor(color, clamp16(x), clamp16(y), clamp16(width), clamp16(height));
}

} // namespace

BorderDecoration::BorderDecoration() = default;

BorderDecoration::BorderDecoration(ObjInputStream &in) : ItemDecoration(in) {}

// Record: color uint32 (RGB); width int32; sides uint8 (since 82; below: 255).
void BorderDecoration::write(ObjOutputStream &out) const {
    // The colour goes out through toRgb and is read back as stored.
    out << ColoredActor::toRgb(color);
    out << width;
    out << sides;
}

void BorderDecoration::read(ObjInputStream &in) {
    in >> color;
    in >> width;
    // Records from before version 82 get every bit set, so they draw a frame.
    sides = 255;
    if (in.getVersion() >= kVersionWithSides)
        in >> sides;
}

// A stored width of 300 draws as 255, and -5 draws as 0.
int32_t BorderDecoration::drawnWidth() const { return std::clamp<int32_t>(width, 0, 255); }

int32_t BorderDecoration::space(const ItemLayout &, int) const { return 0; }

Actor *BorderDecoration::build(const ItemLayout &item) {
    const int64_t w = drawnWidth();
    // Only the low four bits are tested, so the stored default of 255 counts as a frame.
    if ((sides & kAllSides) == kAllSides) {
        RectangleActor *frame =
            bar(color, item.bx - w, item.by - w, item.width + 2 * w, item.height + 2 * w);
        frame->setOutlineWidth(static_cast<uint8_t>(std::clamp<int64_t>(w, 0, 255)));
        return frame;
    }
    // The group sits at 0,0 with the item's size, and its bars are placed relative to it.
    auto *group = new ActorGroup(0, 0, clamp16(item.width), clamp16(item.height));
    // Each horizontal bar grows by w for every vertical side that is drawn, so the corners are
    // filled; vertical bars grow the same way for top and bottom.
    const int64_t hlen =
        item.width + (drawsSide(kLeftBit) ? w : 0) + (drawsSide(kRightBit) ? w : 0);
    const int64_t vlen =
        item.height + (drawsSide(kTopBit) ? w : 0) + (drawsSide(kBottomBit) ? w : 0);
    // Bounds updates are held while the bars are appended and released once they are all in.
    group->holdBoundsUpdate(true);
    if (drawsSide(kTopBit))
        group->appendChild(bar(color, 0, 0, hlen, w));
    if (drawsSide(kBottomBit))
        group->appendChild(bar(color, 0, item.by + item.height, hlen, w));
    if (drawsSide(kLeftBit))
        group->appendChild(bar(color, 0, 0, w, vlen));
    if (drawsSide(kRightBit))
        group->appendChild(bar(color, item.bx + item.width, 0, w, vlen));
    group->holdBoundsUpdate(false);
    return group;
}
