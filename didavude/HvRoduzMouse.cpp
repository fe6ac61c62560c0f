// HvRoduzCore: the mouse state machine (selecting, moving and resizing the selection, the
// rubber band, page-edge drags, context menus on a right press) and drags to roduz windows.
#include "didavude/HvRoduzCore.h"

#include "didavude/DragData.h"
#include "didavude/Icon.h"
#include "didavude/RoduzHelpers.h"
#include "didavude/SelectionBehaviour.h"
#include "didavude/SpaceTranslator.h"
#include "didavude/WindowServices.h"
#include "didavude/undo/ChangeManager.h"
#include "menu/HvMenu.h"

#include <algorithm>
#include <vector>

using platform::Point;
using platform::Rect;
using platform::Size;
using platform::StockCursor;
using roduzhelpers::inflateRect;
using roduzhelpers::inSelection;
using roduzhelpers::minus;

// File-scope state shared by every core. It holds the icon that a Control press found already
// selected, so that the release can deselect it. Each left press and each lost capture clear it,
// and deselectPending takes it.
Icon *pendingDeselectIcon = nullptr;
// The page rectangle while a page edge is dragged. It is copied from pageRect on the first move
// and then edited edge by edge. It is normalized whenever it is drawn or committed, so an edge
// dragged past the opposite one still gives a valid rectangle.
Rect pageDragRect;

namespace {

// The rectangle between two corners given in either order. For example, (50,40) and (10,90) give
// {10,40,50,90} once normalized.
Rect spanned(Point a, Point b) { return Rect{a.x, a.y, b.x, b.y}.normalized(); }

} // namespace

// ----- drag to roduz windows -----

void HvRoduzCore::beginDrag(Icon *icon) {
    // This core owns dragData: any earlier drag data is deleted before a new one replaces it.
    // endDrag deletes it too.
    delete dragData;
    dragData = new DragData(icon);
}

void HvRoduzCore::endDrag() {
    delete dragData;
    dragData = nullptr;
}

// The feedback box for a drag is as large as the dragged icon. Once the icon is gone, the size is
// zero.
Size HvRoduzCore::getDragSize(DragData *data) const {
    Icon *payload = data->getPayload();
    if (!payload)
        return Size{};
    Rect r = payload->getRect();
    return Size{r.width(), r.height()};
}

// A plain core refuses every drop. Clearing accepted makes dragMove show the No cursor over it.
void HvRoduzCore::dragCanAccept(DragData *data) { data->accepted = false; }

// Focus rectangles are toggled, so drawing the same rectangle twice removes it. Over and Leave
// remove the box at previousPoint. Enter and Over draw it at point. So Over moves the box, Enter
// only shows it and Leave only hides it.
void HvRoduzCore::drawDragFeedback(DragData *data) {
    Size size = getDragSize(data);
    if (data->phase == DragData::kPhaseOver || data->phase == DragData::kPhaseLeave)
        feedback.toggleFocusRect(Rect{data->previousPoint.x, data->previousPoint.y,
                                      data->previousPoint.x + size.cx,
                                      data->previousPoint.y + size.cy});
    if (data->phase == DragData::kPhaseEnter || data->phase == DragData::kPhaseOver)
        feedback.toggleFocusRect(
            Rect{data->point.x, data->point.y, data->point.x + size.cx, data->point.y + size.cy});
}

// The one DragData is handed to the target. Its point becomes the target's logical coordinates
// only for Enter and Over; a Leave keeps the point already sent. With no target or no drag,
// nothing happens.
void HvRoduzCore::sendDrag(HvRoduzCore *target, bool drop) {
    if (!target || !dragData)
        return;
    if (dragData->phase == DragData::kPhaseEnter || dragData->phase == DragData::kPhaseOver)
        dragData->point = target->toLogical(dragData->point);
    if (drop)
        target->dragDrop(dragData);
    else
        target->dragCanAccept(dragData);
}

