#pragma once
// Reference manager: numbers the objects of one object stream so that each is written in full
// once and referred to by its id afterwards, and re-creates them when reading.
//
// Object record: tag 0 (null); tag 2 + signed 32-bit id (an object already in the stream);
// tag 1 + signed 16-bit class id (+ signed 32-bit UOID when usesUoids) + the object's members.

#include <cstdint>

class ObjInputStream;
class ObjOutputStream;
class Pobject;

class RefMgr {
public:
    static constexpr int8_t kTagNull = 0;
    static constexpr int8_t kTagNew = 1;
    static constexpr int8_t kTagReference = 2;

    RefMgr() = default;
    RefMgr(const RefMgr &) = delete;
    RefMgr &operator=(const RefMgr &) = delete;
    virtual ~RefMgr();

    virtual void writeObject(ObjOutputStream &out, Pobject *object);
    // Throws TrovException on an unknown class id, a dangling reference or a bad tag.
    virtual Pobject *readObject(ObjInputStream &in);
    // The id of a registered object, or Pobject::invalidOid.
    virtual int32_t lookup(Pobject *object) = 0;
    // Registers the object and returns its id.
    virtual int32_t addObject(Pobject *object) = 0;
    // The registered object of an id, or null.
    virtual Pobject *getObject(int32_t id) = 0;
    // A new empty object of the class through the class factory; an unknown class id is
    // shown in a "TROV data error" box and thrown.
    virtual Pobject *createObject(int16_t classId, ObjInputStream &in);
    // A message box with the text, titled "Trov Error".
    virtual void showError(const char *text);
    // Forgets every registered object.
    virtual void reset() = 0;
    virtual bool usesUoids() const = 0;
    virtual uint8_t getType() const = 0;
    virtual uint8_t getVersion() const;
    // The manager's own part of the stream header; nothing here.
    virtual void writeHeader(ObjOutputStream &out);
    virtual void readHeader(ObjInputStream &in, int32_t word);
};
