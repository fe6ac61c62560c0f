#pragma once
// The stage's questions as the studio's dialogs, each parented to the window that shows the
// asking roduz (centred on the desktop when the roduz has no window): the class library's
// input box with a range check, the two-integer prompt, the one-line prompt, the
// rounded-corner and outline dialogs, the multi-line text dialog and the font dialog.
// StudioWindows installs it for the studio's lifetime.

#include "stage/StagePrompts.h"

namespace platform {
class Control;
class Dialog;
} // namespace platform

class StudioStagePrompts : public StagePrompts {
public:
    // The refusal of a number outside the prompt's range; the dialog stays open.
    static constexpr const char *kRangeProblem = "Value is not in the range %ld to %ld.";

    bool inputNumber(HvRoduzCore *roduz, const std::string &title, const std::string &prompt,
                     int32_t minimum, int32_t maximum, int32_t &value) override;
    bool inputTwoIntegers(HvRoduzCore *roduz, const std::string &caption, const std::string &hint,
                          const std::string &firstLabel, const std::string &secondLabel,
                          int32_t &first, int32_t &second) override;
    bool inputString(HvRoduzCore *roduz, const std::string &caption, const std::string &prompt,
                     std::string &text, size_t maxLength) override;
    bool editCornerRounding(HvRoduzCore *roduz, RectangleActor &actor) override;
    bool editOutlineWidth(HvRoduzCore *roduz, ColoredActor &actor) override;
    bool editMultiLineText(HvRoduzCore *roduz, std::string &text) override;
    bool chooseFont(HvRoduzCore *roduz, FontChoice &choice, bool showHeight) override;
    bool editTextDecoration(HvRoduzCore *roduz, TextDecoration &decoration,
                            const std::string &caption, const std::string &sampleText,
                            uint32_t flags) override;
    // The wizards on a menu, button or text effect already on the stage (its Properties).
    void bannerWizard(HvRoduzCore *roduz, BannerActor &banner) override;
    void menuWizard(HvRoduzCore *roduz, MenuActor &menu) override;
    void buttonWizard(HvRoduzCore *roduz, MenuActor &button) override;

    // The window that shows the roduz, or null.
    static platform::Control *windowOf(HvRoduzCore *roduz);

private:
    // Runs a wizard on an actor of the roduz: beside the page when the roduz is the stage's.
    static void runOnActor(HvRoduzCore *roduz, platform::Dialog &wizard);
};
