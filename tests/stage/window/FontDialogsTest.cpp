// The font dialogs used as a person would: keys and clicks on the real windows.

#include "stage/FontChoice.h"
#include "stage/window/FontPropertiesDlg.h"
#include "stage/window/FontStyleDialog.h"
#include "studio/StudioStagePrompts.h"

#include "document/production/JavaFont.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"

#include <gtest/gtest.h>

namespace {

using platform::Key;
using platform::ScriptedUser;
using platform::SyntheticInput;

// Takes a control's bounds in the dialog's client coordinates, halves each pair of edges to get
// the middle, and converts that point to screen coordinates so a synthetic click lands on the
// control; bounds 10,20,30,40 give client point 20,30 before the conversion.
platform::Point screenCentreOf(const platform::Dialog &dialog, int32_t id) {
    const platform::Rect r = dialog.controlBounds(id);
    return dialog.clientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

// Holds only while Font Properties is up and neither of its two message boxes is, so a step that
// types into the dialog never fires while a box still covers it.
bool onlyTheDialogShown() {
    return platform::windowShown("Font Properties") && !platform::windowShown("Font not found") &&
           !platform::windowShown("Invalid font height");
}

TEST(FontDialogsTest, TheFontDialogWarnsOfAMissingFaceRefusesHeightZeroAndTakesTheRest) {
    LogFont font;
    font.setFaceName("Nowhere Sans");
    font.lfHeight = 12;
    font.lfWeight = 600;
    FontChoice choice(font);
    FontPropertiesDlg dialog(nullptr, choice, true);
    ASSERT_FALSE(dialog.typefaces().empty());
    // These start values differ from the expected ones, so the checks below fail if the step that
    // reads the dialog never ran.
    int32_t shownSelection = -2;
    bool shownBold = true;
    std::string shownHeight;
    ScriptedUser user;
    // Each step is a name, a condition and an action; the face "Nowhere Sans" is expected to bring
    // up the missing-font box before the dialog itself takes input.
    user.when(
            "the missing-font box", [] { return platform::windowReady("Font not found"); },
            [] {
                platform::focusShownWindow("Font not found");
                SyntheticInput::press(Key::Enter);
            })
        .when("the dialog", onlyTheDialogShown,
              [&] {
                  shownSelection = dialog.selection(FontPropertiesDlg::kIdTypeface);
                  shownBold = dialog.checked(FontPropertiesDlg::kIdBold);
                  shownHeight = dialog.text(FontPropertiesDlg::kIdHeight);
                  platform::focusShownWindow("Font Properties");
                  dialog.focus(FontPropertiesDlg::kIdHeight);
                  // A height of 0 with Enter is the input the next step expects to be refused with
                  // the invalid-height box.
                  SyntheticInput::type("0");
                  SyntheticInput::press(Key::Enter);
              })
        .when(
            "the height refused", [] { return platform::windowReady("Invalid font height"); },
            [] {
                platform::focusShownWindow("Invalid font height");
                SyntheticInput::press(Key::Enter);
            })
        .when("the dialog still open", onlyTheDialogShown,
              [&] {
                  platform::focusShownWindow("Font Properties");
                  dialog.focus(FontPropertiesDlg::kIdHeight);
                  // The step after waits until the box reads exactly 14 and Bold is ticked, so
                  // Enter is not pressed before the typing and the click have both reached the
                  // dialog.
                  SyntheticInput::type("14");
                  SyntheticInput::click(screenCentreOf(dialog, FontPropertiesDlg::kIdBold));
              })
        .when(
            "bold ticked and 14 typed",
            [&] {
                return dialog.checked(FontPropertiesDlg::kIdBold) &&
                       dialog.text(FontPropertiesDlg::kIdHeight) == "14";
            },
            [] { SyntheticInput::press(Key::Enter); });
    // The user is started before run, because run returns only once the dialog has closed.
    user.start();
    EXPECT_EQ(dialog.run(), platform::kIdOk);
    // An empty name means no step was given up on.
    EXPECT_EQ(user.gaveUpAt(), "");
    EXPECT_EQ(shownSelection, 0) << "the first typeface stands in";
    EXPECT_FALSE(shownBold) << "weight 600 is not bold";
    EXPECT_EQ(shownHeight, "12");
    EXPECT_EQ(choice.logFont.lfHeight, 14);
    EXPECT_EQ(choice.logFont.faceName(), dialog.typefaces().front()->typeface());
    // Ticking Bold yields weight 700, although the start weight of 600 showed the box unticked.
    EXPECT_EQ(choice.logFont.lfWeight, 700);
    EXPECT_EQ(choice.logFont.lfItalic, 0);

    // Without the height, as the studio asks for a text actor's font: its controls are hidden,
    // and Escape leaves the record alone.
    const LogFont before = choice.logFont;
    StudioStagePrompts prompts;
    bool heightVisible = true, tipsVisible = true;
    ScriptedUser second;
    second.when("the dialog without height", onlyTheDialogShown, [&] {
        platform::Dialog *heightless = platform::Dialog::running();
        heightVisible = heightless->isVisible(FontPropertiesDlg::kIdHeight) ||
                        heightless->isVisible(FontPropertiesDlg::kIdHeightLabel) ||
                        heightless->isVisible(FontPropertiesDlg::kIdPointLabel);
        tipsVisible = heightless->isVisible(FontPropertiesDlg::kIdFontTips);
        platform::focusShownWindow("Font Properties");
        SyntheticInput::press(Key::Escape);
    });
    second.start();
    // The false argument asks for the dialog without its height controls, and Escape makes
    // chooseFont return false.
    EXPECT_FALSE(prompts.chooseFont(nullptr, choice, false));
    EXPECT_EQ(second.gaveUpAt(), "");
    EXPECT_FALSE(heightVisible);
    EXPECT_FALSE(tipsVisible);
    // Comparing the whole record shows that Escape changed no field, not just the height.
    EXPECT_EQ(choice.logFont, before);

    // The style byte: every box whose bit is set is ticked, and OK keeps only those four bits.
    uint8_t style = 0xFF;
    // The dialog is given the style variable itself, so OK writes its result straight back into
    // it.
    FontStyleDialog styles(nullptr, style);
    bool allTicked = false;
    ScriptedUser third;
    third.when(
        "the style dialog", [] { return platform::windowReady("Font Style"); },
        [&] {
            allTicked = styles.checked(FontStyleDialog::kIdBold) &&
                        styles.checked(FontStyleDialog::kIdItalic) &&
                        styles.checked(FontStyleDialog::kIdUnderline) &&
                        styles.checked(FontStyleDialog::kIdStrikeout);
            platform::focusShownWindow("Font Style");
            SyntheticInput::press(Key::Enter);
        });
    third.start();
    EXPECT_EQ(styles.run(), platform::kIdOk);
    EXPECT_EQ(third.gaveUpAt(), "");
    EXPECT_TRUE(allTicked);
    // From 0xFF in, OK leaves 0xC3, a value with exactly four bits set.
    EXPECT_EQ(style, 0xC3);
}

} // namespace
