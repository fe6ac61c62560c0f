// The commands of the actor icons' context menus, with scripted answers: what each prompt shows,
// what it stores, its result, and the change notices that follow.

#include "StageTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Scene.h"
#include "menu/PlatformMenu.h"
#include "model/ObserverRef.h"
#include "model/SubjectChangedFlag.h"
#include "model/UpdateData.h"
#include "stage/ActorIcon.h"
#include "stage/EllipseActorIcon.h"
#include "stage/RectangleActorIcon.h"

#include "../model/ChangeCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Flattens a menu into one integer per entry so whole layouts compare as vectors: a plain entry
// gives its id, a separator 0, and any other kind, such as a pop-up, -1.
std::vector<int32_t> menuIds(const PlatformMenu &menu) {
    std::vector<int32_t> ids;
    for (const PlatformMenu::Entry &entry : menu.entries())
        ids.push_back(entry.kind == PlatformMenu::Kind::Entry       ? entry.id
                      : entry.kind == PlatformMenu::Kind::Separator ? 0
                                                                    : -1);
    return ids;
}

} // namespace

// The stored intensity is in hundredths and the prompt works in percent, so 5050 is offered as 50
// and a confirmed 50 comes back as 50 * 100 = 5000, dropping the odd 50.
TEST(ActorIconCommandTest, IntensityPromptShowsPercentAndStoresHundredths) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF, 10, 10, 20, 20);
    box->setInitialIntensity(5050);
    stage.rebuild();
    ActorIcon *icon = findActorIconGroup(box);
    stage.prompts.numbers = {101, 50}; // 101 is refused by the range check, 50 confirmed
    EXPECT_EQ(icon->doCommand(stage.core, ActorIcon::kInitialIntensityId), Icon::kCommandNotHandled)
        << "the visual prompts answer 2, confirmed or not";
    ASSERT_EQ(stage.prompts.shown.size(), 1u);
    EXPECT_EQ(stage.prompts.shown[0].title, "Initial Intensity/Transparency");
    EXPECT_EQ(stage.prompts.shown[0].first, 50) << "5050 shows as 50";
    // The refused 101 is counted by the scripted prompts, not by a second showing, so the dialog
    // is still shown only once.
    EXPECT_EQ(stage.prompts.refused, 1);
    EXPECT_EQ(box->getInitialIntensity(), 5000);
    EXPECT_EQ(box->getCurrentIntensity(), 5000) << "replayed to the current time";
}

TEST(ActorIconCommandTest, ShadowPromptCancelSendsNoNoticeConfirmSendsOne) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF, 10, 10, 20, 20);
    stage.rebuild();
    ActorIcon *icon = findActorIconGroup(box);
    ChangeCounter counter(box);
    // With no number queued the prompt answers as cancelled: the command returns -1 and the actor
    // sends no change notice.
    EXPECT_EQ(icon->doCommand(stage.core, ActorIcon::kInitialShadowId), -1);
    EXPECT_EQ(counter.changes, 0);
    stage.prompts.numbers = {30};
    // A confirmed 30 is written to both the initial and the current shadow, and exactly one notice
    // follows.
    EXPECT_EQ(icon->doCommand(stage.core, ActorIcon::kInitialShadowId), Icon::kCommandDone);
    EXPECT_EQ(box->getInitialShadow(), 30);
    EXPECT_EQ(box->getCurrentShadow(), 30);
    EXPECT_EQ(counter.changes, 1);
}

TEST(ActorIconCommandTest, ColourChoiceStoresTheDesignColour) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF, 10, 10, 20, 20);
    stage.rebuild();
    ActorIcon *icon = findActorIconGroup(box);
    // No colour is queued, so the choice is cancelled, yet the result is still kCommandDone and
    // the colour stays 0xFF; only a real choice gives kCommandChanged.
    EXPECT_EQ(icon->doCommand(stage.core, ActorIcon::kInitialColorId), Icon::kCommandDone)
        << "cancelled";
    EXPECT_EQ(box->getColor(), 0xFFu);
    stage.manager.chosenColors = {0x00FF00};
    EXPECT_EQ(icon->doCommand(stage.core, ActorIcon::kInitialColorId), Icon::kCommandChanged);
    EXPECT_EQ(box->getColor(), 0x00FF00u);
    EXPECT_EQ(box->getCurrentColor(), 0x00FF00u);
}

