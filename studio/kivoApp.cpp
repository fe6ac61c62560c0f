/*
 * Runs the studio's document and command layer. It owns the production manager and tracks the
 * design's path, the recent-file list and the web addresses read from the settings. It maps each
 * registered menu command id to a run function and an update function that reports the command's
 * enabled, checked and text state. Opening, saving and starting designs all go through the
 * manager, and each ends by rewriting the frame's caption. Help comes from local pages chosen by
 * command context, and F1 handling lives in processAppMessage. The frame and stage pane are
 * attached later as plain pointers, so their uses are checked for null first.
 */
#include "studio/kivoApp.h"

#include "didavude/undo/ChangeManager.h"
#include "document/production/ProductInfo.h"
#include "document/production/Production.h"
#include "document/scripts/DependencyLister.h"
#include "model/SubjectChangedFlag.h"
#include "platform/MessageService.h"
#include "sequencer/SequencerEvents.h"
#include "sequencer/SequencerWindow.h"
#include "studio/CommandIds.h"
#include "studio/CommandTable.h"
#include "studio/DesktopTargetPolicy.h"
#include "studio/ExportCommand.h"
#include "studio/IniSettings.h"
#include "studio/PlayerExportCommand.h"
#include "studio/ProductionPropertiesForm.h"
#include "studio/StagePane.h"
#include "studio/StudioFrame.h"
#include "studio/StudioProductionManager.h"
#include "studio/StudioSettings.h"
#include "studio/SwfExportCommand.h"
#include "util/PrivateFolder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Name of the file in the private folder that showMediaSummary overwrites on each run.
const char *const kMediaSummaryName = "mediaAssetSummary_23.txt";

std::string productName() {
    ProductInfo *info = getProductInfo();
    // Falls back to a fixed name when no product information is registered.
    return info ? info->productName() : std::string("Kivo");
}

