/*
 * Exercises the roduz core on its own or through a host window: its extent, hit testing with an
 * armed icon, the selection's rules and locking, stacking order, resizing, and painting with a
 * clip and selection handles. It also covers grid snapping and drawing, page edges, and the view
 * origin in page mode. Test icons stand in for real ones, and the host window counts
 * invalidations, messages and menus for the checks.
 */
#include "RoduzTestSupport.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/IconManager.h"
#include "didavude/SelectionBehaviour.h"
#include "model/SubjectChangedFlag.h"
#include "platform/Canvas.h"
#include "platform/Color.h"

#include <gtest/gtest.h>

#include <sstream>

using platform::Point;
using platform::Rect;
using platform::Size;

TEST(HvRoduzCoreTest, ExtentOfEmptyAndSmallRoduz) {
    HvRoduzCore core;
    // An empty core reports 100 x 20. With icons the extent is at least 40 x 40, and beyond that
    // it reaches the icons' right and bottom edges (70, 60).
    EXPECT_EQ((Size{100, 20}), core.getExtent());
    core.addIcon(new TestIcon(&core, Rect{0, 0, 10, 10}), false);
    EXPECT_EQ((Size{40, 40}), core.getExtent());
    core.addIcon(new TestIcon(&core, Rect{30, 50, 70, 60}), false);
    EXPECT_EQ((Size{70, 60}), core.getExtent());
}

TEST(HvRoduzCoreTest, ArmedClickThroughSkipsTheIconsAboveAndTheArmedOne) {
    HostedRoduz host;
    auto *a = new TestIcon(host.core, Rect{0, 0, 50, 50});
    auto *b = new TestIcon(host.core, Rect{0, 0, 50, 50});
    auto *c = new TestIcon(host.core, Rect{0, 0, 50, 50});
    for (Icon *icon : {a, b, c})
        host.core->addIcon(icon, false);
    struct Row {
        Icon *armed;
        Icon *expected;
    };
    // All three icons cover (10,10), and c, added last, is on top. Arming an icon makes iconAt
    // skip it and everything above it, so arming a, the bottom one, leaves nothing; arming nullptr
    // restores the plain hit.
    for (Row row : {Row{c, b}, Row{b, a}, Row{a, nullptr}, Row{nullptr, c}}) {
        SelectionBehaviour::arm(row.armed);
        EXPECT_EQ(row.expected, host.core->iconAt(Point{10, 10}));
    }
}

TEST(HvRoduzCoreTest, SelectionRules) {
    HostedRoduz host;
    auto *plain = new TestIcon(host.core, Rect{0, 0, 10, 10}, Icon::iconClickable);
    auto *hidden = new TestIcon(host.core, Rect{0, 0, 10, 10});
    host.core->addIcon(plain, false);
    host.core->addIcon(hidden, false);
    IconManager &selection = host.core->selection;

    // plain carries only iconClickable, so it cannot be selected.
    EXPECT_FALSE(selection.setSelection(plain, true)) << "not selectable: unchanged";
    EXPECT_FALSE(plain->getSelect());

    selection.setSelection(hidden, true);
    // A selected icon stays selected when hidden.
    hidden->setVisible(false);
    EXPECT_TRUE(hidden->getSelect());
    EXPECT_TRUE(selection.setSelection(hidden, false)) << "deselecting a hidden icon works";
    selection.setSelection(hidden, true);
    EXPECT_FALSE(hidden->getSelect()) << "selecting a hidden icon does nothing";

    hidden->setVisible(true);
    selection.setSelection(hidden, true);
    selection.lockSelection();
    EXPECT_TRUE(selection.empty()) << "the first lock clears";
    selection.setSelection(hidden, true);
    selection.deselectAll();
    EXPECT_TRUE(hidden->getSelect()) << "deselectAll is ignored while locked";
    selection.unlockSelection();
    selection.deselectAll();
    EXPECT_FALSE(hidden->getSelect());
}

TEST(HvRoduzCoreTest, SelectAllTellsTheSubclassOnce) {
    struct CountingCore : HvRoduzCore {
        void selectionChanged() override { ++changes; }
        int changes = 0;
    };
    CountingCore core;
    for (int i = 0; i < 5; ++i)
        core.addIcon(new TestIcon(&core, Rect{i * 10, 0, i * 10 + 5, 5}), false);
    // The count is reset after the adds so that only selectAll's notifications count: five icons
    // give one call.
    core.changes = 0;
    core.selectAll();
    EXPECT_EQ(1, core.changes);
    EXPECT_EQ(5u, core.selection.size());
}

