#pragma once
// A top-level window with a caption and a fixed dialog frame (system menu only, no resizing),
// in the colour of button faces with an 11-pixel sans-serif font, centred on the desktop.

#include "platform/gui/Control.h"

#include <functional>
#include <string>

namespace platform {

// Sizes of the window frame the desktop draws around a dialog, in pixels; 0 where there is
// none (a desktop without a window manager).
struct FrameMetrics {
    int32_t dialogFrameWidth = 0;  // one side
    int32_t dialogFrameHeight = 0; // top or bottom
    int32_t captionHeight = 0;
};

class Form : public Control {
public:
    // Made hidden; `show` puts it on the screen.
    Form(const std::string &caption, Size clientSize);
    // Destroys the window if it still exists.
    ~Form() override;

    std::string caption() const;
    void setCaption(const std::string &caption);
    void setClientSize(Size size);
    // The outer size, frame and caption included.
    void setSize(Size size);
    void centreOnDesktop();
    FrameMetrics frameMetrics() const;

    // Closes and destroys the window; the closing handler runs first.
    void close();
    // Runs when the window is about to close, by the user or by `close`, while its controls
    // still exist.
    void onClosing(std::function<void()> handler);
    // Runs once the window is on the screen and has been painted for the first time.
    void onShown(std::function<void()> handler);
    // Escape, wherever the keyboard focus is in the window, closes it as `close` does: the way
    // out where no window manager draws a close button.
    void closeOnEscape();
    // True once the window has been mapped and painted.
    bool hasBeenShown() const;
};

} // namespace platform
