// HvRoduzCore: life, hosting and the window services, the grid and the page, context menus.
// The icon list, painting, the clipboard, the mouse and the keys have files of their own.
#include "didavude/HvRoduzCore.h"

#include "didavude/DragData.h"
#include "didavude/Icon.h"
#include "didavude/RoduzHelpers.h"
#include "didavude/RoduzObserverRef.h"
#include "didavude/SelectionBehaviour.h"
#include "didavude/WindowServices.h"
#include "didavude/undo/ChangeManager.h"
#include "menu/HvMenu.h"
#include "menu/HvMenuContextMgr.h"
#include "model/SubjectChangedFlag.h"
#include "model/UpdateData.h"
#include "platform/Assert.h"
#include "platform/Canvas.h"
#include "platform/MessageService.h"
#include "trov/Container.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using platform::CursorSpec;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::StockCursor;
using roduzhelpers::contains;
using roduzhelpers::inflateRect;
using roduzhelpers::minus;
using roduzhelpers::offsetRect;

// A single value shared by every core.
uint32_t HvRoduzCore::modifierFlags = 0;

// Two rows of nine, indexed by setMoveSizeCursor's id from 0 to 8. The first row is for icons
// movable on both axes and the second, at id + 9, is for the rest. In the second row, ids 7 and 8
// use the program's left and right sizing cursors.
const CursorSpec HvRoduzCore::moveSizeCursors[18] = {
    CursorSpec::program(platform::kCursorGrab),
    CursorSpec::of(StockCursor::SizeNWSE),
    CursorSpec::of(StockCursor::SizeNESW),
    CursorSpec::of(StockCursor::SizeNESW),
    CursorSpec::of(StockCursor::SizeNWSE),
    CursorSpec::of(StockCursor::SizeNS),
    CursorSpec::of(StockCursor::SizeNS),
    CursorSpec::of(StockCursor::SizeWE),
    CursorSpec::of(StockCursor::SizeWE),
    CursorSpec::program(platform::kCursorGrab),
    CursorSpec::of(StockCursor::SizeNWSE),
    CursorSpec::of(StockCursor::SizeNESW),
    CursorSpec::of(StockCursor::SizeNESW),
    CursorSpec::of(StockCursor::SizeNWSE),
    CursorSpec::of(StockCursor::SizeNS),
    CursorSpec::of(StockCursor::SizeNS),
    CursorSpec::program(platform::kCursorSizeLeft),
    CursorSpec::program(platform::kCursorSizeRight),
};

// ----- life -----

namespace {

// Every core alive: a drag keeps the roduz it last entered from one move to the next, and a
// core that ends meanwhile must be forgotten by every drag under way.
std::vector<HvRoduzCore *> &livingCores() {
    // A function-local static, created on first use.
    static std::vector<HvRoduzCore *> cores;
    return cores;
}

} // namespace

// Feedback changes are passed to invalidateRect with false. The core registers itself so other
// cores' destructors can reach it.
HvRoduzCore::HvRoduzCore() : selection(this), icons(new HvVector<Icon *>(true)) {
    feedback.setInvalidator([this](const Rect &r) { invalidateRect(r, false); });
    livingCores().push_back(this);
}

HvRoduzCore::~HvRoduzCore() {
    std::vector<HvRoduzCore *> &cores = livingCores();
    // The core leaves the list first. Then every other core whose drag last entered this one
    // clears that target, so targetWindow never points to an ended core.
    cores.erase(std::remove(cores.begin(), cores.end(), this), cores.end());
    for (HvRoduzCore *core : cores) {
        if (core->dragData && core->dragData->targetWindow == this)
            core->dragData->targetWindow = nullptr;
    }
    delete contextMenu;
    contextMenu = nullptr;
    // icons is nulled before the delete, so any forgetIcon or holdsIcon call made meanwhile finds
    // null and skips the list.
    HvVector<Icon *> *ending = icons;
    icons = nullptr;
    delete ending;
    if (windowServices)
        windowServices->detachWindow();
    windowServices = nullptr;
    delete observerRef;
    delete dragData;
    // Cleared last, so no feedback change can reach invalidateRect of a core that is ending.
    feedback.setInvalidator(nullptr);
}

