#pragma once
// The stage icon of an effect actor. What plays of an effect actor is the actors that its effects
// generated, never the actor it wraps (its target): so the stage shows the generated actors at the
// current time, whether the simulator played up to it or the user set it, and the movie shows the
// same; an actor that arrives from off the page or fades in is therefore not seen at the
// scene's start, though a click on its place still selects the effect actor. The target stays
// the composite's only member: its decorations (the lines of its own path) are drawn in place
// while the simulator is stopped, and it is what properties and resizing edit. Unlike other
// containers the icon can be resized, which resizes the target and with it every generated actor.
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

    // The actor pass draws the generated actors as they stand at the current time; the
    // decoration pass, while stopped, the target's decorations (the generated actors carry no
    // editable path).
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    // A move takes the effect actor; a resize also sizes the target to the new rectangle. Either
    // is one undoable step; the layer then plays its scripts again.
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
