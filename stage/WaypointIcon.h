#pragma once
// One step of an actor's path on the stage: the rectangle the actor reaches at the end of a
// path script. Dragging it moves (or resizes) the waypoint; its menu adds a step after this
// one, deletes this one and edits the waypoint's position and size.
//
// Record (class 20011): the icon-group-observer record, then the script (object reference).

#include "stage/PathPointIcon.h"

class PathScript;

class WaypointIcon : public PathPointIcon {
public:
    static constexpr int16_t classId = 20011;

    WaypointIcon(StageRoduzCore *core, PathScript *script, ActorIcon *actorIcon);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;
    const char *className() const override { return "WaypointIcon"; }

    int addMenuItems(PlatformMenu &menu) override;
    // Add waypoint: 1; delete: -1 when the step (and with it this icon) is gone, else 1;
    // natural width of a text actor's waypoint: 1; position and size as every path point.
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    void moved(int32_t handle, int32_t dx, int32_t dy) override;

    // The waypoint rectangle relative to the top-left of the actor icon's rectangle.
    void recomputeRect() override;
    // A step from this one's end to the next one's start (or for a second when this is the
    // last) under the active trigger event, to a position the user enters, at this waypoint's
    // size; with no time between the two, a box says so.
    void addFollowingWaypoint(HvRoduzCore *core);
    // A text actor's waypoint takes the text's natural width at the waypoint's height; false,
    // with nothing changed, for any other actor.
    bool fitNaturalWidth();
    // Asks, then deletes the step; true when it is gone, and this icon with it.
    bool deleteWaypoint(HvRoduzCore *core);
    PathScript *getScript() const { return script; }

    static constexpr const char *kNoRoomText =
        "Waypoint Creation Unsuccessful.\nThere is not enough time between this path script and "
        "the next path script. Increase the time gap between this script and the next one to "
        "leave enough room for another script and try again.";
    static constexpr const char *kDeleteCaption = "Deleting path";

protected:
    // The model is the path script: its waypoint and the waypoint's size.
    Subject *pointModel() const override;
    void readPlace(int16_t &x, int16_t &y, int16_t &width, int16_t &height) const override;
    void storePosition(int32_t x, int32_t y) override;
    void storeSize(int32_t width, int32_t height) override;

private:
    PathScript *script = nullptr;
};
