#pragma once
// A layer's row in the scene manager: the sheet, the layer's name and its eye and padlock,
// listed under the row of the scene that holds it. A layer directly in a scene (indent 1) can
// take new layers and pasted actors and, when it is a common layer, be taken out of the scene;
// a nested layer (indent 2 or more) can be renamed, pasted into, deleted and dragged among its
// siblings.

#include "didavude/DesignElementStateIcon.h"

#include <string>

class Layer;
class SceneStateIcon;

class LayerStateIcon : public DesignElementStateIcon {
public:
    // The menu's context and its commands.
    static constexpr const char *kMenuContext = "layer state";
    static constexpr int32_t kAddLayerId = 23001;
    static constexpr int32_t kRenameId = 23002;
    static constexpr int32_t kDeleteId = 23003;
    static constexpr int32_t kPasteId = 23004;
    static constexpr int32_t kRemoveId = 23005;
    // The name a new layer is offered with, and the longest name the prompt takes.
    static constexpr const char *kNewLayerName = "untitled layer";
    static constexpr size_t kMaxNameLength = 199;

    // sceneRow: the row of the scene listed above (not owned; valid until the next rebuild).
    LayerStateIcon(HvRoduzCore *roduz, SceneStateIcon *sceneRow, Layer *layer, int32_t indent,
                   int32_t top, int32_t width);

    const char *className() const override { return "LayerStateIcon"; }
    // The row flags; a nested layer's row (indent 2 or more) is also a drag source.
    uint32_t getFlags() const override;
    bool buildContextMenu(HvMenu *menu) override;
    int doMenuCommand(HvRoduzCore *core, HvMenu *menu) override;

    // Runs one command of the menu; answers as Icon::doCommand. Adding, deleting and removing
    // rebuild every row: the row may be gone when it returns (-1).
    virtual int runCommand(int32_t commandId);
    // Offers the layer's name for editing: 1 when the user entered a new one (which the layer
    // takes), 2 when they cancelled.
    virtual int renameLayer(Layer *layer);

    // The listed layer; null once it went away.
    Layer *getLayer() const;
    SceneStateIcon *getSceneRow() const { return sceneRow; }
    // The scene row is being deleted; the layer's scene is then found from its containers.
    void forgetSceneRow() { sceneRow = nullptr; }
    // Whether the layer is the common background or foreground layer of the row's scene.
    bool isCommonLayer() const;

    // The question "Delete..." asks, with the layer's name.
    static std::string deleteQuestion(const std::string &layerName);

private:
    int addLayer();
    int deleteLayer();
    int removeFromScene();

    SceneStateIcon *sceneRow = nullptr;
};