TEST(ActorIconCommandTest, ArcPromptAsksAgainWithTheValuesOutOfRange) {
    StageFixture stage;
    EllipseActor *arc = stage.addEllipse(0xFF, 10, 10, 40, 40);
    stage.rebuild();
    auto *icon = dynamic_cast<EllipseActorIcon *>(findActorIconGroup(arc));
    ASSERT_NE(icon, nullptr);
    // The pair 400, 90 is out of range; after the warning the prompt is shown again with 400 still
    // in it, and the empty queue then cancels that second showing.
    stage.prompts.pairs = {{400, 90}};
    EXPECT_EQ(icon->doCommand(stage.core, EllipseActorIcon::kAnglesId), Icon::kCommandNotHandled);
    ASSERT_EQ(stage.prompts.shown.size(), 2u);
    EXPECT_EQ(stage.prompts.shown[0].title, "Arc Properties");
    // A new ellipse starts with rotation 0 and a full 360 sweep, which is what the first prompt
    // offers.
    EXPECT_EQ(stage.prompts.shown[0].first, 0);
    EXPECT_EQ(stage.prompts.shown[0].second, 360);
    EXPECT_EQ(stage.prompts.shown[1].first, 400) << "asked again holding the entry";
    ASSERT_EQ(stage.window.messages.size(), 1u);
    EXPECT_EQ(stage.window.messages[0].rfind("Start and end angles must be in\n", 0), 0u);
    EXPECT_EQ(arc->getInitialRotation(), 0) << "cancelled: unchanged";
    EXPECT_EQ(arc->getSweepAngle(), 360);

    stage.prompts.pairs = {{90, 45}};
    // A good pair is taken at once and also reaches the current sweep angle.
    EXPECT_EQ(icon->doCommand(stage.core, EllipseActorIcon::kAnglesId), Icon::kCommandChanged);
    EXPECT_EQ(arc->getInitialRotation(), 90);
    EXPECT_EQ(arc->getSweepAngle(), 45);
    EXPECT_EQ(arc->getCurrentSweepAngle(), 45);
}

TEST(ActorIconCommandTest, MenusListTheShapeEntriesThenTheCommonOnes) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF, 10, 10, 20, 20);
    EllipseActor *ring = stage.addEllipse(0xFF, 50, 10, 20, 20);
    stage.rebuild();
    // Ordering, "Mouse clicked action", "Arrival Effect" and "Departure Effect" are pop-ups.
    const std::vector<int32_t> common = {23008, 23003, 23004, 23005, 23006, 0, 23030, 23018,
                                         0,     -1,    -1,    -1,    -1,    0, 23020, 23009};
    const struct {
        const char *name;
        Actor *actor;
        std::vector<int32_t> head;
    } rows[] = {{"rectangle", box, {23001, 23002, 0}}, {"ellipse", ring, {23015, 23001, 0}}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        PlatformMenu menu;
        // Both icons return 1 from addMenuItems once they have added their entries.
        EXPECT_EQ(findActorIconGroup(row.actor)->addMenuItems(menu), 1);
        std::vector<int32_t> expected = row.head;
        expected.insert(expected.end(), common.begin(), common.end());
        EXPECT_EQ(menuIds(menu), expected);
        // In the common part, index 9 is the Ordering pop-up and index 10 the next one, so head
        // size 3 plus 10 lands on "Mouse clicked action" for either shape.
        const PlatformMenu::Entry *click = &menu.entries()[row.head.size() + 10];
        ASSERT_EQ(click->text, "Mouse clicked action");
        ASSERT_NE(click->subMenu, nullptr);
        EXPECT_EQ(menuIds(*click->subMenu), (std::vector<int32_t>{23022, 23023}));
    }

    // With a waypoint the actor has more than its start point: no "Add waypoint...".
    auto *step = new WaypointScript(100, 80, 20, 20);
    step->setTarget(box);
    step->setEndTime(1000);
    ASSERT_TRUE(box->addScript(TriggerEvent::StartOfScene, step));
    PlatformMenu menu;
    findActorIconGroup(box)->addMenuItems(menu);
    // 23009 is the last id of the common list; once the actor has a waypoint it is left out.
    EXPECT_EQ(menu.find(23009), nullptr);
}

