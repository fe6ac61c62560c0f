#pragma once
// Shared helpers of the element tests: hand-written record bytes, a class factory that knows
// the element classes and a probe script, and round trips through memory streams.

#include "document/ActorGroup.h"
#include "document/ColoredActor.h"
#include "document/CompositeActor.h"
#include "document/DesignElement.h"
#include "document/EllipseActor.h"
#include "document/EmptyRecord.h"
#include "document/FileKinds.h"
#include "document/Layer.h"
#include "document/RectangleActor.h"
#include "document/ScriptTrigger.h"
#include "document/TargetedScript.h"
#include "document/TimedContainer.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace elementtest {

// Big-endian bytes as the token streams store them.
class Bytes {
public:
    Bytes &u8(uint32_t value) {
        data.push_back(static_cast<uint8_t>(value));
        return *this;
    }
    Bytes &u16(uint32_t value) { return u8(value >> 8).u8(value); }
    Bytes &u32(uint32_t value) { return u16(value >> 16).u16(value); }
    Bytes &str(const std::string &text) {
        u8(static_cast<uint32_t>(text.size()));
        for (char c : text)
            u8(static_cast<uint8_t>(c));
        return *this;
    }
    // Stream header with the index reference manager.
    Bytes &header(int32_t fileId, uint16_t version) {
        return u32(static_cast<uint32_t>(fileId)).u16(version).u32(0);
    }
    // Start of a new-object record.
    Bytes &object(int16_t classId) { return u8(1).u16(static_cast<uint16_t>(classId)); }
    Bytes &null() { return u8(0); }
    Bytes &ref(uint32_t index) { return u8(2).u32(index); }
    Bytes &append(const Bytes &other) {
        data.insert(data.end(), other.data.begin(), other.data.end());
        return *this;
    }

    std::vector<uint8_t> data;
};

// A targeted script whose play step the test chooses; class id of the tests only.
class ProbeScript : public TargetedScript {
public:
    static constexpr int16_t classId = 9101;

    explicit ProbeScript(int32_t start = 0) { startTime = start; }
    explicit ProbeScript(ObjInputStream &in) : TargetedScript(in) {}

    int16_t getClassId() const override { return classId; }
    uint8_t getKind() const override { return 110; }
    std::string getDescription() const override { return "probe"; }
    bool advanceTo(int32_t t) override {
        ++steps;
        return step ? step(t) : false;
    }

    std::function<bool(int32_t)> step;
    int steps = 0;
};

Pobject *makeElement(int16_t classId, ObjInputStream &in);

// Installs makeElement for the lifetime of the object.
class ElementFactory {
public:
    ElementFactory() : guard(&makeElement) {}

private:
    ScopedModelObjectFactory guard;
};

// The bytes of a stream holding the object's record.
std::vector<uint8_t> writeRecord(Pobject *object, int32_t fileId = kDesignFileId,
                                 uint16_t version = kDesignFileVersion);
// The record bytes after the ten-byte header.
std::vector<uint8_t> recordBody(const std::vector<uint8_t> &stream);

// Reads the first object of the stream; null when it is not a T. The caller owns it.
template <class T> T *readFirst(const std::vector<uint8_t> &stream, int32_t fileId) {
    ObjInputStream in(new MemoryInputStream(stream), fileId);
    return dynamic_cast<T *>(in.readObject());
}

// Ends a subject the way its owner would.
struct SubjectDeleter {
    void operator()(Subject *subject) const {
        if (subject)
            subject->destroy();
    }
};
template <class T> using Owned = std::unique_ptr<T, SubjectDeleter>;

// The fields an Actor part writes after the design element part, in the newest form.
Bytes actorFields(int16_t x, int16_t y, int16_t width, int16_t height);
// The design element part of a design stream of a version of 87 or more: name, no triggers,
// visible and unlocked.
Bytes elementFields(const std::string &name = "untitled");

} // namespace elementtest
