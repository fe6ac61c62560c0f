/*
 * Edits a style byte owned by the caller through four check boxes. toControls tests the four
 * TextActor bits, one per box. fromControls assigns the whole byte from FontChoice::styleBits
 * instead of masking into it, and always returns no message.
 */
#include "stage/window/FontStyleDialog.h"

#include "document/texts/TextActor.h"
#include "stage/FontChoice.h"

using platform::ControlKind;
using platform::DialogControl;
using platform::DialogStyle;
using platform::DialogTemplate;

namespace {

const DialogControl kRows[] = {
    {FontStyleDialog::kIdFrame, ControlKind::Frame, {7, 7, 90, 66}, "", DialogStyle::Sunken},
    {FontStyleDialog::kIdBold, ControlKind::CheckBox, {15, 13, 70, 10}, "Bold"},
    {FontStyleDialog::kIdItalic, ControlKind::CheckBox, {15, 28, 70, 10}, "Italic"},
    {FontStyleDialog::kIdUnderline, ControlKind::CheckBox, {15, 43, 70, 10}, "Underline"},
    {FontStyleDialog::kIdStrikeout, ControlKind::CheckBox, {15, 58, 70, 10}, "Strikethrough"},
    {platform::kIdOk, ControlKind::DefaultButton, {105, 7, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {105, 24, 50, 14}, "Cancel"},
};
const DialogTemplate kLayout{FontStyleDialog::kResource, "Font Style", 162, 80, 0, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

FontStyleDialog::FontStyleDialog(platform::Control *parent, uint8_t &style)
    : platform::Dialog(kLayout, parent), style(style) {}

void FontStyleDialog::toControls() {
    setChecked(kIdBold, (style & TextActor::kBoldBit) != 0);
    setChecked(kIdItalic, (style & TextActor::kItalicBit) != 0);
    setChecked(kIdUnderline, (style & TextActor::kUnderlineBit) != 0);
    setChecked(kIdStrikeout, (style & TextActor::kStrikeOutBit) != 0);
}

std::optional<platform::MessageRequest> FontStyleDialog::fromControls() {
    // Each box maps to one style bit: bold, italic, underline and strikethrough.
    style = FontChoice::styleBits(checked(kIdBold), checked(kIdItalic), checked(kIdUnderline),
                                  checked(kIdStrikeout));
    // The dialog never has a message box to show.
    return std::nullopt;
}
