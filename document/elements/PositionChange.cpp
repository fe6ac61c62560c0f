/*
 * Replays a stored move difference: the subject's type picks the setter, either an actor's
 * position or a path script's waypoint, and undo passes the subtract mode while redo passes the
 * add mode.
 */
#include "document/elements/PositionChange.h"

#include "document/elements/Actor.h"

#include "document/paths/PathScript.h"

PositionChange::PositionChange(Subject *subject, int32_t dx, int32_t dy)
    : SubjectChange(subject), dx(dx), dy(dy) {}

int PositionChange::apply(int mode) {
    if (auto *actor = dynamic_cast<Actor *>(getSubject())) {
        actor->setPosition(dx, dy, mode);
        return 0;
    }
    if (auto *path = dynamic_cast<PathScript *>(getSubject())) {
        path->setWaypoint(dx, dy, mode);
        return 0;
    }
    // Any other subject is left untouched.
    return -1;
}

int PositionChange::undo() { return apply(Actor::kSubtract); }

int PositionChange::redo() { return apply(Actor::kAdd); }

std::string PositionChange::getDescription() const { return "position"; }
