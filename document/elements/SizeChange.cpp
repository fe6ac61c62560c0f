/*
 * Replays a stored size difference on an actor or on a path script's waypoint size, subtracting it
 * on undo and adding it on redo.
 */
#include "document/elements/SizeChange.h"

#include "document/elements/Actor.h"

#include "document/paths/PathScript.h"

SizeChange::SizeChange(Subject *subject, int32_t dw, int32_t dh)
    : SubjectChange(subject), dw(dw), dh(dh) {}

int SizeChange::apply(int mode) {
    if (auto *actor = dynamic_cast<Actor *>(getSubject())) {
        actor->setSize(dw, dh, mode);
        return 0;
    }
    if (auto *path = dynamic_cast<PathScript *>(getSubject())) {
        path->setWaypointSize(dw, dh, mode);
        return 0;
    }
    // Neither an actor nor a path script: nothing changes, and -1 reports it.
    return -1;
}

int SizeChange::undo() { return apply(Actor::kSubtract); }

int SizeChange::redo() { return apply(Actor::kAdd); }

std::string SizeChange::getDescription() const { return "size"; }
