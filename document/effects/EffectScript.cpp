/*
 * Implements one effect phase: the constructor and read take over the effect and both time anchor
 * handles, and the time setters move a handle and make the effect actor regenerate. generate
 * clears generatedActors, lets the effect apply itself over the phase's window, then gives each
 * actor the effect left in that list Show and Hide actions at the phase's bounds and appends it to
 * the effect actor's generated container. A phase read from a file has no effect actor until
 * attachTo sets it. While it has none, resolveReferences freezes its handles. read throws when a
 * part is already held by another owner, or when the handles form no chain.
 */
#include "document/effects/EffectScript.h"

#include "document/effects/Effect.h"
#include "document/effects/EffectActor.h"
#include "document/effects/NoEffect.h"
#include "document/effects/RelativeTimeAnchor.h"
#include "document/effects/TimeAnchorHandle.h"
#include "document/production/ProductionManager.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <string>

EffectScript::EffectScript(EffectActor *effectActor, EffectPhase phase, TimeAnchorHandle *start,
                           TimeAnchorHandle *end)
    : phase(phase), effectActor(effectActor), storedEffectActor(effectActor), startHandle(start),
      endHandle(end) {
    // Claimed before setHolder, so both handles belong to this script, and the destructor deletes
    // them.
    startHandle->claimOwnership();
    endHandle->claimOwnership();
    startHandle->setHolder(this);
    endHandle->setHolder(this);
    // Goes through setEffect so the new NoEffect is claimed and points back at this script; effect
    // is still null here, so setEffect's delete does nothing.
    setEffect(nullptr);
}

EffectScript::~EffectScript() {
    delete effect;
    delete startHandle;
    delete endHandle;
}

std::string EffectScript::getDescription() const {
    return effect ? effect->getName() : "No effect";
}

int32_t EffectScript::getStartTime() const { return startHandle ? startHandle->getTime() : 0; }

int32_t EffectScript::getEndTime() const { return endHandle ? endHandle->getTime() : 0; }

void EffectScript::setStartTime(int32_t ms) {
    if (!effectActor || !startHandle)
        return;
    // The replay mark is made only when the time really changes, but the handle is set and the
    // effect actor regenerates either way.
    if (ms != startHandle->getTime())
        markSceneReplay();
    startHandle->setTime(ms);
    effectActor->effectsChanged();
}

void EffectScript::setEndTime(int32_t ms) {
    if (!effectActor || !endHandle)
        return;
    if (ms != endHandle->getTime())
        markSceneReplay();
    endHandle->setTime(ms);
    effectActor->effectsChanged();
}

Actor *EffectScript::getTarget() const { return effectActor; }

DesignElement *EffectScript::getOwner() const { return effectActor; }

void EffectScript::resolveReferences() {
    // A confirmed phase keeps its handles live; only a phase with no effect actor freezes them at
    // their current times.
    if (effectActor)
        return;
    if (startHandle)
        startHandle->freeze();
    if (endHandle)
        endHandle->freeze();
}

void EffectScript::attachTo(EffectActor *owner) { effectActor = owner; }

void EffectScript::generate(Actor *target) {
    // Cleared first, so a phase without effect actor or effect ends with an empty list; clearing
    // does not delete the actors, which the generated container owns.
    generatedActors.clear();
    if (!effectActor || !effect)
        return;
    const int32_t start = getStartTime();
    const int32_t end = getEndTime();
    effect->apply(target, start, end);
    for (Actor *actor : generatedActors) {
        // An actor the effect left shown starts hidden and is shown at the phase's start; every
        // actor is hidden at the phase's end, so none is seen after the phase.
        if (actor->isInitiallyShown()) {
            actor->setInitiallyShown(false);
            actor->addShowHide(start, true, TriggerEvent::StartOfScene);
        }
        actor->addShowHide(end, false, TriggerEvent::StartOfScene);
        effectActor->getGeneratedContainer()->appendChild(actor);
    }
}

void EffectScript::setEndAnchorValue(int32_t value) {
    if (!endHandle)
        return;
    // A relative end keeps its offset from the start; any other end gets an absolute time.
    // Example: start 2000, value 500 gives offset 500 or end time 2500.
    if (auto *relative = dynamic_cast<RelativeTimeAnchor *>(endHandle->getAnchor()))
        relative->setOffset(value);
    else
        endHandle->setTime(getStartTime() + value);
}

void EffectScript::setEffect(Effect *value) {
    delete effect;
    effect = value ? value : new NoEffect(nullptr);
    effect->claimOwnership();
    effect->setOwnerScript(this);
}

// Record of an effect phase (after the script's part):
//   phase          int32 (read: its low byte; above 2 counts as the departure)
//   effect actor   EffectActor record or back-reference
//   effect         record of any effect (none or another class: no effect)
//   start handle   TimeAnchorHandle record
//   end handle     TimeAnchorHandle record
// Handles that are missing, held twice, or whose chain does not end at an absolute time make
// the record corrupt.
void EffectScript::write(ObjOutputStream &out) const {
    AbstractScript::write(out);
    // Written as int32; read keeps only the low byte.
    out << static_cast<int32_t>(phase);
    out << storedEffectActor;
    out << effect;
    out << startHandle;
    out << endHandle;
}

void EffectScript::read(ObjInputStream &in) {
    AbstractScript::read(in);
    int32_t storedPhase = 0;
    in >> storedPhase;
    // Example: a stored 258 has low byte 2, the departure; 5 or 255 lie above 2 and also become
    // the departure.
    const auto low = static_cast<uint8_t>(storedPhase & 0xFF);
    phase = low <= static_cast<uint8_t>(EffectPhase::Departure) ? static_cast<EffectPhase>(low)
                                                                : EffectPhase::Departure;
    // The phase stays unattached until the effect actor's record confirms it through attachTo.
    effectActor = nullptr;
    storedEffectActor = readObjectAs<EffectActor>(in);

    Effect *readEffect = readObjectAs<Effect>(in);
    // An effect already claimed elsewhere is refused rather than shared; a null effect becomes a
    // new NoEffect in setEffect.
    if (readEffect && !readEffect->claimOwnership())
        throw TrovException("EffectScript: effect: held by another owner");
    setEffect(readEffect);

    auto readHandle = [&in, this](TimeAnchorHandle *&handle, const char *field) {
        // The old handle is deleted and the field nulled first, so a throw below leaves no
        // dangling pointer.
        delete handle;
        handle = nullptr;
        auto *read = readObjectAs<TimeAnchorHandle>(in);
        if (!read)
            throw TrovException((std::string("EffectScript: ") + field + ": no handle").c_str());
        if (!read->claimOwnership())
            throw TrovException(
                (std::string("EffectScript: ") + field + ": held by another owner").c_str());
        read->setHolder(this);
        handle = read;
    };
    readHandle(startHandle, "start handle");
    readHandle(endHandle, "end handle");
    // Checked only after both handles are read, since each handle's chain may involve the other.
    if (!startHandle->hasSoundChain() || !endHandle->hasSoundChain())
        throw TrovException("EffectScript: handles: the time anchors form no chain");
}
