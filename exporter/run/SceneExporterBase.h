#pragma once
// The common base of scene exporters.

#include "exporter/run/ActorContainerExporter.h"

class SceneExporterBase : public ActorContainerExporter {
public:
    using ActorContainerExporter::ActorContainerExporter;
};
