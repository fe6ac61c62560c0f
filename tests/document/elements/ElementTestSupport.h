#pragma once
// Shared helpers of the element tests: hand-written record bytes, a class factory that knows
// the element classes and a probe script, and round trips through memory streams.

#include "../DocumentTestSupport.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/ColoredActor.h"
#include "document/elements/CompositeActor.h"
#include "document/elements/DesignElement.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/elements/TimedContainer.h"
#include "document/files/EmptyRecord.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/scripts/TargetedScript.h"
#include "model/IObserver.h"
#include "model/Subject.h"
#include "model/UpdateData.h"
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

using document_test::Bytes;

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

// Records the kind of every notice its subject sends; detaches itself on the subject's
// going-away notice.
class KindRecorder : public IObserver {
public:
    explicit KindRecorder(Subject *subject) : subject(subject) { subject->attach(this); }
    ~KindRecorder() override {
        if (subject)
            subject->detach(this);
    }
    void update(UpdateData *data) override {
        kinds.push_back(data->getKind());
        if (data->getKind() == UpdateData::kGoingAway && data->getSubject() == subject) {
            subject->detach(this);
            subject = nullptr;
        }
    }
    Subject *getSubject() const override { return subject; }

    Subject *subject;
    std::vector<int> kinds;
};

Pobject *makeElement(int16_t classId, ObjInputStream &in);

// Installs makeElement for the lifetime of the object.
class ElementFactory {
public:
    ElementFactory() : guard(&makeElement) {}

private:
    ScopedModelObjectFactory guard;
};

// Installs the whole model's class factory for the lifetime of the object.
struct ModelFactory {
    ModelFactory() : guard(&ModelClassFactory::create) {}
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

// The rectangle of an actor as (x, y, width, height).
std::vector<int> rectOf(const Actor *actor);
// The scripts of the element's trigger for the event, in track order.
std::vector<AbstractScript *> scriptsOf(DesignElement *element, TriggerEvent event);

// The fields an Actor part writes after the design element part, in the newest form.
Bytes actorFields(int16_t x, int16_t y, int16_t width, int16_t height);
// The design element part of a design stream of a version of 87 or more: name, no triggers,
// visible and unlocked.
Bytes elementFields(const std::string &name = "untitled");

} // namespace elementtest
