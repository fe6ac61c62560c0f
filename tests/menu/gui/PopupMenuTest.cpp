// Context menus on the screen, chosen from with the keyboard as a person would: the id that
// comes back maps to the entry's own command through its context.

#include "platform/gui/PopupMenu.h"
#include "menu/HvMenu.h"
#include "menu/HvMenuContextMgr.h"
#include "menu/PlatformMenuPopup.h"
#include "platform/gui/Application.h"
#include "platform/gui/Form.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"

#include "../../gui/ToolkitChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

using platform::Application;
using platform::Key;

// How long, in milliseconds, a test waits for its form to be shown.
constexpr int kShowTimeoutMs = 10000;

// Shows the menu on the form and answers the id chosen with the keys.
std::optional<int32_t> chooseWithKeys(const PlatformMenu &menu, platform::Form &form,
                                      const std::vector<Key> &keys, std::string &gaveUpAt) {
    // The script waits for the menu to be open before pressing, and is started before track so its
    // keys arrive while the menu is shown.
    platform::ScriptedUser user;
    user.when(
        "the menu open", [] { return platform::PopupMenu::isOpen(); },
        [keys] {
            for (Key key : keys)
                platform::SyntheticInput::press(key);
        });
    user.start();
    const std::optional<int32_t> chosen = PlatformMenuPopup::track(menu, form, {20, 20});
    // Names the step the script gave up at; the tests expect it empty, meaning every step ran.
    gaveUpAt = user.gaveUpAt();
    return chosen;
}

TEST(PopupMenuTest, TheEntryChosenWithTheKeysComesBackAsItsCommand) {
    platform::Form form("Kivo menu check", {300, 200});
    form.show();
    ASSERT_TRUE(Application::pumpUntil([&] { return form.hasBeenShown(); }, kShowTimeoutMs));
    platform::focusShownWindow("Kivo menu check");

    HvMenu root;
    HvMenuContextMgr *manager = root.getContextManager();
    manager->setContext("scene state");
    root.addItem("Show", 41); // 23001
    root.addItem("Hide", 42); // 23002
    // Appended to the handle directly, so it keeps its raw id 43 and takes no number from 23001
    // on; being grayed, the keys pass over it.
    root.getHandle().append("Locked", 43, PlatformMenu::kGrayed);
    root.addSeparator();
    HvMenu *more = root.addSubMenu("More");
    root.appendSubMenu(more);
    // More takes no id, so Rename and Delete follow Hide as 23003 and 23004.
    more->addItem("Rename", 44);       // 23003
    more->addItem("Delete", 45, 0, 2); // 23004, owner-drawn

    const struct {
        const char *name;
        std::vector<Key> keys;
        std::optional<int32_t> menuId;
        int32_t command;
    } rows[] = {
        {"the second entry", {Key::Down, Key::Down, Key::Enter}, 23002, 42},
        {"past the dimmed entry into the sub-menu",
         {Key::Down, Key::Down, Key::Down, Key::Right, Key::Enter},
         23003,
         44},
        {"the owner-drawn entry of the sub-menu",
         {Key::Up, Key::Right, Key::Down, Key::Enter},
         23004,
         45},
        {"closed with Escape", {Key::Down, Key::Escape}, std::nullopt, -1},
    };
    // Down first selects Show, Up wraps to More, the last entry, and Right opens the sub-menu on
    // its first entry; Escape returns no id.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        std::string gaveUpAt;
        const std::optional<int32_t> chosen =
            chooseWithKeys(root.getHandle(), form, row.keys, gaveUpAt);
        EXPECT_EQ(gaveUpAt, "");
        EXPECT_EQ(chosen, row.menuId);
        // A closed menu passes -1, which the manager maps to command -1.
        manager->setLastMenuId(chosen.value_or(-1));
        EXPECT_EQ(manager->lastCommandIn("scene state"), row.command);
        // Each row must leave the menu closed so the next row opens it afresh.
        EXPECT_FALSE(platform::PopupMenu::isOpen());
    }
}

