/*
 * Shared helpers for the element tests. makeElement is a class-id switch that builds each element,
 * trigger and probe script class from an input stream, and writeRecord serialises one object into
 * memory. The builders emit the standard element and actor byte parts at the current design
 * version. Read tests depend on makeElement knowing every class their streams contain.
 */
#include "ElementTestSupport.h"

#include "document/scripts/ScriptGroup.h"

namespace elementtest {

Pobject *makeElement(int16_t classId, ObjInputStream &in) {
    // Any class id not listed yields nullptr, so a stream containing another class cannot be read
    // through this factory.
    switch (classId) {
    case DesignElement::classId:
        return new DesignElement(in);
    case Actor::classId:
        return new Actor(in);
    case ColoredActor::classId:
        return new ColoredActor(in);
    case RectangleActor::classId:
        return new RectangleActor(in);
    case EllipseActor::classId:
        return new EllipseActor(in);
    case ActorContainer::classId:
        return new ActorContainer(in);
    case TimedContainer::classId:
        return new TimedContainer(in);
    case CompositeActor::classId:
        return new CompositeActor(in);
    case Layer::classId:
        return new Layer(in);
    case ActorGroup::classId:
        return new ActorGroup(in);
    case EmptyRecord::classId:
        return new EmptyRecord(in);
    case ScriptTrigger::classId:
        return new ScriptTrigger(in);
    case ProbeScript::classId:
        return new ProbeScript(in);
    default:
        return nullptr;
    }
}

std::vector<uint8_t> writeRecord(Pobject *object, int32_t fileId, uint16_t version) {
    auto *memory = new MemoryOutputStream;
    ObjOutputStream out(memory, fileId, static_cast<int16_t>(version));
    out.writeObject(object);
    // The bytes are taken after writeObject returns, so they hold the whole record.
    return memory->bytes();
}

std::vector<uint8_t> recordBody(const std::vector<uint8_t> &stream) {
    // Drops the first ten bytes of the written stream; the stream must be at least that long.
    return std::vector<uint8_t>(stream.begin() + 10, stream.end());
}

Bytes actorFields(int16_t x, int16_t y, int16_t width, int16_t height) {
    Bytes bytes;
    bytes.actorPart(kDesignFileVersion, x, y, width, height);
    return bytes;
}

Bytes elementFields(const std::string &name) {
    Bytes bytes;
    bytes.elementPart(kDesignFileVersion, false, name);
    return bytes;
}

std::vector<int> rectOf(const Actor *actor) {
    int16_t x = 0, y = 0, w = 0, h = 0;
    actor->getPosition(x, y);
    actor->getSize(w, h);
    // Returns x, y, width and height in that order.
    return {x, y, w, h};
}

std::vector<AbstractScript *> scriptsOf(DesignElement *element, TriggerEvent event) {
    std::vector<AbstractScript *> scripts;
    // Gathers the scripts of every group of the event's trigger, in group order; the result is
    // empty when the element has no such trigger.
    if (ScriptTrigger *trigger = element->findTrigger(event)) {
        for (ScriptGroup *group : trigger->getGroups())
            scripts.insert(scripts.end(), group->getScripts().begin(), group->getScripts().end());
    }
    return scripts;
}

} // namespace elementtest
