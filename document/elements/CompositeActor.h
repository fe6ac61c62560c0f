#pragma once
// An actor container whose rectangle follows its children: the base of groups, menus, banners,
// effect actors and layers. Its record is the container's record.

#include "document/elements/ActorContainer.h"

class CompositeActor : public ActorContainer {
public:
    static constexpr int16_t classId = 7111;

    CompositeActor(int16_t x, int16_t y, int16_t width, int16_t height);
    CompositeActor(const CompositeActor &other) = default;
    explicit CompositeActor(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    bool boundsFollowChildren() override;
};
