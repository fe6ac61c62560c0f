#include "didavude/HvRoduzCore.h"

#include "didavude/ClipboardPayload.h"
#include "didavude/DragData.h"
#include "didavude/Icon.h"
#include "didavude/IconGroup.h"
#include "didavude/RoduzObserverRef.h"
#include "didavude/SelectionBehaviour.h"
#include "didavude/SpaceTranslator.h"
#include "didavude/WindowServices.h"
#include "didavude/undo/ChangeManager.h"
#include "menu/HvMenu.h"
#include "menu/HvMenuContextMgr.h"
#include "model/Subject.h"
#include "model/SubjectChangedFlag.h"
#include "model/UpdateData.h"
#include "platform/Assert.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/MessageService.h"
#include "trov/Container.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <vector>

using platform::CursorSpec;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::StockCursor;

Icon *pendingDeselectIcon = nullptr;
Rect pageDragRect;
uint32_t HvRoduzCore::modifierFlags = 0;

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

namespace {

Rect offsetRect(Rect r, int32_t dx, int32_t dy) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    return r;
}

Rect inflateRect(Rect r, int32_t dx, int32_t dy) {
    r.left -= dx;
    r.right += dx;
    r.top -= dy;
    r.bottom += dy;
    return r;
}

Rect unite(const Rect &a, const Rect &b) {
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

bool intersects(const Rect &a, const Rect &b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

bool contains(const Rect &r, Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

Rect spanned(Point a, Point b) { return Rect{a.x, a.y, b.x, b.y}.normalized(); }

Point minus(Point a, Point b) { return Point{a.x - b.x, a.y - b.y}; }

// Nearest multiple of the step; half-way values go toward zero.
int32_t snapValue(int32_t v, int32_t g) {
    if (g <= 0)
        return v;
    int32_t r = v % g;
    if (std::abs(r) <= g / 2)
        return v - r;
    return r > 0 ? v + (g - r) : v - (g + r);
}

bool inSelection(const IconManager &selection, Icon *icon) {
    return std::find(selection.begin(), selection.end(), icon) != selection.end();
}

// Keeps one change group open for a scope, also when an icon's commit throws.
class GroupScope {
public:
    GroupScope() { ChangeManager::instance()->beginGroup(); }
    ~GroupScope() { ChangeManager::instance()->endGroup(); }
    GroupScope(const GroupScope &) = delete;
    GroupScope &operator=(const GroupScope &) = delete;
};

// Forces moveSizeId to 0 (a plain move) for a scope.
class PlainMoveScope {
public:
    PlainMoveScope() : saved(moveSizeId) { moveSizeId = 0; }
    ~PlainMoveScope() { moveSizeId = saved; }
    PlainMoveScope(const PlainMoveScope &) = delete;
    PlainMoveScope &operator=(const PlainMoveScope &) = delete;

private:
    int32_t saved;
};

} // namespace

// ----- life -----

namespace {

// Every core alive: a drag keeps the roduz it last entered from one move to the next, and a
// core that ends meanwhile must be forgotten by every drag under way.
std::vector<HvRoduzCore *> &livingCores() {
    static std::vector<HvRoduzCore *> cores;
    return cores;
}

} // namespace

HvRoduzCore::HvRoduzCore() : selection(this), icons(new HvVector<Icon *>(true)) {
    feedback.setInvalidator([this](const Rect &r) { invalidateRect(r, false); });
    livingCores().push_back(this);
}

HvRoduzCore::~HvRoduzCore() {
    std::vector<HvRoduzCore *> &cores = livingCores();
    cores.erase(std::remove(cores.begin(), cores.end(), this), cores.end());
    for (HvRoduzCore *core : cores) {
        if (core->dragData && core->dragData->targetWindow == this)
            core->dragData->targetWindow = nullptr;
    }
    delete contextMenu;
    contextMenu = nullptr;
    HvVector<Icon *> *ending = icons;
    icons = nullptr;
    delete ending;
    if (windowServices)
        windowServices->detachWindow();
    windowServices = nullptr;
    delete observerRef;
    delete dragData;
    feedback.setInvalidator(nullptr);
}

// Record: the top-level icons (container).
void HvRoduzCore::write(ObjOutputStream &out) const {
    Pobject::write(out);
    writeContainer(out, icons);
}

void HvRoduzCore::read(ObjInputStream &) {
    HV_ASSERT(false, "Should not stream RoduzCore", "didavude\\hvslatecore");
}

void HvRoduzCore::setWindowServices(WindowServices *services) { windowServices = services; }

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

void HvRoduzCore::forgetIconEverywhere(Icon *icon) {
    if (pendingDeselectIcon == icon)
        pendingDeselectIcon = nullptr;
    SelectionBehaviour::forget(icon);
}

bool HvRoduzCore::holdsIcon(const Icon *icon) const {
    return icons && icons->contains(const_cast<Icon *>(icon));
}

Size HvRoduzCore::handleSizeFor(Size pixelsPerInch) {
    return Size{pixelsPerInch.cx / 12, pixelsPerInch.cy / 12};
}

Size HvRoduzCore::getHandleSize() const {
    return handleSizeFor(windowServices ? windowServices->pixelsPerInch() : Size{96, 96});
}

Point HvRoduzCore::toLogical(Point device) const {
    return windowServices ? windowServices->deviceToLogical(device) : device;
}

Point HvRoduzCore::relativeTo(const Icon *icon, Point point) {
    return minus(point, icon->parentOrigin());
}

// ----- icon list -----

int HvRoduzCore::buildContextMenu(HvMenu *menu, int32_t x, int32_t y) {
    return addMenuItems(menu->getHandle(), x, y);
}

bool HvRoduzCore::addIcon(Icon *icon, bool select) {
    icons->push_back(icon);
    if (!windowServices)
        return true;
    if (select && icon->isActive()) {
        setShowSelection(false);
        selection.deselectAll();
        selection.setSelection(icon, true);
        showSelection = true;
    }
    icon->invalidate();
    if (freeCanvas)
        updateView();
    return true;
}

void HvRoduzCore::removeIcon(Icon *icon) {
    currentIcon = nullptr;
    if (!icon->isHeldByOwner()) {
        // An icon that neither its group nor this roduz holds belongs to somebody else.
        messageBox("Not detached", "", 0);
        return;
    }
    icon->invalidate();
    selection.setSelection(icon, false);
    if (IconGroup *parent = icon->getParent())
        parent->getChildIcons()->remove(icon);
    else
        icons->remove(icon);
    icon->detached();
    delete icon;
}

void HvRoduzCore::detachIcon(Icon *icon) {
    setShowSelection(false);
    currentIcon = nullptr;
    if (IconGroup *parent = icon->getParent()) {
        if (Subject *subject = icon->getSubject())
            parent->detachChildOfSubject(subject);
        else
            parent->detachChild(icon);
    } else {
        size_t before = icons->size();
        if (Subject *subject = icon->getSubject())
            detachSubjectIcons(subject);
        else if (holdsIcon(icon))
            removeIcon(icon);
        if (icons->size() == before)
            messageBox("Not detached", "", 0);
    }
    if (freeCanvas)
        updateView();
    invalidateAll();
}

void HvRoduzCore::removeAllIcons() {
    selection.deselectAll();
    selection.clear();
    resetIconList(icons);
    menuIcon = nullptr;
    currentIcon = nullptr;
    invalidateAll();
}

void HvRoduzCore::resetIconList(HvVector<Icon *> *&list) {
    HvVector<Icon *> *ending = list;
    list = new HvVector<Icon *>(true);
    delete ending;
}

void HvRoduzCore::moveIconToTop(Icon *icon) {
    if (icons->remove(icon))
        icons->push_back(icon);
    icon->invalidate();
}

void HvRoduzCore::moveIconToBottom(Icon *icon) {
    if (icons->remove(icon))
        icons->insert(0, icon);
    icon->invalidate();
}

void HvRoduzCore::moveSelectionToTop() {
    std::vector<Icon *> selected(selection.begin(), selection.end());
    for (Icon *icon : selected) {
        currentIcon = icon;
        moveIconToTop(icon);
    }
}

void HvRoduzCore::moveSelectionToBottom() {
    std::vector<Icon *> selected(selection.begin(), selection.end());
    for (Icon *icon : selected) {
        currentIcon = icon;
        moveIconToBottom(icon);
    }
}

void HvRoduzCore::selectAll() {
    selection.beginUpdate();
    std::vector<Icon *> all(icons->begin(), icons->end());
    selection.deselectAll(&all);
    selection.selectIcons(all);
    selection.endUpdate();
    invalidateAll();
}

void HvRoduzCore::sortIcons() {
    for (Icon *icon : *icons)
        icon->sortChildren();
    std::vector<Icon *> sorted(icons->begin(), icons->end());
    std::sort(sorted.begin(), sorted.end(),
              [](Icon *a, Icon *b) { return a->getSortKey() < b->getSortKey(); });
    for (size_t i = 0; i < sorted.size(); ++i)
        (*icons)[i] = sorted[i];
    invalidateAll();
}

bool HvRoduzCore::isOverlapped(Icon *icon) const {
    int index = icons->indexOf(icon);
    if (index < 0)
        return false;
    Rect r = icon->getRect();
    for (size_t i = size_t(index) + 1; i < icons->size(); ++i) {
        if (intersects((*icons)[i]->getRect(), r))
            return true;
    }
    return false;
}

Icon *HvRoduzCore::iconAt(Point point) {
    if (!icons)
        return nullptr;
    for (size_t i = icons->size(); i-- > 0;) {
        Icon *icon = (*icons)[i];
        if (!icon->isActive())
            continue;
        if (Icon *hit = icon->hitTest(point))
            return hit;
    }
    return nullptr;
}

void HvRoduzCore::computeIconBounds(Rect &r) const {
    if (!hasIcons()) {
        r = Rect{0, 0, 100, 20};
        return;
    }
    for (Icon *icon : *icons)
        r = unite(r, icon->getRect());
}

Size HvRoduzCore::getExtent() const {
    Rect r{0, 0, 40, 40};
    computeIconBounds(r);
    return Size{r.right, r.bottom};
}

bool HvRoduzCore::isInsidePage(Point point) const {
    if (freeCanvas)
        return true;
    Size extent = getExtent();
    return point.x >= 0 && point.x < extent.cx && point.y >= 0 && point.y < extent.cy;
}

void HvRoduzCore::attachAllIcons() {
    for (Icon *icon : *icons) {
        icon->setRoduz(this);
        icon->postLoad();
    }
}

void HvRoduzCore::refreshAllIcons() {
    for (Icon *icon : *icons)
        icon->refresh();
}

void HvRoduzCore::dump(std::ostream &out, int depth) const {
    out << std::string(size_t(std::max(depth, 0)) * 2, ' ') << "HvRoduzCore:\n";
    if (!icons)
        return;
    for (Icon *icon : *icons)
        icon->dump(out, depth + 1);
}

void HvRoduzCore::dumpToFile(const std::string &path) const {
    if (path.empty())
        return;
    std::ofstream out(path);
    if (out)
        dump(out, 0);
}

// ----- painting -----

void HvRoduzCore::paintAll(platform::Canvas &dc, bool erase, const Rect &clip) {
    paintBackground(dc, erase, clip);
    if (pageMode)
        drawPageBorder(dc);
    if (gridSize.cx != 0)
        drawGrid(dc, pageMode ? Size{pageRect.width(), pageRect.height()} : Size{2600, 2023});
    if (hasIcons()) {
        platform::BackgroundMode saved =
            dc.setBackgroundMode(platform::BackgroundMode::Transparent);
        paintIcons(dc, erase, clip);
        dc.setBackgroundMode(saved);
    }
    if (showSelection) {
        std::vector<Icon *> selected(selection.begin(), selection.end());
        for (Icon *icon : selected) {
            SpaceTranslator translate(dc, icon->getParent());
            icon->drawSelection(dc);
        }
    }
    // Drag feedback goes over everything else.
    feedback.paint(dc);
}

void HvRoduzCore::paintBackground(platform::Canvas &dc, bool, const Rect &clip) {
    if (pageMode) {
        dc.fillRect(clip, platform::Brush::solid(platform::rgb(100, 100, 100)));
        dc.fillRect(pageRect, platform::Brush::solid(backgroundColor));
    } else {
        dc.fillRect(clip, platform::Brush::solid(backgroundColor));
    }
}

namespace {

// A two-pixel edge inside the rectangle: the outer ring's top and left in outerLight, its
// bottom and right in outerDark, then the inner ring the same way.
void drawEdge(platform::Canvas &dc, const Rect &r, uint32_t outerTopLeft, uint32_t outerBottomRight,
              uint32_t innerTopLeft, uint32_t innerBottomRight) {
    auto ring = [&dc](const Rect &q, uint32_t topLeft, uint32_t bottomRight) {
        if (q.isEmpty())
            return;
        dc.fillRect(Rect{q.left, q.top, q.right, q.top + 1}, platform::Brush::solid(topLeft));
        dc.fillRect(Rect{q.left, q.top, q.left + 1, q.bottom}, platform::Brush::solid(topLeft));
        dc.fillRect(Rect{q.left, q.bottom - 1, q.right, q.bottom},
                    platform::Brush::solid(bottomRight));
        dc.fillRect(Rect{q.right - 1, q.top, q.right, q.bottom},
                    platform::Brush::solid(bottomRight));
    };
    ring(r, outerTopLeft, outerBottomRight);
    ring(inflateRect(r, -1, -1), innerTopLeft, innerBottomRight);
}

} // namespace

void HvRoduzCore::drawPageBorder(platform::Canvas &dc) {
    using platform::systemColorValue;
    const uint32_t shadow = systemColorValue(platform::kColorBtnShadow);
    const uint32_t highlight = systemColorValue(platform::kColorBtnHighlight);
    const uint32_t dark = systemColorValue(platform::kColor3dDkShadow);
    const uint32_t light = systemColorValue(platform::kColorBtnFace);
    const platform::Brush lightGrey = platform::Brush::solid(platform::rgb(192, 192, 192));
    Rect r = pageRect;
    drawEdge(dc, r, shadow, highlight, dark, light);
    r = inflateRect(r, 1, 1);
    dc.frameRect(r, lightGrey);
    r = inflateRect(r, 1, 1);
    dc.frameRect(r, lightGrey);
    r = inflateRect(r, 2, 2);
    drawEdge(dc, r, light, dark, highlight, shadow);
}

void HvRoduzCore::drawGrid(platform::Canvas &dc, Size area) {
    // A step that is not positive has no dots (and would never end the loops).
    if (!gridVisible || gridSize.cx <= 0 || gridSize.cy <= 0)
        return;
    int32_t sx = gridSize.cx == 1 ? 2 : gridSize.cx;
    int32_t sy = gridSize.cy == 1 ? 2 : gridSize.cy;
    int32_t maxX = area.cx / sx * sx, maxY = area.cy / sy * sy;
    const uint32_t grey = platform::rgb(128, 128, 128);
    for (int32_t x = sx; x < maxX; x += sx)
        for (int32_t y = sy; y < maxY; y += sy)
            dc.setPixel(x, y, grey);
}

void HvRoduzCore::paintIcons(platform::Canvas &dc, bool, const Rect &clip) {
    bool scrolls = windowServices && windowServices->hasScroller();
    for (size_t i = 0; icons && i < icons->size(); ++i) {
        Icon *icon = (*icons)[i];
        if (!icon->isVisible())
            continue;
        Rect r = icon->getRect();
        if (scrolls || r.isEmpty() || intersects(r, clip))
            icon->paint(dc, clip, false);
    }
}

void HvRoduzCore::setShowSelection(bool on) {
    showSelection = on;
    invalidateAll();
}

void HvRoduzCore::invalidateRect(const Rect &logical, bool erase) {
    if (windowServices)
        windowServices->invalidateRect(logical, erase);
}

void HvRoduzCore::invalidateLogicalRect(const Rect &logical, bool withHandles) {
    Rect r = logical;
    if (withHandles) {
        Size hs = getDeviceHandleSize();
        r = inflateRect(r, hs.cx, hs.cy);
    }
    invalidateRect(r, true);
}

void HvRoduzCore::invalidateAll() {
    if (windowServices)
        windowServices->invalidateAll();
}

// ----- window services -----

int HvRoduzCore::messageBox(const std::string &text, const std::string &caption, uint32_t flags) {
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
    currentIcon = nullptr;
    menuIcon = nullptr;
    showSelection = true;
    if (windowServices)
        windowServices->setCaption(getTitle());
    updateView();
    syncGridSettings(false);
}

void HvRoduzCore::updateView() {
    if (windowServices && windowServices->hasScroller())
        windowServices->updateScrollRange();
}

void HvRoduzCore::observeSubject(Subject *subject) {
    if (observerRef)
        observerRef->setSubject(subject);
}

void HvRoduzCore::subjectUpdate(UpdateData *data) {
    if (data->getKind() == UpdateData::kGoingAway)
        delete this;
}

void HvRoduzCore::zoomToFit() {
    zoom(nullptr);
    invalidateAll();
}

void HvRoduzCore::sizeChanged(int32_t sizeType, Size) {
    if (sizeType == 1)
        return;
    bool saved = getSubjectChangedFlag();
    updateView();
    if (pageMode) {
        refreshPage();
        invalidateAll();
    }
    setSubjectChangedFlag(saved);
}

int HvRoduzCore::undo() { return ChangeManager::instance()->undo(); }
bool HvRoduzCore::canUndo() const { return ChangeManager::instance()->canUndo(); }
int HvRoduzCore::redo() { return ChangeManager::instance()->redo(); }
bool HvRoduzCore::canRedo() const { return ChangeManager::instance()->canRedo(); }

// ----- grid and page -----

void HvRoduzCore::setGridSize(int32_t x, int32_t y) { gridSize = Size{x, y}; }

void HvRoduzCore::syncGridSettings(bool store) {
    if (store)
        return;
    gridSize = Size{0, 0};
    gridSnap = false;
    gridVisible = false;
}

void HvRoduzCore::snapToGrid(Point &point) const {
    if (gridSize.cx == 0 || !getSnapToGrid())
        return;
    point.x = snapValue(point.x, gridSize.cx);
    point.y = snapValue(point.y, gridSize.cy);
}

void HvRoduzCore::setMinimumPageSize(int32_t width, int32_t height) {
    minPageSize = Size{width, height};
}

void HvRoduzCore::setPageSize(int32_t width, int32_t height, bool refresh) {
    pageMode = true;
    pageRect = Rect{0, 0, width, height};
    pageAutoRefresh = refresh;
    if (refresh)
        refreshPage();
}

void HvRoduzCore::refreshPage() { setPageRect(pageRect, true); }

void HvRoduzCore::setPageRect(Rect r, bool moveToOrigin) {
    if (moveToOrigin)
        r = offsetRect(r, -r.left, -r.top);
    if (r.width() < minPageSize.cx)
        r.right = r.left + minPageSize.cx;
    if (r.height() < minPageSize.cy)
        r.bottom = r.top + minPageSize.cy;
    pageRect = r;
    if (moveToOrigin)
        updateView();
    invalidateAll();
}

void HvRoduzCore::setViewOrigin(platform::Canvas &dc) {
    if (!pageMode)
        return;
    Rect bounds = pageRect;
    computeIconBounds(bounds);
    int32_t mx = 20 + std::max({0, -bounds.left, bounds.right - pageRect.right});
    int32_t my = 20 + std::max({0, -bounds.top, bounds.bottom - pageRect.bottom});
    Size client = windowServices ? windowServices->clientSize() : Size{};
    int32_t totalW = pageRect.width() + 2 * mx, totalH = pageRect.height() + 2 * my;
    Point org{pageRect.left - mx, pageRect.top - my};
    if (totalW <= client.cx)
        org.x -= (client.cx - totalW) / 2;
    if (totalH <= client.cy)
        org.y -= (client.cy - totalH) / 2;
    viewOrigin = org;
    dc.setOrigin(Point{-org.x, -org.y});
}

uint8_t HvRoduzCore::pageEdgeAt(Point point) {
    if (!pageMode || iconAt(point) || contains(pageRect, point))
        return 0;
    if (!contains(inflateRect(pageRect, edgeBand, edgeBand), point))
        return 0;
    uint8_t bits = 0;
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

HvMenu *HvRoduzCore::createContextMenu() {
    delete contextMenu;
    contextMenu = new HvMenu();
    return contextMenu;
}

bool HvRoduzCore::trackContextMenu(Point logical, bool rightButton) {
    return windowServices && contextMenu &&
           windowServices->trackContextMenu(*contextMenu, logical, rightButton);
}

void HvRoduzCore::doMenuCommand(HvMenu *menu, int32_t x, int32_t y) {
    doCommand(menu->getContextManager()->getLastMenuId(), x, y);
}

void HvRoduzCore::contextCommand(int32_t menuId) {
    if (!contextMenu)
        return;
    setShowSelection(false);
    contextMenu->getContextManager()->setLastMenuId(menuId);
    if (menuIcon) {
        Rect remembered = menuIcon->roduzRect();
        int result = menuIcon->doMenuCommand(this, contextMenu);
        if (result == Icon::kCommandIconGone)
            menuIcon = nullptr;
        else if (result == Icon::kCommandChanged)
            invalidateLogicalRect(remembered, true);
    } else {
        doMenuCommand(contextMenu, downPoint.x, downPoint.y);
    }
    setShowSelection(true);
}

// ----- drag to roduz windows -----

void HvRoduzCore::beginDrag(Icon *icon) {
    delete dragData;
    dragData = new DragData(icon);
}

void HvRoduzCore::endDrag() {
    delete dragData;
    dragData = nullptr;
}

Size HvRoduzCore::getDragSize(DragData *data) const {
    Icon *payload = data->getPayload();
    if (!payload)
        return Size{};
    Rect r = payload->getRect();
    return Size{r.width(), r.height()};
}

void HvRoduzCore::dragCanAccept(DragData *data) { data->accepted = false; }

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

void HvRoduzCore::dragMove(Point device) {
    if (!dragData->getPayload()) {
        // The dragged icon is gone: nothing can be dropped any more.
        setStockCursor(StockCursor::No);
        return;
    }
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
    if (!dragData)
        return;
    dragData->targetWindow = target;
    if (dragData->accepted)
        setCursor(dragData->cursor);
    else
        setStockCursor(StockCursor::No);
}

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

// ----- clipboard -----

namespace {

// Keeps the selection locked for a scope, also when reading the clipboard throws.
class SelectionLock {
public:
    explicit SelectionLock(IconManager &selection) : selection(selection) {
        selection.lockSelection();
    }
    ~SelectionLock() { selection.unlockSelection(); }
    SelectionLock(const SelectionLock &) = delete;
    SelectionLock &operator=(const SelectionLock &) = delete;

private:
    IconManager &selection;
};

} // namespace

void HvRoduzCore::copyOrCut(int32_t mode) {
    if (mode == kClipboardCut || mode == kClipboardCopy) {
        std::vector<uint8_t> stream;
        try {
            auto *memory = new MemoryOutputStream();
            ObjOutputStream out(memory, ClipboardPayload::kFileId, ClipboardPayload::kVersion);
            out << static_cast<uint16_t>(selection.size());
            std::vector<Icon *> selected(selection.begin(), selection.end());
            for (Icon *icon : selected) {
                Subject *subject = icon->getSubject();
                out.writeObject(subject ? static_cast<Pobject *>(subject) : icon);
            }
            stream = memory->takeBytes();
        } catch (const TrovException &e) {
            // Nothing reached the clipboard, so a cut keeps its icons.
            messageBox(e.what(), "", 0);
            return;
        }
        const std::vector<uint8_t> block = ClipboardPayload::wrap(stream);
        if (!windowServices ||
            !windowServices->putClipboard(ClipboardPayload::kFormatName, block)) {
            messageBox("Could not open clipboard", "", 0);
            return;
        }
        if (mode == kClipboardCopy)
            return;
    }
    while (!selection.empty()) {
        const size_t before = selection.size();
        Icon *icon = selection.front();
        currentIcon = icon;
        selection.setSelection(icon, false);
        // An icon the view may not delete (an effect bar) only leaves the selection; the
        // others are still removed.
        if (icon->canDeleteFromView()) {
            icon->removingFromView();
            detachIcon(icon);
        }
        currentIcon = nullptr;
        invalidateAll();
        if (selection.size() >= before)
            break;
    }
}

bool HvRoduzCore::enablePaste() const {
    return windowServices && windowServices->clipboardHolds(ClipboardPayload::kFormatName);
}

void HvRoduzCore::paste() {
    std::vector<uint8_t> block;
    if (!windowServices || !windowServices->getClipboard(ClipboardPayload::kFormatName, block))
        return;
    selection.deselectAll();
    std::vector<uint8_t> stream;
    if (!ClipboardPayload::unwrap(block, stream)) {
        messageBox("input stream fail", "", 0);
        return;
    }
    ObjInputStream in(new MemoryInputStream(std::move(stream)), ClipboardPayload::kFileId);
    if (!in.isOk()) {
        messageBox("input stream fail", "", 0);
        return;
    }
    // Objects that are neither icons nor subjects: bad data, deleted once at the end (a
    // stream may refer to one twice).
    std::set<Pobject *> strays;
    // Subjects offered to addPastedSubject in order, and those it took.
    std::vector<Subject *> offered;
    std::set<Subject *> taken;
    std::vector<Icon *> added;
    {
        SelectionLock lock(selection);
        try {
            uint16_t count = 0;
            in >> count;
            for (uint16_t i = 0; i < count && in.getStream()->isOk(); ++i) {
                Pobject *object = in.readObject();
                if (!object)
                    continue;
                if (auto *icon = dynamic_cast<Icon *>(object)) {
                    if (holdsIcon(icon) || inSelection(selection, icon))
                        continue; // a second reference to an icon already added
                    icon->setRoduz(this);
                    icons->push_back(icon);
                    icon->postLoad();
                    selection.setSelection(icon, true);
                    added.push_back(icon);
                } else if (auto *subject = dynamic_cast<Subject *>(object)) {
                    offered.push_back(subject);
                    if (addPastedSubject(subject))
                        taken.insert(subject);
                } else {
                    strays.insert(object);
                }
            }
        } catch (const TrovException &e) {
            messageBox(std::string("input stream fail: ") + e.what(), "", 0);
        }
    }
    for (Pobject *object : strays)
        delete object;
    // Nobody owns the subjects the roduz did not take, unless a pasted icon shows them.
    std::set<Subject *> ended;
    for (Subject *subject : offered) {
        if (taken.count(subject) || !ended.insert(subject).second)
            continue;
        const bool shown = std::any_of(added.begin(), added.end(), [&](Icon *icon) {
            return holdsIcon(icon) && icon->getSubject() == subject;
        });
        if (!shown)
            subject->destroy();
    }
    if (!strays.empty())
        messageBox("input stream fail", "", 0);
    invalidateAll();
}

// ----- mouse -----

void HvRoduzCore::deselectPending() {
    if (pendingDeselectIcon) {
        Icon *icon = pendingDeselectIcon;
        pendingDeselectIcon = nullptr;
        HvRoduzCore *owner = icon->getRoduz() ? icon->getRoduz() : this;
        owner->selection.setSelection(icon, false);
    }
}

void HvRoduzCore::selectionFeedback(Point point, uint32_t keyFlags, Point oldOffset,
                                    Point newOffset, int mode) {
    std::vector<Icon *> selected(selection.begin(), selection.end());
    for (Icon *icon : selected) {
        if (!inSelection(selection, icon))
            continue;
        SpaceTranslator translate(feedback, icon->getParent());
        icon->drawDragFeedback(feedback, point, keyFlags, oldOffset.x, oldOffset.y, newOffset.x,
                               newOffset.y, mode);
    }
}

void HvRoduzCore::commitMove(Point point, uint32_t keyFlags) {
    Point oldOffset = minus(lastPoint, downPoint), newOffset = minus(point, downPoint);
    {
        GroupScope group;
        std::vector<Icon *> selected(selection.begin(), selection.end());
        std::vector<Subject *> committed;
        for (Icon *icon : selected) {
            // An icon deleted by an earlier commit has left the selection.
            if (!inSelection(selection, icon))
                continue;
            SpaceTranslator translate(feedback, icon->getParent());
            icon->drawDragFeedback(feedback, point, keyFlags, oldOffset.x, oldOffset.y, newOffset.x,
                                   newOffset.y, Icon::kFeedbackErase);
            if (!inSelection(selection, icon))
                continue;
            Subject *subject = icon->getSubject();
            if (subject &&
                std::find(committed.begin(), committed.end(), subject) != committed.end())
                continue;
            icon->drawDragFeedback(feedback, point, keyFlags, oldOffset.x, oldOffset.y, newOffset.x,
                                   newOffset.y, Icon::kFeedbackCommit);
            if (subject)
                committed.push_back(subject);
        }
    }
    if (freeCanvas)
        updateView();
    deselectPending();
}

void HvRoduzCore::leftButtonDown(const platform::MouseEvent &event) {
    setModifierFlags(event.flags);
    pendingDeselectIcon = nullptr;
    if (!icons)
        return;
    Point point = toLogical(event.point);
    if (mouseTarget) {
        mouseTarget->mouseDown(relativeTo(mouseTarget, point), event.flags);
        return;
    }
    if (!isInsidePage(point) || mouseState == kMouseTracking)
        return;
    moveSizeId = 0;
    setShowSelection(false);
    Icon *first = getFirstSelected();
    currentIcon = first;
    if (first && (first == iconAt(point) || selectionFirst)) {
        Point rel = relativeTo(first, point);
        moveSizeId = first->handleAt(rel.x, rel.y);
        if (moveSizeId == 0) {
            trackMode = kTrackNone;
            if (event.has(platform::kKeyAlt)) {
                SelectionBehaviour::arm(first);
                currentIcon = iconAt(point);
                if (!currentIcon) {
                    SelectionBehaviour::arm(nullptr);
                    currentIcon = iconAt(point);
                }
            } else {
                SelectionBehaviour::arm(nullptr);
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
        if (event.has(platform::kKeyControl) && icon->getSelect())
            pendingDeselectIcon = icon;
        bool wasSelected = icon->getSelect();
        trackMode = uint8_t(icon->mouseDown(rel, event.flags));
        if (trackMode != kTrackNone && currentIcon == icon) {
            mouseState = kMousePressed;
            moveSizeId = icon->handleAt(rel.x, rel.y);
            if (!wasSelected && !(icon->getFlags() & Icon::iconCursorUnselected))
                moveSizeId = 0;
        } else if (currentIcon != icon) {
            // The icon went away while it handled the press.
            trackMode = kTrackNone;
        }
    } else {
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
    downPoint = point;
    lastPoint = point;
}

void HvRoduzCore::mouseMove(const platform::MouseEvent &event) {
    setModifierFlags(event.flags);
    if (!icons)
        return;
    if (dragData) {
        dragMove(event.point);
        return;
    }
    Point point = toLogical(event.point);
    if (mouseTarget) {
        Point rel = relativeTo(mouseTarget, point);
        mouseTarget->mouseHover(rel);
        if (mouseTarget)
            mouseTarget->setCursorAt(rel);
        return;
    }
    if (mouseState == kMousePressed) {
        updateWindow();
        switch (trackMode) {
        case kTrackMoveSize:
            if (event.has(platform::kKeyControl) && currentIcon && !currentIcon->getSelect())
                selection.toggleSelection(currentIcon);
            if (currentIcon)
                setMoveSizeCursor(moveSizeId, currentIcon);
            selectionFeedback(point, event.flags, Point{}, minus(point, downPoint),
                              Icon::kFeedbackDraw);
            break;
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
            selectionFeedback(point, event.flags, minus(lastPoint, downPoint),
                              minus(point, downPoint), Icon::kFeedbackErase | Icon::kFeedbackDraw);
            break;
        case kTrackZoom:
        case kTrackRubberBand:
            feedback.toggleFocusRect(spanned(downPoint, lastPoint));
            rubberBand = spanned(downPoint, point);
            feedback.toggleFocusRect(rubberBand);
            break;
        case kTrackBackground: {
            Point d = minus(point, lastPoint);
            backgroundDrag(d.x, d.y);
            break;
        }
        case kTrackPageEdge:
            feedback.toggleFocusRect(pageDragRect.normalized());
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
    if (mouseState != kMouseIdle && windowServices)
        windowServices->captureMouse();
    lastPoint = point;
}

void HvRoduzCore::leftButtonUp(const platform::MouseEvent &event) {
    setModifierFlags(event.flags);
    if (mouseState != kMouseIdle && windowServices)
        windowServices->releaseMouse();
    if (!icons)
        return;
    Point point = toLogical(event.point);
    if (mouseTarget) {
        mouseTarget->click(relativeTo(mouseTarget, point), event.flags);
        return;
    }
    currentIcon = getFirstSelected();
    if (currentIcon)
        currentIcon->click(relativeTo(currentIcon, point), event.flags);
    if (mouseState == kMousePressed) {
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
    lastPoint = point;
    trackMode = kTrackNone;
    mouseState = kMouseIdle;
    // Whatever feedback an icon left behind ends with the operation.
    feedback.clear();
    setShowSelection(true);
}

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
    if (!icons || event.has(platform::kKeyAlt))
        return;
    Point point = toLogical(event.point);
    if (!isInsidePage(point))
        return;
    SelectionBehaviour::arm(nullptr);
    Icon *previous = currentIcon;
    currentIcon = iconAt(point);
    if (currentIcon != previous && previous)
        setShowSelection(false);
    bool showAgain = false;
    if (currentIcon) {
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

void HvRoduzCore::backgroundDoubleClick() {
    Rect r{0, 0, 0, 0};
    computeIconBounds(r);
    r = inflateRect(r, r.width() * 5 / 100, r.height() * 5 / 100);
    zoom(&r);
}

void HvRoduzCore::rightButtonDown(const platform::MouseEvent &event) {
    setModifierFlags(event.flags);
    if (!icons || mouseState != kMouseIdle)
        return;
    Point point = toLogical(event.point);
    downPoint = point;
    setShowSelection(false);
    Icon *first = getFirstSelected();
    Icon *chosen = nullptr;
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
        if (menuIcon == icon)
            icon->contextMenuClosed();
    } else {
        show = buildContextMenu(contextMenu, downPoint.x, downPoint.y) != 0;
    }
    if (show)
        trackContextMenu(point, true);
    setShowSelection(true);
}

void HvRoduzCore::rightButtonUp(const platform::MouseEvent &event) {
    setModifierFlags(event.flags);
    toLogical(event.point);
}

// ----- keys -----

void HvRoduzCore::keyPressed(const platform::KeyEvent &event) {
    setModifierFlags(event.flags);
    int32_t dx = 0, dy = 0;
    Size step = gridSize.cx != 0 ? gridSize : Size{1, 1};
    switch (event.keyCode) {
    case platform::kKeyTab: {
        setShowSelection(false);
        currentIcon = getFirstSelected();
        selection.deselectAll();
        int index = currentIcon ? icons->indexOf(currentIcon) : -1;
        if (index >= 0) {
            size_t next = size_t(index) + 1 < icons->size() ? size_t(index) + 1 : 0;
            selection.setSelection((*icons)[next], true);
        }
        setShowSelection(true);
        return;
    }
    case platform::kKeyLeft:
        dx = -step.cx;
        break;
    case platform::kKeyUp:
        dy = -step.cy;
        break;
    case platform::kKeyRight:
        dx = step.cx;
        break;
    case platform::kKeyDown:
        dy = step.cy;
        break;
    default:
        return;
    }
    // Only icons free to move along the key's axis take part, as in a drag. A press that moves
    // nothing opens no change group: opening one empties the redo stack.
    std::vector<Icon *> moving;
    for (Icon *icon : selection) {
        int32_t mx = dx, my = dy;
        icon->constrainMove(mx, my);
        if (mx != 0 || my != 0)
            moving.push_back(icon);
    }
    if (moving.empty())
        return;
    setShowSelection(false);
    {
        // A key moves; it never resizes by the handle of the last mouse operation.
        PlainMoveScope plainMove;
        // Everything one key press moves is one undo step.
        GroupScope group;
        for (size_t i = moving.size(); i-- > 0;) {
            if (inSelection(selection, moving[i]))
                moving[i]->moveBy(dx, dy, true, true);
        }
    }
    setShowSelection(true);
}