// Each move before the first one gets Enter at the window under the cursor. A move over the same
// window gets Over. A move to another window gets Leave for the old window, then Enter for the new
// one. accepted is cleared before each question, so only the latest answer counts.
void HvRoduzCore::dragMove(Point device) {
    if (!dragData->getPayload()) {
        // The dragged icon is gone: nothing can be dropped any more.
        setStockCursor(StockCursor::No);
        return;
    }
    // targetDevice starts as the device point and is passed to dragTargetAt by reference. Whatever
    // it holds afterwards becomes the drag point.
    Point targetDevice = device;
    HvRoduzCore *target =
        windowServices ? windowServices->dragTargetAt(device, targetDevice) : nullptr;
    dragData->previousPoint = dragData->point;
    dragData->accepted = false;
    if (dragData->phase == DragData::kPhaseNone) {
        dragData->phase = DragData::kPhaseEnter;
        dragData->point = targetDevice;
        sendDrag(target, false);
    } else if (target == dragData->targetWindow) {
        dragData->phase = DragData::kPhaseOver;
        dragData->point = targetDevice;
        sendDrag(target, false);
    } else {
        dragData->phase = DragData::kPhaseLeave;
        sendDrag(dragData->targetWindow, false);
        dragData->phase = DragData::kPhaseEnter;
        dragData->accepted = false;
        dragData->point = targetDevice;
        sendDrag(target, false);
    }
    // A target's handler can end the drag and leave dragData null. In that case nothing more is
    // touched.
    if (!dragData)
        return;
    // The window is remembered so that the next move can tell Over from a change of window.
    dragData->targetWindow = target;
    if (dragData->accepted)
        setCursor(dragData->cursor);
    else
        setStockCursor(StockCursor::No);
}

// A drop happens only from Enter or Over. The current target first gets a Leave, which erases its
// feedback and asks again. Only when it accepts, and the icon still exists, is the drop sent. The
// drag ends in every case.
void HvRoduzCore::dragRelease() {
    if (dragData->getPayload() &&
        (dragData->phase == DragData::kPhaseEnter || dragData->phase == DragData::kPhaseOver)) {
        dragData->phase = DragData::kPhaseLeave;
        dragData->previousPoint = dragData->point;
        dragData->accepted = false;
        sendDrag(dragData->targetWindow, false);
        if (dragData && dragData->accepted && dragData->getPayload())
            sendDrag(dragData->targetWindow, true);
    }
    endDrag();
}

// ----- mouse -----

void HvRoduzCore::deselectPending() {
    // The global is cleared before the deselection, so each pending icon is handled once. The icon
    // is deselected in its own roduz, or in this core when it has none.
    if (pendingDeselectIcon) {
        Icon *icon = pendingDeselectIcon;
        pendingDeselectIcon = nullptr;
        HvRoduzCore *owner = icon->getRoduz() ? icon->getRoduz() : this;
        owner->selection.setSelection(icon, false);
    }
}

void HvRoduzCore::selectionFeedback(Point point, uint32_t keyFlags, Point oldOffset,
                                    Point newOffset, int mode) {
    // The selection is copied because an icon's feedback call can change it. Icons that have left
    // it are skipped.
    std::vector<Icon *> selected(selection.begin(), selection.end());
    for (Icon *icon : selected) {
        if (!inSelection(selection, icon))
            continue;
        // While this object lives, the feedback layer draws in the space of the icon's parent
        // group.
        SpaceTranslator translate(feedback, icon->getParent());
        icon->drawDragFeedback(feedback, point, keyFlags, oldOffset.x, oldOffset.y, newOffset.x,
                               newOffset.y, mode);
    }
}

void HvRoduzCore::commitMove(Point point, uint32_t keyFlags) {
    // Both offsets are measured from the press. With down (10,10) and last (30,25), oldOffset is
    // (20,15), the offset of the feedback now on screen.
    Point oldOffset = minus(lastPoint, downPoint), newOffset = minus(point, downPoint);
    {
        // Every icon committed by one release becomes one undo step.
        ChangeManager::GroupScope group;
        std::vector<Icon *> selected(selection.begin(), selection.end());
        std::vector<Subject *> committed;
        for (Icon *icon : selected) {
            // An icon deleted by an earlier commit has left the selection.
            if (!inSelection(selection, icon))
                continue;
            SpaceTranslator translate(feedback, icon->getParent());
            icon->drawDragFeedback(feedback, point, keyFlags, oldOffset.x, oldOffset.y, newOffset.x,
                                   newOffset.y, Icon::kFeedbackErase);
            // The erase can itself drop the icon from the selection, so membership is checked
            // again before committing.
            if (!inSelection(selection, icon))
                continue;
            Subject *subject = icon->getSubject();
            // Several icons can show one subject. Only the first of them is moved, so the subject
            // is not moved twice; the others only have their feedback erased.
            if (subject &&
                std::find(committed.begin(), committed.end(), subject) != committed.end())
                continue;
            icon->drawDragFeedback(feedback, point, keyFlags, oldOffset.x, oldOffset.y, newOffset.x,
                                   newOffset.y, Icon::kFeedbackCommit);
            if (subject)
                committed.push_back(subject);
        }
    }
    // On a free canvas the view is updated after a move, and then a Control click's pending
    // deselection is carried out.
    if (freeCanvas)
        updateView();
    deselectPending();
}