// Record: the top-level icons (container).
void HvRoduzCore::write(ObjOutputStream &out) const {
    Pobject::write(out);
    // The top-level icons follow the base record as a container.
    writeContainer(out, icons);
}

void HvRoduzCore::read(ObjInputStream &) {
    // Reading a core only asserts: cores are written, never read.
    HV_ASSERT(false, "Should not stream RoduzCore", "didavude\\hvslatecore");
}

void HvRoduzCore::setWindowServices(WindowServices *services) { windowServices = services; }

// Clears every reference the core holds to the icon: the current, menu and mouse-target icons, the
// drag payload, the selection and the icon list.
void HvRoduzCore::forgetIcon(Icon *icon) {
    if (currentIcon == icon)
        currentIcon = nullptr;
    if (menuIcon == icon)
        menuIcon = nullptr;
    if (mouseTarget == icon)
        mouseTarget = nullptr;
    if (dragData && dragData->payload == icon)
        dragData->payload = nullptr;
    selection.forget(icon);
    if (icons)
        icons->remove(icon);
}

// Clears the pending deselect icon and SelectionBehaviour's own reference.
void HvRoduzCore::forgetIconEverywhere(Icon *icon) {
    if (pendingDeselectIcon == icon)
        pendingDeselectIcon = nullptr;
    SelectionBehaviour::forget(icon);
}

bool HvRoduzCore::holdsIcon(const Icon *icon) const {
    // Returns false when the icon list is gone.
    return icons && icons->contains(const_cast<Icon *>(icon));
}

Size HvRoduzCore::handleSizeFor(Size pixelsPerInch) {
    // A handle is one twelfth of an inch: 96 pixels per inch give 8 by 8.
    return Size{pixelsPerInch.cx / 12, pixelsPerInch.cy / 12};
}

Size HvRoduzCore::getHandleSize() const {
    // Without a window, 96 pixels per inch is assumed.
    return handleSizeFor(windowServices ? windowServices->pixelsPerInch() : Size{96, 96});
}

Point HvRoduzCore::toLogical(Point device) const {
    // Without a window, device and logical points are the same.
    return windowServices ? windowServices->deviceToLogical(device) : device;
}

Point HvRoduzCore::relativeTo(const Icon *icon, Point point) {
    // Makes the point relative to the icon's parent origin.
    return minus(point, icon->parentOrigin());
}

// ----- window services -----

int HvRoduzCore::messageBox(const std::string &text, const std::string &caption, uint32_t flags) {
    // Without a window, the platform message is shown and the result is 0.
    if (windowServices)
        return windowServices->messageBox(text, caption, flags);
    platform::showMessage(text, caption);
    return 0;
}

void HvRoduzCore::updateWindow() {
    if (windowServices)
        windowServices->updateWindow();
}

void HvRoduzCore::setStockCursor(StockCursor cursor) { setCursor(CursorSpec::of(cursor)); }

void HvRoduzCore::setMoveSizeCursor(int32_t id, Icon *icon) {
    HV_ASSERT(id >= 0, "moveSizeId >= 0", "didavude\\hvslatecore");
    HV_ASSERT(id <= 8, "moveSizeId <= 8", "didavude\\hvslatecore");
    bool bothAxes =
        icon && (icon->getFlags() & Icon::iconMovableX) && (icon->getFlags() & Icon::iconMovableY);
    // For example, id 7 on an icon movable only along x picks index 16, the program's left-size
    // cursor.
    setCursor(moveSizeCursors[bothAxes ? id : id + 9]);
}

void HvRoduzCore::setCursor(const CursorSpec &cursor) {
    if (windowServices)
        windowServices->setCursor(cursor);
}

void HvRoduzCore::showGridOptions() {
    if (windowServices)
        windowServices->showGridOptions(*this);
}

void HvRoduzCore::scrollTo(Point point) {
    if (windowServices)
        windowServices->scrollTo(point);
}

