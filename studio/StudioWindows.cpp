/*
 * Builds the studio's windows on the application and hooks them into the stage, the application
 * and the production manager. The constructor installs the process-wide hooks (prompts, grid
 * settings, colour chooser, command pictures, font) before it creates the panes that use them. The
 * destructor removes each hook before the members die, so nothing is left pointing at a destroyed
 * object. start then opens any design, shows the window and runs the start-up once the window is
 * on screen.
 */
#include "studio/StudioWindows.h"

#include "didavude/window/HvOwlRoduz.h"
#include "model/SubjectChangedFlag.h"
#include "platform/gui/Application.h"
#include "platform/gui/MainFrame.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/window/SelectTargetDialog.h"
#include "sequencer/window/SequencerPane.h"
#include "stage/StageSettings.h"
#include "studio/ChildProcessExporterRunner.h"
#include "studio/ProductionPropertiesDlg.h"
#include "studio/SDIDecFrame.h"
#include "studio/SceneDetailsDlg.h"
#include "studio/SceneManager.h"
#include "studio/SceneManagerPane.h"
#include "studio/StudioColorChooser.h"
#include "studio/StudioImageDetailsPrompt.h"
#include "studio/StudioProductionManager.h"
#include "studio/StudioStagePrompts.h"
#include "studio/StudioStageSettings.h"
#include "studio/ToolbarPictures.h"
#include "studio/kivoApp.h"
#include "studio/kivoWindow.h"
#include "util/DrawUtil.h"

namespace {

// The stage pane's least size: a little of the page between its two scroll bars.
constexpr platform::Size kStageLeast{120, 100};

} // namespace

StudioWindows::StudioWindows(kivoApp &application)
    : application(application),
      gridSettings(std::make_unique<StudioStageSettings>(application.getSettings())),
      mainFrame(std::make_unique<SDIDecFrame>(application)),
      prompts(std::make_unique<StudioStagePrompts>()),
      exporterRunner(std::make_unique<ChildProcessExporterRunner>()),
      pictures(std::make_unique<ToolbarPictures>()) {
    // Installed before the stage window below is made, since the stage reads its grid settings as
    // its view is set up.
    setStagePrompts(prompts.get());
    setStageSettings(gridSettings.get());
    imageDetails = std::make_unique<StudioImageDetailsPrompt>(&mainFrame->window());
    application.productionManager().setImageDetailsPrompt(imageDetails.get());
    colorChooser = std::make_unique<StudioColorChooser>(&mainFrame->window());
    setColorChooser(colorChooser.get());
    application.setProductionPropertiesEditor([this](ProductionPropertiesForm &form) {
        ProductionPropertiesDlg dialog(&mainFrame->window(), form);
        return dialog.run() == platform::kIdOk;
    });
    setCommandPictures(pictures.get());
    // The panes' drawn texts (rows, rulers, labels) in the desktop's face at its small size.
    const platform::Application::InterfaceFont desktop = platform::Application::desktopFont();
    setInterfaceFont(desktop.faceName, desktop.smallPixels);
    SequencerWindow::installActionCommands();
    sequencerPane = std::make_unique<SequencerPane>(mainFrame->sequencerPane());
    stageWindow = std::make_unique<kivoWindow>(mainFrame->stagePane(), application);
    sceneManagerPane = std::make_unique<SceneManagerPane>(mainFrame->sceneManagerPane(),
                                                          application.productionManager());
    sceneManagerPane->setHelp(
        [this](int32_t context) { this->application.showHelp(kivoApp::kHelpContext, context); });
    // The scene editor returns the dialog's own result, not a bool, unlike the production
    // properties editor above.
    sceneManagerPane->logic().setSceneEditor([this](Scene &scene) {
        SceneDetailsForm form(scene, this->application.productionManager());
        SceneDetailsDlg dialog(&mainFrame->window(), form);
        return dialog.run();
    });
    mainFrame->window().setPaneMinimums(SequencerPane::kLeast, SceneManagerPane::kLeast,
                                        kStageLeast);
    sequencerPane->setStageFocus([this] { stageWindow->setFocus(); });
    sequencerPane->setStageManagerDialog(&SelectTargetDialog::runStageManager);
    mainFrame->setStage(stageWindow.get());
    // What a pane's context menu offers beyond its own window's commands is the command map's.
    HvOwlRoduz::setBaseCommandTable([this](int32_t id) { return mainFrame->runCommand(id); });
    application.setFrame(mainFrame.get());
    application.setStagePane(stageWindow.get());
    application.setExporterRunner(exporterRunner.get());
    application.updateCaption();
}

// The body runs before any member is destroyed, so every hook is cleared while the objects it
// named still exist; the members then go in reverse order of declaration.
StudioWindows::~StudioWindows() {
    HvOwlRoduz::setBaseCommandTable(nullptr);
    setStagePrompts(nullptr);
    // Cleared only when the installed settings are still these; settings installed later in their
    // place are left alone. The colour chooser below is handled the same way.
    if (stageSettings() == gridSettings.get())
        setStageSettings(nullptr);
    application.productionManager().setImageDetailsPrompt(nullptr);
    application.setProductionPropertiesEditor(nullptr);
    if (getColorChooser() == colorChooser.get())
        setColorChooser(nullptr);
    setCommandPictures(nullptr);
    application.setExporterRunner(nullptr);
    application.setStagePane(nullptr);
    application.setFrame(nullptr);
    if (mainFrame)
        mainFrame->setStage(nullptr);
    if (sequencerPane)
        sequencerPane->setStageFocus(nullptr);
}

void StudioWindows::start(const std::string &commandLine) {
    // Opened before the window is shown and before the start-up callback, which is given the same
    // command line.
    if (!commandLine.empty())
        application.openFromCommandLine(commandLine);
    platform::MainFrame &window = mainFrame->window();
    window.show();
    window.maximise();
    // commandLine is captured by copy, so the callback can still use it after start has returned.
    window.onShown([this, commandLine] { application.started(commandLine); });
    // The start-up design counts as not modified.
    setSubjectChangedFlag(false);
}
