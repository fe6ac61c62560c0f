#pragma once
// Shared helpers of the production tests: a class factory for the classes they stream, byte
// builders for hand-written records, and in-memory round trips.

#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/Pobject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace production_test {

// Makes Production, Scene, Layer, the actor and container kinds, triggers, tracks, attribute
// scripts and empty records.
Pobject *factory(int16_t classId, ObjInputStream &in);

// Big-endian bytes in the stored encoding, built field by field.
class Bytes {
public:
    Bytes &u8(uint8_t value);
    Bytes &u16(uint16_t value);
    Bytes &u32(uint32_t value);
    Bytes &str(const std::string &text);
    Bytes &newRecord(int16_t classId); // tag 1 and the class id
    Bytes &ref(int32_t id);            // tag 2 and the id
    Bytes &null();                     // tag 0
    Bytes &append(const Bytes &other);
    Bytes &header(int32_t fileId, uint16_t version); // the 10-byte stream header
    const std::vector<uint8_t> &data() const { return bytes; }

    // The DesignElement part of a record: name (since 64, not in player files), an empty
    // trigger list (since 34), visible and unlocked flags (since 87, not in player files).
    Bytes &elementPart(uint16_t version, bool player, const std::string &name);
    // The Actor part: shown (since 84), intensity and rectangle (16-bit since 50, else 32-bit),
    // jitter, shadow (since 35), rotation (since 80), two empty script lists (below 50).
    Bytes &actorPart(uint16_t version, int16_t x, int16_t y, int16_t width, int16_t height);

private:
    std::vector<uint8_t> bytes;
};

// Writes the object with a stream of the kind and version and returns the bytes after the
// header.
std::vector<uint8_t> writeObjectBytes(Pobject *object, int32_t fileId, uint16_t version);
std::vector<uint8_t> withoutHeader(const std::vector<uint8_t> &bytes);

// Reads one object record from header + body.
Pobject *readObjectFrom(const std::vector<uint8_t> &body, int32_t fileId, uint16_t version);

std::string hex(const std::vector<uint8_t> &bytes);

// A fresh temporary folder, removed with its contents when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    const std::string &path() const { return folder; }
    std::string file(const std::string &name) const { return folder + "/" + name; }

private:
    std::string folder;
};

std::vector<uint8_t> readWholeFile(const std::string &path);
void writeWholeFile(const std::string &path, const std::vector<uint8_t> &bytes);

} // namespace production_test
