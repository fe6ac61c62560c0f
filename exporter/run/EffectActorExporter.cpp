#include "exporter/run/EffectActorExporter.h"

#include "document/effects/EffectActor.h"

// The generated actors, never the target itself: they are what plays.
const std::vector<Actor *> &EffectActorExporter::children() const {
    static const std::vector<Actor *> none;
    auto *effectActor = dynamic_cast<EffectActor *>(element);
    ActorContainer *generated = effectActor ? effectActor->getGeneratedContainer() : nullptr;
    return generated ? generated->getChildren() : none;
}
