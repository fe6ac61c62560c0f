/*
 * Keeps named contexts in a std::map with a pointer to the current one; map nodes do not move on
 * insertion, so that pointer stays valid as contexts are added.
 */
#include "menu/HvMenuContextMgr.h"

#include "platform/Assert.h"

HvMenuContextMgr::~HvMenuContextMgr() = default;

void HvMenuContextMgr::setContext(const std::string &name) { current = &contextDict[name]; }

int32_t HvMenuContextMgr::registerCommand(int32_t itemId) {
    if (!current)
        setContext(kDefaultContext);
    // One counter for every context: 23001, 23002 and so on.
    int32_t menuId = nextMenuId++;
    current->add(itemId, menuId);
    return menuId;
}

int32_t HvMenuContextMgr::lookupCommand(const std::string &name, int32_t menuId) {
    // The named context stays current afterwards, so later registrations go into it.
    setContext(name);
    return current->lookup(menuId);
}

void HvMenuContextMgr::setLastMenuId(int32_t id) { lastMenuId = id; }

int32_t HvMenuContextMgr::getLastMenuId() const { return lastMenuId; }

int32_t HvMenuContextMgr::lastCommandIn(const std::string &name) {
    // Checked first because lookupCommand would otherwise create the context empty.
    HV_ASSERT(contextDict.find(name) != contextDict.end(), "ci != contextDict.end()",
              "menu\\hvmenucontextmgr");
    return lookupCommand(name, lastMenuId);
}

void HvMenuContextMgr::drawImage(platform::Canvas &, int32_t, const platform::Rect &) {}
