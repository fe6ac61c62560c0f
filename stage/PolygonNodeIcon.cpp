/*
 * The start point of a polygon actor, which in node edit mode also hit-tests, inserts, deletes,
 * drags and positions the polygon's nodes and paints them with start and end markers. Nodes are
 * read at the actor's design size and placed relative to the point's rectangle, so the mouse and
 * menu points are moved by that rectangle's top-left before any test. Each edit snapshots the
 * nodes, changes the actor and records a PolygonNodesChange with the snapshot. A press on an edge
 * inserts a node at once and keeps the snapshot in insertedFrom until the drop, a click or the
 * next press records it. Menu commands re-test the menuPoint that addMenuItems stored.
 */
#include "stage/PolygonNodeIcon.h"

#include "didavude/HvRoduzCore.h"
#include "document/production/ProductionManager.h"
#include "document/shapes/PolygonActor.h"
#include "menu/PlatformMenu.h"
#include "platform/Canvas.h"
#include "platform/Cursor.h"
#include "stage/MessageBoxFlags.h"
#include "stage/StageProductionManager.h"
#include "stage/StagePrompts.h"
#include "stage/StageRoduzCore.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>
#include <cmath>

using platform::Point;
using platform::Rect;

namespace {

// Design positions and sizes are 16-bit.
constexpr int32_t kMinCoordinate = -32768;
// A span is also limited to kMaxCoordinate so that the width of the actor's rectangle stays
// 16-bit: low -100 and high 32700 both lie in range, but their span of 32800 fails.
constexpr int32_t kMaxCoordinate = 32767;

// Whether a span from low to high lies within design coordinates.
bool fits(int64_t low, int64_t high) {
    return low >= kMinCoordinate && high <= kMaxCoordinate && high - low <= kMaxCoordinate;
}

Point offsetBy(Point p, int32_t dx, int32_t dy) { return Point{p.x + dx, p.y + dy}; }

// Whether (px, py) lies on the band of half-width kNodeRadius around the segment from a to b.
// The arithmetic (integer divisions truncating toward zero, single-precision slopes and
// truncated intercepts) decides which pixels at the band's borders belong to it.
bool onBand(Point a, Point b, int32_t px, int32_t py) {
    // Builds the band as a quadrilateral c0..c3 whose long sides are the segment moved by the
    // perpendicular (v, -u) either way, then tests the point against both pairs of opposite sides.
    const int32_t r = PolygonNodeIcon::kNodeRadius;
    const int32_t dx = b.x - a.x, dy = b.y - a.y;
    // The length is truncated, so two equal consecutive nodes give a zero-length segment that no
    // pixel is ever on.
    const auto len = static_cast<int32_t>(std::sqrt(double(dx) * dx + double(dy) * dy));
    if (len == 0)
        return false;
    // (u, v) approximates a perpendicular of length r.
    const int32_t u = r * dx / len;
    // When dx is 0, or small enough against len that u truncates to 0, the perpendicular is taken
    // as straight along x, which also avoids dividing by dx.
    const int32_t v = u != 0 ? dy * u / dx : r;
    const Point c0{a.x + v, a.y - u}, c1{b.x + v, b.y - u};
    const Point c2{b.x - v, b.y + u}, c3{a.x - v, a.y + u};
    const auto fx = static_cast<float>(px), fy = static_cast<float>(py);
    bool s0 = false, s1 = false;
    // For a vertical segment a=(0,0), b=(0,10): u=0, v=r, corners (r,0), (r,10), (-r,10), (-r,0);
    // this branch is skipped and s0 != s1 holds for -r < px <= r, while the slope n is 0 and t0 !=
    // t1 holds for 0 <= py < 10.
    if (c0.x != c1.x) {
        const float m = static_cast<float>(c0.y - c1.y) / static_cast<float>(c0.x - c1.x);
        const auto k0 = static_cast<int32_t>(static_cast<float>(c0.y) - c0.x * m);
        const auto k2 = static_cast<int32_t>(static_cast<float>(c2.y) - c2.x * m);
        s0 = fx * m - fy + static_cast<float>(k0) > 0;
        s1 = fx * m - fy + static_cast<float>(k2) > 0;
    } else {
        s0 = px > c0.x;
        s1 = px > c3.x;
    }
    bool t0 = false, t1 = false;
    if (c3.x != c0.x) {
        const float n = static_cast<float>(c3.y - c0.y) / static_cast<float>(c3.x - c0.x);
        const auto k0 = static_cast<int32_t>(static_cast<float>(c0.y) - c0.x * n);
        const auto k1 = static_cast<int32_t>(static_cast<float>(c1.y) - c1.x * n);
        t0 = fx * n - fy + static_cast<float>(k0) > 0;
        t1 = fx * n - fy + static_cast<float>(k1) > 0;
    } else {
        t0 = px > c0.x;
        t1 = px > c1.x;
    }
    // The point must lie between the two long sides and between the two end sides.
    return s0 != s1 && t0 != t1;
}

} // namespace

