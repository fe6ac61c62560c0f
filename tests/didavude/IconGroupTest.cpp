/*
 * Exercises group icons through a HostedRoduz host: child order on insert, bounds that fit the
 * children, hit testing and rubber-band selection through children, selection between a group and
 * its children, painting, and detaching or removing children. Each test adds a TestGroup to the
 * host's core and gives it TestIcon children whose rectangles are local to the group, so a child
 * at (10, 10) under a group at (100, 100) lies at (110, 110) in the core. Table tests build a
 * fresh host for each row under SCOPED_TRACE, so no row sees another row's icons or selection.
 */
#include "RoduzTestSupport.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/IconGroup.h"
#include "didavude/IconManager.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/MouseEvent.h"

#include <gtest/gtest.h>

using platform::Point;
using platform::Rect;

// An index past the end appends and index 0 inserts in front: [a, b] becomes [a, b, c] with c at
// index 5, then [d, a, b, c] with d at 0, so c ends at index 3 with the group as its parent.
TEST(IconGroupTest, AddChildAtAnIndexPastTheEndAppends) {
    HostedRoduz host;
    auto *group = new TestGroup(host.core, Rect{0, 0, 100, 100});
    host.core->addIcon(group, false);
    auto *a = new TestIcon(host.core, Rect{0, 0, 1, 1});
    auto *b = new TestIcon(host.core, Rect{0, 0, 1, 1});
    auto *c = new TestIcon(host.core, Rect{0, 0, 1, 1});
    auto *d = new TestIcon(host.core, Rect{0, 0, 1, 1});
    group->addChild(a);
    group->addChild(b);
    group->addChild(c, false, 5);
    group->addChild(d, false, 0);
    const HvVector<Icon *> &kids = *group->getChildIcons();
    ASSERT_EQ(4u, kids.size());
    EXPECT_EQ(d, kids[0]);
    EXPECT_EQ(c, kids[3]);
    EXPECT_EQ(group, c->getParent());
}

