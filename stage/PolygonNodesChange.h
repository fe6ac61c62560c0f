#pragma once
// The undo record of one edit of a polygon's nodes (a node moved, inserted, deleted or
// appended): the polygon's normalised nodes with its design position and size before and
// after. Node edits refit the actor's rectangle, so the rectangle is restored with the nodes.

#include "didavude/undo/SubjectChange.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

class PolygonActor;

class PolygonNodesChange : public SubjectChange {
public:
    // What a node edit changes of a polygon.
    struct Nodes {
        std::vector<platform::Point> normalized;
        int16_t x = 0, y = 0, width = 0, height = 0;

        static Nodes of(const PolygonActor &actor);
        bool operator==(const Nodes &other) const;
        bool operator!=(const Nodes &other) const { return !(*this == other); }
    };

    PolygonNodesChange(PolygonActor *actor, Nodes before, Nodes after);

    // 0 when it acted, -1 when the subject is not a polygon.
    int undo() override;
    int redo() override;
    std::string getDescription() const override { return "node edit"; }

    const Nodes &getBefore() const { return before; }
    const Nodes &getAfter() const { return after; }

    // Records the edit from `before` to the polygon's present state, unless nothing changed.
    static void record(PolygonActor *actor, const Nodes &before);

private:
    int apply(const Nodes &nodes);

    Nodes before;
    Nodes after;
};
