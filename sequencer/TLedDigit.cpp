/*
 * A place's rectangle is its corner plus the point or digit width and the common height. setBitmap
 * compares pointers, so showing an unchanged digit again asks for no repaint.
 */
#include "sequencer/TLedDigit.h"

#include "sequencer/LedBitmap.h"
#include "sequencer/TLedWindow.h"

TLedDigit::TLedDigit(TLedWindow *parent, platform::Point position, bool narrow)
    : parent(parent), position(position), narrow(narrow) {}

platform::Rect TLedDigit::bounds() const {
    const int32_t width = narrow ? LedBitmap::kPointWidth : LedBitmap::kDigitWidth;
    return {position.x, position.y, position.x + width, position.y + LedBitmap::kHeight};
}

void TLedDigit::setBitmap(const LedBitmap *bitmap) {
    if (bitmap == digitBitmap)
        return;
    digitBitmap = bitmap;
    if (parent)
        parent->repaintArea(bounds());
}

void TLedDigit::paint(platform::Canvas &canvas) const {
    if (digitBitmap)
        digitBitmap->paint(canvas, position);
}
