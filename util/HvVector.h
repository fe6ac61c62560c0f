#pragma once
// The project's vector of pointers. An owning vector ends its elements when it is flushed or
// destroyed, from the last to the first: an element that is a Subject through Subject::destroy
// (so its observers hear of it), any other with delete. A non-owning one never touches them.
// Removing single elements (erase, remove) never ends them.

#include "model/Subject.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

template <class P> class HvVector {
    static_assert(std::is_pointer_v<P>, "HvVector holds pointers");

public:
    using value_type = P;
    using iterator = typename std::vector<P>::iterator;
    using const_iterator = typename std::vector<P>::const_iterator;

    explicit HvVector(bool owns = false) : owns(owns) {}
    HvVector(const HvVector &) = delete;
    HvVector &operator=(const HvVector &) = delete;
    HvVector(HvVector &&other) noexcept
        : items(std::move(other.items)), owns(std::exchange(other.owns, false)) {}
    HvVector &operator=(HvVector &&other) noexcept {
        if (this != &other) {
            flush();
            items = std::move(other.items);
            owns = std::exchange(other.owns, false);
        }
        return *this;
    }
    ~HvVector() { flush(); }

    bool getOwns() const { return owns; }
    void setOwns(bool value) { owns = value; }

    size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    P &operator[](size_t index) { return items[index]; }
    P operator[](size_t index) const { return items[index]; }
    P front() const { return items.front(); }
    P back() const { return items.back(); }
    iterator begin() { return items.begin(); }
    iterator end() { return items.end(); }
    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }

    void push_back(P element) { items.push_back(element); }
    void append(P element) { items.push_back(element); }
    // Inserts before index; an index past the end appends.
    void insert(size_t index, P element) {
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(index, items.size())),
                     element);
    }
    // Takes the element at index out of the vector (without ending it) and returns it.
    P erase(size_t index) {
        P element = items[index];
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
        return element;
    }
    // Takes the first entry equal to element out (without ending it); false when none is.
    bool remove(P element) {
        auto it = std::find(items.begin(), items.end(), element);
        if (it == items.end())
            return false;
        items.erase(it);
        return true;
    }
    // Index of the first entry equal to element, or -1.
    int indexOf(P element) const {
        auto it = std::find(items.begin(), items.end(), element);
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }
    bool contains(P element) const { return indexOf(element) >= 0; }
    // Empties the vector without ending the elements, whatever owns says.
    void detachAll() { items.clear(); }

    // Ends the elements when owning (last to first), then empties the vector. The elements are
    // taken out first, so an element whose end reaches back into this vector finds it empty
    // and nothing is ended twice.
    void flush() {
        std::vector<P> ending;
        ending.swap(items);
        if (!owns)
            return;
        for (auto it = ending.rbegin(); it != ending.rend(); ++it) {
            if (*it)
                endElement(*it);
        }
    }

private:
    static void endElement(P element) {
        using T = std::remove_cv_t<std::remove_pointer_t<P>>;
        if constexpr (std::is_base_of_v<Subject, T>) {
            element->destroy();
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto *subject = dynamic_cast<Subject *>(element))
                subject->destroy();
            else
                delete element;
        } else {
            delete element;
        }
    }

    std::vector<P> items;
    bool owns;
};
