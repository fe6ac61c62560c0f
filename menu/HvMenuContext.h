#pragma once
// One named context of a root menu: which menu id each of the caller's item ids got.

#include <cstdint>
#include <map>

class HvMenuContext {
public:
    virtual ~HvMenuContext();
    // An item id is registered at most once per context.
    virtual void add(int32_t itemId, int32_t menuId);
    // The item id whose menu id this is, or -1.
    virtual int32_t lookup(int32_t menuId) const;

    bool hasItem(int32_t itemId) const { return itemDict.count(itemId) != 0; }

private:
    std::map<int32_t, int32_t> itemDict;
};
