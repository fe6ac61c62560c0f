/*
 * Draws an ellipse actor as a filled pie or as outline arc rings, and edits its start and sweep
 * angles. The start angle is the initial rotation plus the current rotation, and the end is the
 * start plus the sweep. radialPoint turns each angle into a point kRadialLength from the centre,
 * which fixes the figure's ends. A non-zero shadow attribute draws the same figure first, offset
 * by that percentage of the current height. Commands other than the outline dialog send the
 * actor's change notice unless they were unhandled or cancelled.
 */
#include "stage/EllipseActorIcon.h"

#include "didavude/HvRoduzCore.h"
#include "document/elements/EllipseActor.h"
#include "document/scripts/AttributeKind.h"
#include "menu/PlatformMenu.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "stage/MessageBoxFlags.h"
#include "stage/StagePrompts.h"
#include "util/Rounding.h"

#include <cmath>

using platform::Point;
using platform::Rect;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The pie (n = 0) or the n arc rings on r from the ray at degrees a to the ray at degrees b;
// the radial points stay those of r for every ring.
void drawFigure(platform::Canvas &dc, const Rect &r, int32_t a, int32_t b, int n) {
    const Point start = EllipseActorIcon::radialPoint(r, a);
    const Point end = EllipseActorIcon::radialPoint(r, b);
    if (n == 0) {
        dc.pie(r, start, end);
        return;
    }
    // Ring i is r inset by i on each side, so n rings make an outline n pixels thick inward: n = 3
    // draws r, then r shrunk by 1 and by 2.
    for (int i = 0; i < n; ++i)
        dc.arc(Rect{r.left + i, r.top + i, r.right - i, r.bottom - i}, start, end);
}

void drawInColor(platform::Canvas &dc, uint32_t color, const Rect &r, int32_t a, int32_t b, int n) {
    dc.selectPen(platform::Pen::solid(color));
    // Rings leave the inside unfilled, while the pie is filled in its edge colour; pen and brush
    // are put back afterwards.
    dc.selectBrush(n != 0 ? platform::Brush::null() : platform::Brush::solid(color));
    drawFigure(dc, r, a, b, n);
    dc.restoreBrush();
    dc.restorePen();
}

} // namespace

EllipseActorIcon::EllipseActorIcon(StageRoduzCore *core, EllipseActor *actor)
    : ColoredActorIcon(core, actor) {}

EllipseActor *EllipseActorIcon::getEllipseActor() const {
    return dynamic_cast<EllipseActor *>(getActor());
}

Point EllipseActorIcon::radialPoint(const Rect &r, int32_t degrees) {
    // The centre is the midpoint of r; y is subtracted because screen y grows downward, so 90
    // degrees points up and 0 degrees from a centre (50, 50) gives (50 + kRadialLength, 50).
    const int32_t mx = r.left + (r.right - r.left) / 2;
    const int32_t my = r.top + (r.bottom - r.top) / 2;
    const double radians = degrees * kPi / 180;
    const auto cx = int32_t(std::cos(radians) * kRadialLength);
    const auto sy = int32_t(std::sin(radians) * kRadialLength);
    return Point{mx + cx, my - sy};
}

int EllipseActorIcon::addMenuItems(PlatformMenu &menu) {
    menu.append("Start/Sweep Angles...", kAnglesId);
    menu.append("Fill/Outline Thickness...", kOutlineId);
    menu.appendSeparator();
    return ColoredActorIcon::addMenuItems(menu);
}

