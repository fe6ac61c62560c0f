/*
 * Appends entries to a flat vector; sub-menus are held by pointer, and find walks them
 * depth-first.
 */
#include "menu/PlatformMenu.h"

bool PlatformMenu::append(const std::string &text, int32_t id, uint32_t flags, HvMenuItem *item) {
    items.push_back({Kind::Entry, text, id, flags, item, nullptr});
    return true;
}

void PlatformMenu::appendSeparator() { items.push_back({Kind::Separator, "", 0, 0, nullptr}); }

void PlatformMenu::appendSubMenu(const std::string &text, const PlatformMenu *subMenu,
                                 uint32_t flags, HvMenuItem *item) {
    // Sub-menus carry id 0 and are never matched by find themselves, only their contents.
    items.push_back({Kind::SubMenu, text, 0, flags, item, subMenu});
}

const PlatformMenu::Entry *PlatformMenu::find(int32_t id) const {
    for (const Entry &e : items) {
        // The first match in list order wins, whether a plain entry or one inside an earlier
        // sub-menu.
        if (e.kind == Kind::Entry && e.id == id)
            return &e;
        if (e.kind == Kind::SubMenu && e.subMenu) {
            if (const Entry *inner = e.subMenu->find(id))
                return inner;
        }
    }
    return nullptr;
}
