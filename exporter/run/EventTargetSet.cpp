/*
 * Gathers the distinct actors that a set of scripts act on and the latest end time among those
 * scripts, then advances those actors to a given time. When a container has already played the
 * frame, the targets it lacks are found once and cached. Adding a target, or passing a different
 * container, rebuilds that cache on the next call.
 */
#include "exporter/run/EventTargetSet.h"

#include "document/elements/Actor.h"
#include "document/scripts/AbstractScript.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>

EventTargetSet::EventTargetSet(ObjInputStream &in) : Pobject(in) {}

// Record layout (never stored by the export itself):
//   duration  int32  ms
void EventTargetSet::write(ObjOutputStream &out) const { out << duration; }

void EventTargetSet::read(ObjInputStream &in) { in >> duration; }

void EventTargetSet::addScript(AbstractScript *script) {
    if (!script)
        return;
    Actor *target = script->getTarget();
    if (target && std::find(targets.begin(), targets.end(), target) == targets.end()) {
        targets.push_back(target);
        // A new target may lie outside the cached container, so the cache is rebuilt on the next
        // setTime.
        outsideKnown = false;
    }
    // The duration only grows: scripts ending at 800 and then 1200 ms leave 1200, and a later one
    // ending at 500 leaves it at 1200.
    duration = std::max(duration, script->getEndTime());
}

void EventTargetSet::setTime(int32_t timeMs, Actor *playedAlready) {
    if (!playedAlready) {
        for (Actor *target : targets)
            target->advanceTo(timeMs);
        return;
    }
    if (!outsideKnown || outsideOf != playedAlready) {
        outside.clear();
        for (Actor *target : targets)
            if (!playedAlready->containsActor(target, nullptr))
                outside.push_back(target);
        outsideOf = playedAlready;
        outsideKnown = true;
    }
    for (Actor *target : outside)
        target->advanceTo(timeMs);
}

void EventTargetSet::dump(std::ostream &out) const {
    for (const Actor *target : targets)
        out << '\t' << target->getDescription() << '\n';
}
