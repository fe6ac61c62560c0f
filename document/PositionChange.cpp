/*
 * Holds an undoable move by the offset dx, dy of an actor or, when the PathScript header is
 * present, of a path script's waypoint. apply hands the offset and a mode to the subject; undo
 * passes the subtract mode and redo the add mode. A subject of any other kind makes apply return
 * -1 and changes nothing.
 */
#include "document/PositionChange.h"

#include "document/Actor.h"

#if __has_include("document/PathScript.h")
#include "document/PathScript.h"
// Defined only when the header exists, so the waypoint branch of apply is compiled in only then.
#define KIVO_HAVE_PATH_SCRIPT 1
#endif

PositionChange::PositionChange(Subject *subject, int32_t dx, int32_t dy)
    : SubjectChange(subject), dx(dx), dy(dy) {}

int PositionChange::apply(int mode) {
    if (auto *actor = dynamic_cast<Actor *>(getSubject())) {
        actor->setPosition(dx, dy, mode);
        return 0;
    }
#ifdef KIVO_HAVE_PATH_SCRIPT
    if (auto *path = dynamic_cast<PathScript *>(getSubject())) {
        path->setWaypoint(dx, dy, mode);
        return 0;
    }
#endif
    return -1;
}

int PositionChange::undo() { return apply(Actor::kSubtract); }

int PositionChange::redo() { return apply(Actor::kAdd); }

std::string PositionChange::getDescription() const { return "position"; }