// The entry with that text on the screen, if one is shown.
std::optional<platform::ShownMenuEntry> shownEntry(const std::string &text) {
    // Searches the entries now on the screen; nothing is found while the menu is not yet shown.
    for (const platform::ShownMenuEntry &entry : platform::shownMenuEntries())
        if (entry.text == text)
            return entry;
    return std::nullopt;
}

platform::Point middleOf(const std::string &text) {
    // Dereferences without a check, so callers must first see the entry shown, as the scripts'
    // conditions do.
    const platform::Rect r = shownEntry(text)->screenRect;
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void clickEntry(const std::string &text) { platform::SyntheticInput::click(middleOf(text)); }

TEST(PopupMenuTest, TheEntryClickedWithTheMouseComesBackAsItsCommand) {
    platform::Form form("Kivo menu check", {300, 200});
    form.show();
    ASSERT_TRUE(Application::pumpUntil([&] { return form.hasBeenShown(); }, kShowTimeoutMs));

    HvMenu root;
    root.addItem("Show", 41);
    root.addItem("Hide", 42);
    HvMenu *more = root.addSubMenu("More");
    root.appendSubMenu(more);
    more->addItem("Delete", 45);

    platform::ScriptedUser user;
    user.when(
        "the menu open", [] { return shownEntry("Hide").has_value(); }, [] { clickEntry("Hide"); });
    user.start();
    EXPECT_EQ(PlatformMenuPopup::track(root.getHandle(), form, {20, 20}), 23002);
    EXPECT_EQ(user.gaveUpAt(), "");

    // Hovering More opens its sub-menu; Delete is the third id handed out here (Show, Hide, then
    // Delete), hence 23003.
    platform::ScriptedUser deeper;
    deeper
        .when(
            "the menu open", [] { return shownEntry("More").has_value(); },
            [] { platform::SyntheticInput::moveMouse(middleOf("More")); })
        .when(
            "the sub-menu open", [] { return shownEntry("Delete").has_value(); },
            [] { clickEntry("Delete"); });
    deeper.start();
    EXPECT_EQ(PlatformMenuPopup::track(root.getHandle(), form, {20, 20}), 23003);
    EXPECT_EQ(deeper.gaveUpAt(), "");

    // A click beside the menu closes it without a choice.
    platform::ScriptedUser beside;
    beside.when(
        "the menu open", [] { return shownEntry("Show").has_value(); },
        [&] {
            // (250, 180) in the form's client area lies away from the menu opened at (20, 20).
            platform::SyntheticInput::click(form.clientToScreen({250, 180}));
        });
    beside.start();
    EXPECT_EQ(PlatformMenuPopup::track(root.getHandle(), form, {20, 20}), std::nullopt);
    EXPECT_EQ(beside.gaveUpAt(), "");
}

TEST(PopupMenuTest, EntriesKeepTheirFlagsOnTheScreen) {
    PlatformMenu menu;
    menu.append("Grid", 25600, PlatformMenu::kChecked);
    menu.append("Paste", 11862, PlatformMenu::kGrayed);
    menu.appendSeparator();
    HvMenu owner;
    owner.addItem("Drawn", 7, PlatformMenu::kOwnerDraw);
    const HvMenuItem *drawn = owner.getEntries().front();
    // Appended with empty text but linked to the owner-drawn item, whose text the popup shows,
    // while the id stays the 8 given here; const_cast because append takes a non-const item.
    menu.append("", 8, PlatformMenu::kOwnerDraw, const_cast<HvMenuItem *>(drawn));

    const platform::PopupMenu popup = PlatformMenuPopup::toPopup(menu);
    const auto &entries = popup.entries();
    // The separator counts as an entry, making four.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(entries[0].checked);
    EXPECT_TRUE(entries[0].enabled);
    EXPECT_FALSE(entries[1].enabled);
    EXPECT_EQ(entries[2].kind, platform::PopupMenu::Kind::Separator);
    EXPECT_EQ(entries[3].text, "Drawn");
    EXPECT_EQ(entries[3].id, 8);
}

} // namespace

// Returns 1 when no display opens, before any test runs.
int main(int argc, char **argv) {
    return gui_test::runWindowTests(argc, argv, "Kivo checks");
}
