/*
 * The constructor builds the display's pictures and places once. After that, setValue and
 * updateDigits only change which picture each digit place points at, and each place reports its
 * own changed rectangle to the hook through repaintArea. paint draws everything in the display's
 * own coordinates, and text gives the same digits as a string.
 */
#include "sequencer/TLedWindow.h"

#include "platform/Canvas.h"
#include "platform/Color.h"

#include <algorithm>

TLedWindow *sequencerLed = nullptr;

TLedWindow::TLedWindow(int32_t x, int32_t y, int digitCount, bool framed, int32_t initialValue)
    : position{x, y}, ledValue(initialValue), digitCount(std::clamp(digitCount, 1, kMaxDigits)),
      ledFramed(framed ? 1 : 0) {
    for (int glyph = 0; glyph <= LedBitmap::kPoint; ++glyph)
        ledBitmaps.emplace_back(glyph);
    const int32_t e = this->digitCount * LedBitmap::kDigitWidth + 3;
    // The rightmost digit ends at the display's inner right edge (one pixel in when framed).
    int32_t left = framed ? e - 12 : e - 13;
    const int32_t top = framed ? 1 : 0;
    for (int i = 0; i < this->digitCount; ++i) {
        digitWindows.push_back(
            std::make_unique<TLedDigit>(this, platform::Point{left, top}, false));
        // The point goes left of the third place from the right, so it sits before the last three
        // digits; with fewer than three digits no point is made.
        if (i == 2) {
            left -= LedBitmap::kPointWidth;
            pointWindow = std::make_unique<TLedDigit>(this, platform::Point{left, top}, true);
            pointWindow->setBitmap(&ledBitmaps[LedBitmap::kPoint]);
        }
        left -= LedBitmap::kDigitWidth;
    }
    updateDigits();
}

void TLedWindow::setValue(int32_t value) {
    ledValue = value;
    updateDigits();
}

void TLedWindow::updateDigits() {
    // The loop drops the higher digits: 12345 on six digits gives the places 5, 4, 3, 2, 1, 0 from
    // the right.
    int32_t n = std::max(ledValue, 0);
    for (int i = 0; i < digitCount; ++i) {
        digitWindows[i]->setBitmap(&ledBitmaps[n % 10]);
        n /= 10;
    }
}

platform::Rect TLedWindow::bounds() const {
    const int32_t e = digitCount * LedBitmap::kDigitWidth + 3;
    const int32_t width = ledFramed ? e + 2 : e;
    const int32_t height = ledFramed ? LedBitmap::kHeight + 2 : LedBitmap::kHeight;
    return {position.x, position.y, position.x + width, position.y + height};
}

std::string TLedWindow::text() const {
    std::string shown;
    for (int i = digitCount - 1; i >= 0; --i) {
        const LedBitmap *bitmap = digitWindows[i]->getBitmap();
        shown += bitmap ? char('0' + bitmap->getGlyph()) : ' ';
    }
    if (pointWindow)
        shown.insert(shown.size() - 3, 1, '.');
    return shown;
}

void TLedWindow::repaintArea(const platform::Rect &area) {
    if (repaintHook)
        repaintHook(area);
}

void TLedWindow::paint(platform::Canvas &canvas) const {
    const platform::Rect r = bounds();
    canvas.fillRect({0, 0, r.width(), r.height()},
                    platform::Brush::solid(platform::systemColor(platform::kColorBtnFace)));
    if (ledFramed)
        paintFrame(canvas);
    for (const auto &place : digitWindows)
        place->paint(canvas);
    if (pointWindow)
        pointWindow->paint(canvas);
}

// A sunken edge: shadow along the top and left, highlight along the bottom and right, the two
// corners where they meet in light grey. Lines leave out their end point.
void TLedWindow::paintFrame(platform::Canvas &canvas) const {
    // x is the framed width minus one, which is the right column: 82 for six digits, whose framed
    // display is 83 wide. Likewise, 24 is the bottom row of the 25.
    const int32_t x = digitCount * LedBitmap::kDigitWidth + 4;
    const platform::Brush shadow =
        platform::Brush::solid(platform::systemColor(platform::kColorBtnShadow));
    const platform::Brush highlight =
        platform::Brush::solid(platform::systemColor(platform::kColorBtnHighlight));
    canvas.fillRect({0, 0, x, 1}, shadow);
    canvas.fillRect({0, 0, 1, 24}, shadow);
    canvas.fillRect({0, 24, x, 25}, highlight);
    canvas.fillRect({x, 0, x + 1, 25}, highlight);
    canvas.setPixel(x, 0, platform::rgb(192, 192, 192));
    canvas.setPixel(0, 24, platform::rgb(192, 192, 192));
}
