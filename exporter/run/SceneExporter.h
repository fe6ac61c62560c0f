#pragma once
// The exporter of one scene: a sprite at depth 2 of the main timeline, named "s" and the scene's
// index. Its first placement writes the scene's two frames of the main timeline (with the common
// layers it shows at depths 1 and 3); finishScene ends its timeline with the scene's end action
// and the return to the dispatcher.
//
// While the scene is exported the common layers are no children of it: they are exported once,
// on their own, and shown by the scene's main-timeline frame.

#include "exporter/run/SceneExporterBase.h"

class Scene;

class SceneExporter : public SceneExporterBase {
public:
    // Takes the common layers out of the scene, remembering which it showed.
    explicit SceneExporter(Scene *scene);
    // Gives the scene back the common layers it showed.
    ~SceneExporter() override;

    // index: the scene's place in the production, from 0; it names the sprite and its label.
    void define(int32_t index) override;
    // Always 2: the scene's depth on the main timeline.
    int32_t depth() const override { return 2; }
    // The first placement writes the scene's main-timeline frames; later ones add nothing.
    void place(bool first) override;
    char kindLetter() const override { return 's'; }
    // Ends the previous frame: what finishScene adds joins the last captured frame.
    void beginFrame() override;
    void showFrame() override;

    virtual void writeSceneFrames(bool first);
    virtual void finishScene();

    Scene *getScene() const;
    bool showsForeground() const { return usesForeground; }
    bool showsBackground() const { return usesBackground; }

private:
    bool usesForeground = false;
    bool usesBackground = false;
    bool pendingShowFrame = false;
};
