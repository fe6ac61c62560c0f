#pragma once
// The exporter of an actor group (and the base of the layer and effect-actor exporters).

#include "exporter/run/ActorContainerExporter.h"

class GroupExporter : public ActorContainerExporter {
public:
    using ActorContainerExporter::ActorContainerExporter;
    char kindLetter() const override { return 'g'; }
};
