#pragma once
// A pop-up menu shown at a point of a window: commands with the ids the caller chose,
// separators and sub-menus. `track` shows it and waits until the user chooses a command or
// closes the menu, so the caller gets the choice back directly.

#include "platform/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Control;

class PopupMenu {
public:
    enum class Kind { Command, Separator, SubMenu };

    struct Entry {
        Kind kind = Kind::Command;
        // '&' marks the letter that chooses the entry from the keyboard.
        std::string text;
        int32_t id = 0;
        bool enabled = true;
        bool checked = false;
        // A sub-menu's own entries.
        std::shared_ptr<PopupMenu> subMenu;
    };

    void addCommand(const std::string &text, int32_t id, bool enabled = true, bool checked = false);
    void addSeparator();
    // A sub-menu entry; the answer is the sub-menu to fill.
    PopupMenu &addSubMenu(const std::string &text, bool enabled = true);

    const std::vector<Entry> &entries() const { return items; }
    bool empty() const { return items.empty(); }

    // Shows the menu with its top-left corner at a point of the window's client area; answers
    // the id of the chosen command, or nothing when the menu was closed without a choice (or
    // the window has gone).
    std::optional<int32_t> track(Control &window, Point at) const;
    // True while a pop-up menu is open (for checks of windows).
    static bool isOpen();

private:
    std::vector<Entry> items;
};

} // namespace platform
