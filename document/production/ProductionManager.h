#pragma once
// The hub of a process's editing state: owns the current production and knows the current
// scene, layer and element, the current time, the active trigger event, the playing flag, the
// outline mode, the current design path and the one pending navigation request that actions
// record while the model is played. It creates, opens and saves design and player files.
//
// Exactly one instance exists per process; its constructor registers it and getProductionManager
// returns it. The studio's and the exporter's managers derive from this class; operations 43 to
// 51 are hooks that only the studio fills (a result of 1 means the user confirmed, 2 that
// nothing was done). Observers receive ProductionChangedUpdate, CurrentSceneUpdate and
// CurrentElementUpdate. The manager is never streamed.
//
// Operations that are not edits (selecting a scene, applying a time, replacing the production)
// return the design-modified flag as it was before them, and their partner operation
// (afterSceneSelected, afterTimeChanged, afterProductionReplaced) restores it; subclasses add
// their view updates there.
//
// The current scene, layer and element are watched: when one goes away (deleted on its own or
// with a container holding it) the manager stops pointing at it. A gone element falls back to
// the scene (and views are told), a gone layer to the scene's main layer, a gone scene leaves
// nothing current.

#include "document/scripts/TriggerEvent.h"
#include "model/IObserver.h"
#include "model/Subject.h"

#include <cstdint>
#include <string>
#include <vector>

class DesignElement;
class ImageActor;
class Layer;
class MediaActor;
class Production;
class Scene;
class StockShapeLibrary;

namespace platform {
class Window;
}

class ProductionManager : public Subject {
public:
    // The size of the production when it was last replaced, and whether a change of the size is
    // under way; read by the studio's setProductionSize to tell a finished change from an
    // intermediate one. Process-wide.
    struct PlayerSize {
        int16_t width = 0;
        int16_t height = 0;
    };
    static PlayerSize lastPlayerSize;
    static uint8_t playerResizePending;

    // Most milliseconds the time may reach without a current scene.
    static constexpr int32_t kTimeLimitWithoutScene = 10000;
    static constexpr uint8_t kDefaultOutlineMode = 2;

    ProductionManager();
    ProductionManager(const ProductionManager &) = delete;
    ProductionManager &operator=(const ProductionManager &) = delete;
    // Destroys the shape library and the production, then clears the registration.
    ~ProductionManager() override;

