/*
 * Implements fade in and out. levelAt picks either zero or the target intensity for each end of
 * the window. buildFor either adds one Show or Hide action, or sets the initial intensity and adds
 * an intensity script toward the end level.
 */
#include "document/effects/FadeEffect.h"

#include "document/elements/Actor.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

FadeEffect::FadeEffect(CompoundEffect *compound, bool instant)
    : PrimitiveEffect(compound), instant(instant) {}

std::string FadeEffect::getName() const { return isOutgoing() ? "Fade out" : "Fade in"; }

int16_t FadeEffect::levelAt(int which) const {
    const int16_t full = targetIntensity();
    // Outgoing fades are at full at the start, incoming ones at the end. Example: fade in with
    // full 100 gives levelAt(0) 0 and levelAt(1) 100.
    const bool atFull = isOutgoing() ? which == 0 : which == 1;
    return atFull ? full : 0;
}

void FadeEffect::buildFor(Actor *actor, int32_t start, int32_t end) {
    const int32_t span = end - start;
    if (instant) {
        // Shows when the end level is not below the start level, so a fade in shows and a fade out
        // hides, unless full is 0, when both levels are 0 and it shows.
        actor->addShowHide(start + windowStart(span), levelAt(1) >= levelAt(0),
                           TriggerEvent::StartOfScene);
        return;
    }
    actor->setInitialIntensity(levelAt(0));
    auto *script = new AttributeScript(AttributeKind::Intensity);
    script->setTargetValue(levelAt(1));
    addWindowScript(actor, script, start, end);
}

// Record of a fade effect (after the primitive effect's part):
//   instant     uint8 (1 or 0)
void FadeEffect::write(ObjOutputStream &out) const {
    PrimitiveEffect::write(out);
    out << instant;
}

void FadeEffect::read(ObjInputStream &in) {
    PrimitiveEffect::read(in);
    in >> instant;
}
