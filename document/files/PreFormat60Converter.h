#pragma once
// Turns a production read from a design or player file older than format 96, which stores
// actor positions and path waypoints as absolute stage positions, into the current form:
// actor positions relative to their container, waypoints relative to the container of the
// actor they move. The reader walks the production twice with it (accept, endFirstPass,
// accept): every position is made relative in the first pass, before the second pass computes
// the container positions that the waypoints need from them.
//
// A scene that shows a common layer holds it as a child, and the production walks its common
// layers once more after the scenes, so one layer is met several times in a pass;
// visitedLayers makes its contents count once. Conversions record no undoable change: opening
// a file is not an edit.

#include "document/scripts/ModelVisitor.h"

#include <vector>

class Layer;

class PreFormat60Converter : public ModelVisitor {
public:
    static constexpr int16_t classId = 2718;

    PreFormat60Converter() = default;
    explicit PreFormat60Converter(ObjInputStream &in) : ModelVisitor(in) {}

    int16_t getClassId() const override { return classId; }
    // The two flags follow the ModelVisitor part as bytes; no design file holds this record.
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    void visitElement(DesignElement *element) override;
    void visitScript(AbstractScript *script) override;
    // Starts the second pass: waypoints from now on, every layer unvisited again.
    virtual void endFirstPass();

    bool isSecondPass() const { return secondPass; }
    bool isSkipping() const { return skipping; }

private:
    bool secondPass = false;
    // Set while the walk is inside a layer already met in this pass.
    bool skipping = false;
    // Layers held by a scene or by nothing (main and common layers) met in this pass.
    std::vector<Layer *> visitedLayers; // not owned
};
