#pragma once
// `fastCast<To>(object)` answers as dynamic_cast<To *> does, for hierarchies without virtual
// bases, but remembers per dynamic type (in a small per-thread table) whether the cast succeeds
// and by how many bytes it moves the pointer: a read of a design asks the same few questions of
// every one of its objects, and a dynamic_cast walks the class hierarchy each time.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

template <class To, class From> To *fastCast(From *object) {
    static_assert(std::is_polymorphic<From>::value, "fastCast needs a polymorphic source");
    if (!object)
        return nullptr;
    struct Entry {
        const std::type_info *type = nullptr;
        std::ptrdiff_t delta = 0;
        bool casts = false;
    };
    constexpr size_t kEntries = 32; // per target type; a power of two
    static thread_local Entry entries[kEntries];
    const std::type_info &type = typeid(*object);
    Entry &entry = entries[(reinterpret_cast<uintptr_t>(&type) >> 4) & (kEntries - 1)];
    using Bytes = std::conditional_t<std::is_const<From>::value, const char, char>;
    if (entry.type != &type) {
        To *result = dynamic_cast<To *>(object);
        entry.type = &type;
        entry.casts = result != nullptr;
        entry.delta =
            result ? reinterpret_cast<Bytes *>(result) - reinterpret_cast<Bytes *>(object) : 0;
        return result;
    }
    return entry.casts ? reinterpret_cast<To *>(reinterpret_cast<Bytes *>(object) + entry.delta)
                       : nullptr;
}
