#pragma once
// The start of an actor's path: its design rectangle at time zero. Dragging it moves (or,
// by a handle, resizes) the actor alone, as one undoable change; its waypoints stay. Its menu
// adds a waypoint before the first one and edits the actor's design position and size.
//
// Record (class 20010): the icon-group-observer record, then the actor (object reference).

#include "stage/PathPointIcon.h"

class StartPointIcon : public PathPointIcon {
public:
    static constexpr int16_t classId = 20010;

    StartPointIcon(StageRoduzCore *core, ActorIcon *actorIcon, Actor *actor);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;
    const char *className() const override { return "StartPointIcon"; }

    int addMenuItems(PlatformMenu &menu) override;
    // Add waypoint: 1, or 2 when no time is left before the first step; position and size as
    // every path point.
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    void moved(int32_t handle, int32_t dx, int32_t dy) override;

    // The design rectangle relative to the top-left of the actor's bounds with its path.
    void recomputeRect() override;
    // A path step from time zero to the start of the actor's first step (or for a second when
    // there is none) under the active trigger event, to a position the user enters, at the
    // actor's size. 2 when the first step starts at zero, with a box saying so.
    int addFirstWaypoint(HvRoduzCore *core);

    static constexpr const char *kNoRoomText =
        "Waypoint Creation Unsuccessful.\nThere is not enough time between time zero and the "
        "next path script. Increase the time gap between time zero and the first script to "
        "leave enough room for another script and try again.";

    Actor *actor = nullptr;

protected:
    // The model is the actor: its design position and size.
    Subject *pointModel() const override;
    void readPlace(int16_t &x, int16_t &y, int16_t &width, int16_t &height) const override;
    void storePosition(int32_t x, int32_t y) override;
    void storeSize(int32_t width, int32_t height) override;
};
