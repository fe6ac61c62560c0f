/*
 * Implements the rectangle items of a roduz window or group: selection, eight sizing handles,
 * moving and resizing, drag feedback, cursors, invalidation and streaming. A press goes to
 * mouseDown, which selects the icon and returns the tracking mode. Drags then run through
 * drawDragFeedback and end in moveBy. Which handle is dragged is kept in the global moveSizeId,
 * which moveBy, drawDragFeedback and drawSelection all read: 0 moves the icon, and 1 to 8 resize
 * it by that handle. Rectangles are in the parent group's space and are offset by its origin
 * wherever roduz space is needed.
 */
#include "didavude/Icon.h"

#include "didavude/FeedbackLayer.h"
#include "didavude/HvRoduzCore.h"
#include "didavude/IconGroup.h"
#include "didavude/IconManager.h"
#include "didavude/RoduzHelpers.h"
#include "didavude/SelectionBehaviour.h"
#include "menu/HvMenu.h"
#include "menu/HvMenuContextMgr.h"
#include "model/Subject.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Cursor.h"
#include "platform/MouseEvent.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

using platform::Point;
using platform::Rect;
using platform::Size;
using roduzhelpers::contains;
using roduzhelpers::inflateRect;
using roduzhelpers::offsetRect;
using roduzhelpers::PlainMoveScope;

// Counts icons made by the rectangle constructors. The stream constructor does not add to it.
int32_t liveIconCount = 0;
// The handle being dragged, numbered 1 to 8 in the order of getHandleRects, or 0 for a plain move.
// All icons share it.
int32_t moveSizeId = 0;

Icon::Icon(HvRoduzCore *roduz, IconGroup *parent) : Icon(roduz, Rect{100, 100, 200, 200}, parent) {}

Icon::Icon(HvRoduzCore *roduz, const Rect &rect, IconGroup *parent)
    : rect(rect), roduz(roduz), parent(parent), active(parent ? parent->childrenActive() : true),
      counted(true) {
    ++liveIconCount;
}

Icon::Icon(ObjInputStream &in) : Pobject(in) {}

// The icon removes itself from its group, its roduz and every core, so no stale pointer to it
// remains there.
Icon::~Icon() {
    if (counted)
        --liveIconCount;
    if (parent)
        parent->forgetChild(this);
    if (roduz)
        roduz->forgetIcon(this);
    HvRoduzCore::forgetIconEverywhere(this);
}

// Record: left, top, right, bottom (32-bit signed each); reserved (16-bit unsigned); the roduz
// (object reference); the parent group (object reference).
void Icon::write(ObjOutputStream &out) const {
    Pobject::write(out);
    out << rect.left;
    out << rect.top;
    out << rect.right;
    out << rect.bottom;
    out << reserved;
    out.writeObject(roduz);
    out.writeObject(parent);
}

void Icon::read(ObjInputStream &in) {
    Pobject::read(in);
    // Selection, visibility and activity are not in the record; a read icon starts unselected,
    // visible and active.
    selected = false;
    visible = true;
    active = true;
    in >> rect.left;
    in >> rect.top;
    in >> rect.right;
    in >> rect.bottom;
    in >> reserved;
    roduz = readObjectAs<HvRoduzCore>(in);
    parent = readObjectAs<IconGroup>(in);
}

int Icon::addMenuItems(PlatformMenu &) { return 0; }

// The menu is shown only if addMenuItems added something. The base version adds nothing.
bool Icon::buildContextMenu(HvMenu *menu) {
    menu->getContextManager()->setContext(HvMenuContextMgr::kDefaultContext);
    return addMenuItems(menu->getHandle()) != 0;
}

