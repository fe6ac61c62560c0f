/*
 * Drives an HvRoduzCore with synthetic mouse and key events, then checks selection, icon
 * rectangles, feedback shapes, cursor, undo history and drag-and-drop results. Every test builds
 * its own Roduz, whose HostedRoduz base resets the shared globals and the change history, so no
 * state leaks from one test to the next. Gestures go through dragMouse and clickMouse, which send
 * the press, the moves and the release in that order. Tests that must act between events call
 * leftButtonDown, mouseMove and leftButtonUp directly. Tests whose stack subjects are destroyed
 * before r call removeAllIcons first, so no icon still refers to a dead subject.
 */
#include "RoduzTestSupport.h"

#include "didavude/DragData.h"
#include "didavude/FeedbackLayer.h"
#include "didavude/HvRoduzCore.h"
#include "didavude/IconManager.h"
#include "didavude/SelectionBehaviour.h"
#include "didavude/undo/ChangeManager.h"
#include "menu/HvMenu.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/KeyEvent.h"

#include <gtest/gtest.h>

using platform::kKeyAlt;
using platform::kKeyControl;
using platform::kKeyShift;
using platform::Point;
using platform::Rect;

namespace {

// Test wrapper around the hosted core. add creates a TestIcon on this core and adds it unselected.
// select adds an icon to the current selection, so several calls build a multiple selection. key
// sends a key event with the given code.
struct Roduz : HostedRoduz {
    TestIcon *add(Rect r, uint32_t flags = Icon::kDefaultFlags, Subject *subject = nullptr) {
        auto *icon = new TestIcon(core, r, flags, subject);
        core->addIcon(icon, false);
        return icon;
    }
    void select(Icon *icon) { core->selection.setSelection(icon, true); }
    void key(int32_t code) { core->keyPressed(platform::KeyEvent{code, 0}); }
};

} // namespace

