/*
 * Copies a PlatformMenu tree into the toolkit's pop-up, recursing into sub-menus, and shows it.
 * Entry ids pass through unchanged, so the chosen id is the entry's own id.
 */
#include "menu/PlatformMenuPopup.h"

#include "menu/HvMenuItem.h"
#include "menu/PlatformMenu.h"
#include "platform/gui/PopupMenu.h"

namespace {

bool enabledEntry(uint32_t flags) {
    // Either flag alone makes the entry unchoosable.
    return (flags & (PlatformMenu::kGrayed | PlatformMenu::kDisabled)) == 0;
}

// The text an entry shows: an owner-drawn entry's comes from its entry object.
std::string textOf(const PlatformMenu::Entry &entry) {
    // An owner-drawn entry without an entry object falls back to its stored text.
    if ((entry.flags & PlatformMenu::kOwnerDraw) && entry.item)
        return entry.item->getText();
    return entry.text;
}

void fill(platform::PopupMenu &popup, const PlatformMenu &menu) {
    for (const PlatformMenu::Entry &entry : menu.entries()) {
        switch (entry.kind) {
        case PlatformMenu::Kind::Separator:
            popup.addSeparator();
            break;
        case PlatformMenu::Kind::SubMenu: {
            // A sub-menu entry with no sub-menu list shows as an empty sub-menu.
            platform::PopupMenu &sub = popup.addSubMenu(textOf(entry), enabledEntry(entry.flags));
            if (entry.subMenu)
                fill(sub, *entry.subMenu);
            break;
        }
        case PlatformMenu::Kind::Entry:
            // Only kChecked shows a tick; kOwnerDraw has no effect beyond the text.
            popup.addCommand(textOf(entry), entry.id, enabledEntry(entry.flags),
                             (entry.flags & PlatformMenu::kChecked) != 0);
            break;
        }
    }
}

} // namespace

platform::PopupMenu PlatformMenuPopup::toPopup(const PlatformMenu &menu) {
    platform::PopupMenu popup;
    fill(popup, menu);
    return popup;
}

std::optional<int32_t> PlatformMenuPopup::track(const PlatformMenu &menu, platform::Control &window,
                                                platform::Point at) {
    // The pop-up is rebuilt from the list on each call and is not kept.
    return toPopup(menu).track(window, at);
}
