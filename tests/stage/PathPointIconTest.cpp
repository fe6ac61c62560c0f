// The points of an actor's path on the stage: their menus, adding, deleting, placing and sizing
// waypoints from them (scripted prompts and message boxes), dragging them, and how they and the
// path lines between them are drawn.

#include "StageTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/texts/TextActor.h"
#include "menu/PlatformMenu.h"
#include "platform/Color.h"
#include "stage/ActorIcon.h"
#include "stage/MessageBoxFlags.h"
#include "stage/StartPointIcon.h"
#include "stage/TextActorIcon.h"
#include "stage/WaypointIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using platform::Point;
using platform::rgb;

namespace {

// The rectangle in the drawing test is kWhite, like the page around it, so an undecorated frame
// pixel reads white. kBlack is where labels and inverted lines show on that white.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

// The path steps of the actor under the event, in start-time order.
std::vector<PathScript *> pathSteps(Actor *actor, TriggerEvent event) {
    // Empty when the actor has no trigger for the event. Scripts that are not path steps are
    // skipped.
    std::vector<PathScript *> steps;
    if (ScriptTrigger *trigger = actor->findTrigger(event)) {
        for (ScriptGroup *group : trigger->getGroups())
            for (AbstractScript *script : group->getScripts())
                if (auto *path = dynamic_cast<PathScript *>(script))
                    steps.push_back(path);
    }
    return steps;
}

StartPointIcon *startPointOf(Actor *actor) {
    // The start point is taken as the first child of the actor's icon group. The result is null
    // with no group, with no children, or when the first child is some other icon.
    ActorIcon *icon = findActorIconGroup(actor);
    return icon && icon->childCount() > 0
               ? dynamic_cast<StartPointIcon *>((*icon->getChildIcons())[0])
               : nullptr;
}

WaypointIcon *waypointIconOf(Actor *actor, const PathScript *step) {
    // Walks the actor group's children for the waypoint icon bound to this step. Null means the
    // step has no marker, as with a trigger that is not active.
    ActorIcon *icon = findActorIconGroup(actor);
    if (!icon)
        return nullptr;
    for (Icon *child : *icon->getChildIcons())
        if (auto *waypoint = dynamic_cast<WaypointIcon *>(child))
            if (waypoint->getScript() == step)
                return waypoint;
    return nullptr;
}

void expectWaypoint(const PathScript *step, int16_t x, int16_t y, int16_t w, int16_t h) {
    // Reads the step's waypoint position and size and checks all four values against the expected
    // ones.
    int16_t ax = 0, ay = 0, aw = 0, ah = 0;
    step->getWaypoint(ax, ay);
    step->getWaypointSize(aw, ah);
    EXPECT_EQ(ax, x);
    EXPECT_EQ(ay, y);
    EXPECT_EQ(aw, w);
    EXPECT_EQ(ah, h);
}

std::vector<int32_t> menuIds(const PlatformMenu &menu) {
    // Flattens a menu for comparison: entries by id, separators as 0, and any other kind as -1.
    std::vector<int32_t> ids;
    for (const PlatformMenu::Entry &entry : menu.entries())
        ids.push_back(entry.kind == PlatformMenu::Kind::Entry       ? entry.id
                      : entry.kind == PlatformMenu::Kind::Separator ? 0
                                                                    : -1);
    return ids;
}

// The ids after the actor icon's own menu.
std::vector<int32_t> pathEntries(Icon *point, Icon *actorIcon) {
    // The actor icon's menu is built on its own first, so its length tells where the point's own
    // entries begin.
    PlatformMenu actorMenu;
    actorIcon->addMenuItems(actorMenu);
    PlatformMenu menu;
    EXPECT_EQ(point->addMenuItems(menu), 1);
    std::vector<int32_t> all = menuIds(menu);
    const size_t head = actorMenu.entries().size();
    // The actor's "Add waypoint..." is the one entry the path entries may leave out.
    const std::vector<int32_t> ownIds = menuIds(actorMenu);
    EXPECT_TRUE(std::equal(ownIds.begin(), ownIds.end(), all.begin()))
        << "the actor icon's whole menu comes first";
    // std::min keeps the start of the slice inside `all`, so a menu shorter than the actor's
    // yields an empty list.
    return std::vector<int32_t>(all.begin() + std::min(head, all.size()), all.end());
}

} // namespace

