/*
 * Builds the "Getting Started" dialog from a fixed control table, fills its recent-design list
 * when the window opens, and records the user's choice in nextStep, with a path or a command, as
 * it ends the modal loop. Nothing is opened from inside the dialog: runNext acts on the recorded
 * choice only after run has returned. OK dispatches on whichever option is checked, a double-click
 * opens the selected list entry directly, and Help ends the dialog but still leads to the
 * introduction page.
 */
#include "studio/StartDialog.h"

#include "platform/Charset.h"
#include "studio/NewWizardDialog.h"
#include "studio/StudioFrame.h"
#include "studio/kivoApp.h"

#include <vector>

namespace {

using platform::ControlKind;
using platform::DialogStyle;

const platform::DialogControl kRows[] = {
    {StartDialog::kIdPrompt, ControlKind::Label, {8, 4, 200, 8}, "Please choose an option:"},
    {StartDialog::kIdNewBlank,
     ControlKind::RadioButton,
     {12, 24, 270, 10},
     "Create a new blank design",
     DialogStyle::Group},
    {StartDialog::kIdRecent,
     ControlKind::RadioButton,
     {12, 40, 270, 10},
     "Open a recently used design:"},
    {StartDialog::kIdRecentList, ControlKind::ListBox, {25, 51, 320, 84}, "", DialogStyle::HScroll},
    {StartDialog::kIdExisting,
     ControlKind::RadioButton,
     {12, 138, 270, 10},
     "Open an existing design"},
    {StartDialog::kIdWizard,
     ControlKind::RadioButton,
     {12, 152, 270, 10},
     "Use a Wizard to create a Menu or Banner"},
    {StartDialog::kIdTutorial,
     ControlKind::RadioButton,
     {12, 166, 330, 10},
     "Open \"Getting Started\" tutorial (recommended for first time users)"},
    {platform::kIdOk, ControlKind::DefaultButton, {293, 5, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {293, 21, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {239, 5, 50, 14}, "Help"},
};
// Help closes the dialog first and then shows the introduction, the page of this template.
const platform::DialogTemplate kLayout{
    10008, "Getting Started", 351, 206, kivoApp::kHelpContextQuickStart, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

// The longest path the list hands over (bytes; a UTF-8 path is cut between characters).
constexpr size_t kMaxPath = 511;

} // namespace

StartDialog::StartDialog(platform::Control *parent, kivoApp &application)
    : Dialog(kLayout, parent), application(application) {
    onCommand(platform::kIdOk, [this] { ok(); });
    onCommand(platform::kIdHelp, [this] { help(); });
    onDoubleClick(kIdRecentList, [this] { openSelected(); });
    // Moving into the list checks the recent option, so a later OK opens the list's selection
    // rather than an option checked earlier.
    onFocus(kIdRecentList, [this] { setChecked(kIdRecent, true); });
}

void StartDialog::setupWindow() {
    // Each run refills the list from the application's recent files, so it matches the current
    // recent-file menu.
    std::vector<std::string> recent;
    application.listRecentFiles(recent);
    clearList(kIdRecentList);
    for (const std::string &file : recent)
        addPath(kIdRecentList, file);
    // The chosen option has the keyboard focus, so Enter takes it through the default OK.
    if (listCount(kIdRecentList) > 0) {
        setSelection(kIdRecentList, 0);
        setChecked(kIdRecent, true);
        focus(kIdRecentList);
    } else {
        setChecked(kIdNewBlank, true);
        focus(kIdNewBlank);
    }
}

void StartDialog::openSelected() {
    const int32_t index = selection(kIdRecentList);
    if (index < 0)
        return;
    // The entry is cut to kMaxPath bytes; a result shorter than two characters counts as no entry,
    // and the dialog stays open.
    const std::string text = platform::cutPath(listPath(kIdRecentList, index), kMaxPath);
    if (text.size() < 2)
        return;
    path = text;
    nextStep = Next::OpenRecent;
    // The dialog ends with Cancel, yet nextStep OpenRecent still makes runNext open the design:
    // the end code does not decide what follows.
    end(platform::kIdCancel);
}

void StartDialog::wizardChosen(int32_t commandId) {
    command = commandId;
    nextStep = Next::Command;
    end(0);
}

// If no option is checked, none of the branches runs and the dialog stays open. The blank option
// ends with OK but leaves nextStep at Nothing, so runNext does nothing for it.
void StartDialog::ok() {
    if (checked(kIdExisting)) {
        nextStep = Next::FileOpen;
        end(platform::kIdOk);
    } else if (checked(kIdRecent)) {
        openSelected();
    } else if (checked(kIdNewBlank)) {
        end(platform::kIdOk);
    } else if (checked(kIdWizard)) {
        chooseWizard();
    } else if (checked(kIdTutorial)) {
        nextStep = Next::Tutorial;
        end(platform::kIdOk);
    }
}

void StartDialog::chooseWizard() {
    int32_t chosen = 0;
    {
        NewWizardDialog chooser(this);
        chooser.run();
        chosen = chooser.chosenCommand();
    }
    // The chooser's loop has ended, so this one can end too.
    if (chosen != 0)
        wizardChosen(chosen);
}

void StartDialog::help() {
    nextStep = Next::QuickStartHelp;
    end(platform::kIdCancel);
}

void StartDialog::runNext() {
    switch (nextStep) {
    case Next::OpenRecent:
        application.openDesign(path);
        break;
    case Next::FileOpen:
        application.fileOpen();
        break;
    case Next::Tutorial:
        application.runTutorial();
        break;
    case Next::QuickStartHelp:
        // The help context is the template's own, the Quick Start page named in kLayout.
        application.showHelp(kivoApp::kHelpContext, kLayout.helpContext);
        break;
    case Next::Command:
        // The wizards are the stage window's commands: routed as the menu routes them.
        if (StudioFrame *frame = application.getFrame())
            frame->runCommand(command);
        else
            application.doCommand(command);
        break;
    case Next::Nothing:
        break;
    }
}

void runStartDialog(platform::Control *parent, kivoApp &application) {
    StartDialog dialog(parent, application);
    // The run result is ignored. nextStep alone decides what runNext does, so a Cancel from Help
    // or from the list still leads on.
    dialog.run();
    dialog.runNext();
}