// Handles 1 to 4 are the corners (top-left, top-right, bottom-left, bottom-right), 5 and 6 the top
// and bottom, and 7 and 8 the left and right.
void Icon::applyHandleDrag(Rect &r, int32_t handle, int32_t dx, int32_t dy) const {
    bool left = handle == 1 || handle == 3 || handle == 7;
    bool right = handle == 2 || handle == 4 || handle == 8;
    bool top = handle == 1 || handle == 2 || handle == 5;
    bool bottom = handle == 3 || handle == 4 || handle == 6;
    int32_t w0 = r.right - r.left, h0 = r.bottom - r.top;
    double ratio0 = std::fabs(double(w0) / (h0 == 0 ? 0.0001 : double(h0)));
    if (left)
        r.left += dx;
    if (right)
        r.right += dx;
    if (top)
        r.top += dy;
    if (bottom)
        r.bottom += dy;
    // A flat rectangle has no shape to keep: its ratio would blow the other side up to
    // thousands of times its size.
    if (handle >= 1 && handle <= 4 && w0 != 0 && h0 != 0) {
        int32_t w = r.right - r.left, h = r.bottom - r.top;
        double ratio1 = std::fabs(double(w) / (h == 0 ? 0.0001 : double(h)));
        if (ratio0 > ratio1) {
            w = int32_t(std::fabs(double(h)) * ratio0);
            // The sign is kept when the drag has turned the rectangle inside out. The rectangle is
            // normalized at the end.
            if (r.right <= r.left)
                w = -w;
        } else {
            h = int32_t(std::fabs(double(w)) / (ratio0 == 0 ? 0.0001 : ratio0));
            if (r.bottom <= r.top)
                h = -h;
        }
        if (left)
            r.left = r.right - w;
        if (top)
            r.top = r.bottom - h;
        if (right)
            r.right = r.left + w;
        if (bottom)
            r.bottom = r.top + h;
    }
    r = r.normalized();
}

void Icon::doubleClick(HvRoduzCore *core) { edit(core); }

std::string Icon::getDescription() const {
    Subject *subject = getSubject();
    return subject ? subject->getDescription() : std::string();
}

int Icon::doMenuCommand(HvRoduzCore *core, HvMenu *menu) {
    return doCommand(core, menu->getContextManager()->getLastMenuId());
}

Size Icon::handleSize() const {
    return roduz ? roduz->getHandleSize() : HvRoduzCore::handleSizeFor(Size{96, 96});
}

// With a group, the icon must be in the group's child list. Without one, its roduz must hold it.
bool Icon::isHeldByOwner() const {
    if (parent)
        return parent->getChildIcons() &&
               parent->getChildIcons()->contains(const_cast<Icon *>(this));
    return roduz && roduz->holdsIcon(this);
}

// When the subject goes away, an icon that is no longer held only lets go of the subject and
// repaints. A held icon is removed from its group or roduz instead.
void Icon::followSubjectAway(IObserver *observer, Subject *&subject) {
    if (!isHeldByOwner()) {
        subject->detach(observer);
        subject = nullptr;
        invalidate();
        return;
    }
    if (parent)
        parent->removeChild(this);
    else if (roduz)
        roduz->removeIcon(this);
}

// A locked subject's icon is repainted and deselected.
void Icon::followSubjectLocked() {
    invalidate();
    if (roduz)
        roduz->selection.setSelection(this, false);
}

Point Icon::parentOrigin() const { return parent ? parent->getOrigin() : Point{}; }

// The rectangle moved by the group origin into roduz coordinates.
Rect Icon::roduzRect() const {
    Point o = parentOrigin();
    return offsetRect(getRect(), o.x, o.y);
}

