/*
 * Runs the wizard on a menu actor, with MenuWizardForm doing the work. The Appearance and Text
 * Properties buttons open the menu's own dialogs on the same actor, which must outlive this
 * dialog.
 */
#include "studio/InteractiveWizardDialog.h"

#include "document/menus/MenuActor.h"
#include "studio/MenuItemDialog.h"
#include "studio/MenuPropertiesDialog.h"
#include "studio/MenuWizardForm.h"
#include "studio/TextPropertiesDialog.h"
#include "studio/TextPropertiesForm.h"

InteractiveWizardDialog::InteractiveWizardDialog(const platform::DialogTemplate &layout,
                                                 platform::Control *parent, MenuActor &menu,
                                                 bool newMenu)
    : WizardDialog(layout, parent), edited(&menu),
      form(std::make_unique<MenuWizardForm>(menu, newMenu)) {
    onCommand(kIdAppearance, [this] { editAppearance(); });
    onCommand(kIdTextProperties, [this] { editTextProperties(); });
}

// Defined here, where MenuWizardForm is a complete type, so the unique_ptr member can destroy it.
InteractiveWizardDialog::~InteractiveWizardDialog() = default;

bool InteractiveWizardDialog::hadHighlight() const { return form->hadHighlight(); }

void InteractiveWizardDialog::apply() { form->apply(menuStyle()); }

void InteractiveWizardDialog::refreshTextScripts() {
    // The base refresh runs first, then the menu's descriptions are rebuilt.
    WizardDialog::refreshTextScripts();
    MenuWizardForm::refreshDescriptions(*edited);
}

int32_t InteractiveWizardDialog::editItem(int32_t index) {
    MenuItem *item = form->itemAt(index);
    // An index without an item answers as a cancelled edit.
    if (!item)
        return platform::kIdCancel;
    MenuItemDialog dialog(this, *item);
    return dialog.run();
}

void InteractiveWizardDialog::editAppearance() {
    MenuPropertiesDialog dialog(this, *edited);
    dialog.run();
}

void InteractiveWizardDialog::editTextProperties() {
    // A menu without text decoration has nothing for the text dialog to edit, so the button does
    // nothing.
    if (!edited->textDecoration)
        return;
    TextPropertiesDialog dialog(this, *edited->textDecoration, "", kSampleText,
                                TextPropertiesForm::kWizardFlags);
    dialog.run();
}
