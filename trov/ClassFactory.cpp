/*
 * Holds one process-wide factory pointer, to which createModelObject forwards, giving null when
 * none is installed.
 */
#include "trov/ClassFactory.h"

namespace {
ModelObjectFactory installed = nullptr;
}

void setModelObjectFactory(ModelObjectFactory factory) { installed = factory; }

ModelObjectFactory getModelObjectFactory() { return installed; }

Pobject *createModelObject(int16_t classId, ObjInputStream &in) {
    return installed ? installed(classId, in) : nullptr;
}
