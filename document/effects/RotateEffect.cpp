/*
 * Builds one rotation attribute script for the actor and stores or loads the degrees after the
 * primitive effect's fields.
 */
#include "document/effects/RotateEffect.h"

#include "document/elements/Actor.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

RotateEffect::RotateEffect(CompoundEffect *compound) : PrimitiveEffect(compound) {}

void RotateEffect::buildFor(Actor *actor, int32_t start, int32_t end) {
    // addWindowScript sets the script's window, profile and target, and destroys it if the actor
    // does not take it.
    auto *script = new AttributeScript(AttributeKind::Rotation);
    script->setTargetValue(degrees);
    addWindowScript(actor, script, start, end);
}

// Record of a rotate effect (after the primitive effect's part):
//   degrees     int16
void RotateEffect::write(ObjOutputStream &out) const {
    PrimitiveEffect::write(out);
    out << degrees;
}

void RotateEffect::read(ObjInputStream &in) {
    PrimitiveEffect::read(in);
    in >> degrees;
}
