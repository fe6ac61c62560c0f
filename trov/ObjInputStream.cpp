/*
 * Owns a token stream and, at construction, reads its header: a file id, a version and a manager
 * word. The type byte of that word selects the reference manager, which then reads its own header
 * and later decodes object records. readObject hands records to that manager, capping how deeply
 * records nest. All token reads go through tokens(), which uses a shared never-ok stream of zeros
 * when no stream was given.
 */
#include "trov/ObjInputStream.h"

#include "trov/IndexRefMgr.h"
#include "trov/RefMgr.h"
#include "trov/TrovException.h"
#include "trov/UoidRefMgr.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Stands in for a missing token stream: never ok, reads zeros.
class NullInputStream : public InputStream {
public:
    // Zero-fills the request and reports it as fully read, like a stream at its end.
    int32_t readRaw(void *buffer, int32_t length) override {
        if (length > 0)
            std::memset(buffer, 0, static_cast<size_t>(length));
        return length;
    }
    bool isOk() const override { return false; }
    uint64_t remaining() const override { return 0; }
    void setFailed() override {}
};

// Counts the records being read inside one another for the life of one readObject call.
class NestingGuard {
public:
    // Increments on entry and decrements on every exit, including exits by exception.
    explicit NestingGuard(int32_t &nesting) : nesting(nesting) { ++nesting; }
    ~NestingGuard() { --nesting; }
    NestingGuard(const NestingGuard &) = delete;
    NestingGuard &operator=(const NestingGuard &) = delete;

private:
    int32_t &nesting;
};

} // namespace

ObjInputStream::ObjInputStream(InputStream *stream, int32_t expectedFileId) : stream(stream) {
    // A null or failed stream leaves refMgr null, so isOk is false and readObject returns null.
    if (!stream || !stream->isOk())
        return;
    fileId = stream->readLong();
    // A wrong file id does not stop the header from being read; only isOk reports it.
    fileIdMatches = fileId == expectedFileId;
    version = static_cast<uint16_t>(stream->readShort());
    int32_t word = stream->readLong();
    // Words beyond type and version bytes come from streams that predate the manager word.
    if (static_cast<uint32_t>(word) > 0xFFFFFFu)
        word = 0;
    // Bits 8 to 15 select the manager. A word of 0x00000100 gives 1, so UoidRefMgr is chosen,
    // while 0x01000000 is over 0xFFFFFF and is treated as 0.
    switch ((word >> 8) & 0xFF) {
    case 0:
        refMgr = new IndexRefMgr();
        break;
    case 1:
        refMgr = new UoidRefMgr(false, 0, 0);
        break;
    default:
        // No manager can read the records: the stream stays not ok (see isOk).
        return;
    }
    refMgr->readHeader(*this, word);
}

// Both the token stream and the manager belong to this object.
ObjInputStream::~ObjInputStream() {
    delete stream;
    delete refMgr;
}

// All four must hold, so a wrong id, an unknown manager type, a missing stream or a failed read
// each make it false.
bool ObjInputStream::isOk() const { return fileIdMatches && refMgr && stream && stream->isOk(); }

InputStream &ObjInputStream::tokens() {
    // A single instance shared by every stream, which is harmless because it has no state.
    static NullInputStream none;
    return stream ? *stream : none;
}

int32_t ObjInputStream::readRaw(void *buffer, int32_t length) {
    return tokens().readRaw(buffer, length);
}

bool ObjInputStream::isBeingRead(const Pobject *object) const {
    // A linear search of the records that are open.
    return std::find(openRecords.begin(), openRecords.end(), object) != openRecords.end();
}

Pobject *ObjInputStream::readObject() {
    if (!refMgr)
        return nullptr;
    // The guard counts before the check, so the depth is restored even when the throw happens.
    // With kMaxNesting at N, the call at depth N + 1 throws.
    NestingGuard guard(nesting);
    if (nesting > kMaxNesting)
        throw TrovException("Objects nested too deeply");
    return refMgr->readObject(*this);
}

void ObjInputStream::readString(char *buffer, int32_t size) {
    // The string is consumed even when the buffer is unusable, so the stream stays in step.
    std::unique_ptr<char[]> text(readString());
    if (!buffer || size <= 0)
        return;
    buffer[0] = 0;
    if (text) {
        // The text is truncated to size - 1 characters: size 4 with "hello" gives "hel".
        std::strncpy(buffer, text.get(), static_cast<size_t>(size) - 1);
        buffer[size - 1] = 0;
    }
}

char *ObjInputStream::readString() { return tokens().readString(); }

char16_t *ObjInputStream::readWideString() { return tokens().readWideString(); }

uint8_t *ObjInputStream::readBlob(uint32_t &length) { return tokens().readBlob(length); }

bool ObjInputStream::readString(std::string &text) { return tokens().readString(text); }

bool ObjInputStream::readWideString(std::u16string &text) { return tokens().readWideString(text); }

ObjInputStream &ObjInputStream::operator>>(bool &value) {
    // Any nonzero byte reads as true.
    value = tokens().readUChar() != 0;
    return *this;
}

ObjInputStream &ObjInputStream::operator>>(uint8_t &value) {
    value = tokens().readUChar();
    return *this;
}

ObjInputStream &ObjInputStream::operator>>(int8_t &value) {
    value = tokens().readChar();
    return *this;
}

ObjInputStream &ObjInputStream::operator>>(char &value) {
    value = static_cast<char>(tokens().readChar());
    return *this;
}

ObjInputStream &ObjInputStream::operator>>(uint16_t &value) {
    value = tokens().readUShort();
    return *this;
}

ObjInputStream &ObjInputStream::operator>>(int16_t &value) {
    value = tokens().readShort();
    return *this;
}

ObjInputStream &ObjInputStream::operator>>(int32_t &value) {
    value = tokens().readLong();
    return *this;
}

ObjInputStream &ObjInputStream::operator>>(uint32_t &value) {
    value = tokens().readULong();
    return *this;
}

ObjInputStream &ObjInputStream::operator>>(int64_t &value) {
    value = tokens().readLongLong();
    return *this;
}

ObjInputStream &ObjInputStream::operator>>(uint64_t &value) {
    // Two 32-bit halves, high first, give the same byte order as readLongLong.
    const uint64_t high = tokens().readULong();
    const uint64_t low = tokens().readULong();
    value = (high << 32) | low;
    return *this;
}
