#pragma once
// The exporter of an effect actor: a sprite of the actors the effect generated.

#include "exporter/run/GroupExporter.h"

class EffectActorExporter : public GroupExporter {
public:
    using GroupExporter::GroupExporter;
    char kindLetter() const override { return 'e'; }
    const std::vector<Actor *> &children() const override;
};
