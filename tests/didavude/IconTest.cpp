/*
 * Tests single-icon geometry and behaviour: dragging handles, the eight handle rectangles, moving
 * with grid snapping, what mouseDown selects and returns, hit testing, rubber-band selection, dump
 * output and the destructor's cleanup. Rectangle checks compare the strings from str, so a failure
 * prints the coordinates, and table tests run each row under SCOPED_TRACE so a failing row names
 * itself.
 */
#include "RoduzTestSupport.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/Icon.h"
#include "didavude/IconManager.h"
#include "platform/MouseEvent.h"

#include <gtest/gtest.h>

#include <sstream>

using platform::Point;
using platform::Rect;

namespace {

// Writes the rectangle as (left, top, right, bottom) so EXPECT_EQ can print both sides of a
// mismatch.
std::string str(const Rect &r) {
    std::ostringstream out;
    out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
    return out.str();
}

} // namespace

TEST(IconTest, ApplyHandleDragMovesEdgesAndKeepsCornerShapes) {
    struct Row {
        const char *name;
        Rect before;
        int32_t handle, dx, dy;
        Rect after;
    };
    // Handles are 1-based: corners 1 (top-left) and 4 (bottom-right), sides 5 (top), 7 (left) and
    // 8 (right). Sides move one edge and ignore the other delta, as side 8 leaves the height alone
    // despite dy 99; corner 1 on 100 x 50 with dx -20 gives width 120 and so height 60.
    const Row rows[] = {
        // 130 x 55 is wider than 2:1, so the height follows the width: 130 / 2 = 65.
        {"corner 4 keeps 2:1", {0, 0, 100, 50}, 4, 30, 5, {0, 0, 130, 65}},
        // 90 x 60 is narrower than 2:1: the width follows the height, 60 * 2 = 120.
        {"corner 4 taller", {0, 0, 100, 50}, 4, -10, 10, {0, 0, 120, 60}},
        {"corner 1 moves left and top", {10, 10, 110, 60}, 1, -20, 0, {-10, 0, 110, 60}},
        {"side 5 top only", {0, 0, 100, 50}, 5, 30, 10, {0, 10, 100, 50}},
        {"side 8 right only", {0, 0, 100, 50}, 8, 7, 99, {0, 0, 107, 50}},
        // Past the opposite edge the rectangle flips instead of getting a negative width.
        {"side 8 past the left edge", {0, 0, 20, 50}, 8, -30, 0, {-10, 0, 0, 50}},
        {"side 7 past the right edge", {0, 0, 20, 50}, 7, 30, 0, {20, 0, 30, 50}},
        // A flat rectangle has no aspect ratio to keep.
        {"corner on zero height", {0, 0, 100, 0}, 4, 10, 10, {0, 0, 110, 10}},
    };
    HostedRoduz host;
    // One icon serves every row because applyHandleDrag edits the rectangle passed in, and the
    // result is read from that rectangle.
    Icon icon(host.core, nullptr);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Rect r = row.before;
        icon.applyHandleDrag(r, row.handle, row.dx, row.dy);
        EXPECT_EQ(str(row.after), str(r));
    }
}

