#pragma once
// The selection of one roduz: the selected icons in the order they were selected (not owned).
// An icon is in the list exactly when its selected flag is set. Updates nest; the roduz hears
// of a change once, when the outermost update ends. While locked, deselectAll is ignored.

#include <cstdint>
#include <vector>

class HvRoduzCore;
class Icon;

class IconManager : public std::vector<Icon *> {
public:
    explicit IconManager(HvRoduzCore *owner);
    virtual ~IconManager();
    IconManager(const IconManager &) = delete;
    IconManager &operator=(const IconManager &) = delete;

    virtual void beginUpdate();
    // The owner's selectionChanged when the outermost update ends.
    virtual void endUpdate();
    virtual uint32_t getClipboardFormat() const { return clipboardFormat; }
    // Selects every listed icon that is active.
    virtual void selectIcons(const std::vector<Icon *> &icons);
    // Deselects every selected icon not in the keep list; nothing while locked.
    virtual void deselectAll(const std::vector<Icon *> *keep = nullptr);
    // Selects or deselects a selectable icon; answers the previous state. Only a visible,
    // active icon is selected; deselecting always works, and deselecting a group deselects
    // its children too.
    virtual bool setSelection(Icon *icon, bool state);
    // The first lock clears the selection.
    virtual void lockSelection();
    virtual void unlockSelection();
    virtual bool isSelectionLocked() const { return lockCount != 0; }
    virtual void hideIcon(Icon *icon, bool keepSelection);
    virtual bool toggleSelection(Icon *icon);
    virtual bool anySelectedCopyable() const;

    // Takes an icon that is being deleted out of the list without calling it.
    void forget(Icon *icon);
    HvRoduzCore *getOwner() const { return owner; }
    void setClipboardFormat(uint32_t format) { clipboardFormat = format; }

private:
    uint32_t clipboardFormat = 0;
    int32_t updateDepth = 0;
    int32_t lockCount = 0;
    HvRoduzCore *owner;
};

// The only element of a selection that holds exactly one, else null.
Icon *singleSelectedIcon(const std::vector<Icon *> &selection);