void HvRoduzCore::initView() {
    // Forgets the current and menu icons, then sets the caption and scroll range and reloads the
    // grid settings.
    currentIcon = nullptr;
    menuIcon = nullptr;
    showSelection = true;
    if (windowServices)
        windowServices->setCaption(getTitle());
    updateView();
    syncGridSettings(false);
}

void HvRoduzCore::updateView() {
    // The scroll range is updated only when the window has a scroller.
    if (windowServices && windowServices->hasScroller())
        windowServices->updateScrollRange();
}

void HvRoduzCore::observeSubject(Subject *subject) {
    if (observerRef)
        observerRef->setSubject(subject);
}

void HvRoduzCore::subjectUpdate(UpdateData *data) {
    // The core deletes itself, so nothing of it may be used after this call.
    if (data->getKind() == UpdateData::kGoingAway)
        delete this;
}

void HvRoduzCore::zoomToFit() {
    zoom(nullptr);
    invalidateAll();
}

void HvRoduzCore::sizeChanged(int32_t sizeType, Size) {
    // Size type 1 is ignored entirely.
    if (sizeType == 1)
        return;
    // The subject-changed flag is saved and put back, so a resize, page refresh included, does not
    // mark the subject changed.
    bool saved = getSubjectChangedFlag();
    updateView();
    if (pageMode) {
        refreshPage();
        invalidateAll();
    }
    setSubjectChangedFlag(saved);
}

// Undo and redo go to the one ChangeManager instance that all cores share.
int HvRoduzCore::undo() { return ChangeManager::instance()->undo(); }
bool HvRoduzCore::canUndo() const { return ChangeManager::instance()->canUndo(); }
int HvRoduzCore::redo() { return ChangeManager::instance()->redo(); }
bool HvRoduzCore::canRedo() const { return ChangeManager::instance()->canRedo(); }

// ----- grid and page -----

namespace {

// Nearest multiple of the step; half-way values go toward zero.
int32_t snapValue(int32_t v, int32_t g) {
    // A step of zero or less leaves the value as it is.
    if (g <= 0)
        return v;
    // The remainder takes the sign of v. With g = 10: 14 gives 10, 15 gives 10, 16 gives 20, -15
    // gives -10 and -16 gives -20.
    int32_t r = v % g;
    if (std::abs(r) <= g / 2)
        return v - r;
    return r > 0 ? v + (g - r) : v - (g + r);
}

} // namespace

void HvRoduzCore::setGridSize(int32_t x, int32_t y) { gridSize = Size{x, y}; }

void HvRoduzCore::syncGridSettings(bool store) {
    // Storing does nothing. Loading turns the grid off: size zero, no snapping, hidden.
    if (store)
        return;
    gridSize = Size{0, 0};
    gridSnap = false;
    gridVisible = false;
}

void HvRoduzCore::snapToGrid(Point &point) const {
    // A zero x step turns snapping off on both axes. A zero y step only leaves y unsnapped.
    if (gridSize.cx == 0 || !getSnapToGrid())
        return;
    point.x = snapValue(point.x, gridSize.cx);
    point.y = snapValue(point.y, gridSize.cy);
}

void HvRoduzCore::setMinimumPageSize(int32_t width, int32_t height) {
    minPageSize = Size{width, height};
}

void HvRoduzCore::setPageSize(int32_t width, int32_t height, bool refresh) {
    // Setting a page size turns page mode on.
    pageMode = true;
    pageRect = Rect{0, 0, width, height};
    pageAutoRefresh = refresh;
    if (refresh)
        refreshPage();
}

void HvRoduzCore::refreshPage() { setPageRect(pageRect, true); }

void HvRoduzCore::setPageRect(Rect r, bool moveToOrigin) {
    // Moves the page to (0,0), then widens it to the minimum. With a 200 by 100 minimum,
    // {10,10,110,60} becomes {0,0,200,100}.
    if (moveToOrigin)
        r = offsetRect(r, -r.left, -r.top);
    if (r.width() < minPageSize.cx)
        r.right = r.left + minPageSize.cx;
    if (r.height() < minPageSize.cy)
        r.bottom = r.top + minPageSize.cy;
    pageRect = r;
    // The scroll range changes only when the page was moved.
    if (moveToOrigin)
        updateView();
    invalidateAll();
}

