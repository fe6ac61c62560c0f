#pragma once
// The exporter of a scene's layer or of a common layer. A common layer has no parent: the scene
// frames of the main timeline place it, at depth 1 (background) or 3 (foreground).

#include "exporter/run/GroupExporter.h"

class LayerExporter : public GroupExporter {
public:
    using GroupExporter::GroupExporter;
    char kindLetter() const override { return 'l'; }
    void place(bool first) override;
};