void Icon::getHandleRects(Rect out[8]) const {
    Size hs = handleSize();
    int32_t hx = hs.cx, hy = hs.cy;
    Rect r = getSelectionRect();
    int32_t w = r.right - r.left, h = r.bottom - r.top;
    // Handles shrink on a small selection to a third of its size, but never below 1. For example,
    // handle size 8 on a width of 18 gives 6.
    if (w < 3 * hx)
        hx = std::max(w / 3, 1);
    if (h < 3 * hy)
        hy = std::max(h / 3, 1);
    int32_t cx = r.left + w / 2, cy = r.top + h / 2;
    uint32_t flags = getFlags();
    Point corner[8];
    if (flags & iconHandlesOutside) {
        corner[0] = {r.left - hx, r.top - hy};
        corner[1] = {r.right, r.top - hy};
        corner[2] = {r.left - hx, r.bottom};
        corner[3] = {r.right, r.bottom};
        corner[4] = {cx - hx / 2, r.top - hy};
        corner[5] = {cx - hx / 2, r.bottom};
        corner[6] = {r.left - hx, cy - hy / 2};
        corner[7] = {r.right, cy - hy / 2};
    } else {
        corner[0] = {r.left, r.top};
        corner[1] = {r.right - hx, r.top};
        corner[2] = {r.left, r.bottom - hy};
        corner[3] = {r.right - hx, r.bottom - hy};
        corner[4] = {cx - hx / 2, r.top};
        corner[5] = {cx - hx / 2, r.bottom - hy};
        corner[6] = {r.left, cy - hy / 2};
        corner[7] = {r.right - hx, cy - hy / 2};
    }
    for (int i = 0; i < 8; ++i)
        out[i] = Rect{corner[i].x, corner[i].y, corner[i].x + hx, corner[i].y + hy};
    // An empty rectangle marks a handle that is absent. Corner handles need movement on both axes.
    const Rect none{0, 0, 0, 0};
    bool movableX = flags & iconMovableX, movableY = flags & iconMovableY;
    if (!(movableX && movableY))
        for (int i = 0; i < 4; ++i)
            out[i] = none;
    if (flags & iconCornerHandlesOnly)
        for (int i = 4; i < 8; ++i)
            out[i] = none;
    // Without horizontal movement, the left and right handles go, and the top and bottom handles
    // stretch across the whole width. The same happens the other way for vertical movement.
    if (!movableX) {
        out[6] = out[7] = none;
        for (int i = 4; i < 6; ++i) {
            out[i].left = r.left;
            out[i].right = r.right;
        }
    }
    if (!movableY) {
        out[4] = out[5] = none;
        for (int i = 6; i < 8; ++i) {
            out[i].top = r.top;
            out[i].bottom = r.bottom;
        }
    }
}

// Returns the number of the first handle containing the point, or 0 when the icon is inactive, not
// sizable, or no handle is hit.
int32_t Icon::handleAt(int32_t x, int32_t y) {
    if (!isActive() || !(getFlags() & iconSizable))
        return 0;
    Rect handles[8];
    getHandleRects(handles);
    for (int i = 0; i < 8; ++i) {
        if (contains(handles[i], Point{x, y}))
            return i + 1;
    }
    return 0;
}

int Icon::mouseDown(Point, uint32_t keyFlags) {
    // An unselected icon is selected: Control adds it to the selection, otherwise it becomes the
    // only selected icon.
    if (!selected && roduz) {
        if (keyFlags & platform::kKeyControl)
            roduz->selection.setSelection(this, true);
        else
            selectOnly(true);
    }
    // The tracking mode is picked in this order: drag source, then movable, then select-only.
    uint32_t flags = getFlags();
    if (flags & iconDragSource)
        return kTrackDragOut;
    if (flags & (iconMovableX | iconMovableY))
        return kTrackMoveSize;
    if (flags & iconSelectable)
        return kTrackSelectOnly;
    return kTrackNone;
}

int Icon::drawDragFeedback(FeedbackLayer &feedback, Point, uint32_t, int32_t oldDx, int32_t oldDy,
                           int32_t newDx, int32_t newDy, int mode) {
    // Nothing is drawn unless a mouse operation is running. Both offsets are constrained to the
    // icon's movable axes first.
    if (!roduz || roduz->getMouseState() == HvRoduzCore::kMouseIdle)
        return 0;
    constrainMove(oldDx, oldDy);
    constrainMove(newDx, newDy);
    auto moved = [this](int32_t dx, int32_t dy) {
        Rect r = getRect();
        if (moveSizeId != 0)
            applyHandleDrag(r, moveSizeId, dx, dy);
        else
            r = offsetRect(r, dx, dy);
        return r;
    };
    if (mode & kFeedbackErase)
        feedback.toggleFocusRect(moved(oldDx, oldDy));
    if (mode & kFeedbackDraw)
        feedback.toggleFocusRect(moved(newDx, newDy));
    // A commit moves or resizes the icon by the total offset, with notification and snapping.
    if (mode & kFeedbackCommit)
        moveBy(newDx, newDy, true, true);
    return 0;
}

void Icon::constrainMove(int32_t &dx, int32_t &dy) const {
    uint32_t flags = getFlags();
    if (!(flags & iconMovableX))
        dx = 0;
    if (!(flags & iconMovableY))
        dy = 0;
}