TEST(IconTest, HandleRectsShrinkAndFollowTheMovableAxes) {
    struct Row {
        const char *name;
        Rect rect;
        uint32_t flags;
        int index; // 0-based handle
        Rect expected;
    };
    const uint32_t both =
        Icon::iconSizable | Icon::iconSelectable | Icon::iconMovableX | Icon::iconMovableY;
    const uint32_t outside = both | Icon::iconHandlesOutside;
    const Rect none{0, 0, 0, 0};
    // Index i here is handle i + 1 of applyHandleDrag, with 8-unit handles: outside handles sit
    // beyond the rectangle, as 92-100 before the top-left corner, and side handles are centred, as
    // 146-154 around y 150. Dropping an axis removes the corners and that axis's sides and
    // stretches the remaining grips across the icon.
    const Row rows[] = {
        {"outside top-left", {100, 100, 200, 200}, outside, 0, {92, 92, 100, 100}},
        {"outside right", {100, 100, 200, 200}, outside, 7, {200, 146, 208, 154}},
        {"inside bottom-right", {100, 100, 200, 200}, both, 3, {192, 192, 200, 200}},
        // 6 wide with an 8-unit handle: handles become 6 / 3 = 2 wide.
        {"narrow icon", {0, 0, 6, 100}, both, 0, {0, 0, 2, 8}},
        {"two units wide", {0, 0, 2, 100}, both, 0, {0, 0, 1, 8}},
        {"x only: no corner", {0, 0, 100, 20}, both & ~Icon::iconMovableY, 0, none},
        {"x only: no top", {0, 0, 100, 20}, both & ~Icon::iconMovableY, 4, none},
        {"x only: left grip spans the height",
         {0, 0, 100, 20},
         both & ~Icon::iconMovableY,
         6,
         {0, 0, 8, 20}},
        {"y only: top grip spans the width",
         {0, 0, 100, 40},
         both & ~Icon::iconMovableX,
         4,
         {0, 0, 100, 8}},
        {"corners only", {0, 0, 100, 100}, both | Icon::iconCornerHandlesOnly, 5, none},
    };
    HostedRoduz host;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TestIcon icon(host.core, row.rect, row.flags);
        Rect handles[8];
        icon.getHandleRects(handles);
        EXPECT_EQ(str(row.expected), str(handles[row.index]));
    }
}

TEST(IconTest, MoveByOfNothingNeitherRepaintsNorReports) {
    HostedRoduz host;
    TestIcon icon(host.core, Rect{0, 0, 10, 10});
    host.window.resetInvalid();
    icon.moveBy(0, 0, true, true);
    EXPECT_TRUE(host.window.invalidated.empty());
    EXPECT_TRUE(icon.movedHandles.empty());
}

