/*
 * Checks the ids a root menu hands out: they count up from 23001 in order of addition, through a
 * context change and into a sub-menu, whose own entry takes none, so Fourth gets 23004. The
 * context manager maps the last id back to its command only in the context the item was added
 * under, and gives -1 elsewhere. Each new root menu numbers from 23001 again.
 */
#include "menu/HvMenu.h"
#include "menu/HvMenuContextMgr.h"

#include <gtest/gtest.h>

TEST(HvMenuTest, MenuIdsRunFrom23001AcrossContexts) {
    HvMenu root;
    HvMenuContextMgr *manager = root.getContextManager();
    root.addItem("First", 7);
    manager->setContext("scene state");
    root.addItem("Second", 7);
    HvMenu *sub = root.addSubMenu("More");
    root.appendSubMenu(sub);
    sub->addItem("Third", 3);
    sub->addItem("Fourth", 4);
    const auto &entries = root.getHandle().entries();
    EXPECT_EQ(23001, entries[0].id);
    EXPECT_EQ(23002, entries[1].id);
    EXPECT_EQ(23004, sub->getHandle().entries()[1].id);
    EXPECT_FALSE(entries[0].flags & PlatformMenu::kOwnerDraw);

    manager->setLastMenuId(23004);
    EXPECT_EQ(4, manager->lastCommandIn("scene state"));
    EXPECT_EQ(-1, manager->lastCommandIn(HvMenuContextMgr::kDefaultContext));
    manager->setLastMenuId(23001);
    EXPECT_EQ(7, manager->lastCommandIn(HvMenuContextMgr::kDefaultContext));
}

TEST(HvMenuTest, AFreshRootMenuStartsAgain) {
    HvMenu first;
    first.addItem("a", 1);
    first.addItem("b", 2);
    HvMenu second;
    second.addItem("c", 1);
    EXPECT_EQ(23001, second.getHandle().entries()[0].id);
}
