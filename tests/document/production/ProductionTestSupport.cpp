/*
 * Helpers that stream objects in memory for the production tests. factory maps each class id the
 * tests write to that class's stream constructor, and gives null for any other id.
 * writeObjectBytes writes one object through ObjOutputStream and drops the header. readObjectFrom
 * builds a header from the same file kind and version in front of a body and reads one object.
 * Used together, the two give a round trip through the record format.
 */
#include "ProductionTestSupport.h"

#include "document/elements/ActorGroup.h"
#include "document/elements/CompositeActor.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/EmptyRecord.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"

namespace production_test {

// Any class id not listed here gives null.
Pobject *factory(int16_t classId, ObjInputStream &in) {
    switch (classId) {
    case Production::classId:
        return new Production(in);
    case Scene::classId:
        return new Scene(in);
    case Layer::classId:
        return new Layer(in);
    case CompositeActor::classId:
        return new CompositeActor(in);
    case ActorGroup::classId:
        return new ActorGroup(in);
    case RectangleActor::classId:
        return new RectangleActor(in);
    case EllipseActor::classId:
        return new EllipseActor(in);
    case ScriptTrigger::classId:
        return new ScriptTrigger(in);
    case ScriptGroup::classId:
        return new ScriptGroup(in);
    case AttributeScript::classId:
        return new AttributeScript(in);
    case EmptyRecord::classId:
        return new EmptyRecord(in);
    default:
        return nullptr;
    }
}

// Drops the first ten bytes, the header ObjOutputStream writes, so callers compare or rebuild only
// the record body. It expects at least ten bytes.
std::vector<uint8_t> withoutHeader(const std::vector<uint8_t> &bytes) {
    return std::vector<uint8_t>(bytes.begin() + 10, bytes.end());
}

// The written bytes are taken and copied while out is still alive, before the stream is destroyed
// at the end of the function.
std::vector<uint8_t> writeObjectBytes(Pobject *object, int32_t fileId, uint16_t version) {
    auto *memory = new MemoryOutputStream();
    ObjOutputStream out(memory, fileId, static_cast<int16_t>(version));
    out.writeObject(object);
    return withoutHeader(memory->bytes());
}

// The header uses the same file kind and version the caller gives, so the stream reads the body
// with that version's layout. Only the first object is read; any bytes after it are ignored.
Pobject *readObjectFrom(const std::vector<uint8_t> &body, int32_t fileId, uint16_t version) {
    Bytes all;
    all.header(fileId, version);
    std::vector<uint8_t> bytes = all.data();
    bytes.insert(bytes.end(), body.begin(), body.end());
    ObjInputStream in(new MemoryInputStream(bytes), fileId);
    return in.readObject();
}

} // namespace production_test
