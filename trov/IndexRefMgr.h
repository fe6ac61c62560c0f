#pragma once
// Numbers objects by order of first appearance in the stream (0, 1, 2, ...). Used by every
// file this system writes: manager type 0, version 0, no header of its own.

#include "trov/RefMgr.h"

#include <vector>

class IndexRefMgr : public RefMgr {
public:
    static constexpr int32_t kGrowth = 3000; // table entries at first and added per growth

    IndexRefMgr();
    ~IndexRefMgr() override;

    int32_t lookup(Pobject *object) override;
    // Grows the table by kGrowth entries when it is full; when that fails, "RefMgr: m" is
    // shown twice and "Memory allocation failed for table" thrown.
    int32_t addObject(Pobject *object) override;
    Pobject *getObject(int32_t id) override;
    void reset() override;
    bool usesUoids() const override { return false; }
    uint8_t getType() const override { return 0; }
    // Releases the table.
    virtual void freeTable();

    int32_t getCount() const { return count; }
    int32_t getCapacity() const { return capacity; }

protected:
    // Reserves room for more entries; false when the memory cannot be had.
    virtual bool growTable(int32_t newCapacity);

private:
    std::vector<Pobject *> table; // objects by id (not owned)
    // Puts an object in the index unless it is there already (the first id stays).
    void indexObject(const Pobject *object, int32_t id);

    // First id of each registered object, so lookup is not a scan of the table: an open-
    // addressed table (a power of two of slots, at most half full, probed linearly) without a
    // heap block per entry. It covers the first `indexed` entries of the table.
    struct Slot {
        const Pobject *object = nullptr;
        int32_t id = 0;
    };
    std::vector<Slot> index;
    int32_t indexed = 0;
    int32_t count = 0;
    int32_t capacity = 0;
};
