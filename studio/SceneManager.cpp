/*
 * Carries out the scene manager pane's commands on a StudioProductionManager's production. It uses
 * that manager's scene roduz core for the selection and for rebuilding the rows, and an installed
 * SceneEditor for the properties dialog.
 */
#include "studio/SceneManager.h"

#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "platform/MessageService.h"
#include "platform/gui/DialogTemplate.h"
#include "stage/StageDesignManagerRoduzCore.h"
#include "studio/StudioProductionManager.h"

#include <memory>

SceneManager::SceneManager(StudioProductionManager &manager) : manager(manager) {
    manager.sceneManager = this;
}

SceneManager::~SceneManager() {
    // Clears the registration only if no other SceneManager has taken the slot since.
    if (manager.sceneManager == this)
        manager.sceneManager = nullptr;
}

StageDesignManagerRoduzCore *SceneManager::rows() const { return manager.sceneRoduzCore; }

void SceneManager::refresh() {
    if (StageDesignManagerRoduzCore *core = rows())
        core->rebuild();
}

bool SceneManager::runEditor(Scene &scene) {
    // With no editor installed, this answers false, which counts as Cancel.
    return sceneEditor && sceneEditor(scene) == platform::kIdOk;
}

int32_t SceneManager::editScene(Scene *scene) {
    if (!scene)
        scene = manager.getCurrentScene();
    if (!scene || !runEditor(*scene))
        return platform::kIdCancel;
    refresh();
    manager.setCurrentScene(scene, nullptr);
    return platform::kIdOk;
}

Scene *SceneManager::selectedScene(Production *production) const {
    StageDesignManagerRoduzCore *core = rows();
    if (!production || !core)
        return nullptr;
    Layer *layer = nullptr;
    Scene *scene = core->selectedScene(layer);
    // A selected scene that the production does not hold gives null. The layer that the core
    // reports is not used.
    return scene && production->indexOfScene(scene) >= 0 ? scene : nullptr;
}

void SceneManager::newScene() {
    Production *production = manager.getProduction();
    if (!production)
        return;
    Scene *selected = selectedScene(production);
    // An index of -1 is passed when nothing is selected.
    const int32_t index = selected ? production->indexOfScene(selected) + 1 : -1;
    auto scene = std::make_unique<Scene>(production);
    // The new scene becomes current only once it is in the production: the stage and the
    // sequencer rebuild on the current scene and must never see one outside it.
    if (!runEditor(*scene))
        return;
    // Only after OK does the production take the scene. On Cancel the unique_ptr destroys it.
    Scene *added = scene.release();
    production->insertScene(added, index);
    manager.setCurrentScene(added, nullptr);
    refresh();
}

void SceneManager::deleteScene() {
    Production *production = manager.getProduction();
    Scene *scene = selectedScene(production);
    if (!scene)
        return;
    if (production->getScenes().size() <= 1) {
        platform::MessageRequest refusal;
        refusal.text = kLastSceneText;
        refusal.caption = kCaption;
        refusal.icon = platform::MessageIcon::Warning;
        platform::messageService().show(refusal);
        return;
    }
    platform::MessageRequest question;
    question.text = kDeleteQuestion;
    question.caption = kCaption;
    question.icon = platform::MessageIcon::Question;
    question.buttons = platform::MessageButtons::OkCancel;
    if (platform::messageService().show(question) != platform::MessageResult::Ok)
        return;
    StageDesignManagerRoduzCore *core = rows();
    // The rebuild bracket is opened only when rows exist, and it is closed under the same test.
    if (core)
        core->beginRebuild();
    // The current scene is cleared before deletion, so nothing current refers to the scene being
    // removed.
    manager.setCurrentScene(nullptr, nullptr);
    // May decline (a link leads to the scene); the first scene is current all the same.
    manager.deleteScene(scene);
    manager.setCurrentScene(production->sceneAt(0), nullptr);
    refresh();
    if (core)
        core->endRebuild();
    refresh();
}
