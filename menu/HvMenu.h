#pragma once
// A context menu or sub-menu built for one right click. A root menu (no parent) owns its
// context manager; a sub-menu shares its parent's. The entries are owned.

#include "menu/HvMenuItem.h"
#include "menu/PlatformMenu.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class HvMenuContextMgr;

class HvMenu : public HvMenuItem {
public:
    explicit HvMenu(const std::string &text = "", HvMenu *parent = nullptr,
                    int32_t imageIndex = -1);
    ~HvMenu() override;

    HvMenuContextMgr *getContextManager() const override { return contextManager; }

    virtual PlatformMenu &getHandle() { return platformMenu; }
    virtual PlatformMenu &getPlatformMenu() { return platformMenu; }
    // Adds an entry registered under the current context; its menu id comes from the manager.
    // Owner-drawn unless the image index is -1 and the flags lack the owner-draw flag.
    virtual bool addItem(const std::string &text, int32_t itemId, uint32_t flags = 0,
                         int32_t imageIndex = -1);
    virtual void addSeparator();
    // A new sub-menu sharing this menu's manager; not part of the menu until appended.
    virtual HvMenu *addSubMenu(const std::string &text, uint32_t flags = 0,
                               int32_t imageIndex = -1);
    virtual void appendSubMenu(HvMenu *entry);
    // With a parent: takes its manager without owning it; without: makes and owns one.
    virtual void attachToParent(HvMenu *parent);

    const std::vector<HvMenuItem *> &getEntries() const { return entries; }

private:
    PlatformMenu platformMenu;
    bool ownsContextManager = false;
    HvMenuContextMgr *contextManager = nullptr;
    std::vector<HvMenuItem *> entries;
};
