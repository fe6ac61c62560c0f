#pragma once
// The stage icon of a group of actors: its members are drawn and moved with it but cannot be
// selected one by one. Its menu offers "Ungroup...".
//
// Record (class 20304): as ActorIcon.

#include "stage/CompositeActorIcon.h"

class ActorGroup;

class ActorGroupIcon : public CompositeActorIcon {
public:
    static constexpr int16_t classId = 20304;

    ActorGroupIcon(StageRoduzCore *core, ActorGroup *group);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "ActorGroupIcon"; }

    // As the composite's, then one more change notice of the group when it changed.
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    // "Group:" at the top left and the group's name at the bottom left, in black "Arial" half
    // the rectangle's height.
    void drawThumbnail(platform::Canvas &dc, const platform::Rect &r) override;
};
