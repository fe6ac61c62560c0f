// The stage's commands on the selection as a whole: reporting and restoring the selection,
// grouping and ungrouping, drawing order, delete, and cut, copy and paste through the copy file.

#include "StageTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/effects/EffectActor.h"
#include "document/effects/SlideEffect.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/menus/MenuActor.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeScript.h"
#include "menu/PlatformMenu.h"
#include "model/SubjectChangedFlag.h"
#include "platform/MessageService.h"
#include "stage/ActorGroupIcon.h"
#include "stage/ActorIcon.h"
#include "stage/LayerIcon.h"
#include "stage/MessageBoxFlags.h"
#include "stage/StartPointIcon.h"
#include "stage/WaypointIcon.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A folder of the test's own, removed with what it holds.
class TestFolder {
public:
    // mkdtemp fills in the XXXXXX of the pattern in place; the result is copied into path before
    // the local buffer goes out of scope.
    TestFolder() {
        char pattern[] = "/tmp/kivo-stage-commands-XXXXXX";
        path = mkdtemp(pattern);
    }
    // The copy file and a ".part" file of the same name are removed first, because rmdir only
    // removes an empty folder.
    ~TestFolder() {
        std::remove(file(CopiedName).c_str());
        std::remove((file(CopiedName) + ".part").c_str());
        rmdir(path.c_str());
    }
    std::string file(const std::string &name) const { return path + "/" + name; }
    // The single file name that each CommandStage points the core's copy file at.
    static constexpr const char *CopiedName = "_kvp_cb_.tmp";
    std::string path;
};

// Reads the whole file as raw bytes; a missing file gives an empty vector.
std::vector<uint8_t> readBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string &path, const std::vector<uint8_t> &bytes) {
    // trunc drops any earlier content, so the written bytes are the whole file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

// A stage with three rectangles in the main layer (back to front: a, b, c); b moves along a
// path to (100, 80); a's click action aims at b, c's at a.
struct CommandStage {
    // The copy file path is set first, so every copy and paste in a test stays inside the test's
    // folder. Rectangles: a spans (10, 10)-(30, 30), b (50, 30)-(70, 50), c (120, 20)-(130, 30).
    // refreshScene() and rebuild() come after the scripts are attached so the icons include b's
    // waypoint. dropHistory() then empties the undo list, so later canUndo() checks see only what
    // the command under test recorded.
    CommandStage() {
        stage.core->copyFilePath = folder.file(TestFolder::CopiedName);
        a = stage.addRectangle(0x0000FF, 10, 10, 20, 20);
        b = stage.addRectangle(0x00FF00, 50, 30, 20, 20);
        c = stage.addRectangle(0xFF0000, 120, 20, 10, 10);
        a->setName("a");
        b->setName("b");
        c->setName("c");
        // b's path step moves it to (100, 80) at 20 x 20 during the first second of the scene.
        step = new WaypointScript(100, 80, 20, 20);
        step->setTarget(b);
        step->setStartTime(0);
        step->setEndTime(1000);
        b->addScript(TriggerEvent::StartOfScene, step);
        aimsAtB = new AttributeScript(3);
        aimsAtB->setTarget(b);
        a->addScript(TriggerEvent::MouseClicked, aimsAtB);
        aimsAtA = new AttributeScript(3);
        aimsAtA->setTarget(a);
        c->addScript(TriggerEvent::MouseClicked, aimsAtA);
        stage.manager.refreshScene();
        stage.rebuild();
        ChangeManager::dropHistory();
    }
    Layer *layer() const { return stage.scene->getMainLayer(); }
    // Clears the selection first, then adds the icons in the order given; later tests rely on that
    // order.
    void select(std::initializer_list<Icon *> icons) {
        stage.core->selection.deselectAll();
        for (Icon *icon : icons)
            stage.core->selection.setSelection(icon, true);
    }
    // The first child icon of an actor's icon group is taken as its start point.
    Icon *startPointOf(Actor *actor) const {
        return (*findActorIconGroup(actor)->getChildIcons())[0];
    }
    // One caption per message box the fake window was asked to show.
    std::vector<std::string> captions() const { return stage.window.messageCaptions; }

    // Members are destroyed in reverse order, so the stage goes before the folder and the folder
    // still exists while the stage tears down.
    TestFolder folder;
    StageFixture stage;
    RectangleActor *a = nullptr;
    RectangleActor *b = nullptr;
    RectangleActor *c = nullptr;
    WaypointScript *step = nullptr;
    AttributeScript *aimsAtB = nullptr;
    AttributeScript *aimsAtA = nullptr;
};

} // namespace