TEST(ActorIconCommandTest, DeleteActorRemovesActorAndIcon) {
    StageFixture stage;
    stage.addRectangle(0xFF, 10, 10, 20, 20);
    stage.rebuild();
    // From the menu of the selected start point, as the user does it: the command deletes the
    // actor icon and the start point whose command is still running (the window answers OK).
    stage.click(20, 20);
    Icon *startPoint = stage.core->getFirstSelected();
    ASSERT_NE(startPoint, nullptr);
    // The command runs on the start point, which is deleted along with the actor, so it answers
    // kCommandIconGone and the selection ends empty.
    EXPECT_EQ(startPoint->doCommand(stage.core, ActorIcon::kDeleteActorId), Icon::kCommandIconGone);
    EXPECT_TRUE(stage.core->selection.empty());
    ASSERT_EQ(stage.window.messages.size(), 1u);
    EXPECT_EQ(stage.window.messages[0], "Delete this actor?");
    EXPECT_EQ(stage.scene->getMainLayer()->getChildCount(), 0u);
    // The first top-level icon is the main layer's group; it has to lose the actor's icon along
    // with the layer losing the actor.
    auto *layerIcon = dynamic_cast<IconGroup *>((*stage.core->getIcons())[0]);
    EXPECT_EQ(layerIcon->childCount(), 0u);
}

TEST(ActorIconCommandTest, NameAndDrawingOrderCommands) {
    StageFixture stage;
    RectangleActor *back = stage.addRectangle(0xFF, 10, 10, 20, 20);
    RectangleActor *front = stage.addRectangle(0xFF00, 20, 20, 20, 20);
    stage.rebuild();
    ActorIcon *icon = findActorIconGroup(back);
    // The queued string answers the name prompt.
    stage.prompts.strings = {"sun"};
    icon->doCommand(stage.core, ActorIcon::kNameId);
    EXPECT_EQ(back->getName(), "sun");

    stage.click(15, 15);
    setSubjectChangedFlag(false);
    const size_t undo = ChangeManager::instance()->getUndoCount();
    // A higher child index draws later: back moves from 0 to 1 and the call returns that new
    // index.
    EXPECT_EQ(stage.core->bringForward(), 1);
    const auto &children = stage.scene->getMainLayer()->getChildren();
    EXPECT_EQ(children[1], back);
    EXPECT_EQ(children[0], front);
    auto *layerIcon = dynamic_cast<IconGroup *>((*stage.core->getIcons())[0]);
    EXPECT_EQ((*layerIcon->getChildIcons())[1], icon) << "the icon follows the actor";
    EXPECT_TRUE(getSubjectChangedFlag());
    EXPECT_EQ(ChangeManager::instance()->getUndoCount(), undo) << "no undo record";
    // Asked again, the call returns current index plus one, 2, even though nothing moves.
    EXPECT_EQ(stage.core->bringForward(), 2) << "already on top: the index asked for, no move";
    EXPECT_EQ(children[1], back);
    EXPECT_EQ(stage.core->sendBackward(), 0);
    EXPECT_EQ(children[0], back);
    stage.core->selection.deselectAll();
    // With no selection both calls return -1.
    EXPECT_EQ(stage.core->sendBackward(), -1) << "nothing selected";
}

TEST(ActorIconCommandTest, InvalidationCoversTheDropShadow) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF, 10, 10, 20, 31);
    box->setInitialShadow(50);
    box->resetPlayState();
    stage.rebuild();
    platform::Rect r{0, 0, 10, 10};
    findActorIconGroup(box)->adjustInvalidRect(r);
    // Only the right and bottom edges grow, by the shadow offset of 16, so 10 + 16 = 26 on each
    // axis.
    EXPECT_EQ(r, (platform::Rect{0, 0, 26, 26})) << "50 % of 31 = 15.5, rounded half up";
}

