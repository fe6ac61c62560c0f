#pragma once
// Stored form of a vector of object pointers: the element count as an unsigned 16-bit value,
// then one object record per element in vector order (a null element is a null record).

#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"
#include "util/HvVector.h"

#include <cstdint>
#include <cstdio>
#include <type_traits>

// Most elements a container record can hold.
constexpr size_t kMaxContainerElements = 0xFFFF;

// Writes the count (0 for a null vector) and the records. A vector of more than
// kMaxContainerElements cannot be stored: TrovException, before anything is written.
template <class P> void writeContainer(ObjOutputStream &out, const HvVector<P> *vector) {
    static_assert(std::is_pointer_v<P>, "containers hold object pointers");
    const size_t count = vector ? vector->size() : 0;
    if (count > kMaxContainerElements) {
        char text[TrovException::kMessageSize];
        std::snprintf(text, sizeof text, "Too many elements in container: %zu", count);
        throw TrovException(text);
    }
    out << static_cast<uint16_t>(count);
    for (size_t i = 0; i < count; ++i)
        out.writeObject(const_cast<Pobject *>(static_cast<const Pobject *>((*vector)[i])));
}

// Reads the count; when it is not 0 and the pointer is null, a new owning vector is made and
// stored in it. Every record read that yields an element of the vector's type is appended in
// order; null records (and objects of another type) are skipped. A count of 0 leaves the
// pointer as it was.
template <class P> void readContainer(ObjInputStream &in, HvVector<P> *&vector) {
    static_assert(std::is_pointer_v<P>, "containers hold object pointers");
    using T = std::remove_pointer_t<P>;
    uint16_t count = 0;
    in >> count;
    if (count == 0)
        return;
    if (!vector)
        vector = new HvVector<P>(true);
    for (uint16_t i = 0; i < count; ++i) {
        if (T *element = readObjectAs<T>(in))
            vector->push_back(element);
    }
}