TEST(IconGroupTest, RecalcBoundsFitsOnlyGroupsThatAskForIt) {
    struct Row {
        const char *name;
        bool fits;
        std::vector<Rect> children;
        Rect expected;
    };
    // Child rectangles are local to the group at (10, 10), so a fitted result is their union
    // shifted by 10: {0,0,5,5} and {20,30,40,45} unite to {0,0,40,45}, giving {10,10,50,55}. A
    // plain group ignores even a child reaching far outside it.
    const Row rows[] = {
        {"plain group keeps its rectangle", false, {{-50, -50, 500, 500}}, {10, 10, 60, 60}},
        {"fitting group takes the union", true, {{0, 0, 5, 5}, {20, 30, 40, 45}}, {10, 10, 50, 55}},
        // Zero rectangles count as "no union yet": the first non-zero child starts it.
        {"zero child skipped", true, {{0, 0, 0, 0}, {5, 5, 15, 15}}, {15, 15, 25, 25}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        HostedRoduz host;
        auto *group = new TestGroup(host.core, Rect{10, 10, 60, 60});
        group->fits = row.fits;
        host.core->addIcon(group, false);
        for (const Rect &r : row.children)
            group->addChild(new TestIcon(host.core, r));
        Rect got = group->getRect();
        EXPECT_EQ(row.expected, got)
            << got.left << "," << got.top << "," << got.right << "," << got.bottom;
    }
}

// The fit must carry upward: the 30 x 40 child widens inner to 30 x 40, and outer, also fitting,
// takes the same rectangle because both sit at the origin.
TEST(IconGroupTest, FittingChildRefitsItsParentGroup) {
    HostedRoduz host;
    auto *outer = new TestGroup(host.core, Rect{0, 0, 10, 10});
    outer->fits = true;
    host.core->addIcon(outer, false);
    auto *inner = new TestGroup(host.core, Rect{0, 0, 10, 10});
    inner->fits = true;
    outer->addChild(inner);
    inner->addChild(new TestIcon(host.core, Rect{0, 0, 30, 40}));
    EXPECT_EQ((Rect{0, 0, 30, 40}), outer->getRect());
}

// A group at (100, 100) with one child at local (10, 10)-(20, 20).
TEST(IconGroupTest, HitTestThroughChildren) {
    struct Row {
        const char *name;
        bool alt, groupSelected, selectionFirst, solid, childActive;
        Point at;
        const char *expected; // "child", "group" or "none"
    };
    // The child covers (110, 110)-(120, 120) in core coordinates, so (115, 115) lands on it and
    // (150, 150) only on the group's empty area. Without alt, a selected group with selectionFirst
    // answers as the group, and so does the empty area of a solid or selected group. Alt reaches
    // the child through a selected group and makes a solid group's empty area miss, but a selected
    // group still answers there.
    const Row rows[] = {
        {"child hit", false, false, false, false, true, {115, 115}, "child"},
        {"selected group answers with selectionFirst",
         false,
         true,
         true,
         false,
         true,
         {115, 115},
         "group"},
        {"selected group without selectionFirst",
         false,
         true,
         false,
         false,
         true,
         {115, 115},
         "child"},
        {"empty area misses", false, false, false, false, true, {150, 150}, "none"},
        {"empty area of a solid group", false, false, false, true, true, {150, 150}, "group"},
        {"empty area of a selected group", false, true, false, false, true, {150, 150}, "group"},
        {"no active child: the group itself",
         false,
         false,
         false,
         false,
         false,
         {150, 150},
         "group"},
        {"alt reaches the child of a selected group",
         true,
         true,
         true,
         false,
         true,
         {115, 115},
         "child"},
        {"alt on empty area of a solid group", true, false, false, true, true, {150, 150}, "none"},
        {"alt on empty area of a selected group",
         true,
         true,
         false,
         false,
         true,
         {150, 150},
         "group"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        HostedRoduz host;
        host.core->selectionFirst = row.selectionFirst;
        uint32_t flags = Icon::kDefaultFlags | (row.solid ? Icon::iconSolidGroup : 0);
        auto *group = new TestGroup(host.core, Rect{100, 100, 200, 200}, flags);
        host.core->addIcon(group, false);
        auto *child = new TestIcon(host.core, Rect{10, 10, 20, 20});
        group->addChild(child);
        // With the child inactive the group has no active child, and then the group itself is hit
        // even on empty area.
        child->setActive(row.childActive);
        if (row.groupSelected)
            host.core->selection.setSelection(group, true);
        // The modifier flags are static on HvRoduzCore rather than per host, so they outlast each
        // row and are cleared after the loop.
        HvRoduzCore::setModifierFlags(row.alt ? platform::kKeyAlt : 0);
        Icon *hit = host.core->iconAt(row.at);
        const char *got = hit == child ? "child" : hit == group ? "group" : "none";
        EXPECT_STREQ(row.expected, got);
    }
    HvRoduzCore::setModifierFlags(0);
}

// Selecting a group takes its already selected child out, leaving exactly one entry, the group.
TEST(IconGroupTest, SelectingAGroupDeselectsItsChildren) {
    HostedRoduz host;
    auto *group = new TestGroup(host.core, Rect{0, 0, 100, 100});
    host.core->addIcon(group, false);
    auto *child = new TestIcon(host.core, Rect{10, 10, 20, 20});
    group->addChild(child);
    host.core->selection.setSelection(child, true);
    host.core->selection.setSelection(group, true);
    EXPECT_FALSE(child->getSelect());
    ASSERT_EQ(1u, host.core->selection.size());
    EXPECT_EQ(group, host.core->selection.front());
}

// Deselecting reaches the children even though the group itself was never in the selection.
TEST(IconGroupTest, DeselectingAGroupDeselectsItsChildrenEvenWhenItWasNotSelected) {
    HostedRoduz host;
    auto *group = new TestGroup(host.core, Rect{0, 0, 100, 100});
    host.core->addIcon(group, false);
    auto *child = new TestIcon(host.core, Rect{10, 10, 20, 20});
    group->addChild(child);
    host.core->selection.setSelection(child, true);
    host.core->selection.setSelection(group, false);
    EXPECT_FALSE(child->getSelect());
    EXPECT_TRUE(host.core->selection.empty());
}

// The group's flags are only iconMovableX, so the band {105,105,125,125}, which encloses the child
// at (110,110)-(120,120), selects and returns the child while the group stays unselected.
TEST(IconGroupTest, RubberBandAroundAChildOfAnUnselectableGroupSelectsTheChild) {
    HostedRoduz host;
    auto *group = new TestGroup(host.core, Rect{100, 100, 200, 200}, Icon::iconMovableX);
    host.core->addIcon(group, false);
    auto *child = new TestIcon(host.core, Rect{10, 10, 20, 20});
    group->addChild(child);
    EXPECT_EQ(child, group->selectIfInRect(Rect{105, 105, 125, 125}));
    EXPECT_TRUE(child->getSelect());
    EXPECT_FALSE(group->getSelect());
}

TEST(IconGroupTest, PaintsChildrenAtTheGroupsPlaceInsideTheClip) {
    HostedRoduz host;
    auto *group = new TestGroup(host.core, Rect{20, 20, 80, 80});
    host.core->addIcon(group, false);
    auto *inside = new TestIcon(host.core, Rect{0, 0, 10, 10});
    inside->fill = 0x0000FF;
    auto *clipped = new TestIcon(host.core, Rect{40, 40, 50, 50});
    clipped->fill = 0xFF0000;
    group->addChild(inside);
    group->addChild(clipped);
    platform::Canvas canvas(100, 100, 0xFFFFFF);
    // The clip is in canvas coordinates: inside lands at (20,20)-(30,30) and is painted, while
    // clipped lands at (60,60)-(70,70), wholly past the clip's edge at 50, so (65,65) stays white.
    group->paint(canvas, Rect{0, 0, 50, 50}, false);
    EXPECT_EQ(0x0000FFu, canvas.pixelAt(25, 25)) << "child drawn at the group's offset";
    EXPECT_EQ(0xFFFFFFu, canvas.pixelAt(65, 65)) << "child outside the clip not painted";
    EXPECT_EQ((platform::Point{0, 0}), canvas.origin()) << "origin restored";

    platform::Canvas hidden(100, 100, 0xFFFFFF);
    // With contents hidden the group paints no children, so the child's spot keeps the white
    // background.
    group->setContentsShown(0);
    group->paint(hidden, Rect{0, 0, 100, 100}, false);
    EXPECT_EQ(0xFFFFFFu, hidden.pixelAt(25, 25));
}

TEST(IconGroupTest, DetachingAChildThatObservesASubjectReportsNotDetached) {
    HostedRoduz host;
    TestSubject subject;
    auto *group = new TestGroup(host.core, Rect{0, 0, 100, 100});
    host.core->addIcon(group, false);
    auto *child = new TestIcon(host.core, Rect{0, 0, 10, 10}, Icon::kDefaultFlags, &subject);
    group->addChild(child);
    // The child observes a subject, so detachChild refuses: the child stays, and the window gets
    // one message box with the text Not detached.
    group->detachChild(child);
    EXPECT_EQ(1u, group->childCount());
    ASSERT_EQ(1u, host.window.messages.size());
    EXPECT_EQ("Not detached", host.window.messages[0]);
    // removeAllIcons does release the child and detaches it from the subject; subject, declared
    // after host, is destroyed first, so this has to run before the test ends.
    host.core->removeAllIcons();
    EXPECT_EQ(0u, subject.getObserverCount());
}

TEST(IconGroupTest, RemoveChildLeavesAnIconOfAnotherGroupAlone) {
    HostedRoduz host;
    auto *a = new TestGroup(host.core, Rect{0, 0, 100, 100});
    auto *b = new TestGroup(host.core, Rect{0, 0, 100, 100});
    host.core->addIcon(a, false);
    host.core->addIcon(b, false);
    auto *child = new TestIcon(host.core, Rect{0, 0, 10, 10});
    b->addChild(child);
    // a does not hold child, so the call changes nothing: b keeps it and its parent stays b.
    a->removeChild(child);
    EXPECT_EQ(1u, b->childCount());
    EXPECT_EQ(b, child->getParent());
}
