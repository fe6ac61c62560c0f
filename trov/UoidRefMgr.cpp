/*
 * Keeps a map from UOID to object for one stream and does not own the objects. lookup may hand out
 * a UOID first, addObject needs one, and allocateUoid draws from a 64-bit counter that the manager
 * header saves and restores.
 */
#include "trov/UoidRefMgr.h"

#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/Pobject.h"
#include "trov/TrovException.h"

#include <cstdlib>
#include <ctime>

UoidRefMgr::UoidRefMgr(bool allocateOnDemand, uint32_t counterLow, uint32_t counterHigh)
    : counter(static_cast<int64_t>((static_cast<uint64_t>(counterHigh) << 32) | counterLow)),
      allocateOnDemand(allocateOnDemand) {
    // Seeds the process-wide rand sequence that allocateUoid draws from.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

int32_t UoidRefMgr::lookup(Pobject *object) {
    if (object->getOid() == Pobject::invalidOid && allocateOnDemand)
        allocateUoid(object);
    auto it = objects.find(object->getOid());
    // A different object stored under the same UOID does not count as this one.
    if (it != objects.end() && it->second == object)
        return it->first;
    return Pobject::invalidOid;
}

int32_t UoidRefMgr::addObject(Pobject *object) {
    const int32_t uoid = object->getOid();
    if (uoid == Pobject::invalidOid)
        throw TrovException("Object has no UOID");
    objects[uoid] = object;
    return uoid;
}

Pobject *UoidRefMgr::getObject(int32_t id) {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : it->second;
}

void UoidRefMgr::reset() { objects.clear(); }

int32_t UoidRefMgr::allocateUoid(Pobject *object) {
    auto uoid = static_cast<uint32_t>(static_cast<uint64_t>(counter) & 0xFFFFFFFFu);
    if (addRandomComponent == 1) {
        // Two 15-bit draws make a 30-bit value whose low 12 bits are left to the counter.
        const auto first = static_cast<uint32_t>(std::rand() & 0x7FFF);
        const auto second = static_cast<uint32_t>(std::rand() & 0x7FFF);
        // Bits 0 to 11 of the random part are masked off, so only bits 12 to 29 are ORed into the
        // counter's value.
        uoid |= (first * 32768u + second) & ~0xFFFu;
    }
    ++counter;
    object->setOid(static_cast<int32_t>(uoid));
    return static_cast<int32_t>(uoid);
}

// Manager header: next UOID (signed 64-bit), addRandomComponent (unsigned byte; since manager
// version 1, older streams always used the random component).
void UoidRefMgr::writeHeader(ObjOutputStream &out) { out << counter << addRandomComponent; }

void UoidRefMgr::readHeader(ObjInputStream &in, int32_t word) {
    in >> counter;
    // The low byte of the manager word is the manager version: word 257 is version 1 and carries
    // the byte.
    if (static_cast<int8_t>(word & 0xFF) >= 1)
        in >> addRandomComponent;
    else
        addRandomComponent = 1;
}
