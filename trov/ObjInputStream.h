#pragma once
// Reads a graph of persistent objects from a token stream. The constructor reads the header
// (file id, version, manager word, the manager's own header) and makes the manager it names.
// The stream owns its token stream and its manager, but not the objects it reads: the caller
// (or the object graph they join) does.

#include "trov/InputStream.h"
#include "trov/Pobject.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

class RefMgr;

class ObjInputStream {
public:
    // Records nested deeper than this are refused with a TrovException, so a hostile stream
    // cannot exhaust the call stack.
    static constexpr int32_t kMaxNesting = 2000;

    ObjInputStream(InputStream *stream, int32_t expectedFileId);
    ObjInputStream(const ObjInputStream &) = delete;
    ObjInputStream &operator=(const ObjInputStream &) = delete;
    // Deletes the token stream (closing a file) and the manager.
    virtual ~ObjInputStream();

    // The format version read from the header, valid even when the file id did not match.
    virtual uint16_t getVersion() const { return version; }
    virtual int32_t getFileId() const { return fileId; }
    virtual InputStream *getStream() const { return stream; }
    // True only when the file id matched, the header named a known manager and the token
    // stream is ok.
    virtual bool isOk() const;
    virtual int32_t readRaw(void *buffer, int32_t length);
    // One object record; null for a null record (and when the stream has no manager).
    // Throws TrovException for an unknown class id, a dangling reference or a bad tag.
    virtual Pobject *readObject();
    // Copies at most size - 1 characters into buffer and always terminates it when size > 0.
    virtual void readString(char *buffer, int32_t size);
    // New blocks the caller frees with delete[]; see InputStream.
    virtual char *readString();
    virtual char16_t *readWideString();
    virtual uint8_t *readBlob(uint32_t &length);

    bool readString(std::string &text);
    bool readWideString(std::u16string &text);

    RefMgr *getRefMgr() const { return refMgr; }

    // Whether the object's own record is still being read: a reference to it from inside its
    // record is a reference to an ancestor in the stream's nesting.
    bool isBeingRead(const Pobject *object) const;
    // Brackets one object's members (the reference manager's record reader).
    void beginRecord(const Pobject *object) { openRecords.push_back(object); }
    void endRecord() { openRecords.pop_back(); }

    ObjInputStream &operator>>(bool &value);     // readUChar, nonzero is true
    ObjInputStream &operator>>(uint8_t &value);  // readUChar
    ObjInputStream &operator>>(int8_t &value);   // readChar
    ObjInputStream &operator>>(char &value);     // readChar
    ObjInputStream &operator>>(uint16_t &value); // readUShort
    ObjInputStream &operator>>(int16_t &value);  // readShort
    ObjInputStream &operator>>(int32_t &value);  // readLong
    ObjInputStream &operator>>(uint32_t &value); // readULong
    ObjInputStream &operator>>(int64_t &value);  // readLongLong
    ObjInputStream &operator>>(uint64_t &value); // readULong twice, high half first

private:
    InputStream &tokens();

    InputStream *stream;
    int32_t fileId = 0;
    uint16_t version = 0;
    RefMgr *refMgr = nullptr;
    bool fileIdMatches = false;
    int32_t nesting = 0;
    std::vector<const Pobject *> openRecords;
};

// Reads one object record and yields it as a T, or null when the record is null or the object
// is not a T.
template <class T> T *readObjectAs(ObjInputStream &in) {
    return dynamic_cast<T *>(in.readObject());
}

// Reference form for every persistent class: readObject, then the checked downcast.
template <class T, std::enable_if_t<std::is_base_of_v<Pobject, T>, int> = 0>
ObjInputStream &operator>>(ObjInputStream &in, T *&object) {
    object = readObjectAs<T>(in);
    return in;
}

// Value form: the object's own fields, no record header.
template <class T, std::enable_if_t<std::is_base_of_v<Pobject, T>, int> = 0>
ObjInputStream &operator>>(ObjInputStream &in, T &object) {
    object.read(in);
    return in;
}
