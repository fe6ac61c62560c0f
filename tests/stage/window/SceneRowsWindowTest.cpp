// The scene manager's rows in a real window, used as a person would: a scene's row dragged
// onto another's changes the playing order, and the rows show their pictures.

#include "didavude/window/HvOwlRoduz.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "platform/Color.h"
#include "platform/gui/Application.h"
#include "platform/gui/Form.h"
#include "platform/gui/SyntheticInput.h"
#include "stage/SceneStateIcon.h"
#include "stage/StageDesignManagerRoduzCore.h"
#include "stage/StageProductionManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Application;
using platform::Point;
using platform::Rect;

// The longest wait, in milliseconds, for the window to settle, for the drop to take effect and for
// the picture to appear.
constexpr int kTimeoutMs = 5000;

TEST(SceneRowsWindowTest, AScenesRowDraggedOntoTheFirstMakesItTheFirstScene) {
    StageProductionManager manager;
    Production *production = manager.newProduction();
    // The new production already holds one scene; these three make the four that before indexes
    // below.
    for (int i = 2; i <= 4; ++i) {
        auto *scene = new Scene(production);
        scene->setSceneName("Scene " + std::to_string(i));
        production->insertScene(scene, -1);
    }
    manager.setProduction(production);
    // A copy of the order before the drag; its pointers still name the same scenes once the order
    // has changed.
    const std::vector<Scene *> before = production->getScenes();

    platform::Form form("Scenes", {300, 260});
    form.setBounds(Rect{20, 20, 320, 280});
    // The rows belong to the manager: the window only shows them.
    auto window = std::make_unique<HvOwlRoduz>(form, manager.sceneRoduzCore, "Scenes", false);
    form.show();
    window->window().show();
    StageDesignManagerRoduzCore &rows = *manager.sceneRoduzCore;
    ASSERT_TRUE(Application::pumpUntil(
        [&] {
            // The row rectangles are read only once both windows show, the rows have all 8 icons
            // and the layout has a width.
            return form.hasBeenShown() && window->window().isShown() &&
                   rows.getIcons()->size() == 8 && rows.getRoduzWidth() > 100;
        },
        kTimeoutMs));

    // Searches every icon for the scene row of that scene and skips icons that are not scene rows;
    // gives null if none matches.
    auto rowOf = [&](Scene *scene) -> Icon * {
        for (Icon *icon : *rows.getIcons())
            if (auto *row = dynamic_cast<SceneStateIcon *>(icon))
                if (row->getScene() == scene)
                    return icon;
        return nullptr;
    };
    // Takes x 60 and the row's vertical middle in the rows' own coordinates, maps that to device
    // pixels, then to the screen.
    auto screenMiddle = [&](Icon *icon) {
        const Rect r = icon->getRect();
        return window->window().clientToScreen(
            window->mapping().toDevice(Point{60, (r.top + r.bottom) / 2}));
    };

    // The third scene's row, pressed and moved onto the first scene's row as a hand would.
    const Point from = screenMiddle(rowOf(before[2]));
    const Point to = screenMiddle(rowOf(before[0]));
    // The condition never holds, so this simply pumps for 500 ms and lets pending painting and
    // layout finish before input starts.
    Application::pumpUntil([] { return false; }, 500);
    platform::SyntheticInput::moveMouse(from);
    Application::pump();
    platform::SyntheticInput::pressLeft();
    Application::pump();
    // Eight moves, each followed by 15 ms of pumping, so the window sees a drag and not a jump;
    // move i lands at from + (to - from) * i / 8 and ends exactly on to.
    for (int i = 1; i <= 8; ++i) {
        platform::SyntheticInput::moveMouse(
            Point{from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8});
        Application::pumpUntil([] { return false; }, 15);
    }
    platform::SyntheticInput::releaseLeft();
    EXPECT_TRUE(
        Application::pumpUntil([&] { return production->sceneAt(0) == before[2]; }, kTimeoutMs));
    // The dragged scene goes first, and the other three keep their order after it.
    EXPECT_EQ((std::vector<Scene *>{before[2], before[0], before[1], before[3]}),
              production->getScenes());

    // The first row now lists the moved scene, with its clapperboard's dark slate at the left.
    platform::WindowImage image;
    int slate = 0;
    // The window is grabbed again and again, because painting may lag the drop.
    Application::pumpUntil(
        [&] {
            image = window->window().grab();
            if (image.empty())
                return false;
            slate = 0;
            // The block is 14 by 9, so it holds 126 pixels, and more than 40 of them must have the
            // slate's grey.
            for (int32_t y = 8; y < 17; ++y)
                for (int32_t x = 1; x < 15; ++x) {
                    const Point d = window->mapping().toDevice(Point{x, y});
                    slate += image.at(d.x, d.y) == platform::rgb(40, 40, 40) ? 1 : 0;
                }
            return slate > 40;
        },
        kTimeoutMs);
    EXPECT_GT(slate, 40);
    // On failure the last grab is kept as a PNG in the artefacts folder.
    if (HasFailure() && !image.empty()) {
        const std::string path = std::string(KIVO_GUI_ARTEFACTS) + "/scene-rows.png";
        if (image.savePng(path))
            std::fprintf(stderr, "screen kept in %s\n", path.c_str());
    }
    window.reset();
}

} // namespace
