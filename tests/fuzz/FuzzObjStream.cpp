// Feeds arbitrary bytes to an object input stream with a few classes registered: plain
// values, nodes holding references (so cycles and back-references occur), a bag holding a
// container, and the persistent classes of the observer scheme.
//
// Ownership: the object streams own nothing they read, and a failed read leaves a partial
// graph that only its classes could release. Here every object made through the factory is
// tracked and the harness deletes all of them after each input; the classes themselves own
// nothing (their containers are non-owning), so nothing is deleted twice.

#include "model/Subject.h"
#include "model/Visitor.h"
#include "platform/MessageService.h"
#include "trov/ClassFactory.h"
#include "trov/Container.h"
#include "trov/MemoryInputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

namespace {

std::unordered_set<Pobject *> &made() {
    static std::unordered_set<Pobject *> objects;
    return objects;
}

// Adds factory tracking to a persistent class.
template <class Base> class Tracked : public Base {
public:
    explicit Tracked(ObjInputStream &in) : Base(in) { made().insert(this); }
    ~Tracked() override { made().erase(this); }
};

class Leaf : public Pobject {
public:
    explicit Leaf(ObjInputStream &in) : Pobject(in) {}
    int16_t getClassId() const override { return 100; }
    void read(ObjInputStream &in) override { in >> value; }
    int32_t value = 0;
};

class Node : public Pobject {
public:
    explicit Node(ObjInputStream &in) : Pobject(in) {}
    int16_t getClassId() const override { return 101; }
    void read(ObjInputStream &in) override {
        in.readString(name);
        in >> other;
    }
    std::string name;
    Pobject *other = nullptr;
};

class Bag : public Pobject {
public:
    explicit Bag(ObjInputStream &in) : Pobject(in), items(new HvVector<Leaf *>(false)) {}
    ~Bag() override { delete items; }
    int16_t getClassId() const override { return 102; }
    void read(ObjInputStream &in) override {
        // The vector exists already, so the reader appends to it and makes no owning one.
        readContainer(in, items);
    }
    HvVector<Leaf *> *items;
};

// Every kind of token, lengths included.
class Values : public Pobject {
public:
    explicit Values(ObjInputStream &in) : Pobject(in) {}
    int16_t getClassId() const override { return 103; }
    void read(ObjInputStream &in) override {
        std::unique_ptr<char[]> text(in.readString());
        std::unique_ptr<char16_t[]> wide(in.readWideString());
        uint32_t length = 0;
        std::unique_ptr<uint8_t[]> blob(in.readBlob(length));
        char buffer[8];
        in.readString(buffer, sizeof buffer);
        bool flag = false;
        int8_t tiny = 0;
        uint16_t small = 0;
        int64_t big = 0;
        uint64_t huge = 0;
        in >> flag >> tiny >> small >> big >> huge;
        Node *node = nullptr;
        in >> node;
        Values *self = nullptr;
        in >> self;
    }
};

Pobject *makeFuzzObject(int16_t classId, ObjInputStream &in) {
    switch (classId) {
    case 100:
        return new Tracked<Leaf>(in);
    case 101:
        return new Tracked<Node>(in);
    case 102:
        return new Tracked<Bag>(in);
    case 103:
        return new Tracked<Values>(in);
    case Subject::classId:
        return new Tracked<Subject>(in);
    case Visitor::classId:
        return new Tracked<Visitor>(in);
    default:
        return nullptr;
    }
}

class QuietMessages : public platform::MessageService {
public:
    platform::MessageResult show(const platform::MessageRequest &request) override {
        return request.defaultResult;
    }
};

void releaseAll() {
    while (!made().empty())
        delete *made().begin();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static QuietMessages quiet;
    static const bool ready = [] {
        setModelObjectFactory(&makeFuzzObject);
        platform::setMessageService(&quiet);
        return true;
    }();
    (void)ready;

    {
        ObjInputStream in(new MemoryInputStream(data, size), static_cast<int32_t>(0xCAFEDE51));
        if (in.isOk()) {
            try {
                for (int i = 0; i < 8 && in.isOk(); ++i)
                    in.readObject();
                HvVector<Pobject *> rest(false);
                HvVector<Pobject *> *pointer = &rest;
                readContainer(in, pointer);
            } catch (const TrovException &) {
                // A data error: the caller's part is to release what was made.
            }
        }
    }
    releaseAll();
    return 0;
}
