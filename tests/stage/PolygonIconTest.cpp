// The polygon's stage icon and its node editing: hit tests of nodes and edges, dragging,
// inserting, deleting, appending and positioning nodes (each one undo step), the node menus,
// the edit mode, the cursors and how the polygon and its node overlay are drawn.

#include "StageTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/RectangleActor.h"
#include "document/production/Scene.h"
#include "document/shapes/PolygonActor.h"
#include "menu/PlatformMenu.h"
#include "model/SubjectChangedFlag.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Cursor.h"
#include "stage/ActorIcon.h"
#include "stage/PolygonActorIcon.h"
#include "stage/PolygonNodeIcon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Point;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0x0000FF;

// A polygon at (x, y) whose nodes, given in its pixels, span exactly its size.
PolygonActor *addPolygon(StageFixture &stage, int16_t x, int16_t y, int16_t w, int16_t h,
                         const std::vector<Point> &nodes, bool outline, uint32_t color = kRed) {
    // Each node is inserted with index -1, and designNodes later returns them in the order listed
    // here, e.g. addSquare's four nodes read back as "(0,0)(100,0)(100,100)(0,100)".
    auto *polygon = new PolygonActor(color, x, y, w, h, outline);
    for (const Point &p : nodes)
        polygon->insertPoint(p, -1);
    stage.scene->addActor(polygon, nullptr);
    // Called after the actor joins the scene; the shadow and visibility tests below likewise call
    // it again after changing an initial setting and before rebuilding the stage.
    polygon->resetPlayState();
    return polygon;
}

// A 100 x 100 square at (20, 20): nodes (0,0) (100,0) (100,100) (0,100).
PolygonActor *addSquare(StageFixture &stage, bool outline) {
    return addPolygon(stage, 20, 20, 100, 100, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, outline);
}

// Returns the first child of the actor's icon group only if that child is a PolygonNodeIcon; no
// icon group, an icon with no children or a first child of another type all give null, which
// callers check.
PolygonNodeIcon *nodeIconOf(Actor *actor) {
    ActorIcon *icon = findActorIconGroup(actor);
    return icon && icon->childCount() > 0
               ? dynamic_cast<PolygonNodeIcon *>((*icon->getChildIcons())[0])
               : nullptr;
}

// Scales the polygon to its own current size before reading the scaled points, so the result is
// the nodes in the actor's pixels at its design size: after node 1 of the square is dragged by
// (+20, +10) this reads (120,10) for it.
std::vector<Point> designNodes(PolygonActor *polygon) {
    int16_t w = 0, h = 0;
    polygon->getSize(w, h);
    polygon->scaleTo(w, h, false, true);
    return polygon->getScaledPoints();
}

// Concatenates the points with no separator, e.g. {(0,0), (100,0)} becomes "(0,0)(100,0)", so a
// whole node list is compared as one string and a failing check prints every node.
std::string describe(const std::vector<Point> &points) {
    std::string text;
    for (const Point &p : points)
        text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return text;
}

// Selects the polygon's node icon as a first click on the polygon does.
PolygonNodeIcon *selectNodes(StageFixture &stage, PolygonActor *polygon) {
    PolygonNodeIcon *nodes = nodeIconOf(polygon);
    // EXPECT rather than ASSERT because gtest's fatal assertions can only be used in functions
    // returning void, and this one returns the icon.
    EXPECT_NE(nodes, nullptr);
    // Everything else is deselected first, so the node icon is the only selection and later
    // presses, moves and menus reach it.
    stage.core->selection.deselectAll();
    stage.core->selection.setSelection(nodes, true);
    return nodes;
}

// Opens the node icon's menu at a stage point; the menu's ids (0 for a separator).
std::vector<int32_t> openMenu(StageFixture &stage, PolygonActor *polygon, int32_t x, int32_t y) {
    // Opened on the selected polygon, whose hit area reaches its nodes' squares.
    if (stage.core->getFirstSelected() != nodeIconOf(polygon))
        selectNodes(stage, polygon);
    // The press sets the node icon's hit kind and current node, and the menu built below depends
    // on both.
    stage.core->rightButtonDown(platform::MouseEvent{stage.device(x, y), platform::kMouseRight});
    std::vector<int32_t> ids;
    PlatformMenu menu;
    // If the press left some other icon as the menu icon, the menu stays empty and so does the
    // returned list.
    if (PolygonNodeIcon *icon = dynamic_cast<PolygonNodeIcon *>(stage.core->getMenuIcon()))
        icon->addMenuItems(menu);
    for (const PlatformMenu::Entry &entry : menu.entries())
        ids.push_back(entry.kind == PlatformMenu::Kind::Separator ? 0 : entry.id);
    return ids;
}

} // namespace

