#pragma once
// What the studio's application logic asks of its main window: caption, status bar, the file
// dialogs, the recent-file menu and the documents it opens for the user. The window layer
// implements it; tests script it.

#include <cstdint>
#include <string>

class StudioFrame {
public:
    virtual ~StudioFrame() = default;
    virtual void setCaption(const std::string &caption) = 0;
    // The message area of the status bar.
    virtual void setStatusText(const std::string &text) = 0;
    // The open and save dialogs over the design filter, starting at `path`; false on Cancel,
    // else `path` holds the chosen file.
    virtual bool chooseFileToOpen(std::string &path) = 0;
    virtual bool chooseFileToSave(std::string &path) = 0;
    // The recent-file list changed: the File menu shows it anew.
    virtual void recentFilesChanged() = 0;
    // Opens a file with the desktop's program for it (a text file, a help page), or a web
    // address in the browser.
    virtual void openDocument(const std::string &path) = 0;
    // Shows the splash: with its timer at start-up, without it for About. Its closing calls
    // kivoApp::splashClosed.
    virtual void showSplash(bool withTimer) = 0;
    // The Quick Start prompt (silenceable under the key "intro"); true when the user answers
    // Yes, false for No or when the prompt is silenced.
    virtual bool askQuickStart() = 0;
    // The start dialog, with the stage and the scene manager disabled meanwhile.
    virtual void runStartDialog() = 0;
    // Asks the main window to close, with its close check.
    virtual void closeWindow() = 0;
    // Runs a command as the menu would: the application's handler, else the stage window's
    // (the wizards, the new actors). False when none has one.
    virtual bool runCommand(int32_t id) = 0;
    // The question-mark cursor of context help over the studio's windows, or their own again.
    virtual void showHelpCursor(bool shown) = 0;
    // Chooses the highlighted entry of the open menu, as Enter would.
    virtual void chooseHighlightedMenuItem() = 0;
};
