#pragma once
// One place of the time display: a digit (13 x 23 pixels) or the narrow decimal point
// (3 x 23). It shows one picture of its display's set (not owned; none at first) and asks its
// display to repaint its own rectangle only when the picture changes.

#include "platform/Geometry.h"

#include <cstdint>

namespace platform {
class Canvas;
}

class LedBitmap;
class TLedWindow;

class TLedDigit {
public:
    // `position` is the top-left corner within the display.
    TLedDigit(TLedWindow *parent, platform::Point position, bool narrow);

    // Stores the picture and repaints the place (without erasing) when it differs.
    void setBitmap(const LedBitmap *bitmap);
    const LedBitmap *getBitmap() const { return digitBitmap; }
    bool isNarrow() const { return narrow; }
    // Within the display.
    platform::Rect bounds() const;
    // Copies the picture to the place's top-left corner; nothing without a picture.
    void paint(platform::Canvas &canvas) const;

private:
    TLedWindow *parent;
    platform::Point position;
    const LedBitmap *digitBitmap = nullptr;
    bool narrow;
};
