#pragma once
// The entries of one pop-up menu as the window will show them: plain entries with the id that
// comes back when the user picks them, separators and sub-menus. The window turns this list
// into its toolkit's menu when the menu is shown; nothing here needs a display.

#include <cstdint>
#include <string>
#include <vector>

class HvMenuItem;

class PlatformMenu {
public:
    // Flags of an entry.
    static constexpr uint32_t kGrayed = 0x0001;   // shown dimmed, cannot be chosen
    static constexpr uint32_t kDisabled = 0x0002; // cannot be chosen
    static constexpr uint32_t kChecked = 0x0008;  // shown with a tick
    static constexpr uint32_t kOwnerDraw = 0x0100;

    enum class Kind { Entry, Separator, SubMenu };

    struct Entry {
        Kind kind = Kind::Entry;
        std::string text;
        int32_t id = 0;
        uint32_t flags = 0;
        // The entry object for owner-drawn entries and sub-menus, else null.
        HvMenuItem *item = nullptr;
        // The sub-menu's own entries (not owned).
        const PlatformMenu *subMenu = nullptr;
    };

    // Appends an entry; always succeeds here.
    bool append(const std::string &text, int32_t id, uint32_t flags = 0,
                HvMenuItem *item = nullptr);
    void appendSeparator();
    void appendSubMenu(const std::string &text, const PlatformMenu *subMenu, uint32_t flags,
                       HvMenuItem *item);

    const std::vector<Entry> &entries() const { return items; }
    bool empty() const { return items.empty(); }
    // The entry with that id, searching sub-menus too, or null.
    const Entry *find(int32_t id) const;

private:
    std::vector<Entry> items;
};
