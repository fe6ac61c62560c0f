#include "stage/PolygonActorIcon.h"

#include "document/scripts/AttributeKind.h"
#include "document/shapes/PolygonActor.h"
#include "platform/Canvas.h"
#include "stage/PolygonNodeIcon.h"
#include "util/Rounding.h"

using platform::Point;
using platform::Rect;

PolygonActorIcon::PolygonActorIcon(StageRoduzCore *core, PolygonActor *actor)
    : ColoredActorIcon(core, actor) {}

PolygonActor *PolygonActorIcon::getPolygonActor() const {
    return dynamic_cast<PolygonActor *>(getActor());
}

int PolygonActorIcon::addMenuItems(PlatformMenu &menu) {
    return ColoredActorIcon::addMenuItems(menu);
}

int PolygonActorIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    if (commandId == PolygonNodeIcon::kNodeCommandId ||
        commandId == PolygonNodeIcon::kPositionNodeId)
        return kCommandNotHandled;
    const int result = ColoredActorIcon::doCommand(core, commandId);
    if (result != kCommandNotHandled && result != kCommandCancelled)
        if (PolygonActor *actor = getPolygonActor())
            actor->changed();
    return result;
}

void PolygonActorIcon::drawFigure(platform::Canvas &dc, const std::vector<Point> &points,
                                  bool outline) {
    if (points.empty())
        return;
    const int count = static_cast<int>(points.size());
    if (outline) {
        dc.polyline(points.data(), count);
        return;
    }
    dc.polygon(points.data(), count);
    dc.moveTo(points.back().x, points.back().y);
    dc.lineTo(points.front().x, points.front().y);
}

void PolygonActorIcon::drawFigureInColor(platform::Canvas &dc, const std::vector<Point> &points,
                                         bool outline, uint32_t color) {
    dc.selectPen(platform::Pen::solid(color, 1));
    dc.selectBrush(outline ? platform::Brush::null() : platform::Brush::solid(color));
    drawFigure(dc, points, outline);
    dc.restoreBrush();
    dc.restorePen();
}

namespace {

// The actor's figure in its display colour at the canvas's origin, over its shadow (when it has
// one) in grey `depth` pixels down and to the right.
void drawWithShadow(platform::Canvas &dc, PolygonActor &actor, const std::vector<Point> &points,
                    bool shadowed, int32_t depth) {
    if (shadowed) {
        const uint32_t grey = ColoredActorIcon::kShadowGrey;
        dc.offsetOrigin(depth, depth);
        PolygonActorIcon::drawFigureInColor(dc, points, actor.isOutline(),
                                            actor.displayColor(&grey));
        dc.offsetOrigin(-depth, -depth);
    }
    PolygonActorIcon::drawFigureInColor(dc, points, actor.isOutline(), actor.displayColor(nullptr));
}

} // namespace

void PolygonActorIcon::paint(platform::Canvas &dc, const Rect &clip, bool flag) {
    PolygonActor *actor = getPolygonActor();
    if (actor && drawsActor()) {
        float w = 0, h = 0;
        actor->getCurrentSize(w, h);
        actor->scaleTo(roundHalfUp(w), roundHalfUp(h), false, true);
        int32_t x = 0, y = 0;
        actor->getCurrentPositionInt(x, y);
        const std::vector<Point> &points = actor->getScaledPoints();
        const Point saved = dc.offsetOrigin(x, y);
        const int shadow = actor->getCurrentAttribute(AttributeKind::Shadow);
        // The shadow's depth is a percentage of the play-time height, truncated.
        drawWithShadow(dc, *actor, points, shadow != 0,
                       static_cast<int32_t>(shadow * double(h) * 0.01));
        dc.setOrigin(saved);
    }
    // Last, so that the start point's node overlay lies on the polygon.
    ActorIcon::paint(dc, clip, flag);
}

void PolygonActorIcon::drawThumbnail(platform::Canvas &dc, const Rect &r) {
    PolygonActor *actor = getPolygonActor();
    if (!actor)
        return;
    actor->scaleTo(r.width(), r.height(), false, true);
    const std::vector<Point> &points = actor->getScaledPoints();
    // The shadow lies down and to the right of the figure, and the outline on its right and
    // bottom edges: both are kept inside the box, beside which the rows put the actor's name.
    dc.pushClip(r);
    const Point saved = dc.offsetOrigin(r.left, r.top);
    const int shadow = actor->getCurrentAttribute(AttributeKind::Shadow);
    drawWithShadow(dc, *actor, points, shadow != 0, shadow * r.height() / 100);
    dc.setOrigin(saved);
    dc.popClip();
}
