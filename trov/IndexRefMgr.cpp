#include "trov/IndexRefMgr.h"

#include "platform/MessageService.h"
#include "trov/Pobject.h"
#include "trov/TrovException.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>

IndexRefMgr::IndexRefMgr() { reset(); }

IndexRefMgr::~IndexRefMgr() { freeTable(); }

namespace {

// The slot where the search for an object starts: its address, mixed, in a table of mask + 1.
size_t startSlot(const Pobject *object, size_t mask) {
    auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(object));
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ull;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBull;
    return static_cast<size_t>(bits ^ (bits >> 31)) & mask;
}

} // namespace

int32_t IndexRefMgr::lookup(Pobject *object) {
    // Only writers look objects up, so the index is built when the first lookup comes and then
    // kept up with the table; a reader never pays for it.
    try {
        for (; indexed < count; ++indexed)
            indexObject(table[static_cast<size_t>(indexed)], indexed);
    } catch (const std::bad_alloc &) {
        throw TrovException("Memory allocation failed for table");
    }
    if (index.empty() || !object)
        return Pobject::invalidOid;
    const size_t mask = index.size() - 1;
    for (size_t slot = startSlot(object, mask);; slot = (slot + 1) & mask) {
        if (index[slot].object == object)
            return index[slot].id;
        if (!index[slot].object)
            return Pobject::invalidOid;
    }
}

void IndexRefMgr::indexObject(const Pobject *object, int32_t id) {
    if (!object)
        return; // never looked up: lookup answers null before searching
    if (2 * (static_cast<size_t>(id) + 1) > index.size()) {
        // At most half full, so every search meets an empty slot soon.
        size_t slots = 64;
        while (slots < 4 * (static_cast<size_t>(id) + 1))
            slots *= 2;
        std::vector<Slot> old(slots);
        old.swap(index);
        for (const Slot &entry : old)
            if (entry.object)
                indexObject(entry.object, entry.id);
    }
    const size_t mask = index.size() - 1;
    for (size_t slot = startSlot(object, mask);; slot = (slot + 1) & mask) {
        if (index[slot].object == object)
            return; // registered before: the first id stays
        if (!index[slot].object) {
            index[slot] = Slot{object, id};
            return;
        }
    }
}

int32_t IndexRefMgr::addObject(Pobject *object) {
    if (count >= capacity) {
        const bool grown = capacity <= std::numeric_limits<int32_t>::max() - kGrowth &&
                           growTable(capacity + kGrowth);
        if (!grown) {
            for (int i = 0; i < 2; ++i)
                platform::showMessage("RefMgr: m", "Error", platform::MessageIcon::None,
                                      platform::MessageButtons::Ok);
            throw TrovException("Memory allocation failed for table");
        }
        capacity += kGrowth;
    }
    const int32_t id = count;
    table.push_back(object); // within the reserved capacity: cannot fail
    ++count;
    return id;
}

Pobject *IndexRefMgr::getObject(int32_t id) {
    if (id < 0 || id >= count)
        return nullptr;
    return table[static_cast<size_t>(id)];
}

void IndexRefMgr::reset() {
    freeTable();
    if (growTable(kGrowth))
        capacity = kGrowth;
}

void IndexRefMgr::freeTable() {
    std::vector<Pobject *>().swap(table);
    std::vector<Slot>().swap(index);
    indexed = 0;
    count = 0;
    capacity = 0;
}

bool IndexRefMgr::growTable(int32_t newCapacity) {
    try {
        // The counted capacity grows by kGrowth; the block itself at least doubles, so a
        // stream of n objects copies the table a logarithmic number of times, not n / kGrowth.
        const auto wanted = static_cast<size_t>(newCapacity);
        if (wanted > table.capacity())
            table.reserve(std::max(wanted, 2 * table.capacity()));
    } catch (const std::bad_alloc &) {
        return false;
    } catch (const std::length_error &) {
        return false;
    }
    return true;
}
