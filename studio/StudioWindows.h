#pragma once
// The studio's windows put together: the main window, its sequencer pane, scene manager pane
// and stage pane, the routing of the
// commands between the application and the stage, and the stage's prompts. The program and the
// window checks start the studio through it.

#include <memory>
#include <string>

class ChildProcessExporterRunner;
class SDIDecFrame;
class SceneManagerPane;
class SequencerPane;
class StudioColorChooser;
class StudioImageDetailsPrompt;
class StudioStageSettings;
class StudioStagePrompts;
class ToolbarPictures;
class kivoApp;
class kivoWindow;

class StudioWindows {
public:
    // Builds the main window and the stage on the application, hidden.
    explicit StudioWindows(kivoApp &application);
    // Detaches the windows from the application.
    ~StudioWindows();
    StudioWindows(const StudioWindows &) = delete;
    StudioWindows &operator=(const StudioWindows &) = delete;

    SDIDecFrame &frame() { return *mainFrame; }
    kivoWindow &stage() { return *stageWindow; }
    SequencerPane &sequencer() { return *sequencerPane; }
    SceneManagerPane &sceneManager() { return *sceneManagerPane; }

    // Opens the command-line design (when there is one), shows the window and, once it is on
    // the screen, runs the start-up (splash and Quick Start without a design).
    void start(const std::string &commandLine);

private:
    kivoApp &application;
    // The grid settings the stage reads when its view is set up, so made before it.
    std::unique_ptr<StudioStageSettings> gridSettings;
    std::unique_ptr<SDIDecFrame> mainFrame;
    // Made before the stage and gone after it.
    std::unique_ptr<SequencerPane> sequencerPane;
    std::unique_ptr<kivoWindow> stageWindow;
    // Made after the stage, whose production manager lists the scenes; gone before it.
    std::unique_ptr<SceneManagerPane> sceneManagerPane;
    std::unique_ptr<StudioStagePrompts> prompts;
    std::unique_ptr<StudioImageDetailsPrompt> imageDetails;
    std::unique_ptr<StudioColorChooser> colorChooser;
    std::unique_ptr<ChildProcessExporterRunner> exporterRunner;
    std::unique_ptr<ToolbarPictures> pictures;
};
