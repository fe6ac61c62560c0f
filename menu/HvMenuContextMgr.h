#pragma once
// Hands out menu ids for one root menu, from kFirstMenuId upwards, one counter shared by all
// its named contexts, and maps a chosen menu id back to the caller's item id.

#include "menu/HvMenuContext.h"

#include <cstdint>
#include <map>
#include <string>

namespace platform {
class Canvas;
struct Rect;
} // namespace platform

class HvMenuContextMgr {
public:
    static constexpr int32_t kFirstMenuId = 23001;
    static constexpr const char *kDefaultContext = "_default";

    virtual ~HvMenuContextMgr();
    // Makes the named context current, creating it empty when missing.
    virtual void setContext(const std::string &name);
    // The next menu id, registered for the item id in the current context ("_default" when
    // none is current).
    virtual int32_t registerCommand(int32_t itemId);
    // Makes the named context current and answers the item id of the menu id there, or -1.
    virtual int32_t lookupCommand(const std::string &name, int32_t menuId);
    virtual void setLastMenuId(int32_t id);
    virtual int32_t getLastMenuId() const;
    // The item id of the last chosen menu id in the named context (which must exist), or -1.
    virtual int32_t lastCommandIn(const std::string &name);
    // Menu images are not drawn in this system.
    virtual void drawImage(platform::Canvas &canvas, int32_t imageIndex,
                           const platform::Rect &rect);

    bool hasContext(const std::string &name) const { return contextDict.count(name) != 0; }

private:
    std::map<std::string, HvMenuContext> contextDict;
    int32_t lastMenuId = -1;
    int32_t nextMenuId = kFirstMenuId;
    HvMenuContext *current = nullptr;
};
