/*
 * Builds the Font Properties dialog from a fixed control table and moves a FontChoice record to
 * and from its controls. The constructor enumerates the TrueType fonts once, so a list row and an
 * index into fonts name the same face. setupWindow loads the controls through toControls, then
 * hides the height row unless the dialog was asked to show it. fromControls maps the selected row
 * back to a face name and passes every entry to record.take, whose optional message goes back to
 * the Dialog base.
 */
#include "stage/window/FontPropertiesDlg.h"

#include "document/production/JavaFont.h"
#include "stage/FontChoice.h"

#include <string>

using platform::ControlKind;
using platform::DialogControl;
using platform::DialogStyle;
using platform::DialogTemplate;

namespace {

// The rows follow table order. The Font Tips button is created hidden, and nothing in this file
// shows it.
const DialogControl kRows[] = {
    {FontPropertiesDlg::kIdTypefaceGroup, ControlKind::GroupBox, {7, 4, 140, 42}, "Typeface name"},
    {FontPropertiesDlg::kIdTypeface, ControlKind::ComboBox, {14, 17, 126, 120}, ""},
    {FontPropertiesDlg::kIdStyleGroup, ControlKind::GroupBox, {7, 50, 140, 30}, "Style"},
    {FontPropertiesDlg::kIdBold, ControlKind::CheckBox, {14, 63, 50, 10}, "Bold"},
    {FontPropertiesDlg::kIdItalic, ControlKind::CheckBox, {76, 63, 50, 10}, "Italic"},
    {FontPropertiesDlg::kIdHeightLabel, ControlKind::Label, {9, 93, 46, 8}, "Text Height:"},
    {FontPropertiesDlg::kIdHeight,
     ControlKind::ComboBox,
     {57, 88, 60, 90},
     "",
     DialogStyle::Editable},
    {FontPropertiesDlg::kIdPointLabel, ControlKind::Label, {121, 93, 26, 8}, "point"},
    {platform::kIdOk, ControlKind::DefaultButton, {155, 6, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {155, 23, 50, 14}, "Cancel"},
    {FontPropertiesDlg::kIdFontTips,
     ControlKind::Button,
     {155, 88, 50, 14},
     "Font Tips",
     DialogStyle::Hidden},
};
const DialogTemplate kLayout{FontPropertiesDlg::kResource, "Font Properties", 212, 118, 0, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

FontPropertiesDlg::FontPropertiesDlg(platform::Control *parent, FontChoice &record, bool showHeight)
    : platform::Dialog(kLayout, parent), record(record), showHeight(showHeight ? 1 : 0) {
    enumerateTrueTypeFonts(fonts);
}

FontPropertiesDlg::~FontPropertiesDlg() = default;

void FontPropertiesDlg::setupWindow() {
    // The controls are filled first, and the height row is hidden only after that.
    toControls();
    const bool shown = showHeight != 0;
    setVisible(kIdHeightLabel, shown);
    setVisible(kIdHeight, shown);
    setVisible(kIdPointLabel, shown);
}

void FontPropertiesDlg::toControls() {
    // Clearing first stops a second call from adding every face twice.
    clearList(kIdTypeface);
    for (const std::unique_ptr<JavaFont> &font : fonts)
        addString(kIdTypeface, font->typeface());
    const int32_t index = record.typefaceIndex(fonts);
    // A negative index means the record's face is not among the installed fonts. The record's
    // message is shown, then the first face is selected, or nothing is selected when no fonts were
    // found.
    if (index < 0) {
        platform::messageService().show(record.notInstalledMessage());
        if (!fonts.empty())
            setSelection(kIdTypeface, 0);
    } else {
        setSelection(kIdTypeface, index);
    }
    clearList(kIdHeight);
    for (const std::string &height : FontChoice::heightChoices())
        addString(kIdHeight, height);
    // The height field shows lfHeight as plain digits, for example 12 becomes "12". It is written
    // after the choice list is filled.
    setText(kIdHeight, std::to_string(record.logFont.lfHeight));
    setChecked(kIdBold, record.isBold());
    setChecked(kIdItalic, record.isItalic());
}

std::optional<platform::MessageRequest> FontPropertiesDlg::fromControls() {
    const int32_t index = selection(kIdTypeface);
    // No selection, or an index past the end, gives an empty face name.
    const std::string typeface =
        index >= 0 && size_t(index) < fonts.size() ? fonts[size_t(index)]->typeface() : "";
    // The height text is passed unparsed, together with whether it was shown. Parsing and any
    // message come from take.
    return record.take(text(kIdHeight), showHeight != 0, typeface, checked(kIdBold),
                       checked(kIdItalic));
}
