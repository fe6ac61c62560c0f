/*
 * Records a glyph outline as entries and replays them into a shape. Every entry after the first is
 * a delta, except the one following a separator, which toShape turns into a move.
 */
#include "exporter/texts/HFGlyph.h"

namespace {

bool isSeparator(const HFGlyph::Entry &entry) {
    // The straight flag is part of the test, so a curve with anchor delta (-32000, -32000) is
    // drawn as a curve and not taken for a separator.
    return entry.straight && entry.x == HFGlyph::kSeparator && entry.y == HFGlyph::kSeparator;
}

} // namespace

HFGlyph::HFGlyph(int32_t startX, int32_t startY) { list.push_back({true, startX, startY, 0, 0}); }

void HFGlyph::addLine(int32_t dx, int32_t dy) {
    if (dx == 0 && dy == 0)
        return;
    list.push_back({true, dx, dy, 0, 0});
}

void HFGlyph::addCurve(int32_t controlDx, int32_t controlDy, int32_t anchorDx, int32_t anchorDy) {
    // When one delta is zero the curve becomes the other delta as a line, because addLine drops
    // the zero one.
    if ((controlDx == 0 && controlDy == 0) || (anchorDx == 0 && anchorDy == 0)) {
        addLine(controlDx, controlDy);
        addLine(anchorDx, anchorDy);
        return;
    }
    list.push_back({false, anchorDx, anchorDy, controlDx, controlDy});
}

void HFGlyph::addContour(int32_t startX, int32_t startY) {
    list.push_back({true, kSeparator, kSeparator, 0, 0});
    list.push_back({true, startX, startY, 0, 0});
}

SwfShape HFGlyph::toShape() const {
    SwfShape shape;
    SwfShape::StyleChange start;
    start.moves = true;
    // The constructor always pushes entry 0, so front() exists.
    start.moveX = SwfTwips(list.front().x);
    start.moveY = SwfTwips(list.front().y);
    start.fillStyle1 = 1;
    start.lineStyle = 0;
    shape.styleChange(start);
    bool afterSeparator = false;
    for (size_t i = 1; i < list.size(); ++i) {
        const Entry &entry = list[i];
        // Tested before the separator check, so a start point after a separator becomes a move
        // whatever its value.
        if (afterSeparator) {
            shape.moveTo(SwfTwips(entry.x), SwfTwips(entry.y));
            afterSeparator = false;
        } else if (isSeparator(entry)) {
            afterSeparator = true;
        } else if (entry.straight) {
            shape.straightEdge(SwfTwips(entry.x), SwfTwips(entry.y));
        } else {
            shape.curvedEdge(SwfTwips(entry.controlX), SwfTwips(entry.controlY), SwfTwips(entry.x),
                             SwfTwips(entry.y));
        }
    }
    shape.end();
    return shape;
}
