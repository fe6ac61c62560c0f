#pragma once
// The stage icon of an ellipse actor: the whole ellipse, a pie (filled) or an arc (outlined) from
// the start angle (initial plus play-time rotation) over the play-time sweep, counterclockwise,
// with its drop shadow; the angle and outline commands.
//
// Record (class 20031): as ActorIcon.

#include "stage/ColoredActorIcon.h"

#include "platform/Geometry.h"

class EllipseActor;

class EllipseActorIcon : public ColoredActorIcon {
public:
    static constexpr int16_t classId = 20031;
    static constexpr int32_t kOutlineId = 23001;
    static constexpr int32_t kAnglesId = 23015;
    // Distance of the radial points from the centre, pixels.
    static constexpr int32_t kRadialLength = 3000;

    EllipseActorIcon(StageRoduzCore *core, EllipseActor *actor);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "EllipseActorIcon"; }

    int addMenuItems(PlatformMenu &menu) override;
    void doubleClick(HvRoduzCore *core) override;
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    void drawThumbnail(platform::Canvas &dc, const platform::Rect &r) override;

    // The point on the ray from the rectangle's centre at `degrees` (counterclockwise from the
    // positive x axis), kRadialLength out.
    static platform::Point radialPoint(const platform::Rect &r, int32_t degrees);

    EllipseActor *getEllipseActor() const;

private:
    // The start/sweep prompt: 1 when confirmed, 2 when cancelled.
    int editAngles(HvRoduzCore *core);
};
