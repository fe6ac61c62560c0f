#pragma once
// The stage icon of a menu or a button: its items are drawn and moved with it but cannot be
// selected one by one. Its menu starts with "Properties...", which opens the button wizard for
// a button and the menu wizard for a menu, then offers "Ungroup..." and the actor's menu
// without a mouse-clicked action (the items carry the links).
//
// Record (class 20305): as ActorIcon.

#include "stage/CompositeActorIcon.h"

class MenuActor;

class MenuActorIcon : public CompositeActorIcon {
public:
    static constexpr int16_t classId = 20305;
    static constexpr int32_t kPropertiesId = 23001;

    MenuActorIcon(StageRoduzCore *core, MenuActor *menu);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "MenuActorIcon"; }

    // "Properties...", then the composite's entries.
    int addMenuItems(PlatformMenu &menu) override;
    // Properties: the wizard, after which this icon may be gone (-1). Other commands as the
    // composite's, then one more change notice of the menu when it changed.
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    bool offersClickAction() const override { return false; }
    // "Button" (a button) or "Menu:" at the top left and the menu's name at the bottom left, in
    // blue "Arial" half the rectangle's height.
    void drawThumbnail(platform::Canvas &dc, const platform::Rect &r) override;
};
