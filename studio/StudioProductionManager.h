#pragma once
// The studio's one production manager: it fills the hooks the document model leaves empty, so
// that every change of the editing state reaches the stage, the status bar and the application,
// and the model's questions (save before closing, colours) reach the user.
//
// The stage pane and the application are reached through pointers that may be null (before the
// main window exists, and in tests of the logic); every hook tests them.

#include "model/ColorChooser.h"
#include "stage/StageProductionManager.h"

#include <cstdint>
#include <string>

class ImageDetailsPrompt;
class SceneManager;
class SequencerWindow;
class kivoApp;
class StagePane;

namespace platform {
class Control;
}

class StudioProductionManager : public StageProductionManager {
public:
    // The stage page a production is shown on while it is being replaced.
    static constexpr int16_t kPlaceholderSide = 20;

    explicit StudioProductionManager(kivoApp *application);
    ~StudioProductionManager() override;

    void setStagePane(StagePane *pane) { stage = pane; }
    StagePane *getStagePane() const { return stage; }
    // Keeps the sequencer pane as `sequencerWindow` too.
    void registerSequencerView(SequencerView *view) override;

    // Asks "Save file before closing?" when the design is modified. Yes saves (true only when
    // the design is then saved), No answers true and leaves the flag for the replacement of the
    // design to clear, Cancel answers false.
    bool canClose() override;
    bool canSave() override;
    // Rewrites the player pages once a change of size has ended (see the .cpp), then stores it.
    void setProductionSize(int16_t width, int16_t height) override;
    void setCurrentScene(Scene *scene, Layer *layer) override;
    void setCurrentTime(int32_t timeMs) override;
    void setActiveTrigger(TriggerEvent event) override;
    void setCurrentElement(DesignElement *element) override;
    void setProduction(Production *production) override;
    void setOutlineMode(uint8_t mode) override;
    void setPlaying(bool on) override;
    void refreshScene() override;
    // Refuses, with "Scene Links", a scene that a scene link still leads to; Yes there opens
    // the link's action dialog.
    void deleteScene(Scene *scene) override;
    int chooseColor(platform::Window *parent, uint32_t &color) override;
    // The sequencer pane's stage manager.
    void showStageManager() override;
    // The mouse-clicked action of an actor: a new go-to-scene (sceneLink) or go-to-URL action
    // opened in its dialog and kept under "Mouse Clicked" only on OK; the dialog of the first
    // such action; its removal.
    void createLinkAction(DesignElement *element, bool sceneLink) override;
    void editClickAction(DesignElement *element) override;
    void removeClickAction(DesignElement *element) override;
    // The scene rows' Properties and Delete commands go to the scene manager pane.
    void editCurrentScene() override;
    void deleteCurrentScene() override;
    void setStatusText(const std::string &text) override;
    // The image and audio properties dialog on copies of the actor's values; on OK (1) the
    // actor takes them, starts over from its new values and is brought to the current time.
    // 2 for Cancel, and without an installed dialog. An image cycler is edited in its own
    // dialog: on OK it takes the checked entries and is prepared for playback.
    int editImageActor(platform::Window *parent, ImageActor *actor, bool flag) override;
    int editMediaActor(platform::Window *parent, MediaActor *actor) override;
    int newAudioCommand() override;

    // The window layer installs the dialog (not owned; null removes it).
    void setImageDetailsPrompt(ImageDetailsPrompt *prompt) { detailsPrompt = prompt; }

    // The status-bar text of an element: "'<name>' x: .. y: .. w: .. h: .." for an actor,
    // "'<name>'" alone for a layer or a group without members, 'Scene: "<name>"' for a scene;
    // empty without one.
    static std::string statusTextOf(DesignElement *element);
    const uint32_t (&getCustomColors() const)[ColorChooser::kCustomColorCount] {
        return customColors;
    }

    // The sequencer pane once it registered itself (not owned).
    SequencerWindow *sequencerWindow = nullptr;
    // The scene manager pane's logic once it registered itself (not owned).
    SceneManager *sceneManager = nullptr;

private:
    int editImageCycler(MediaActor &cycler);
    // The stage window, parent of the dialogs the manager opens; null without one.
    platform::Control *dialogParent() const;

    kivoApp *application;
    StagePane *stage = nullptr;
    ImageDetailsPrompt *detailsPrompt = nullptr;
    uint32_t customColors[ColorChooser::kCustomColorCount] = {};
};
