/*
 * Base of all effects: works out the direction and stores it along with the owner script link.
 */
#include "document/effects/Effect.h"

#include "document/effects/EffectScript.h"
#include "document/production/ReadObjectTracker.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

Effect::~Effect() { ReadObjectTracker::objectFreed(this); }

bool Effect::isOutgoing() const {
    // An explicit in or out wins; any other value follows the owner script's phase, and with no
    // script the effect counts as incoming.
    if (direction == kIn || direction == kOut)
        return direction == kOut;
    EffectScript *script = getOwnerScript();
    return script && script->getPhase() != EffectPhase::Arrival;
}

// Record of an effect:
//   direction     int32 (read: its low byte)
//   owner script  EffectScript record or back-reference
void Effect::write(ObjOutputStream &out) const {
    Pobject::write(out);
    out << static_cast<int32_t>(direction);
    out << ownerScript;
}

void Effect::read(ObjInputStream &in) {
    Pobject::read(in);
    int32_t stored = 0;
    in >> stored;
    // Only the low byte is kept, so a stored 257 reads back as kOut.
    direction = static_cast<uint8_t>(stored & 0xFF);
    ownerScript = readObjectAs<EffectScript>(in);
}
