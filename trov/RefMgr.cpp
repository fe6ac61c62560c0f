#include "trov/RefMgr.h"

#include "platform/MessageService.h"
#include "trov/ClassFactory.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/Pobject.h"
#include "trov/TrovException.h"

#include <cstdio>

RefMgr::~RefMgr() = default;

void RefMgr::writeObject(ObjOutputStream &out, Pobject *object) {
    if (!object) {
        out << kTagNull;
        return;
    }
    const int32_t id = lookup(object);
    if (id != Pobject::invalidOid) {
        out << kTagReference << id;
        return;
    }
    // Registered before its members are written, so a member may refer back to it.
    addObject(object);
    out << kTagNew << object->getClassId();
    if (usesUoids())
        out << object->getOid();
    object->write(out);
}

Pobject *RefMgr::readObject(ObjInputStream &in) {
    int8_t tag = 0;
    in >> tag;
    if (tag == kTagNull)
        return nullptr;
    if (tag == kTagReference) {
        int32_t id = 0;
        in >> id;
        Pobject *object = getObject(id);
        if (!object)
            throw TrovException("Null reference in table");
        return object;
    }
    if (tag == kTagNew) {
        int16_t classId = 0;
        in >> classId;
        int32_t uoid = Pobject::invalidOid;
        if (usesUoids()) {
            in >> uoid;
            // Refused before anything is made: the class factory's caller may already be
            // tracking what it makes, so nothing made may be released here behind its back.
            if (uoid == Pobject::invalidOid)
                throw TrovException("Object has no UOID");
        }
        Pobject *object = createObject(classId, in);
        if (usesUoids())
            object->setOid(uoid);
        // Registered before its members are read, so a member may refer back to it. An
        // object that could not be registered is known to nobody yet and is released here.
        try {
            addObject(object);
        } catch (...) {
            delete object;
            throw;
        }
        struct OpenRecord {
            OpenRecord(ObjInputStream &in, const Pobject *object) : in(in) {
                in.beginRecord(object);
            }
            ~OpenRecord() { in.endRecord(); }
            ObjInputStream &in;
        } open(in, object);
        object->read(in);
        return object;
    }
    char text[TrovException::kMessageSize];
    std::snprintf(text, sizeof text, "Bad Ref while reading database file: %d.", tag);
    throw TrovException(text);
}

Pobject *RefMgr::createObject(int16_t classId, ObjInputStream &in) {
    Pobject *object = createModelObject(classId, in);
    if (!object) {
        char text[TrovException::kMessageSize];
        std::snprintf(text, sizeof text, "Unknown class type: %d", classId);
        platform::MessageRequest request;
        request.text = text;
        request.caption = "TROV data error";
        request.taskModal = true;
        platform::messageService().show(request);
        throw TrovException(text);
    }
    return object;
}

void RefMgr::showError(const char *text) {
    platform::showMessage(text ? text : "", "Trov Error", platform::MessageIcon::None,
                          platform::MessageButtons::Ok);
}

uint8_t RefMgr::getVersion() const { return 0; }

void RefMgr::writeHeader(ObjOutputStream &) {}

void RefMgr::readHeader(ObjInputStream &, int32_t) {}