TEST(PathPointIconTest, MenusOfStartPointsAndWaypoints) {
    StageFixture stage;
    RectangleActor *bare = stage.addRectangle(0xFF, 10, 10, 20, 20);
    RectangleActor *moving = stage.addRectangle(0xFF00, 60, 10, 20, 20);
    // Only the moving actor and the group get a step. The bare actor has a start point and no
    // waypoint.
    WaypointScript *step = addStep(moving, 120, 60, 20, 20, 0, 1000);
    auto *group = new ActorGroup();
    stage.scene->addActor(group, nullptr);
    // The group's member is added before its step, so the group has something to size from; its
    // start point is still not sizable.
    group->appendChild(new RectangleActor(0xFF0000, 10, 100, 20, 20));
    addStep(group, 100, 100, 20, 20, 0, 1000);
    // refreshScene and rebuild make the stage's icons, including the waypoint icons, from the
    // steps just added.
    stage.manager.refreshScene();
    stage.rebuild();

    const struct {
        const char *name;
        Icon *point;
        Actor *actor;
        std::vector<int32_t> entries;
    } rows[] = {
        // The actor's own menu already offers "Add waypoint..." while it has no waypoint.
        {"start point, no waypoint", startPointOf(bare), bare, {0, 23011, 23012}},
        {"start point with a waypoint", startPointOf(moving), moving, {0, 23009, 0, 23011, 23012}},
        {"waypoint", waypointIconOf(moving, step), moving, {0, 23009, 23010, 0, 23011, 23012}},
        {"group's start point: not sizable", startPointOf(group), group, {0, 23009, 0, 23011}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.point, nullptr);
        // The rows compare only what follows the actor's own menu: a separator, 23009 and 23010
        // for waypoints, another separator, then 23011 and 23012.
        EXPECT_EQ(pathEntries(row.point, findActorIconGroup(row.actor)), row.entries);
    }
    // The group's row lacks 23012 ("Size...") for the same reason its start point is not sizable.
    EXPECT_FALSE(startPointOf(group)->getFlags() & Icon::iconSizable);
    EXPECT_TRUE(startPointOf(moving)->getFlags() & Icon::iconSizable);

    PlatformMenu menu;
    waypointIconOf(moving, step)->addMenuItems(menu);
    EXPECT_EQ(menu.find(23009)->text, "Add waypoint...");
    EXPECT_EQ(menu.find(23010)->text, "Delete Waypoint...");
    EXPECT_EQ(menu.find(23011)->text, "Position...");
    EXPECT_EQ(menu.find(23012)->text, "Size...");
}

