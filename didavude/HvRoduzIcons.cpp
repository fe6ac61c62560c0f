// HvRoduzCore: the icon list in z-order, hit testing, bounds and the selection commands.
#include "didavude/HvRoduzCore.h"

#include "didavude/Icon.h"
#include "didavude/IconGroup.h"
#include "didavude/RoduzHelpers.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using platform::Point;
using platform::Rect;
using platform::Size;
using roduzhelpers::intersects;

namespace {

// The smallest rectangle holding both, taken edge by edge with no test for empty input, so a
// starting rectangle passed in always takes part in the result.
Rect unite(const Rect &a, const Rect &b) {
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

} // namespace

// ----- icon list -----

bool HvRoduzCore::addIcon(Icon *icon, bool select) {
    // The end of the list is the top of the z-order. A core without window services only records
    // the icon and never selects, invalidates or updates the view.
    icons->push_back(icon);
    if (!windowServices)
        return true;
    if (select && icon->isActive()) {
        // Drawing of the selection is off while the selection is replaced by this icon alone, then
        // turned back on through the field.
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
    // Cleared even when the removal is refused below.
    currentIcon = nullptr;
    if (!icon->isHeldByOwner()) {
        // An icon that neither its group nor this roduz holds belongs to somebody else.
        messageBox("Not detached", "", 0);
        return;
    }
    // Invalidated while the icon still has its rectangle, and deselected so the selection keeps no
    // pointer to the deleted icon.
    icon->invalidate();
    selection.setSelection(icon, false);
    if (IconGroup *parent = icon->getParent())
        parent->getChildIcons()->remove(icon);
    else
        icons->remove(icon);
    // The icon hears it is detached before it is deleted.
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
        // Success is judged by the top-level count. In the base, detachSubjectIcons does nothing,
        // so a top-level icon with a subject leaves the count unchanged and gets the message.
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
    // The new owning list is stored before the old one, with its icons, is deleted.
    list = new HvVector<Icon *>(true);
    delete ending;
}

void HvRoduzCore::moveIconToTop(Icon *icon) {
    // Only a top-level icon is moved; one found nowhere in the list is just invalidated.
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
    // Loops over a copy of the selection. Each selected icon goes on top in selection order, so
    // the last one ends topmost.
    std::vector<Icon *> selected(selection.begin(), selection.end());
    for (Icon *icon : selected) {
        currentIcon = icon;
        moveIconToTop(icon);
    }
}

void HvRoduzCore::moveSelectionToBottom() {
    // Each goes to index 0, so the order reverses: a selection [A, B] ends as B, A at the bottom.
    std::vector<Icon *> selected(selection.begin(), selection.end());
    for (Icon *icon : selected) {
        currentIcon = icon;
        moveIconToBottom(icon);
    }
}

void HvRoduzCore::selectAll() {
    // The update bracket makes selectionChanged run once, at endUpdate.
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
    // std::sort is not stable, so icons with equal sort keys may change their relative order.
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
    // Only icons later in the list, drawn above it, count; an icon that is not top-level is never
    // overlapped.
    for (size_t i = size_t(index) + 1; i < icons->size(); ++i) {
        if (intersects((*icons)[i]->getRect(), r))
            return true;
    }
    return false;
}

Icon *HvRoduzCore::iconAt(Point point) {
    if (!icons)
        return nullptr;
    // Searches from the top down and skips inactive icons, so the topmost hit wins; hitTest may
    // return a child.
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
    // Left and top are dropped. An icon at (50, 60, 200, 90) unites with (0, 0, 40, 40) to give an
    // extent of 200 by 90.
    return Size{r.right, r.bottom};
}

bool HvRoduzCore::isInsidePage(Point point) const {
    // A free canvas has no edge, so every point is inside.
    if (freeCanvas)
        return true;
    Size extent = getExtent();
    return point.x >= 0 && point.x < extent.cx && point.y >= 0 && point.y < extent.cy;
}

void HvRoduzCore::attachAllIcons() {
    for (Icon *icon : *icons) {
        // The roduz is set before postLoad runs for that icon.
        icon->setRoduz(this);
        icon->postLoad();
    }
}

void HvRoduzCore::refreshAllIcons() {
    for (Icon *icon : *icons)
        icon->refresh();
}

void HvRoduzCore::dump(std::ostream &out, int depth) const {
    // Two spaces per level; a negative depth counts as zero.
    out << std::string(size_t(std::max(depth, 0)) * 2, ' ') << "HvRoduzCore:\n";
    if (!icons)
        return;
    for (Icon *icon : *icons)
        icon->dump(out, depth + 1);
}

void HvRoduzCore::dumpToFile(const std::string &path) const {
    // An empty path or a file that fails to open writes nothing.
    if (path.empty())
        return;
    std::ofstream out(path);
    if (out)
        dump(out, 0);
}