// Icons are ordered by left edge, and by top edge when the left edges are equal.
bool Icon::precedes(const Icon *other) const {
    Rect a = getRect(), b = other->getRect();
    return a.left < b.left || (a.left == b.left && a.top < b.top);
}

Icon *Icon::hitTest(Point point) {
    uint32_t flags = getFlags();
    // An icon without flags can never be hit.
    if (!isActive() || flags == 0)
        return nullptr;
    Rect r = getRect();
    // A selected movable icon with outside handles is grown by the handle size, so its handles can
    // be hit too.
    if (selected && (flags & (iconMovableX | iconMovableY)) && (flags & iconHandlesOutside)) {
        Size hs = handleSize();
        r = inflateRect(r, hs.cx, hs.cy);
    }
    if (!SelectionBehaviour::canHit(this))
        return nullptr;
    return contains(r, point) ? this : nullptr;
}

void Icon::invalidate() {
    if (!roduz || !roduz->windowServices)
        return;
    Rect r = rect;
    // The area includes what adjustInvalidRect adds and, when selected, the handles. It is then
    // offset into roduz coordinates.
    adjustInvalidRect(r);
    if (selected) {
        Size hs = roduz->getDeviceHandleSize();
        r = inflateRect(r, hs.cx, hs.cy);
    }
    Point o = parentOrigin();
    roduz->invalidateRect(offsetRect(r, o.x, o.y), true);
}

int Icon::rightClickAction(Point, uint32_t) {
    return (getFlags() & iconHasContextMenu) ? kShowContextMenu : 0;
}

void Icon::moveTo(int32_t x, int32_t y, bool notify) {
    // Snapping is requested, but moveBy applies it only when notify is set.
    moveBy(x - rect.left, y - rect.top, notify, true);
}

void Icon::moveBy(int32_t dx, int32_t dy, bool notify, bool snap) {
    // A zero move does nothing, not even repaint.
    if (dx == 0 && dy == 0)
        return;
    // Both the old and the new area are repainted.
    invalidate();
    if (moveSizeId != 0) {
        applyHandleDrag(rect, moveSizeId, dx, dy);
    } else {
        Point corner{rect.left + dx, rect.top + dy};
        // The corner is snapped in roduz coordinates. For example, with origin 50, left 100 and dx
        // 7, the corner is snapped at 157. If that gives 160, dx becomes 10.
        if (notify && snap && roduz) {
            Point o = parentOrigin();
            Point p{corner.x + o.x, corner.y + o.y};
            roduz->snapToGrid(p);
            corner = {p.x - o.x, p.y - o.y};
        }
        dx = corner.x - rect.left;
        dy = corner.y - rect.top;
        rect = offsetRect(rect, dx, dy);
    }
    if (notify) {
        moved(moveSizeId, dx, dy);
        if (parent)
            parent->recalcBounds();
    }
    invalidate();
}

bool Icon::setSelect(bool on) {
    // Only the flag changes; the caller repaints.
    bool previous = selected;
    selected = on;
    return previous;
}

Icon *Icon::selectIfInRect(const Rect &r) {
    Rect mine = getRect();
    if (mine.isEmpty())
        return nullptr;
    // The icon is selected only when it lies wholly inside r, that is, when its union with r is r.
    // For example, {90,10,110,20} against {0,0,100,100} reaches right 110 and is left out. An
    // empty icon is never selected.
    Rect u{std::min(mine.left, r.left), std::min(mine.top, r.top), std::max(mine.right, r.right),
           std::max(mine.bottom, r.bottom)};
    if (u != r)
        return nullptr;
    if (roduz)
        roduz->selection.setSelection(this, true);
    return this;
}

void Icon::selectOnly(bool on) {
    if (!roduz)
        return;
    roduz->selection.deselectAll();
    roduz->selection.setSelection(this, on);
}

void Icon::setCursorAt(Point point) {
    if (!roduz)
        return;
    uint32_t flags = getFlags();
    // A sizable icon shows handle cursors when it is selected or has iconCursorUnselected. A
    // movable icon shows the move cursor, and any other icon shows the arrow.
    if ((flags & iconSizable) && (selected || (flags & iconCursorUnselected)))
        roduz->setMoveSizeCursor(handleAt(point.x, point.y), this);
    else if (flags & (iconMovableX | iconMovableY))
        roduz->setMoveSizeCursor(0, this);
    else
        roduz->setStockCursor(platform::StockCursor::Arrow);
}

