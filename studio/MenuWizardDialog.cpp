/*
 * Lists and edits a menu's items through the wizard base's form. The form performs each list
 * operation on the menu and answers the index to select. Every handler then calls fillList, which
 * rebuilds the list box from the form's captions, so the box always mirrors the menu's item order.
 * The layout box holds Vertical at 0 and Horizontal at 1, and menuStyle maps that selection back
 * to a menu style.
 */
#include "studio/MenuWizardDialog.h"

#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "studio/MenuItemDialog.h"
#include "studio/MenuWizardForm.h"

namespace {

using platform::ControlKind;
using platform::DialogStyle;
using W = MenuWizardDialog;

const platform::DialogControl kRows[] = {
    {W::kIdPicture, ControlKind::Frame, {7, 7, 60, 185}, "", DialogStyle::Sunken},
    {W::kIdWelcome, ControlKind::Label, {75, 7, 210, 26}, W::kWelcome},
    {W::kIdLayoutLabel, ControlKind::Label, {75, 38, 60, 8}, "Menu Layout"},
    {W::kIdLayout, ControlKind::ComboBox, {140, 36, 80, 60}, ""},
    {W::kIdItemsLabel, ControlKind::Label, {75, 54, 60, 8}, "Menu Items"},
    {W::kIdItems, ControlKind::ListBox, {75, 64, 140, 96}, ""},
    {W::kIdNew, ControlKind::Button, {222, 64, 64, 14}, "New..."},
    {W::kIdItemProperties, ControlKind::Button, {222, 80, 64, 14}, "Properties..."},
    {W::kIdDelete, ControlKind::Button, {222, 96, 64, 14}, "Delete"},
    {W::kIdClear, ControlKind::Button, {222, 112, 64, 14}, "Clear"},
    {W::kIdMoveUp, ControlKind::Button, {222, 128, 64, 14}, "Move Up"},
    {W::kIdMoveDown, ControlKind::Button, {222, 144, 64, 14}, "Move Down"},
    {W::kIdAppearance, ControlKind::Button, {75, 166, 100, 14}, "Menu Appearance..."},
    {W::kIdTextProperties, ControlKind::Button, {181, 166, 100, 14}, "Text Properties..."},
    {platform::kIdOk, ControlKind::DefaultButton, {124, 198, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {180, 198, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {236, 198, 50, 14}, "Help"},
};
const platform::DialogTemplate kLayout{
    14, "Menu Wizard", 294, 218, InteractiveWizardDialog::kHelpContext, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

MenuWizardDialog::MenuWizardDialog(platform::Control *parent, MenuActor &menu, bool newMenu)
    : InteractiveWizardDialog(kLayout, parent, menu, newMenu) {
    onCommand(kIdNew, [this] { newItem(); });
    onCommand(kIdItemProperties, [this] { itemProperties(); });
    // A double click on the list does the same as the Properties button.
    onDoubleClick(kIdItems, [this] { itemProperties(); });
    onCommand(kIdDelete, [this] { deleteItem(); });
    onCommand(kIdClear, [this] { clearItems(); });
    onCommand(kIdMoveUp, [this] { moveUp(); });
    onCommand(kIdMoveDown, [this] { moveDown(); });
}

int32_t MenuWizardDialog::menuStyle() const {
    // Any selection other than 1, including none, gives a vertical menu.
    return selection(kIdLayout) == 1 ? MenuActor::kHorizontal : MenuActor::kVertical;
}

void MenuWizardDialog::toControls() {
    clearList(kIdLayout);
    addString(kIdLayout, "Vertical");
    addString(kIdLayout, "Horizontal");
    // This 0/1 mapping must match the order of the two entries added above and the test in
    // menuStyle.
    setSelection(kIdLayout, edited->style == MenuActor::kHorizontal ? 1 : 0);
    fillList(0);
}

void MenuWizardDialog::fillList(int32_t selected) {
    clearList(kIdItems);
    for (const std::string &caption : form->captions())
        addString(kIdItems, caption);
    const int32_t count = listCount(kIdItems);
    // An out-of-range index falls back to the first entry: with three items, 5 or -1 selects 0. An
    // empty list, as after deleting the last item (-1), gets no selection.
    if (count > 0)
        setSelection(kIdItems, selected >= 0 && selected < count ? selected : 0);
}

void MenuWizardDialog::newItem() {
    // The new item is not in the menu until OK. On Cancel it is deleted here, because makeItem
    // leaves it to the caller.
    MenuItem *item = form->makeItem();
    MenuItemDialog dialog(this, *item);
    if (dialog.run() == platform::kIdOk) {
        fillList(form->appendItem(item));
    } else {
        delete item;
    }
}

void MenuWizardDialog::itemProperties() {
    const int32_t index = selection(kIdItems);
    // With nothing selected the index is negative, and itemAt rejects it, so nothing opens.
    if (!form->itemAt(index))
        return;
    editItem(index);
    fillList(index);
}

void MenuWizardDialog::deleteItem() {
    const int32_t index = selection(kIdItems);
    if (!form->itemAt(index))
        return;
    fillList(form->deleteItem(index));
}

void MenuWizardDialog::clearItems() {
    form->clearItems();
    fillList(0);
}

// The form answers the moved item's new index, so the selection follows the item: moving up from 2
// selects 1.
void MenuWizardDialog::moveUp() { fillList(form->moveUp(selection(kIdItems))); }

void MenuWizardDialog::moveDown() { fillList(form->moveDown(selection(kIdItems))); }
