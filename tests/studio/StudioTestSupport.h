#pragma once
// A studio without windows for the shell's tests: the application on settings in memory, a
// scripted main window, a stage pane that passes page sizes on as the stage does, recorded
// message boxes and a temporary folder (the current directory is put back afterwards).

#include "../document/DocumentTestSupport.h"
#include "platform/MessageService.h"
#include "studio/StagePane.h"
#include "studio/StudioFrame.h"
#include "studio/StudioSettings.h"
#include "studio/kivoApp.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace studio_test {

class ScriptedFrame : public StudioFrame {
public:
    void setCaption(const std::string &text) override { caption = text; }
    void setStatusText(const std::string &text) override { status = text; }
    // Each dialog takes the next scripted path; an empty one, or none left, is Cancel.
    bool chooseFileToOpen(std::string &path) override { return next(path, opened); }
    bool chooseFileToSave(std::string &path) override { return next(path, saved); }
    void recentFilesChanged() override { ++recentChanges; }
    void openDocument(const std::string &path) override { documents.push_back(path); }
    void showSplash(bool withTimer) override { splashes.push_back(withTimer); }
    bool askQuickStart() override {
        ++quickStartPrompts;
        return quickStartAnswer;
    }
    void runStartDialog() override { ++startDialogs; }
    void closeWindow() override { ++closeRequests; }
    bool runCommand(int32_t id) override {
        commands.push_back(id);
        return true;
    }
    void showHelpCursor(bool shown) override { helpCursor = shown; }
    void chooseHighlightedMenuItem() override { ++menuChoices; }

    std::deque<std::string> paths;
    std::string caption;
    std::string status;
    int opened = 0;
    int saved = 0;
    int recentChanges = 0;
    int closeRequests = 0;
    std::vector<int32_t> commands;
    std::vector<std::string> documents;
    std::vector<bool> splashes;
    bool quickStartAnswer = false;
    int quickStartPrompts = 0;
    int startDialogs = 0;
    bool helpCursor = false;
    int menuChoices = 0;

private:
    bool next(std::string &path, int &count) {
        ++count;
        if (paths.empty())
            return false;
        path = paths.front();
        paths.pop_front();
        return !path.empty();
    }
};

// Passes a new page size to the production manager, as the stage's surface does.
class FakeStage : public StagePane {
public:
    explicit FakeStage(kivoApp &app) : app(app) {}
    bool hasCore() const override { return true; }
    void rebuildIcons() override { ++rebuilds; }
    void invalidate(bool) override { ++repaints; }
    void refreshWaypoints() override {}
    void setPageSize(int32_t width, int32_t height) override;
    void setShowSelection(bool show) override { selectionShown = show; }
    void setFocus() override { focused = true; }
    bool hasFocus() const override { return focused; }
    bool mouseCaptured() const override { return captured; }
    ChangeManager *changes() const override { return nullptr; }
    void undo() override {}
    void redo() override {}
    bool canCopy() const override { return false; }
    bool canDelete() const override { return false; }

    bool captured = false;
    bool focused = false;
    bool selectionShown = true;
    int rebuilds = 0;
    int repaints = 0;

private:
    kivoApp &app;
};

class StudioFixture : public ::testing::Test {
protected:
    StudioFixture();
    ~StudioFixture() override;

    // A design of the given size saved at the path (with a rectangle "box" at 10, 20).
    void writeDesign(const std::string &path, int16_t width, int16_t height);
    // The captions of the boxes shown so far.
    std::vector<std::string> boxCaptions();

    platform::ScopedRecordingMessages messages;
    document_test::TempFolder folder;
    MemorySettings settings;
    ScriptedFrame frame;
    std::unique_ptr<kivoApp> app;
    int pageWrites = 0;

private:
    std::string previousDirectory;
};

} // namespace studio_test
