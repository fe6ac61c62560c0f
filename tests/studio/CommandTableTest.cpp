// The command table: every id the menus, bars and accelerators name has its row, and the texts
// the frame derives from the rows.

#include "studio/CommandTable.h"
#include "studio/CommandIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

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
    const std::set<int32_t> withoutHandler = {cm::kCtrlDelete, cm::kFindNext};
    for (const AcceleratorEntry &key : CommandTable::accelerators()) {
        if (!withoutHandler.count(key.id))
            ids.push_back(key.id);
    }
    for (int32_t id : ids) {
        SCOPED_TRACE(id);
        EXPECT_NE(CommandTable::find(id), nullptr);
    }
    EXPECT_EQ(CommandTable::find(4711), nullptr);
}

TEST(CommandTableTest, ButtonsSitOnTheBarTheirRowNames) {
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
    const MenuSpec &view = CommandTable::menus()[2];
    bool found = false;
    for (const MenuEntry &entry : view.entries)
        found = found || (entry.id == cm::kSelectActor && entry.text == "&Actor visibility...");
    EXPECT_TRUE(found);
    // The recent files stand just above Exit.
    const auto &file = CommandTable::menus()[0].entries;
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(file[file.size() - 2].kind, MenuEntry::Kind::RecentFiles);
    EXPECT_EQ(file.back().id, cm::kExit);
}

} // namespace