// The "no room" row shows that a step already starting at 0 leaves no time before it.
TEST(PathPointIconTest, AddingTheFirstWaypointFromTheStartPoint) {
    // The command answers 2 only in the no-room row. Every other row answers 1, including the
    // cancelled one.
    const struct {
        const char *name;
        TriggerEvent event;
        int32_t firstStart; // -1: no path yet
        bool confirm;
        int expectedResult;
        int32_t expectedEnd; // 0: nothing added
        Point entered;
    } rows[] = {
        {"no path: a second from zero", TriggerEvent::StartOfScene, -1, true, 1, 1000, {75, 62}},
        // Left of and above the actor: its icon's origin moves, and its points with it.
        {"up to the first step", TriggerEvent::StartOfScene, 600, true, 1, 600, {5, 4}},
        {"first step at zero: no room", TriggerEvent::StartOfScene, 0, true, 2, 0, {75, 62}},
        {"cancelled", TriggerEvent::StartOfScene, -1, false, 1, 0, {75, 62}},
        {"under the active click trigger", TriggerEvent::MouseClicked, -1, true, 1, 1000, {75, 62}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage;
        RectangleActor *box = stage.addRectangle(0xFF, 40, 30, 25, 15);
        // The active trigger decides which trigger the new step goes under, so the last row
        // expects it under the click trigger.
        stage.manager.setActiveTrigger(row.event);
        WaypointScript *old = nullptr;
        if (row.firstStart >= 0)
            old = addStep(box, 150, 100, 25, 15, row.firstStart, row.firstStart + 500, row.event);
        stage.manager.refreshScene();
        stage.rebuild();
        const size_t before = pathSteps(box, row.event).size();
        // Rows without a confirmed answer script nothing, so the prompt is cancelled.
        if (row.confirm)
            stage.prompts.pairs = {{row.entered.x, row.entered.y}};

        EXPECT_EQ(startPointOf(box)->doCommand(stage.core, PathPointIcon::kAddWaypointId),
                  row.expectedResult);

        std::vector<PathScript *> steps = pathSteps(box, row.event);
        if (row.firstStart == 0) {
            ASSERT_EQ(stage.window.messages.size(), 1u);
            EXPECT_EQ(stage.window.messages[0], StartPointIcon::kNoRoomText);
            EXPECT_EQ(stage.window.messageCaptions[0], "Unable to create waypoint");
            EXPECT_EQ(stage.window.messageFlags[0] & messagebox::kIconExclamation,
                      messagebox::kIconExclamation);
            EXPECT_TRUE(stage.prompts.shown.empty()) << "no prompt without room";
        } else {
            ASSERT_EQ(stage.prompts.shown.size(), 1u);
            EXPECT_EQ(stage.prompts.shown[0].title, "Enter new X Y position");
            EXPECT_EQ(stage.prompts.shown[0].prompt, "Pixels from left");
            // The suggested position is the actor's design position (40, 30) moved by 30 in each
            // direction.
            EXPECT_EQ(stage.prompts.shown[0].first, 70) << "design position + 30";
            EXPECT_EQ(stage.prompts.shown[0].second, 60);
        }
        // When nothing is added, the count of steps must be unchanged.
        if (row.expectedEnd == 0) {
            EXPECT_EQ(steps.size(), before);
            continue;
        }
        ASSERT_EQ(steps.size(), before + 1);
        // The new step starts at 0, so it comes first in start order.
        PathScript *added = steps.front();
        EXPECT_NE(added, old);
        EXPECT_EQ(added->getStartTime(), 0);
        EXPECT_EQ(added->getEndTime(), row.expectedEnd);
        EXPECT_EQ(added->getTarget(), box);
        // The new waypoint takes the actor's size, 25 × 15, and the position that was entered.
        expectWaypoint(added, int16_t(row.entered.x), int16_t(row.entered.y), 25, 15);
        // The new step becomes waypoint 1, and the old one is renumbered to 2.
        EXPECT_EQ(added->getWaypointNumber(), 1);
        if (old)
            EXPECT_EQ(old->getWaypointNumber(), 2);
        // The model's notice gave the step its icon, which took the selection.
        WaypointIcon *icon = waypointIconOf(box, added);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(stage.core->getFirstSelected(), icon);
        // The group icon's rectangle equals the actor's bounds with its path, and the point icons
        // lie relative to its origin. If the bounds began at (5, 4), the start point would sit at
        // (35, 26).
        const platform::Rect bounds = box->getBounds(true);
        EXPECT_EQ(findActorIconGroup(box)->getRect(), bounds);
        EXPECT_EQ(icon->getRect().left, row.entered.x - bounds.left);
        EXPECT_EQ(icon->getRect().top, row.entered.y - bounds.top);
        EXPECT_EQ(startPointOf(box)->getRect().left, 40 - bounds.left);
        EXPECT_EQ(startPointOf(box)->getRect().top, 30 - bounds.top);
        if (old) {
            EXPECT_EQ(waypointIconOf(box, old)->getRect().left, 150 - bounds.left);
            EXPECT_EQ(waypointIconOf(box, old)->getRect().top, 100 - bounds.top);
        }
    }
}

// Each row varies when a second step starts, which decides the new step's end or leaves no room.
TEST(PathPointIconTest, AddingAWaypointAfterAnother) {
    const struct {
        const char *name;
        int32_t secondStart; // -1: the clicked step is the last
        int32_t expectedStart;
        int32_t expectedEnd; // 0: no room
    } rows[] = {
        {"after the last step: a second more", -1, 1000, 2000},
        {"into the gap before the next step", 1500, 1000, 1500},
        {"next step starts at this one's end: no room", 1000, 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage;
        RectangleActor *box = stage.addRectangle(0xFF, 10, 10, 20, 10);
        WaypointScript *first = addStep(box, 100, 50, 30, 12, 0, 1000);
        if (row.secondStart >= 0)
            addStep(box, 150, 50, 20, 10, row.secondStart, row.secondStart + 500);
        stage.manager.refreshScene();
        stage.rebuild();
        const size_t before = pathSteps(box, TriggerEvent::StartOfScene).size();
        // One scripted position, used only when there is room to add a step.
        stage.prompts.pairs = {{140, 90}};

        // The waypoint's add command answers kCommandChanged even when it refuses for lack of
        // room.
        EXPECT_EQ(waypointIconOf(box, first)->doCommand(stage.core, PathPointIcon::kAddWaypointId),
                  Icon::kCommandChanged);

        std::vector<PathScript *> steps = pathSteps(box, TriggerEvent::StartOfScene);
        if (row.expectedEnd == 0) {
            EXPECT_EQ(steps.size(), before);
            ASSERT_EQ(stage.window.messages.size(), 1u);
            EXPECT_EQ(stage.window.messages[0], WaypointIcon::kNoRoomText);
            EXPECT_EQ(stage.window.messageCaptions[0], "Unable to create waypoint");
            EXPECT_TRUE(stage.prompts.shown.empty());
            continue;
        }
        ASSERT_EQ(stage.prompts.shown.size(), 1u);
        // The suggestion is the clicked waypoint (100, 50) plus 30.
        EXPECT_EQ(stage.prompts.shown[0].first, 130) << "this waypoint + 30";
        EXPECT_EQ(stage.prompts.shown[0].second, 80);
        ASSERT_EQ(steps.size(), before + 1);
        // The new step starts at the clicked step's end (1000), so it sorts second.
        PathScript *added = steps[1];
        EXPECT_EQ(added->getStartTime(), row.expectedStart);
        EXPECT_EQ(added->getEndTime(), row.expectedEnd);
        EXPECT_EQ(added->getTarget(), box);
        // The size is copied from the clicked waypoint, 30 × 12, not from the actor's 20 × 10.
        expectWaypoint(added, 140, 90, 30, 12);
        EXPECT_EQ(added->getWaypointNumber(), 2);
        // After the add, the manager's current element is the actor the step moves.
        EXPECT_EQ(stage.manager.getCurrentElement(), box);
        EXPECT_NE(waypointIconOf(box, added), nullptr);
    }
}

TEST(PathPointIconTest, DeletingAWaypointAsksFirstAndRemovesStepAndIcon) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF, 10, 10, 20, 10);
    WaypointScript *first = addStep(box, 100, 50, 30, 12, 0, 1000);
    // The second waypoint sticks out of the page, so the stage's extent shrinks without it.
    WaypointScript *second = addStep(box, 260, 60, 20, 10, 1000, 2000);
    stage.manager.refreshScene();
    stage.rebuild();
    stage.window.scroller = true;
    // (270, 65) lies inside the second waypoint, which spans (260, 60) to (280, 70).
    stage.click(270, 65);
    ASSERT_EQ(stage.core->getFirstSelected(), waypointIconOf(box, second));

    // No: nothing changes.
    stage.window.answers = {messagebox::kAnswerNo};
    // Answering No still returns kCommandChanged, but no step is removed.
    EXPECT_EQ(waypointIconOf(box, second)->doCommand(stage.core, PathPointIcon::kDeleteWaypointId),
              Icon::kCommandChanged);
    ASSERT_EQ(stage.window.messages.size(), 1u);
    // The question names the step's waypoint position and size.
    EXPECT_EQ(stage.window.messages[0],
              "Delete Path: Move to waypoint (260, 60) resize to (20, 10)?");
    EXPECT_EQ(stage.window.messageCaptions[0], "Deleting path");
    EXPECT_EQ(stage.window.messageFlags[0], messagebox::kYesNo | messagebox::kIconQuestion);
    EXPECT_EQ(pathSteps(box, TriggerEvent::StartOfScene).size(), 2u);

    // Yes, from the context menu as the user does it: the step and its icon go, the history
    // with them, and the view follows the smaller extent.
    stage.drag(Point{20, 15}, Point{30, 15}); // something to undo
    ASSERT_GT(undoCount(), 0u);
    const platform::Size extentBefore = stage.core->getExtent();
    const int rangeUpdates = stage.window.scrollRangeUpdates;
    // The right click on the waypoint opens the context menu, and the delete is then sent through
    // it.
    stage.core->rightButtonDown(platform::MouseEvent{stage.device(270, 65), platform::kMouseRight});
    ASSERT_NE(stage.core->getContextMenu(), nullptr);
    stage.window.answers = {messagebox::kAnswerYes};
    stage.core->contextCommand(PathPointIcon::kDeleteWaypointId);

    EXPECT_EQ(pathSteps(box, TriggerEvent::StartOfScene), std::vector<PathScript *>{first});
    EXPECT_EQ(waypointIconOf(box, second), nullptr);
    // Two children are left: the start point and the first waypoint.
    EXPECT_EQ(findActorIconGroup(box)->childCount(), 2u);
    // Deleting a step clears the undo history rather than adding to it.
    EXPECT_EQ(undoCount(), 0u);
    // Without the second waypoint, which stuck out past the page, the stage's extent changes and
    // the scroll range is updated.
    EXPECT_NE(stage.core->getExtent(), extentBefore);
    EXPECT_GT(stage.window.scrollRangeUpdates, rangeUpdates);
    EXPECT_EQ(first->getWaypointNumber(), 1);
}

