#pragma once
// "Getting Started": shown once after start-up when the studio starts without a design and the
// user did not go to the Quick Start introduction. It offers the blank design, a recent design,
// any design, the wizards and the tutorial. What the choice leads to runs once the dialog is
// gone (runStartDialog), so no design is opened under a modal window.

#include "platform/gui/Dialog.h"

#include <cstdint>
#include <string>

class kivoApp;

class StartDialog : public platform::Dialog {
public:
    static constexpr int32_t kIdRecent = 102;
    static constexpr int32_t kIdRecentList = 103;
    static constexpr int32_t kIdPrompt = 104;
    static constexpr int32_t kIdTutorial = 105;
    static constexpr int32_t kIdExisting = 106;
    static constexpr int32_t kIdNewBlank = 107;
    static constexpr int32_t kIdWizard = 109;

    // What follows the dialog.
    enum class Next { Nothing, OpenRecent, FileOpen, Tutorial, QuickStartHelp, Command };

    StartDialog(platform::Control *parent, kivoApp &application);

    // Closes the dialog to open the design selected in the list; nothing without a selection
    // of at least two characters.
    void openSelected();
    // Closes the dialog, the wizard chooser having picked a wizard's command.
    void wizardChosen(int32_t commandId);

    Next next() const { return nextStep; }
    const std::string &chosenPath() const { return path; }
    int32_t chosenCommand() const { return command; }
    // Runs what the dialog's choice leads to on the application.
    void runNext();

protected:
    void setupWindow() override;

private:
    void ok();
    void help();
    void chooseWizard();

    kivoApp &application;
    Next nextStep = Next::Nothing;
    std::string path;
    int32_t command = 0;
};

// Shows the start dialog over the main window and then runs what was chosen.
void runStartDialog(platform::Control *parent, kivoApp &application);
