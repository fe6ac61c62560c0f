#pragma once
// One run of a publishing command of the main window. What an export reads is the design file as
// last saved, so every export first makes sure there is one, with actors in the current scene and
// without unsaved changes the user wants in it.

#include <cstdint>
#include <string>

class kivoApp;

class ExportCommand {
public:
    // What the command does with the result.
    static constexpr int32_t kModeExport = 0;
    static constexpr int32_t kModePreview = 1;        // in the exporter's own window
    static constexpr int32_t kModeBrowserPreview = 2; // the page in the browser

    ExportCommand(kivoApp *application, int32_t mode) : application(application), mode(mode) {}
    virtual ~ExportCommand() = default;

    // check, and perform when it passes.
    virtual void run();
    // Empty current scene: refused. Never saved: offers to save, refused unless saved. The
    // production manager's pre-save check must pass. Unsaved changes: offers to save, and goes
    // on whatever the answer.
    virtual bool check();
    virtual void perform() = 0;
    // The command's words inside the check's messages ("export to ...").
    virtual std::string verb() const = 0;

    int32_t getMode() const { return mode; }

protected:
    // Opens a page of the design's folder with the desktop's program for it.
    void openPage(const std::string &page);

    kivoApp *application;
    int32_t mode;
};