TEST(ActorIconCommandTest, ShapeDialogsAnswerAsTheMenuExpectsAndNoticeOnlyOnOk) {
    using Corner = ScriptedPrompts::CornerEntry;
    const struct {
        const char *name;
        bool ellipse;
        int32_t command;
        std::vector<Corner> corners;
        std::vector<int32_t> outlines;
        int expectedResult;
        bool noticed;
        int invalidations;
    } rows[] = {
        {"rectangle corners, OK", false, 23001, {{30, 0, true}}, {}, Icon::kCommandDone, true, 0},
        {"rectangle corners, cancelled", false, 23001, {}, {}, Icon::kCommandIconGone, false, 0},
        {"rectangle corners, refused then cancelled",
         false,
         23001,
         {{300, 0, false}},
         {},
         Icon::kCommandIconGone,
         false,
         0},
        {"rectangle outline, OK", false, 23002, {}, {4}, Icon::kCommandChanged, true, 1},
        {"rectangle outline, cancelled", false, 23002, {}, {}, Icon::kCommandNotHandled, false, 0},
        {"ellipse outline, OK", true, 23001, {}, {4}, Icon::kCommandChanged, true, 1},
        {"ellipse outline, cancelled", true, 23001, {}, {}, Icon::kCommandNotHandled, false, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh fixture for each row keeps prompts, notices and invalidation counts from leaking
        // between rows.
        StageFixture stage;
        ColoredActor *actor =
            row.ellipse ? static_cast<ColoredActor *>(stage.addEllipse(0xFF, 10, 10, 40, 30))
                        : stage.addRectangle(0xFF, 10, 10, 40, 30);
        stage.rebuild();
        stage.prompts.corners.assign(row.corners.begin(), row.corners.end());
        stage.prompts.outlines.assign(row.outlines.begin(), row.outlines.end());
        // Only an accepted outline invalidates the whole window, once; the corners dialog never
        // does.
        const int invalidatedBefore = stage.window.invalidAllCount;
        ChangeCounter counter(actor);
        EXPECT_EQ(findActorIconGroup(actor)->doCommand(stage.core, row.command),
                  row.expectedResult);
        // A refusal is answered inside the dialog, so even the refused row shows it only once.
        ASSERT_EQ(stage.prompts.shown.size(), 1u) << "the dialog was shown once";
        EXPECT_EQ(counter.changes > 0, row.noticed);
        EXPECT_EQ(stage.window.invalidAllCount - invalidatedBefore, row.invalidations);
        if (!row.outlines.empty())
            EXPECT_EQ(actor->getOutlineWidth(), row.outlines[0]);
        else
            EXPECT_EQ(actor->getOutlineWidth(), 0);
        if (auto *box = dynamic_cast<RectangleActor *>(actor)) {
            const bool taken = row.expectedResult == Icon::kCommandDone;
            EXPECT_EQ(box->getCornerRoundingA(), taken ? 30 : 0);
            EXPECT_EQ(box->getCornerRoundingB(), taken ? -1 : 0);
        }
    }
}

TEST(ActorIconCommandTest, DoubleClickOnARectangleOpensTheCornersAndACancelSendsNoNotice) {
    StageFixture stage;
    RectangleActor *box = stage.addRectangle(0xFF, 10, 10, 40, 30);
    stage.rebuild();
    ChangeCounter counter(box);
    // Double-clicking a rectangle opens the same corners dialog; with an empty queue it is
    // cancelled and no notice is sent.
    findActorIconGroup(box)->doubleClick(stage.core);
    EXPECT_EQ(counter.changes, 0);
    ASSERT_EQ(stage.prompts.shown.size(), 1u);
    EXPECT_EQ(stage.prompts.shown[0].title, "Rectangle Corner Properties");

    // A refused entry is answered with its box, then a good one is taken.
    stage.prompts.corners = {{-5, 200, false}, {12, 8, false}};
    findActorIconGroup(box)->doubleClick(stage.core);
    EXPECT_EQ(stage.prompts.boxes,
              (std::vector<std::string>{"Width must be a number between 0 and 127.",
                                        "Height must be a number between 0 and 127."}));
    EXPECT_EQ(box->getCornerRoundingA(), 12);
    EXPECT_EQ(box->getCornerRoundingB(), 8);
    EXPECT_GT(counter.changes, 0);
}