TEST(PathPointIconTest, DeletingAStepOwnedByAnotherActorUsesItsOwnersTrigger) {
    StageFixture stage;
    RectangleActor *button = stage.addRectangle(0xFF, 10, 10, 20, 10);
    RectangleActor *box = stage.addRectangle(0xFF00, 50, 10, 20, 10);
    // The button's step moves the box.
    auto *step = new WaypointScript(60, 40, 20, 10);
    step->setTarget(box);
    step->setEndTime(1000);
    ASSERT_TRUE(button->addScript(TriggerEvent::StartOfScene, step));
    stage.manager.refreshScene();
    stage.rebuild();
    WaypointIcon *icon = waypointIconOf(box, step);
    ASSERT_NE(icon, nullptr);
    stage.window.answers = {messagebox::kAnswerYes};
    // The delete finds the step in its owner's trigger, removes it from there, and answers
    // kCommandIconGone.
    EXPECT_EQ(icon->doCommand(stage.core, PathPointIcon::kDeleteWaypointId),
              Icon::kCommandIconGone);
    EXPECT_TRUE(pathSteps(button, TriggerEvent::StartOfScene).empty());
    EXPECT_EQ(waypointIconOf(box, step), nullptr);
}

TEST(PathPointIconTest, PositionAndSizePromptsAreUndoableAndRefuseWhatDoesNotFit) {
    const struct {
        const char *name;
        bool waypoint;
        int32_t command;
        const char *caption;
        const char *firstLabel;
        int32_t shownFirst, shownSecond;
        // Each refused pair is out of range: beyond the 16-bit range, a negative width, or a zero
        // width. A negative waypoint position, as in the accepted {-10, 7}, is allowed.
        std::pair<int32_t, int32_t> refused; // asked again after this entry
        std::pair<int32_t, int32_t> entered;
    } rows[] = {
        {"start point position",
         false,
         PathPointIcon::kPositionId,
         "Enter new X Y position",
         "Pixels from left",
         40,
         30,
         {40000, 5},
         {55, 44}},
        {"start point size",
         false,
         PathPointIcon::kSizeId,
         "Enter new size",
         "Width (pixels)",
         25,
         15,
         {-3, 10},
         {33, 22}},
        {"waypoint position",
         true,
         PathPointIcon::kPositionId,
         "Enter new X Y position",
         "Pixels from left",
         120,
         90,
         {5, -40000},
         {-10, 7}},
        {"waypoint size",
         true,
         PathPointIcon::kSizeId,
         "Enter new size",
         "Width (pixels)",
         30,
         12,
         {0, 10},
         {44, 21}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage;
        RectangleActor *box = stage.addRectangle(0xFF, 40, 30, 25, 15);
        WaypointScript *step = addStep(box, 120, 90, 30, 12, 0, 1000);
        stage.manager.refreshScene();
        stage.rebuild();
        Icon *point = row.waypoint ? static_cast<Icon *>(waypointIconOf(box, step))
                                   : static_cast<Icon *>(startPointOf(box));
        // Reads the pair the row's command edits: the waypoint's or the actor's position, or its
        // size.
        auto read = [&](int16_t &a, int16_t &b) {
            if (row.waypoint && row.command == PathPointIcon::kPositionId)
                step->getWaypoint(a, b);
            else if (row.waypoint)
                step->getWaypointSize(a, b);
            else if (row.command == PathPointIcon::kPositionId)
                box->getPosition(a, b);
            else
                box->getSize(a, b);
        };

        // Cancel changes nothing and records nothing.
        const size_t undoBefore = undoCount();
        // No scripted pair, so the prompt is cancelled. The command still answers kCommandChanged.
        EXPECT_EQ(point->doCommand(stage.core, row.command), Icon::kCommandChanged);
        ASSERT_EQ(stage.prompts.shown.size(), 1u);
        EXPECT_EQ(stage.prompts.shown[0].title, row.caption);
        EXPECT_EQ(stage.prompts.shown[0].prompt, row.firstLabel);
        // The prompt is pre-filled with the current values.
        EXPECT_EQ(stage.prompts.shown[0].first, row.shownFirst);
        EXPECT_EQ(stage.prompts.shown[0].second, row.shownSecond);
        EXPECT_EQ(undoCount(), undoBefore);

        // An entry that does not fit is explained and asked again; then one undo step.
        stage.prompts.pairs = {row.refused, row.entered};
        EXPECT_EQ(point->doCommand(stage.core, row.command), Icon::kCommandChanged);
        // Three prompts in all: the cancelled one, the refused one, and the one asked again.
        ASSERT_EQ(stage.prompts.shown.size(), 3u);
        EXPECT_EQ(stage.prompts.shown[2].first, row.refused.first) << "the entry is shown again";
        ASSERT_EQ(stage.window.messages.size(), 1u);
        EXPECT_EQ(stage.window.messageCaptions[0], "Value out of range");
        int16_t a = 0, b = 0;
        read(a, b);
        EXPECT_EQ(a, row.entered.first);
        EXPECT_EQ(b, row.entered.second);
        EXPECT_EQ(undoCount(), undoBefore + 1);
        // The undo restores the values the prompt had first shown, which were the values before
        // the edit.
        ASSERT_GE(stage.core->undo(), 0);
        read(a, b);
        EXPECT_EQ(a, row.shownFirst);
        EXPECT_EQ(b, row.shownSecond);
        ASSERT_GE(stage.core->redo(), 0);
        read(a, b);
        EXPECT_EQ(a, row.entered.first);
        // The icons follow the model.
        const platform::Rect bounds = box->getBounds(true);
        int16_t x = 0, y = 0, wx = 0, wy = 0;
        box->getPosition(x, y);
        step->getWaypoint(wx, wy);
        EXPECT_EQ(startPointOf(box)->getRect().left, x - bounds.left);
        EXPECT_EQ(startPointOf(box)->getRect().top, y - bounds.top);
        EXPECT_EQ(waypointIconOf(box, step)->getRect().left, wx - bounds.left);
        EXPECT_EQ(waypointIconOf(box, step)->getRect().top, wy - bounds.top);
    }
}

TEST(PathPointIconTest, DraggingTheStartPointMovesOrResizesTheActorAlone) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF, 40, 30, 30, 20);
    WaypointScript *step = addStep(box, 120, 90, 30, 20, 0, 1000);
    stage.manager.refreshScene();
    stage.rebuild();
    // (55, 40) lies inside the actor, yet the click selects the start point rather than the actor
    // icon.
    stage.click(55, 40);
    ASSERT_EQ(stage.core->getFirstSelected(), startPointOf(box));

    // A 10 × 5 drag moves the actor to (50, 35). The waypoint stays at (120, 90).
    stage.drag(Point{55, 40}, Point{65, 45});
    expectDesignRect(box, 50, 35, 30, 20);
    expectWaypoint(step, 120, 90, 30, 20);
    // The bottom-right handle straddles the corner (80, 55).
    const size_t undoBefore = undoCount();
    // The moved actor's bottom-right corner is (50 + 30, 35 + 20) = (80, 55), where the handle is
    // grabbed.
    stage.drag(Point{80, 55}, Point{90, 60});
    int16_t w = 0, h = 0;
    box->getSize(w, h);
    EXPECT_GT(w, 30);
    EXPECT_EQ(undoCount(), undoBefore + 1) << "a resize is one step";
    // Two undos: the first takes back the resize, the second the move.
    ASSERT_GE(stage.core->undo(), 0);
    expectDesignRect(box, 50, 35, 30, 20);
    ASSERT_GE(stage.core->undo(), 0);
    expectDesignRect(box, 40, 30, 30, 20);
    expectWaypoint(step, 120, 90, 30, 20);
}

