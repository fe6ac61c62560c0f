#pragma once
// What the scene manager pane does, without a window: it adds a scene after the one selected
// in the scene rows, edits a scene's properties, and deletes the selected scene after asking.
// The rows are the production manager's scene roduz core; the pane's window shows them and
// forwards its buttons here. The properties dialog is reached through `SceneEditor`, installed
// by the window layer.
//
// While it lives, the manager is the production manager's `sceneManager`, so the scene rows'
// Properties and Delete commands and the Scene Properties menu command reach it.

#include <cstdint>
#include <functional>

class Production;
class Scene;
class StageDesignManagerRoduzCore;
class StudioProductionManager;

class SceneManager {
public:
    // The pane's buttons and its help page.
    static constexpr int32_t kIdNew = 14002;
    static constexpr int32_t kIdDelete = 14003;
    static constexpr int32_t kIdEdit = 14004;
    static constexpr int32_t kIdHelp = 9;
    static constexpr int32_t kHelpContext = 109;
    // The rows fill the pane below this line, in pixels.
    static constexpr int32_t kRowsTop = 52;

    static constexpr const char *kTitle = "Scene Manager";
    static constexpr const char *kCaption = "Kivo";
    static constexpr const char *kLastSceneText = "You cannot delete all the scenes!";
    static constexpr const char *kDeleteQuestion =
        "Delete this scene?\nNOTE: this will delete the entire scene, not just the selected "
        "layer.\nTo delete an individual layer right click on it and choose delete";

    // Runs the scene properties dialog on the scene; answers platform::kIdOk or kIdCancel.
    using SceneEditor = std::function<int32_t(Scene &scene)>;

    explicit SceneManager(StudioProductionManager &manager);
    ~SceneManager();
    SceneManager(const SceneManager &) = delete;
    SceneManager &operator=(const SceneManager &) = delete;

    void setSceneEditor(SceneEditor editor) { sceneEditor = std::move(editor); }
    StageDesignManagerRoduzCore *rows() const;

    // Makes every row anew from the production.
    void refresh();
    // The properties dialog on the scene (null: the current scene). Without a scene, or
    // without a dialog, nothing happens and the answer is Cancel. On OK the rows are rebuilt
    // and the scene becomes the current one.
    int32_t editScene(Scene *scene);
    void editCurrentScene() { editScene(nullptr); }
    // A new scene edited in the properties dialog; OK inserts it after the selected scene (a
    // selected layer counts as its scene), or at the end when none is selected, and makes it
    // current. Cancel destroys it and leaves the production as it was.
    void newScene();
    // Deletes the selected scene once the user agrees; the last scene is never deleted. The
    // production's first scene is then current, even when the deletion was declined.
    void deleteScene();

private:
    // The selected scene when it belongs to the production, else null.
    Scene *selectedScene(Production *production) const;
    // The dialog only; true on OK.
    bool runEditor(Scene &scene);

    StudioProductionManager &manager;
    SceneEditor sceneEditor;
};
