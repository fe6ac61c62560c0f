#pragma once
// The stage icon of an actor that holds other actors: one member icon per child actor, in the
// container's order. Members of groups, menus and banners are drawn but inactive (the container
// moves as a whole); in the actor pass they are drawn displaced by the container's play-time
// offset from its design position.
//
// Record (class 20301): as ActorIcon.

#include "stage/ActorIcon.h"

class CompositeActorIcon : public ActorIcon {
public:
    static constexpr int16_t classId = 20301;

    CompositeActorIcon(StageRoduzCore *core, Actor *container);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "CompositeActorIcon"; }

    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    bool childrenActive() const override { return false; }
    // A member added to the container gets its icon at the member's index; then as ActorIcon.
    void update(UpdateData *data) override;
    // The members' waypoint icons, then the container's own.
    void createWaypointIcons() override;
    void removeWaypointIcons() override;

    // One icon per child actor of the container into `group`, active as childrenActive says.
    virtual void createMemberIcons(IconGroup *group);
};
