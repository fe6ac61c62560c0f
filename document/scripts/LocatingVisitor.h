#pragma once
// A walk that remembers where it is - the scene, the layer and the last other actor reached -
// and the script it has found. Base of the pre-save check and of the script type finder.

#include "document/scripts/ModelVisitor.h"

#include <string>

class Actor;
class Layer;
class Scene;

class LocatingVisitor : public ModelVisitor {
public:
    static constexpr int16_t classId = 2703;

    LocatingVisitor() = default;
    explicit LocatingVisitor(ObjInputStream &in) : ModelVisitor(in) {}

    int16_t getClassId() const override { return classId; }
    // References to scene, layer, actor and the found script follow the ModelVisitor part.
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    void visitElement(DesignElement *element) override;
    void leaveScenes() override;

    virtual AbstractScript *getFoundScript() const { return foundScript; }
    // "In <scene>\n", "In layer: <name>\n", "In actor: <actor>\n" for the parts that are set.
    virtual std::string locationText() const;
    // True while the walk has not stopped.
    virtual bool notFound() const { return !isDone(); }

protected:
    Scene *scene = nullptr;                // not owned
    Layer *layer = nullptr;                // not owned
    Actor *actor = nullptr;                // not owned; the last other actor reached
    AbstractScript *foundScript = nullptr; // not owned
};
