#pragma once
// "Text Effects Wizard": the text of a text effect, its style, when it starts and how long it
// lasts, and its caption style. OK writes them into the effect and generates its letters anew.

#include "studio/WizardDialog.h"

class BannerActor;

class BannerWizardDialog : public WizardDialog {
public:
    static constexpr int32_t kIdText = 101;
    static constexpr int32_t kIdTextLabel = 102;
    static constexpr int32_t kIdTextProperties = 103;
    static constexpr int32_t kIdStyleLabel = 104;
    static constexpr int32_t kIdStyle = 105;
    static constexpr int32_t kIdWelcome = 108;
    static constexpr int32_t kIdStartLabel = 109;
    static constexpr int32_t kIdStart = 110;
    static constexpr int32_t kIdStartUnit = 111;
    static constexpr int32_t kIdDurationLabel = 112;
    static constexpr int32_t kIdDuration = 113;
    static constexpr int32_t kIdDurationUnit = 114;
    // The text edit has the base's picture id here, so the picture sits on a frame of its own.
    static constexpr int32_t kIdSidePicture = 120;
    static constexpr int32_t kHelpContext = 111;
    static constexpr const char *kWelcome =
        "Welcome to the Kivo Text Effects Wizard.\n\nThis wizard creates eye catching text "
        "effects using the supplied text. There are many different styles to choose from.";

    BannerWizardDialog(platform::Control *parent, BannerActor &banner);

    BannerActor *banner() const { return edited; }

    void helpPressed() override;
    // The edits into the banner, the bad numbers corrected with a message each, the letters
    // generated anew and the undo history dropped.
    void apply() override;
    int32_t pictureId() const override { return kIdSidePicture; }

protected:
    void toControls() override;

private:
    void editTextProperties();
    // The duration edit takes digits only: anything else typed or pasted is taken out again.
    void keepDigits(int32_t id);

    BannerActor *edited = nullptr; // not owned
};
