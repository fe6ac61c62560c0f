#include "trov/IndexRefMgr.h"

#include "platform/MessageService.h"
#include "trov/Pobject.h"
#include "trov/TrovException.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

IndexRefMgr::IndexRefMgr() { reset(); }

IndexRefMgr::~IndexRefMgr() { freeTable(); }

int32_t IndexRefMgr::lookup(Pobject *object) {
    // Only writers look objects up, so the index is built when the first lookup comes and then
    // kept up with the table; a reader never pays for it. The first id of an object stays.
    try {
        for (; indexed < count; ++indexed)
            index.emplace(table[static_cast<size_t>(indexed)], indexed);
    } catch (const std::bad_alloc &) {
        throw TrovException("Memory allocation failed for table");
    }
    auto it = index.find(object);
    return it == index.end() ? Pobject::invalidOid : it->second;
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
    std::unordered_map<const Pobject *, int32_t>().swap(index);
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
