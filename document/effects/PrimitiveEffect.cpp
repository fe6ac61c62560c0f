#include "document/effects/PrimitiveEffect.h"

#include "document/effects/CompoundEffect.h"
#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/effects/EffectTargetExpander.h"
#include "document/elements/Actor.h"
#include "document/scripts/AttributeScript.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>

namespace {

// span x percent / 100 with the product taken first, truncating toward zero.
int32_t percentOf(int32_t span, int32_t percent) {
    const int64_t bounded = std::clamp<int32_t>(percent, 0, 100);
    return static_cast<int32_t>(static_cast<int64_t>(span) * bounded / 100);
}

} // namespace

PrimitiveEffect::PrimitiveEffect(CompoundEffect *compound) : compound(compound) {}

EffectScript *PrimitiveEffect::getOwnerScript() const {
    if (EffectScript *own = Effect::getOwnerScript())
        return own;
    return compound ? compound->getOwnerScript() : nullptr;
}

void PrimitiveEffect::apply(Actor *target, int32_t start, int32_t end) {
    Actor *actor = target;
    if (isStandalone()) {
        EffectScript *script = getOwnerScript();
        if (!script)
            return;
        std::vector<Actor *> &list = script->getGeneratedActors();
        getEffectTargetExpander().expand(list, target, false);
        if (list.empty())
            return; // a target that cannot be copied: nothing to work on
        actor = list.front();
    }
    if (actor)
        buildFor(actor, start, end);
}

int32_t PrimitiveEffect::windowStart(int32_t span) const {
    if (isOutgoing())
        return span - percentOf(span, endPercent);
    return percentOf(span, startPercent);
}

int32_t PrimitiveEffect::windowEnd(int32_t span) const {
    if (isOutgoing())
        return span - percentOf(span, startPercent);
    return percentOf(span, endPercent);
}

void PrimitiveEffect::attachToCompound(CompoundEffect *owner) {
    compound = owner;
    setOwnerScript(nullptr);
}

void PrimitiveEffect::addWindowScript(Actor *actor, AttributeScript *script, int32_t start,
                                      int32_t end) {
    const int32_t span = end - start;
    script->setStartTime(start + windowStart(span));
    script->setEndTime(start + windowEnd(span));
    script->setProfile(profile);
    script->setTarget(actor);
    if (!actor->addScript(TriggerEvent::StartOfScene, script))
        script->destroy();
}

int16_t PrimitiveEffect::targetIntensity() const {
    EffectScript *script = getOwnerScript();
    EffectActor *effectActor = script ? script->getEffectActor() : nullptr;
    Actor *target = effectActor ? effectActor->getTarget() : nullptr;
    return target ? target->getInitialIntensity() : 10000;
}

// Record of a primitive effect (after the effect's part):
//   profile           the profile's fields in place (no record header)
//   second profile    the profile's fields in place
//   start percent     int32
//   end percent       int32
//   compound          CompoundEffect record or back-reference (null when standalone)
void PrimitiveEffect::write(ObjOutputStream &out) const {
    Effect::write(out);
    out << profile;
    out << secondProfile;
    out << startPercent;
    out << endPercent;
    out << static_cast<Pobject *>(compound);
}

void PrimitiveEffect::read(ObjInputStream &in) {
    Effect::read(in);
    in >> profile;
    in >> secondProfile;
    in >> startPercent;
    in >> endPercent;
    // Only the compound that adopts the part makes it a part (attachToCompound): a stored
    // pointer names a compound that may never hold it.
    readObjectAs<CompoundEffect>(in);
    compound = nullptr;
}
