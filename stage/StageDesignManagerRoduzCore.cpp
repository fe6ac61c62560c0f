#include "stage/StageDesignManagerRoduzCore.h"

#include "didavude/DragData.h"
#include "didavude/RoduzObserverRef.h"
#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "document/production/ProductionChangedUpdate.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "model/SubjectChangedFlag.h"
#include "model/UpdateData.h"
#include "platform/Cursor.h"
#include "stage/LayerStateIcon.h"
#include "stage/RowPictures.h"
#include "stage/SceneStateIcon.h"
#include "stage/StageProductionManager.h"

#include <algorithm>

StageDesignManagerRoduzCore::StageDesignManagerRoduzCore() {
    RowPictures::install();
    scrollable = true;
    observerRef = new RoduzObserverRef(this, getProductionManager());
}

// Record: the design-manager record; production (object reference).
void StageDesignManagerRoduzCore::write(ObjOutputStream &out) const {
    DesignManagerRoduzCore::write(out);
    writeProductionRef(out, production);
}

void StageDesignManagerRoduzCore::subjectUpdate(UpdateData *data) {
    if (!data)
        return;
    if (data->getKind() == UpdateData::kGoingAway) {
        // The manager owns this core: it only stops observing, and lists nothing any more.
        observeSubject(nullptr);
        production = nullptr;
        return;
    }
    if (data->getKind() != UpdateData::kChanged)
        return;
    if (auto *notice = dynamic_cast<ProductionChangedUpdate *>(data)) {
        production = notice->getProduction();
        rebuild();
    }
}

void StageDesignManagerRoduzCore::addAllRows() {
    ProductionManager *manager = getProductionManager();
    if (!production || !manager || !manager->getProduction())
        return;
    currentSceneRow = nullptr;
    for (Scene *scene : production->getScenes()) {
        addElementRow(scene, 0);
        addChildRows(scene, 1);
    }
}

void StageDesignManagerRoduzCore::addChildRows(ActorContainer *container, int32_t indent) {
    if (!container)
        return;
    // A copy: the list stays as it is while rows are made, but rows are cheap to be safe with.
    const std::vector<Actor *> children = container->getChildren();
    for (Actor *child : children) {
        auto *layer = dynamic_cast<Layer *>(child);
        if (!layer)
            continue;
        addElementRow(layer, indent);
        addChildRows(layer, indent + 1);
    }
}

void StageDesignManagerRoduzCore::addElementRow(IDesignElement *element, int32_t indent) {
    ProductionManager *manager = getProductionManager();
    Scene *currentScene = manager ? manager->getCurrentScene() : nullptr;
    Layer *currentLayer = manager ? manager->getCurrentLayer() : nullptr;
    if (auto *scene = dynamic_cast<Scene *>(element)) {
        auto *row = new SceneStateIcon(this, scene, indent, nextRowTop, roduzWidth);
        currentSceneRow = row;
        addIcon(row, scene == currentScene && !currentLayer);
    } else if (auto *layer = dynamic_cast<Layer *>(element)) {
        auto *row =
            new LayerStateIcon(this, currentSceneRow, layer, indent, nextRowTop, roduzWidth);
        const bool current = currentScene && currentSceneRow &&
                             currentSceneRow->getScene() == currentScene && layer == currentLayer;
        addIcon(row, current);
    } else {
        // A plain row; the base moves nextRowTop on itself.
        DesignManagerRoduzCore::addElementRow(element, indent);
        return;
    }
    nextRowTop += rowHeight;
}

Scene *StageDesignManagerRoduzCore::selectedScene(Layer *&layer) {
    Icon *first = getFirstSelected();
    if (auto *sceneRow = dynamic_cast<SceneStateIcon *>(first))
        return sceneRow->getScene();
    auto *layerRow = dynamic_cast<LayerStateIcon *>(first);
    if (!layerRow)
        return nullptr;
    layer = layerRow->getLayer();
    // A common layer is a child of every scene that shows it: the row's own scene row says
    // which scene is meant.
    if (SceneStateIcon *sceneRow = layerRow->getSceneRow())
        return sceneRow->getScene();
    for (ActorContainer *container = layer ? layer->getContainer() : nullptr; container;
         container = container->getContainer())
        if (auto *scene = dynamic_cast<Scene *>(container))
            return scene;
    return nullptr;
}

