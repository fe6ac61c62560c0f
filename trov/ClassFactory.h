#pragma once
// The class factory hook. The persistence library makes objects through createModelObject;
// the document model registers the real factory at start-up, tests register their own.

#include <cstdint>

class ObjInputStream;
class Pobject;

// Makes a new empty object of the class (through its streaming constructor), or null for a
// class id it does not know.
using ModelObjectFactory = Pobject *(*)(int16_t classId, ObjInputStream &in);

// Installs the factory; null removes it.
void setModelObjectFactory(ModelObjectFactory factory);
ModelObjectFactory getModelObjectFactory();

// Calls the installed factory; null when none is installed or it does not know the class id.
Pobject *createModelObject(int16_t classId, ObjInputStream &in);

// Installs a factory for the lifetime of the object and restores the previous one after.
class ScopedModelObjectFactory {
public:
    explicit ScopedModelObjectFactory(ModelObjectFactory factory)
        : previous(getModelObjectFactory()) {
        setModelObjectFactory(factory);
    }
    ~ScopedModelObjectFactory() { setModelObjectFactory(previous); }
    ScopedModelObjectFactory(const ScopedModelObjectFactory &) = delete;
    ScopedModelObjectFactory &operator=(const ScopedModelObjectFactory &) = delete;

private:
    ModelObjectFactory previous;
};
