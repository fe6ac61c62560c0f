/*
 * Holds an undoable resize by dw, dh of an actor or, when the PathScript header is present, of a
 * path script's waypoint size. undo applies the change in subtract mode and redo in add mode.
 * apply returns -1 for any other subject and changes nothing.
 */
#include "document/SizeChange.h"

#include "document/Actor.h"

#if __has_include("document/PathScript.h")
#include "document/PathScript.h"
// Defined only when the header exists, so the waypoint branch of apply is compiled in only then.
#define KIVO_HAVE_PATH_SCRIPT 1
#endif

SizeChange::SizeChange(Subject *subject, int32_t dw, int32_t dh)
    : SubjectChange(subject), dw(dw), dh(dh) {}

int SizeChange::apply(int mode) {
    if (auto *actor = dynamic_cast<Actor *>(getSubject())) {
        actor->setSize(dw, dh, mode);
        return 0;
    }
#ifdef KIVO_HAVE_PATH_SCRIPT
    if (auto *path = dynamic_cast<PathScript *>(getSubject())) {
        path->setWaypointSize(dw, dh, mode);
        return 0;
    }
#endif
    return -1;
}

int SizeChange::undo() { return apply(Actor::kSubtract); }

int SizeChange::redo() { return apply(Actor::kAdd); }

std::string SizeChange::getDescription() const { return "size"; }
