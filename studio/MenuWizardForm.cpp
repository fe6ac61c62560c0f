/*
 * Works directly on the menu's items vector, which holds raw pointers that these methods delete
 * when they remove items. makeItem leaves its new item to the caller. highlightAtStart and made
 * are fixed in the constructor, so apply's shift depends on the menu as it was when the wizard
 * opened.
 */
#include "studio/MenuWizardForm.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/Actor.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/texts/MultiLineTextActor.h"
#include "stage/MultiLineTextLayout.h"

#include <utility>

MenuWizardForm::MenuWizardForm(MenuActor &menu, bool newMenu)
    : edited(menu), highlightAtStart(menu.highlightDecoration != nullptr), made(newMenu) {}

std::vector<std::string> MenuWizardForm::captions() const {
    std::vector<std::string> out;
    for (const MenuItem *item : edited.items)
        out.push_back(item->getCaption());
    return out;
}

MenuItem *MenuWizardForm::itemAt(int32_t index) const {
    // The negative test comes before the cast to size_t, so -1 is rejected instead of becoming a
    // huge index.
    if (index < 0 || static_cast<size_t>(index) >= edited.items.size())
        return nullptr;
    return edited.items[static_cast<size_t>(index)];
}

MenuItem *MenuWizardForm::makeItem() const { return new MenuItem(&edited, kNewItemCaption); }

int32_t MenuWizardForm::appendItem(MenuItem *item) {
    edited.items.push_back(item);
    return static_cast<int32_t>(edited.items.size()) - 1;
}

int32_t MenuWizardForm::deleteItem(int32_t index) {
    MenuItem *item = itemAt(index);
    if (item) {
        // The pointer leaves the list before the item is freed, so the list never holds a freed
        // item.
        edited.items.erase(edited.items.begin() + index);
        delete item;
    }
    // The first entry is selected whatever index was deleted.
    return edited.items.empty() ? -1 : 0;
}

void MenuWizardForm::clearItems() {
    std::vector<MenuItem *> gone;
    // The swap empties the menu's list before any item is deleted.
    gone.swap(edited.items);
    for (MenuItem *item : gone)
        delete item;
}

int32_t MenuWizardForm::moveUp(int32_t index) {
    // Index 0 and invalid indices come back unchanged, so the selection stays put.
    if (!itemAt(index) || index == 0)
        return index;
    std::swap(edited.items[static_cast<size_t>(index)],
              edited.items[static_cast<size_t>(index - 1)]);
    return index - 1;
}

int32_t MenuWizardForm::moveDown(int32_t index) {
    // For the last item, itemAt(index + 1) is null, so it stays where it is.
    if (!itemAt(index) || !itemAt(index + 1))
        return index;
    std::swap(edited.items[static_cast<size_t>(index)],
              edited.items[static_cast<size_t>(index + 1)]);
    return index + 1;
}

void MenuWizardForm::apply(int32_t style) {
    edited.style = style;
    if (made && !highlightAtStart) {
        int16_t x = 0, y = 0;
        edited.getPosition(x, y);
        // For example, a menu at x 50 moves to x 40. The position is read as int16_t and widened
        // before subtracting.
        edited.setPosition(int32_t(x) - kMarginShift, y, 0);
    }
    edited.rebuild();
    // The history is dropped after the rebuild, since it could point at actors the rebuild
    // replaced.
    ChangeManager::dropHistory();
}

void MenuWizardForm::refreshDescriptions(MenuActor &menu) {
    MultiLineTextActor *box = menu.getTextActor();
    if (!box)
        return;
    for (MenuItem *item : menu.items) {
        std::vector<std::string> lines = item->getDescriptionLines();
        // The lines are joined into one text and laid out again against the box. Whatever
        // layoutMultiLineText leaves in lines is stored back on the item.
        const std::string text = joinLines(lines);
        layoutMultiLineText(text, lines, box);
        item->setDescriptionLines(lines);
    }
}