void HvRoduzCore::leftButtonDown(const platform::MouseEvent &event) {
    setModifierFlags(event.flags);
    // Every press starts with no pending deselection.
    pendingDeselectIcon = nullptr;
    if (!icons)
        return;
    Point point = toLogical(event.point);
    // While an icon holds mouseTarget, it receives every press.
    if (mouseTarget) {
        mouseTarget->mouseDown(relativeTo(mouseTarget, point), event.flags);
        return;
    }
    // Presses outside the page, and a second press while already tracking, are ignored.
    if (!isInsidePage(point) || mouseState == kMouseTracking)
        return;
    // The handle is chosen anew on each press. It stays 0, meaning a plain move, unless a handle
    // of the first selected icon is hit.
    moveSizeId = 0;
    setShowSelection(false);
    Icon *first = getFirstSelected();
    currentIcon = first;
    // The first selected icon gets first claim when it lies under the point, or when
    // selectionFirst lets it win over icons above it.
    if (first && (first == iconAt(point) || selectionFirst)) {
        Point rel = relativeTo(first, point);
        moveSizeId = first->handleAt(rel.x, rel.y);
        if (moveSizeId == 0) {
            trackMode = kTrackNone;
            // With Alt, iconAt is asked while first is armed in SelectionBehaviour, whose canHit
            // Icon::hitTest consults. If that finds nothing, it is asked again disarmed.
            if (event.has(platform::kKeyAlt)) {
                SelectionBehaviour::arm(first);
                currentIcon = iconAt(point);
                if (!currentIcon) {
                    SelectionBehaviour::arm(nullptr);
                    currentIcon = iconAt(point);
                }
            } else {
                SelectionBehaviour::arm(nullptr);
                // Without Alt, first keeps the press only when selectionFirst is set and first
                // itself is hit. Otherwise the press goes to the icon under the point.
                if (!selectionFirst || !first->hitTest(rel))
                    currentIcon = iconAt(point);
            }
        }
    } else {
        SelectionBehaviour::arm(nullptr);
        currentIcon = iconAt(point);
        trackMode = kTrackNone;
    }
    if (currentIcon) {
        Icon *icon = currentIcon;
        Point rel = relativeTo(icon, point);
        // A Control press on an icon that is already selected marks it. The release can then
        // deselect it.
        if (event.has(platform::kKeyControl) && icon->getSelect())
            pendingDeselectIcon = icon;
        bool wasSelected = icon->getSelect();
        // The icon's mouseDown may change the selection. Its return value picks the tracking mode.
        trackMode = uint8_t(icon->mouseDown(rel, event.flags));
        if (trackMode != kTrackNone && currentIcon == icon) {
            mouseState = kMousePressed;
            moveSizeId = icon->handleAt(rel.x, rel.y);
            // A handle on an unselected icon resizes only if the icon has iconCursorUnselected.
            // Otherwise the press moves the icon.
            if (!wasSelected && !(icon->getFlags() & Icon::iconCursorUnselected))
                moveSizeId = 0;
        } else if (currentIcon != icon) {
            // The icon went away while it handled the press.
            trackMode = kTrackNone;
        }
    } else {
        // Empty space picks its tracking mode in this order: a page edge, then Shift for zoom,
        // then a background drag in areaMode 1, else the rubber band.
        mouseState = kMousePressed;
        pageEdgeMask = pageEdgeAt(point);
        if (pageEdgeMask != 0)
            trackMode = kTrackPageEdge;
        else if (event.has(platform::kKeyShift))
            trackMode = kTrackZoom;
        else if (areaMode == 1 && canDragBackgroundAt(point))
            trackMode = kTrackBackground;
        else
            trackMode = kTrackRubberBand;
    }
    // Both points are set even when the press starts no tracking. The first move measures from
    // them.
    downPoint = point;
    lastPoint = point;
}

