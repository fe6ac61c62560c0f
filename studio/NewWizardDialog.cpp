/*
 * Lets the user pick a wizard. Banner and Menu store a command id in chosen and close the dialog
 * with Cancel, while OK closes it with OK and leaves chosen at 0. The caller therefore reads
 * chosenCommand, not the return code, to learn which wizard was picked.
 */
#include "studio/NewWizardDialog.h"

#include "studio/CommandIds.h"

namespace {

using platform::ControlKind;
using platform::DialogStyle;

// The Help row is in the table but carries the Hidden style.
const platform::DialogControl kRows[] = {
    {NewWizardDialog::kIdPrompt,
     ControlKind::Label,
     {8, 6, 200, 8},
     "Please select a wizard to use:"},
    {NewWizardDialog::kIdBanner, ControlKind::Button, {10, 24, 50, 14}, "Banner"},
    {NewWizardDialog::kIdBannerText,
     ControlKind::Label,
     {68, 24, 240, 18},
     "Transforms text into a eye-catching banner with a number of different styles."},
    {NewWizardDialog::kIdFirstLine, ControlKind::Frame, {8, 48, 301, 2}, "", DialogStyle::Sunken},
    {NewWizardDialog::kIdMenu, ControlKind::Button, {10, 58, 50, 14}, "Menu"},
    {NewWizardDialog::kIdMenuText,
     ControlKind::Label,
     {68, 58, 240, 18},
     "Creates an interactive menu which links to other scenes or webpages"},
    {NewWizardDialog::kIdSecondLine, ControlKind::Frame, {8, 84, 301, 2}, "", DialogStyle::Sunken},
    {platform::kIdOk, ControlKind::DefaultButton, {204, 112, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {260, 112, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {148, 112, 50, 14}, "Help", DialogStyle::Hidden},
};
const platform::DialogTemplate kLayout{21, "Kivo Wizards", 317, 134, 0, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

NewWizardDialog::NewWizardDialog(platform::Control *parent) : Dialog(kLayout, parent) {
    onCommand(kIdBanner, [this] { choose(cm::kTextEffectsWizard); });
    // The Menu button names the menu wizard's command, and Banner above names the text effects
    // wizard's.
    onCommand(kIdMenu, [this] { choose(cm::kMenuWizard); });
    onCommand(platform::kIdOk, [this] { end(platform::kIdOk); });
}

void NewWizardDialog::choose(int32_t commandId) {
    chosen = commandId;
    // The dialog closes with Cancel even after a choice, so a caller that tests only for OK sees
    // no wizard; chosen carries the choice.
    end(platform::kIdCancel);
}