PolygonNodeIcon::PolygonNodeIcon(StageRoduzCore *core, ActorIcon *actorIcon, PolygonActor *actor)
    : StartPointIcon(core, actorIcon, actor) {}

// Record: the start point's record; currentNode (int32).
void PolygonNodeIcon::write(ObjOutputStream &out) const {
    StartPointIcon::write(out);
    out << currentNode;
}

void PolygonNodeIcon::read(ObjInputStream &in) {
    StartPointIcon::read(in);
    in >> currentNode;
}

PolygonActor *PolygonNodeIcon::getPolygonActor() const {
    return dynamic_cast<PolygonActor *>(actor);
}

bool PolygonNodeIcon::nodeEditModeOn() {
    StageProductionManager *manager = getStageProductionManager();
    return manager && manager->nodeEditMode != 0;
}

// A polygon whose nodes share one x or one y would have a flat rectangle; it is widened to one
// pixel.
Rect PolygonNodeIcon::getRect() const {
    Rect r = rect;
    if (r.right == r.left)
        r.right = r.left + 1;
    if (r.bottom == r.top)
        r.bottom = r.top + 1;
    return r;
}

// Scales to the design size, not the play-time size the actor icon paints at, and returns the
// actor's scaled points by reference; a null actor gives a static empty list.
const std::vector<Point> &PolygonNodeIcon::designNodes() {
    static const std::vector<Point> none;
    PolygonActor *polygon = getPolygonActor();
    if (!polygon)
        return none;
    int16_t w = 0, h = 0;
    polygon->getSize(w, h);
    polygon->scaleTo(w, h, false, true);
    return polygon->getScaledPoints();
}

// The hit square is half-open, [n - r, n + r) on each axis; overlapping nodes yield the lowest
// index; -1 when none is hit.
int32_t PolygonNodeIcon::nodeAt(int32_t x, int32_t y) {
    const Rect r = getRect();
    const int32_t px = x - r.left, py = y - r.top;
    const std::vector<Point> &nodes = designNodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Point &n = nodes[i];
        if (px >= n.x - kNodeRadius && px < n.x + kNodeRadius && py >= n.y - kNodeRadius &&
            py < n.y + kNodeRadius)
            return static_cast<int32_t>(i);
    }
    return -1;
}

// Only segments from node i to i + 1 are tested, never the closing edge; the result i + 1 is the
// index at which a node inserted on that edge goes.
int32_t PolygonNodeIcon::edgeAt(int32_t x, int32_t y) {
    const Rect r = getRect();
    const int32_t px = x - r.left, py = y - r.top;
    const std::vector<Point> &nodes = designNodes();
    for (size_t i = 0; i + 1 < nodes.size(); ++i)
        if (onBand(nodes[i], nodes[i + 1], px, py))
            return static_cast<int32_t>(i + 1);
    return -1;
}

// ----- node edits -----

bool PolygonNodeIcon::insertNodeAt(Point point, int32_t index) {
    // The point is in the same space as getRect, and index -1 comes from doCommand when nothing
    // was hit.
    PolygonActor *polygon = getPolygonActor();
    if (!polygon)
        return false;
    const Rect r = getRect();
    const PolygonNodesChange::Nodes before = PolygonNodesChange::Nodes::of(*polygon);
    if (!polygon->insertPoint(Point{point.x - r.left, point.y - r.top}, index))
        return false;
    PolygonNodesChange::record(polygon, before);
    // The design changed: the notice marks it modified and lets the stage follow.
    polygon->changed();
    return true;
}

bool PolygonNodeIcon::deleteNode(int32_t index) {
    PolygonActor *polygon = getPolygonActor();
    // A polygon keeps at least kMinNodes nodes.
    if (!polygon || polygon->getNormalizedPoints().size() <= size_t(kMinNodes))
        return false;
    // The snapshot is taken before the delete so that the recorded change can restore the removed
    // node.
    const PolygonNodesChange::Nodes before = PolygonNodesChange::Nodes::of(*polygon);
    if (!polygon->deletePoint(index))
        return false;
    PolygonNodesChange::record(polygon, before);
    polygon->changed();
    return true;
}

