#pragma once
// The "Action Properties" dialog of a value script (intensity, shadow, jitter, font height,
// rotation, arc sweep angle), captioned after the script's kind ("Intensity Action"): start and
// end time, the target value on a scroll bar and, behind "Advanced >>", the profile: the curve
// (a list of drawn previews), the starting offset, repetition with its cycle length and
// diminishing. The path step's and the colour change's dialogs build on it. OK writes the
// script only when every number passes; a bad one is named in its own box and the dialog
// stays. Cancel changes nothing.

#include "platform/gui/Dialog.h"
#include "sequencer/ActionPropertiesForm.h"

#include <cstdint>

class AttributeScript;

class ScriptConfigurationDialog : public platform::Dialog {
public:
    static constexpr int32_t kResource = 9;
    static constexpr int32_t kHelpContext = 108;
    static constexpr int32_t kIdStartTime = 101;
    static constexpr int32_t kIdEndTime = 102;
    static constexpr int32_t kIdStartLabel = 103;
    static constexpr int32_t kIdEndLabel = 104;
    static constexpr int32_t kIdStartUnit = 105;
    static constexpr int32_t kIdEndUnit = 106;
    static constexpr int32_t kIdAdvanced = 107;
    static constexpr int32_t kIdLeftLabel = 108;
    static constexpr int32_t kIdLeft = 109;
    static constexpr int32_t kIdValueText = 110;
    static constexpr int32_t kIdDiminish = 111;
    static constexpr int32_t kIdCycleLabel = 112;
    static constexpr int32_t kIdCycleLength = 113;
    static constexpr int32_t kIdCurves = 114;
    static constexpr int32_t kIdYProfile = 115;
    static constexpr int32_t kIdCycleUnit = 116;
    static constexpr int32_t kIdTopLabel = 117;
    static constexpr int32_t kIdWidth = 118;
    static constexpr int32_t kIdTop = 119;
    static constexpr int32_t kIdHeight = 120;
    static constexpr int32_t kIdWidthLabel = 121;
    static constexpr int32_t kIdHeightLabel = 122;
    static constexpr int32_t kIdSwatch = 123;
    static constexpr int32_t kIdXProfile = 124;
    static constexpr int32_t kIdColor = 125;
    static constexpr int32_t kIdTopGroup = 126;
    static constexpr int32_t kIdProfileGroup = 127;
    static constexpr int32_t kIdValueLabel = 128;
    static constexpr int32_t kIdHelpButton = 129;
    static constexpr int32_t kIdOffset = 130;
    static constexpr int32_t kIdOffsetLabel = 131;
    static constexpr int32_t kIdOffsetUnit = 132;
    static constexpr int32_t kIdRepeating = 200;
    static constexpr int32_t kIdValue = 201;
    static constexpr int32_t kIdNonRepeating = 203;

    // The window's client height, in sixteenths of the font's character height: small shows
    // the times and the value only, large the profile too.
    static constexpr int32_t kSmallHeight = 185;
    static constexpr int32_t kLargeHeight = 450;
    static constexpr int32_t kHeightDivisor = 16;
    // Vertical dialog units per character height.
    static constexpr int32_t kUnitsPerCharacter = 8;

    // The script is not owned; the dialog edits copies of its profile until OK.
    ScriptConfigurationDialog(platform::Control *parent, AttributeScript &script);

protected:
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

    // Paints one entry of the profile-curve list: the curve's preview and name.
    virtual void drawCurveItem(platform::Canvas &canvas, const platform::OwnerDrawnItem &item);
    // Shows the controls of the top group that this kind of script uses.
    virtual void createValueControls();
    // What OK takes from the controls.
    virtual ActionPropertiesForm::Fields readFields();

    // What the profile controls show now.
    ActionPropertiesForm::ProfileFields shownProfile();
    // Shows the form's current profile in the profile controls.
    void showProfile();
    void showMessage(const platform::MessageRequest &box);

    ActionPropertiesForm form;

private:
    void showValueText();
    void enableCycleControls();
    void profileChanged();
    void advancedClicked();
};
