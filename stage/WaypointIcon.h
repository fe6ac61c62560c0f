#pragma once
// One step of an actor's path on the stage: the rectangle the actor reaches at the end of a
// path script. Dragging it moves (or resizes) the waypoint.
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

    void detached() override {}
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    void moved(int32_t handle, int32_t dx, int32_t dy) override;
    void update(UpdateData *data) override;

    // The waypoint rectangle relative to the top-left of the owner's bounds with its path.
    void recomputeRect();
    PathScript *getScript() const { return script; }

private:
    PathScript *script = nullptr;
};
