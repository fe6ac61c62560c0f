/*
 * Lets a menu or button actor be edited from the stage. Properties opens the button or menu
 * wizard; every other command goes to the composite icon and is followed by a change notice when
 * handled. The thumbnail names the kind and the menu.
 */
#include "stage/MenuActorIcon.h"

#include "document/menus/MenuActor.h"
#include "platform/Color.h"
#include "stage/StagePrompts.h"

MenuActorIcon::MenuActorIcon(StageRoduzCore *core, MenuActor *menu)
    : CompositeActorIcon(core, menu) {}

int MenuActorIcon::addMenuItems(PlatformMenu &menu) {
    menu.append("Properties...", kPropertiesId);
    CompositeActorIcon::addMenuItems(menu);
    // Returns 1 whatever the composite added.
    return 1;
}

int MenuActorIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    auto *menu = dynamic_cast<MenuActor *>(getActor());
    if (commandId == kPropertiesId) {
        if (!menu)
            return kCommandNotHandled;
        // The icon's own core is used when none is given.
        HvRoduzCore *owner = core ? core : roduz;
        // The wizard may rebuild the menu and with it this icon: nothing of `this` is used
        // after it.
        if (menu->style == MenuActor::kButton)
            stagePrompts().buttonWizard(owner, *menu);
        else
            stagePrompts().menuWizard(owner, *menu);
        // Reports the icon gone whether or not the wizard changed anything, so the caller touches
        // nothing of this icon afterwards.
        return kCommandIconGone;
    }
    const int result = CompositeActorIcon::doCommand(core, commandId);
    // The menu pointer was read before the command; icon-gone results skip it.
    if (menu && result != kCommandNotHandled && result != kCommandIconGone)
        menu->changed();
    return result;
}

void MenuActorIcon::drawThumbnail(platform::Canvas &dc, const platform::Rect &r) {
    auto *menu = dynamic_cast<MenuActor *>(getActor());
    if (!menu)
        return;
    drawCaptionAndName(dc, r,
                       menu->style == MenuActor::kButton ? "Button" : "Menu:", menu->getName(),
                       platform::rgb(0, 0, 255));
}