TEST(RoduzMouseTest, ClicksAndTinyDragsOnEmptyArea) {
    struct Row {
        const char *name;
        std::vector<Point> path;
        uint32_t keys;
        bool stillSelected;
    };
    // Every path starts with a press at (200, 200) on empty area, far from the icon. (205, 204)
    // stays within a few pixels of the press, while (230, 230) is far enough to count as a drag.
    const Row rows[] = {
        {"click clears", {}, 0, false},
        {"shift click does nothing", {}, kKeyShift, true},
        {"tiny shift drag clears", {{205, 204}}, kKeyShift, false},
        {"larger shift drag zooms (nothing)", {{230, 230}}, kKeyShift, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Roduz r;
        TestIcon *icon = r.add(Rect{0, 0, 10, 10});
        r.select(icon);
        dragMouse(*r.core, Point{200, 200}, row.path, row.keys);
        EXPECT_EQ(row.stillSelected, icon->getSelect());
        // Whatever the gesture, the core is idle again after the release.
        EXPECT_EQ(HvRoduzCore::kMouseIdle, r.core->getMouseState());
    }
}

TEST(RoduzMouseTest, ControlClickOnASelectedIconDeselectsItAtRelease) {
    Roduz r;
    TestIcon *a = r.add(Rect{0, 0, 10, 10});
    TestIcon *b = r.add(Rect{20, 0, 30, 10});
    r.select(a);
    r.select(b);
    // With CTRL held, deselecting an already selected icon waits for the release, so a CTRL drag
    // can still move it.
    r.core->leftButtonDown(mouseAt(5, 5, kKeyControl));
    EXPECT_TRUE(a->getSelect()) << "still selected while the button is down";
    r.core->leftButtonUp(mouseAt(5, 5, kKeyControl));
    EXPECT_FALSE(a->getSelect());
    EXPECT_TRUE(b->getSelect());
}

TEST(RoduzMouseTest, ControlDragMovesTheSelectionAndDeselectsThePressedIcon) {
    Roduz r;
    TestIcon *a = r.add(Rect{0, 0, 10, 10});
    TestIcon *b = r.add(Rect{20, 0, 30, 10});
    r.select(a);
    r.select(b);
    // Press at (5, 5) and release at (15, 15) give an offset of (10, 10). a goes from (0, 0)-(10,
    // 10) to (10, 10)-(20, 20), and b moves by the same amount. The intermediate (10, 8) does not
    // add to the offset.
    dragMouse(*r.core, Point{5, 5}, {{10, 8}, {15, 15}}, kKeyControl);
    EXPECT_EQ((Rect{10, 10, 20, 20}), a->getRect());
    EXPECT_EQ((Rect{30, 10, 40, 20}), b->getRect());
    EXPECT_FALSE(a->getSelect());
    EXPECT_TRUE(b->getSelect());
}

TEST(RoduzMouseTest, MoveShowsFeedbackUntilReleaseAndCommitsOnce) {
    Roduz r;
    TestSubject subject;
    TestIcon *icon = r.add(Rect{10, 10, 30, 30}, Icon::kDefaultFlags, &subject);
    // A press on an unselected icon selects it.
    r.core->leftButtonDown(mouseAt(15, 15));
    EXPECT_TRUE(icon->getSelect());
    // From (15, 15) to (45, 25) is an offset of (30, 10), so the frame is the icon's rect shifted
    // to (40, 20)-(60, 40). Only one frame is left after the second move.
    r.core->mouseMove(mouseAt(25, 20));
    r.core->mouseMove(mouseAt(45, 25));
    EXPECT_TRUE(r.window.captured);
    EXPECT_EQ((Rect{10, 10, 30, 30}), icon->getRect()) << "icons move only at the release";
    ASSERT_EQ(1u, r.core->getFeedback().getShapes().size()) << "the old frame was taken away";
    EXPECT_TRUE(r.core->getFeedback().showsFocusRect(Rect{40, 20, 60, 40}));
    EXPECT_EQ(platform::CursorSpec::program(platform::kCursorGrab), r.window.cursor);

    // The frame is drawn at the end of the next paint, over the icons.
    platform::Canvas canvas(100, 100);
    r.core->paintAll(canvas, false, Rect{0, 0, 100, 100});
    // The frame's corner pixel is black and its neighbour white, though the icon lies underneath,
    // so the frame is painted after the icons.
    EXPECT_EQ(platform::rgb(0, 0, 0), canvas.pixelAt(40, 20));
    EXPECT_EQ(platform::rgb(255, 255, 255), canvas.pixelAt(41, 20));

    r.core->leftButtonUp(mouseAt(45, 25));
    EXPECT_FALSE(r.window.captured);
    EXPECT_TRUE(r.core->getFeedback().empty());
    EXPECT_EQ((Rect{40, 20, 60, 40}), icon->getRect());
    // The subject moved once by (30, 10), and the single undo step reverses it back to the origin.
    EXPECT_EQ((Point{30, 10}), subject.position);
    EXPECT_EQ(1u, ChangeManager::instance()->getUndoCount());
    r.core->undo();
    EXPECT_EQ((Point{0, 0}), subject.position);
    r.core->removeAllIcons();
}

TEST(RoduzMouseTest, TwoIconsOfOneSubjectMoveItOnceInOneUndoStep) {
    Roduz r;
    TestSubject shared, other;
    TestIcon *a = r.add(Rect{0, 0, 10, 10}, Icon::kDefaultFlags, &shared);
    TestIcon *b = r.add(Rect{20, 0, 30, 10}, Icon::kDefaultFlags, &shared);
    TestIcon *c = r.add(Rect{40, 0, 50, 10}, Icon::kDefaultFlags, &other);
    for (Icon *icon : {a, b, c})
        r.select(icon);
    // a and b share a subject. The subject moves once per gesture, through the first of its icons,
    // and both subjects' moves land in one undo step.
    dragMouse(*r.core, Point{5, 5}, {{10, 5}, {12, 9}});
    EXPECT_EQ(1, shared.moves);
    EXPECT_EQ(1, other.moves);
    EXPECT_EQ((Rect{20, 0, 30, 10}), b->getRect()) << "the second icon of a subject is skipped";
    ASSERT_EQ(1u, ChangeManager::instance()->getUndoCount());
    r.core->undo();
    EXPECT_EQ((Point{0, 0}), shared.position);
    EXPECT_EQ((Point{0, 0}), other.position);
    r.core->removeAllIcons();
}

TEST(RoduzMouseTest, AGestureThatRecordsNothingLeavesNoUndoStep) {
    Roduz r;
    r.add(Rect{0, 0, 10, 10});
    // The icon has no subject, so TestIcon::moved records no change, and the gesture must not
    // leave an empty undo step.
    dragMouse(*r.core, Point{5, 5}, {{10, 5}});
    EXPECT_FALSE(r.core->canUndo());
}

TEST(RoduzMouseTest, HandlePressesResizeOnlyIconsThatWereSelected) {
    struct Row {
        const char *name;
        bool preselected;
        bool selectionFirst;
        bool coveredByAnother;
        Rect expected;
    };
    // The icon (20, 20)-(60, 60) has its bottom-right handle at (52, 52)-(60, 60).
    const Row rows[] = {
        {"unselected: the press moves it", false, false, false, {30, 30, 70, 70}},
        {"selected: resizes", true, false, false, {20, 20, 70, 70}},
        {"selected under another icon with selectionFirst", true, true, true, {20, 20, 70, 70}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Roduz r;
        r.core->selectionFirst = row.selectionFirst;
        TestIcon *icon =
            r.add(Rect{20, 20, 60, 60}, Icon::kDefaultFlags & ~Icon::iconHandlesOutside);
        if (row.coveredByAnother)
            r.add(Rect{50, 50, 90, 90});
        if (row.preselected)
            r.select(icon);
        // A 10-pixel drag each way. Moving gives (30, 30)-(70, 70), while resizing the corner
        // gives (20, 20)-(70, 70).
        dragMouse(*r.core, Point{58, 58}, {{63, 63}, {68, 68}});
        EXPECT_EQ(row.expected, icon->getRect());
    }
}

TEST(RoduzMouseTest, TabStepsThroughTopLevelIcons) {
    Roduz r;
    TestIcon *a = r.add(Rect{0, 0, 5, 5});
    TestIcon *b = r.add(Rect{10, 0, 15, 5});
    TestIcon *c = r.add(Rect{20, 0, 25, 5});
    r.key(platform::kKeyTab);
    EXPECT_TRUE(r.core->selection.empty()) << "nothing selected: nothing to step from";
    r.select(a);
    r.key(platform::kKeyTab);
    EXPECT_EQ(b, singleSelectedIcon(r.core->selection));
    // a and c are now selected. The result a shows that Tab steps from c, the last icon, and wraps
    // past the end.
    r.select(c);
    r.core->selection.setSelection(b, false);
    r.key(platform::kKeyTab);
    EXPECT_EQ(a, singleSelectedIcon(r.core->selection)) << "after the last comes the first";
}

TEST(RoduzMouseTest, ArrowKeysStepByTheGridAsOneUndoStep) {
    Roduz r;
    TestSubject s1, s2;
    TestIcon *a = r.add(Rect{0, 0, 10, 10}, Icon::kDefaultFlags, &s1);
    TestIcon *b = r.add(Rect{50, 50, 60, 60}, Icon::kDefaultFlags, &s2);
    r.select(a);
    r.select(b);
    moveSizeId = 4; // the last mouse operation was a resize
    // With the default grid, one press moves every selected icon 25 to the right, and both moves
    // land in a single undo step.
    r.key(platform::kKeyRight);
    EXPECT_EQ((Rect{25, 0, 35, 10}), a->getRect());
    EXPECT_EQ((Rect{75, 50, 85, 60}), b->getRect());
    EXPECT_EQ(1u, ChangeManager::instance()->getUndoCount());
    // With the grid off, a press moves by one pixel, so Up takes y from 0 to -1.
    r.core->setGridSize(0, 0);
    r.key(platform::kKeyUp);
    EXPECT_EQ((Rect{25, -1, 35, 9}), a->getRect());
    r.core->removeAllIcons();
}

TEST(RoduzMouseTest, ArrowKeysThatMoveNothingKeepTheRedoStack) {
    struct Case {
        const char *name;
        bool select;
        uint32_t flags;
        int32_t key;
        bool moves;
    };
    const Case cases[] = {
        {"nothing selected", false, Icon::kDefaultFlags, platform::kKeyRight, false},
        {"an icon fixed across", true, Icon::kDefaultFlags & ~Icon::iconMovableX,
         platform::kKeyLeft, false},
        {"an icon fixed upright", true, Icon::kDefaultFlags & ~Icon::iconMovableY,
         platform::kKeyDown, false},
        {"an icon that moves", true, Icon::kDefaultFlags, platform::kKeyUp, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The history is dropped before each case so the undo and redo counts start from this case
        // alone.
        ChangeManager::dropHistory();
        Roduz r;
        TestSubject subject;
        TestIcon *icon = r.add(Rect{0, 0, 10, 10}, c.flags, &subject);
        // One recorded step, undone: the redo stack holds it.
        ChangeManager::instance()->add(new TestMoveChange(&subject, 3, 0));
        ASSERT_GE(ChangeManager::instance()->undo(), 0);
        ASSERT_TRUE(ChangeManager::instance()->canRedo());
        if (c.select)
            r.select(icon);
        const Rect before = icon->getRect();
        r.key(c.key);
        // When something moves, the new step replaces the redo stack: canRedo turns false and the
        // undo count becomes one. A key that moves nothing must record no step and so leaves the
        // redo stack alone.
        EXPECT_EQ(!c.moves, ChangeManager::instance()->canRedo());
        EXPECT_EQ(c.moves ? 1u : 0u, ChangeManager::instance()->getUndoCount());
        EXPECT_EQ(c.moves, icon->getRect() != before);
        r.core->removeAllIcons();
    }
    ChangeManager::dropHistory();
}

TEST(RoduzMouseTest, AltPressesWalkDownTheStack) {
    Roduz r;
    TestIcon *a = r.add(Rect{0, 0, 50, 50});
    TestIcon *b = r.add(Rect{0, 0, 50, 50});
    TestIcon *c = r.add(Rect{0, 0, 50, 50});
    // All three icons share one rect, and c was added last and is selected. Each ALT click selects
    // the next icon down from the current one: b, then a, then back round to c.
    r.select(c);
    for (Icon *expected :
         {static_cast<Icon *>(b), static_cast<Icon *>(a), static_cast<Icon *>(c)}) {
        clickMouse(*r.core, Point{10, 10}, kKeyAlt);
        EXPECT_EQ(expected, singleSelectedIcon(r.core->selection));
    }
}

TEST(RoduzMouseTest, DoubleClickWithAltDoesNothing) {
    struct EditingIcon : TestIcon {
        using TestIcon::TestIcon;
        int edit(HvRoduzCore *) override { return ++edits; }
        int edits = 0;
    };
    Roduz r;
    auto *icon = new EditingIcon(r.core, Rect{0, 0, 10, 10});
    r.core->addIcon(icon, false);
    // ALT suppresses the edit a plain double-click starts.
    r.core->leftButtonDoubleClick(mouseAt(5, 5, kKeyAlt));
    EXPECT_EQ(0, icon->edits);
    r.core->leftButtonDoubleClick(mouseAt(5, 5));
    EXPECT_EQ(1, icon->edits);
}

TEST(RoduzMouseTest, RubberBandSelectsTheActiveIconsItContains) {
    Roduz r;
    TestIcon *inside = r.add(Rect{10, 10, 20, 20});
    TestIcon *touched = r.add(Rect{40, 40, 80, 80});
    TestIcon *inactive = r.add(Rect{12, 12, 18, 18});
    inactive->setActive(false);
    // The press lands on empty area, so the drag draws a rubber band from (5, 5).
    r.core->leftButtonDown(mouseAt(5, 5));
    r.core->mouseMove(mouseAt(30, 30));
    r.core->mouseMove(mouseAt(50, 50));
    EXPECT_TRUE(r.core->getFeedback().showsFocusRect(Rect{5, 5, 50, 50}));
    EXPECT_EQ(1u, r.core->getFeedback().getShapes().size());
    r.core->leftButtonUp(mouseAt(50, 50));
    // Only active icons wholly inside (5, 5)-(50, 50) are selected. touched merely overlaps the
    // band, and inactive lies inside it but is inactive.
    EXPECT_TRUE(inside->getSelect());
    EXPECT_FALSE(touched->getSelect());
    EXPECT_FALSE(inactive->getSelect());
    EXPECT_EQ(inside, r.core->getCurrentIcon());
}

TEST(RoduzMouseTest, LostCaptureCancelsTheMove) {
    Roduz r;
    TestSubject subject;
    TestIcon *icon = r.add(Rect{10, 10, 30, 30}, Icon::kDefaultFlags, &subject);
    r.core->leftButtonDown(mouseAt(15, 15));
    r.core->mouseMove(mouseAt(40, 40));
    // Losing capture mid-move returns the core to idle and clears the frame, without moving the
    // icon.
    r.core->mouseCaptureLost();
    EXPECT_EQ(HvRoduzCore::kMouseIdle, r.core->getMouseState());
    EXPECT_TRUE(r.core->getFeedback().empty());
    // The next click on empty area commits nothing from the stale press.
    clickMouse(*r.core, Point{90, 90});
    EXPECT_EQ((Rect{10, 10, 30, 30}), icon->getRect());
    EXPECT_EQ(0, subject.moves);
    EXPECT_FALSE(r.core->canUndo());
    r.core->removeAllIcons();
}

// Every pointer to an icon goes with the icon, whoever deletes it.
TEST(RoduzMouseTest, AnIconDeletedMidDragLeavesNoDanglingPointer) {
    Roduz r;
    auto *doomed = new TestSubject;
    TestSubject kept;
    TestIcon *gone = r.add(Rect{10, 10, 30, 30}, Icon::kDefaultFlags, doomed);
    TestIcon *stays = r.add(Rect{40, 10, 60, 30}, Icon::kDefaultFlags, &kept);
    r.select(gone);
    r.select(stays);
    // CTRL press on a selected icon makes it the pending deselection, ALT arms click-through.
    r.core->leftButtonDown(mouseAt(15, 15, kKeyControl));
    EXPECT_EQ(gone, pendingDeselectIcon);
    r.core->setMouseTarget(nullptr);
    r.core->mouseMove(mouseAt(20, 20, kKeyControl));
    SelectionBehaviour::arm(gone);
    doomed->destroy(); // the observer notice deletes the icon mid-drag
    // After the deletion, every global and member that pointed at gone reads nullptr.
    EXPECT_EQ(nullptr, pendingDeselectIcon);
    EXPECT_EQ(nullptr, SelectionBehaviour::pendingIcon);
    EXPECT_EQ(nullptr, r.core->getCurrentIcon());
    r.core->mouseMove(mouseAt(25, 25, kKeyControl));
    r.core->leftButtonUp(mouseAt(25, 25, kKeyControl));
    // stays moves by the press-to-release offset (10, 10), from (40, 10)-(60, 30), although gone
    // left the selection mid-gesture.
    EXPECT_EQ((Rect{50, 20, 70, 40}), stays->getRect());
    EXPECT_TRUE(r.core->getFeedback().empty());
    EXPECT_EQ(1u, r.core->getIcons()->size());
    r.core->removeAllIcons();
}

TEST(RoduzMouseTest, AMouseTargetAndAMenuIconDeletedElsewhereAreForgotten) {
    Roduz r;
    TestIcon *icon = r.add(Rect{0, 0, 10, 10}, Icon::kDefaultFlags);
    // A right press on an icon makes it the menu icon.
    r.core->rightButtonDown(mouseAt(5, 5));
    EXPECT_EQ(icon, r.core->getMenuIcon());
    r.core->setMouseTarget(icon);
    // Deleting the icon directly, outside the core, must clear both the menu icon and the mouse
    // target.
    delete icon;
    EXPECT_EQ(nullptr, r.core->getMenuIcon());
    EXPECT_EQ(nullptr, r.core->getMouseTarget());
    EXPECT_FALSE(r.core->hasIcons());
    r.core->contextCommand(23001); // goes to the background, not to the deleted icon
    clickMouse(*r.core, Point{5, 5});
}

TEST(RoduzMouseTest, ContextMenuEntriesComeBackToTheIcon) {
    Roduz r;
    TestIcon *icon = r.add(Rect{0, 0, 10, 10}, Icon::kDefaultFlags);
    TestIcon *other = r.add(Rect{20, 0, 30, 10});
    r.select(other);
    // A right press shows the menu and makes the pressed icon the only selected one, replacing
    // other.
    r.core->rightButtonDown(mouseAt(5, 5));
    EXPECT_EQ(1, r.window.menusShown);
    EXPECT_EQ(icon, singleSelectedIcon(r.core->selection));
    // 23001 is the entry TestIcon::addMenuItems appends, and the core passes it back to the icon's
    // doCommand.
    ASSERT_NE(nullptr, r.core->getContextMenu()->getHandle().find(23001));
    r.core->contextCommand(23001);
    ASSERT_EQ(1u, icon->commands.size());
    EXPECT_EQ(23001, icon->commands[0]);

    // An icon that deletes itself answers -1 and the roduz forgets it.
    r.core->rightButtonDown(mouseAt(5, 5));
    // The handler removes its own icon and answers kCommandIconGone, so the core must not use the
    // menu icon afterwards.
    icon->onCommand = [&](int32_t) {
        r.core->removeIcon(icon);
        return Icon::kCommandIconGone;
    };
    r.core->contextCommand(23001);
    EXPECT_EQ(nullptr, r.core->getMenuIcon());
    EXPECT_EQ(1u, r.core->getIcons()->size());
}

TEST(RoduzMouseTest, DragOutEntersHoversLeavesAndDrops) {
    struct Target : HvRoduzCore {
        void dragCanAccept(DragData *data) override {
            phases.push_back(data->phase);
            points.push_back(data->point);
            data->accepted = true;
        }
        void dragDrop(DragData *data) override { drops.push_back(data->getPayload()); }
        std::vector<int> phases;
        std::vector<Point> points;
        std::vector<Icon *> drops;
    };
    Roduz r;
    Target target;
    RecordingWindowServices targetWindow;
    // The target window's device offset is (100, 0), so a source point (7, 7) arrives as (107, 7).
    targetWindow.deviceOffset = Point{100, 0};
    target.setWindowServices(&targetWindow);
    r.window.dragTarget = &target;
    TestIcon *icon = r.add(Rect{0, 0, 10, 10}, Icon::kDefaultFlags | Icon::iconDragSource);
    dragMouse(*r.core, Point{5, 5}, {{6, 6}, {7, 7}, {8, 8}});
    // The move to (6, 6) starts the drag. The target then sees the moves to (7, 7) and (8, 8) and
    // the release, each with its own phase value.
    EXPECT_EQ((std::vector<int>{1, 2, 3}), target.phases);
    EXPECT_EQ((Point{107, 7}), target.points[0]) << "in the receiver's logical units";
    ASSERT_EQ(1u, target.drops.size());
    EXPECT_EQ(icon, target.drops[0]);
    // After the drop, the drag data is gone.
    EXPECT_EQ(nullptr, r.core->getDragData());
    // Detaches the window before the locals are destroyed.
    target.setWindowServices(nullptr);
}

TEST(RoduzMouseTest, ATargetRoduzThatEndsDuringTheDragIsForgotten) {
    struct Target : HvRoduzCore {
        void dragCanAccept(DragData *data) override { data->accepted = true; }
        void dragDrop(DragData *) override { ++drops; }
        int drops = 0;
    };
    for (bool moveAfter : {true, false}) {
        SCOPED_TRACE(moveAfter ? "moved on, then released" : "released at once");
        Roduz r;
        auto *target = new Target;
        r.window.dragTarget = target;
        r.add(Rect{0, 0, 10, 10}, Icon::kDefaultFlags | Icon::iconDragSource);
        r.core->leftButtonDown(mouseAt(5, 5));
        r.core->mouseMove(mouseAt(6, 6));
        r.core->mouseMove(mouseAt(7, 7));
        ASSERT_NE(nullptr, r.core->getDragData());
        ASSERT_EQ(target, r.core->getDragData()->targetWindow);
        // Its window closes while the mouse is still down.
        delete target;
        r.window.dragTarget = nullptr;
        // Deleting the target clears the drag's pointer to it before any further event arrives.
        EXPECT_EQ(nullptr, r.core->getDragData()->targetWindow);
        if (moveAfter)
            r.core->mouseMove(mouseAt(8, 8));
        r.core->leftButtonUp(mouseAt(8, 8));
        // Both paths end the drag without a drop on the deleted target.
        EXPECT_EQ(nullptr, r.core->getDragData());
    }
}

TEST(RoduzMouseTest, DraggingThePagesRightEdgePastItsLeftKeepsTheMinimumWidth) {
    Roduz r;
    r.core->setPageSize(200, 200, false);
    // The press at (202, 100) takes the page's right edge. Dragging it to x = -50 would make the
    // width negative; the page stops at 20 wide instead.
    dragMouse(*r.core, Point{202, 100}, {{150, 100}, {-50, 100}});
    EXPECT_EQ((Rect{0, 0, 20, 200}), r.core->getPageRect());
}

TEST(RoduzMouseTest, ADragWhosePayloadWentAwayDropsNothing) {
    struct Target : HvRoduzCore {
        void dragCanAccept(DragData *data) override { data->accepted = true; }
        void dragDrop(DragData *) override { ++drops; }
        int drops = 0;
    };
    Roduz r;
    Target target;
    r.window.dragTarget = &target;
    auto *subject = new TestSubject;
    r.add(Rect{0, 0, 10, 10}, Icon::kDefaultFlags | Icon::iconDragSource, subject);
    r.core->leftButtonDown(mouseAt(5, 5));
    r.core->mouseMove(mouseAt(6, 6));
    r.core->mouseMove(mouseAt(7, 7));
    ASSERT_NE(nullptr, r.core->getDragData());
    subject->destroy();
    // Destroying the subject clears the drag's payload while the button is still down.
    EXPECT_EQ(nullptr, r.core->getDragData()->getPayload());
    r.core->mouseMove(mouseAt(8, 8));
    // With no payload, the next move shows the refusing cursor, and the release drops nothing.
    EXPECT_EQ(platform::CursorSpec::of(platform::StockCursor::No), r.window.cursor);
    r.core->leftButtonUp(mouseAt(8, 8));
    EXPECT_EQ(0, target.drops);
    EXPECT_EQ(nullptr, r.core->getDragData());
}

TEST(RoduzMouseTest, HoverCursorFollowsTheHandleAndTheMovableAxes) {
    using platform::CursorSpec;
    using platform::StockCursor;
    // both keeps the handles inside the rect and allows moves on both axes. xOnly also clears
    // iconMovableY, so the icon can move only across.
    const uint32_t both = Icon::kDefaultFlags & ~Icon::iconHandlesOutside;
    const uint32_t xOnly = both & ~Icon::iconMovableY;
    struct Row {
        const char *name;
        uint32_t flags;
        Point at;
        CursorSpec expected;
    };
    // The icon (20, 20)-(100, 60), selected, handles inside.
    const Row rows[] = {
        {"body: grab", both, {50, 40}, CursorSpec::program(platform::kCursorGrab)},
        {"top-left corner", both, {21, 21}, CursorSpec::of(StockCursor::SizeNWSE)},
        {"top-right corner", both, {98, 21}, CursorSpec::of(StockCursor::SizeNESW)},
        {"bottom side", both, {60, 58}, CursorSpec::of(StockCursor::SizeNS)},
        {"right side", both, {98, 40}, CursorSpec::of(StockCursor::SizeWE)},
        {"left grip of a bar", xOnly, {21, 30}, CursorSpec::program(platform::kCursorSizeLeft)},
        {"right grip of a bar", xOnly, {98, 30}, CursorSpec::program(platform::kCursorSizeRight)},
        {"empty area", both, {150, 150}, CursorSpec::of(StockCursor::Arrow)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Roduz r;
        r.select(r.add(Rect{20, 20, 100, 60}, row.flags));
        r.core->mouseMove(mouseAt(row.at.x, row.at.y));
        EXPECT_EQ(row.expected, r.window.cursor);
    }
}