TEST(PolygonIconTest, StageMakesPolygonIconsWithNodeEditingStartPoints) {
    StageFixture stage;
    PolygonActor *square = addSquare(stage, false);
    // The icons are made by the rebuild, so every actor is added before it.
    stage.rebuild();
    ActorIcon *icon = findActorIconGroup(square);
    ASSERT_NE(dynamic_cast<PolygonActorIcon *>(icon), nullptr);
    PolygonNodeIcon *nodes = nodeIconOf(square);
    ASSERT_NE(nodes, nullptr);
    EXPECT_EQ(nodes->currentNode, -1);
    // The node icon's rectangle is in the actor's pixels, starting at 0, 0 and as large as the
    // actor, not at the actor's stage position (20, 20).
    EXPECT_EQ(nodes->getRect(), (platform::Rect{0, 0, 100, 100}));
    // A right click on the node icon opens the context menu rather than acting at once.
    EXPECT_EQ(nodes->rightClickAction(Point{}, 0), Icon::kShowContextMenu);
    // The node commands are not the polygon's own.
    EXPECT_EQ(icon->doCommand(stage.core, 23001), Icon::kCommandNotHandled);
    EXPECT_EQ(icon->doCommand(stage.core, 23002), Icon::kCommandNotHandled);
}

TEST(PolygonIconTest, EmptyNodeRectangleIsWidenedToOnePixel) {
    StageFixture stage;
    // A 0 x 0 outline with no nodes at all.
    PolygonActor *flat = addPolygon(stage, 20, 20, 0, 0, {}, true);
    stage.rebuild();
    // Widened so the icon still has a rectangle of one pixel rather than none.
    EXPECT_EQ(nodeIconOf(flat)->getRect(), (platform::Rect{0, 0, 1, 1}));
    // Nothing to insert into an actor without area; the press is an ordinary one.
    EXPECT_EQ(nodeIconOf(flat)->edgeAt(0, 0), -1);
}

