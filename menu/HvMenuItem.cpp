/*
 * Stores an entry's text, image index and parent; unless overridden, the context manager is the
 * parent menu's, asked for on each call.
 */
#include "menu/HvMenuItem.h"

#include "menu/HvMenu.h"
#include "platform/Assert.h"

HvMenuItem::HvMenuItem(const std::string &text, HvMenu *parentMenu, int32_t imageIndex)
    : text(text), imageIndex(imageIndex), parentMenu(parentMenu) {}

HvMenuItem::~HvMenuItem() = default;

void HvMenuItem::drawItem() {}

void HvMenuItem::measureItem() {}

HvMenuContextMgr *HvMenuItem::getContextManager() const {
    HV_ASSERT(parentMenu, "parentMenu", "menu\\hvmenuitem");
    return parentMenu->getContextManager();
}
