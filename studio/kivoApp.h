#pragma once
// The studio's application: the current design path and the recent files, the production
// manager, and the commands of the main window with one update function per command id. It
// knows no toolkit: the main window (StudioFrame) and the stage pane (StagePane) are reached
// through interfaces, so the logic runs, and is tested, without a display.

#include "platform/gui/AppMessage.h"
#include "studio/CommandState.h"
#include "studio/RecentFileList.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ExporterRunner;
class PlayerPublisher;
class ProductionPropertiesForm;
class StagePane;
class StudioFrame;
class StudioProductionManager;
class StudioSettings;

class kivoApp {
public:
    // Help contexts of the studio's own help pages.
    static constexpr int32_t kHelpContextQuickStart = 100;
    static constexpr int32_t kHelpContextSequencer = 110;
    // The help commands: a topic by context number, or the table of contents.
    static constexpr int32_t kHelpContext = 1;
    static constexpr int32_t kHelpShowContents = 3;
    static constexpr int32_t kHelpFinder = 11;

    // Makes the production manager with a blank production ("Scene 1") and reads the recent
    // files from the settings (which it writes back as they change).
    explicit kivoApp(StudioSettings &settings);
    // Destroys the production manager first, then the rest.
    ~kivoApp();
    kivoApp(const kivoApp &) = delete;
    kivoApp &operator=(const kivoApp &) = delete;

    // The window layer attaches its main window and stage pane once made (null: detached).
    void setFrame(StudioFrame *frame);
    void setStagePane(StagePane *pane);
    StudioFrame *getFrame() const { return frame; }
    StudioProductionManager &productionManager() { return *manager; }
    // The settings the studio keeps between runs (recent files, grid, web addresses).
    StudioSettings &getSettings() { return settings; }

    // The current design path; empty while the design has no file.
    const std::string &designPath() const { return path; }
    const RecentFileList &recentFiles() const { return recent; }
    // The texts of the recent-file entries, most recent first (empty entries skipped).
    void listRecentFiles(std::vector<std::string> &list) const;

    // Opens a design. A design that opens becomes current under its path (a player file's
    // design file when there is one), enters the recent files and the caption. One that fails
    // leaves the previous design under its own path, modified as it was, or, when the failed
    // read left no design, a blank one under no path; it stays out of the recent files. True
    // when the design opened.
    bool openDesign(const std::string &designFile);
    // The command-line design: the argument as written names a file, or its name part is a
    // pattern ('*' any run of characters, '?' any one) of which the first match by name is
    // taken. Opened when a file is found, else ignored without a message.
    bool openFromCommandLine(const std::string &argument);
    // The file the command-line argument names: the argument itself, or its folder as written
    // followed by the first name that its pattern matches; empty when none.
    static std::string findCommandLineFile(const std::string &argument);
    // The command line as one design path: the program's arguments after its name, joined by
    // single blanks (an unquoted path with a blank reaches the program in pieces).
    static std::string commandLineOf(int argc, const char *const *argv);
    // Start-up once the main window is on the screen: without a command-line argument the
    // splash, and after its first close the Quick Start prompt or the start dialog.
    void started(const std::string &commandLine);
    void splashClosed();
    void showQuickStart();
    // The tutorial design beside the program and its help page; either missing is reported in
    // a message box that names the file.
    void runTutorial();
    // The folder of the program (the tutorial design lies there).
    void setProgramFolder(const std::string &folder) { programFolder = folder; }
    const std::string &getProgramFolder() const { return programFolder; }
    // The close check of the stage: "Save file before closing?" when modified.
    bool closeCheck();
    // The application's close check; true lets the studio close.
    bool canClose();

    // File commands.
    void newDesign();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    // Saves the design to the current path (the stage's Save); true when written.
    bool saveDesign();
    void recentFileChosen(int32_t commandId);
    // Files dropped on the main window: only the first counts.
    void filesDropped(const std::vector<std::string> &files);
    // The list of media files of the design, written to a private temporary folder and
    // opened; returns the file's path (empty when it could not be written).
    std::string showMediaSummary();
    // True when the design has a path (the media folders are then made), or when the user
    // saves it after "Save Production First"; `kind` is "audio", "image" or "production".
    bool requireSavedDesign(const std::string &kind);

    void updateCaption();
    std::string caption() const;
    void setStatusText(const std::string &text);
    // Opens the project's own help page for a context (or the contents page); a page that is
    // missing is reported in a message box that names the file.
    void showHelp(int32_t command, int32_t context);
    bool isHelpOpened() const { return helpOpened; }
    // The folder of the help pages (a "help" folder beside the program by default); the
    // desktop may open its pages.
    void setHelpFolder(const std::string &folder);
    // The help page for a context, or the contents page for kHelpFinder and kHelpShowContents;
    // for a menu command without a page of its own, the contents page followed by the command's
    // anchor ("index.html#c<id>").
    std::string helpPageFor(int32_t command, int32_t context) const;
    static constexpr const char *kContentsPageName = "index.html";