TEST(PolygonIconTest, NodeAndEdgeHitTests) {
    StageFixture stage;
    PolygonActor *square = addSquare(stage, false);
    // An outline triangle at (20, 150): (0,0) (100,0) (100,100).
    PolygonActor *open = addPolygon(stage, 20, 150, 100, 100, {{0, 0}, {100, 0}, {100, 100}}, true);
    // Two equal nodes first: a zero-length edge, skipped.
    PolygonActor *doubled =
        addPolygon(stage, 200, 20, 100, 100, {{0, 0}, {0, 0}, {100, 0}, {100, 100}}, true);
    // A diagonal from (0,0) to (100,100).
    PolygonActor *diagonal = addPolygon(stage, 200, 150, 100, 100, {{0, 0}, {100, 100}}, true);
    stage.rebuild();
    // Each row's point is offset by the node icon's rectangle below. On the square the rows
    // bracket the reach: a node's square takes 4 pixels to its right but not 5, and 5 to its left
    // and above; the top edge's band takes 5 above but not 6, the right edge's 5 right and 4 left
    // but not 5 left.
    const struct {
        const char *name;
        PolygonActor *polygon;
        Point at; // in the actor's pixels (its node icon's rectangle starts at 0, 0)
        int32_t node;
        int32_t edge;
    } rows[] = {
        {"on a node", square, {100, 0}, 1, -1},
        {"4 right of a node", square, {104, 0}, 1, -1},
        {"5 right of a node: outside its square, on the right edge's band",
         square,
         {105, 0},
         -1,
         2},
        {"5 left of a node: inside", square, {95, 0}, 1, -1},
        {"4 left of the right edge", square, {96, 40}, -1, 2},
        {"5 left of the right edge: off", square, {95, 40}, -1, -1},
        {"5 above a node: inside", square, {100, -5}, 1, -1},
        {"5 below a node: outside", square, {50, 5}, -1, -1},
        {"3 below the middle of the top edge", square, {50, 3}, -1, 1},
        {"5 above the top edge: on the band", square, {50, -5}, -1, 1},
        {"6 above the top edge: off", square, {50, -6}, -1, -1},
        {"3 beside the middle of the right edge", square, {103, 50}, -1, 2},
        {"on the bottom edge", square, {50, 100}, -1, 3},
        {"the closing edge has no band", square, {2, 50}, -1, -1},
        {"the middle of the square", square, {50, 50}, -1, -1},
        {"beyond the end of the last segment", open, {100, 108}, -1, -1},
        {"the outline's closing edge has no band", open, {52, 50}, -1, -1},
        {"on the outline's last segment", open, {100, 60}, -1, 2},
        {"zero-length edge skipped", doubled, {50, 2}, -1, 2},
        {"zero-length edge skipped, off the node", doubled, {50, -4}, -1, 2},
        {"beside a diagonal", diagonal, {52, 48}, -1, 1},
        {"far off a diagonal", diagonal, {60, 40}, -1, -1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        PolygonNodeIcon *nodes = nodeIconOf(row.polygon);
        ASSERT_NE(nodes, nullptr);
        const platform::Rect r = nodes->getRect();
        // A node is hit by its index in the node list; an edge is numbered by the index of the
        // node it ends at, so the top edge from node 0 to node 1 is 1, the bottom edge from node 2
        // to node 3 is 3, and the closing edge back to node 0 gives -1 in every row.
        EXPECT_EQ(nodes->nodeAt(r.left + row.at.x, r.top + row.at.y), row.node);
        // The edge test runs only for rows where no node is expected, so edge results are never
        // checked on a node's square.
        if (row.node < 0)
            EXPECT_EQ(nodes->edgeAt(r.left + row.at.x, r.top + row.at.y), row.edge);
    }
}

TEST(PolygonIconTest, DraggingANodeMovesItAndRefitsTheActorAsOneUndoStep) {
    StageFixture stage;
    PolygonActor *square = addSquare(stage, false);
    stage.rebuild();
    selectNodes(stage, square);
    // Read after selecting, so the count difference covers only the drag.
    const size_t before = undoCount();

    // Node 1 (stage 120, 20) by (+20, +10).
    stage.drag(Point{120, 20}, Point{140, 30});

    // Node 1 moves from (100,0) to (120,10); the rightmost node now lies at 120, so the actor's
    // width grows from 100 to 120 while its position and height stay.
    EXPECT_EQ(describe(designNodes(square)), "(0,0)(120,10)(100,100)(0,100)");
    expectDesignRect(square, 20, 20, 120, 100);
    // The drop clears both the current node and the rubber-band feedback.
    EXPECT_EQ(nodeIconOf(square)->currentNode, -1);
    EXPECT_TRUE(stage.core->getFeedback().empty());
    ASSERT_EQ(undoCount(), before + 1);

    // One undo restores both the node and the actor's size, and one redo reapplies both, so the
    // move and the refit are recorded together.
    ChangeManager::instance()->undo();
    EXPECT_EQ(describe(designNodes(square)), "(0,0)(100,0)(100,100)(0,100)");
    expectDesignRect(square, 20, 20, 100, 100);
    ChangeManager::instance()->redo();
    EXPECT_EQ(describe(designNodes(square)), "(0,0)(120,10)(100,100)(0,100)");
    expectDesignRect(square, 20, 20, 120, 100);
}

TEST(PolygonIconTest, DragFeedbackJoinsTheNodeToItsWrappedNeighbours) {
    // Each row presses on a node and moves by (+10, +5). The rubber band is the node before, the
    // moved node and the node after, wrapping at both ends even for an outline: pressing node 0 at
    // stage (20, 20) gives node 3 at (20, 120), the moved node (30, 25) and node 1 at (120, 20).
    const struct {
        const char *name;
        bool outline;
        Point press;
        std::vector<Point> rubber; // in stage coordinates, after moving by (+10, +5)
    } rows[] = {
        {"first node of an outline", true, {20, 20}, {{20, 120}, {30, 25}, {120, 20}}},
        {"last node of a filled polygon", false, {20, 120}, {{120, 120}, {30, 125}, {20, 20}}},
        {"middle node", false, {120, 20}, {{20, 20}, {130, 25}, {120, 120}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage;
        PolygonActor *square = addSquare(stage, row.outline);
        stage.rebuild();
        selectNodes(stage, square);
        const Point to{row.press.x + 10, row.press.y + 5};
        stage.core->leftButtonDown(
            platform::MouseEvent{stage.device(row.press.x, row.press.y), platform::kMouseLeft});
        stage.core->mouseMove(platform::MouseEvent{stage.device(to.x, to.y), platform::kMouseLeft});
        stage.core->mouseMove(platform::MouseEvent{stage.device(to.x, to.y), platform::kMouseLeft});
        const auto &shapes = stage.core->getFeedback().getShapes();
        // Exactly one feedback shape, an open polyline rather than a closed figure.
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_TRUE(shapes[0].polyline);
        EXPECT_EQ(describe(shapes[0].points), describe(row.rubber));
        // Nothing changes before the drop.
        EXPECT_EQ(describe(designNodes(square)), "(0,0)(100,0)(100,100)(0,100)");
        // Released where the last move ended; afterwards no feedback remains.
        stage.core->leftButtonUp(platform::MouseEvent{stage.device(to.x, to.y), 0});
        EXPECT_TRUE(stage.core->getFeedback().empty());
    }
}

TEST(PolygonIconTest, PressOnAnEdgeInsertsANodeAndDragsIt) {
    StageFixture stage;
    PolygonActor *square = addSquare(stage, false);
    stage.rebuild();
    selectNodes(stage, square);
    const size_t before = undoCount();
    // The subject-changed flag is global, so its value is saved here, cleared so the check below
    // sees only this edit, and restored at the end.
    const bool wasModified = getSubjectChangedFlag();
    setSubjectChangedFlag(false);

    // 3 pixels below the middle of the top edge, dragged 30 pixels down.
    stage.drag(Point{70, 23}, Point{70, 53});

    // The press at stage (70, 23) is actor point (50, 3), on the top edge's band, so a node is
    // inserted at index 1 at (50, 3) and the 30-pixel drag carries it to (50, 33).
    EXPECT_EQ(describe(designNodes(square)), "(0,0)(50,33)(100,0)(100,100)(0,100)");
    EXPECT_TRUE(getSubjectChangedFlag()) << "the design is modified";
    ASSERT_EQ(undoCount(), before + 1) << "the insertion and its drag are one step";
    ChangeManager::instance()->undo();
    EXPECT_EQ(describe(designNodes(square)), "(0,0)(100,0)(100,100)(0,100)");
    setSubjectChangedFlag(wasModified);
}

TEST(PolygonIconTest, ClickOnAnEdgeInsertsANodeAsOneUndoStep) {
    StageFixture stage;
    PolygonActor *square = addSquare(stage, false);
    stage.rebuild();
    selectNodes(stage, square);
    const size_t before = undoCount();

    // Stage (118, 70) is actor point (98, 50), 2 pixels left of the right edge, edge 2; a click
    // with no movement inserts the node at index 2 at exactly that point.
    stage.click(118, 70);

    EXPECT_EQ(describe(designNodes(square)), "(0,0)(100,0)(98,50)(100,100)(0,100)");
    ASSERT_EQ(undoCount(), before + 1);
    ChangeManager::instance()->undo();
    EXPECT_EQ(describe(designNodes(square)), "(0,0)(100,0)(100,100)(0,100)");
    // Undo also leaves the actor's rectangle as it was.
    expectDesignRect(square, 20, 20, 100, 100);
}

TEST(PolygonIconTest, PressesThatDoNotEditNodes) {
    // In each row the press does not reach the node editing, so the drag by (+10, +5) moves the
    // whole actor from (20, 20) to (30, 25) and leaves its nodes unchanged.
    const struct {
        const char *name;
        bool editMode;
        bool selectFirst;
        Point press;
    } rows[] = {
        {"not yet selected: the press selects", true, false, {20, 20}},
        {"edit mode off: the start point moves", false, true, {120, 20}},
        {"away from nodes and edges: the start point moves", true, true, {70, 70}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage;
        // nodeEditMode belongs to the fixture's manager, not to an icon, and is set before the
        // actor and its icons are made.
        stage.manager.nodeEditMode = row.editMode ? 1 : 0;
        PolygonActor *square = addSquare(stage, false);
        stage.rebuild();
        if (row.selectFirst)
            selectNodes(stage, square);
        else
            stage.core->selection.deselectAll();

        stage.drag(row.press, Point{row.press.x + 10, row.press.y + 5});

        EXPECT_EQ(describe(designNodes(square)), "(0,0)(100,0)(100,100)(0,100)");
        // The drag moved the whole actor, one undoable change.
        expectDesignRect(square, 30, 25, 100, 100);
        // In every row the node icon ends up selected, including the row where the press itself
        // did the selecting.
        EXPECT_TRUE(nodeIconOf(square)->getSelect());
        ChangeManager::instance()->undo();
        expectDesignRect(square, 20, 20, 100, 100);
    }
}

TEST(PolygonIconTest, MenusByWhatLiesUnderThePress) {
    StageFixture stage;
    PolygonActor *square = addSquare(stage, false);
    stage.rebuild();
    // Over node 1 the menu is exactly three entries, with no separator.
    const std::vector<int32_t> overNode = openMenu(stage, square, 120, 20);
    EXPECT_EQ(overNode, (std::vector<int32_t>{23002, 23001, 23017}));
    PolygonNodeIcon *nodes = nodeIconOf(square);
    EXPECT_EQ(nodes->nodeHitKind, PolygonNodeIcon::kHitNode);
    // The press leaves currentNode at the node that was hit, here node 1 at stage (120, 20).
    EXPECT_EQ(nodes->currentNode, 1);

    // Stage (70, 22) is actor (50, 2), on the top edge; for an edge currentNode holds the edge's
    // number, again 1.
    const std::vector<int32_t> overEdge = openMenu(stage, square, 70, 22);
    ASSERT_GE(overEdge.size(), 4u);
    EXPECT_EQ((std::vector<int32_t>(overEdge.begin(), overEdge.begin() + 3)),
              (std::vector<int32_t>{23001, 23017, 0}));
    EXPECT_EQ(nodes->nodeHitKind, PolygonNodeIcon::kHitEdge);
    EXPECT_EQ(nodes->currentNode, 1);

    const std::vector<int32_t> elsewhere = openMenu(stage, square, 70, 70);
    EXPECT_EQ(nodes->nodeHitKind, PolygonNodeIcon::kHitNothing);
    // After the node entries: the start point's whole menu.
    PlatformMenu startMenu;
    // The qualified call skips the node icon's override and builds only the start point's entries,
    // to count them against the combined menu.
    nodes->StartPointIcon::addMenuItems(startMenu);
    // Three more than the start point's menu: the two node entries and a separator ahead of it.
    ASSERT_EQ(elsewhere.size(), startMenu.entries().size() + 3);
    EXPECT_EQ(elsewhere[0], 23001);
    EXPECT_EQ(elsewhere[1], 23017);
    EXPECT_EQ(elsewhere[2], 0);

    PlatformMenu texts;
    // Built after the last press, which lay away from the nodes, so 23001 reads as appending.
    nodes->addMenuItems(texts);
    EXPECT_EQ(texts.find(23001)->text, "Add node to end");
    EXPECT_EQ(texts.find(23017)->text, "Node edit mode");
    EXPECT_TRUE(texts.find(23017)->flags & PlatformMenu::kChecked);
    openMenu(stage, square, 120, 20);
    PlatformMenu nodeTexts;
    nodes->addMenuItems(nodeTexts);
    EXPECT_EQ(nodeTexts.find(23002)->text, "Position node...");
    EXPECT_EQ(nodeTexts.find(23001)->text, "Delete node");
    openMenu(stage, square, 70, 22);
    // Cleared after the press and before the menu is built, showing that the check mark follows
    // the shared mode at build time.
    stage.manager.nodeEditMode = 0;
    PlatformMenu edgeTexts;
    nodes->addMenuItems(edgeTexts);
    EXPECT_EQ(edgeTexts.find(23001)->text, "Insert new node");
    EXPECT_FALSE(edgeTexts.find(23017)->flags & PlatformMenu::kChecked);
}

TEST(PolygonIconTest, MenuCommandsDeleteInsertAndAppendNodesEachOneUndoStep) {
    // Every row runs the same node command; what it does depends on what the menu press hit. The
    // actor sits at (20, 20): (120, 120) is node 2, deleted; a triangle refuses the deletion and
    // records nothing; (70, 118) is actor (50, 98), on edge 3, so a node goes in at index 3; (60,
    // 50) hits nothing, so actor point (40, 30) is appended.
    const struct {
        const char *name;
        std::vector<Point> nodes;
        Point menuAt; // stage point
        std::string after;
        bool recorded;
    } rows[] = {
        {"delete a node",
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
         {120, 120},
         "(0,0)(100,0)(0,100)",
         true},
        {"a triangle keeps its three nodes",
         {{0, 0}, {100, 0}, {100, 100}},
         {120, 20},
         "(0,0)(100,0)(100,100)",
         false},
        {"insert on an edge",
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
         {70, 118},
         "(0,0)(100,0)(100,100)(50,98)(0,100)",
         true},
        {"append at the menu point",
         {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
         {60, 50},
         "(0,0)(100,0)(100,100)(0,100)(40,30)",
         true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage;
        PolygonActor *polygon = addPolygon(stage, 20, 20, 100, 100, row.nodes, false);
        stage.rebuild();
        const std::string original = describe(designNodes(polygon));
        const size_t before = undoCount();
        openMenu(stage, polygon, row.menuAt.x, row.menuAt.y);
        // The command goes through the core to the menu icon, so the press must have left the node
        // icon in that role.
        ASSERT_EQ(stage.core->getMenuIcon(), nodeIconOf(polygon));
        stage.core->contextCommand(PolygonNodeIcon::kNodeCommandId);
        EXPECT_EQ(describe(designNodes(polygon)), row.after);
        EXPECT_EQ(undoCount(), before + (row.recorded ? 1 : 0));
        if (row.recorded) {
            ChangeManager::instance()->undo();
            EXPECT_EQ(describe(designNodes(polygon)), original);
        }
    }
}

TEST(PolygonIconTest, PositionNodeMovesItAsOneUndoStepAndRefusesFarOffPlaces) {
    StageFixture stage;
    PolygonActor *square = addSquare(stage, false);
    stage.rebuild();
    openMenu(stage, square, 120, 20);
    const size_t before = undoCount();
    // The first entry would throw the actor out of the stage's 16-bit coordinates.
    stage.prompts.pairs = {{40000, 0}, {130, 10}};

    EXPECT_EQ(stage.core->getMenuIcon()->doCommand(stage.core, PolygonNodeIcon::kPositionNodeId),
              Icon::kCommandChanged);

    // Two prompts and one message: the refused answer is reported once and the prompt shown again.
    ASSERT_GE(stage.prompts.shown.size(), 2u);
    EXPECT_EQ(stage.prompts.shown[0].title, "Enter new X Y position");
    // The prompt starts from node 1's place in the actor's pixels, (100, 0), not its stage
    // position.
    EXPECT_EQ(stage.prompts.shown[0].first, 100) << "the node's place is shown";
    EXPECT_EQ(stage.prompts.shown[0].second, 0);
    EXPECT_EQ(stage.window.messages.size(), 1u);
    EXPECT_EQ(describe(designNodes(square)), "(0,0)(130,10)(100,100)(0,100)");
    // Accepting (130, 10) moves node 1 there and widens the actor to 130, as a drag does.
    expectDesignRect(square, 20, 20, 130, 100);
    EXPECT_EQ(nodeIconOf(square)->currentNode, -1);
    ASSERT_EQ(undoCount(), before + 1);
    ChangeManager::instance()->undo();
    expectDesignRect(square, 20, 20, 100, 100);

    // Cancelled: nothing changes.
    openMenu(stage, square, 120, 20);
    stage.prompts.pairs.clear();
    // Sent through the core as a menu choice, with no answers left to give.
    stage.core->contextCommand(PolygonNodeIcon::kPositionNodeId);
    EXPECT_EQ(describe(designNodes(square)), "(0,0)(100,0)(100,100)(0,100)");
}

TEST(PolygonIconTest, NodeEditModeCommandTogglesTheSharedMode) {
    StageFixture stage;
    PolygonActor *square = addSquare(stage, false);
    stage.rebuild();
    // The fixture starts with node editing on.
    ASSERT_EQ(stage.manager.nodeEditMode, 1);
    openMenu(stage, square, 120, 20);
    EXPECT_EQ(stage.core->getMenuIcon()->doCommand(stage.core, PolygonNodeIcon::kNodeEditModeId),
              Icon::kCommandChanged);
    // The change shows in the fixture's manager, not in the icon.
    EXPECT_EQ(stage.manager.nodeEditMode, 0);
    // Away from the nodes the command goes on to the start point, which does not know it.
    openMenu(stage, square, 70, 70);
    stage.core->getMenuIcon()->doCommand(stage.core, PolygonNodeIcon::kNodeEditModeId);
    EXPECT_EQ(stage.manager.nodeEditMode, 1);
    // The start point's own commands still work away from the nodes.
    stage.prompts.pairs = {{5, 6}};
    // Sent to the node icon directly after a press that hit no node or edge; the answer (5, 6)
    // moves the whole actor there and keeps its size.
    EXPECT_EQ(nodeIconOf(square)->doCommand(stage.core, PathPointIcon::kPositionId),
              Icon::kCommandChanged);
    expectDesignRect(square, 5, 6, 100, 100);
}

TEST(PolygonIconTest, CursorsOverNodesAndEdges) {
    // With the mode on, a node and an edge each give their own cursor; with it off, the same point
    // over a node gives the grab cursor instead.
    const struct {
        const char *name;
        bool editMode;
        Point at;
        platform::CursorSpec cursor;
    } rows[] = {
        {"over a node", true, {120, 21}, platform::CursorSpec::program(platform::kCursorNodeArrow)},
        {"over an edge", true, {70, 22}, platform::CursorSpec::program(platform::kCursorNodeMove)},
        {"mode off: over a node",
         false,
         {120, 21},
         platform::CursorSpec::program(platform::kCursorGrab)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage;
        stage.manager.nodeEditMode = row.editMode ? 1 : 0;
        PolygonActor *square = addSquare(stage, false);
        stage.rebuild();
        selectNodes(stage, square);
        // Cleared before the move, so the check sees only the cursor this move sets.
        stage.window.cursor = platform::CursorSpec{};
        // No button is down: a hover, not a drag.
        stage.core->mouseMove(platform::MouseEvent{stage.device(row.at.x, row.at.y), 0});
        EXPECT_EQ(stage.window.cursor, row.cursor);
    }
}

TEST(PolygonIconTest, FilledAndOutlinePolygonsWithShadows) {
    const struct {
        // Each row paints the 100 x 100 square at (20, 20) on a 200 x 200 stage. Stage (20, 70)
        // lies on the closing edge from node 3 back to node 0, painted only when filled; with the
        // shadow, (125, 70), right of the square, is shaded while (125, 25) is not, and (70, 135),
        // below the square, stays white in every row.
        const char *name;
        bool outline;
        uint8_t shadow;
        uint32_t inside;      // (70, 70)
        uint32_t onTopEdge;   // (70, 20)
        uint32_t closingEdge; // (20, 70)
        uint32_t shadowPixel; // (125, 70): right of the square
        uint32_t aboveShadow; // (125, 25)
    } rows[] = {
        {"filled", false, 0, kRed, kRed, kRed, kWhite, kWhite},
        {"outline", true, 0, kWhite, kRed, kWhite, kWhite, kWhite},
        {"filled with a shadow of 10 %", false, 10, kRed, kRed, kRed, 0x808080, kWhite},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage(200, 200);
        // Node editing is off, so the node overlay (which the next test shows drawing lines while
        // editing) adds nothing to these pixels.
        stage.manager.nodeEditMode = 0;
        PolygonActor *square = addSquare(stage, row.outline);
        square->setInitialShadow(row.shadow);
        square->resetPlayState();
        stage.rebuild();
        platform::Canvas canvas = stage.paint();
        EXPECT_EQ(stage.pixel(canvas, 70, 70), row.inside);
        EXPECT_EQ(stage.pixel(canvas, 70, 20), row.onTopEdge);
        EXPECT_EQ(stage.pixel(canvas, 20, 70), row.closingEdge);
        EXPECT_EQ(stage.pixel(canvas, 125, 70), row.shadowPixel);
        EXPECT_EQ(stage.pixel(canvas, 125, 25), row.aboveShadow);
        EXPECT_EQ(stage.pixel(canvas, 70, 135), kWhite);
    }
}

TEST(PolygonIconTest, NodeOverlayOnlyWhileEditingAndStoppedWithMarkersWhenSelected) {
    // The actor itself is not drawn: hidden at start, or fully transparent (then the overlay's
    // line, in the display colour, vanishes too, and only the inverting markers show; a hidden
    // actor's icon is not painted at all while the simulator plays).
    const struct {
        const char *name;
        bool transparent;
        bool editMode;
        bool playing;
        bool selected;
        uint32_t line;   // (95, 70): on the edge from node 1 to node 2
        uint32_t marker; // (65, 117): on the "E" of the last node (70, 120)
    } rows[] = {
        {"editing, selected", false, true, false, true, kRed, kBlack},
        {"editing, not selected", false, true, false, false, kRed, kWhite},
        {"edit mode off", false, false, false, true, kWhite, kWhite},
        {"transparent, editing, selected", true, true, false, true, kWhite, kBlack},
        {"transparent, playing", true, true, true, true, kWhite, kWhite},
    };
    // Each row paints an outline triangle whose stage nodes are (20, 20), (120, 20) and (70, 120):
    // (95, 70) is the midpoint of the edge from (120, 20) to (70, 120), and (45, 70) the midpoint
    // of the closing edge from (70, 120) back to (20, 20).
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StageFixture stage(200, 200);
        stage.manager.nodeEditMode = row.editMode ? 1 : 0;
        PolygonActor *triangle =
            addPolygon(stage, 20, 20, 100, 100, {{0, 0}, {100, 0}, {50, 100}}, true);
        if (row.transparent)
            triangle->setInitialIntensity(0);
        else
            triangle->setInitiallyShown(false);
        triangle->resetPlayState();
        stage.rebuild();
        if (row.selected)
            selectNodes(stage, triangle);
        // Playing is switched on only for this paint and off again straight after, so later checks
        // run with the fixture stopped.
        stage.manager.setPlaying(row.playing);
        platform::Canvas canvas = stage.paint();
        stage.manager.setPlaying(false);
        EXPECT_EQ(stage.pixel(canvas, 95, 70), row.line);
        EXPECT_EQ(stage.pixel(canvas, 65, 117), row.marker);
        EXPECT_EQ(stage.pixel(canvas, 45, 70), kWhite) << "no closing edge for an outline";
    }
}

TEST(PolygonIconTest, ThumbnailDrawsTheFigureScaledIntoTheRectangle) {
    StageFixture stage;
    PolygonActor *triangle =
        addPolygon(stage, 20, 20, 100, 100, {{0, 0}, {100, 0}, {0, 100}}, false);
    stage.rebuild();
    // A white canvas larger than the target rectangle, so pixels outside it can be checked too.
    platform::Canvas canvas(60, 30, kWhite);
    // The triangle's right angle is at its first node, (0, 0), so scaled into the rectangle the
    // filled corner lies at its top left and the corner past the hypotenuse stays empty.
    findActorIconGroup(triangle)->drawThumbnail(canvas, platform::Rect{10, 5, 50, 25});
    EXPECT_EQ(canvas.pixelAt(14, 7), kRed) << "near the right-angle corner";
    EXPECT_EQ(canvas.pixelAt(45, 22), kWhite) << "beyond the hypotenuse";
    EXPECT_EQ(canvas.pixelAt(5, 7), kWhite) << "left of the rectangle";
}

TEST(PolygonIconTest, ANodePressCutShortLeavesNoNodeDragForLaterMoves) {
    StageFixture stage;
    PolygonActor *square = addSquare(stage, false);
    // A second actor away from the square, at (150, 20), 30 x 30.
    RectangleActor *box = stage.addRectangle(0xFF00, 150, 20, 30, 30);
    stage.rebuild();
    PolygonNodeIcon *nodes = selectNodes(stage, square);
    // A press on node 1 whose release never comes.
    stage.core->leftButtonDown(platform::MouseEvent{stage.device(120, 20), platform::kMouseLeft});
    // Capture is lost while the button is still down, so no release ever reaches the node icon.
    stage.core->mouseCaptureLost();
    // The cut-short press still leaves node 1 as the current node.
    ASSERT_EQ(nodes->currentNode, 1);
    // The box joins the selection and is dragged: both actors move, no node does.
    stage.core->selection.setSelection(findActorIconGroup(box), true);
    // The drag on the box, with the control key given, moves both selected actors by (+10, +5):
    // the box from (150, 20) to (160, 25) and the square from (20, 20) to (30, 25), while the
    // square's nodes stay as they were despite the left-over current node.
    stage.drag(Point{165, 35}, Point{175, 40}, platform::kKeyControl);
    EXPECT_EQ(describe(designNodes(square)), "(0,0)(100,0)(100,100)(0,100)");
    expectDesignRect(box, 160, 25, 30, 30);
    expectDesignRect(square, 30, 25, 100, 100);
}
