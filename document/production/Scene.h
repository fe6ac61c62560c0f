#pragma once
// One stretch of a production: a timed container whose children are its layers, drawn in
// order. It always has a main layer (which receives the actors) and may show the production's
// common background layer (as its first child) and common foreground layer (as its last). A
// scene carries its name, frame interval, background colour, play count, transition settings
// and an optional end action, and knows its production.
//
// A common layer shown by several scenes is one Layer object: a child of each such scene and
// owned by the production. The common layers are never children of a scene being destroyed.

#include "document/elements/TimedContainer.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

class Layer;
class Production;
class TargetedScript;

class Scene : public TimedContainer {
public:
    static constexpr int16_t classId = 1121;
    // The scene's own design rectangle is 0, 0, kSceneExtent x kSceneExtent.
    static constexpr int16_t kSceneExtent = 32000;
    static constexpr uint16_t kDefaultFrameInterval = 40; // ms
    static constexpr uint8_t kDefaultPlayCount = 1;       // 0 repeats forever
    static constexpr uint8_t kDefaultTransitionSpeed = 1; // "Medium"
    static constexpr uint32_t kDefaultTransitionColor = 0xFFFFFF;
    static constexpr int kTransitionKindCount = 13;
    static constexpr int kTransitionSpeedCount = 4;

    // A scene of the production with its main layer; the production is not changed (the caller
    // inserts the scene with Production::insertScene).
    explicit Scene(Production *production);
    explicit Scene(ObjInputStream &in);
    // Drops the undo history and destroys the end action, then the children.
    ~Scene() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // On: the common layer becomes a child (foreground last, background first); off: it is
    // taken out again without asking.
    virtual void setUsesCommonForeground(bool on);
    virtual void setUsesCommonBackground(bool on);
    // True when the included common layers and the main layer have no children.
    virtual bool isEmpty() const;
    // Appends the actor to the layer, or to the manager's current layer when the layer is null.
    virtual void addActor(Actor *actor, Layer *layer);
    virtual std::string getSceneName() const;
    virtual void setSceneName(const std::string &text);
    virtual uint32_t getBackgroundColor() const;
    // The only setter that notifies.
    virtual void setBackgroundColor(uint32_t color);
    virtual uint32_t getTransitionColor() const;
    virtual void setTransitionColor(uint32_t color);
    virtual uint16_t getFrameInterval() const;
    virtual void setFrameInterval(uint16_t ms);
    virtual uint8_t getPlayCount() const;
    virtual void setPlayCount(uint8_t count);
    virtual uint8_t getTransitionKind() const;
    virtual void setTransitionKind(uint8_t kind);
    virtual uint8_t getTransitionSpeed() const;
    virtual void setTransitionSpeed(uint8_t speed);

    // Scene: "name"
    std::string getDescription() const override;
    // Also clears the manager's pending navigation request.
    void resetPlayState() override;
    // Also accepts the instant Trails action.
    bool acceptsScript(bool continuous, int kind) override;
    void setName(const std::string &text) override;
    std::string getName() const override;
    void relinkScripts() override;
    // Takes the common layers out and destroys the end action first.
    void deleteAllScripts() override;
    bool hasScriptUsing(Actor *actor, bool excludeSelf, bool detach) override;
    // An actor that is not a direct child is removed by its own container.
    bool removeChild(Actor *actor, bool ask) override;

    Production *getProduction() const { return production; }
    // The production whose scene list holds the scene (null while none does).
    Production *getOwningProduction() const { return listedBy; }
    Layer *getMainLayer() const { return mainLayer; }
    Layer *getForegroundLayer() const { return foregroundLayer; }
    Layer *getBackgroundLayer() const { return backgroundLayer; }
    TargetedScript *getEndAction() const { return endAction; }
    // Takes ownership; the previous end action is destroyed.
    void setEndAction(TargetedScript *action);

    // For ending the objects of a read that failed part-way: lets go, without ending them, of
    // the given layer children (a shared layer is then ended by one scene alone) and forgets
    // the common layers.
    void releaseLayers(const std::vector<Layer *> &layers);

    // For records without layer references (older files, player files): the layers the record
    // listed among the scene's children are settled once the production's common layers are
    // known. The production's common layers become included common layers; a layer that an
    // earlier scene already nested (claimed) is let go; any other goes into the main layer at
    // its listed place, as the record's other children did.
    void settleReadLayers(Layer *background, Layer *foreground, std::set<Layer *> &claimed);

    // "No transition (instant)" ... "Scroll up"; empty outside the table.
    static std::string transitionKindName(int kind);
    // "Slow", "Medium", "Fast", "Very Fast"; empty outside the table.
    static std::string transitionSpeedName(int speed);

private:
    friend class Production;

    uint16_t frameInterval = kDefaultFrameInterval;
    std::string sceneName = "untitled";
    uint32_t backgroundColor = 0xFFFFFF;
    uint8_t playCount = kDefaultPlayCount;
    uint8_t transitionKind = 0;
    uint8_t transitionSpeed = kDefaultTransitionSpeed;
    uint32_t transitionColor = kDefaultTransitionColor;
    Production *production = nullptr; // not owned
    // The production whose scene list holds (owns) the scene; a scene has one owner.
    Production *listedBy = nullptr;
    TargetedScript *endAction = nullptr; // owned
    Layer *mainLayer = nullptr;          // a child
    Layer *foregroundLayer = nullptr;    // the production's, while included
    Layer *backgroundLayer = nullptr;    // the production's, while included
    // Layers of a record without layer references, with their places in its child list; they
    // stay direct children until settleReadLayers.
    std::vector<std::pair<Layer *, size_t>> layersToSettle;
};
