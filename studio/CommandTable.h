#pragma once
// The studio's commands as one table: every menu item with its id, menu text (accelerator text
// included), status-bar hint and tool-bar placement; the menu bar's layout; accelerator table
// 100; the two tool bars' button groups. Nothing here knows a toolkit: the frame builds its
// menus, bars and accelerators from these rows.

#include <cstdint>
#include <string>
#include <vector>

// Tool-bar placement bits of a command.
constexpr uint8_t kOnToolbar = 1;   // the "Toolbar" bar
constexpr uint8_t kOnSequencer = 2; // the "Sequencer" bar

struct CommandInfo {
    int32_t id = 0;
    // Empty for commands that have no menu item (the justify buttons).
    std::string menuText;
    std::string hint;
    uint8_t bars = 0;
    // True for the standard commands that take the desktop's stock icons.
    bool stockIcon = false;
};

// One entry of a menu: a command, a separator, a sub-menu, or the place of the recent files.
struct MenuEntry {
    enum class Kind { Command, Separator, SubMenu, RecentFiles };
    Kind kind = Kind::Command;
    int32_t id = 0;
    // A check-mark item (the waypoint-outline modes).
    bool check = false;
    // The item's text where it differs from the command's menu text; else empty.
    std::string text;
    // Sub-menu caption and entries.
    std::string caption;
    std::vector<MenuEntry> entries;
};

struct MenuSpec {
    std::string caption;
    std::vector<MenuEntry> entries;
};

// Key codes of accelerators beside the letters 'A' to 'Z'.
constexpr int32_t kAccelDelete = 0x2E;
constexpr int32_t kAccelInsert = 0x2D;
constexpr int32_t kAccelBackspace = 0x08;
constexpr int32_t kAccelF3 = 0x72;

struct AcceleratorEntry {
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    int32_t key = 0;
    int32_t id = 0;
};

// A tool bar: its title and its buttons in groups (a recessed separator between two groups).
struct ToolBarSpec {
    std::string title;
    std::vector<std::vector<int32_t>> groups;
};

class CommandTable {
public:
    // Every command, in menu order; the buttons without a menu item last.
    static const std::vector<CommandInfo> &commands();
    // The row of a command, or null.
    static const CommandInfo *find(int32_t id);
    // Menu 100: "&File", "&Edit", "&View", "&Actor", "A&ction", "&Wizard", "A&rrange", "&Help".
    static const std::vector<MenuSpec> &menus();
    // Accelerator table 100, complete (Ctrl+Z listed twice, as the table has it).
    static const std::vector<AcceleratorEntry> &accelerators();
    // "Toolbar" then "Sequencer".
    static const std::vector<ToolBarSpec> &toolBars();

    // The tool tip of a command: its menu text without the accelerator part, the trailing dots
    // and the mnemonic mark; empty for a command without a menu item.
    static std::string toolTip(int32_t id);
    // The status-bar hint of a command; empty when it has none.
    static std::string hint(int32_t id);
};
