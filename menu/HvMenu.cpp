/*
 * Each menu keeps a PlatformMenu list for the window and a vector of owned entry objects. Items
 * get their menu ids from a context manager that a root menu creates and owns and sub-menus borrow
 * from their parent. A sub-menu is built with addSubMenu and joins the list and the owned entries
 * only when it is passed to appendSubMenu.
 */
#include "menu/HvMenu.h"

#include "menu/HvMenuContextMgr.h"

HvMenu::HvMenu(const std::string &text, HvMenu *parent, int32_t imageIndex)
    : HvMenuItem(text, parent, imageIndex) {
    // Runs with ownsContextManager still false and no entries, so here it only picks the manager.
    attachToParent(parent);
}

HvMenu::~HvMenu() {
    // Entries are deleted in reverse order of insertion.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        delete *it;
    entries.clear();
    // A borrowed manager belongs to the root menu and is left alone.
    if (ownsContextManager)
        delete contextManager;
}

bool HvMenu::addItem(const std::string &text, int32_t itemId, uint32_t flags, int32_t imageIndex) {
    auto *option = new HvMenuOption(text, this, imageIndex);
    entries.push_back(option);
    option->setOwnerDrawn(imageIndex != -1 || (flags & PlatformMenu::kOwnerDraw) != 0);
    // Registered under whatever context the manager has current.
    int32_t menuId = contextManager->registerCommand(itemId);
    if (option->isOwnerDrawn())
        return platformMenu.append(text, menuId, flags | PlatformMenu::kOwnerDraw, option);
    return platformMenu.append(text, menuId, flags);
}

void HvMenu::addSeparator() { platformMenu.appendSeparator(); }

HvMenu *HvMenu::addSubMenu(const std::string &text, uint32_t flags, int32_t imageIndex) {
    // The constructor gives it this menu's manager; until appendSubMenu this menu neither lists
    // nor deletes it.
    auto *sub = new HvMenu(text, this, imageIndex);
    sub->setOwnerDrawn(imageIndex != -1 || (flags & PlatformMenu::kOwnerDraw) != 0);
    return sub;
}

void HvMenu::appendSubMenu(HvMenu *entry) {
    entries.push_back(entry);
    uint32_t flags = entry->isOwnerDrawn() ? PlatformMenu::kOwnerDraw : 0;
    // The list keeps a pointer to the sub-menu's own PlatformMenu, valid while the sub-menu, now
    // owned here, lives.
    platformMenu.appendSubMenu(entry->getText(), &entry->getPlatformMenu(), flags, entry);
}

void HvMenu::attachToParent(HvMenu *parent) {
    if (ownsContextManager)
        delete contextManager;
    if (parent) {
        contextManager = parent->getContextManager();
        ownsContextManager = false;
    } else {
        contextManager = new HvMenuContextMgr;
        ownsContextManager = true;
    }
    // Re-attaching also deletes every entry already added.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        delete *it;
    entries.clear();
}
