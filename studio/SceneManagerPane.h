#pragma once
// The scene manager pane on the screen: a window covering its parent, in the button-face
// colour, with the title "Scene Manager", the buttons New..., Edit..., Delete and Help, and the
// scene rows (the production manager's scene roduz core in a roduz window) below y = 52. Its
// picture in the corner is drawn here. The logic is SceneManager's.

#include "platform/gui/DrawingWindow.h"

#include <functional>
#include <memory>

namespace platform {
class Label;
class PushButton;
} // namespace platform

class HvOwlRoduz;
class SceneManager;
class StudioProductionManager;

class SceneManagerPane : public platform::DrawingWindowClient {
public:
    // The roduz window's title.
    static constexpr const char *kRowsTitle = "scenemanagerslatecore";
    // The least size that shows the title and the four buttons whole, and the rows below with
    // room for their scroll bar.
    static constexpr platform::Size kLeast{204, 112};

    // Registers the logic with the manager and lists its production.
    SceneManagerPane(platform::Control &parent, StudioProductionManager &manager);
    ~SceneManagerPane() override;
    SceneManagerPane(const SceneManagerPane &) = delete;
    SceneManagerPane &operator=(const SceneManagerPane &) = delete;

    SceneManager &logic() { return *manager; }
    platform::DrawingWindow &window() { return *pane; }
    HvOwlRoduz &rowsWindow() { return *rows; }
    // A button by its id (SceneManager::kIdNew, ...), null for another id.
    platform::PushButton *button(int32_t id);
    // The Help button's page.
    void setHelp(std::function<void(int32_t context)> help) { showHelp = std::move(help); }

    void paint(platform::Canvas &canvas, const platform::Rect &clip) override;
    void mouse(platform::MouseAction, const platform::MouseEvent &) override {}
    bool keyDown(const platform::KeyEvent &) override { return false; }
    void sizeChanged(platform::Size clientSize) override;

private:
    std::unique_ptr<SceneManager> manager;
    std::unique_ptr<platform::DrawingWindow> pane;
    std::unique_ptr<platform::Label> title;
    std::unique_ptr<platform::PushButton> newButton;
    std::unique_ptr<platform::PushButton> editButton;
    std::unique_ptr<platform::PushButton> deleteButton;
    std::unique_ptr<platform::PushButton> helpButton;
    std::unique_ptr<HvOwlRoduz> rows;
    std::function<void(int32_t)> showHelp;
};
