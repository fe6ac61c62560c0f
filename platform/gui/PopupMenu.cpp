/*
 * A PopupMenu keeps a tree of entries. track turns it into a toolkit menu with fill, numbering the
 * commands in order and mapping each number back to its entry's id. It then shows the menu modally
 * at a point and returns the chosen entry's id. One file-wide flag records whether a menu is up,
 * for isOpen.
 */
#include "platform/gui/PopupMenu.h"

#include "platform/gui/ControlImpl.h"

#include <wx/menu.h>

#include <map>

namespace platform {

namespace {

// The toolkit's ids for the entries count up from here, clear of the ids it keeps for itself.
constexpr int kFirstToolkitId = 100;

// True only from the toolkit's menu-open event until the modal call in track returns; it is shared
// by every menu.
bool menuOpen = false;

void fill(wxMenu &menu, const PopupMenu &source, std::map<int, int32_t> &ids) {
    for (const PopupMenu::Entry &entry : source.entries()) {
        switch (entry.kind) {
        case PopupMenu::Kind::Separator:
            menu.AppendSeparator();
            break;
        case PopupMenu::Kind::SubMenu: {
            auto *sub = new wxMenu;
            if (entry.subMenu)
                fill(*sub, *entry.subMenu, ids);
            wxMenuItem *item = menu.AppendSubMenu(sub, toWxShown(entry.text));
            item->Enable(entry.enabled);
            break;
        }
        case PopupMenu::Kind::Command: {
            // Numbers follow fill order through the sub-menus as well: the first command gets 100,
            // the next 101. Entries that share an id still get distinct toolkit ids.
            const int toolkitId = kFirstToolkitId + int(ids.size());
            ids[toolkitId] = entry.id;
            // Only a checked entry becomes a check item; an unchecked one is a plain item.
            wxMenuItem *item = entry.checked
                                   ? menu.AppendCheckItem(toolkitId, toWxShown(entry.text))
                                   : menu.Append(toolkitId, toWxShown(entry.text));
            if (entry.checked)
                item->Check(true);
            item->Enable(entry.enabled);
            break;
        }
        }
    }
}

} // namespace

void PopupMenu::addCommand(const std::string &text, int32_t id, bool enabled, bool checked) {
    Entry entry;
    entry.text = text;
    entry.id = id;
    entry.enabled = enabled;
    entry.checked = checked;
    items.push_back(std::move(entry));
}

void PopupMenu::addSeparator() {
    Entry entry;
    entry.kind = Kind::Separator;
    items.push_back(std::move(entry));
}

PopupMenu &PopupMenu::addSubMenu(const std::string &text, bool enabled) {
    Entry entry;
    entry.kind = Kind::SubMenu;
    entry.text = text;
    entry.enabled = enabled;
    entry.subMenu = std::make_shared<PopupMenu>();
    // The copy shares the same sub-menu object, so entries added through the returned reference
    // show up in the stored entry.
    items.push_back(entry);
    return *entry.subMenu;
}

std::optional<int32_t> PopupMenu::track(Control &window, Point at) const {
    wxWindow *w = windowOf(window);
    // With no window or no entries, no menu is shown.
    if (!w || items.empty())
        return std::nullopt;
    wxMenu menu;
    std::map<int, int32_t> ids;
    fill(menu, *this, ids);
    // Open once the toolkit has put the menu up, not merely asked for it.
    menu.Bind(wxEVT_MENU_OPEN, [](wxMenuEvent &event) {
        menuOpen = true;
        // Skip lets the toolkit's own handling of the open event go on.
        event.Skip();
    });
    // When the menu is dismissed without a choice, this gives wxID_NONE, which is not in the map,
    // so the result is nullopt.
    const int chosen = w->GetPopupMenuSelectionFromUser(menu, wxPoint(at.x, at.y));
    menuOpen = false;
    auto found = ids.find(chosen);
    if (found == ids.end())
        return std::nullopt;
    return found->second;
}

bool PopupMenu::isOpen() { return menuOpen; }

} // namespace platform
