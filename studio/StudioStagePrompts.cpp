/*
 * Shows the stage's prompts as the studio's modal dialogs. Each method first finds the parent
 * window through windowOf, then builds the dialog on the caller's values and returns true only
 * when the dialog closes with OK. inputNumber adds a validator that keeps the dialog open on a
 * number out of range. The three wizards go through runOnActor, which runs them beside the page
 * when the asking roduz is shown by the studio's stage window.
 */
#include "studio/StudioStagePrompts.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/window/HvOwlRoduz.h"
#include "didavude/window/OwlWindowServices.h"
#include "platform/gui/InputDialog.h"
#include "sequencer/window/MultiLineEditDlg.h"
#include "stage/window/FontPropertiesDlg.h"
#include "stage/window/OutlinePropertiesDialog.h"
#include "stage/window/RoundCornerDialog.h"
#include "studio/BannerWizardDialog.h"
#include "studio/ButtonWizardDialog.h"
#include "studio/MenuWizardDialog.h"
#include "studio/TextPropertiesDialog.h"
#include "studio/UserInputDlg.h"
#include "studio/kivoWindow.h"
#include "util/WholeNumber.h"

#include <cstdio>
#include <optional>

namespace {

// The prompts' numbers are held in a text of 19 characters (18 and the end mark).
constexpr size_t kNumberBytes = 18;

} // namespace

// Null when the roduz is null, when its window services are not OwlWindowServices, or when those
// services have no window; the dialogs then get no parent.
platform::Control *StudioStagePrompts::windowOf(HvRoduzCore *roduz) {
    auto *services =
        roduz ? dynamic_cast<OwlWindowServices *>(roduz->getWindowServices()) : nullptr;
    if (!services || !services->getWindow())
        return nullptr;
    return &services->getWindow()->window();
}

bool StudioStagePrompts::inputNumber(HvRoduzCore *roduz, const std::string &title,
                                     const std::string &prompt, int32_t minimum, int32_t maximum,
                                     int32_t &value) {
    std::string text = std::to_string(value);
    platform::InputDialog dialog(windowOf(roduz), title, prompt, text, kNumberBytes);
    // The validator judges each OK. A text that parses as a whole number within [minimum, maximum]
    // passes. Anything else, such as "250" with a range of 1 to 100, or "abc", returns a warning
    // message that is shown instead of closing.
    dialog.setValidator([minimum, maximum](const std::string &typed) {
        const std::optional<int64_t> number = parseWholeNumber(typed);
        if (number && *number >= minimum && *number <= maximum)
            return std::optional<platform::MessageRequest>();
        // kRangeProblem with two longs of at most 20 characters each stays well inside 96 bytes.
        char message[96];
        std::snprintf(message, sizeof message, kRangeProblem, long(minimum), long(maximum));
        platform::MessageRequest problem;
        problem.text = message;
        problem.caption = "Kivo";
        problem.icon = platform::MessageIcon::Warning;
        return std::optional<platform::MessageRequest>(problem);
    });
    if (dialog.run() != platform::kIdOk)
        return false;
    // Reached only after OK, which the validator admits only for a whole number within [minimum,
    // maximum], both int32_t, so the cast loses nothing; on Cancel value is left as it was.
    value = static_cast<int32_t>(parseWholeNumber(text).value_or(0));
    return true;
}

bool StudioStagePrompts::inputTwoIntegers(HvRoduzCore *roduz, const std::string &caption,
                                          const std::string &hint, const std::string &firstLabel,
                                          const std::string &secondLabel, int32_t &first,
                                          int32_t &second) {
    // The shared two-integer prompt takes each value next to its label, so the arguments are
    // reordered from this method's order.
    return ::inputTwoIntegers(windowOf(roduz), caption, hint, first, firstLabel, second,
                              secondLabel);
}

bool StudioStagePrompts::inputString(HvRoduzCore *roduz, const std::string &caption,
                                     const std::string &prompt, std::string &text,
                                     size_t maxLength) {
    // The prompt's buffer keeps its last byte for the end mark.
    return ::inputString(windowOf(roduz), caption, prompt, text, maxLength + 1);
}

bool StudioStagePrompts::editCornerRounding(HvRoduzCore *roduz, RectangleActor &actor) {
    // The edit dialogs below work on the caller's object; the bool tells only whether the user
    // closed them with OK.
    RoundCornerDialog dialog(windowOf(roduz), actor);
    return dialog.run() == platform::kIdOk;
}

bool StudioStagePrompts::editOutlineWidth(HvRoduzCore *roduz, ColoredActor &actor) {
    OutlinePropertiesDialog dialog(windowOf(roduz), actor);
    return dialog.run() == platform::kIdOk;
}

bool StudioStagePrompts::editMultiLineText(HvRoduzCore *roduz, std::string &text) {
    MultiLineEditDlg dialog(windowOf(roduz), text);
    return dialog.run() == platform::kIdOk;
}

bool StudioStagePrompts::chooseFont(HvRoduzCore *roduz, FontChoice &choice, bool showHeight) {
    FontPropertiesDlg dialog(windowOf(roduz), choice, showHeight);
    return dialog.run() == platform::kIdOk;
}

bool StudioStagePrompts::editTextDecoration(HvRoduzCore *roduz, TextDecoration &decoration,
                                            const std::string &caption,
                                            const std::string &sampleText, uint32_t flags) {
    TextPropertiesDialog dialog(windowOf(roduz), decoration, caption, sampleText, flags);
    return dialog.run() == platform::kIdOk;
}

void StudioStagePrompts::runOnActor(HvRoduzCore *roduz, platform::Dialog &wizard) {
    // The actor the wizard edits is on the page: on the studio's stage it stays in sight.
    auto *services =
        roduz ? dynamic_cast<OwlWindowServices *>(roduz->getWindowServices()) : nullptr;
    // Looks up the services again rather than calling windowOf, because it needs the window object
    // itself to test whether it is the studio's kivoWindow; any other window, or none, runs the
    // wizard as a plain modal dialog.
    if (auto *stage = services ? dynamic_cast<kivoWindow *>(services->getWindow()) : nullptr)
        stage->runBesidePage(wizard);
    else
        wizard.run();
}

void StudioStagePrompts::bannerWizard(HvRoduzCore *roduz, BannerActor &banner) {
    // Each wizard is parented through windowOf but run through runOnActor; its dialog result is
    // dropped and the method returns nothing.
    BannerWizardDialog dialog(windowOf(roduz), banner);
    runOnActor(roduz, dialog);
}

void StudioStagePrompts::menuWizard(HvRoduzCore *roduz, MenuActor &menu) {
    MenuWizardDialog dialog(windowOf(roduz), menu);
    runOnActor(roduz, dialog);
}

void StudioStagePrompts::buttonWizard(HvRoduzCore *roduz, MenuActor &button) {
    ButtonWizardDialog dialog(windowOf(roduz), button);
    runOnActor(roduz, dialog);
}