// ----- reporting and restoring the selection -----

TEST(StageCommandsTest, SelectionKindIsRestoredBySelectElement) {
    // selectionKind reports 0 for nothing, 1 for a single actor, 2 for a start point, 3 for a
    // waypoint (with its script) and 4 for several actors. selectElement must rebuild the same
    // selection from those values, except for kind 4.
    CommandStage s;
    WaypointIcon *waypoint = nullptr;
    for (Icon *child : *findActorIconGroup(s.b)->getChildIcons())
        if (auto *w = dynamic_cast<WaypointIcon *>(child))
            waypoint = w;
    ASSERT_NE(waypoint, nullptr);
    struct Row {
        const char *name;
        std::vector<Icon *> selected;
        int32_t kind;
        DesignElement *element;
        AbstractScript *script;
    };
    const std::vector<Row> rows = {
        {"nothing", {}, 0, nullptr, nullptr},
        {"one actor", {findActorIconGroup(s.a)}, 1, s.a, nullptr},
        {"a start point", {s.startPointOf(s.b)}, 2, s.b, nullptr},
        {"a waypoint", {waypoint}, 3, s.b, s.step},
        {"two actors", {findActorIconGroup(s.a), findActorIconGroup(s.c)}, 4, nullptr, nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        s.stage.core->selection.deselectAll();
        for (Icon *icon : row.selected)
            s.stage.core->selection.setSelection(icon, true);
        int32_t kind = -1;
        // Output parameters start as unrelated objects so the test sees selectionKind overwrite
        // them, including with nullptr.
        DesignElement *element = s.c;
        AbstractScript *script = s.aimsAtB;
        s.stage.core->selectionKind(kind, element, script);
        EXPECT_EQ(kind, row.kind);
        EXPECT_EQ(element, row.element);
        EXPECT_EQ(script, row.script);

        // Cleared before restoring, so the selection compared below comes from selectElement
        // alone.
        s.stage.core->selection.deselectAll();
        const bool restored = s.stage.core->selectElement(kind, element, script);
        // Several actors cannot be named by one element, so selectElement refuses kind 4.
        if (kind == 4) {
            EXPECT_FALSE(restored);
            continue;
        }
        EXPECT_TRUE(restored);
        const std::vector<Icon *> now(s.stage.core->selection.begin(),
                                      s.stage.core->selection.end());
        EXPECT_EQ(now, row.selected);
    }
    // A path step without a waypoint icon is not found; for the scene that is no failure.
    auto *other = new WaypointScript(5, 5, 5, 5);
    EXPECT_FALSE(s.stage.core->selectElement(3, s.b, other));
    EXPECT_TRUE(s.stage.core->selection.empty());
    EXPECT_TRUE(s.stage.core->selectElement(1, s.stage.scene, nullptr));
    // The stray path step was never attached to an actor, so the test destroys it.
    other->destroy();
}

// ----- grouping and ungrouping -----

TEST(StageCommandsTest, GroupKeepsPlacesPathsAndTargetsAndUngroupPutsThemBack) {
    // a and b are grouped and then ungrouped. The group's origin is the union's top-left (10, 10),
    // so members and their waypoints are stored relative to it: b (50, 30) becomes (40, 20) and
    // the waypoint (100, 80) becomes (90, 70). Ungrouping restores the layer values. Neither
    // command leaves an undo step.
    CommandStage s;
    // Selected front to back: the group holds them in drawing order all the same.
    s.select({findActorIconGroup(s.b), findActorIconGroup(s.a)});
    s.stage.core->groupSelection();
    EXPECT_TRUE(s.stage.window.messages.empty());

    ASSERT_EQ(s.layer()->getChildCount(), 2u);
    EXPECT_EQ(s.layer()->getChildren()[0], s.c);
    auto *group = dynamic_cast<ActorGroup *>(s.layer()->getChildren()[1]);
    ASSERT_NE(group, nullptr) << "the group goes on top of the layer";
    ASSERT_EQ(group->getChildCount(), 2u);
    EXPECT_EQ(group->getChildren()[0], s.a);
    EXPECT_EQ(group->getChildren()[1], s.b);
    // Union of a (10, 10)-(30, 30) and b (50, 30)-(70, 50), with exclusive right and bottom edges.
    EXPECT_EQ(group->getBounds(false), (ModelRect{10, 10, 70, 50})) << "the union of a and b";
    int16_t x = 0, y = 0;
    s.b->getPosition(x, y);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 20);
    s.step->getWaypoint(x, y);
    EXPECT_EQ(x, 90) << "the waypoint moves with its actor into the group's coordinates";
    EXPECT_EQ(y, 70);
    EXPECT_EQ(s.aimsAtA->getTarget(), s.a) << "an action aiming at a grouped actor keeps it";
    EXPECT_EQ(s.aimsAtB->getTarget(), s.b);
    EXPECT_FALSE(ChangeManager::instance()->canUndo()) << "no stray step re-bases a member";
    // Grouping marks the subject as changed.
    EXPECT_TRUE(getSubjectChangedFlag());
    auto *groupIcon = dynamic_cast<ActorGroupIcon *>(s.stage.core->getFirstSelected());
    ASSERT_NE(groupIcon, nullptr) << "the new group is selected";
    EXPECT_EQ(groupIcon->getActor(), group);
    // The group icon's context menu starts with the Ungroup entry and its command id.
    PlatformMenu menu;
    groupIcon->addMenuItems(menu);
    ASSERT_FALSE(menu.entries().empty());
    EXPECT_EQ(menu.entries()[0].text, "Ungroup...");
    EXPECT_EQ(menu.entries()[0].id, CompositeActorIcon::kUngroupId);

    // No: nothing changes.
    s.stage.window.answers = {messagebox::kAnswerNo};
    s.stage.core->ungroupSelection();
    EXPECT_EQ(s.layer()->getChildCount(), 2u);
    ASSERT_EQ(s.captions(), std::vector<std::string>{"Ungroup Operation"});
    // The question is a yes/no box, task modal and topmost.
    EXPECT_EQ(s.stage.window.messageFlags[0], messagebox::kYesNo | messagebox::kIconQuestion |
                                                  messagebox::kTaskModal | messagebox::kTopmost);

    // The next box the fake window shows is answered Yes.
    s.stage.window.answers = {messagebox::kAnswerYes};
    s.stage.core->ungroupSelection();
    ASSERT_EQ(s.layer()->getChildCount(), 3u);
    EXPECT_EQ(s.layer()->getChildren()[0], s.c);
    // c stays behind, and a and b follow in their former order where the group was.
    EXPECT_EQ(s.layer()->getChildren()[1], s.a) << "the members take the group's place";
    EXPECT_EQ(s.layer()->getChildren()[2], s.b);
    s.b->getPosition(x, y);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 30);
    s.step->getWaypoint(x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 80);
    EXPECT_EQ(s.aimsAtA->getTarget(), s.a);
    EXPECT_FALSE(ChangeManager::instance()->canUndo());
    EXPECT_NE(findActorIconGroup(s.a), nullptr);
    // The members' icon groups are rebuilt under the layer's icon.
    EXPECT_EQ(findActorIconGroup(s.a)->getParent()->getSubject(), s.layer());
}