TEST(PathPointIconTest, ResizingAWaypointIsOneUndoStep) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF, 10, 10, 20, 10);
    WaypointScript *step = addStep(box, 100, 60, 40, 20, 0, 1000);
    stage.manager.refreshScene();
    stage.rebuild();
    // (120, 70) is the waypoint's centre: (100, 60) plus half of 40 × 20.
    stage.click(120, 70);
    ASSERT_EQ(stage.core->getFirstSelected(), waypointIconOf(box, step));
    const size_t undoBefore = undoCount();
    // The top-left handle lies outside the corner (100, 60).
    stage.drag(Point{98, 58}, Point{88, 48});
    int16_t x = 0, y = 0, w = 0, h = 0;
    step->getWaypoint(x, y);
    step->getWaypointSize(w, h);
    EXPECT_LT(x, 100);
    EXPECT_GT(w, 40);
    // Resizing the waypoint leaves the actor's own rectangle as it was.
    expectDesignRect(box, 10, 10, 20, 10);
    EXPECT_EQ(undoCount(), undoBefore + 1);
    ASSERT_GE(stage.core->undo(), 0);
    expectWaypoint(step, 100, 60, 40, 20);
}

TEST(PathPointIconTest, ShiftClickOnAPathPointSelectsItsActorWithoutDragging) {
    StageFixture stage;
    RectangleActor *other = stage.addRectangle(0xFF0000, 150, 10, 20, 20);
    RectangleActor *box = stage.addRectangle(0xFF, 20, 20, 30, 20);
    WaypointScript *step = addStep(box, 100, 80, 30, 20, 0, 1000);
    stage.manager.refreshScene();
    stage.rebuild();
    ActorIcon *otherIcon = findActorIconGroup(other);
    ActorIcon *boxIcon = findActorIconGroup(box);

    const struct {
        const char *name;
        uint32_t keys;
        bool keepsOther;
    } rows[] = {
        {"shift", platform::kKeyShift, false},
        {"ctrl+shift", platform::kKeyShift | platform::kKeyControl, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A plain shift-click on the other actor resets the selection before each row.
        stage.click(160, 20, platform::kKeyShift); // the other actor alone
        ASSERT_EQ(stage.core->getFirstSelected(), otherIcon);
        // From the waypoint, dragging as it goes: neither the actor nor the waypoint moves.
        stage.drag(Point{110, 90}, Point{130, 100}, row.keys);
        // The drag from the waypoint selects its actor.
        EXPECT_TRUE(boxIcon->getSelect());
        // With Control added, the earlier selection is kept; Shift alone replaces it.
        EXPECT_EQ(otherIcon->getSelect(), row.keepsOther);
        EXPECT_EQ(stage.core->selection.size(), row.keepsOther ? 2u : 1u);
        expectDesignRect(box, 20, 20, 30, 20);
        expectWaypoint(step, 100, 80, 30, 20);
    }
}

TEST(PathPointIconTest, PathPointsAndLinesAreDrawnInTheDecorationPassOnly) {
    const uint32_t grey = rgb(128, 128, 128);
    const struct {
        const char *name;
        uint8_t outlineMode;
        bool playing;
        bool decorated;
    } rows[] = {
        {"visible", 0, false, true},
        {"invisible", 1, false, false},
        {"hidden when playing, stopped", 2, false, true},
        {"hidden when playing, playing", 2, true, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The actor's path reaches left of and above its start: the points stay in place.
        StageFixture stage(240, 160);
        // A white actor on a white page, so only the decoration drawn over them shows.
        RectangleActor *box = stage.addRectangle(kWhite, 150, 100, 40, 20);
        // The waypoints lie left of and above the start, at (30, 100) and (30, 20), the same size
        // as the actor.
        addStep(box, 30, 100, 40, 20, 0, 1000);
        addStep(box, 30, 20, 40, 20, 1000, 2000);
        stage.manager.refreshScene();
        stage.rebuild();
        stage.manager.setOutlineMode(row.outlineMode);
        if (row.playing)
            stage.manager.setPlaying(true);
        platform::Canvas canvas = stage.paint();
        const uint32_t frame = row.decorated ? grey : kWhite;
        // The frames' corner pixels: (150, 119) is the start's bottom-left, 100 + 20 - 1. (189,
        // 100) is its top-right, 150 + 40 - 1.
        EXPECT_EQ(stage.pixel(canvas, 150, 119), frame) << "start point frame";
        EXPECT_EQ(stage.pixel(canvas, 189, 100), frame);
        EXPECT_EQ(stage.pixel(canvas, 30, 119), frame) << "first waypoint frame";
        EXPECT_EQ(stage.pixel(canvas, 69, 20), frame) << "second waypoint frame";
        // The labels at (left + 2, top): "*" on the start, the numbers on the waypoints.
        auto inked = [&](int32_t left, int32_t top) {
            // Counts black pixels in a 7 × 9 box just inside each point's label position.
            int count = 0;
            for (int32_t y = top + 1; y < top + 10; ++y)
                for (int32_t x = left + 2; x < left + 9; ++x)
                    count += stage.pixel(canvas, x, y) == kBlack;
            return count;
        };
        EXPECT_EQ(inked(150, 100) > 0, row.decorated);
        EXPECT_EQ(inked(30, 100) > 0, row.decorated);
        EXPECT_EQ(inked(30, 20) > 0, row.decorated);
        // Dotted inverting lines between the centres: (170, 110) to (50, 110) to (50, 30).
        int horizontal = 0, vertical = 0, gaps = 0;
        // Samples y = 110 between the first waypoint's right edge (70) and the start's left edge
        // (150), clear of both frames.
        for (int32_t x = 80; x < 140; ++x) {
            horizontal += stage.pixel(canvas, x, 110) == kBlack;
            gaps += stage.pixel(canvas, x, 110) == kWhite;
        }
        // Samples x = 50 between the second waypoint's bottom (40) and the first's top (100).
        for (int32_t y = 50; y < 90; ++y)
            vertical += stage.pixel(canvas, 50, y) == kBlack;
        if (row.decorated) {
            EXPECT_GT(horizontal, 10);
            // White pixels inside the run show the line is dotted, not solid.
            EXPECT_GT(gaps, 10) << "dotted, not solid";
            EXPECT_GT(vertical, 8);
        } else {
            EXPECT_EQ(horizontal + vertical, 0);
        }
        // Playing is turned off again at the end of each row.
        stage.manager.setPlaying(false);
    }
}

TEST(PathPointIconTest, WaypointsShownAreThoseOfTheActiveTrigger) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF, 10, 10, 20, 10);
    auto *group = new ActorGroup();
    stage.scene->addActor(group, nullptr);
    auto *member = new RectangleActor(0xFF00, 60, 60, 20, 10);
    group->appendChild(member);
    WaypointScript *onStart = addStep(box, 100, 20, 20, 10, 0, 1000);
    // This step is under the click trigger, which is not active yet, so it gets no marker.
    WaypointScript *onClick = addStep(box, 20, 100, 20, 10, 0, 1000, TriggerEvent::MouseClicked);
    WaypointScript *memberOnClick =
        addStep(member, 120, 100, 20, 10, 0, 1000, TriggerEvent::MouseClicked);
    stage.manager.refreshScene();
    stage.rebuild();
    EXPECT_NE(waypointIconOf(box, onStart), nullptr);
    EXPECT_EQ(waypointIconOf(box, onClick), nullptr);

    // What the studio does for a new active trigger.
    stage.manager.setActiveTrigger(TriggerEvent::MouseClicked);
    stage.core->refreshWaypointIcons();
    EXPECT_EQ(waypointIconOf(box, onStart), nullptr);
    EXPECT_NE(waypointIconOf(box, onClick), nullptr);
    // Markers of members inside a group follow the active trigger as well.
    EXPECT_NE(waypointIconOf(member, memberOnClick), nullptr) << "members of a group too";
}

