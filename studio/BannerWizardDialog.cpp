/*
 * Runs the Text Effects Wizard on a BannerActor: its text, effect style, start time and duration.
 * The constructor wires the Text Properties button, the Help button, and a digit filter on the
 * Duration field only. toControls loads the fields from the banner. apply passes the raw field
 * texts and the style row to BannerWizardForm::apply. The Text Properties button opens a nested
 * dialog on the banner's text decoration.
 */
#include "studio/BannerWizardDialog.h"

#include "document/banners/BannerActor.h"
#include "studio/BannerWizardForm.h"
#include "studio/TextPropertiesDialog.h"

#include <string>

namespace {

using platform::ControlKind;
using platform::DialogStyle;
using W = BannerWizardDialog;

// This dialog has a visible Help button, which pairs with the help context in the layout.
const platform::DialogControl kRows[] = {
    {W::kIdSidePicture, ControlKind::Frame, {7, 7, 60, 185}, "", DialogStyle::Sunken},
    {W::kIdWelcome, ControlKind::Label, {75, 7, 212, 42}, W::kWelcome},
    {W::kIdTextLabel, ControlKind::Label, {75, 54, 60, 8}, "Text"},
    {W::kIdText, ControlKind::Edit, {75, 64, 212, 12}, ""},
    {W::kIdTextProperties, ControlKind::Button, {75, 80, 80, 14}, "Text Properties..."},
    {W::kIdStyleLabel, ControlKind::Label, {75, 102, 60, 8}, "Style"},
    {W::kIdStyle, ControlKind::ComboBox, {75, 112, 150, 90}, ""},
    {W::kIdStartLabel, ControlKind::Label, {75, 136, 90, 8}, "Start this effect after"},
    {W::kIdStart, ControlKind::Edit, {168, 134, 56, 12}, ""},
    {W::kIdStartUnit, ControlKind::Label, {228, 136, 58, 8}, "milliseconds."},
    {W::kIdDurationLabel, ControlKind::Label, {75, 154, 90, 8}, "Duration"},
    {W::kIdDuration, ControlKind::Edit, {168, 152, 56, 12}, ""},
    {W::kIdDurationUnit, ControlKind::Label, {228, 154, 58, 8}, "milliseconds."},
    {platform::kIdOk, ControlKind::DefaultButton, {124, 198, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {180, 198, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {236, 198, 50, 14}, "Help"},
};
const platform::DialogTemplate kLayout{
    17, "Text Effects Wizard", 294, 218, BannerWizardDialog::kHelpContext, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

BannerWizardDialog::BannerWizardDialog(platform::Control *parent, BannerActor &banner)
    : WizardDialog(kLayout, parent), edited(&banner) {
    onCommand(kIdTextProperties, [this] { editTextProperties(); });
    onCommand(platform::kIdHelp, [this] { helpPressed(); });
    // Only the duration is filtered while typing. The start field accepts any text.
    onChange(kIdDuration, [this] { keepDigits(kIdDuration); });
}

void BannerWizardDialog::toControls() {
    // The limit is set before the text is loaded.
    setTextLimit(kIdText, BannerWizardForm::kTextLimit);
    setText(kIdText, edited->getText());
    clearList(kIdStyle);
    for (int32_t entry = 0; entry < BannerWizardForm::kEntryCount; ++entry)
        addString(kIdStyle, BannerWizardForm::entryName(entry));
    // The form maps the banner's style to its list row.
    setSelection(kIdStyle, BannerWizardForm::entryOfStyle(edited->getStyle()));
    // Both times are shown as unsigned decimal.
    setText(kIdStart, std::to_string(static_cast<uint32_t>(edited->getStartTime())));
    setText(kIdDuration, std::to_string(static_cast<uint32_t>(edited->getDuration())));
}

void BannerWizardDialog::helpPressed() { showHelp(); }

void BannerWizardDialog::apply() {
    BannerWizardForm::apply(*edited, text(kIdText), selection(kIdStyle), text(kIdStart),
                            text(kIdDuration));
}

void BannerWizardDialog::editTextProperties() {
    TextDecoration *decoration = edited->getTextDecoration();
    // Without a text decoration the button does nothing.
    if (!decoration)
        return;
    // The nested dialog gets the field's current text, clipped, and flags for the current style
    // row, so edits not yet applied are shown.
    TextPropertiesDialog dialog(this, *decoration, "", BannerWizardForm::clipText(text(kIdText)),
                                BannerWizardForm::textPropertiesFlags(selection(kIdStyle)));
    dialog.run();
}

void BannerWizardDialog::keepDigits(int32_t id) {
    const std::string typed = text(id);
    // The filter keeps only the characters 0 to 9, for example "12a5" becomes "125".
    std::string digits;
    for (char c : typed)
        if (c >= '0' && c <= '9')
            digits += c;
    // Text that is already all digits, including empty text, is not set again.
    if (digits != typed)
        setText(id, digits);
}
