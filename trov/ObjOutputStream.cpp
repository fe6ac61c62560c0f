/*
 * Writes the stream header in the constructor and then passes every value and object record to the
 * token stream. Every writer goes through tokens(), which puts a shared do-nothing stream in place
 * when no token stream was given, so writes never dereference null. Object records go to the
 * reference manager, which calls back into the typed operators here.
 */
#include "trov/ObjOutputStream.h"

#include "trov/IndexRefMgr.h"
#include "trov/RefMgr.h"

namespace {

// Stands in for a missing token stream: never ok, swallows everything.
class NullOutputStream : public OutputStream {
public:
    bool isOk() const override { return false; }
    void writeRaw(const void *, int32_t) override {}
};

} // namespace

// Stream header: file id (signed 32-bit), format version (16-bit), manager word (signed
// 32-bit: type * 256 + version), then the manager's own header.
ObjOutputStream::ObjOutputStream(OutputStream *stream, int32_t fileId, int16_t version,
                                 RefMgr *refMgr)
    : stream(stream), fileId(fileId), refMgr(refMgr), ownsRefMgr(refMgr == nullptr) {
    // A manager passed in is reset so its ids start over for this stream; one made here starts
    // empty.
    if (ownsRefMgr)
        this->refMgr = new IndexRefMgr();
    else
        this->refMgr->reset();
    // With no usable token stream the manager still exists, so later writeObject calls run but
    // nothing reaches a medium.
    if (!isOk())
        return;
    tokens().writeLong(fileId);
    tokens().writeShort(version);
    // Example: manager type 1, version 1 gives 1 * 256 + 1 = 257; the low byte carries the version
    // and the bytes above it the type.
    tokens().writeLong(this->refMgr->getType() * 256 + this->refMgr->getVersion());
    this->refMgr->writeHeader(*this);
}

ObjOutputStream::~ObjOutputStream() {
    delete stream;
    if (ownsRefMgr)
        delete refMgr;
}

bool ObjOutputStream::isOk() const { return stream && stream->isOk(); }

OutputStream &ObjOutputStream::tokens() {
    // One function-local instance, shared by every stream that has no token stream.
    static NullOutputStream none;
    return stream ? *stream : none;
}

void ObjOutputStream::writeRaw(const void *data, int32_t length) {
    tokens().writeRaw(data, length);
}

void ObjOutputStream::writeObject(Pobject *object) { refMgr->writeObject(*this, object); }

void ObjOutputStream::writeString(const char *text) { tokens().writeString(text); }

void ObjOutputStream::writeString(const std::string &text) { tokens().writeString(text); }

void ObjOutputStream::writeWideString(const char16_t *text) { tokens().writeWideString(text); }

void ObjOutputStream::writeWideString(const std::u16string &text) {
    tokens().writeWideString(text);
}

void ObjOutputStream::writeBlob(const void *data, uint32_t length) {
    tokens().writeBlob(data, length);
}

ObjOutputStream &ObjOutputStream::operator<<(bool value) {
    tokens().writeUChar(value ? 1 : 0);
    return *this;
}

ObjOutputStream &ObjOutputStream::operator<<(uint8_t value) {
    tokens().writeUChar(value);
    return *this;
}

ObjOutputStream &ObjOutputStream::operator<<(int8_t value) {
    tokens().writeChar(value);
    return *this;
}

ObjOutputStream &ObjOutputStream::operator<<(char value) {
    // The cast keeps the stored byte the same whether plain char is signed or not.
    tokens().writeChar(static_cast<int8_t>(value));
    return *this;
}

ObjOutputStream &ObjOutputStream::operator<<(uint16_t value) {
    tokens().writeUShort(value);
    return *this;
}

ObjOutputStream &ObjOutputStream::operator<<(int16_t value) {
    tokens().writeShort(value);
    return *this;
}

ObjOutputStream &ObjOutputStream::operator<<(int32_t value) {
    tokens().writeLong(value);
    return *this;
}

ObjOutputStream &ObjOutputStream::operator<<(uint32_t value) {
    tokens().writeULong(value);
    return *this;
}

ObjOutputStream &ObjOutputStream::operator<<(int64_t value) {
    tokens().writeLongLong(value);
    return *this;
}

ObjOutputStream &ObjOutputStream::operator<<(uint64_t value) {
    // High half first, each half big-endian, so the eight bytes match writeLongLong's layout:
    // 0x0000000100000002 goes out as 00 00 00 01 00 00 00 02.
    tokens().writeULong(static_cast<uint32_t>(value >> 32));
    tokens().writeULong(static_cast<uint32_t>(value & 0xFFFFFFFFu));
    return *this;
}