// An insertion made on an edge press and not yet recorded is recorded on its own; the snapshot is
// cleared either way.
void PolygonNodeIcon::recordPendingInsert() {
    if (insertedFrom)
        PolygonNodesChange::record(getPolygonActor(), *insertedFrom);
    insertedFrom.reset();
}

// ----- mouse -----

int PolygonNodeIcon::mouseDown(Point point, uint32_t keyFlags) {
    // A press whose release never came (the capture was lost) ends here.
    recordPendingInsert();
    draggingNode = false;
    PolygonActor *polygon = getPolygonActor();
    // Node editing needs an actor, node edit mode and an already selected point; otherwise the
    // press is the start point's own.
    if (polygon && nodeEditModeOn() && selected) {
        const int32_t node = nodeAt(point.x, point.y);
        if (node >= 0) {
            currentNode = node;
            selectOnly(true);
            draggingNode = true;
            return kTrackMoveSize;
        }
        currentNode = edgeAt(point.x, point.y);
        if (currentNode >= 0) {
            selectOnly(true);
            const PolygonNodesChange::Nodes before = PolygonNodesChange::Nodes::of(*polygon);
            const Rect r = getRect();
            // When the insertion fails the press falls through to the start point's handling with
            // currentNode -1.
            if (polygon->insertPoint(Point{point.x - r.left, point.y - r.top}, currentNode)) {
                insertedFrom = before;
                polygon->changed();
                // The new node is dragged at once.
                draggingNode = true;
                return kTrackMoveSize;
            }
        }
    }
    currentNode = -1;
    return StartPointIcon::mouseDown(point, keyFlags);
}

int PolygonNodeIcon::click(Point, uint32_t) {
    // During a drag the drop records the insertion together with the move.
    if (roduz && roduz->getMouseState() == HvRoduzCore::kMouseTracking && draggingNode)
        return 0;
    recordPendingInsert();
    draggingNode = false;
    return 0;
}

int PolygonNodeIcon::drawDragFeedback(FeedbackLayer &feedback, Point point, uint32_t keyFlags,
                                      int32_t oldDx, int32_t oldDy, int32_t newDx, int32_t newDy,
                                      int mode) {
    PolygonActor *polygon = getPolygonActor();
    // Only a press on this icon drags a node. When the selection moves with another icon under
    // the mouse (after a press of ours whose release never came), the point moves as a whole:
    // the moves before any drop show it, while the press's icon is the roduz's current one.
    if (draggingNode && roduz && roduz->getCurrentIcon() != this && !(mode & kFeedbackCommit))
        draggingNode = false;
    // Without a node drag in edit mode the whole start point moves as usual.
    if (!polygon || currentNode < 0 || !draggingNode || !nodeEditModeOn())
        return StartPointIcon::drawDragFeedback(feedback, point, keyFlags, oldDx, oldDy, newDx,
                                                newDy, mode);
    // Feedback only while the mouse is not idle; an index past the current nodes draws nothing.
    if (!roduz || roduz->getMouseState() == HvRoduzCore::kMouseIdle)
        return 0;
    const std::vector<Point> nodes = designNodes();
    const auto count = static_cast<int32_t>(nodes.size());
    if (currentNode >= count)
        return 0;
    // The neighbours wrap around, for an outline polygon too.
    const int32_t prev = currentNode == 0 ? count - 1 : currentNode - 1;
    const int32_t next = currentNode == count - 1 ? 0 : currentNode + 1;
    const Rect r = getRect();
    // The rubber band is the two edges meeting at the moved node, drawn in the feedback layer's
    // space by adding the rectangle's top-left; erase toggles it at the old offsets and draw at
    // the new ones.
    auto rubber = [&](int32_t dx, int32_t dy) {
        const Point moved = offsetBy(nodes[size_t(currentNode)], dx, dy);
        feedback.togglePolyline({offsetBy(nodes[size_t(prev)], r.left, r.top),
                                 offsetBy(moved, r.left, r.top),
                                 offsetBy(nodes[size_t(next)], r.left, r.top)});
    };
    if (mode & kFeedbackErase)
        rubber(oldDx, oldDy);
    if (mode & kFeedbackDraw)
        rubber(newDx, newDy);
    if (mode & kFeedbackCommit) {
        // A pending insertion's snapshot is used, so one undo removes both the inserted node and
        // its move.
        const PolygonNodesChange::Nodes before =
            insertedFrom ? *insertedFrom : PolygonNodesChange::Nodes::of(*polygon);
        insertedFrom.reset();
        // Invalidated both before and after the move so that the old and the new outline are
        // repainted.
        invalidate();
        polygon->movePoint(currentNode, newDx, newDy);
        // Inside the roduz's change group of this release: one undo step with any insertion.
        PolygonNodesChange::record(polygon, before);
        currentNode = -1;
        draggingNode = false;
        invalidate();
    }
    return 0;
}

