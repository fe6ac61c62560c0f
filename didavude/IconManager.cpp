/*
 * Keeps the selection list and each icon's selected flag in step. Selecting and deselecting run
 * inside an Update scope, whose nesting depth lets the owner's selectionChanged fire once, when
 * the outermost scope closes. deselectAll rebuilds the list wholesale and does nothing while a
 * lock is held. forget drops a deleted icon with no notice.
 */
#include "didavude/IconManager.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/Icon.h"
#include "didavude/IconGroup.h"
#include "platform/Assert.h"

#include <algorithm>

namespace {

// Opens an update for a scope.
class Update {
public:
    explicit Update(IconManager &manager) : manager(manager) { manager.beginUpdate(); }
    ~Update() { manager.endUpdate(); }
    Update(const Update &) = delete;
    Update &operator=(const Update &) = delete;

private:
    IconManager &manager;
};

} // namespace

IconManager::IconManager(HvRoduzCore *owner) : owner(owner) {}

IconManager::~IconManager() = default;

void IconManager::beginUpdate() { ++updateDepth; }

void IconManager::endUpdate() {
    if (--updateDepth == 0 && owner)
        owner->selectionChanged();
}

void IconManager::selectIcons(const std::vector<Icon *> &icons) {
    // The nested setSelection calls each open their own Update, so across the loop the depth goes
    // 1, 2, 1, 2, ... and the owner hears once, at the end.
    Update update(*this);
    for (Icon *icon : icons) {
        if (icon && icon->isActive())
            setSelection(icon, true);
    }
}

void IconManager::deselectAll(const std::vector<Icon *> *keep) {
    if (isSelectionLocked())
        return;
    Update update(*this);
    std::vector<Icon *> kept;
    // Kept icons keep their flag set and are written back in their selection order, so the list
    // and the flags still agree.
    std::vector<Icon *> selected(begin(), end());
    for (Icon *icon : selected) {
        if (keep && std::find(keep->begin(), keep->end(), icon) != keep->end()) {
            kept.push_back(icon);
            continue;
        }
        icon->invalidate();
        icon->setSelect(false);
    }
    assign(kept.begin(), kept.end());
}

bool IconManager::setSelection(Icon *icon, bool state) {
    // The scope is open even on the early return below, so the owner is told of a change for an
    // unselectable icon too.
    Update update(*this);
    bool previous = icon->getSelect();
    if (!(icon->getFlags() & Icon::iconSelectable))
        return previous;
    if (previous != state && (state ? icon->isActive() : true)) {
        icon->setSelect(state);
        if (state) {
            push_back(icon);
        } else {
            auto it = std::find(begin(), end(), icon);
            if (it != end())
                erase(it);
        }
    }
    // The child walk runs even when the group itself was already deselected.
    if (!state) {
        if (auto *group = dynamic_cast<IconGroup *>(icon)) {
            if (HvVector<Icon *> *children = group->getChildIcons()) {
                std::vector<Icon *> list(children->begin(), children->end());
                for (Icon *child : list)
                    setSelection(child, false);
            }
        }
    }
    return previous;
}

void IconManager::lockSelection() {
    // Clears before counting, because once lockCount is nonzero deselectAll returns at once.
    if (lockCount == 0)
        deselectAll();
    ++lockCount;
}

void IconManager::unlockSelection() { --lockCount; }

void IconManager::hideIcon(Icon *icon, bool keepSelection) {
    if (!keepSelection)
        deselectAll();
    icon->setVisible(false);
}

bool IconManager::toggleSelection(Icon *icon) {
    HV_ASSERT(icon != nullptr, "AnIcon != 0", "didavude\\iconman");
    setSelection(icon, !icon->getSelect());
    return icon->getSelect();
}

bool IconManager::anySelectedCopyable() const {
    return std::any_of(begin(), end(), [](Icon *icon) { return icon->isCopyable(); });
}

void IconManager::forget(Icon *icon) {
    auto it = std::find(begin(), end(), icon);
    if (it != end())
        erase(it);
}

Icon *singleSelectedIcon(const std::vector<Icon *> &selection) {
    return selection.size() == 1 ? selection.front() : nullptr;
}