TEST(HvRoduzCoreTest, MoveSelectionToTopKeepsSelectionOrder) {
    HostedRoduz host;
    auto *x = new TestIcon(host.core, Rect{0, 0, 10, 10});
    auto *y = new TestIcon(host.core, Rect{0, 0, 10, 10});
    auto *z = new TestIcon(host.core, Rect{0, 0, 10, 10});
    for (Icon *icon : {x, y, z})
        host.core->addIcon(icon, false);
    host.core->selection.setSelection(x, true);
    host.core->selection.setSelection(y, true);
    // The top is the end of the vector: x and y move there in selection order, giving z, x, y.
    host.core->moveSelectionToTop();
    const HvVector<Icon *> &icons = *host.core->getIcons();
    EXPECT_EQ(z, icons[0]);
    EXPECT_EQ(x, icons[1]);
    EXPECT_EQ(y, icons[2]);
    // From z, x, y the bottom move ends y, x, z. icons is a reference, so it shows the new order.
    host.core->moveSelectionToBottom();
    EXPECT_EQ(y, icons[0]);
    EXPECT_EQ(z, icons[2]);
}

TEST(HvRoduzCoreTest, ResizingThePaneNeverMarksTheDesignModified) {
    for (bool flag : {false, true}) {
        HostedRoduz host;
        host.core->setPageSize(200, 100, false);
        // Both flag values are tried to show that a resize leaves either untouched. The flag is
        // cleared after the loop so it does not carry into later tests.
        setSubjectChangedFlag(flag);
        host.window.resetInvalid();
        host.core->sizeChanged(1, Size{10, 10});
        EXPECT_EQ(0, host.window.invalidAllCount) << "minimised: nothing";
        host.core->sizeChanged(0, Size{300, 300});
        EXPECT_EQ(flag, getSubjectChangedFlag());
        EXPECT_GT(host.window.invalidAllCount, 0);
    }
    setSubjectChangedFlag(false);
}

TEST(HvRoduzCoreTest, RemovingAnIconNobodyHoldsChangesNothing) {
    HostedRoduz host;
    TestIcon stray(host.core, Rect{0, 0, 10, 10});
    // stray was never added, so removing it only reports "Not detached" through the window; it can
    // live on the stack because the core never took it.
    host.core->removeIcon(&stray);
    ASSERT_EQ(1u, host.window.messages.size());
    EXPECT_EQ("Not detached", host.window.messages[0]);
}

TEST(HvRoduzCoreTest, PaintsBackgroundIconsSelectionAndHandles) {
    HostedRoduz host;
    host.core->setBackgroundColor(platform::rgb(250, 250, 250));
    auto *icon = new TestIcon(host.core, Rect{40, 40, 80, 70},
                              Icon::kDefaultFlags | Icon::iconHandlesOutside);
    icon->fill = platform::rgb(0, 0, 200);
    // Added with true, the icon is painted selected, with its frame and handles.
    host.core->addIcon(icon, true);
    platform::Canvas canvas(120, 120);
    host.core->paintAll(canvas, false, Rect{0, 0, 120, 120});
    EXPECT_EQ(platform::rgb(250, 250, 250), canvas.pixelAt(5, 5));
    EXPECT_EQ(platform::rgb(0, 0, 200), canvas.pixelAt(60, 55));
    // The bottom-right handle, outside the rectangle: white inside, framed black.
    EXPECT_EQ(platform::rgb(0, 0, 0), canvas.pixelAt(80, 70));
    EXPECT_EQ(platform::rgb(255, 255, 255), canvas.pixelAt(83, 73));
    // The frame inverts every other pixel around the rectangle, four pixels out.
    EXPECT_EQ(platform::rgb(5, 5, 5), canvas.pixelAt(36, 44));
    EXPECT_EQ(platform::rgb(250, 250, 250), canvas.pixelAt(36, 45));

    host.core->setShowSelection(false);
    platform::Canvas plain(120, 120);
    host.core->paintAll(plain, false, Rect{0, 0, 120, 120});
    EXPECT_EQ(platform::rgb(250, 250, 250), plain.pixelAt(83, 73)) << "handles hidden";
}

