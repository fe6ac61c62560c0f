/*
 * Computes an element's depth in the actor tree: zero for a non-actor or an actor with no
 * container, and otherwise one more than its container's depth. The recursion stops at the first
 * container that is not an actor.
 */
#include "document/ModelVisitor.h"

#include "document/Actor.h"
#include "document/ActorContainer.h"

int ModelVisitor::depthOf(const DesignElement *element) const {
    const auto *actor = dynamic_cast<const Actor *>(element);
    if (!actor)
        return 0;
    const ActorContainer *container = actor->getContainer();
    if (!container)
        return 0;
    return depthOf(container) + 1;
}
