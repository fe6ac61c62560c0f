/*
 * Stores item id to menu id in a map keyed by item id; lookup scans the values, so the lowest
 * matching item id wins.
 */
#include "menu/HvMenuContext.h"

#include "platform/Assert.h"

HvMenuContext::~HvMenuContext() = default;

void HvMenuContext::add(int32_t itemId, int32_t menuId) {
    HV_ASSERT(itemDict.find(itemId) == itemDict.end(), "itemDict.find(itemId) == itemDict.end()",
              "menu\\hvmenucontext");
    itemDict[itemId] = menuId;
}

int32_t HvMenuContext::lookup(int32_t menuId) const {
    for (const auto &entry : itemDict) {
        if (entry.second == menuId)
            return entry.first;
    }
    return -1;
}
