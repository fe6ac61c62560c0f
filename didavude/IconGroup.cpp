/*
 * Implements a group icon whose children live in its local space. Painting shifts the canvas
 * origin by the group's top-left corner, and hit testing and rubber-band selection shift the point
 * or rectangle the same way before recursing into the children. The child list is created on first
 * addChild or replaced by read, and destroyChildren deletes it. addChild and removeChild keep the
 * roduz's selection and the group's bounds in step, and recalcBounds climbs to the parents.
 * updateDepth holds autoSort sorting back until the outermost update level closes.
 */
#include "didavude/IconGroup.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/IconManager.h"
#include "didavude/RoduzHelpers.h"
#include "model/Subject.h"
#include "platform/Canvas.h"
#include "trov/Container.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>
#include <vector>

using platform::Point;
using platform::Rect;
using roduzhelpers::intersects;
using roduzhelpers::offsetRect;

IconGroup::IconGroup(HvRoduzCore *roduz, IconGroup *parent) : Icon(roduz, parent) {}

IconGroup::IconGroup(HvRoduzCore *roduz, const Rect &rect, IconGroup *parent)
    : Icon(roduz, rect, parent) {}

IconGroup::IconGroup(ObjInputStream &in) : Icon(in) {}

IconGroup::~IconGroup() { destroyChildren(); }

// Record: the icon record; updateDepth (16-bit signed); the children (container).
void IconGroup::write(ObjOutputStream &out) const {
    Icon::write(out);
    out << updateDepth;
    writeContainer(out, childIcons);
}

void IconGroup::read(ObjInputStream &in) {
    Icon::read(in);
    // autoSort is not part of the record, so a loaded group starts without automatic sorting.
    autoSort = false;
    in >> updateDepth;
    // Any existing children are destroyed first, so reading into a populated group replaces its
    // children instead of appending to them.
    destroyChildren();
    childIcons = new HvVector<Icon *>(true);
    readContainer(in, childIcons);
}

void IconGroup::destroyChildren() {
    if (!childIcons)
        return;
    // Cleared first, so a child's destructor that reaches back into the group finds no list.
    HvVector<Icon *> *ending = childIcons;
    childIcons = nullptr;
    delete ending;
}

void IconGroup::sortChildren() {
    if (!childIcons)
        return;
    for (Icon *child : *childIcons)
        child->sortChildren();
    // Children are sorted depth-first; the stable sort keeps list order among equal keys (the base
    // key is always 0), and the result is written back into the same list object.
    std::vector<Icon *> sorted(childIcons->begin(), childIcons->end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](Icon *a, Icon *b) { return a->getSortKey() < b->getSortKey(); });
    for (size_t i = 0; i < sorted.size(); ++i)
        (*childIcons)[i] = sorted[i];
}

void IconGroup::postLoad() {
    if (!childIcons)
        return;
    for (Icon *child : *childIcons)
        child->postLoad();
}

Icon *IconGroup::hitTest(Point point) {
    if (!isActive())
        return nullptr;
    // Children's rectangles are relative to the group, so a group at (50, 50) tests the point (60,
    // 70) against its children as (10, 20).
    Point local{point.x - rect.left, point.y - rect.top};
    Icon *hit = nullptr;
    bool hasChildren = childIcons && !childIcons->empty();
    bool anyActive = false;
    if (childIcons) {
        // Walks from the last child to the first, so the child painted on top wins.
        for (size_t i = childIcons->size(); i-- > 0;) {
            Icon *child = (*childIcons)[i];
            if (!child->isActive())
                continue;
            anyActive = true;
            if ((hit = child->hitTest(local)) != nullptr)
                break;
        }
    }
    // With Alt down a child hit always wins; an unselected group with active children is
    // transparent in its empty space.
    if (HvRoduzCore::isAltDown()) {
        if (hit)
            return hit;
        if (hasChildren && !selected && anyActive)
            return nullptr;
        return Icon::hitTest(point);
    }
    if (hit) {
        // Without Alt, a selected group answers for its children when the roduz's selectionFirst
        // is set.
        if (selected && roduz && roduz->selectionFirst)
            return this;
        return hit;
    }
    // Empty space in an unselected group with active children falls through unless the group has
    // iconSolidGroup.
    if (hasChildren && !selected && anyActive && !(getFlags() & iconSolidGroup))
        return nullptr;
    return Icon::hitTest(point);
}

void IconGroup::paint(platform::Canvas &dc, const Rect &clip, bool flag) {
    if (contentsShown == 0 || !childIcons || childIcons->empty())
        return;
    // The clip is moved into local space to match the children's rectangles; childIcons is checked
    // on every pass, so a list destroyed during painting ends the loop.
    Point saved = dc.offsetOrigin(rect.left, rect.top);
    Rect local = offsetRect(clip, -rect.left, -rect.top);
    for (size_t i = 0; childIcons && i < childIcons->size(); ++i) {
        Icon *child = (*childIcons)[i];
        if (child->isVisible() && intersects(child->getRect(), local))
            child->paint(dc, local, flag);
    }
    dc.setOrigin(saved);
}

bool IconGroup::setSelect(bool on) {
    if (on && childIcons && roduz) {
        // Iterates a copy so setSelection runs without walking the live list.
        std::vector<Icon *> children(childIcons->begin(), childIcons->end());
        for (Icon *child : children) {
            if (child->getSelect())
                roduz->selection.setSelection(child, false);
        }
    }
    return Icon::setSelect(on);
}

