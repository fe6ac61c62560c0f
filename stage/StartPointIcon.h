#pragma once
// The start of an actor's path: its design rectangle at time zero. Dragging it moves (or,
// by a handle, resizes) the actor alone, as one undoable change; its waypoints stay.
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

    void detached() override {}
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    void moved(int32_t handle, int32_t dx, int32_t dy) override;
    void update(UpdateData *data) override;

    // The design rectangle relative to the top-left of the actor's bounds with its path.
    void recomputeRect();

    Actor *actor = nullptr;
};
