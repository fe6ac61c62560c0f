#pragma once
// Base of every class that can be written to an object stream.
//
// A persistent class T provides:
//  - a unique 16-bit class id returned by getClassId (written in its record header);
//  - write and read, each handling the base class first and then T's own fields;
//  - a streaming constructor T(ObjInputStream&) for the class factory, which builds only what
//    the bases need; the object stream calls read right after registering the new object.
// Reference operators (<< T*, >> T*&) and value operators (<< const T&, >> T&) come for every
// Pobject-derived T from trov/ObjOutputStream.h and trov/ObjInputStream.h.

#include <cstdint>

class ObjInputStream;
class ObjOutputStream;

class Pobject {
public:
    // The id of an object that none has been assigned to (0xFFFFFFFF).
    static constexpr int32_t invalidOid = -1;

    Pobject() = default;
    explicit Pobject(ObjInputStream &) {}
    Pobject(const Pobject &) = default;
    Pobject &operator=(const Pobject &) = default;
    // Objects made by the class factory are deleted through base pointers.
    virtual ~Pobject();

    virtual int16_t getClassId() const = 0;
    // The base writes and reads nothing.
    virtual void write(ObjOutputStream &out) const;
    virtual void read(ObjInputStream &in);
    virtual int32_t getOid() const { return oid; }
    virtual void setOid(int32_t id) { oid = id; }

private:
    int32_t oid = invalidOid;
};