bool isFile(const std::string &path) {
    struct stat info {};
    // Only regular files count; folders and missing paths give false.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The state of a command with no update function of its own: enabled.
CommandState enabled(bool on = true) {
    CommandState state;
    state.enabled = on;
    return state;
}

// The Help menu's web pages and their keys in section "Web" of the settings.
struct WebPage {
    int32_t id;
    const char *key;
};
// Both the constructor and registerCommands walk this table, so a new page needs only an entry
// here and a key in the settings.
constexpr WebPage kWebPages[] = {
    {cm::kForumPage, "forum"},
    {cm::kSupportPage, "support"},
    {cm::kHomePage, "home"},
    {cm::kFaqPage, "faq"},
};

std::string trimmed(const std::string &text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    // Strips blanks and tabs at both ends; an all-blank value gives an empty string, which leaves
    // that page's command disabled.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void reportMissing(const std::string &what, const std::string &file) {
    platform::showMessage("Could not find the " + what + ":\n\n" + file, productName(),
                          platform::MessageIcon::Warning);
}

// A name against a pattern in which '*' stands for any run of bytes and '?' for any one byte;
// every other byte stands for itself.
bool matchesPattern(const std::string &pattern, const std::string &name) {
    size_t p = 0;
    size_t n = 0;
    // Position of the last '*' seen; on a mismatch the match goes back just after it, and the star
    // takes one more byte of the name.
    size_t star = std::string::npos;
    size_t resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string::npos) {
            // For example, pattern "a*c" against "abc": 'a' matches, '*' is noted, 'c' fails on
            // 'b', the star takes 'b', and 'c' then matches.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "ab*" matches "ab".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

// Starts with an empty production, so the manager holds one before any design is opened.
kivoApp::kivoApp(StudioSettings &settings) : settings(settings) {
    manager = std::make_unique<StudioProductionManager>(this);
    manager->setProduction(manager->newProduction());
    recent.load(settings);
    recent.save(settings);
    // Each web page command's address, trimmed; a missing key gives an empty address.
    for (const WebPage &page : kWebPages)
        webAddresses[page.id] = trimmed(settings.read(kWebSection, page.key, std::string()));
    registerCommands();
    // Cleared last, so the untouched blank design counts as unmodified whatever the steps above
    // did to the flag.
    setSubjectChangedFlag(false);
}

kivoApp::~kivoApp() {
    // The manager goes first, telling its observers; nothing may reach it afterwards.
    manager->setStagePane(nullptr);
    manager.reset();
}

void kivoApp::setFrame(StudioFrame *newFrame) { frame = newFrame; }

void kivoApp::setStagePane(StagePane *pane) {
    stage = pane;
    manager->setStagePane(pane);
}

// Appends to the caller's list without clearing it, skipping empty slots.
void kivoApp::listRecentFiles(std::vector<std::string> &list) const {
    for (const std::string &entry : recent.entries()) {
        if (!entry.empty())
            list.push_back(entry);
    }
}

// Adds the file to the list, writes the list to the settings at once and lets the frame rebuild
// its menu.
void kivoApp::enterRecent(const std::string &designFile) {
    recent.add(designFile);
    recent.save(settings);
    if (frame)
        frame->recentFilesChanged();
}

bool kivoApp::openDesign(const std::string &designFile) {
    const std::string previousPath = path;
    Production *previous = manager->getProduction();
    const bool previousFlag = getSubjectChangedFlag();
    manager->setFilePath(designFile);
    manager->open();
    Production *now = manager->getProduction();
    // Success means the manager now holds a different production; the same pointer means open
    // declined, and the old path and modified flag are put back.
    const bool opened = now && now != previous;
    if (opened) {
        path = manager->getFilePath();
        enterRecent(path);
    } else if (!now) {
        // The failed read ended the previous design: a blank one, under no path, so that no
        // later Save writes over the file that could not be read.
        startBlankDesign();
    } else {
        path = previousPath;
        manager->setFilePath(path);
        setSubjectChangedFlag(previousFlag);
    }
    // Each of the three outcomes changes or restores the path, so the caption is rewritten in
    // every case.
    updateCaption();
    return opened;
}

bool kivoApp::openFromCommandLine(const std::string &argument) {
    const std::string file = findCommandLineFile(argument);
    if (file.empty())
        return false;
    return openDesign(file);
}

// Returns the argument itself when it names a file; otherwise its last path part is treated as a
// '*'/'?' pattern. The result is the first matching regular file by name, or empty when nothing
// matches or there is no wildcard.
std::string kivoApp::findCommandLineFile(const std::string &argument) {
    if (argument.empty())
        return std::string();
    if (isFile(argument))
        return argument;
    // Only the name part may be a pattern; the folder stays as written.
    const size_t slash = argument.find_last_of('/');
    // The folder keeps its trailing slash so that folder + name is a path; for example
    // "docs/a*.kvd" gives "docs/" and "a*.kvd".
    const std::string folder =
        slash == std::string::npos ? std::string() : argument.substr(0, slash + 1);
    const std::string pattern = slash == std::string::npos ? argument : argument.substr(slash + 1);
    if (pattern.find_first_of("*?") == std::string::npos)
        return std::string();
    std::vector<std::string> names;
    std::error_code error;
    // The error_code forms do not throw: an unreadable folder simply yields no names.
    std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (matchesPattern(pattern, name))
            names.push_back(std::move(name));
    }
    // The listing's order is the file system's own; by name the first match is always the same.
    std::sort(names.begin(), names.end());
    // Matches that are folders are passed over.
    for (const std::string &name : names)
        if (isFile(folder + name))
            return folder + name;
    return std::string();
}

// Leaves out argv[0] and joins the other arguments with one space each, without quoting.
std::string kivoApp::commandLineOf(int argc, const char *const *argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            line += ' ';
        line += argv[i];
    }
    return line;
}

