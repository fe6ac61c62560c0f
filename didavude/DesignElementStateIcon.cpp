/*
 * Builds, clicks, updates and paints one row of the design-element list. The constructor places
 * the eye and padlock buttons at the row's right end. A click is passed on to whichever button it
 * lands in, and a going-away update drops the element so the row stops drawing a name. paint draws
 * the frame and the buttons, then the picture and the name clipped with an ellipsis. textRect
 * gives the name's area, and paint fills it when the row is selected.
 */
#include "didavude/DesignElementStateIcon.h"

#include "didavude/DesignElementToggleButton.h"
#include "didavude/DesignManagerRoduzCore.h"
#include "didavude/ImageIcon.h"
#include "didavude/ProgramIcons.h"
#include "document/elements/IDesignElement.h"
#include "model/UpdateData.h"
#include "platform/Assert.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/TextEngine.h"
#include "util/DrawUtil.h"

using platform::Point;
using platform::Rect;

// The row observes the element's subject, or no subject when there is no element. It spans the
// full width from `top` and is kRowHeight tall.
DesignElementStateIcon::DesignElementStateIcon(HvRoduzCore *roduz, IDesignElement *element,
                                               int32_t indent, int32_t top, int32_t width)
    : IconGroupObserver(roduz, element ? element->getSubject() : nullptr,
                        Rect{0, top, width, top + kRowHeight}, nullptr),
      indent(indent), element(element) {
    // The button rects are in row-local coordinates, 22 wide with a 2-pixel gap. For width 300 the
    // eye button spans x 252..274 and the padlock spans 276..298.
    visibilityButton = new DesignElementToggleButton(
        roduz, element, DesignElementToggleButton::kVisibility, Rect{width - 48, 2, width - 26, 24},
        this, ImageIcon::kSunken);
    addChild(visibilityButton, false, -1);
    lockButton =
        new DesignElementToggleButton(roduz, element, DesignElementToggleButton::kLock,
                                      Rect{width - 24, 2, width - 2, 24}, this, ImageIcon::kSunken);
    addChild(lockButton, false, -1);
}

// Calls Icon's hit test directly, so the group classes' hit tests are skipped. The buttons get
// their clicks through click instead.
Icon *DesignElementStateIcon::hitTest(Point point) { return Icon::hitTest(point); }

int DesignElementStateIcon::click(Point point, uint32_t keyFlags) {
    // The buttons' rects are relative to the row, so the point is shifted by the row's top-left.
    // For a row at top 52, the point (260, 60) becomes (260, 8), which lies in the eye button of a
    // 300-wide row.
    const Point local{point.x - rect.left, point.y - rect.top};
    // The buttons do not overlap, so at most one is clicked; a click may rebuild the roduz and
    // with it this row, so nothing of the row is touched after it.
    if (visibilityButton && visibilityButton->hitTest(local))
        visibilityButton->click(local, keyFlags);
    else if (lockButton && lockButton->hitTest(local))
        lockButton->click(local, keyFlags);
    // Returns 0 whether or not a button was hit.
    return 0;
}

void DesignElementStateIcon::update(UpdateData *data) {
    // Once the element goes away, paint no longer writes a name. The base update still runs.
    if (data && data->getKind() == UpdateData::kGoingAway)
        element = nullptr;
    IconGroupObserver::update(data);
}

void DesignElementStateIcon::rebuildRoduz() {
    // Asserts that this row's roduz is a design-manager core before calling rebuild on it.
    auto *core = dynamic_cast<DesignManagerRoduzCore *>(roduz);
    HV_ASSERT(core != nullptr, "designManagerRoduzCore", "didavude\\DesignElementStateIcon");
    core->rebuild();
}

Rect DesignElementStateIcon::textRect() const {
    // The text starts 15 pixels further right per indent level. It begins 22 pixels in when there
    // is a picture and 2 when there is none, and it stops 50 before the right edge, clear of the
    // buttons that start 48 in. For indent 2, left 0, with a picture, it starts at 52.
    const int32_t x = rect.left + kIndentStep * indent;
    return Rect{x + (iconId != -1 ? 22 : 2), rect.top + 2, rect.right - 50, rect.top + 24};
}

void DesignElementStateIcon::paint(platform::Canvas &dc, const Rect &clip, bool flag) {
    // The frame is drawn first, then the group's children, which are the buttons.
    dc.frameRect(rect, platform::Brush::solid(kFrameColor));
    IconGroup::paint(dc, clip, flag);

    const int32_t x = rect.left + kIndentStep * indent;
    if (iconId != -1)
        ProgramIcons::draw(dc, iconId, Point{x, rect.top + 2});

    const Rect text = textRect();
    const std::shared_ptr<const platform::Font> font = interfaceFont();
    // With no font, the function returns before any canvas state is changed, so there is nothing
    // to restore.
    if (!font)
        return;
    // A transparent background lets the name lie on the selection fill. The previous mode and
    // colour are put back at the end.
    const platform::BackgroundMode savedMode =
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    uint32_t savedColor = 0;
    if (selected) {
        dc.fillRect(text, platform::Brush::solid(kSelectedFill));
        savedColor = dc.setTextColor(platform::rgb(255, 255, 255));
    } else {
        savedColor = dc.setTextColor(platform::rgb(0, 0, 0));
    }
    if (element) {
        const int32_t left = text.left + 2;
        // The name is cut with an ellipsis to fit the room from `left` to the text rect's right
        // edge.
        const std::string shown = fitWithEllipsis(*font, element->getName(), text.right - left);
        // Centres the text vertically: the text rect is 22 high, so a 16-pixel font is drawn 3
        // pixels below its top.
        const int32_t top = text.top + (text.height() - font->metrics().height) / 2;
        dc.textOut(left, top, shown, *font);
    }
    dc.setTextColor(savedColor);
    dc.setBackgroundMode(savedMode);
}