void HvRoduzCore::mouseMove(const platform::MouseEvent &event) {
    setModifierFlags(event.flags);
    if (!icons)
        return;
    // During a drag-out, every move goes to dragMove in device coordinates.
    if (dragData) {
        dragMove(event.point);
        return;
    }
    Point point = toLogical(event.point);
    if (mouseTarget) {
        Point rel = relativeTo(mouseTarget, point);
        mouseTarget->mouseHover(rel);
        // mouseHover can clear mouseTarget, so it is checked again.
        if (mouseTarget)
            mouseTarget->setCursorAt(rel);
        return;
    }
    // The first move after a press starts tracking. It draws the first feedback, which has nothing
    // to erase, and then switches to kMouseTracking.
    if (mouseState == kMousePressed) {
        updateWindow();
        switch (trackMode) {
        case kTrackMoveSize:
            // A Control drag that starts on an unselected icon adds that icon to the selection.
            if (event.has(platform::kKeyControl) && currentIcon && !currentIcon->getSelect())
                selection.toggleSelection(currentIcon);
            if (currentIcon)
                setMoveSizeCursor(moveSizeId, currentIcon);
            selectionFeedback(point, event.flags, Point{}, minus(point, downPoint),
                              Icon::kFeedbackDraw);
            break;
        // A drag-out begins on the first move, not on the press.
        case kTrackDragOut:
            if (currentIcon)
                beginDrag(currentIcon);
            break;
        case kTrackZoom:
        case kTrackRubberBand:
            rubberBand = spanned(downPoint, point);
            feedback.toggleFocusRect(rubberBand);
            break;
        case kTrackBackground: {
            Point d = minus(point, lastPoint);
            backgroundDrag(d.x, d.y);
            break;
        }
        // The page-edge outline starts as the current page.
        case kTrackPageEdge:
            pageDragRect = pageRect;
            feedback.toggleFocusRect(pageDragRect);
            break;
        default:
            break;
        }
        mouseState = kMouseTracking;
    } else if (mouseState == kMouseTracking) {
        switch (trackMode) {
        case kTrackMoveSize:
            // The feedback at lastPoint is erased and redrawn at point. This relies on lastPoint
            // being the point of the previous draw.
            selectionFeedback(point, event.flags, minus(lastPoint, downPoint),
                              minus(point, downPoint), Icon::kFeedbackErase | Icon::kFeedbackDraw);
            break;
        case kTrackZoom:
        case kTrackRubberBand:
            // The old band is toggled off with the span to lastPoint, then the new band is drawn.
            feedback.toggleFocusRect(spanned(downPoint, lastPoint));
            rubberBand = spanned(downPoint, point);
            feedback.toggleFocusRect(rubberBand);
            break;
        case kTrackBackground: {
            // The background moves by the step since the previous move, not by the total since the
            // press.
            Point d = minus(point, lastPoint);
            backgroundDrag(d.x, d.y);
            break;
        }
        case kTrackPageEdge:
            feedback.toggleFocusRect(pageDragRect.normalized());
            // Only the edges in the mask follow the cursor. For example, with Left|Top and point
            // (30,40), left becomes 30 and top 40.
            if (pageEdgeMask & kEdgeLeft)
                pageDragRect.left = point.x;
            if (pageEdgeMask & kEdgeRight)
                pageDragRect.right = point.x;
            if (pageEdgeMask & kEdgeTop)
                pageDragRect.top = point.y;
            if (pageEdgeMask & kEdgeBottom)
                pageDragRect.bottom = point.y;
            feedback.toggleFocusRect(pageDragRect.normalized());
            break;
        default:
            break;
        }
    } else {
        // With no button down, the cursor is chosen. A corner gives a diagonal cursor, a side
        // gives a straight one, and inside the page the cursor comes from the hovered icon or the
        // background.
        uint8_t edges = pageEdgeAt(point);
        if (edges == 0) {
            Icon *first = getFirstSelected();
            Icon *target = nullptr;
            if (selectionFirst && first && first->hitTest(relativeTo(first, point)))
                target = first;
            else
                target = iconAt(point);
            if (target) {
                Point rel = relativeTo(target, point);
                target->mouseHover(rel);
                target->setCursorAt(rel);
            } else if (areaMode == 1 && canDragBackgroundAt(point)) {
                setCursor(moveSizeCursors[0]);
            } else {
                setStockCursor(StockCursor::Arrow);
            }
            // Hovering never changes currentIcon for long: it is reset to the first selected icon.
            currentIcon = getFirstSelected();
        } else if (edges == (kEdgeLeft | kEdgeTop) || edges == (kEdgeRight | kEdgeBottom)) {
            setStockCursor(StockCursor::SizeNWSE);
        } else if (edges == (kEdgeRight | kEdgeTop) || edges == (kEdgeLeft | kEdgeBottom)) {
            setStockCursor(StockCursor::SizeNESW);
        } else if (edges & (kEdgeLeft | kEdgeRight)) {
            setStockCursor(StockCursor::SizeWE);
        } else {
            setStockCursor(StockCursor::SizeNS);
        }
    }
    // The mouse is captured while a press is active, so moves outside the window still arrive.
    if (mouseState != kMouseIdle && windowServices)
        windowServices->captureMouse();
    lastPoint = point;
}