// Without a file to open, the splash is shown; its first close then leads to the quick-start
// prompt.
void kivoApp::started(const std::string &line) {
    commandLine = line;
    if (commandLine.empty() && frame)
        frame->showSplash(true);
}

void kivoApp::splashClosed() {
    if (!firstSplashClose)
        return;
    // About shows the splash again later; only the first close leads to the prompt.
    firstSplashClose = false;
    showQuickStart();
}

void kivoApp::showQuickStart() {
    // Nothing is offered when a file was given on the command line.
    if (!commandLine.empty() || !frame)
        return;
    if (frame->askQuickStart())
        runTutorial();
    else
        frame->runStartDialog();
    // Focus goes back to the stage after either choice.
    if (stage)
        stage->setFocus();
}

void kivoApp::runTutorial() {
    // The tutorial replaces the open design, so the close check comes first and may stop it.
    if (!closeCheck())
        return;
    const std::string tutorial =
        (programFolder.empty() ? std::string() : programFolder + "/") + "kivotimes.kvd";
    if (isFile(tutorial))
        openDesign(tutorial);
    else
        reportMissing("tutorial design", tutorial);
    // The tutorial page opens even when the design was missing; an unknown help folder gives an
    // empty name, which openShippedFile reports.
    helpOpened = openShippedFile(helpFolder.empty() ? std::string() : helpFolder + "/tutorial.html",
                                 "tutorial page");
}

bool kivoApp::closeCheck() { return manager->canClose(); }

// The frame's close question and the file commands share this one check.
bool kivoApp::canClose() { return closeCheck(); }

void kivoApp::newDesign() {
    if (!closeCheck())
        return;
    // The caption then shows "untitled".
    startBlankDesign();
    updateCaption();
}

void kivoApp::startBlankDesign() {
    // The path is cleared first: while the production is replaced no page of the old design's
    // files may be written with the blank design's data.
    path.clear();
    manager->setFilePath(path);
    manager->setProduction(manager->newProduction());
    // As an opened design starts: the time the old design was played to means nothing here,
    // and the sequencer's counter, its marker and the new actors' start all follow it.
    manager->setCurrentTime(0);
    setSubjectChangedFlag(false);
}

void kivoApp::fileOpen() {
    if (!closeCheck() || !frame)
        return;
    std::string chosen = path;
    // chosen is passed by reference, and it is opened only when the call returns true.
    if (frame->chooseFileToOpen(chosen))
        openDesign(chosen);
}

void kivoApp::fileSave() {
    // A design the manager cannot save is left alone; an untitled one goes through Save As.
    if (!manager->canSave())
        return;
    if (path.empty())
        fileSaveAs();
    else
        saveDesign();
}

void kivoApp::fileSaveAs() {
    if (!manager->canSave() || !frame)
        return;
    std::string chosen = path;
    // Repeats until the user cancels or picks a name whose last path part has no space.
    for (;;) {
        if (!frame->chooseFileToSave(chosen))
            return;
        if (!nameHasBlank(chosen))
            break;
        platform::showMessage("Your filename must not contain any space characters as some web "
                              "servers do not support spaces in filenames.\nPlease remove the "
                              "space(s) and try again.",
                              "Filename contains spaces", platform::MessageIcon::Warning);
    }
    const std::string previousPath = path;
    // Set before saving because saveDesign saves to this path.
    path = chosen;
    if (!saveDesign()) {
        // The production manager too: player export and Browse work from its path.
        path = previousPath;
        manager->setFilePath(path);
    }
    updateCaption();
}

// With no path this becomes Save As; it counts as success only if a path was set and the modified
// flag was cleared.
bool kivoApp::saveDesign() {
    if (path.empty()) {
        fileSaveAs();
        return !path.empty() && !getSubjectChangedFlag();
    }
    manager->setFilePath(path);
    const bool saved = manager->save(false);
    // A player-file path has become the design file's.
    path = manager->getFilePath();
    // Only a successful save enters the path in the recent list.
    if (saved)
        enterRecent(path);
    return saved;
}