    // The Help menu's page of what each exporter writes, shipped with the help pages.
    static constexpr const char *kFeaturesPageName = "features.html";
    void showFeaturesPage();
    // The Help menu's web pages (forum, support, home page, questions): each opens the address
    // kept under its key in section "Web" of the settings, read at start; without one the
    // command is disabled and its hint says where to set it.
    static constexpr const char *kWebSection = "Web";
    // The key of a web-page command in section "Web"; null for other commands.
    static const char *webPageKey(int32_t commandId);
    std::string webPageAddress(int32_t commandId) const;
    void openWebPage(int32_t commandId);
    // The status-bar hint of a command: the command table's, or for a web page without an
    // address, how to set one.
    std::string commandHint(int32_t commandId) const;

    // Context help, seen for every message of the main window before it goes on; true when
    // it was taken. F1 shows the help contents; Shift+F1 enters help mode (the question-mark
    // cursor); in help mode mouse moves and menus keep that cursor and Esc leaves it; F1 in an
    // open menu enters help mode and chooses the highlighted entry. A command chosen in help
    // mode, or while F1 is held, ends help mode and shows its help topic instead of running.
    bool processAppMessage(const platform::AppMessage &message);
    bool isInHelpMode() const { return helpMode; }

    // The player pages of a saved design, written again after a change of the production's
    // size; the publishing code installs the writer.
    void writePlayerPages();
    void setPlayerPagesWriter(std::function<void()> writer) { pagesWriter = std::move(writer); }
    // The Java player's publishing (pages, clipboard, installation), set by the stage window
    // that serves it; null without one.
    void setPlayerPublisher(PlayerPublisher *publisher) { playerPublisher = publisher; }
    PlayerPublisher *getPlayerPublisher() const { return playerPublisher; }

    // Edit > Production Properties: once the design has a file (see requireSavedDesign) the
    // properties dialog runs on a copy of the production's settings; on OK the production
    // takes them, the player pages are written again and the design is marked modified.
    void editProductionProperties();
    // The window layer installs the dialog: it shows the form and answers true for OK. Without
    // one the command does nothing.
    void setProductionPropertiesEditor(std::function<bool(ProductionPropertiesForm &)> editor) {
        propertiesEditor = std::move(editor);
    }

    // Opens a file with the desktop's program for it (through the main window).
    void openDocument(const std::string &file);

    // The exporter program: `pextor` in the program's folder unless another path was set;
    // empty when neither is known. The window layer installs the runner of real processes.
    std::string exporterPath() const;
    void setExporterPath(const std::string &file) { exporter = file; }
    ExporterRunner *exporterRunner() const { return runner; }
    void setExporterRunner(ExporterRunner *processRunner) { runner = processRunner; }

    // Commands of the main window: runs a command's handler (false when it has none), and
    // computes a command's state (a command without a handler is disabled).
    bool doCommand(int32_t id);
    CommandState commandState(int32_t id);
    bool hasHandler(int32_t id) const;

    // The name part of a path (after the last slash) holds a blank.
    static bool nameHasBlank(const std::string &path);

private:
    struct Command {
        std::function<void()> run;
        std::function<CommandState()> update;
    };
    void addCommand(int32_t id, std::function<void()> run,
                    std::function<CommandState()> update = nullptr);
    void registerCommands();
    void enterRecent(const std::string &designFile);
    // A blank production at time 0 under no path, not modified (the caption is the caller's).
    void startBlankDesign();
    // Opens a help page without counting it as opened by the Help menu; a missing one is
    // reported.
    bool openHelpPage(int32_t command, int32_t context);
    // Opens a file the studio ships (at an anchor of it when one is given), or says which file
    // is missing; true when it was handed on.
    bool openShippedFile(const std::string &file, const std::string &what,
                         const std::string &anchor = std::string());
    void enterHelpMode();
    void leaveHelpMode();
    CommandState undoState(bool redo);
    CommandState outlineState(uint8_t mode);
    CommandState stageState(bool enabled);

    StudioSettings &settings;
    std::unique_ptr<StudioProductionManager> manager;
    RecentFileList recent;
    std::string path;
    std::string helpFolder;
    std::string programFolder;
    std::string commandLine;
    bool firstSplashClose = true;
    bool helpOpened = false;
    bool helpMode = false;
    bool f1Held = false;
    StudioFrame *frame = nullptr;
    StagePane *stage = nullptr;
    std::function<void()> pagesWriter;
    std::function<bool(ProductionPropertiesForm &)> propertiesEditor;
    std::string exporter;
    ExporterRunner *runner = nullptr;
    PlayerPublisher *playerPublisher = nullptr;
    std::map<int32_t, Command> commands;
    std::map<int32_t, std::string> webAddresses;
};