TEST(HvRoduzCoreTest, PaintSkipsIconsOutsideTheClip) {
    HostedRoduz host;
    auto *icon = new TestIcon(host.core, Rect{60, 60, 80, 80});
    host.core->addIcon(icon, false);
    platform::Canvas canvas(100, 100);
    // The clip 0..50 misses the icon at 60..80, so the canvas stays white there.
    host.core->paintAll(canvas, false, Rect{0, 0, 50, 50});
    EXPECT_EQ(platform::rgb(255, 255, 255), canvas.pixelAt(70, 70));
    host.window.scroller = true; // a scrolling window paints every icon
    host.core->paintAll(canvas, false, Rect{0, 0, 50, 50});
    EXPECT_EQ(icon->fill, canvas.pixelAt(70, 70));
}

TEST(HvRoduzCoreTest, GridSnapsToTheNearestStepAndDrawsInnerDots) {
    HostedRoduz host;
    host.core->setSnapToGrid(true);
    struct Row {
        int32_t step, in, out;
    };
    // Ties go toward zero: 15 snaps to 10 and -15 to -10, while 16 and -16 go to 20 and -20. With
    // step 25, 12 falls to 0 and 13 rises to 25.
    for (Row row : {Row{10, 14, 10}, Row{10, 15, 10}, Row{10, 16, 20}, Row{10, -15, -10},
                    Row{10, -16, -20}, Row{25, 12, 0}, Row{25, 13, 25}}) {
        SCOPED_TRACE(row.in);
        host.core->setGridSize(row.step, row.step);
        Point p{row.in, row.in};
        host.core->snapToGrid(p);
        EXPECT_EQ(row.out, p.x);
    }
    host.core->setGridSize(0, 10);
    Point p{14, 14};
    // The y step of 10 would have moved 14 to 10, so the zero x step stops the y snapping as well.
    host.core->snapToGrid(p);
    EXPECT_EQ((Point{14, 14}), p) << "an x step of 0 turns snapping off";

    host.core->setGridSize(25, 25);
    host.core->setGridVisible(true);
    platform::Canvas canvas(100, 100);
    host.core->drawGrid(canvas, Size{100, 100});
    int dots = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            dots += canvas.pixelAt(x, y) != platform::rgb(255, 255, 255);
    // Dots fall only at the inner crossings: 25, 50 and 75 on each axis give 3 x 3 = 9, with none
    // on the 0 edges.
    EXPECT_EQ(9, dots);
    EXPECT_EQ(platform::rgb(128, 128, 128), canvas.pixelAt(50, 75));
    host.core->setGridSize(-5, -5);
    host.core->drawGrid(canvas, Size{100, 100}); // a bad step draws nothing and ends
}

TEST(HvRoduzCoreTest, PageRectKeepsItsMinimumAndEdgesAreFound) {
    HostedRoduz host;
    host.core->setPageSize(200, 200, false);
    struct Row {
        Point at;
        int bits;
    };
    for (Row row : {Row{{-3, 10}, 5}, Row{{-3, 50}, 1}, Row{{-6, 50}, 0}, Row{{10, 10}, 0},
                    Row{{203, 203}, 10}}) {
        SCOPED_TRACE(row.at.x * 1000 + row.at.y);
        // On a 200 x 200 page, (-3,50) gives bit 1 alone and (-3,10) adds bit 4 to make 5.
        // (203,203) gives 2 | 8 = 10, while 6 outside, or (10,10) inside, gives nothing.
        EXPECT_EQ(row.bits, host.core->pageEdgeAt(row.at));
    }
    host.core->setPageRect(Rect{10, 10, 15, 100}, true);
    // The rect comes back at the origin, its height of 90 kept and its width of 5 raised to 20.
    EXPECT_EQ((Rect{0, 0, 20, 90}), host.core->getPageRect());
}

TEST(HvRoduzCoreTest, DumpHeadsTheIconsOneLevelDeeper) {
    HvRoduzCore core;
    core.addIcon(new TestIcon(&core, Rect{0, 0, 1, 1}), false);
    std::ostringstream out;
    core.dump(out, 0);
    // Each icon's line is indented two spaces under the core's heading.
    EXPECT_EQ(0u, out.str().find("HvRoduzCore:\n  Icon class name: "));
}

TEST(HvRoduzCoreTest, PageModeCentresThePageWithItsMargins) {
    HostedRoduz host;
    host.window.client = Size{800, 600};
    host.core->setPageSize(200, 100, false);
    platform::Canvas canvas(10, 10);
    host.core->setViewOrigin(canvas);
    // 240 x 140 with the 20-unit margins, centred in 800 x 600.
    EXPECT_EQ((Point{300, 250}), canvas.origin());
    host.window.client = Size{100, 100};
    host.core->setViewOrigin(canvas);
    EXPECT_EQ((Point{20, 20}), canvas.origin()) << "too big: the margin at the left and top";
}
