#pragma once
// An owner-drawn patch of a dialog: a drawing window over a frame control that a paint function
// fills (a colour, a text sample, a picture). Dialogs repaint it when what it shows changes.

#include "platform/gui/DrawingWindow.h"

#include <functional>
#include <memory>

namespace platform {
class Dialog;
}

class ColorSwatch : public platform::DrawingWindowClient {
public:
    using Painter = std::function<void(platform::Canvas &canvas, const platform::Rect &area)>;

    // Over the frame control `id` of the dialog.
    ColorSwatch(platform::Dialog &dialog, int32_t id, Painter painter);
    ~ColorSwatch() override;

    void repaint();
    void setVisible(bool shown);

    void paint(platform::Canvas &canvas, const platform::Rect &clip) override;
    void mouse(platform::MouseAction, const platform::MouseEvent &) override {}
    bool keyDown(const platform::KeyEvent &) override { return false; }

private:
    std::unique_ptr<platform::DrawingWindow> window;
    Painter painter;
    platform::Rect area;
};
