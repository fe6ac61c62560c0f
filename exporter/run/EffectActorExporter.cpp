#include "exporter/run/EffectActorExporter.h"

const std::vector<Actor *> &EffectActorExporter::children() const {
    return GroupExporter::children();
}
