#pragma once
// Waypoints lie in the coordinates of their actor's container, as the actor's own position does.
// An actor that changes containers (grouped, ungrouped, wrapped in an effect actor or handed back
// by one) takes its path along: these find the path steps that move given actors, wherever their
// scripts are filed, and shift them by the offset the actor's position was shifted by.

#include "document/elements/EditMode.h"

#include <cstdint>
#include <vector>

class Actor;
class PathScript;

// Every path step whose target is one of the actors, each once: found in the current production,
// in the actors themselves and in the tree each of them stands in (which may not be placed in the
// production yet).
std::vector<PathScript *> pathStepsOf(const std::vector<Actor *> &actors);
// Shifts the waypoints of those steps that move the actor, quietly unless another edit mode is
// given (kRecordChange records each shift for undo).
void shiftPathSteps(const std::vector<PathScript *> &paths, const Actor *actor, int32_t dx,
                    int32_t dy, int mode = editmode::kSetQuietly);
