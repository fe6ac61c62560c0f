/*
 * Takes snapshots of a polygon's node state (normalised nodes, design position and size), compares
 * them, and turns a before/after pair into one undoable change. A caller takes a snapshot with
 * Nodes::of before an edit and passes it to record afterwards. Undo and redo both go through
 * apply, which writes one of the two snapshots back onto the subject.
 */
#include "stage/PolygonNodesChange.h"

#include "didavude/undo/ChangeManager.h"
#include "document/shapes/PolygonActor.h"

#include <utility>

PolygonNodesChange::Nodes PolygonNodesChange::Nodes::of(const PolygonActor &actor) {
    Nodes nodes;
    nodes.normalized = actor.getNormalizedPoints();
    actor.getPosition(nodes.x, nodes.y);
    actor.getSize(nodes.width, nodes.height);
    return nodes;
}

bool PolygonNodesChange::Nodes::operator==(const Nodes &other) const {
    return normalized == other.normalized && x == other.x && y == other.y && width == other.width &&
           height == other.height;
}

PolygonNodesChange::PolygonNodesChange(PolygonActor *actor, Nodes before, Nodes after)
    : SubjectChange(actor), before(std::move(before)), after(std::move(after)) {}

int PolygonNodesChange::apply(const Nodes &nodes) {
    auto *actor = dynamic_cast<PolygonActor *>(getSubject());
    // A subject that is not a PolygonActor answers -1 and nothing is changed.
    if (!actor)
        return -1;
    actor->restoreNormalizedPoints(nodes.normalized);
    actor->setPosition(nodes.x, nodes.y, PolygonActor::kSetQuietly);
    // The size's notice tells the stage, which rescales the nodes from the restored lists.
    actor->setSize(nodes.width, nodes.height, PolygonActor::kSetQuietly);
    return 0;
}

int PolygonNodesChange::undo() { return apply(before); }

int PolygonNodesChange::redo() { return apply(after); }

void PolygonNodesChange::record(PolygonActor *actor, const Nodes &before) {
    if (!actor)
        return;
    Nodes after = Nodes::of(*actor);
    // An edit that ends where it began adds nothing to the undo list.
    if (after == before)
        return;
    ChangeManager::instance()->add(new PolygonNodesChange(actor, before, std::move(after)));
}