// A single actor still becomes a group, and the group's bounds are that actor's bounds. Its
// thumbnail is then drawn into a 120 x 40 white canvas and checked for black text in the top and
// bottom halves.
TEST(StageCommandsTest, GroupingOneActorMakesAGroupOfOneWhoseThumbnailNamesIt) {
    CommandStage s;
    s.select({findActorIconGroup(s.c)});
    s.stage.core->groupSelection();
    auto *group = dynamic_cast<ActorGroup *>(s.layer()->getChildren().back());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getChildCount(), 1u);
    EXPECT_EQ(group->getBounds(false), (ModelRect{120, 20, 130, 30}));

    // "Group:" above, the name below, in black, each within its half.
    group->setName("WWWWWW");
    platform::Canvas canvas(120, 40, 0xFFFFFF);
    findActorIconGroup(group)->drawThumbnail(canvas, platform::Rect{0, 0, 120, 40});
    // Counts pure black pixels in a box; the canvas starts white, so any count is ink.
    auto inkIn = [&](int32_t top, int32_t bottom, int32_t left, int32_t right) {
        int count = 0;
        for (int32_t y = top; y < bottom; ++y)
            for (int32_t x = left; x < right; ++x)
                count += canvas.pixelAt(x, y) == 0 ? 1 : 0;
        return count;
    };
    EXPECT_GT(inkIn(0, 20, 0, 30), 0) << "Group: at the top left";
    // The bottom half holds more ink than the top half's right side, where only the end of
    // "Group:" could reach.
    EXPECT_GT(inkIn(20, 40, 0, 100), inkIn(0, 20, 70, 120)) << "the name at the bottom";
}

