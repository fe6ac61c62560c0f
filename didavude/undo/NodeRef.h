#pragma once
// One entry of an undo or redo stack: a pointer and whether the entry owns what it points to.
// An owning entry deletes its object when it goes away. Copies never own; moving hands the
// ownership over.

#include <utility>

template <class T> class NodeRef {
public:
    explicit NodeRef(T *object = nullptr, bool owns = false) : object(object), owns(owns) {}
    NodeRef(const NodeRef &other) : object(other.object), owns(false) {}
    NodeRef(NodeRef &&other) noexcept
        : object(other.object), owns(std::exchange(other.owns, false)) {}
    NodeRef &operator=(const NodeRef &other) {
        if (this != &other) {
            release();
            object = other.object;
            owns = false;
        }
        return *this;
    }
    NodeRef &operator=(NodeRef &&other) noexcept {
        if (this != &other) {
            release();
            object = other.object;
            owns = std::exchange(other.owns, false);
        }
        return *this;
    }
    virtual ~NodeRef() { release(); }

    virtual void setOwns(bool value) { owns = value; }
    bool getOwns() const { return owns; }
    T *get() const { return object; }

    // Equality and order of the objects pointed to (their isSame and isLess).
    virtual bool isEqual(const NodeRef &other) const { return object->isSame(other.object); }
    virtual bool isLess(const NodeRef &other) const { return object->isLess(other.object); }
    bool operator==(const NodeRef &other) const { return isEqual(other); }
    bool operator<(const NodeRef &other) const { return isLess(other); }

private:
    void release() {
        if (owns)
            delete object;
        owns = false;
    }

    T *object;
    bool owns;
};
