/*
 * Shows one layer as a row under its scene's row and runs that row's context menu.
 * buildContextMenu picks the items by indent under kMenuContext, doMenuCommand reads back the last
 * command chosen in that context, and runCommand dispatches it. Adding, deleting and removing
 * change the document and then rebuild the rows through the design manager core, so they return
 * kCommandIconGone. sceneRow is a borrowed pointer, used to find the scene for the common-layer
 * check and for removal.
 */
#include "stage/LayerStateIcon.h"

#include "document/elements/Layer.h"
#include "document/production/Scene.h"
#include "menu/HvMenu.h"
#include "menu/HvMenuContextMgr.h"
#include "stage/MessageBoxFlags.h"
#include "stage/RowPictures.h"
#include "stage/SceneStateIcon.h"
#include "stage/StageDesignManagerRoduzCore.h"
#include "stage/StageProductionManager.h"
#include "stage/StagePrompts.h"
#include "stage/StageRoduzCore.h"

LayerStateIcon::LayerStateIcon(HvRoduzCore *roduz, SceneStateIcon *sceneRow, Layer *layer,
                               int32_t indent, int32_t top, int32_t width)
    : DesignElementStateIcon(roduz, layer, indent, top, width), sceneRow(sceneRow) {
    setIconId(RowPictures::kLayer);
}

uint32_t LayerStateIcon::getFlags() const { return indent >= 2 ? 0x2CA8 : 0x2C28; }

Layer *LayerStateIcon::getLayer() const { return dynamic_cast<Layer *>(element); }

// Without a scene row this is false, so the Remove item is not offered.
bool LayerStateIcon::isCommonLayer() const {
    Layer *layer = getLayer();
    Scene *scene = sceneRow ? sceneRow->getScene() : nullptr;
    return layer && scene &&
           (layer == scene->getForegroundLayer() || layer == scene->getBackgroundLayer());
}

std::string LayerStateIcon::deleteQuestion(const std::string &layerName) {
    return "The layer '" + layerName +
           "' and all of this actors will be permanently deleted.\nAre you sure you want to "
           "delete this layer?";
}

bool LayerStateIcon::buildContextMenu(HvMenu *menu) {
    menu->getContextManager()->setContext(kMenuContext);
    // Indent 0 or 1 gets the scene-level items; deeper rows get the nested-layer items.
    if (indent <= 1) {
        menu->addItem("Add new layer...", kAddLayerId);
        menu->addSeparator();
        menu->addItem("Paste", kPasteId);
        if (isCommonLayer()) {
            menu->addSeparator();
            menu->addItem("Remove...", kRemoveId);
        }
    } else {
        menu->addItem("Rename...", kRenameId);
        menu->addSeparator();
        menu->addItem("Paste", kPasteId);
        menu->addSeparator();
        menu->addItem("Delete...", kDeleteId);
    }
    return true;
}

int LayerStateIcon::doMenuCommand(HvRoduzCore *, HvMenu *menu) {
    // The command id comes from the context manager rather than the menu call; an id the switch
    // does not know answers kCommandNotHandled.
    return runCommand(menu->getContextManager()->lastCommandIn(kMenuContext));
}

int LayerStateIcon::runCommand(int32_t commandId) {
    Layer *layer = getLayer();
    // When the layer has already gone, no command is handled.
    if (!layer)
        return kCommandNotHandled;
    switch (commandId) {
    case kAddLayerId:
        return addLayer();
    case kRenameId:
        return renameLayer(layer);
    case kDeleteId:
        return deleteLayer();
    case kPasteId:
        if (StageProductionManager *manager = getStageProductionManager())
            if (manager->stageRoduzCore)
                manager->stageRoduzCore->pasteActors(layer);
        return kCommandNotHandled;
    case kRemoveId:
        return removeFromScene();
    default:
        return kCommandNotHandled;
    }
}

int LayerStateIcon::renameLayer(Layer *layer) {
    // The name as the prompt can hold it.
    std::string text = layer->getName();
    // A longer name is cut before the prompt sees it: a 250-character name is offered as its first
    // 199 characters.
    if (text.size() > kMaxNameLength)
        text.resize(kMaxNameLength);
    // A cancelled prompt leaves the layer's name unchanged.
    if (!stagePrompts().inputString(roduz, "Layer", "Layer name", text, kMaxNameLength))
        return kCommandNotHandled;
    layer->setName(text);
    return kCommandChanged;
}

int LayerStateIcon::addLayer() {
    Layer *parentLayer = getLayer();
    auto *core = dynamic_cast<DesignManagerRoduzCore *>(roduz);
    // The new layer is named first so that the prompt offers kNewLayerName. On cancel it is
    // destroyed, since it was never inserted anywhere.
    auto *added = new Layer();
    added->setName(kNewLayerName);
    if (renameLayer(added) != kCommandChanged) {
        added->destroy();
        return kCommandIconGone;
    }
    // Using the child count as the index puts the new layer after all existing children.
    parentLayer->insertChild(added, static_cast<uint32_t>(parentLayer->getChildCount()));
    if (ProductionManager *manager = getProductionManager())
        manager->setCurrentLayer(added);
    if (core)
        core->rebuild();
    return kCommandIconGone;
}

int LayerStateIcon::deleteLayer() {
    Layer *layer = getLayer();
    // The core is copied to a local because the deletion below deletes this row, and the member
    // can no longer be read after that.
    HvRoduzCore *core = roduz;
    // Nothing is deleted unless there is a core and the answer is Yes.
    if (!core || core->messageBox(deleteQuestion(layer->getName()), "Deleting layer",
                                  messagebox::kYesNo | messagebox::kIconExclamation) !=
                     messagebox::kAnswerYes)
        return kCommandNotHandled;
    ActorContainer *container = layer->getContainer();
    if (!container)
        return kCommandNotHandled;
    // Selections are cleared before the layer's actors go.
    core->selection.deselectAll();
    // The parent layer takes over before the layer goes, so new actors never aim at a layer
    // that is gone.
    if (auto *parentLayer = dynamic_cast<Layer *>(container))
        if (ProductionManager *manager = getProductionManager())
            manager->setCurrentLayer(parentLayer);
    // The layer's going away deletes this row (and the rows of the layers inside it): only
    // locals are used from here on.
    container->deleteChild(layer);
    // The steps its actors ran on others went with them.
    replayEditedScene();
    if (auto *rows = dynamic_cast<DesignManagerRoduzCore *>(core))
        rows->rebuild();
    return kCommandIconGone;
}

int LayerStateIcon::removeFromScene() {
    Layer *layer = getLayer();
    // Without a scene or a stage design core, nothing is removed.
    Scene *scene = sceneRow ? sceneRow->getScene() : nullptr;
    auto *core = dynamic_cast<StageDesignManagerRoduzCore *>(roduz);
    if (!scene || !core)
        return kCommandNotHandled;
    // The scene's notices must not turn into selections while the rows are still the old ones.
    core->beginRebuild();
    // Only the flag for the layer's role is cleared. A layer that is neither common layer changes
    // no flag, but the rows are still rebuilt.
    if (layer == scene->getForegroundLayer())
        scene->setUsesCommonForeground(false);
    else if (layer == scene->getBackgroundLayer())
        scene->setUsesCommonBackground(false);
    core->endRebuild();
    replayEditedScene();
    // This runs after the replay and before the rebuild, so the rows are rebuilt against the
    // current layer it leaves in the scene.
    core->keepCurrentLayerIn(scene);
    core->rebuild();
    return kCommandIconGone;
}
