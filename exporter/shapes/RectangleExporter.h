#pragma once
// Exports a rectangle actor as a white rectangle centred on the origin, filled
// or outlined (rounded corners are not exported). A filled rectangle uses the
// export run's shared stage rectangle when the run shares it, and the placement
// scales that to the actor's size.
//
// Made for any other element, it is the substitute for an actor of a kind that
// cannot be exported: a red 1-pixel outline of the element's design rectangle,
// placed once and never moved, scaled or recoloured. A navigation action of the
// element (a scene link, a URL) still reaches the movie in its frame.

#include "exporter/shapes/ColoredActorExporter.h"

class RectangleExporter : public ColoredActorExporter {
public:
    // The substitute outline when the element is no RectangleActor.
    explicit RectangleExporter(Actor *element);

    void define(int32_t depth) override;
    // With the shared stage rectangle, the stage size in pixels, so that the
    // placement scales it to the actor's current size; otherwise the actor's
    // design size.
    ExportSize designSize() const override;
    // The substitute is red whatever the element's colour.
    void updateColor() override;
    // The substitute keeps its first placement but answers the navigation
    // requests of its element.
    void endOfFrame() override;

    bool isSubstitute() const { return substitute; }

private:
    bool substitute;
};
