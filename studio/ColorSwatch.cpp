/*
 * A swatch puts its drawing window on the frame control's bounds and paints in the window's own
 * coordinates: white first, then whatever the optional painter draws on top.
 */
#include "studio/ColorSwatch.h"

#include "platform/Canvas.h"
#include "platform/gui/Dialog.h"

ColorSwatch::ColorSwatch(platform::Dialog &dialog, int32_t id, Painter painter)
    : painter(std::move(painter)) {
    const platform::Rect bounds = dialog.controlBounds(id);
    // These are client coordinates: a frame at 10,20 to 60,40 gives 0,0 to 50,20.
    area = platform::Rect{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
    window = std::make_unique<platform::DrawingWindow>(dialog, bounds, false, this);
}

ColorSwatch::~ColorSwatch() {
    // Clearing the client before the window goes stops callbacks into a swatch that is being
    // destroyed.
    if (window)
        window->setClient(nullptr);
}

void ColorSwatch::repaint() {
    window->invalidateAll();
    window->update();
}

void ColorSwatch::setVisible(bool shown) {
    if (shown)
        window->show();
    else
        window->hide();
}

void ColorSwatch::paint(platform::Canvas &canvas, const platform::Rect &) {
    canvas.fillRect(area, platform::Brush::solid(0xFFFFFF));
    if (painter)
        painter(canvas, area);
}
