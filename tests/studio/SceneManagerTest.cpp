// The scene manager pane's logic: new scenes go after the selected row's scene, the last scene
// is never deleted, deleting asks first, and the properties dialog is reached for the current
// scene.

#include "StudioTestSupport.h"

#include "didavude/Icon.h"
#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "platform/gui/DialogTemplate.h"
#include "stage/LayerStateIcon.h"
#include "stage/SceneStateIcon.h"
#include "stage/StageDesignManagerRoduzCore.h"
#include "studio/SceneManager.h"
#include "studio/StudioProductionManager.h"

#include <string>
#include <vector>

namespace studio_test {
namespace {

using platform::MessageResult;

// A fresh design with three scenes, "Scene 1" to "Scene 3", is built for every test, and the scene
// row pane is sized and refreshed so it holds a row per scene and layer. A scene editor callback
// stands in for the scene dialog: it records each scene it is given, and whether that scene was
// current and listed in the production at that moment, then renames it "Edited" and returns
// editorAnswer. Tests pick rows through selectRow, call SceneManager's newScene, deleteScene or
// editScene, and compare scene names, the current scene and the recorded message boxes. The tests
// refresh the rows after each change to the scene list, before rows are selected again.
class SceneManagerTest : public StudioFixture {
protected:
    SceneManagerTest() {
        // A fresh design comes first so the production read next is its own; setSceneCount relies
        // on it having a scene at index 0.
        app->newDesign();
        production = manager().getProduction();
        setSceneCount(3);
        rows().sizeChanged(0, platform::Size{300, 400});
        // Records run in call order, so index 0 of each vector is the first scene edited since the
        // last clear.
        scenes.setSceneEditor([this](Scene &scene) {
            edited.push_back(&scene);
            editedWhileCurrent.push_back(manager().getCurrentScene() == &scene);
            editedWhileListed.push_back(production->indexOfScene(&scene) >= 0);
            scene.setSceneName("Edited");
            return editorAnswer;
        });
        scenes.refresh();
        // Boxes shown while the fixture was built are dropped, so each test counts only its own.
        messages->clear();
    }

    StudioProductionManager &manager() { return app->productionManager(); }
    // The production gets the scenes "Scene 1" ... "Scene <count>"; the first is current.
    void setSceneCount(int count) {
        // Scene 0 becomes current before the others are removed, so the current scene is never one
        // that is taken out.
        manager().setCurrentScene(production->sceneAt(0), nullptr);
        // Scenes are removed from the back until one is left; with five scenes, 5, 4, 3 and 2 go
        // and Scene 1 stays.
        while (production->getScenes().size() > 1)
            production->removeScene(production->getScenes().back());
        production->sceneAt(0)->setSceneName("Scene 1");
        for (int i = 2; i <= count; ++i) {
            auto *scene = new Scene(production);
            scene->setSceneName("Scene " + std::to_string(i));
            // An index of -1 appends, so the names end in number order: a count of 3 gives Scene
            // 1, Scene 2, Scene 3.
            production->insertScene(scene, -1);
        }
    }
    StageDesignManagerRoduzCore &rows() { return *manager().sceneRoduzCore; }
    std::vector<std::string> sceneNames() const {
        std::vector<std::string> names;
        for (Scene *scene : production->getScenes())
            names.push_back(scene->getSceneName());
        return names;
    }
    // Selects the row of the scene at the index (its main layer's row with `layer`); -1
    // selects nothing.
    void selectRow(int index, bool layer) {
        // Every row is unselected first, so at most the one row picked below stays selected.
        for (Icon *icon : *rows().getIcons())
            icon->selectOnly(false);
        if (index < 0)
            return;
        Scene *scene = production->sceneAt(index);
        for (Icon *icon : *rows().getIcons()) {
            // A scene row matches when it shows the scene; a layer row matches when it shows that
            // scene's main layer.
            auto *sceneRow = dynamic_cast<SceneStateIcon *>(icon);
            auto *layerRow = dynamic_cast<LayerStateIcon *>(icon);
            if ((!layer && sceneRow && sceneRow->getScene() == scene) ||
                (layer && layerRow && layerRow->getLayer() == scene->getMainLayer())) {
                icon->selectOnly(true);
                return;
            }
        }
        // FAIL returns only from this helper, so the caller's expectations still run, with nothing
        // selected.
        FAIL() << "no row for scene " << index;
    }