void StageDesignManagerRoduzCore::selectionChanged() {
    // Selections made while rows are being rebuilt or changed are not the user's.
    if (isRebuilding())
        return;
    beginRebuild();
    ProductionManager *manager = getProductionManager();
    if (production && manager && manager->getProduction()) {
        Layer *layer = nullptr;
        if (Scene *scene = selectedScene(layer)) {
            if (scene != manager->getCurrentScene()) {
                // Clamped to the start of the scene.
                manager->setCurrentTime(-1000);
                manager->setCurrentScene(scene, layer);
            } else {
                manager->setCurrentLayer(layer);
            }
        }
    }
    endRebuild();
}

void StageDesignManagerRoduzCore::keepCurrentLayerIn(Scene *scene) {
    ProductionManager *manager = getProductionManager();
    if (!scene || !manager || manager->getCurrentScene() != scene)
        return;
    Layer *current = manager->getCurrentLayer();
    if (current && !scene->containsActor(current, nullptr))
        manager->setCurrentLayer(scene->getMainLayer());
}

Icon *StageDesignManagerRoduzCore::dropTarget(DragData *data) {
    Icon *over = iconAt(data->point);
    Icon *payload = data->getPayload();
    if (auto *dragged = dynamic_cast<SceneStateIcon *>(payload)) {
        auto *target = dynamic_cast<SceneStateIcon *>(over);
        if (!target || !production || !dragged->getScene() || !target->getScene() ||
            production->indexOfScene(dragged->getScene()) < 0 ||
            production->indexOfScene(target->getScene()) < 0)
            return nullptr;
        data->cursor = platform::CursorSpec::program(platform::kCursorSceneDrop);
        return target;
    }
    if (auto *dragged = dynamic_cast<LayerStateIcon *>(payload)) {
        auto *target = dynamic_cast<LayerStateIcon *>(over);
        if (!target || target->getIndent() < 2 || !dragged->getLayer() || !target->getLayer() ||
            !dragged->getLayer()->getContainer() ||
            dragged->getLayer()->getContainer() != target->getLayer()->getContainer())
            return nullptr;
        data->cursor = platform::CursorSpec::program(platform::kCursorLayerDrop);
        return target;
    }
    return nullptr;
}

void StageDesignManagerRoduzCore::dragCanAccept(DragData *data) {
    data->accepted = false;
    if (dropTarget(data))
        data->accepted = true;
}

void StageDesignManagerRoduzCore::dragDrop(DragData *data) {
    // The drop is checked again: the rows may have changed since the last answer.
    Icon *target = dropTarget(data);
    if (!target)
        return;
    if (auto *scene = dynamic_cast<SceneStateIcon *>(target))
        dropScene(static_cast<SceneStateIcon *>(data->getPayload()), scene);
    else
        dropLayer(static_cast<LayerStateIcon *>(data->getPayload()),
                  static_cast<LayerStateIcon *>(target));
}

void StageDesignManagerRoduzCore::dropScene(SceneStateIcon *dragged, SceneStateIcon *target) {
    Scene *scene = dragged->getScene();
    const int32_t from = production->indexOfScene(scene);
    const int32_t to = production->indexOfScene(target->getScene());
    if (from == to)
        return;
    // Taken out and put in at the target's former place: a scene dragged down lands after the
    // target, one dragged up before it.
    production->moveScene(scene, to);
    production->emptyOperation();
    // The playing order is part of the design: it must be saved.
    setSubjectChangedFlag(true);
    rebuild();
}

void StageDesignManagerRoduzCore::dropLayer(LayerStateIcon *dragged, LayerStateIcon *target) {
    Layer *layer = dragged->getLayer();
    Layer *over = target->getLayer();
    if (layer == over)
        return;
    ActorContainer *container = layer->getContainer();
    uint32_t index = 0;
    if (!container || !container->containsActor(over, &index))
        return;
    // Moved within its container: the scripts aiming at the layer or its actors keep their
    // targets, and the layer keeps its place.
    int16_t x = 0;
    int16_t y = 0;
    layer->getPosition(x, y);
    container->takeOutChild(layer);
    container->insertChild(layer, index);
    layer->setPosition(x, y, Actor::kSetQuietly);
    // The layer's actors were taken out and put back: they play again, markers and all.
    replayEditedScene();
    setSubjectChangedFlag(true);
    rebuild();
}
