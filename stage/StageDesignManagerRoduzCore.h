#pragma once
// The scene manager's rows: for each scene of the production a SceneStateIcon at indent 0,
// then a LayerStateIcon for each layer among the scene's children at indent 1, each followed
// depth first by the layers inside it, one indent deeper. Actors get no rows. The core
// observes the production manager and lists a production once the manager announces it;
// selecting a row makes its scene and layer the current ones. Scene rows are dragged onto scene
// rows to change the playing order, nested layer rows onto their siblings' rows to change the
// drawing order.
//
// Record (class 21032, written only, as every roduz): the design-manager record, then the
// production (object reference).

#include "didavude/DesignManagerRoduzCore.h"

class ActorContainer;
class Icon;
class Layer;
class LayerStateIcon;
class Production;
class Scene;
class SceneStateIcon;

class StageDesignManagerRoduzCore : public DesignManagerRoduzCore {
public:
    static constexpr int16_t classId = 21032;

    // A scrollable design-manager roduz observing the registered production manager.
    StageDesignManagerRoduzCore();

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;

    void dragCanAccept(DragData *data) override;
    void dragDrop(DragData *data) override;
    void selectionChanged() override;
    // The manager's going away ends the observation; a replaced production is listed anew.
    // Other notices are left to the pane, which rebuilds the rows itself.
    void subjectUpdate(UpdateData *data) override;
    void addElementRow(IDesignElement *element, int32_t indent) override;
    void addAllRows() override;

    // A row for every layer among the children, each followed by the rows of its own layers.
    virtual void addChildRows(ActorContainer *container, int32_t indent);
    // The scene of the first selected row, null when none is selected. A layer row also
    // writes its layer.
    virtual Scene *selectedScene(Layer *&layer);

    // When the scene is the current one and the current layer is no longer inside it, its main
    // layer becomes the current layer.
    void keepCurrentLayerIn(Scene *scene);

    Production *getProduction() const { return production; }
    SceneStateIcon *getCurrentSceneRow() const { return currentSceneRow; }

private:
    // The row the drag would drop onto when it may drop there (the cursor to show written to
    // the drag), else null.
    Icon *dropTarget(DragData *data);
    void dropScene(SceneStateIcon *dragged, SceneStateIcon *target);
    void dropLayer(LayerStateIcon *dragged, LayerStateIcon *target);

    // The scene row most recently added during a rebuild (not owned); null before the first.
    SceneStateIcon *currentSceneRow = nullptr;
    // The production listed (not owned); null until the manager announces one.
    Production *production = nullptr;
};
