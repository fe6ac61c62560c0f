#pragma once
// The common base of the shape exporters: keeps the element exporter's current
// colour in step with a coloured actor's play-time colour, which the
// placement's colour transform carries to the white definition. An element that
// is no coloured actor is red and keeps the placement it got when it was
// installed; its navigation requests are still answered frame by frame.

#include "exporter/run/ElementExporter.h"

class ColoredActorExporter : public ElementExporter {
public:
    explicit ColoredActorExporter(Actor *element);

    // The colour first; only a coloured actor's placement follows it frame by
    // frame. The navigation action of the frame is added for every element.
    void endOfFrame() override;
    // A coloured actor: its play-time colour (a system colour resolved to RGB)
    // and alpha from its play-time intensity (10000 gives 255). Any other
    // element: opaque red. The placement sets its own alpha from intensity and
    // visibility.
    virtual void updateColor();
};
