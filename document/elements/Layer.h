#pragma once
// A composite with a fixed rectangle (0, 0, 32000 x 32000): a scene's main layer, the
// production's common background and foreground layers, and layers the scene manager adds.
// A layer is never given scripts and is never a script target.

#include "document/elements/CompositeActor.h"

class Layer : public CompositeActor {
public:
    static constexpr int16_t classId = 7116;
    static constexpr int16_t kSize = 32000;

    // Empty, unnamed ("untitled"): whoever makes it names it.
    Layer();
    explicit Layer(ObjInputStream &in);

    int16_t getClassId() const override { return classId; }
    // The layer's name.
    std::string getDescription() const override;
    bool acceptsScript(bool continuous, int kind) override;
    bool canHide() override;
    bool boundsFollowChildren() override;
};

// Reads one object reference and keeps it only when the object is a layer; null otherwise.
Layer *readLayerRef(ObjInputStream &in);
// Writes the layer's reference, or a null record.
void writeLayerRef(ObjOutputStream &out, const Layer *layer);
