/*
 * Splits a target into letter actors held by the owner script, and checks and adopts part effects
 * read from a stream.
 */
#include "document/effects/CompoundEffect.h"

#include "document/effects/EffectScript.h"
#include "document/effects/EffectTargetExpander.h"
#include "document/effects/PrimitiveEffect.h"
#include "trov/TrovException.h"

#include <string>

std::vector<Actor *> *CompoundEffect::splitIntoLetters(Actor *target) {
    EffectScript *script = getOwnerScript();
    if (!script)
        return nullptr;
    std::vector<Actor *> &list = script->getGeneratedActors();
    // The letters go into the owner script's own list, so the result points at the script's
    // storage.
    getEffectTargetExpander().expand(list, target, true);
    return list.empty() ? nullptr : &list;
}

PrimitiveEffect *CompoundEffect::adoptPart(Pobject *object, const char *what) {
    auto *part = dynamic_cast<PrimitiveEffect *>(object);
    // Null covers both a missing object and one of another type, since readPart passes its cast
    // result.
    if (!part)
        throw TrovException((std::string("CompoundEffect: ") + what + ": no such part").c_str());
    if (!part->claimOwnership())
        throw TrovException(
            (std::string("CompoundEffect: ") + what + ": held by another owner").c_str());
    part->attachToCompound(this);
    return part;
}