void HvRoduzCore::leftButtonUp(const platform::MouseEvent &event) {
    setModifierFlags(event.flags);
    // Capture is released first, even when there are no icons.
    if (mouseState != kMouseIdle && windowServices)
        windowServices->releaseMouse();
    if (!icons)
        return;
    Point point = toLogical(event.point);
    if (mouseTarget) {
        mouseTarget->click(relativeTo(mouseTarget, point), event.flags);
        return;
    }
    // The first selected icon gets the click before the tracking mode is handled.
    currentIcon = getFirstSelected();
    if (currentIcon)
        currentIcon->click(relativeTo(currentIcon, point), event.flags);
    if (mouseState == kMousePressed) {
        // A press with no movement clears the selection when it landed on empty space or on an
        // icon without tracking. A Control click on a movable or select-only icon carries out the
        // pending deselection.
        if (trackMode == kTrackNone || trackMode == kTrackRubberBand) {
            selection.deselectAll();
        } else if (trackMode == kTrackMoveSize || trackMode == kTrackSelectOnly) {
            if (event.has(platform::kKeyControl) && !selection.empty())
                deselectPending();
        }
    } else if (mouseState == kMouseTracking) {
        switch (trackMode) {
        case kTrackMoveSize:
            commitMove(point, event.flags);
            break;
        case kTrackDragOut:
            if (dragData)
                dragRelease();
            break;
        // A zoom box whose width plus height is at most 10 counts as a click and clears the
        // selection. For example, 4×5 gives 9.
        case kTrackZoom: {
            Rect r = spanned(downPoint, lastPoint);
            feedback.toggleFocusRect(r);
            if (r.isEmpty() || r.width() + r.height() <= 10) {
                selection.deselectAll();
            } else {
                zoom(&r);
                invalidateAll();
            }
            break;
        }
        // The selection is rebuilt from the icons that lie wholly inside the band. The icons are
        // copied because selecting can change them, and currentIcon ends as the last icon that
        // answered.
        case kTrackRubberBand: {
            Rect r = spanned(downPoint, lastPoint);
            feedback.toggleFocusRect(r);
            selection.deselectAll();
            std::vector<Icon *> all(icons->begin(), icons->end());
            for (Icon *icon : all) {
                if (!holdsIcon(icon) || !icon->isActive())
                    continue;
                if (Icon *answer = icon->selectIfInRect(r))
                    currentIcon = answer;
            }
            break;
        }
        case kTrackSelectOnly:
            deselectPending();
            break;
        // The page takes the dragged rectangle, is refreshed if set to refresh automatically, and
        // the view is then updated.
        case kTrackPageEdge:
            feedback.toggleFocusRect(pageDragRect.normalized());
            setPageRect(pageDragRect, true);
            if (pageAutoRefresh)
                refreshPage();
            updateView();
            invalidateAll();
            break;
        default:
            break;
        }
    }
    // Every release ends the operation, tracking or not.
    lastPoint = point;
    trackMode = kTrackNone;
    mouseState = kMouseIdle;
    // Whatever feedback an icon left behind ends with the operation.
    feedback.clear();
    setShowSelection(true);
}

