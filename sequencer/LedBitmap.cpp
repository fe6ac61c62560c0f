/*
 * Paints one time-display glyph in code. It fills the face first, then draws either the decimal
 * point's dot or all seven segments of a digit, each lit or unlit according to its bit.
 */
#include "sequencer/LedBitmap.h"

#include "platform/Canvas.h"

// Any glyph outside 0 to 9, the decimal point included, lights no segment.
uint8_t LedBitmap::segmentsOf(int glyph) {
    static const uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                          0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    return glyph >= 0 && glyph <= 9 ? kSegments[glyph] : 0;
}

// Segments are two pixels thick; the horizontal ones run between the vertical ones, so no
// segment overlaps another and every lit segment shows as its own bar.
platform::Rect LedBitmap::segmentRect(int segment) {
    switch (segment) {
    case 0:
        return {3, 1, 10, 3};
    case 1:
        return {10, 3, 12, 10};
    case 2:
        return {10, 12, 12, 19};
    case 3:
        return {3, 19, 10, 21};
    case 4:
        return {1, 12, 3, 19};
    case 5:
        return {1, 3, 3, 10};
    case 6:
        return {3, 10, 10, 12};
    default:
        return {};
    }
}

void LedBitmap::paint(platform::Canvas &canvas, platform::Point at) const {
    // The face is filled first, so the glyph's whole width is repainted even where no segment
    // falls.
    canvas.fillRect({at.x, at.y, at.x + width(), at.y + kHeight}, platform::Brush::solid(kFace));
    if (glyph == kPoint) {
        // A 2 x 2 dot in rows 19 to 20, the same rows as the bottom segment of a digit.
        canvas.fillRect({at.x, at.y + 19, at.x + 2, at.y + 21}, platform::Brush::solid(kLit));
        return;
    }
    const uint8_t lit = segmentsOf(glyph);
    // Every segment is drawn, so a digit always shows all seven bars, faint or dark.
    for (int segment = 0; segment < 7; ++segment) {
        platform::Rect r = segmentRect(segment);
        r.left += at.x;
        r.right += at.x;
        r.top += at.y;
        r.bottom += at.y;
        // Bit n of `lit` chooses segment n. For example, 0x41 sets bits 0 and 6, so only the top
        // and middle bars are dark.
        canvas.fillRect(r, platform::Brush::solid((lit >> segment) & 1 ? kLit : kUnlit));
    }
}