void Icon::setParent(IconGroup *group) {
    // With a group, the icon takes the group's roduz. Without one, it keeps its roduz.
    parent = group;
    if (group)
        roduz = group->getRoduz();
}

void Icon::setSize(int32_t width, int32_t height) {
    invalidate();
    {
        PlainMoveScope plain;
        // The left and top edges stay where they are.
        rect.right = rect.left + width;
        rect.bottom = rect.top + height;
        if (parent)
            parent->recalcBounds();
    }
    if (roduz)
        roduz->updateView();
    invalidate();
}

void Icon::setPosition(int32_t x, int32_t y, bool notify) {
    PlainMoveScope plain;
    moveTo(x, y, notify);
}

void Icon::setVisible(bool on) {
    visible = on;
    invalidate();
}

uint16_t Icon::setContentsShown(uint16_t value) {
    uint16_t previous = contentsShown;
    contentsShown = value;
    return previous;
}

void Icon::dump(std::ostream &out, int level) const {
    std::string indent = indentString(level);
    out << indent << "Icon class name: " << typeid(*this).name() << "\n";
    out << indent << "Pos: " << rect.left << ", " << rect.top << " - " << rect.right << ", "
        << rect.bottom << "\n";
    out << indent << "Active: " << (active ? 1 : 0) << "\n";
    out << indent << "Visible: " << (visible ? 1 : 0) << "\n";
    out << indent << "Selected: " << (selected ? 1 : 0) << "\n";
}

std::string Icon::indentString(int level) const {
    // Two spaces per level; a negative level gives no indent.
    return std::string(size_t(std::max(level, 0)) * 2, ' ');
}

void Icon::drawSelection(platform::Canvas &dc) {
    uint32_t flags = getFlags();
    if (!(flags & iconSelectable))
        return;
    // An icon that can neither be moved nor sized gets a white outline only.
    if (!(flags & (iconSizable | iconMovableX | iconMovableY))) {
        dc.selectPen(platform::Pen::solid(0xFFFFFF));
        dc.selectBrush(platform::Brush::null());
        dc.rectangle(getRect());
        dc.restoreBrush();
        dc.restorePen();
        return;
    }
    Size hs = handleSize();
    int32_t hx = hs.cx, hy = hs.cy;
    // The frame is hx - hx/2 focus rectangles, one pixel apart, starting hx/2 outside the
    // selection. For example, hx 7 gives four rings from 3 pixels out.
    Rect frame = inflateRect(getSelectionRect(), hx / 2, hx / 2);
    for (int32_t i = 0; i < hx - hx / 2; ++i) {
        dc.drawFocusRect(frame);
        frame = inflateRect(frame, 1, 1);
    }
    if (!(flags & iconSizable))
        return;
    Rect handles[8];
    getHandleRects(handles);
    // White handles framed black: black boxes, then their insides white, two fills in all.
    Rect insides[8];
    for (int i = 0; i < 8; ++i)
        insides[i] = inflateRect(handles[i], -1, -1);
    dc.fillRects(handles, 8, platform::Brush::solid(0x000000));
    dc.fillRects(insides, 8, platform::Brush::solid(0xFFFFFF));
    for (int i = 0; i < 8; ++i) {
        const Rect &h = handles[i];
        if (h.isEmpty())
            continue;
        // The handle being dragged gets a two-pixel grey cross.
        if (moveSizeId == i + 1) {
            int32_t l = h.left, t = h.top;
            dc.selectPen(platform::Pen::solid(platform::rgb(127, 127, 127)));
            dc.moveTo(l + hx / 2, t + 1);
            dc.lineTo(l + hx / 2, t + hy - 1);
            dc.moveTo(l + 1, t + hy / 2);
            dc.lineTo(l + hx - 1, t + hy / 2);
            dc.moveTo(l + hx / 2 - 1, t + 1);
            dc.lineTo(l + hx / 2 - 1, t + hy - 1);
            dc.moveTo(l + 1, t + hy / 2 - 1);
            dc.lineTo(l + hx - 1, t + hy / 2 - 1);
            dc.restorePen();
        }
    }
}