void kivoApp::recentFileChosen(int32_t commandId) {
    // Command ids from kRecentFile up map to list slots; for example kRecentFile + 2 is slot 2. An
    // empty slot does nothing.
    const std::string chosen = recent.entry(commandId - cm::kRecentFile);
    if (chosen.empty() || !closeCheck())
        return;
    openDesign(chosen);
}

void kivoApp::filesDropped(const std::vector<std::string> &files) {
    if (files.empty() || !closeCheck())
        return;
    // Only the first dropped file is opened.
    openDesign(files.front());
}

// Writes the production's media dependencies to a private file, opens it and returns its path;
// returns empty when there is no production, no private folder or the write fails.
std::string kivoApp::showMediaSummary() {
    Production *production = manager->getProduction();
    if (!production)
        return std::string();
    DependencyLister lister;
    production->accept(lister);
    const std::string file = PrivateFolder::file(kMediaSummaryName);
    if (file.empty())
        return std::string();
    {
        // Truncated on each run; the stream is closed inside the block so that a failed write
        // shows in its state.
        std::ofstream out(file, std::ios::trunc);
        out << "Media files used for " << path << "\n\n";
        for (const std::string &line : lister.getLines())
            out << line << "\n";
        out.close();
        if (!out)
            return std::string();
    }
    // The studio wrote this file itself; the desktop may show it, and nothing else beside it.
    DesktopTargetPolicy::studio().allowFile(file);
    if (frame)
        frame->openDocument(file);
    return file;
}

// A design with a path has its media folders ensured and passes. An untitled one needs the user's
// Yes and a save that sets a path.
bool kivoApp::requireSavedDesign(const std::string &kind) {
    if (!path.empty()) {
        manager->ensureMediaFolders();
        return true;
    }
    std::string text = "The location of " + kind +
                       " files is important.\nIt is therefore necessary to save your production "
                       "to a file before proceeding.\n\nPress Yes to save your production now.";
    const platform::MessageResult answer =
        platform::showMessage(text, "Save Production First", platform::MessageIcon::Warning,
                              platform::MessageButtons::YesNo, platform::MessageResult::No);
    if (answer != platform::MessageResult::Yes)
        return false;
    fileSave();
    return !path.empty();
}

std::string kivoApp::caption() const {
    // For example "Kivo Studio - untitled" with no product information and no path.
    return productName() + " Studio - " + (path.empty() ? std::string("untitled") : path);
}

void kivoApp::updateCaption() {
    if (frame)
        frame->setCaption(caption());
}

void kivoApp::setStatusText(const std::string &text) {
    if (frame)
        frame->setStatusText(text);
}

void kivoApp::setHelpFolder(const std::string &folder) {
    helpFolder = folder;
    DesktopTargetPolicy::studio().allowFolder(folder);
}

// The finder and contents commands go to the contents page; any other context c gives "<help
// folder>/c.html". Returns empty when there is no help folder.
std::string kivoApp::helpPageFor(int32_t command, int32_t context) const {
    if (helpFolder.empty())
        return std::string();
    const std::string contents = helpFolder + "/" + kContentsPageName;
    if (command == kHelpFinder || command == kHelpShowContents)
        return contents;
    const std::string page = helpFolder + "/" + std::to_string(context) + ".html";
    // A menu command without a page of its own is described in the contents, under its anchor.
    if (!isFile(page) && CommandTable::find(context))
        return contents + "#c" + std::to_string(context);
    return page;
}

void kivoApp::showHelp(int32_t command, int32_t context) {
    // helpOpened records whether the last page could be opened.
    helpOpened = openHelpPage(command, context);
}

