#pragma once
// The stage icon of a rectangle actor (the new-line commands make thin rectangles, so lines
// too): the rectangle with its rounded corners, filled or as rings of an outline, with its drop
// shadow, at the actor's play-time place and size; the corner and outline commands.
//
// Record (class 20030): as ActorIcon.

#include "stage/ColoredActorIcon.h"

class RectangleActor;

class RectangleActorIcon : public ColoredActorIcon {
public:
    static constexpr int16_t classId = 20030;
    static constexpr int32_t kRoundedCornersId = 23001;
    static constexpr int32_t kOutlineId = 23002;

    RectangleActorIcon(StageRoduzCore *core, RectangleActor *actor);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "RectangleActorIcon"; }

    int addMenuItems(PlatformMenu &menu) override;
    void doubleClick(HvRoduzCore *core) override;
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    void drawThumbnail(platform::Canvas &dc, const platform::Rect &r) override;

    // The corner dialog: 0 when confirmed, -1 when cancelled.
    virtual int editCornerRounding(HvRoduzCore *core);

    RectangleActor *getRectangleActor() const;
};
