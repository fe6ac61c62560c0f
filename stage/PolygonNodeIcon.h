#pragma once
// The start point of a polygon actor. While the stage is in node edit mode (a flag of the
// stage production manager shared by every polygon) it shows the polygon's nodes over the
// actor and edits them: a press on a node of the selected point drags that node, a press on
// an edge inserts a node there and drags it, and its menu deletes, positions, inserts and
// appends nodes. Each node edit is one undoable change. With the mode off it is an ordinary
// start point.
//
// Coordinates: the rectangle is the actor's design rectangle in the actor icon's space, so a
// point minus the rectangle's top-left is in the actor's own pixels, where the nodes scaled to
// the design size lie.
//
// Record (class 20040): the start point's record, then currentNode (int32).

#include "stage/PolygonNodesChange.h"
#include "stage/StartPointIcon.h"

#include <optional>
#include <vector>

class PolygonActor;

class PolygonNodeIcon : public StartPointIcon {
public:
    static constexpr int16_t classId = 20040;

    // Menu and command ids: delete, insert or append a node (by what lies under the menu),
    // position a node, and the node edit mode.
    static constexpr int32_t kNodeCommandId = 23001;
    static constexpr int32_t kPositionNodeId = 23002;
    static constexpr int32_t kNodeEditModeId = 23017;
    // Half the side of a node's square, and the half-width of an edge's band, in pixels.
    static constexpr int32_t kNodeRadius = 5;
    // "Delete node" leaves at least this many nodes.
    static constexpr int32_t kMinNodes = 3;

    // What the last menu was opened over.
    static constexpr uint8_t kHitNothing = 0;
    static constexpr uint8_t kHitNode = 1;
    static constexpr uint8_t kHitEdge = 2;

    static constexpr const char *kPositionNodeCaption = "Enter new X Y position";
    static constexpr const char *kPositionNodeLeftLabel = "Pixels from left side of actor";
    static constexpr const char *kPositionNodeTopLabel = "Pixels from top side of actor";
    static constexpr const char *kNodeOutOfRangeText =
        "The node must stay within the stage's coordinates (-32768 to 32767 pixels) and the "
        "polygon no wider or higher than 32767 pixels.";

    PolygonNodeIcon(StageRoduzCore *core, ActorIcon *actorIcon, PolygonActor *actor);

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;
    const char *className() const override { return "PolygonNodeIcon"; }

    int addMenuItems(PlatformMenu &menu) override;
    // An empty rectangle is widened to one pixel on each axis, so that it can be hit.
    platform::Rect getRect() const override;
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    int mouseDown(platform::Point point, uint32_t keyFlags) override;
    // A release that did not drag ends a press that inserted a node: the insertion is then
    // recorded on its own.
    int click(platform::Point point, uint32_t keyFlags) override;
    int drawDragFeedback(FeedbackLayer &feedback, platform::Point point, uint32_t keyFlags,
                         int32_t oldDx, int32_t oldDy, int32_t newDx, int32_t newDy,
                         int mode) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    int rightClickAction(platform::Point, uint32_t) override { return kShowContextMenu; }
    void setCursorAt(platform::Point point) override;

    // The first node whose square (kNodeRadius around it; left and top edges inside, right
    // and bottom outside) holds the point, or -1. The point is in the actor icon's space.
    virtual int32_t nodeAt(int32_t x, int32_t y);
    // The index at which a node goes between the two ends of the first edge whose band holds
    // the point, or -1. There is no edge from the last node back to the first.
    virtual int32_t edgeAt(int32_t x, int32_t y);

    PolygonActor *getPolygonActor() const;
    // Whether the stage is in node edit mode.
    static bool nodeEditModeOn();

    // The node being dragged or named by the last menu; -1 for none.
    int32_t currentNode = -1;
    // What the last menu was opened over (kHitNothing, kHitNode, kHitEdge).
    uint8_t nodeHitKind = kHitNothing;

private:
    // The nodes scaled to the actor's design size, in the actor's pixels.
    const std::vector<platform::Point> &designNodes();
    // The hit test of the menu at menuPoint: sets currentNode and nodeHitKind, leaving the kind
    // as it was when nothing is hit and keepKind is set.
    void hitTestMenuPoint(bool keepKind);
    // Inserts a node at a point of the actor icon's space, before index (-1 appends), as one
    // undoable change; false when the polygon took none.
    bool insertNodeAt(platform::Point point, int32_t index);
    bool deleteNode(int32_t index);
    // "Position node...": prompts for the current node's place; 1.
    int positionNode(HvRoduzCore *core);
    // Whether a node moved to (x, y) keeps the polygon within the design's 16-bit values.
    bool nodePlaceFits(int32_t x, int32_t y);
    // The overlay: the figure through the nodes and, when selected, the node markers.
    void paintNodes(platform::Canvas &dc);
    // Records a press's insertion that no drag completed.
    void recordPendingInsert();

    // Where the last menu was opened, in the actor icon's space.
    platform::Point menuPoint;
    // Set by a press on a node or an edge: the roduz's move tracking drags that node.
    bool draggingNode = false;
    // The polygon before a press inserted a node, until the press ends: the insertion and the
    // drag that follows it are one change.
    std::optional<PolygonNodesChange::Nodes> insertedFrom;
};