void PolygonNodeIcon::setCursorAt(Point point) {
    if (roduz && getPolygonActor() && nodeEditModeOn()) {
        // A node takes priority over an edge, matching mouseDown's order.
        if (nodeAt(point.x, point.y) >= 0) {
            roduz->setCursor(platform::CursorSpec::program(platform::kCursorNodeArrow));
            return;
        }
        if (edgeAt(point.x, point.y) >= 0) {
            roduz->setCursor(platform::CursorSpec::program(platform::kCursorNodeMove));
            return;
        }
    }
    StartPointIcon::setCursorAt(point);
}

// ----- menu -----

void PolygonNodeIcon::hitTestMenuPoint(bool keepKind) {
    // keepKind true, used at command time, leaves the kind and node from menu time when the point
    // now hits nothing; false resets them to nothing and -1.
    const int32_t node = nodeAt(menuPoint.x, menuPoint.y);
    if (node >= 0) {
        currentNode = node;
        nodeHitKind = kHitNode;
        return;
    }
    const int32_t edge = edgeAt(menuPoint.x, menuPoint.y);
    if (edge >= 0) {
        currentNode = edge;
        nodeHitKind = kHitEdge;
        return;
    }
    if (!keepKind) {
        currentNode = edge;
        nodeHitKind = kHitNothing;
    }
}

int PolygonNodeIcon::addMenuItems(PlatformMenu &menu) {
    const Point press = roduz ? roduz->getLastMousePoint() : Point{};
    const Point origin = parentOrigin();
    // The menu point is taken into the parent's space, the one getRect and the hit tests use.
    menuPoint = Point{press.x - origin.x, press.y - origin.y};
    draggingNode = false;
    hitTestMenuPoint(false);
    const uint32_t modeFlags = nodeEditModeOn() ? PlatformMenu::kChecked : 0;
    switch (nodeHitKind) {
    case kHitNode:
        menu.append("Position node...", kPositionNodeId);
        menu.append("Delete node", kNodeCommandId);
        menu.append("Node edit mode", kNodeEditModeId, modeFlags);
        // A node's menu ends here, without the start point's entries.
        return 1;
    case kHitEdge:
        menu.append("Insert new node", kNodeCommandId);
        break;
    default:
        menu.append("Add node to end", kNodeCommandId);
        break;
    }
    menu.append("Node edit mode", kNodeEditModeId, modeFlags);
    menu.appendSeparator();
    StartPointIcon::addMenuItems(menu);
    return 1;
}

// The new place with every other node gives the polygon's new bounding box; moved by the actor's
// design position it must fit the 16-bit range. With the actor at x 32000 and the rightmost other
// node at 700, x 800 gives 32800 and fails.
bool PolygonNodeIcon::nodePlaceFits(int32_t x, int32_t y) {
    PolygonActor *polygon = getPolygonActor();
    if (!polygon)
        return false;
    const std::vector<Point> &nodes = designNodes();
    int32_t left = x, top = y, right = x, bottom = y;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (static_cast<int32_t>(i) == currentNode)
            continue;
        left = std::min(left, nodes[i].x);
        top = std::min(top, nodes[i].y);
        right = std::max(right, nodes[i].x);
        bottom = std::max(bottom, nodes[i].y);
    }
    int16_t ax = 0, ay = 0;
    polygon->getPosition(ax, ay);
    return fits(int64_t(ax) + left, int64_t(ax) + right) &&
           fits(int64_t(ay) + top, int64_t(ay) + bottom);
}

int PolygonNodeIcon::positionNode(HvRoduzCore *core) {
    PolygonActor *polygon = getPolygonActor();
    const std::vector<Point> &nodes = designNodes();
    // Every path of positionNode, a cancel included, returns kCommandChanged.
    if (!polygon || currentNode < 0 || currentNode >= static_cast<int32_t>(nodes.size()))
        return kCommandChanged;
    const Point old = nodes[size_t(currentNode)];
    int32_t x = old.x, y = old.y;
    HvRoduzCore *owner = commandRoduz(core);
    // A rejected entry stays in x and y, so the prompt shows it again.
    for (;;) {
        if (!stagePrompts().inputTwoIntegers(owner, kPositionNodeCaption, "x y",
                                             kPositionNodeLeftLabel, kPositionNodeTopLabel, x, y))
            return kCommandChanged;
        // A far-off entry would wrap the actor's 16-bit rectangle; it is asked again.
        if (nodePlaceFits(x, y))
            break;
        if (!owner)
            return kCommandChanged;
        owner->messageBox(kNodeOutOfRangeText, kOutOfRangeCaption,
                          messagebox::kOk | messagebox::kIconExclamation);
    }
    const PolygonNodesChange::Nodes before = PolygonNodesChange::Nodes::of(*polygon);
    invalidate();
    // movePoint takes an offset from the node's old place, not the place itself.
    polygon->movePoint(currentNode, x - old.x, y - old.y);
    PolygonNodesChange::record(polygon, before);
    currentNode = -1;
    invalidate();
    return kCommandChanged;
}

int PolygonNodeIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    switch (commandId) {
    case kNodeCommandId:
        // The node command deletes a hit node, inserts on a hit edge, or with nothing hit adds a
        // node at the menu point at the end (index -1).
        hitTestMenuPoint(true);
        if (nodeHitKind == kHitNode) {
            invalidate();
            deleteNode(currentNode);
            invalidate();
        } else {
            selectOnly(true);
            insertNodeAt(menuPoint, nodeHitKind == kHitEdge ? currentNode : -1);
        }
        return kCommandChanged;
    case kPositionNodeId:
        return positionNode(core);
    case kNodeEditModeId:
        if (StageProductionManager *manager = getStageProductionManager())
            manager->nodeEditMode = manager->nodeEditMode ? 0 : 1;
        if (HvRoduzCore *owner = commandRoduz(core))
            owner->invalidateAll();
        if (nodeHitKind == kHitNode)
            return kCommandChanged;
        break;
    default:
        break;
    }
    // Any other command from a node's menu is left unhandled rather than going to the start point.
    if (nodeHitKind == kHitNode)
        return kCommandNotHandled;
    return StartPointIcon::doCommand(core, commandId);
}

// ----- painting -----

void PolygonNodeIcon::paint(platform::Canvas &dc, const Rect &clip, bool flag) {
    StartPointIcon::paint(dc, clip, flag);
    auto *core = dynamic_cast<StageRoduzCore *>(roduz);
    ProductionManager *manager = getProductionManager();
    // Nodes are painted only in the actor pass, while not playing and in node edit mode.
    if (!core || !core->actorPass || !manager || manager->isPlaying() || !nodeEditModeOn())
        return;
    paintNodes(dc);
}

void PolygonNodeIcon::paintNodes(platform::Canvas &dc) {
    PolygonActor *polygon = getPolygonActor();
    if (!polygon)
        return;
    const std::vector<Point> nodes = designNodes();
    if (nodes.empty())
        return;
    const Rect r = getRect();
    const Point savedOrigin = dc.offsetOrigin(r.left, r.top);
    const Point savedPosition = dc.currentPosition();
    const int count = static_cast<int>(nodes.size());
    dc.selectPen(platform::Pen::solid(polygon->displayColor(nullptr), 1));
    dc.polyline(nodes.data(), count);
    // A closed polygon also gets its closing edge, from the last node to the first.
    if (!polygon->isOutline()) {
        dc.moveTo(nodes.back().x, nodes.back().y);
        dc.lineTo(nodes.front().x, nodes.front().y);
    }
    dc.restorePen();
    // Markers are drawn with a Not raster operation and a null brush so they show over any colour:
    // an S at the first node, an E at the last and a square around each other node.
    if (selected) {
        const int32_t k = kNodeRadius;
        dc.selectPen(platform::Pen::insideFrame(0, 2));
        dc.selectBrush(platform::Brush::null());
        const platform::RasterOp savedOp = dc.setRasterOp(platform::RasterOp::Not);
        for (int i = 0; i < count; ++i) {
            const int32_t x = nodes[size_t(i)].x, y = nodes[size_t(i)].y;
            if (i == 0) {
                // "S"
                const Point s[] = {{x + k, y - k}, {x - k, y - k}, {x - k, y},
                                   {x + k, y},     {x + k, y + k}, {x - k, y + k}};
                dc.polyline(s, 6);
            } else if (i == count - 1) {
                // "E"
                const Point e[] = {{x + k, y - k}, {x - k, y - k}, {x - k, y + k}, {x + k, y + k}};
                dc.polyline(e, 4);
                dc.moveTo(x - k, y);
                dc.lineTo(x + k, y);
            } else {
                dc.rectangle(Rect{x - k, y - k, x + k, y + k});
            }
        }
        dc.setRasterOp(savedOp);
        dc.restoreBrush();
        dc.restorePen();
    }
    // The canvas's current position and origin are put back as they were before painting.
    dc.moveTo(savedPosition.x, savedPosition.y);
    dc.setOrigin(savedOrigin);
}
