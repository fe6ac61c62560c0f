#pragma once
// The studio's main window: the frame with menu 100, accelerator table 100, the "Toolbar" and
// "Sequencer" tool bars, the status bar and the three panes (sequencer across the top, scene
// manager at the lower left, stage at the lower right). Every command goes to the application,
// which answers for each id whether it runs and how its item looks.

#include "studio/StudioFrame.h"

#include <memory>
#include <string>

class kivoApp;
class kivoWindow;

namespace platform {
class Control;
class MainFrame;
class SplashWindow;
} // namespace platform

class SDIDecFrame : public StudioFrame {
public:
    // The version the splash names.
    static constexpr const char *kVersion = "1.0";

    explicit SDIDecFrame(kivoApp &application);
    ~SDIDecFrame() override;
    SDIDecFrame(const SDIDecFrame &) = delete;
    SDIDecFrame &operator=(const SDIDecFrame &) = delete;

    platform::MainFrame &window() { return *frame; }
    // Whether some handler of the running studio takes the command (see runCommand, which
    // menus, keys, buttons and, through the roduz windows' base table, the panes' context menus
    // all reach).
    bool handlesCommand(int32_t id) const;
    // The stage pane's window, which runs the stage's commands (null: none).
    void setStage(kivoWindow *window) { stage = window; }
    platform::Control &sequencerPane();
    platform::Control &sceneManagerPane();
    platform::Control &stagePane();

    void setCaption(const std::string &caption) override;
    void setStatusText(const std::string &text) override;
    bool chooseFileToOpen(std::string &path) override;
    bool chooseFileToSave(std::string &path) override;
    void recentFilesChanged() override;
    void openDocument(const std::string &path) override;
    void showSplash(bool withTimer) override;
    // How long the start-up splash stays on the screen when nobody closes it, in ms (a check of
    // its keys makes it stay until they close it).
    void setSplashTime(int32_t ms) { splashMs = ms; }
    bool askQuickStart() override;
    void runStartDialog() override;
    void closeWindow() override;
    bool runCommand(int32_t id) override;
    void showHelpCursor(bool shown) override;
    void chooseHighlightedMenuItem() override;

private:
    kivoApp &application;
    std::unique_ptr<platform::MainFrame> frame;
    std::unique_ptr<platform::SplashWindow> splash;
    kivoWindow *stage = nullptr;
    int32_t splashMs;
};