// A replay that an edit marked makes the markers anew before the next paint: a selected waypoint
// stays selected on its new marker.
TEST(PathPointIconTest, ASelectedWaypointStaysSelectedThroughAReplay) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF, 10, 10, 20, 10);
    WaypointScript *step = addStep(box, 100, 20, 20, 10, 0, 1000);
    stage.manager.refreshScene();
    stage.rebuild();
    WaypointIcon *before = waypointIconOf(box, step);
    ASSERT_NE(before, nullptr);
    // The waypoint's marker is made the only selected icon.
    stage.core->selection.deselectAll();
    stage.core->selection.setSelection(before, true);

    // Retimed, as the sequencer retimes it.
    step->setEndTime(2000);
    // The paint makes the markers anew after the retiming.
    stage.paint();
    int32_t kind = 0;
    DesignElement *element = nullptr;
    AbstractScript *script = nullptr;
    // The selection still names the actor and its step, so the selection moved to the new marker.
    stage.core->selectionKind(kind, element, script);
    EXPECT_EQ(kind, 3);
    EXPECT_EQ(element, box);
    EXPECT_EQ(script, step);
}

TEST(PathPointIconTest, AddWaypointFromTheActorsMenuIsTheStartPointsCommand) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF, 10, 10, 20, 10);
    stage.rebuild();
    // One scripted position for the actor menu's add command.
    stage.prompts.pairs = {{50, 60}};
    EXPECT_EQ(findActorIconGroup(box)->doCommand(stage.core, ActorIcon::kAddWaypointId),
              Icon::kCommandDone);
    std::vector<PathScript *> steps = pathSteps(box, TriggerEvent::StartOfScene);
    ASSERT_EQ(steps.size(), 1u);
    // The step takes the actor's size, 20 × 10, as the start point's add does.
    expectWaypoint(steps[0], 50, 60, 20, 10);
    // With a waypoint the actor's own entry is gone; its command then does nothing.
    stage.prompts.pairs = {{70, 80}};
    // A second add through the actor icon adds no step once a waypoint exists.
    findActorIconGroup(box)->doCommand(stage.core, ActorIcon::kAddWaypointId);
    EXPECT_EQ(pathSteps(box, TriggerEvent::StartOfScene).size(), 1u);
}