void HvRoduzCore::setViewOrigin(platform::Canvas &dc) {
    if (!pageMode)
        return;
    Rect bounds = pageRect;
    computeIconBounds(bounds);
    // The margin is 20 plus however far the icons stick out of the page on either side. For a page
    // spanning x 0..500 with icons spanning -30..480, mx is 50.
    int32_t mx = 20 + std::max({0, -bounds.left, bounds.right - pageRect.right});
    int32_t my = 20 + std::max({0, -bounds.top, bounds.bottom - pageRect.bottom});
    Size client = windowServices ? windowServices->clientSize() : Size{};
    int32_t totalW = pageRect.width() + 2 * mx, totalH = pageRect.height() + 2 * my;
    Point org{pageRect.left - mx, pageRect.top - my};
    // A page narrower than the client is centred: with a client width of 800 and a total of 600,
    // org.x moves left by 100.
    if (totalW <= client.cx)
        org.x -= (client.cx - totalW) / 2;
    if (totalH <= client.cy)
        org.y -= (client.cy - totalH) / 2;
    viewOrigin = org;
    // The canvas origin is the negated org, so the logical point org lands at the window's
    // top-left.
    dc.setOrigin(Point{-org.x, -org.y});
}

uint8_t HvRoduzCore::pageEdgeAt(Point point) {
    // Returns no edge outside page mode, over an icon, or inside the page.
    if (!pageMode || iconAt(point) || contains(pageRect, point))
        return 0;
    // Only points within edgeBand outside the page count as an edge.
    if (!contains(inflateRect(pageRect, edgeBand, edgeBand), point))
        return 0;
    uint8_t bits = 0;
    // The bits can combine, so a corner reports two edges.
    if (point.x <= pageRect.left + edgeTolerance)
        bits |= kEdgeLeft;
    if (point.x >= pageRect.right - edgeTolerance)
        bits |= kEdgeRight;
    if (point.y <= pageRect.top + edgeTolerance)
        bits |= kEdgeTop;
    if (point.y >= pageRect.bottom - edgeTolerance)
        bits |= kEdgeBottom;
    return bits;
}

// ----- context menus -----

int HvRoduzCore::buildContextMenu(HvMenu *menu, int32_t x, int32_t y) {
    return addMenuItems(menu->getHandle(), x, y);
}

HvMenu *HvRoduzCore::createContextMenu() {
    // Any previous context menu is deleted and replaced.
    delete contextMenu;
    contextMenu = new HvMenu();
    return contextMenu;
}

bool HvRoduzCore::trackContextMenu(Point logical, bool rightButton) {
    // Returns false when there is no window or no menu.
    return windowServices && contextMenu &&
           windowServices->trackContextMenu(*contextMenu, logical, rightButton);
}

void HvRoduzCore::doMenuCommand(HvMenu *menu, int32_t x, int32_t y) {
    // Runs the last menu id chosen, at x and y.
    doCommand(menu->getContextManager()->getLastMenuId(), x, y);
}

void HvRoduzCore::contextCommand(int32_t menuId) {
    if (!contextMenu)
        return;
    // The selection is hidden while the command runs.
    setShowSelection(false);
    contextMenu->getContextManager()->setLastMenuId(menuId);
    if (menuIcon) {
        // The rect is taken before the command, because the command may change or remove the icon.
        Rect remembered = menuIcon->roduzRect();
        int result = menuIcon->doMenuCommand(this, contextMenu);
        // When the icon is gone, menuIcon is dropped and not used again.
        if (result == Icon::kCommandIconGone)
            menuIcon = nullptr;
        else if (result == Icon::kCommandChanged)
            invalidateLogicalRect(remembered, true);
    } else {
        // With no menu icon, the core itself handles the command at the mouse-down point.
        doMenuCommand(contextMenu, downPoint.x, downPoint.y);
    }
    setShowSelection(true);
}