bool kivoApp::openHelpPage(int32_t command, int32_t context) {
    // The anchor follows the page's own name, never a '#' of the folder's path.
    const std::string page = helpPageFor(command, context);
    const size_t name = page.rfind('/');
    // For example "/x#y/help/i.html#c5" splits at the second '#', into the file "/x#y/help/i.html"
    // and the anchor "c5".
    const size_t mark = page.find('#', name == std::string::npos ? 0 : name);
    if (mark == std::string::npos)
        return openShippedFile(page, "help page");
    return openShippedFile(page.substr(0, mark), "help page", page.substr(mark + 1));
}

// Opens a file that ships with the program through the frame; an anchor turns it into a file
// address plus "#anchor". Returns false with a warning for an empty name or a missing file, and
// true otherwise, even without a frame.
bool kivoApp::openShippedFile(const std::string &file, const std::string &what,
                              const std::string &anchor) {
    // Without the program's folder there is no file to look for (a bare name would be looked
    // up in the design's folder).
    if (file.empty()) {
        platform::showMessage("Could not find the " + what +
                                  ": the folder of the program, where it lies, is unknown.",
                              productName(), platform::MessageIcon::Warning);
        return false;
    }
    if (!isFile(file)) {
        reportMissing(what, file);
        return false;
    }
    if (frame)
        frame->openDocument(anchor.empty() ? file
                                           : DesktopTargetPolicy::fileAddress(file) + "#" + anchor);
    return true;
}

void kivoApp::showFeaturesPage() {
    // Same empty-name rule as the tutorial page when the help folder is unknown.
    openShippedFile(helpFolder.empty() ? std::string() : helpFolder + "/" + kFeaturesPageName,
                    "page of the exporters' features");
}

// A lookup in kWebPages; null for an id that is no web page.
const char *kivoApp::webPageKey(int32_t commandId) {
    for (const WebPage &page : kWebPages)
        if (page.id == commandId)
            return page.key;
    return nullptr;
}

std::string kivoApp::webPageAddress(int32_t commandId) const {
    auto found = webAddresses.find(commandId);
    return found == webAddresses.end() ? std::string() : found->second;
}

void kivoApp::openWebPage(int32_t commandId) {
    const std::string address = webPageAddress(commandId);
    const char *key = webPageKey(commandId);
    // A page without an address, or an id outside the table, does nothing; such a command is
    // disabled anyway.
    if (address.empty() || !key)
        return;
    // The desktop policy decides which addresses may open; a refusal names the settings key so the
    // user can correct the file.
    if (!DesktopTargetPolicy::studio().targetFor(address)) {
        platform::showMessage("The address \"" + address + "\" of \"" + key + "\" in section \"" +
                                  kWebSection + "\" of " + IniSettings::kFileName +
                                  " is not a web address (http:, https: or mailto:).",
                              productName(), platform::MessageIcon::Warning);
        return;
    }
    if (frame)
        frame->openDocument(address);
}

std::string kivoApp::commandHint(int32_t commandId) const {
    const char *key = webPageKey(commandId);
    // For a web page without an address, the hint names the settings line to add; other commands
    // use the table's hint.
    if (key && webPageAddress(commandId).empty())
        return std::string("No address set: add \"") + key + "=<address>\" to section [" +
               kWebSection + "] of " + IniSettings::kFileName;
    return CommandTable::hint(commandId);
}

void kivoApp::enterHelpMode() {
    helpMode = true;
    if (frame)
        frame->showHelpCursor(true);
}

void kivoApp::leaveHelpMode() {
    helpMode = false;
    if (frame)
        frame->showHelpCursor(false);
}

