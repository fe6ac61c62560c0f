/*
 * Gives the Button Wizard its layout and its one handler of its own; the rest of the dialog's
 * behaviour comes from InteractiveWizardDialog, which menuStyle tells that the menu is a button.
 */
#include "studio/ButtonWizardDialog.h"

#include "document/menus/MenuActor.h"

namespace {

using platform::ControlKind;
using W = ButtonWizardDialog;

// Positions are in dialog units: the three property buttons stand 18 apart below the welcome text,
// with the OK, Cancel and Help row under them.
const platform::DialogControl kRows[] = {
    {W::kIdWelcome, ControlKind::Label, {7, 7, 200, 26}, W::kWelcome},
    {W::kIdItemProperties, ControlKind::Button, {40, 40, 130, 14}, "Caption, On Click..."},
    {W::kIdAppearance, ControlKind::Button, {40, 58, 130, 14}, "Colors, Fill, Border..."},
    {W::kIdTextProperties, ControlKind::Button, {40, 76, 130, 14}, "Font..."},
    {platform::kIdOk, ControlKind::DefaultButton, {45, 100, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {101, 100, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {157, 100, 50, 14}, "Help"},
};
const platform::DialogTemplate kLayout{
    33, "Button Wizard", 214, 120, InteractiveWizardDialog::kHelpContext, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

ButtonWizardDialog::ButtonWizardDialog(platform::Control *parent, MenuActor &button, bool newMenu)
    : InteractiveWizardDialog(kLayout, parent, button, newMenu) {
    // A button's menu holds a single item, so this button always edits item 0.
    onCommand(kIdItemProperties, [this] { editItem(0); });
}

int32_t ButtonWizardDialog::menuStyle() const { return MenuActor::kButton; }
