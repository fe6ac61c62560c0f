#pragma once
// Small persistent classes for the object-stream tests, the fuzz target and the benchmark.

#include "trov/Container.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/Pobject.h"

#include <cstdint>
#include <string>

namespace trovtest {

// A value: one signed 32-bit field.
class Leaf : public Pobject {
public:
    static constexpr int16_t classId = 100;

    explicit Leaf(int32_t value = 0) : value(value) {}
    explicit Leaf(ObjInputStream &in) : Pobject(in) {}

    int16_t getClassId() const override { return classId; }
    // value: int32
    void write(ObjOutputStream &out) const override {
        Pobject::write(out);
        out << value;
    }
    void read(ObjInputStream &in) override {
        Pobject::read(in);
        in >> value;
    }

    int32_t value = 0;
};

// A named node that refers to another object without owning it (so graphs may share and
// cycle).
class Node : public Pobject {
public:
    static constexpr int16_t classId = 101;

    explicit Node(std::string name = {}) : name(std::move(name)) {}
    explicit Node(ObjInputStream &in) : Pobject(in) {}

    int16_t getClassId() const override { return classId; }
    // name: string
    // other: object record
    void write(ObjOutputStream &out) const override {
        Pobject::write(out);
        out.writeString(name);
        out << other;
    }
    void read(ObjInputStream &in) override {
        Pobject::read(in);
        in.readString(name);
        in >> other;
    }

    std::string name;
    Pobject *other = nullptr; // not owned
};

// Holds leaves in a container. Whether the vector owns them is the test's choice.
class Bag : public Pobject {
public:
    static constexpr int16_t classId = 102;

    Bag() = default;
    explicit Bag(ObjInputStream &in) : Pobject(in) {}
    ~Bag() override { delete items; }

    int16_t getClassId() const override { return classId; }
    // items: container of Leaf
    void write(ObjOutputStream &out) const override {
        Pobject::write(out);
        writeContainer(out, items);
    }
    void read(ObjInputStream &in) override {
        Pobject::read(in);
        readContainer(in, items);
    }

    HvVector<Leaf *> *items = nullptr;
};

inline Pobject *makeTestObject(int16_t classId, ObjInputStream &in) {
    switch (classId) {
    case Leaf::classId:
        return new Leaf(in);
    case Node::classId:
        return new Node(in);
    case Bag::classId:
        return new Bag(in);
    default:
        return nullptr;
    }
}

} // namespace trovtest
