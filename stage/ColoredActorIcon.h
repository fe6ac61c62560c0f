#pragma once
// The base of the icons of coloured actors (rectangle, ellipse, polygon, texts): the initial
// shadow and initial colour commands, also for a given coloured actor (a multi-line text's
// inner text actor).
//
// Record (class 20029): as ActorIcon.

#include "stage/VisualActorIcon.h"

class ColoredActor;

class ColoredActorIcon : public VisualActorIcon {
public:
    static constexpr int16_t classId = 20029;
    // Drop shadows are drawn in this grey, mixed toward the background like the actor.
    static constexpr uint32_t kShadowGrey = 0x808080;
    // The result of a prompt the user cancelled (the same value as kCommandIconGone: the roduz
    // forgets the menu's icon, the icon itself is untouched).
    static constexpr int kCommandCancelled = -1;

    ColoredActorIcon(StageRoduzCore *core, ColoredActor *actor);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "ColoredActorIcon"; }

    int addMenuItems(PlatformMenu &menu) override;
    int doCommand(HvRoduzCore *core, int32_t commandId) override;

    // The shadow prompt: 0 when confirmed, -1 when cancelled.
    virtual int editInitialShadowOf(HvRoduzCore *core, ColoredActor *actor);
    virtual int editInitialShadow(HvRoduzCore *core);
    // The colour choice: 1 when a colour was chosen, else 0.
    virtual int editInitialColorOf(HvRoduzCore *core, ColoredActor *actor);
    virtual int editInitialColor(HvRoduzCore *core);

    ColoredActor *getColoredActor() const;

protected:
    // The outline thickness dialog; OK repaints the whole stage (the rings may reach past the
    // old frame). 1 when the width was written, 0 when nothing changed.
    int editOutlineWidth(HvRoduzCore *core);
};
