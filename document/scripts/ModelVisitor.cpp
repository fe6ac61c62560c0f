/*
 * Counts the containers above an element by recursing through each actor's container, stopping at
 * a non-actor or a missing container.
 */
#include "document/scripts/ModelVisitor.h"

#include "document/elements/Actor.h"
#include "document/elements/ActorContainer.h"

int ModelVisitor::depthOf(const DesignElement *element) const {
    const auto *actor = dynamic_cast<const Actor *>(element);
    if (!actor)
        return 0;
    const ActorContainer *container = actor->getContainer();
    if (!container)
        return 0;
    return depthOf(container) + 1;
}
