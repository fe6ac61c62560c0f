#pragma once
// One entry of an HvMenu (HvMenuOption: a leaf with a command). Owner-drawn entries are
// measured and drawn by the entry itself; the studio creates none.

#include <cstdint>
#include <string>

class HvMenu;
class HvMenuContextMgr;

class HvMenuItem {
public:
    HvMenuItem(const std::string &text, HvMenu *parentMenu, int32_t imageIndex);
    virtual ~HvMenuItem();
    HvMenuItem(const HvMenuItem &) = delete;
    HvMenuItem &operator=(const HvMenuItem &) = delete;

    // Owner-drawn entries are not drawn by this system's windows: no-ops kept for the layout.
    virtual void drawItem();
    virtual void measureItem();
    // The parent menu's manager; an entry without a parent is a programming error.
    virtual HvMenuContextMgr *getContextManager() const;
    virtual std::string getText() const { return text; }

    bool isOwnerDrawn() const { return ownerDrawn; }
    void setOwnerDrawn(bool on) { ownerDrawn = on; }
    int32_t getImageIndex() const { return imageIndex; }
    HvMenu *getParentMenu() const { return parentMenu; }

protected:
    bool ownerDrawn = false;
    std::string text;
    int32_t imageIndex = -1;
    HvMenu *parentMenu = nullptr;
};

class HvMenuOption : public HvMenuItem {
public:
    using HvMenuItem::HvMenuItem;
};
