// The command table: every id the menus, bars and accelerators name has its row, and the texts
// the frame derives from the rows.

#include "studio/CommandTable.h"
#include "studio/CommandIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// Walks the menu tree depth first and appends command ids in menu order; submenus are entered by
// recursion, and entries of any other kind add nothing.
void collect(const std::vector<MenuEntry> &entries, std::vector<int32_t> &ids) {
    for (const MenuEntry &entry : entries) {
        if (entry.kind == MenuEntry::Kind::Command)
            ids.push_back(entry.id);
        if (entry.kind == MenuEntry::Kind::SubMenu)
            collect(entry.entries, ids);
    }
}

TEST(CommandTableTest, EveryMenuButtonAndAcceleratorIdHasItsRow) {
    std::vector<int32_t> ids;
    for (const MenuSpec &menu : CommandTable::menus())
        collect(menu.entries, ids);
    for (const ToolBarSpec &bar : CommandTable::toolBars()) {
        for (const auto &group : bar.groups)
            ids.insert(ids.end(), group.begin(), group.end());
    }
    // These two accelerator ids are left out of the check, so they may have no row.
    const std::set<int32_t> withoutHandler = {cm::kCtrlDelete, cm::kFindNext};
    for (const AcceleratorEntry &key : CommandTable::accelerators()) {
        if (!withoutHandler.count(key.id))
            ids.push_back(key.id);
    }
    for (int32_t id : ids) {
        SCOPED_TRACE(id);
        EXPECT_NE(CommandTable::find(id), nullptr);
    }
    // An id that nothing names finds no row.
    EXPECT_EQ(CommandTable::find(4711), nullptr);
}

TEST(CommandTableTest, ButtonsSitOnTheBarTheirRowNames) {
    // bits[b] is the row flag for bars[b], so this order must match the titles checked below.
    const uint8_t bits[] = {kOnToolbar, kOnSequencer};
    const auto &bars = CommandTable::toolBars();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].title, "Toolbar");
    EXPECT_EQ(bars[1].title, "Sequencer");
    std::set<int32_t> onBar[2];
    for (size_t b = 0; b < 2; ++b) {
        for (const auto &group : bars[b].groups)
            onBar[b].insert(group.begin(), group.end());
    }
    // A command's flag for a bar must be set exactly when one of that bar's groups holds its id,
    // so both a flag without a button and a button without the flag fail.
    for (const CommandInfo &info : CommandTable::commands()) {
        SCOPED_TRACE(info.id);
        for (size_t b = 0; b < 2; ++b)
            EXPECT_EQ((info.bars & bits[b]) != 0, onBar[b].count(info.id) != 0);
    }
}

TEST(CommandTableTest, ToolTipsDropAcceleratorDotsAndMnemonic) {
    struct Case {
        int32_t id;
        const char *tip;
    } cases[] = {
        {cm::kNew, "New"},
        {cm::kOpen, "Open"},
        {cm::kCopy, "Copy"},
        {cm::kExportSwf, "Export to Macromedia Flash (*.swf)"},
        {cm::kPreviewPlayerInBrowser, "Preview Kivo Java Player file (.kvp) in browser"},
        {cm::kTextEffectsWizard, "Text Effects Wizard"},
        {cm::kJustifyLeft, ""},
        {4711, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CommandTable::toolTip(c.id), c.tip);
    }
}

TEST(CommandTableTest, MenuBarInOrderWithTheActorVisibilityItem) {
    std::vector<std::string> captions;
    for (const MenuSpec &menu : CommandTable::menus())
        captions.push_back(menu.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"&File", "&Edit", "&View", "&Actor", "A&ction",
                                                  "&Wizard", "A&rrange", "&Help"}));
    // Index 2 is View, as the caption order just checked shows.
    const MenuSpec &view = CommandTable::menus()[2];
    bool found = false;
    for (const MenuEntry &entry : view.entries)
        found = found || (entry.id == cm::kSelectActor && entry.text == "&Actor visibility...");
    EXPECT_TRUE(found);
    // The recent files stand just above Exit.
    const auto &file = CommandTable::menus()[0].entries;
    ASSERT_GE(file.size(), 2u);
    // The recent-files entry is second to last, just above Exit.
    EXPECT_EQ(file[file.size() - 2].kind, MenuEntry::Kind::RecentFiles);
    EXPECT_EQ(file.back().id, cm::kExit);
}

// The accelerator text after a menu item's tab, as the toolkit reads it: modifiers "Ctrl",
// "Alt" and "Shift" joined by '+', then a letter, "Del" or a function key. False when it is
// not of that form.
bool parseAcceleratorText(const std::string &text, AcceleratorEntry &key) {
    // Each part before a '+' must be a modifier, and the part after the last '+' is the key;
    // "Ctrl+Shift+F4" sets ctrl and shift and key 0x70 + 4 - 1 = 0x73.
    size_t start = 0;
    for (;;) {
        const size_t plus = text.find('+', start);
        // When no '+' is left, plus - start is huge, and substr clamps it to take the rest of the
        // text.
        const std::string part = text.substr(start, plus - start);
        if (plus == std::string::npos) {
            // Only one upper-case letter is taken, so "Ctrl+c" is refused.
            if (part.size() == 1 && part[0] >= 'A' && part[0] <= 'Z')
                key.key = part[0];
            else if (part == "Del")
                key.key = kAccelDelete;
            else if (part.size() >= 2 && part[0] == 'F' && std::stoi(part.substr(1)) >= 1 &&
                     std::stoi(part.substr(1)) <= 12)
                key.key = 0x70 + std::stoi(part.substr(1)) - 1;
            else
                return false;
            return true;
        }
        if (part == "Ctrl")
            key.ctrl = true;
        else if (part == "Alt")
            key.alt = true;
        else if (part == "Shift")
            key.shift = true;
        else
            return false;
        // Parsing goes on just past the '+' just read.
        start = plus + 1;
    }
}

// Every menu item that shows keys shows them in a form the toolkit reads, and they are keys of
// the accelerator table for that command (Alt+F4 is the window's own close).
TEST(CommandTableTest, EveryMenuItemsKeysAreReadableAndInTheAcceleratorTable) {
    std::vector<int32_t> ids;
    for (const MenuSpec &menu : CommandTable::menus())
        collect(menu.entries, ids);
    int shown = 0;
    for (int32_t id : ids) {
        const CommandInfo *info = CommandTable::find(id);
        ASSERT_NE(info, nullptr);
        // Only text after a tab shows keys; items without a tab are skipped.
        const size_t tab = info->menuText.find('\t');
        if (tab == std::string::npos)
            continue;
        ++shown;
        const std::string text = info->menuText.substr(tab + 1);
        SCOPED_TRACE(info->menuText);
        AcceleratorEntry key;
        ASSERT_TRUE(parseAcceleratorText(text, key)) << text;
        if (id == cm::kExit) {
            EXPECT_EQ(text, "Alt+F4");
            continue;
        }
        bool found = false;
        for (const AcceleratorEntry &entry : CommandTable::accelerators())
            found = found || (entry.id == id && entry.ctrl == key.ctrl && entry.alt == key.alt &&
                              entry.shift == key.shift && entry.key == key.key);
        EXPECT_TRUE(found) << text;
    }
    // At least ten items must show keys, so the loop cannot pass by skipping them all.
    EXPECT_GE(shown, 10);
    AcceleratorEntry typo;
    // A misspelt modifier is refused, so the parser does not accept just any word before a '+'.
    EXPECT_FALSE(parseAcceleratorText("Ctr+C", typo));
}

} // namespace