// Losing capture cancels the operation. A drag gets a Leave, so its feedback is erased, but no
// drop; then all tracking state is reset.
void HvRoduzCore::mouseCaptureLost() {
    if (mouseState == kMouseIdle && !dragData)
        return;
    if (dragData) {
        if (dragData->phase == DragData::kPhaseEnter || dragData->phase == DragData::kPhaseOver) {
            dragData->phase = DragData::kPhaseLeave;
            dragData->previousPoint = dragData->point;
            dragData->accepted = false;
            sendDrag(dragData->targetWindow, false);
        }
        endDrag();
    }
    feedback.clear();
    rubberBand = Rect{};
    pendingDeselectIcon = nullptr;
    trackMode = kTrackNone;
    mouseState = kMouseIdle;
    setShowSelection(true);
}

void HvRoduzCore::leftButtonDoubleClick(const platform::MouseEvent &event) {
    setModifierFlags(event.flags);
    // Alt double clicks are ignored.
    if (!icons || event.has(platform::kKeyAlt))
        return;
    Point point = toLogical(event.point);
    if (!isInsidePage(point))
        return;
    SelectionBehaviour::arm(nullptr);
    Icon *previous = currentIcon;
    currentIcon = iconAt(point);
    // The selection is hidden only when the double click lands on a different icon.
    if (currentIcon != previous && previous)
        setShowSelection(false);
    bool showAgain = false;
    if (currentIcon) {
        // An icon without iconDoubleClickAction ignores the double click, and the selection stays
        // hidden until the next redraw.
        if (currentIcon->getFlags() & Icon::iconDoubleClickAction) {
            currentIcon->doubleClick(this);
            showAgain = true;
        }
    } else {
        backgroundDoubleClick();
        invalidateAll();
        showAgain = true;
    }
    if (windowServices)
        windowServices->releaseMouse();
    trackMode = kTrackNone;
    if (showAgain)
        setShowSelection(true);
}

// The view zooms to the bounds of all icons, inflated by 5% of their width and height. For
// example, bounds of 1000×400 give 50 and 20.
void HvRoduzCore::backgroundDoubleClick() {
    Rect r{0, 0, 0, 0};
    computeIconBounds(r);
    r = inflateRect(r, r.width() * 5 / 100, r.height() * 5 / 100);
    zoom(&r);
}

void HvRoduzCore::rightButtonDown(const platform::MouseEvent &event) {
    setModifierFlags(event.flags);
    // A right press during a left-button operation is ignored.
    if (!icons || mouseState != kMouseIdle)
        return;
    Point point = toLogical(event.point);
    downPoint = point;
    setShowSelection(false);
    Icon *first = getFirstSelected();
    Icon *chosen = nullptr;
    // The first selected icon gets the menu when a handle is hit, or when its body is hit and it
    // can be sized or moved. Otherwise the icon under the point gets it.
    if (first && (first == iconAt(point) || selectionFirst)) {
        Point rel = relativeTo(first, point);
        if (first->handleAt(rel.x, rel.y) != 0) {
            chosen = first;
        } else {
            SelectionBehaviour::arm(nullptr);
            uint32_t movable = Icon::iconSizable | Icon::iconMovableX | Icon::iconMovableY;
            if (first->hitTest(rel) && (first->getFlags() & movable))
                chosen = first;
        }
    }
    if (!chosen) {
        SelectionBehaviour::arm(nullptr);
        chosen = iconAt(point);
    }
    menuIcon = chosen;
    // The chosen icon becomes the whole selection, so the menu applies to it alone.
    selection.deselectAll();
    currentIcon = nullptr;
    createContextMenu();
    bool show = false;
    if (menuIcon) {
        Icon *icon = menuIcon;
        selection.setSelection(icon, true);
        currentIcon = icon;
        if (icon->rightClickAction(relativeTo(icon, point), event.flags) == Icon::kShowContextMenu)
            show = icon->buildContextMenu(contextMenu);
        // contextMenuClosed is called only if the menu icon was not changed while the menu was
        // built.
        if (menuIcon == icon)
            icon->contextMenuClosed();
    } else {
        // With no icon chosen, the window's own menu is built for the press point.
        show = buildContextMenu(contextMenu, downPoint.x, downPoint.y) != 0;
    }
    if (show)
        trackContextMenu(point, true);
    setShowSelection(true);
}

// A right release only records the modifier flags. The context menu is handled on the press.
void HvRoduzCore::rightButtonUp(const platform::MouseEvent &event) {
    setModifierFlags(event.flags);
    toLogical(event.point);
}
