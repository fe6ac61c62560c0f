/*
 * A message box with a "do not display" check box, laid out from a small or a large template. When
 * either button is pressed with the box checked, 0 is written under the box's key in its settings
 * file; shouldShow reads that value back. The style decides whether Cancel is hidden or the
 * buttons read Yes and No, and which id ends the dialog.
 */
#include "studio/HvMessageBox.h"

#include "platform/gui/Settings.h"

namespace {

using platform::ControlKind;

// Both sizes have the same four controls and ids; only their positions and the dialog's size
// differ.
const platform::DialogControl kSmallRows[] = {
    {HvMessageBox::kIdMessage, ControlKind::Label, {8, 9, 172, 55}, "message..."},
    {platform::kIdOk, ControlKind::Button, {186, 6, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {186, 26, 50, 14}, "Cancel"},
    {HvMessageBox::kIdDoNotShow,
     ControlKind::CheckBox,
     {8, 64, 172, 10},
     "Do not display this message in future"},
};
const platform::DialogTemplate kSmall{20110, "", 240, 82, 0, kSmallRows};
const platform::RegisteredTemplate kRegisteredSmall{kSmall};

const platform::DialogControl kLargeRows[] = {
    {HvMessageBox::kIdMessage, ControlKind::Label, {8, 4, 292, 144}, "message..."},
    {platform::kIdOk, ControlKind::Button, {196, 156, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {252, 156, 50, 14}, "Cancel"},
    {HvMessageBox::kIdDoNotShow,
     ControlKind::CheckBox,
     {5, 156, 186, 10},
     "Do not display this message in future"},
};
const platform::DialogTemplate kLarge{20111, "", 310, 182, 0, kLargeRows};
const platform::RegisteredTemplate kRegisteredLarge{kLarge};

} // namespace

HvMessageBox::HvMessageBox(platform::Control *parent, const std::string &text,
                           const std::string &caption, int32_t style, const std::string &key,
                           const std::string &iniFile, bool large)
    : Dialog(large ? kLarge : kSmall, parent), messageCaption(caption), messageText(text), key(key),
      iniFile(iniFile), style(style) {
    onCommand(platform::kIdOk, [this] { pressedFirst(); });
    onCommand(platform::kIdCancel, [this] { pressedSecond(); });
}

bool HvMessageBox::shouldShow() const { return shouldShow(key, iniFile); }

bool HvMessageBox::shouldShow(const std::string &key, const std::string &iniFile) {
    // The box is shown unless the stored value reads as 0, the value saveChoice writes.
    return platform::Settings(iniFile).readInteger(kSection, key, 1, 0, 1) != 0;
}

void HvMessageBox::setupWindow() {
    setCaption(messageCaption);
    setText(kIdMessage, messageText);
    // With kStyleOk only OK stays visible; styles other than Ok and YesNo keep OK and Cancel as
    // they are.
    if (style == kStyleOk)
        setVisible(platform::kIdCancel, false);
    if (style == kStyleYesNo) {
        setText(platform::kIdOk, "&Yes");
        setText(platform::kIdCancel, "&No");
    }
}

void HvMessageBox::pressedFirst() {
    saveChoice();
    // Under YesNo the first button ends with kIdYes, otherwise with kIdOk, so the caller compares
    // against the id that matches the style.
    end(style == kStyleYesNo ? platform::kIdYes : platform::kIdOk);
}

void HvMessageBox::pressedSecond() {
    saveChoice();
    end(style == kStyleYesNo ? platform::kIdNo : platform::kIdCancel);
}

void HvMessageBox::saveChoice() {
    // Saved for either button, so No or Cancel with the box checked still hides it next time. An
    // unchecked box writes nothing, so an earlier 0 is not cleared.
    if (checked(kIdDoNotShow))
        platform::Settings(iniFile).writeInteger(kSection, key, 0);
}