    // 1: true here; the studio asks to save first.
    virtual bool canClose();
    // 2: the pre-save check over the production; needs one.
    virtual bool canSave();
    // 3, 4: the production's size in the web page; nothing without a production (the outputs of
    // getProductionSize are then left as they are).
    virtual void setProductionSize(int16_t width, int16_t height);
    virtual void getProductionSize(int16_t &width, int16_t &height);
    // 5-8
    virtual Scene *getCurrentScene();
    virtual void setCurrentScene(Scene *scene, Layer *layer);
    // Makes the scene current (a null layer meaning its main layer), clears the current element,
    // resets the scene and advances it to the current time; returns the flag as it was before.
    virtual bool selectScene(Scene *scene, Layer *layer);
    virtual void afterSceneSelected(Scene *scene, bool savedFlag, Layer *layer);
    // 9, 10: a null current layer falls back to the current scene's main layer (and is kept).
    virtual Layer *getCurrentLayer();
    virtual void setCurrentLayer(Layer *layer);
    // 11-13: the pending navigation request. A scene navigation keeps the URL fields, a URL
    // request keeps the kind and scene index.
    virtual void requestNavigation(uint8_t kind, int32_t sceneIndex, DesignElement *target);
    virtual void requestUrl(const std::string &url, const std::string &windowName,
                            DesignElement *target);
    virtual void clearNavigation();
    // 14, 15
    virtual uint8_t getSpareFlag();
    virtual void setSpareFlag(uint8_t flag);
    // 16-19: times in ms since the active event fired, clamped to [0, the current scene's
    // capped duration], or to [0, kTimeLimitWithoutScene] without a scene. applyCurrentTime
    // advances the current scene to the time: played again from its start when a replay is
    // pending (replayIfPending) or when the time lies before the one it was played to.
    virtual int32_t getCurrentTime();
    virtual void setCurrentTime(int32_t timeMs);
    virtual bool applyCurrentTime(int32_t timeMs);
    virtual void afterTimeChanged(int32_t timeMs, bool savedFlag);
    // 20, 21
    virtual void setActiveTrigger(TriggerEvent event);
    virtual TriggerEvent getActiveTrigger();
    // 22, 23: no current element means the current scene.
    virtual DesignElement *getCurrentElement();
    virtual void setCurrentElement(DesignElement *element);
    // 24: reset, activate the active event's scripts, advance to the current time.
    virtual void preparePlayback(DesignElement *element);
    // 25-28
    virtual Production *getProduction();
    virtual void setProduction(Production *production);
    // Destroys the old production (unless it is the one given) and makes the new one current
    // with its first scene; the outputs receive its size. Returns the flag as it was before.
    virtual bool replaceProduction(Production *production, int16_t &width, int16_t &height);
    virtual void afterProductionReplaced(Production *production, bool savedFlag);
    // 29-33: design and player files. save and writeFile answer whether every file was written.
    virtual bool save(bool alsoPlayer);
    virtual void ensureMediaFolders();
    virtual bool writeFile(const std::string &basePath, int32_t fileKind);
    virtual void open();
    virtual bool readFile(const std::string &basePath, int32_t fileKind, bool showErrors);
    // 34-36
    virtual void setFilePath(const std::string &path);
    virtual std::string getFilePath();
    // The files a design path stands for: the path itself, and the design file that open reads
    // for it (the path's folder and name with the design extension, whatever extension the path
    // has). Nothing made from the design may be written over any of them.
    static std::vector<std::string> designFilesFor(const std::string &path);
    // A new production with one scene named "Scene 1", not yet current; clears the flag.
    virtual Production *newProduction();
    // 37-41: outline mode 0 visible, 1 invisible, 2 hidden while playing.
    virtual void setOutlineMode(uint8_t mode);
    virtual bool outlinesHidden();
    virtual void setPlaying(bool on);
    virtual bool isPlaying();
    // Resets the current scene and activates the active event's scripts (no advance).
    virtual void refreshScene();
    // After an edit of script times: the current scene played again from its initial state up
    // to the current time and shown there (setCurrentTime), as stepping to that time shows it.
    // Playing only moves forward, so without the reset an action moved past the current time
    // would stay in force. Only the scene is reset: the keyboard focus stays where the edit was
    // made.
    void replayToCurrentTime();

    // What runs in the current scene changed: the production was replaced, an actor went into or
    // out of a container (a layer put in or taken out among them), a script was filed, taken
    // out or retimed. The model calls this itself, whichever command made the change. The
    // scene is then played again from its start up to the current time once, before it is next
    // shown (replayIfPending) or stepped (applyCurrentTime), so what is shown is what the saved
    // design stepped to that time shows. Changes made while the manager itself plays the scene (an
    // action of a step may file a script) are play, not edits, and mark nothing.
    void markReplayPending();
    // When marked and not held (replayHeld): resets the current scene, activates the active
    // event's scripts, lets subclasses remake what they draw from the scripts (replayReset) and
    // advances the scene to the current time. The time is not changed. True when it replayed.
    bool replayIfPending();
    // 42
    virtual void deleteScene(Scene *scene);
    // 43-51: hooks for the studio.
    // Asks the installed colour chooser, keeping the user's custom colours with the manager;
    // 2 without a chooser or when the user cancels, 1 (with the colour set) when one was chosen.
    virtual int chooseColor(platform::Window *parent, uint32_t &color);
    virtual void createLinkAction(DesignElement *element, bool sceneLink);
    virtual void editClickAction(DesignElement *element);
    virtual void removeClickAction(DesignElement *element);
    virtual void showStageManager();
    virtual void setStatusText(const std::string &text);
    virtual int editImageActor(platform::Window *parent, ImageActor *actor, bool flag);
    virtual int editMediaActor(platform::Window *parent, MediaActor *actor);
    virtual int newAudioCommand();

