#pragma once
// Shared helpers of the production tests: a class factory for the classes they stream, the
// shared byte builder and temporary folder, and in-memory round trips.

#include "../DocumentTestSupport.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/Pobject.h"

#include <cstdint>
#include <vector>

namespace production_test {

using document_test::Bytes;
using document_test::hex;
using document_test::readWholeFile;
using document_test::TempFolder;
using document_test::writeWholeFile;

// Makes Production, Scene, Layer, the actor and container kinds, triggers, tracks, attribute
// scripts and empty records.
Pobject *factory(int16_t classId, ObjInputStream &in);

// Writes the object with a stream of the kind and version and returns the bytes after the
// header.
std::vector<uint8_t> writeObjectBytes(Pobject *object, int32_t fileId, uint16_t version);
std::vector<uint8_t> withoutHeader(const std::vector<uint8_t> &bytes);

// Reads one object record from header + body.
Pobject *readObjectFrom(const std::vector<uint8_t> &body, int32_t fileId, uint16_t version);

} // namespace production_test
