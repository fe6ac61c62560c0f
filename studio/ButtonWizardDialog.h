#pragma once
// "Button Wizard": a button's caption and click action (its one item), its colours, fill and
// border, and its font.

#include "studio/InteractiveWizardDialog.h"

class ButtonWizardDialog : public InteractiveWizardDialog {
public:
    static constexpr const char *kWelcome =
        "Welcome to the Kivo Button Wizard! This wizard will create a button which can link to "
        "different scenes or web pages.";

    ButtonWizardDialog(platform::Control *parent, MenuActor &button, bool newMenu = false);

    int32_t menuStyle() const override;
};