TEST(IconTest, SnapsOnlyWhenNotifiedAndAskedTo) {
    struct Row {
        const char *name;
        bool notify, snap, viaSetPosition;
        Rect expected;
    };
    // Grid 25: moving (0,0,10,10) by (7,19) gives (7,19,17,29); snapping takes x 7 to 0 and y 19
    // to 25, giving (0,25,10,35). Snapping needs both notify and snap, and each notified move
    // yields one movedHandles entry.
    const Row rows[] = {
        {"notify and snap", true, true, false, {0, 25, 10, 35}},
        {"notify without snap", true, false, false, {7, 19, 17, 29}},
        {"snap without notify", false, true, false, {7, 19, 17, 29}},
        {"setPosition with notify snaps", true, true, true, {0, 25, 10, 35}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        HostedRoduz host;
        host.core->setGridSize(25, 25);
        host.core->setSnapToGrid(true);
        TestIcon icon(host.core, Rect{0, 0, 10, 10});
        // moveSizeId is shared global state; the moveBy rows clear it, while setPosition rows keep
        // the leftover 4 to check that setPosition still snaps and leaves it at 4.
        moveSizeId = 4; // a resize left over from the last mouse operation
        if (row.viaSetPosition)
            icon.setPosition(7, 19, row.notify);
        else {
            moveSizeId = 0;
            icon.moveBy(7, 19, row.notify, row.snap);
        }
        EXPECT_EQ(str(row.expected), str(icon.getRect()));
        EXPECT_EQ(row.notify ? 1u : 0u, icon.movedHandles.size());
        if (row.viaSetPosition)
            EXPECT_EQ(4, moveSizeId);
    }
}

TEST(IconTest, MouseDownSelectsAndAnswersTheTrackingMode) {
    struct Row {
        const char *name;
        uint32_t flags;
        bool preselected;
        uint32_t keys;
        int mode;
        size_t selectedAfter;
    };
    const uint32_t sel = Icon::iconSelectable;
    // Expected modes are 2 for a drag source, 1 for movable, 8 for select-only and 0 for a merely
    // clickable icon. With control, the other icon stays selected and this one is selected too,
    // giving 2, whether or not it was selected before.
    const Row rows[] = {
        {"drag source", sel | Icon::iconDragSource | Icon::iconMovableX, false, 0, 2, 1},
        {"movable", sel | Icon::iconMovableY, false, 0, 1, 1},
        {"select only", sel, false, 0, 8, 1},
        {"nothing", Icon::iconClickable, false, 0, 0, 0},
        {"control adds", Icon::kDefaultFlags, false, platform::kKeyControl, 1, 2},
        {"control on selected leaves it", Icon::kDefaultFlags, true, platform::kKeyControl, 1, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        HostedRoduz host;
        auto *other = new TestIcon(host.core, Rect{300, 300, 310, 310});
        auto *icon = new TestIcon(host.core, Rect{0, 0, 10, 10}, row.flags);
        // other is added selected, which the control rows rely on to count two.
        host.core->addIcon(other, true);
        host.core->addIcon(icon, false);
        if (row.preselected)
            host.core->selection.setSelection(icon, true);
        EXPECT_EQ(row.mode, icon->mouseDown(Point{5, 5}, row.keys));
        EXPECT_EQ(row.selectedAfter, host.core->selection.size());
    }
}

TEST(IconTest, HitTestHonoursFlagsEdgesAndOutsideHandles) {
    HostedRoduz host;
    auto *icon = new TestIcon(host.core, Rect{10, 10, 20, 20},
                              Icon::kDefaultFlags | Icon::iconHandlesOutside);
    host.core->addIcon(icon, false);
    // The left and top edges belong to the icon and the right edge does not; the outside handles
    // count only while the icon is selected.
    EXPECT_EQ(icon, icon->hitTest(Point{10, 10}));
    EXPECT_EQ(nullptr, icon->hitTest(Point{20, 15})) << "right edge is outside";
    EXPECT_EQ(nullptr, icon->hitTest(Point{5, 5}));
    host.core->selection.setSelection(icon, true);
    EXPECT_EQ(icon, icon->hitTest(Point{5, 5})) << "selected: the outside handles are hit";
    icon->flags = 0;
    EXPECT_EQ(nullptr, icon->hitTest(Point{15, 15})) << "flags 0 is never hit";
}

TEST(IconTest, RubberBandSelectsOnlyWhatItContains) {
    HostedRoduz host;
    auto *icon = new TestIcon(host.core, Rect{10, 10, 20, 20});
    host.core->addIcon(icon, false);
    // Partial overlap is not enough; a band equal to the icon counts as containing it.
    EXPECT_EQ(nullptr, icon->selectIfInRect(Rect{0, 0, 15, 30})) << "touching";
    EXPECT_FALSE(icon->getSelect());
    EXPECT_EQ(icon, icon->selectIfInRect(Rect{10, 10, 20, 20})) << "equal";
    EXPECT_TRUE(icon->getSelect());
}

TEST(IconTest, DumpIndentsTwoBlanksPerLevel) {
    HostedRoduz host;
    Icon icon(host.core, Rect{1, 2, 3, 4}, nullptr);
    std::ostringstream out;
    // Level 2 gives four leading blanks on each line checked.
    icon.dump(out, 2);
    std::string text = out.str();
    EXPECT_EQ(0u, text.find("    Icon class name: "));
    EXPECT_NE(std::string::npos, text.find("\n    Pos: 1, 2 - 3, 4\n"));
    EXPECT_NE(std::string::npos, text.find("\n    Selected: 0\n"));
}

TEST(IconTest, DestructorTakesTheIconOutOfTheSelection) {
    HostedRoduz host;
    auto *icon = new TestIcon(host.core, Rect{0, 0, 10, 10});
    host.core->addIcon(icon, true);
    ASSERT_EQ(1u, host.core->selection.size());
    // liveIconCount is read before deleting, so exactly one icon destructor must run.
    int live = liveIconCount;
    delete icon;
    EXPECT_TRUE(host.core->selection.empty());
    EXPECT_FALSE(host.core->hasIcons());
    EXPECT_EQ(live - 1, liveIconCount);
}
