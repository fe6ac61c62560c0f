#pragma once
// Exports a polygon actor as a white shape in twips whose bounds are centred on
// the origin: a closed filled polygon, or an open 4-pixel line through the
// points. The points are the actor's normalised points scaled to its design
// size in twips, the whole normalised space mapping onto the actor's rectangle.

#include "exporter/shapes/ColoredActorExporter.h"

class PolygonExporter : public ColoredActorExporter {
public:
    explicit PolygonExporter(Actor *element);

    // A polygon without points gives a definition with no edges.
    void define(int32_t depth) override;
};
