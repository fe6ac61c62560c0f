#pragma once
// The time display: a row of seven-segment digits with a decimal point before the last three,
// so a value in milliseconds reads as seconds with three decimals (12345 shows 012.345 on six
// digits). It shows the value modulo 10 to the power of its digit count, with leading zeros; a
// negative value shows as 0. Optionally framed by a one-pixel sunken edge.
//
// The display keeps its places and paints them through a Canvas; the window that shows it
// installs a repaint hook, which each place calls with its rectangle when its picture changes.

#include "platform/Geometry.h"
#include "sequencer/LedBitmap.h"
#include "sequencer/TLedDigit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Canvas;
}

class TLedWindow {
public:
    static constexpr int kMaxDigits = 10;

    // A display with its top-left corner at (x, y) in its parent; the digit count is kept
    // within 1 to 10.
    TLedWindow(int32_t x, int32_t y, int digitCount, bool framed, int32_t initialValue);
    TLedWindow(const TLedWindow &) = delete;
    TLedWindow &operator=(const TLedWindow &) = delete;

    // Shows the value: every place takes its digit's picture.
    void setValue(int32_t value);
    int32_t getValue() const { return ledValue; }
    void updateDigits();

    // The display in its parent: digits × 13 + 3 wide and 23 high, 2 more each way framed.
    platform::Rect bounds() const;
    int getDigitCount() const { return digitCount; }
    bool isFramed() const { return ledFramed != 0; }
    // Index 0 is the rightmost digit.
    const TLedDigit &digit(int index) const { return *digitWindows[index]; }
    // The decimal point's place, or null when there are fewer than three digits.
    const TLedDigit *pointPlace() const { return pointWindow.get(); }
    // The digits' text as shown, the point included ("012.345").
    std::string text() const;

    // Paints the whole display (face colour, frame, places) with its top-left at the canvas's
    // logical (0, 0).
    void paint(platform::Canvas &canvas) const;
    // Called with an area of the display (its own coordinates) that must be repainted.
    void setRepaintHook(std::function<void(const platform::Rect &)> hook) {
        repaintHook = std::move(hook);
    }
    void repaintArea(const platform::Rect &area);

private:
    void paintFrame(platform::Canvas &canvas) const;

    platform::Point position;
    int32_t ledValue = 0;
    int digitCount;
    uint8_t ledFramed;
    std::vector<LedBitmap> ledBitmaps; // 0 to 9, then the point
    std::vector<std::unique_ptr<TLedDigit>> digitWindows;
    std::unique_ptr<TLedDigit> pointWindow;
    std::function<void(const platform::Rect &)> repaintHook;
};

// The sequencer pane's time display while the pane exists, else null.
extern TLedWindow *sequencerLed;
