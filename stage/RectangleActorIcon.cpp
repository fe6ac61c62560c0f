/*
 * Draws a rectangle actor on the stage and in thumbnails, and runs its corner-rounding and outline
 * commands. Corner rounding is stored as percentages A (of the width) and B (of the height). paint
 * turns them into corner ellipse sizes, draws an optional shadow offset by a percentage of the
 * height, and then draws the figure. The commands call the actor's changed() after any result that
 * is neither not-handled nor cancelled.
 */
#include "stage/RectangleActorIcon.h"

#include "didavude/HvRoduzCore.h"
#include "document/elements/RectangleActor.h"
#include "document/scripts/AttributeKind.h"
#include "menu/PlatformMenu.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "stage/StagePrompts.h"
#include "util/Rounding.h"

using platform::Rect;

RectangleActorIcon::RectangleActorIcon(StageRoduzCore *core, RectangleActor *actor)
    : ColoredActorIcon(core, actor) {}

RectangleActor *RectangleActorIcon::getRectangleActor() const {
    return dynamic_cast<RectangleActor *>(getActor());
}

int RectangleActorIcon::addMenuItems(PlatformMenu &menu) {
    menu.append("Rounded Corners...", kRoundedCornersId);
    menu.append("Fill/Outline Thickness...", kOutlineId);
    menu.appendSeparator();
    return ColoredActorIcon::addMenuItems(menu);
}

int RectangleActorIcon::editCornerRounding(HvRoduzCore *core) {
    RectangleActor *actor = getRectangleActor();
    // The dialog uses the core passed in, or the icon's own roduz when none is given.
    if (!actor || !stagePrompts().editCornerRounding(core ? core : roduz, *actor))
        return kCommandCancelled;
    actor->changed();
    return kCommandDone;
}

void RectangleActorIcon::doubleClick(HvRoduzCore *core) {
    RectangleActor *actor = getRectangleActor();
    if (editCornerRounding(core) != kCommandCancelled && actor)
        actor->changed();
}

int RectangleActorIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    // Read before the command: a command may end the actor and this icon (result -1).
    RectangleActor *actor = getRectangleActor();
    int result = kCommandNotHandled;
    if (commandId == kRoundedCornersId)
        result = editCornerRounding(core);
    else if (commandId == kOutlineId)
        result = editOutlineWidth(core);
    else
        result = ColoredActorIcon::doCommand(core, commandId);
    if (result != kCommandNotHandled && result != kCommandCancelled && actor)
        actor->changed();
    return result;
}

namespace {

// The rectangle figure on r with corner ellipse ew x eh (floating point, as computed from the
// actor's percentages) and n outline rings; the pen and brush are selected by the caller.
void drawFigure(platform::Canvas &dc, const Rect &r, double w, double h, double ew, double eh,
                int n) {
    // With no outline the figure is one filled rounded rectangle; zero ellipse sizes give it
    // square corners.
    if (n == 0) {
        dc.roundRect(r, roundHalfUp(ew), roundHalfUp(eh));
        return;
    }
    // Ring i is inset i pixels on each side, and its corner ellipse shrinks by 2i. For example,
    // with r.left 10, w 20.4 and n 2, ring 0 spans 10 to 30 and ring 1 spans 11 to 29.
    for (int i = 0; i < n; ++i) {
        const Rect ring{r.left + i, r.top + i, r.left + roundHalfUp(w - i),
                        r.top + roundHalfUp(h - i)};
        // A zero horizontal ellipse draws plain rectangles, even when eh is not zero.
        if (ew != 0)
            dc.roundRect(ring, roundHalfUp(ew - 2 * i), roundHalfUp(eh - 2 * i));
        else
            dc.rectangle(ring);
    }
}

void drawInColor(platform::Canvas &dc, uint32_t color, bool outlined, const Rect &r, double w,
                 double h, double ew, double eh, int n) {
    dc.selectPen(platform::Pen::solid(color));
    // Outlined figures get a null brush, so only the rings' pen shows; filled ones use a brush of
    // the same colour as the pen.
    dc.selectBrush(outlined ? platform::Brush::null() : platform::Brush::solid(color));
    drawFigure(dc, r, w, h, ew, eh, n);
    dc.restoreBrush();
    dc.restorePen();
}

} // namespace

void RectangleActorIcon::paint(platform::Canvas &dc, const Rect &clip, bool flag) {
    ActorIcon::paint(dc, clip, flag);
    RectangleActor *actor = getRectangleActor();
    if (!actor || !drawsActor())
        return;
    float x = 0, y = 0, w = 0, h = 0;
    actor->getCurrentPosition(x, y);
    actor->getCurrentSize(w, h);
    const Rect r{roundHalfUp(x), roundHalfUp(y), roundHalfUp(double(x) + w),
                 roundHalfUp(double(y) + h)};
    const int8_t a = actor->getCornerRoundingA(), b = actor->getCornerRoundingB();
    // The ellipse is twice the percentage of the side: a = 10 with w = 200 gives ew = 40. A
    // negative B makes eh equal ew.
    const double ew = a * double(w) * 0.01 * 2;
    const double eh = b < 0 ? ew : b * double(h) * 0.01 * 2;
    const int n = actor->getOutlineWidth();
    const int shadow = actor->getCurrentAttribute(AttributeKind::Shadow);
    // The shadow attribute is a percentage of the height, used as the same offset right and down:
    // shadow 5 with h 60 gives 3 pixels. The shadow is drawn first, so the rectangle covers it.
    if (shadow != 0) {
        const int32_t o = roundHalfUp(shadow * double(h) * 0.01);
        const uint32_t grey = kShadowGrey;
        const Rect s{r.left + o, r.top + o, r.right + o, r.bottom + o};
        drawInColor(dc, actor->displayColor(&grey), n != 0, s, w, h, ew, eh, n);
    }
    drawInColor(dc, actor->displayColor(nullptr), n != 0, r, w, h, ew, eh, n);
}

// The thumbnail fills the given rectangle, but its corner ellipses come from the actor's current
// size, not from r's. No rings or shadow are drawn, so an outlined actor shows as a single
// unfilled outline.
void RectangleActorIcon::drawThumbnail(platform::Canvas &dc, const Rect &r) {
    RectangleActor *actor = getRectangleActor();
    if (!actor)
        return;
    float w = 0, h = 0;
    actor->getCurrentSize(w, h);
    const int8_t a = actor->getCornerRoundingA(), b = actor->getCornerRoundingB();
    const int32_t ew = roundHalfUp(a * double(w) * 0.01 * 2);
    const int32_t eh = b < 0 ? ew : roundHalfUp(b * double(h) * 0.01 * 2);
    const uint32_t color = platform::resolveColor(actor->getColor());
    dc.selectPen(platform::Pen::solid(color));
    dc.selectBrush(actor->getOutlineWidth() != 0 ? platform::Brush::null()
                                                 : platform::Brush::solid(color));
    dc.roundRect(r, ew, eh);
    dc.restoreBrush();
    dc.restorePen();
}