Icon *IconGroup::selectIfInRect(const Rect &r) {
    // The mask is iconSelectable, iconHasContextMenu, iconDoubleClickAction and iconClickable.
    if ((getFlags() & 0x0C28) != 0) {
        Rect mine = getRect();
        if (!mine.isEmpty()) {
            Rect u{std::min(mine.left, r.left), std::min(mine.top, r.top),
                   std::max(mine.right, r.right), std::max(mine.bottom, r.bottom)};
            // The union equals r only when the group's rectangle lies wholly inside r; then the
            // group is selected whole instead of its children.
            if (u == r)
                return Icon::selectIfInRect(r);
        }
    }
    if (!childIcons || childIcons->empty() || !intersects(getRect(), r))
        return nullptr;
    Rect local = offsetRect(r, -rect.left, -rect.top);
    // Of the children that answer, only the last one is returned.
    Icon *last = nullptr;
    for (size_t i = 0; childIcons && i < childIcons->size(); ++i) {
        if (Icon *answer = (*childIcons)[i]->selectIfInRect(local))
            last = answer;
    }
    return last;
}

void IconGroup::setActive(bool on) {
    // Turning the group off leaves the children's own flags unchanged; hitTest skips them anyway
    // through the group's isActive.
    if (on && childrenActive() && childIcons) {
        for (Icon *child : *childIcons)
            child->setActive(true);
    }
    Icon::setActive(on);
}

void IconGroup::dump(std::ostream &out, int level) const {
    Icon::dump(out, level);
    if (!childIcons)
        return;
    for (Icon *child : *childIcons)
        child->dump(out, level + 1);
}

void IconGroup::addChild(Icon *child, bool selectOnly, int32_t index) {
    if (!childIcons)
        childIcons = new HvVector<Icon *>(true);
    // While the selection is hidden, everything is deselected; then only the new child is
    // selected, and it is shown again after the child is in place.
    bool selectIt = selectOnly && child->isActive() && roduz;
    if (selectIt) {
        roduz->setShowSelection(false);
        roduz->selection.deselectAll();
    }
    // Casting to unsigned makes any negative index, not only -1, append.
    if (index == -1 || uint32_t(index) >= childIcons->size())
        childIcons->push_back(child);
    else
        childIcons->insert(size_t(index), child);
    child->setParent(this);
    recalcBounds();
    if (selectIt) {
        roduz->selection.setSelection(child, true);
        roduz->setShowSelection(true);
    }
    if (updateDepth == 0 && autoSort)
        sortChildren();
}

void IconGroup::detachChild(Icon *child) {
    size_t before = childCount();
    if (Subject *subject = child->getSubject())
        detachChildOfSubject(subject);
    else
        removeChild(child);
    // The base detachChildOfSubject does nothing, so in a plain group a child with a subject stays
    // and produces the message.
    if (childCount() == before && roduz)
        roduz->messageBox("Not detached", "", 0);
    recalcBounds();
}

void IconGroup::removeChild(Icon *child) {
    if (!childIcons || !childIcons->contains(child))
        return;
    // The old area is invalidated and the child deselected before it is deleted, so neither the
    // repaint nor the selection refers to a deleted icon.
    invalidate();
    if (roduz)
        roduz->selection.setSelection(child, false);
    childIcons->remove(child);
    child->detached();
    delete child;
}

bool IconGroup::recalcBounds() {
    if (!fitsChildren())
        return false;
    // A zero rectangle means "nothing yet", so a child whose rectangle is exactly (0, 0, 0, 0) is
    // ignored. With children (0, 0, 10, 10) and (20, 5, 30, 40) in a group at (100, 100), the
    // union (0, 0, 30, 40) becomes (100, 100, 130, 140).
    Rect u{0, 0, 0, 0};
    const Rect zero{0, 0, 0, 0};
    if (childIcons) {
        for (Icon *child : *childIcons) {
            Rect r = child->getRect();
            if (u == zero)
                u = r;
            else
                u = Rect{std::min(u.left, r.left), std::min(u.top, r.top),
                         std::max(u.right, r.right), std::max(u.bottom, r.bottom)};
        }
    }
    u = offsetRect(u, rect.left, rect.top);
    if (u == rect)
        return false;
    // Invalidating before and after repaints both the old and the new area.
    invalidate();
    rect = u;
    invalidate();
    if (parent)
        parent->recalcBounds();
    return true;
}

Point IconGroup::getOrigin() const {
    // Sums the top-left corners up the parent chain.
    Point o{rect.left, rect.top};
    if (parent) {
        Point p = parent->getOrigin();
        o.x += p.x;
        o.y += p.y;
    }
    return o;
}

void IconGroup::beginUpdate(bool open) {
    updateDepth = int16_t(updateDepth + (open ? 1 : -1));
    if (updateDepth == 0 && autoSort)
        sortChildren();
}

void IconGroup::propagateRoduz(HvRoduzCore *core) {
    if (!childIcons)
        return;
    // Reaches only the direct children; setRoduzDeep also sets the group's own roduz.
    for (Icon *child : *childIcons)
        child->setRoduz(core);
}

void IconGroup::setRoduzDeep(HvRoduzCore *core) {
    setRoduz(core);
    propagateRoduz(core);
}