int EllipseActorIcon::editAngles(HvRoduzCore *core) {
    EllipseActor *actor = getEllipseActor();
    HvRoduzCore *owner = core ? core : roduz;
    if (!actor)
        return kCommandNotHandled;
    int32_t start = actor->getInitialRotation();
    int32_t sweep = actor->getSweepAngle();
    // The prompt repeats until both values lie in 0 to 360; cancelling at any round leaves the
    // actor unchanged and answers kCommandNotHandled.
    for (;;) {
        if (!stagePrompts().inputTwoIntegers(owner, "Arc Properties", "start sweep",
                                             "Start angle (0-360)", "Sweep angle (0-360)", start,
                                             sweep))
            return kCommandNotHandled;
        if (start >= 0 && start <= 360 && sweep >= 0 && sweep <= 360)
            break;
        // The prompt comes back holding the values entered.
        if (owner)
            owner->messageBox("Start and end angles must be in\nthe range 0 - 360 degrees.\nFor "
                              "example say you wanted to display 1 quarter of a pie you could "
                              "have a start angle of 0 and a sweep of 90 degrees.\nEnter as: 0 90",
                              "Angles out of range", messagebox::kIconInformation);
    }
    // The checked range fits int16_t, so the narrowing keeps the values; the actor is then
    // replayed to the current time.
    actor->setInitialRotation(int16_t(start));
    actor->setSweepAngle(int16_t(sweep));
    replayToCurrentTime(actor);
    return kCommandChanged;
}

void EllipseActorIcon::doubleClick(HvRoduzCore *core) {
    EllipseActor *actor = getEllipseActor();
    // editAngles answers either kCommandNotHandled or kCommandChanged, so the notice follows each
    // accepted edit.
    if (editAngles(core) != kCommandNotHandled && actor)
        actor->changed();
}

int EllipseActorIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    EllipseActor *actor = getEllipseActor();
    // The outline dialog's answer goes back as it is, without the change notice that the other
    // commands get.
    if (commandId == kOutlineId)
        return editOutlineWidth(core);
    const int result =
        commandId == kAnglesId ? editAngles(core) : ColoredActorIcon::doCommand(core, commandId);
    if (result != kCommandNotHandled && result != kCommandCancelled && actor)
        actor->changed();
    return result;
}

void EllipseActorIcon::paint(platform::Canvas &dc, const Rect &clip, bool flag) {
    // The base paints first; the figure is then drawn over it, but only when the actor itself is
    // drawn.
    ActorIcon::paint(dc, clip, flag);
    EllipseActor *actor = getEllipseActor();
    if (!actor || !drawsActor())
        return;
    float x = 0, y = 0, w = 0, h = 0;
    actor->getCurrentPosition(x, y);
    actor->getCurrentSize(w, h);
    // Rounded half up from the float position and size: x 10.5 with width 20.2 gives left 11 and
    // right 31.
    const Rect r{roundHalfUp(x), roundHalfUp(y), roundHalfUp(double(x) + w),
                 roundHalfUp(double(y) + h)};
    // The sum is wrapped into 16 bits, and the end can pass 360: a start of 300 with a sweep of 90
    // ends at 390.
    const int32_t a = int16_t(actor->getInitialRotation() + actor->getCurrentRotation());
    const int32_t b = a + actor->getCurrentSweepAngle();
    const int n = actor->getOutlineWidth();
    const int shadow = actor->getCurrentAttribute(AttributeKind::Shadow);
    if (shadow != 0) {
        // The offset is the shadow value as a percentage of the height: shadow 10 on a height of
        // 50 moves the shadow 5 right and 5 down, drawn before the figure so the figure covers it.
        const int32_t o = roundHalfUp(shadow * double(h) * 0.01);
        const uint32_t grey = kShadowGrey;
        drawInColor(dc, actor->displayColor(&grey),
                    Rect{r.left + o, r.top + o, r.right + o, r.bottom + o}, a, b, n);
    }
    drawInColor(dc, actor->displayColor(nullptr), r, a, b, n);
}

void EllipseActorIcon::drawThumbnail(platform::Canvas &dc, const Rect &r) {
    EllipseActor *actor = getEllipseActor();
    if (!actor)
        return;
    // A thumbnail is the whole ellipse in the actor's own colour, without angles, filled unless
    // the outline width is non-zero.
    const uint32_t color = platform::resolveColor(actor->getColor());
    dc.selectPen(platform::Pen::solid(color));
    dc.selectBrush(actor->getOutlineWidth() != 0 ? platform::Brush::null()
                                                 : platform::Brush::solid(color));
    dc.ellipse(r);
    dc.restoreBrush();
    dc.restorePen();
}