// Returns true when the message was consumed. F1 opens the contents once per press. Shift+F1, or
// F1 in a menu, enters help mode; there the next command opens its help page instead of running,
// and Escape leaves the mode.
bool kivoApp::processAppMessage(const platform::AppMessage &message) {
    using Kind = platform::AppMessage::Kind;
    const bool f1 = message.key.keyCode == platform::kKeyF1;
    const bool shift = message.key.has(platform::kKeyShift);
    switch (message.kind) {
    case Kind::KeyDown:
        if (f1 && !shift) {
            // A held key repeats: the contents open once.
            if (!f1Held)
                openHelpPage(kHelpShowContents, 0);
            f1Held = true;
            return true;
        }
        if (f1) {
            enterHelpMode();
            return true;
        }
        if (helpMode && message.key.keyCode == platform::kKeyEscape) {
            leaveHelpMode();
            return true;
        }
        return false;
    case Kind::KeyUp:
        // Releasing F1 lets the next press open the contents again; the key-up itself is not
        // consumed.
        if (f1)
            f1Held = false;
        return false;
    case Kind::Deactivated:
        // Losing activation can lose the key-up, so the held state is cleared here too.
        f1Held = false;
        return false;
    case Kind::MouseMove:
    case Kind::MenuOpened:
        // In help mode the help cursor is set again on each mouse move, and moves are consumed.
        if (!helpMode)
            return false;
        if (frame)
            frame->showHelpCursor(true);
        // An opening menu still opens; only the cursor changes.
        return message.kind == Kind::MouseMove;
    case Kind::MenuKey:
        if (!f1)
            return false;
        // Choosing the highlighted item then arrives as a Command message, which opens its help.
        enterHelpMode();
        if (frame)
            frame->chooseHighlightedMenuItem();
        return true;
    case Kind::Command:
        // A command chosen while F1 is held also counts as a help request; the command itself does
        // not run.
        if (!helpMode && !f1Held)
            return false;
        leaveHelpMode();
        openHelpPage(kHelpContext, message.id);
        return true;
    }
    return false;
}

void kivoApp::writePlayerPages() {
    // The writer is an optional callback; while unset, nothing is written.
    if (pagesWriter)
        pagesWriter();
}

void kivoApp::editProductionProperties() {
    // The form's values are stored, the player pages rewritten and the design marked modified only
    // after a saved design and an editor that returns true.
    if (!requireSavedDesign("production"))
        return;
    Production *production = manager->getProduction();
    if (!production || !propertiesEditor)
        return;
    ProductionPropertiesForm form(*manager);
    if (!propertiesEditor(form))
        return;
    form.store(*production);
    writePlayerPages();
    setSubjectChangedFlag(true);
}

void kivoApp::openDocument(const std::string &file) {
    if (frame)
        frame->openDocument(file);
}

// An exporter that was set explicitly wins; otherwise "pextor" in the program folder, or empty
// when that folder is unknown.
std::string kivoApp::exporterPath() const {
    if (!exporter.empty())
        return exporter;
    return programFolder.empty() ? std::string() : programFolder + "/pextor";
}

// Only the name after the last '/' or '\' is checked, so a folder with spaces passes; "my
// files/a.kvd" passes, "a b.kvd" does not.
bool kivoApp::nameHasBlank(const std::string &file) {
    const size_t slash = file.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    return name.find(' ') != std::string::npos;
}

void kivoApp::addCommand(int32_t id, std::function<void()> run,
                         std::function<CommandState()> update) {
    // Adding an id again replaces it; without an update function the command is always enabled.
    commands[id] = Command{std::move(run), update ? std::move(update) : [] { return enabled(); }};
}

bool kivoApp::hasHandler(int32_t id) const { return commands.count(id) != 0; }

// False only for an unknown id; a command that throws still counts as handled.
bool kivoApp::doCommand(int32_t id) {
    auto found = commands.find(id);
    if (found == commands.end())
        return false;
    try {
        found->second.run();
    } catch (const std::exception &e) {
        // No exception leaves a command: the design stays as it was and the user is told.
        platform::showMessage(e.what(), productName(), platform::MessageIcon::Error);
    }
    return true;
}