TEST(PathPointIconTest, NaturalWidthOnATextsWaypointResizesTheWaypointNotTheActor) {
    StageFixture stage(400, 150);
    // A 10-wide text, stretched, so its natural width is more than its design width.
    TextActor *text = stage.addText("HHH", 0xFF, 20, 30, 10, 20);
    text->setAlignment(TextActor::kStretch);
    WaypointScript *step = addStep(text, 100, 60, 10, 40, 0, 1000);
    stage.manager.refreshScene();
    stage.rebuild();
    auto *textIcon = dynamic_cast<TextActorIcon *>(findActorIconGroup(text));
    ASSERT_NE(textIcon, nullptr);
    int32_t natural = 0, height = 40;
    // The natural width is measured for a height of 40 at a scale of 1.0; the same value should
    // land on the waypoint.
    textIcon->naturalWidth(natural, height, 1.0);
    ASSERT_GT(natural, 10);

    PlatformMenu menu;
    waypointIconOf(text, step)->addMenuItems(menu);
    ASSERT_NE(menu.find(PathPointIcon::kNaturalWidthId), nullptr) << "offered with the text's menu";
    const size_t undoBefore = undoCount();
    EXPECT_EQ(waypointIconOf(text, step)->doCommand(stage.core, PathPointIcon::kNaturalWidthId),
              Icon::kCommandChanged);
    // Only the waypoint's width changes, to the measured natural width. Its position and height
    // stay.
    expectWaypoint(step, 100, 60, int16_t(natural), 40);
    int16_t w = 0, h = 0;
    text->getSize(w, h);
    EXPECT_EQ(w, 10) << "the actor keeps its size";
    EXPECT_EQ(h, 20);
    EXPECT_EQ(undoCount(), undoBefore + 1);

    // Any other actor's waypoint passes the id on to its actor icon, which ignores it.
    RectangleActor *box = stage.addRectangle(0xFF, 10, 100, 20, 10);
    WaypointScript *boxStep = addStep(box, 200, 100, 20, 10, 0, 1000);
    stage.manager.refreshScene();
    stage.rebuild();
    // The box's waypoint answers nothing checked here, and its size stays 20 × 10.
    waypointIconOf(box, boxStep)->doCommand(stage.core, PathPointIcon::kNaturalWidthId);
    expectWaypoint(boxStep, 200, 100, 20, 10);
}
