#include "document/elements/ActorGroup.h"

#include "document/files/FileKinds.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

namespace {

// From this format version on the name is the element's own; design streams before it carry
// it after the container record.
constexpr uint16_t kVersionWithElementName = 64;

constexpr int16_t kUnfittedSize = 32000;

} // namespace

ActorGroup::ActorGroup() : CompositeActor(0, 0, kUnfittedSize, kUnfittedSize) {}

ActorGroup::ActorGroup(int16_t x, int16_t y, int16_t width, int16_t height)
    : CompositeActor(x, y, width, height) {}

ActorGroup::ActorGroup(ObjInputStream &in) : CompositeActor(in) {}

// Record of an actor group:
//   composite actor part       the actor container's record
//   name                       string   read only from design streams below 64; never written
void ActorGroup::write(ObjOutputStream &out) const { CompositeActor::write(out); }

void ActorGroup::read(ObjInputStream &in) {
    CompositeActor::read(in);
    if (in.getFileId() != kPlayerFileId && in.getVersion() < kVersionWithElementName) {
        std::string legacyName;
        in.readString(legacyName);
        setName(legacyName);
    }
}

std::string ActorGroup::getDescription() const { return getName(); }

Actor *ActorGroup::clone() const { return new ActorGroup(*this); }