    Production *production = nullptr;
    // Members are built after the base fixture, so app already exists here and the manager is the
    // application's own.
    SceneManager scenes{app->productionManager()};
    // With kIdOk the editor accepts; a test sets kIdCancel to make it refuse.
    int32_t editorAnswer = platform::kIdOk;
    std::vector<Scene *> edited;
    std::vector<bool> editedWhileCurrent;
    std::vector<bool> editedWhileListed;
};

TEST_F(SceneManagerTest, NewSceneGoesAfterTheSelectedRowsScene) {
    struct Case {
        const char *name;
        int selected; // -1: none
        bool layerRow;
        std::vector<std::string> expected;
    } cases[] = {
        {"nothing selected appends", -1, false, {"Scene 1", "Scene 2", "Scene 3", "Edited"}},
        {"first scene's row", 0, false, {"Scene 1", "Edited", "Scene 2", "Scene 3"}},
        {"a layer row counts as its scene", 1, true, {"Scene 1", "Scene 2", "Edited", "Scene 3"}},
        {"last scene's row", 2, false, {"Scene 1", "Scene 2", "Scene 3", "Edited"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        selectRow(c.selected, c.layerRow);
        // The records are cleared for each case, so index 0 is this case's new scene.
        edited.clear();
        editedWhileCurrent.clear();
        editedWhileListed.clear();
        scenes.newScene();
        EXPECT_EQ(sceneNames(), c.expected);
        ASSERT_EQ(edited.size(), 1u);
        // The new scene is edited outside the production and only then made current.
        EXPECT_FALSE(editedWhileListed[0]);
        EXPECT_FALSE(editedWhileCurrent[0]);
        EXPECT_EQ(manager().getCurrentScene(), edited[0]);
        EXPECT_TRUE(messages->shown().empty());
        // The fixture's three scenes are restored: scene 0 is made current before the new scene is
        // removed, and the rows are rebuilt, so the next case's row indices again mean Scene 1 to
        // Scene 3.
        manager().setCurrentScene(production->sceneAt(0), nullptr);
        production->removeScene(edited[0]);
        scenes.refresh();
    }
}

TEST_F(SceneManagerTest, CancelledNewSceneLeavesTheProductionAlone) {
    selectRow(0, false);
    Scene *current = manager().getCurrentScene();
    // The editor still runs once and renames the new scene, yet the names stay the three
    // originals, so that scene never joins the production.
    editorAnswer = platform::kIdCancel;
    scenes.newScene();
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(sceneNames(), (std::vector<std::string>{"Scene 1", "Scene 2", "Scene 3"}));
    EXPECT_EQ(manager().getCurrentScene(), current);
}

TEST_F(SceneManagerTest, DeleteAsksFirstAndNeverDeletesTheLastScene) {
    struct Case {
        const char *name;
        int scenesLeft; // scenes removed beforehand down to this many
        int selected;
        MessageResult answer;
        std::vector<std::string> expected;
        const char *box;
    } cases[] = {
        {"nothing selected", 3, -1, MessageResult::Ok, {"Scene 1", "Scene 2", "Scene 3"}, ""},
        {"cancel keeps it",
         3,
         1,
         MessageResult::Cancel,
         {"Scene 1", "Scene 2", "Scene 3"},
         SceneManager::kDeleteQuestion},
        {"ok deletes it",
         3,
         1,
         MessageResult::Ok,
         {"Scene 1", "Scene 3"},
         SceneManager::kDeleteQuestion},
        {"the last scene stays",
         1,
         0,
         MessageResult::Ok,
         {"Scene 1"},
         SceneManager::kLastSceneText},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds the list from its own count; the last case trims it to one scene,
        // which shows kLastSceneText instead of the question.
        setSceneCount(c.scenesLeft);
        scenes.refresh();
        selectRow(c.selected, false);
        messages->clear();
        // The answer is queued for the next box, whichever box deleteScene shows.
        messages->scriptAnswer(c.answer);
        scenes.deleteScene();
        EXPECT_EQ(sceneNames(), c.expected);
        // An empty box text marks the case where no box may appear at all.
        if (*c.box) {
            ASSERT_EQ(messages->shown().size(), 1u);
            EXPECT_EQ(messages->shown()[0].text, c.box);
            EXPECT_EQ(messages->shown()[0].caption, "Kivo");
        } else {
            EXPECT_TRUE(messages->shown().empty());
        }
        // After Ok with a box, scene 0 is current: in "ok deletes it" Scene 2 was removed, and in
        // "the last scene stays" Scene 1 remains.
        if (c.answer == MessageResult::Ok && *c.box)
            EXPECT_EQ(manager().getCurrentScene(), production->sceneAt(0));
    }
}

TEST_F(SceneManagerTest, PropertiesCommandEditsTheCurrentScene) {
    Scene *second = production->sceneAt(1);
    manager().setCurrentScene(second, nullptr);
    // The manager's command reaches the editor installed on the SceneManager, with the current
    // scene, and leaves that scene current.
    manager().editCurrentScene();
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0], second);
    EXPECT_EQ(second->getSceneName(), "Edited");
    EXPECT_EQ(manager().getCurrentScene(), second);
    // Without a scene there is nothing to edit.
    manager().setCurrentScene(nullptr, nullptr);
    // With a null scene the result is kIdCancel and the editor is not called, so edited keeps its
    // single entry.
    EXPECT_EQ(scenes.editScene(nullptr), platform::kIdCancel);
    EXPECT_EQ(edited.size(), 1u);
}

} // namespace
} // namespace studio_test