CommandState kivoApp::commandState(int32_t id) {
    auto found = commands.find(id);
    // Unknown ids get a default-constructed state.
    if (found == commands.end())
        return CommandState();
    return found->second.update();
}

// Builds for example "Undo <change text>\tCtrl-Z". With nothing to undo, or no stage core, the
// command is disabled and reads "Undo \tCtrl-Z".
CommandState kivoApp::undoState(bool redo) {
    const std::string word = redo ? "Redo" : "Undo";
    const std::string keys = redo ? "\tCtrl-Y" : "\tCtrl-Z";
    CommandState state;
    // The change manager is reached only through a stage that has its core.
    ChangeManager *changes = stage && stage->hasCore() ? stage->changes() : nullptr;
    const bool can = changes && (redo ? changes->canRedo() : changes->canUndo());
    state.enabled = can;
    state.text =
        word + " " + (can ? (redo ? changes->getRedoText() : changes->getUndoText()) : "") + keys;
    return state;
}

CommandState kivoApp::outlineState(uint8_t mode) {
    CommandState state = enabled();
    // Checked when the manager's outline mode equals this command's mode.
    state.checked = manager->getOutlineMode() == mode;
    return state;
}

CommandState kivoApp::stageState(bool on) { return enabled(stage && stage->hasCore() && on); }

