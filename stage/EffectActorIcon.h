#pragma once
// The stage icon of an effect actor. While the simulator plays, the stage shows what plays of an
// effect actor: the actors that its effects generated, as the movie does. Otherwise it shows the
// actor it wraps (its target) in place with its decorations, as it is initially (the target's own
// scripts are not played while it is wrapped, for its copies carry none): so an actor with an
// arrival effect is seen and edited where it stands at every time, and between its arrival and
// its departure the stopped stage shows what playing shows. The target is the composite's only
// member, and what properties and resizing edit. Unlike other containers the icon can be
// resized, which resizes the target and with it every generated actor.
//
// The generated actors belong to a container outside the effect actor's child list, so their
// icons live in a composite icon of their own that this icon owns; it is no child of the icon
// tree, never hit, selected or moved.
//
// Never streamed; it keeps the composite's class id.

#include "stage/CompositeActorIcon.h"

class EffectActor;

class EffectActorIcon : public CompositeActorIcon {
public:
    // Selectable, context menu, handles outside, movable both ways, double click, clickable and
    // sizable.
    static constexpr uint32_t kFlags = 0x0F69;

    EffectActorIcon(StageRoduzCore *core, EffectActor *effectActor);
    ~EffectActorIcon() override;

    const char *className() const override { return "EffectActorIcon"; }

    // Stopped: the target in place, in both passes. Playing: the generated actors as they stand
    // at the current time, in the actor pass only (they carry no editable path).
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    // A move takes the effect actor, and with it the target's path; a resize also sizes the
    // target to the new rectangle and keeps the target's path where it is on the stage. Either
    // is one undoable step, whose Undo and Redo regenerate the copies for the rectangle they
    // restore; the layer then plays its scripts again.
    void moved(int32_t handle, int32_t dx, int32_t dy) override;
    uint32_t getFlags() const override { return kFlags; }
    void drawThumbnail(platform::Canvas &, const platform::Rect &) override {}
    // The target's icon into `group`, then the generated actors' icons into their own icon.
    void createMemberIcons(IconGroup *group) override;

    EffectActor *getEffectActor() const;
    CompositeActorIcon *getGeneratedIcon() const { return generatedIcon; }

private:
    CompositeActorIcon *generatedIcon = nullptr; // owned
};
