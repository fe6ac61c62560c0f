#pragma once
// "Kivo Wizards": the choice between the banner (text effects) wizard and the menu wizard,
// shown over the start dialog. A choice closes the chooser with Cancel and names the wizard's
// command, which then closes the start dialog too; OK and Cancel return to the start dialog.

#include "platform/gui/Dialog.h"

#include <cstdint>

class NewWizardDialog : public platform::Dialog {
public:
    static constexpr int32_t kIdBanner = 101;
    static constexpr int32_t kIdMenu = 102;
    static constexpr int32_t kIdPrompt = 103;
    static constexpr int32_t kIdMenuText = 104;
    static constexpr int32_t kIdBannerText = 105;
    static constexpr int32_t kIdFirstLine = 106;
    static constexpr int32_t kIdSecondLine = 107;

    explicit NewWizardDialog(platform::Control *parent);

    // The chosen wizard's command; 0 when none was chosen.
    int32_t chosenCommand() const { return chosen; }

private:
    void choose(int32_t commandId);

    int32_t chosen = 0;
};