// A second layer, the common foreground, holds one extra actor so selections can cross layers.
// Each row builds its selection fresh, runs one command and expects one box with its caption and
// no change to either layer.
TEST(StageCommandsTest, GroupAndUngroupRefuseUnsuitableSelections) {
    CommandStage s;
    s.stage.scene->setUsesCommonForeground(true);
    auto *front = new RectangleActor(0xFFFF, 5, 100, 10, 10);
    s.stage.scene->addActor(front, s.stage.scene->getForegroundLayer());
    s.stage.rebuild();
    struct Row {
        const char *name;
        std::function<std::vector<Icon *>()> selection;
        std::function<void()> command;
        const char *caption;
    };
    StageRoduzCore *core = s.stage.core;
    const std::vector<Row> rows = {
        {"group nothing", [] { return std::vector<Icon *>{}; }, [core] { core->groupSelection(); },
         "Can't group"},
        {"group a waypoint",
         [&] {
             // A whole actor beside a path point is refused.
             return std::vector<Icon *>{findActorIconGroup(s.a), s.startPointOf(s.b)};
         },
         [core] { core->groupSelection(); }, "Select whole actors"},
        {"group across layers",
         [&] {
             return std::vector<Icon *>{findActorIconGroup(s.a), findActorIconGroup(front)};
         },
         [core] { core->groupSelection(); }, "Actors selected from different layers"},
        {"ungroup two",
         [&] {
             return std::vector<Icon *>{findActorIconGroup(s.a), findActorIconGroup(s.b)};
         },
         [core] { core->ungroupSelection(); }, "Invalid selection for Ungroup operation"},
        {"ungroup a rectangle", [&] { return std::vector<Icon *>{findActorIconGroup(s.a)}; },
         [core] { core->ungroupSelection(); }, "Selection is not a group"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        core->selection.deselectAll();
        for (Icon *icon : row.selection())
            core->selection.setSelection(icon, true);
        s.stage.window.messageCaptions.clear();
        row.command();
        EXPECT_EQ(s.captions(), std::vector<std::string>{row.caption});
        EXPECT_EQ(s.layer()->getChildCount(), 3u);
        EXPECT_EQ(s.stage.scene->getForegroundLayer()->getChildCount(), 1u);
    }
}

// ----- drawing order -----

TEST(StageCommandsTest, DrawingOrderMovesActorAndIconWithoutUndoAndStopsAtTheEnds) {
    // Each row builds a new stage, selects the chosen actor's start point and runs one order
    // command. bringForward and sendBackward return the actor's new index: moving b forward from 1
    // gives 2. At the top, bringForward returns 3 and the order stays; at the bottom, sendBackward
    // returns -1. With nothing selected both return -1.
    struct Row {
        const char *name;
        char actor;
        std::function<int32_t(StageRoduzCore &)> command;
        int32_t result;
        const char *order;
    };
    const std::vector<Row> rows = {
        {"forward from the middle", 'b', [](StageRoduzCore &k) { return k.bringForward(); }, 2,
         "acb"},
        {"forward at the top", 'c', [](StageRoduzCore &k) { return k.bringForward(); }, 3, "abc"},
        {"backward at the bottom", 'a', [](StageRoduzCore &k) { return k.sendBackward(); }, -1,
         "abc"},
        {"backward from the top", 'c', [](StageRoduzCore &k) { return k.sendBackward(); }, 1,
         "acb"},
        {"to the front", 'a',
         [](StageRoduzCore &k) {
             k.bringToFront();
             return 0;
         },
         0, "bca"},
        {"to the back", 'c',
         [](StageRoduzCore &k) {
             k.sendToBack();
             return 0;
         },
         0, "cab"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CommandStage s;
        Actor *chosen = row.actor == 'a' ? s.a : row.actor == 'b' ? s.b : s.c;
        // A selected path point stands for its actor.
        s.select({s.startPointOf(chosen)});
        // The flag is cleared first, so a set flag afterwards comes from the command.
        setSubjectChangedFlag(false);
        EXPECT_EQ(row.command(*s.stage.core), row.result);
        std::string order, icons;
        for (Actor *actor : s.layer()->getChildren())
            order += actor->getName();
        auto *layerIcon = findActorIconGroup(s.a)->getParent();
        // The layer icon's children must match the layer's drawing order.
        for (Icon *icon : *layerIcon->getChildIcons())
            icons += static_cast<ActorIcon *>(icon)->getActor()->getName();
        EXPECT_EQ(order, row.order);
        EXPECT_EQ(icons, row.order) << "the icons follow the actors";
        EXPECT_FALSE(ChangeManager::instance()->canUndo());
        // Only a row that changed the order must have set the flag.
        if (order != "abc")
            EXPECT_TRUE(getSubjectChangedFlag());
    }
    CommandStage none;
    none.stage.core->selection.deselectAll();
    EXPECT_EQ(none.stage.core->bringForward(), -1);
    EXPECT_EQ(none.stage.core->sendBackward(), -1);
}

// ----- delete -----

TEST(StageCommandsTest, DeleteTakesOneIconAndAsksThroughItsCommand) {
    // Delete acts on exactly one selected icon. A start point deletes its actor after the actor
    // question. A waypoint deletes only its path step after a different question.
    CommandStage s;
    s.select({findActorIconGroup(s.a), findActorIconGroup(s.c)});
    s.stage.core->deleteSelection();
    EXPECT_EQ(s.captions(), std::vector<std::string>{"Only one object at a time can be deleted"});
    // The refusal deletes nothing.
    EXPECT_EQ(s.layer()->getChildCount(), 3u);

    // A start point deletes its actor, after "Delete this actor?".
    s.stage.window.messages.clear();
    s.select({s.startPointOf(s.c)});
    s.stage.core->deleteSelection();
    EXPECT_EQ(s.stage.window.messages, std::vector<std::string>{"Delete this actor?"});
    ASSERT_EQ(s.layer()->getChildCount(), 2u);
    // With c gone, b is on top at index 1.
    EXPECT_EQ(s.layer()->getChildren()[1], s.b);

    // A waypoint deletes its path step, after its own question; the actor stays.
    WaypointIcon *waypoint = nullptr;
    for (Icon *child : *findActorIconGroup(s.b)->getChildIcons())
        if (auto *w = dynamic_cast<WaypointIcon *>(child))
            waypoint = w;
    ASSERT_NE(waypoint, nullptr);
    s.select({waypoint});
    s.stage.window.messages.clear();
    // The waypoint's question is answered Yes.
    s.stage.window.answers = {messagebox::kAnswerYes};
    s.stage.core->deleteSelection();
    ASSERT_EQ(s.stage.window.messages.size(), 1u);
    // The waypoint asks its own question, which differs from the actor's.
    EXPECT_NE(s.stage.window.messages[0], "Delete this actor?");
    EXPECT_EQ(s.layer()->getChildCount(), 2u);
    EXPECT_EQ(s.b->firstScript(TriggerEvent::StartOfScene), nullptr) << "the path step is gone";
}

// ----- cut, copy and paste -----

TEST(StageCommandsTest, CopyWritesTheFixedHeaderAndActorsInDrawingOrder) {
    // Copies a and c and checks the leading bytes of the copy file. Pasting with nothing selected
    // puts the copies on top of the layer in drawing order and selects their icon groups. A target
    // outside the copied set is cleared in the copy and left as it was in the original.
    CommandStage s;
    // Selected c first, then a: a lies behind c, so a is written first.
    s.select({findActorIconGroup(s.c), findActorIconGroup(s.a)});
    ASSERT_TRUE(s.stage.core->copySelection(false));
    const std::vector<uint8_t> bytes = readBytes(s.stage.core->copyFile());
    const std::vector<uint8_t> head = {
        0x00, 0x00, 0x0C, 0xBD, // file id 3261
        0x00, 0x60,             // version 96
        0x00, 0x00, 0x00, 0x00, // index numbering, version 0
        0x00, 0x02,             // two actors
        0x01, 0x04, 0x5B,       // a new object of class 1115 (a rectangle)
    };
    ASSERT_GE(bytes.size(), head.size());
    // Only the first 15 bytes are compared: header, count and the start of the first record.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(head.size())), head);
    EXPECT_EQ(s.layer()->getChildCount(), 3u) << "a copy leaves the actors";

    s.stage.core->selection.deselectAll();
    s.stage.core->pasteActors(nullptr);
    EXPECT_TRUE(s.stage.window.messages.empty());
    ASSERT_EQ(s.layer()->getChildCount(), 5u);
    // The three originals keep indices 0..2, so the copies land at 3 and 4.
    Actor *pastedA = s.layer()->getChildren()[3];
    Actor *pastedC = s.layer()->getChildren()[4];
    EXPECT_EQ(pastedA->getName(), "a");
    EXPECT_EQ(pastedC->getName(), "c");
    EXPECT_NE(pastedA, s.a);
    EXPECT_EQ(pastedA->getBounds(false), s.a->getBounds(false)) << "pasted where it was";
    EXPECT_NE(findActorIconGroup(pastedC), nullptr);
    // The pasted actors end selected, as whole actors (their start points are not).
    const std::vector<Icon *> selected(s.stage.core->selection.begin(),
                                       s.stage.core->selection.end());
    EXPECT_EQ(selected,
              (std::vector<Icon *>{findActorIconGroup(pastedA), findActorIconGroup(pastedC)}));
    // a's action aimed at b, which was not copied: the pasted action aims at nothing.
    auto *pastedAction =
        dynamic_cast<TargetedScript *>(pastedA->firstScript(TriggerEvent::MouseClicked));
    ASSERT_NE(pastedAction, nullptr);
    EXPECT_EQ(pastedAction->getTarget(), nullptr);
    EXPECT_EQ(s.aimsAtB->getTarget(), s.b);

    // Pasting again stacks another pair on top.
    s.stage.core->pasteActors(nullptr);
    EXPECT_EQ(s.layer()->getChildCount(), 7u);
}

// A cut whose copy file cannot be written shows one box and keeps the actors. Once the file is
// written, the same cut removes them from the layer and from the icon tree. Pasting then restores
// targets that point inside the copied set.
TEST(StageCommandsTest, CutDeletesOnlyOnceTheFileIsWritten) {
    CommandStage s;
    s.select({findActorIconGroup(s.a), findActorIconGroup(s.b)});
    // A folder where the file should be: nothing can be written.
    s.stage.core->copyFilePath = s.folder.file("no/such/folder/_kvp_cb_.tmp");
    EXPECT_FALSE(s.stage.core->copySelection(true));
    EXPECT_EQ(s.captions(), std::vector<std::string>{"Kivo"});
    EXPECT_EQ(s.layer()->getChildCount(), 3u) << "the actors are kept";

    s.stage.core->copyFilePath = s.folder.file(TestFolder::CopiedName);
    // Selected again so the successful cut starts from the same two actors.
    s.select({findActorIconGroup(s.a), findActorIconGroup(s.b)});
    ASSERT_TRUE(s.stage.core->copySelection(true));
    ASSERT_EQ(s.layer()->getChildCount(), 1u);
    // c's layer icon is left holding only c's icon group.
    EXPECT_EQ(findActorIconGroup(s.c)->getParent()->childCount(), 1u);
    s.stage.core->pasteActors(nullptr);
    ASSERT_EQ(s.layer()->getChildCount(), 3u);
    Actor *pastedA = s.layer()->getChildren()[1];
    Actor *pastedB = s.layer()->getChildren()[2];
    auto *action = dynamic_cast<TargetedScript *>(pastedA->firstScript(TriggerEvent::MouseClicked));
    ASSERT_NE(action, nullptr);
    // a's click action aimed at b, and both were cut, so the pasted action aims at the pasted b.
    EXPECT_EQ(action->getTarget(), pastedB) << "a target copied along is kept";
}

// Copy refuses a path point mixed with a whole actor, and actors from two layers, each with its
// own box. The copy file is never written.
TEST(StageCommandsTest, CopyRefusesPathPointsAndMixedLayers) {
    CommandStage s;
    s.stage.scene->setUsesCommonForeground(true);
    RectangleActor *front = new RectangleActor(0xFFFF, 5, 100, 10, 10);
    s.stage.scene->addActor(front, s.stage.scene->getForegroundLayer());
    s.stage.rebuild();
    s.select({findActorIconGroup(s.a), s.startPointOf(s.b)});
    EXPECT_FALSE(s.stage.core->copySelection(true));
    s.select({findActorIconGroup(s.a), findActorIconGroup(front)});
    EXPECT_FALSE(s.stage.core->copySelection(true));
    EXPECT_EQ(s.captions(), (std::vector<std::string>{"Select whole actor",
                                                      "Select actors from the same layer"}));
    EXPECT_EQ(s.layer()->getChildCount(), 3u);
    // access with F_OK returns nonzero when the file does not exist.
    EXPECT_NE(access(s.stage.core->copyFile().c_str(), F_OK), 0) << "nothing was written";
}

// Starts from a good copy of a and b and feeds paste damaged variants of it. Each variant shows
// exactly one box and pastes nothing. The first four bytes are the file id, the next two the
// version, and byte 12 is the first byte of the first record, as the header layout in the copy
// test shows.
TEST(StageCommandsTest, PasteRefusesMissingForeignOtherVersionAndDamagedFiles) {
    CommandStage s;
    s.select({findActorIconGroup(s.a), findActorIconGroup(s.b)});
    ASSERT_TRUE(s.stage.core->copySelection(false));
    const std::vector<uint8_t> good = readBytes(s.stage.core->copyFile());
    // More than 40 bytes keeps every patch offset and the 7-byte cut inside the file.
    ASSERT_GT(good.size(), 40u);
    // Returns a copy of the good bytes with with written over them from offset at.
    auto patched = [&](size_t at, std::vector<uint8_t> with) {
        std::vector<uint8_t> bytes = good;
        std::copy(with.begin(), with.end(), bytes.begin() + long(at));
        return bytes;
    };
    struct Row {
        const char *name;
        bool present;
        std::vector<uint8_t> bytes;
        const char *caption;
        const char *text;
    };
    const std::vector<Row> rows = {
        {"no file", false, {}, "Clipboard error", "Clipboard empty"},
        {"a design file", true, patched(0, {0xCA, 0xFE, 0xDE, 0x51}), "Clipboard error",
         "Clipboard empty"},
        {"version 86", true, patched(4, {0x00, 86}), "Clipboard error",
         "Data in clipboard is of a different format"},
        {"version 97", true, patched(4, {0x00, 97}), "Clipboard error",
         "Data in clipboard is of a different format"},
        {"cut short", true, std::vector<uint8_t>(good.begin(), good.end() - 7),
         "Paste failed reading clipboard data", nullptr},
        {"a bad record", true, patched(12, {0x09}), "Paste failed reading clipboard data", nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The file is removed first, so the "no file" row really finds none and the others start
        // from their own bytes.
        std::remove(s.stage.core->copyFile().c_str());
        if (row.present)
            writeBytes(s.stage.core->copyFile(), row.bytes);
        s.stage.window.messages.clear();
        s.stage.window.messageCaptions.clear();
        s.stage.window.messageFlags.clear();
        s.stage.core->pasteActors(nullptr);
        ASSERT_EQ(s.captions(), std::vector<std::string>{row.caption});
        // Rows with a fixed text also expect the stop icon; read failures only need some reason
        // shown.
        if (row.text) {
            EXPECT_EQ(s.stage.window.messages[0], row.text);
            EXPECT_EQ(s.stage.window.messageFlags[0], messagebox::kIconStop);
        } else {
            EXPECT_FALSE(s.stage.window.messages[0].empty()) << "the reason is shown";
        }
        EXPECT_EQ(s.layer()->getChildCount(), 3u) << "nothing is pasted and nothing lost";
    }
}

// An effect actor copied into another scene, alone or inside a group, plays there as the
// original plays in its own, and the design can be saved: the scripts of its generated actors
// keep their targets.
TEST(StageCommandsTest, PastedEffectActorPlaysAsTheOriginalAndTheDesignSaves) {
    // An ellipse wrapped in an effect actor with a slide is painted at five play times, copied,
    // and pasted into a new scene. The new scene has the same duration and background, so its
    // paintings must match the original's pixel for pixel. The design must still be savable
    // afterwards with no message shown.
    const struct {
        const char *name;
        bool inGroup;
    } rows[] = {{"effect actor", false}, {"group holding an effect actor", true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        platform::ScopedRecordingMessages messages;
        TestFolder folder;
        StageFixture stage;
        stage.core->copyFilePath = folder.file(TestFolder::CopiedName);
        stage.scene->setDuration(3000);
        EllipseActor *ellipse = stage.addEllipse(0x0000FF, 100, 50, 40, 30);
        // wrap puts the ellipse inside an effect actor that takes its place; effectsChanged() is
        // called after the effect is set.
        EffectActor *wrapper = EffectActor::wrap(ellipse);
        ASSERT_NE(wrapper, nullptr);
        auto *slide = new SlideEffect(nullptr);
        slide->setMode(0); // in from a side of the page, as the command gives it
        wrapper->setEffect(0, slide);
        wrapper->effectsChanged();
        Actor *copied = wrapper;
        if (row.inGroup) {
            auto *group = new ActorGroup();
            // The wrapper is taken out of the main layer before it joins the group, so it belongs
            // to one parent only.
            stage.scene->getMainLayer()->takeOutChild(wrapper);
            group->appendChild(wrapper);
            group->appendChild(new RectangleActor(0x00FF00, 20, 20, 30, 30));
            stage.scene->addActor(group, nullptr);
            copied = group;
        }
        stage.manager.refreshScene();
        stage.rebuild();
        const std::vector<int32_t> times = {0, 200, 500, 900, 1500};
        const std::vector<platform::Canvas> original = stage.paintPlayedAt(times);
        // The two chosen frames differ, so equal frames later cannot come from a still picture.
        ASSERT_NE(differences(original[1], original[3]), "") << "the slide moves";

        stage.core->selection.deselectAll();
        stage.core->selection.setSelection(findActorIconGroup(copied), true);
        ASSERT_TRUE(stage.core->copySelection(false));
        auto *two = new Scene(stage.manager.getProduction());
        two->setDuration(3000);
        two->setBackgroundColor(stage.scene->getBackgroundColor());
        stage.manager.getProduction()->insertScene(two, -1);
        // The new scene becomes current before rebuild(), so the paste goes into its main layer.
        stage.manager.setCurrentScene(two, nullptr);
        stage.rebuild();
        stage.core->pasteActors(nullptr);
        ASSERT_EQ(two->getMainLayer()->getChildCount(), 1u);
        // Deselected so selection handles do not enter the painted images.
        stage.core->selection.deselectAll();
        const std::vector<platform::Canvas> pasted = stage.paintPlayedAt(times);
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_EQ(differences(pasted[i], original[i]), "") << "at " << times[i] << " ms";
        EXPECT_TRUE(stage.manager.canSave());
        // The recorded messages hold anything shown through the message service during the row.
        EXPECT_TRUE(messages->shown().empty());
    }
}

// A menu actor whose showDescription is true is copied and pasted. The paste shows one exclamation
// box about descriptions, and the pasted menu still lands on top of the main layer.
TEST(StageCommandsTest, PastingAMenuWithoutItsDescriptionBoxWarnsAndPastesIt) {
    CommandStage s;
    auto *menu = new MenuActor(false);
    menu->rebuild();
    s.stage.scene->addActor(menu, nullptr);
    s.stage.rebuild();
    ASSERT_TRUE(menu->showDescription);
    s.select({findActorIconGroup(menu)});
    ASSERT_TRUE(s.stage.core->copySelection(false));
    s.stage.core->pasteActors(nullptr);
    EXPECT_EQ(s.captions(),
              std::vector<std::string>{"Menu items need to display their descriptions"});
    EXPECT_EQ(s.stage.window.messageFlags[0], messagebox::kIconExclamation);
    // a, b, c and the original menu make four, so the pasted menu is the fifth child at index 4.
    ASSERT_EQ(s.layer()->getChildCount(), 5u);
    EXPECT_NE(dynamic_cast<MenuActor *>(s.layer()->getChildren()[4]), nullptr);
}
