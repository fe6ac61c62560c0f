#pragma once
// A window shown while a program starts (and for its About box): no caption, a thin border,
// above the other windows, centred on the desktop; a picture with 7-pixel margins, a version
// line centred below it and a notice line centred at the bottom. It holds the mouse, so a click
// anywhere closes it, as do the Space and Escape keys (wherever the focus is) or, when given,
// its timer.

#include "platform/gui/Control.h"
#include "platform/gui/MainFrame.h"

#include <functional>
#include <string>

namespace platform {

class SplashWindow : public Control {
public:
    // Shown at once; a timer of 0 ms closes it only by click or Space.
    SplashWindow(Control *parent, const IconPixels &picture, const std::string &versionLine,
                 const std::string &noticeLine, int32_t timerMs);
    ~SplashWindow() override;

    // Runs once when the window closes, however it closes.
    void onClosed(std::function<void()> handler);
    void close();
};

} // namespace platform