    // The pending navigation request, read by the exporter after each sampled frame.
    uint8_t getNavigationKind() const { return navigationKind; }
    int32_t getNavigationScene() const { return navigationScene; }
    DesignElement *getNavigationTarget() const { return navigationTarget; }
    const std::string &getNavigationUrl() const { return navigationUrl; }
    const std::string &getNavigationWindow() const { return navigationWindow; }
    uint8_t getOutlineMode() const { return outlineMode; }
    StockShapeLibrary *getStockShapes() const { return stockShapes; }

protected:
    // Called once when a replay becomes pending (not again until it has run): views ask to be
    // painted, so that the replay runs before the next paint.
    virtual void replayMarked() {}
    // Inside a replay, after the reset and the activation and before the advance: what a view
    // made from the scripts that run (path markers) is made anew. Nothing here.
    virtual void replayReset() {}
    // True while a replay must wait (a view is in the middle of a mouse drag); the mark stays.
    virtual bool replayHeld() { return false; }

private:
    // Counts the manager's own plays of the scene under way (resets, activations, advances).
    class PlayScope {
    public:
        explicit PlayScope(ProductionManager &manager) : manager(manager) { ++manager.playDepth; }
        ~PlayScope() { --manager.playDepth; }
        PlayScope(const PlayScope &) = delete;
        PlayScope &operator=(const PlayScope &) = delete;

    private:
        ProductionManager &manager;
    };

    // Resets the current scene and activates the active event's scripts; the scene stands at 0.
    void restartScene();

    // Follows one current object and tells the manager when it goes away.
    class CurrentWatch : public IObserver {
    public:
        explicit CurrentWatch(ProductionManager &manager) : manager(manager) {}
        ~CurrentWatch() override;
        CurrentWatch(const CurrentWatch &) = delete;
        CurrentWatch &operator=(const CurrentWatch &) = delete;
        // Lets go of the object watched so far and watches this one (null: none).
        void watch(Subject *subject);
        void update(UpdateData *data) override;
        Subject *getSubject() const override { return watched; }

    private:
        ProductionManager &manager;
        Subject *watched = nullptr;
    };

    // The watched object went away: every current pointer to it is dropped.
    void forgetCurrent(Subject *gone);

    Production *production = nullptr;
    Scene *currentScene = nullptr;
    Layer *currentLayer = nullptr;
    DesignElement *currentElement = nullptr;
    TriggerEvent activeTrigger = TriggerEvent::StartOfScene;
    uint8_t spareFlag = 0;
    std::string filePath;
    int32_t currentTime = 0;
    // The time the current scene was last advanced to by the manager since it last reset it (ms).
    // A step to an earlier time starts the scene again: playing only moves forward.
    int32_t playedTo = 0;
    bool replayPending = false;
    int32_t playDepth = 0;
    uint8_t outlineMode = kDefaultOutlineMode;
    bool playing = false;
    std::string navigationUrl;
    std::string navigationWindow;
    uint8_t navigationKind = 0;
    int32_t navigationScene = 0;
    DesignElement *navigationTarget = nullptr;
    StockShapeLibrary *stockShapes = nullptr;
    uint32_t customColors[16] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    CurrentWatch sceneWatch{*this};
    CurrentWatch layerWatch{*this};
    CurrentWatch elementWatch{*this};
};

// The registered production manager, or null before one is made and after it is destroyed.
ProductionManager *getProductionManager();
// What runs in a scene changed: the registered manager's markReplayPending (nothing without one).
void markSceneReplay();
