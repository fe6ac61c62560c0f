#pragma once
// The base of the icon of every leaf actor (shapes, texts, images, media): the prompts for the
// initial intensity, jitter and orientation, and "Add waypoint..." while the actor has no
// waypoint yet. It draws nothing of its own; its subclasses draw the actor in the actor pass
// only, when the actor is shown and not fully transparent (drawsActor).
//
// Record (class 20037): as ActorIcon.

#include "stage/ActorIcon.h"

class VisualActorIcon : public ActorIcon {
public:
    static constexpr int16_t classId = 20037;

    VisualActorIcon(StageRoduzCore *core, Actor *actor);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "VisualActorIcon"; }

    int addMenuItems(PlatformMenu &menu) override;
    int doCommand(HvRoduzCore *core, int32_t commandId) override;

protected:
    // In the actor pass, with the actor shown and its current intensity above 0.
    bool drawsActor() const;
};
