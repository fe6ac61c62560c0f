#pragma once
// Writes a graph of persistent objects to a token stream. The constructor writes the header:
// signed 32-bit file id, 16-bit format version, signed 32-bit manager word (type * 256 +
// version), then the manager's own header. The stream owns its token stream.
//
// Typed values: each operator maps to one token writer. The stored sizes are fixed, so the
// operators take fixed-width types only: bool and uint8_t/int8_t/char are 1 byte, (u)int16_t
// 2 bytes, (u)int32_t 4 bytes, (u)int64_t 8 bytes. A `long` of the stored format is int32_t.

#include "trov/OutputStream.h"
#include "trov/Pobject.h"

#include <cstdint>
#include <string>
#include <type_traits>

class RefMgr;

class ObjOutputStream {
public:
    // Without a manager an IndexRefMgr is made and owned; a given one is reset and used but
    // not owned. No header is written when the token stream is not ok.
    ObjOutputStream(OutputStream *stream, int32_t fileId, int16_t version,
                    RefMgr *refMgr = nullptr);
    ObjOutputStream(const ObjOutputStream &) = delete;
    ObjOutputStream &operator=(const ObjOutputStream &) = delete;
    // Deletes the token stream (which flushes and closes a file) and an owned manager.
    virtual ~ObjOutputStream();

    virtual int32_t getFileId() const { return fileId; }
    virtual bool isOk() const;
    virtual OutputStream *getStream() const { return stream; }
    virtual void writeRaw(const void *data, int32_t length);
    // One object record: null, a reference to an object already written, or the object.
    virtual void writeObject(Pobject *object);
    virtual void writeString(const char *text);
    virtual void writeWideString(const char16_t *text);
    virtual void writeBlob(const void *data, uint32_t length);

    void writeString(const std::string &text);
    void writeWideString(const std::u16string &text);

    RefMgr *getRefMgr() const { return refMgr; }

    ObjOutputStream &operator<<(bool value);     // writeUChar 1 or 0
    ObjOutputStream &operator<<(uint8_t value);  // writeUChar
    ObjOutputStream &operator<<(int8_t value);   // writeChar
    ObjOutputStream &operator<<(char value);     // writeChar
    ObjOutputStream &operator<<(uint16_t value); // writeUShort
    ObjOutputStream &operator<<(int16_t value);  // writeShort
    ObjOutputStream &operator<<(int32_t value);  // writeLong
    ObjOutputStream &operator<<(uint32_t value); // writeULong
    ObjOutputStream &operator<<(int64_t value);  // writeLongLong
    ObjOutputStream &operator<<(uint64_t value); // writeULong high half, then low half

private:
    OutputStream &tokens();

    OutputStream *stream;
    int32_t fileId;
    RefMgr *refMgr;
    bool ownsRefMgr;
};

// Reference form for every persistent class: one object record (writeObject).
template <class T, std::enable_if_t<std::is_base_of_v<Pobject, T>, int> = 0>
ObjOutputStream &operator<<(ObjOutputStream &out, T *object) {
    out.writeObject(const_cast<std::remove_const_t<T> *>(object));
    return out;
}

// Value form: the object's own fields, no record header.
template <class T, std::enable_if_t<std::is_base_of_v<Pobject, T>, int> = 0>
ObjOutputStream &operator<<(ObjOutputStream &out, const T &object) {
    object.write(out);
    return out;
}