void kivoApp::registerCommands() {
    using namespace cm;
    addCommand(kNew, [this] { newDesign(); });
    addCommand(kOpen, [this] { fileOpen(); });
    addCommand(kSave, [this] { fileSave(); });
    addCommand(kSaveAs, [this] { fileSaveAs(); });
    addCommand(kMediaSummary, [this] { showMediaSummary(); });
    // The publishing commands: each runs one export command object.
    const auto exportState = [this] { return enabled(manager->getProduction() != nullptr); };
    addCommand(
        kExportSwf, [this] { SwfExportCommand(this, ExportCommand::kModeExport).run(); },
        exportState);
    addCommand(
        kPreviewSwf, [this] { SwfExportCommand(this, ExportCommand::kModePreview).run(); },
        exportState);
    addCommand(
        kPreviewSwfInBrowser,
        [this] { SwfExportCommand(this, ExportCommand::kModeBrowserPreview).run(); }, exportState);
    addCommand(
        kExportPlayer, [this] { PlayerExportCommand(this, ExportCommand::kModeExport).run(); },
        exportState);
    addCommand(
        kPreviewPlayerInBrowser,
        [this] { PlayerExportCommand(this, ExportCommand::kModeBrowserPreview).run(); },
        exportState);
    addCommand(kExit, [this] {
        if (frame)
            frame->closeWindow();
    });
    // One command per recent-file slot, ids kRecentFile to kRecentFile + kMaxEntries - 1.
    for (int32_t n = 0; n < RecentFileList::kMaxEntries; ++n)
        addCommand(kRecentFile + n, [this, n] { recentFileChosen(kRecentFile + n); });
    addCommand(
        kProductionProperties, [this] { editProductionProperties(); },
        [this] { return enabled(manager->getProduction() != nullptr); });
    addCommand(
        kSceneProperties, [this] { manager->editCurrentScene(); },
        [this] { return enabled(manager->sceneManager && manager->getCurrentScene()); });
    addCommand(kActorProperties, [] {
        platform::showMessage("To edit an object's properties right click on it in the stage "
                              "window and choose the property that you wish to edit.",
                              "Object Properties");
    });
    addCommand(
        kOutlinesVisible, [this] { manager->setOutlineMode(0); },
        [this] { return outlineState(0); });
    addCommand(
        kOutlinesInvisible, [this] { manager->setOutlineMode(1); },
        [this] { return outlineState(1); });
    addCommand(
        kOutlinesHiddenWhenPlaying, [this] { manager->setOutlineMode(2); },
        [this] { return outlineState(2); });
    addCommand(kHelpContents, [this] { showHelp(kHelpFinder, 0); });
    addCommand(kHelpIntroduction, [this] { showHelp(kHelpContext, kHelpContextQuickStart); });
    addCommand(kHelpSequencer, [this] { showHelp(kHelpContext, kHelpContextSequencer); });
    addCommand(kFeaturesPage, [this] { showFeaturesPage(); });
    // A web page's command is disabled while its address is empty, and its hint then names the
    // missing setting.
    for (const WebPage &page : kWebPages) {
        const int32_t id = page.id;
        addCommand(
            id, [this, id] { openWebPage(id); },
            [this, id] {
                CommandState state = enabled(!webPageAddress(id).empty());
                if (!state.enabled)
                    state.disabledHint = commandHint(id);
                return state;
            });
    }
    // The stage manager of the sequencer pane.
    addCommand(
        kSelectActor,
        [this] {
            if (manager->sequencerWindow)
                manager->sequencerWindow->openStageManager();
        },
        [this] { return enabled(manager->sequencerWindow != nullptr); });
    // The sequencer's action commands; the pane tells the user what is missing.
    const std::pair<int32_t, void (SequencerWindow::*)()> actions[] = {
        {kNewAction, &SequencerWindow::newAction},
        {kEditAction, &SequencerWindow::editAction},
        {kSelectTargetActor, &SequencerWindow::selectTargetActor},
    };
    for (const auto &[id, command] : actions) {
        addCommand(
            id,
            [this, command = command] {
                if (manager->sequencerWindow)
                    (manager->sequencerWindow->*command)();
            },
            [this] { return enabled(manager->sequencerWindow != nullptr); });
    }
    addCommand(
        kDeleteAction,
        [this] {
            if (manager->sequencerWindow)
                manager->sequencerWindow->deleteAction();
        },
        [this] { return enabled(manager->sequencerWindow != nullptr); });
    // The sequencer's events: always enabled, the active one checked.
    for (int32_t id = kTriggerFirst; id <= kTriggerLast; ++id) {
        addCommand(
            id,
            [this, id] {
                if (manager->sequencerWindow)
                    manager->sequencerWindow->triggerCommand(id);
            },
            [this, id] {
                CommandState state = enabled();
                // An id without an event row leaves the command unchecked.
                const SequencerEvent *row =
                    SequencerEvents::at(SequencerEvents::indexOfCommand(id));
                state.checked = row && manager->getActiveTrigger() == row->event;
                return state;
            });
    }
    // The simulator: always available; without a sequencer pane there is nothing to play.
    const std::pair<int32_t, void (SequencerWindow::*)()> simulator[] = {
        {kPlay, &SequencerWindow::play},
        {kStop, &SequencerWindow::stop},
        {kRewindToStart, &SequencerWindow::rewindToStart},
        {kRewindOneSecond, &SequencerWindow::rewindOneSecond},
        {kForwardOneSecond, &SequencerWindow::forwardOneSecond},
        {kForwardToEnd, &SequencerWindow::forwardToEnd},
    };
    for (const auto &[id, step] : simulator) {
        // No update function is given, so these stay enabled even without a sequencer pane.
        addCommand(id, [this, step = step] {
            if (manager->sequencerWindow)
                (manager->sequencerWindow->*step)();
        });
    }
    addCommand(kTutorial, [this] { runTutorial(); });
    addCommand(kAbout, [this] {
        if (frame)
            frame->showSplash(false);
    });
    // The stage's edit commands; the stage window runs them when it has the core.
    addCommand(
        kUndo,
        [this] {
            // Undo and Redo act only through a stage that has its core, matching what undoState
            // reports.
            if (stage && stage->hasCore())
                stage->undo();
        },
        [this] { return undoState(false); });
    addCommand(
        kRedo,
        [this] {
            if (stage && stage->hasCore())
                stage->redo();
        },
        [this] { return undoState(true); });
}
