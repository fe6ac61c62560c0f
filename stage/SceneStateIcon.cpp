/*
 * Builds a scene row's context menu, runs its commands, and detaches layer rows from a scene row
 * that is being destroyed. Menu items are registered under kMenuContext, and doMenuCommand reads
 * back the last command chosen in that context and passes it to runCommand. Properties and delete
 * go to the stage production manager's current-scene operations. The common-layer commands toggle
 * whether the scene uses the production's common background or foreground layer, keep the current
 * layer valid and rebuild every row.
 */
#include "stage/SceneStateIcon.h"

#include "didavude/HvRoduzCore.h"
#include "document/production/Scene.h"
#include "menu/HvMenu.h"
#include "menu/HvMenuContextMgr.h"
#include "stage/LayerStateIcon.h"
#include "stage/RowPictures.h"
#include "stage/StageDesignManagerRoduzCore.h"
#include "stage/StageProductionManager.h"

SceneStateIcon::SceneStateIcon(HvRoduzCore *roduz, Scene *scene, int32_t indent, int32_t top,
                               int32_t width)
    : DesignElementStateIcon(roduz, scene, indent, top, width) {
    // The row shows the clapperboard that RowPictures registers under this number.
    setIconId(RowPictures::kScene);
}

SceneStateIcon::~SceneStateIcon() {
    // A roduz that is deleting its whole list has already let go of it: the list seen here
    // holds live rows only.
    HvVector<Icon *> *rows = roduz ? roduz->getIcons() : nullptr;
    if (!rows)
        return;
    // Any layer row still pointing at this row forgets it, so no layer row keeps a pointer to a
    // destroyed row.
    for (Icon *icon : *rows)
        if (auto *layerRow = dynamic_cast<LayerStateIcon *>(icon))
            if (layerRow->getSceneRow() == this)
                layerRow->forgetSceneRow();
}

Scene *SceneStateIcon::getScene() const { return dynamic_cast<Scene *>(element); }

bool SceneStateIcon::buildContextMenu(HvMenu *menu) {
    Scene *scene = getScene();
    menu->getContextManager()->setContext(kMenuContext);
    menu->addItem("Properties...", kPropertiesId);
    menu->addSeparator();
    // The label offers removal when the scene already has the layer and addition otherwise; a
    // missing scene reads as addition.
    const bool background = scene && scene->getBackgroundLayer();
    menu->addItem(background ? "Remove common background layer" : "Add common background layer",
                  kCommonBackgroundId);
    const bool foreground = scene && scene->getForegroundLayer();
    menu->addItem(foreground ? "Remove common foreground layer" : "Add common foreground layer",
                  kCommonForegroundId);
    menu->addSeparator();
    menu->addItem("Delete...", kDeleteId);
    return true;
}

int SceneStateIcon::doMenuCommand(HvRoduzCore *, HvMenu *menu) {
    return runCommand(menu->getContextManager()->lastCommandIn(kMenuContext));
}

int SceneStateIcon::runCommand(int32_t commandId) {
    // The right click that opened the menu made this row's scene the current one: the
    // manager's scene commands work on it.
    StageProductionManager *manager = getStageProductionManager();
    Scene *scene = getScene();
    auto *core = dynamic_cast<StageDesignManagerRoduzCore *>(roduz);
    switch (commandId) {
    case kPropertiesId:
        if (manager)
            manager->editCurrentScene();
        return kCommandNotHandled;
    case kCommonBackgroundId:
    case kCommonForegroundId:
        if (!scene)
            return kCommandNotHandled;
        // The value passed is true only when the layer is absent, so the same command both adds
        // and removes.
        if (commandId == kCommonBackgroundId)
            scene->setUsesCommonBackground(scene->getBackgroundLayer() == nullptr);
        else
            scene->setUsesCommonForeground(scene->getForegroundLayer() == nullptr);
        // Removing a layer can leave the current layer outside the scene; in that case
        // keepCurrentLayerIn switches to the scene's main layer.
        if (core)
            core->keepCurrentLayerIn(scene);
        rebuildRoduz();
        return kCommandChanged;
    case kDeleteId:
        if (manager)
            manager->deleteCurrentScene();
        return kCommandNotHandled;
    default:
        return kCommandNotHandled;
    }
}
