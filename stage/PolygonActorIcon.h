#pragma once
// The stage icon of a polygon actor: the nodes scaled to the play-time size at the play-time
// position, a filled polygon or an open outline, with its drop shadow. Its start point is a
// PolygonNodeIcon, whose node overlay is painted after the polygon so that it lies on top.
// Double clicks do nothing; the menu holds the coloured actor's entries only.
//
// Record (class 20039): as ActorIcon.

#include "stage/ColoredActorIcon.h"

#include "platform/Geometry.h"

#include <vector>

class PolygonActor;

class PolygonActorIcon : public ColoredActorIcon {
public:
    static constexpr int16_t classId = 20039;

    PolygonActorIcon(StageRoduzCore *core, PolygonActor *actor);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "PolygonActorIcon"; }

    void doubleClick(HvRoduzCore *) override {}
    int addMenuItems(PlatformMenu &menu) override;
    // The node commands' ids are the start point's, never the polygon's own; a command that
    // did something sends the actor a change notice.
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    void drawThumbnail(platform::Canvas &dc, const platform::Rect &r) override;

    PolygonActor *getPolygonActor() const;

    // The figure through the points with the canvas's pen and brush: an open line for an
    // outline, else a filled polygon whose closing edge is also drawn as a line (the fill
    // leaves the last pixel of that edge out).
    static void drawFigure(platform::Canvas &dc, const std::vector<platform::Point> &points,
                           bool outline);
    // The figure in one colour: one-pixel solid pen, the null brush for an outline, else a
    // solid brush of the colour.
    static void drawFigureInColor(platform::Canvas &dc, const std::vector<platform::Point> &points,
                                  bool outline, uint32_t color);
};
