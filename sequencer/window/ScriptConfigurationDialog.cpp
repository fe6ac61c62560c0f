/*
 * Builds the shared action properties dialog and keeps its controls in step with an
 * ActionPropertiesForm, which holds the values and does the checks. toControls reveals the value
 * controls through a virtual hook, so subclasses can pick their own, and shows the window
 * collapsed. It then fills the times, the value scroll bar, the curve list and the offset list,
 * and shows the profile last. Each profile control change goes straight back to the form through
 * profileChanged, so the form's current profile and the controls stay alike. On OK, readFields
 * gathers everything and the form applies it.
 */
#include "sequencer/window/ScriptConfigurationDialog.h"

#include "document/scripts/AttributeScript.h"
#include "document/scripts/ProfileCurve.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/TextEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::ControlKind;
using platform::DialogStyle;
using D = ScriptConfigurationDialog;

// Shorthand for controls that start hidden until createValueControls, or a subclass's override,
// reveals them.
constexpr uint32_t kHidden = DialogStyle::Hidden;

// One table for the three dialogs: each shows the hidden controls of the top group it uses.
const platform::DialogControl kRows[] = {
    {D::kIdTopGroup, ControlKind::GroupBox, {8, 4, 200, 82}, ""},
    {D::kIdStartLabel, ControlKind::Label, {16, 17, 40, 8}, "Start time"},
    {D::kIdStartTime, ControlKind::Edit, {60, 15, 50, 12}, ""},
    {D::kIdStartUnit, ControlKind::Label, {114, 17, 16, 8}, "ms"},
    {D::kIdEndLabel, ControlKind::Label, {16, 33, 40, 8}, "End time"},
    {D::kIdEndTime, ControlKind::Edit, {60, 31, 50, 12}, ""},
    {D::kIdEndUnit, ControlKind::Label, {114, 33, 16, 8}, "ms"},
    {D::kIdValueLabel, ControlKind::Label, {16, 55, 40, 8}, "Value", kHidden},
    {D::kIdValue, ControlKind::ScrollBar, {60, 54, 100, 10}, "", kHidden},
    {D::kIdValueText, ControlKind::Label, {164, 55, 40, 8}, "0", kHidden},
    {D::kIdLeftLabel, ControlKind::Label, {16, 52, 22, 8}, "Left", kHidden},
    {D::kIdLeft, ControlKind::Edit, {40, 50, 36, 12}, "", kHidden},
    {D::kIdTopLabel, ControlKind::Label, {82, 52, 24, 8}, "Top", kHidden},
    {D::kIdTop, ControlKind::Edit, {108, 50, 36, 12}, "", kHidden},
    {D::kIdWidthLabel, ControlKind::Label, {16, 70, 22, 8}, "Width", kHidden},
    {D::kIdWidth, ControlKind::Edit, {40, 68, 36, 12}, "", kHidden},
    {D::kIdHeightLabel, ControlKind::Label, {82, 70, 24, 8}, "Height", kHidden},
    {D::kIdHeight, ControlKind::Edit, {108, 68, 36, 12}, "", kHidden},
    {D::kIdXProfile,
     ControlKind::RadioButton,
     {150, 50, 54, 12},
     "X profile",
     kHidden | DialogStyle::Group},
    {D::kIdYProfile, ControlKind::RadioButton, {150, 68, 54, 12}, "Y profile", kHidden},
    {D::kIdColor, ControlKind::Button, {16, 52, 50, 14}, "Color", kHidden},
    {D::kIdSwatch,
     ControlKind::Frame,
     {72, 50, 60, 18},
     "Picture1",
     kHidden | DialogStyle::OwnerDrawn | DialogStyle::Sunken},
    {D::kIdProfileGroup, ControlKind::GroupBox, {8, 96, 256, 122}, "Profile"},
    {D::kIdCurves, ControlKind::ComboBox, {16, 108, 240, 120}, "", DialogStyle::OwnerDrawn},
    {D::kIdOffsetLabel, ControlKind::Label, {16, 146, 84, 8}, "Offset starting point by "},
    {D::kIdOffset, ControlKind::ComboBox, {100, 140, 56, 60}, ""},
    {D::kIdOffsetUnit, ControlKind::Label, {160, 142, 100, 16}, "% of the length of the waveform."},
    {D::kIdNonRepeating,
     ControlKind::RadioButton,
     {16, 168, 80, 12},
     "Non repeating",
     DialogStyle::Group},
    {D::kIdRepeating, ControlKind::RadioButton, {16, 182, 80, 12}, "Repeating"},
    {D::kIdCycleLabel, ControlKind::Label, {100, 183, 46, 8}, "Cycle Length"},
    {D::kIdCycleLength, ControlKind::Edit, {148, 181, 40, 12}, ""},
    {D::kIdCycleUnit, ControlKind::Label, {192, 183, 16, 8}, "ms"},
    {D::kIdDiminish,
     ControlKind::CheckBox,
     {16, 200, 200, 12},
     "Diminish size of motion each cycle"},
    {platform::kIdOk, ControlKind::DefaultButton, {214, 8, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {214, 26, 50, 14}, "Cancel"},
    {D::kIdHelpButton, ControlKind::Button, {214, 44, 50, 14}, "Help"},
    {D::kIdAdvanced, ControlKind::Button, {214, 72, 50, 14}, "Advanced >>"},
};
// The last field is the collapsed client height in dialog units: 185 * 8 / 16 = 92. That is above
// the profile group, which starts at 96, so the profile stays out of sight until Advanced is
// pressed.
const platform::DialogTemplate kLayout{D::kResource,
                                       "Action Properties",
                                       270,
                                       225,
                                       D::kHelpContext,
                                       kRows,
                                       D::kSmallHeight *D::kUnitsPerCharacter / D::kHeightDivisor};
const platform::RegisteredTemplate kRegistered{kLayout};

// The font of the curves' names: the dialog's own.
std::shared_ptr<const platform::Font> nameFont() {
    // Looked up through Font::cached on each call, so every drawn list entry asks for the same
    // spec.
    platform::FontSpec spec;
    spec.height = 13;
    spec.faceName = "MS Sans Serif";
    return platform::Font::cached(spec);
}

} // namespace

// The curve list and the cycle length edit report to the form directly. The repetition radios, the
// diminish box and the offset combo go through profileChanged, which also re-enables the cycle
// controls and repaints the previews.
ScriptConfigurationDialog::ScriptConfigurationDialog(platform::Control *parent,
                                                     AttributeScript &script)
    : platform::Dialog(kLayout, parent), form(script) {
    setCaption(form.caption());
    onCommand(kIdHelpButton, [this] { showHelp(); });
    onCommand(kIdAdvanced, [this] { advancedClicked(); });
    onChange(kIdCurves, [this] { form.curveSelected(selection(kIdCurves)); });
    onChange(kIdCycleLength, [this] { form.cycleLengthTyped(text(kIdCycleLength)); });
    onCommand(kIdRepeating, [this] { profileChanged(); });
    onCommand(kIdNonRepeating, [this] { profileChanged(); });
    onCommand(kIdDiminish, [this] { profileChanged(); });
    onChange(kIdOffset, [this] { profileChanged(); });
    onChange(kIdValue, [this] { showValueText(); });
    onDrawItem(kIdCurves, [this](platform::Canvas &canvas, const platform::OwnerDrawnItem &item) {
        drawCurveItem(canvas, item);
    });
}

// createValueControls must run first, because the value scroll bar is filled below only when it is
// visible.
void ScriptConfigurationDialog::toControls() {
    createValueControls();
    // Starts collapsed at 92 units high; Advanced later grows the window to 225.
    setClientSizeInUnits(layout().cx, layout().collapsedCy);

    const ActionPropertiesForm::Fields fields = form.fields();
    setText(kIdStartTime, fields.startTime);
    setText(kIdEndTime, fields.endTime);
    if (isVisible(kIdValue)) {
        const ActionPropertiesForm::ValueScale scale = form.valueScale();
        // Sets the range from 0 to the form's most, with its page and line steps, then places the
        // position and refreshes the label beside the bar.
        setScrollRange(kIdValue, 0, scale.most, scale.pageStep);
        setScrollLineStep(kIdValue, scale.lineStep);
        setScrollPosition(kIdValue, fields.valuePosition);
        showValueText();
    }

    // Both lists are cleared before filling, so a repeated toControls does not double their
    // entries. The curve list is owner-drawn, so each entry's height comes from the form.
    clearList(kIdCurves);
    setItemHeight(kIdCurves, ActionPropertiesForm::kCurveItemHeight);
    for (int curve = 0; curve < curveCount(); ++curve)
        addString(kIdCurves, curveName(curve));
    clearList(kIdOffset);
    for (const char *entry : ActionPropertiesForm::kOffsetEntries)
        addString(kIdOffset, entry);
    // Runs last, so the selections it sets land in lists that are already filled.
    showProfile();
}

void ScriptConfigurationDialog::createValueControls() {
    for (int32_t id : {kIdValueLabel, kIdValue, kIdValueText})
        setVisible(id, true);
}

// The form turns the raw scroll position into the label's text.
void ScriptConfigurationDialog::showValueText() {
    setText(kIdValueText, form.valueText(scrollPosition(kIdValue)));
}

// Collects the profile controls into ProfileFields without touching the form. The offset and curve
// are list indexes, and the cycle length stays unparsed text.
ActionPropertiesForm::ProfileFields ScriptConfigurationDialog::shownProfile() {
    ActionPropertiesForm::ProfileFields shown;
    shown.offset = selection(kIdOffset);
    shown.curve = selection(kIdCurves);
    shown.repeating = checked(kIdRepeating);
    shown.cycleLength = text(kIdCycleLength);
    shown.diminish = checked(kIdDiminish);
    return shown;
}

void ScriptConfigurationDialog::showProfile() {
    const ActionPropertiesForm::ProfileFields shown = form.profileFields();
    setSelection(kIdOffset, shown.offset);
    setText(kIdCycleLength, shown.cycleLength);
    setSelection(kIdCurves, shown.curve);
    setChecked(shown.repeating ? kIdRepeating : kIdNonRepeating, true);
    setChecked(kIdDiminish, shown.diminish);
    // The cycle controls follow the form's current profile rather than the radios, so they match
    // what the form accepted.
    enableCycleControls();
    repaint(kIdCurves);
}

void ScriptConfigurationDialog::enableCycleControls() {
    const bool repeating = form.currentProfile().repeating;
    for (int32_t id : {kIdCycleLength, kIdCycleLabel, kIdCycleUnit, kIdDiminish})
        enable(id, repeating);
}

void ScriptConfigurationDialog::showMessage(const platform::MessageRequest &box) {
    platform::messageService().show(box);
}

// Every profile change is sent to the form at once. A refusal is reported, and the enabling still
// follows the form's current profile.
void ScriptConfigurationDialog::profileChanged() {
    if (std::optional<platform::MessageRequest> refusal = form.readProfile(shownProfile()))
        showMessage(*refusal);
    enableCycleControls();
    // The previews follow the repetition, the offset and the diminishing.
    repaint(kIdCurves);
}

// Expands to 450 * 8 / 16 = 225 units, the template's full height. The button is disabled, so it
// expands only once per showing.
void ScriptConfigurationDialog::advancedClicked() {
    enable(kIdAdvanced, false);
    setClientSizeInUnits(layout().cx, kLargeHeight * kUnitsPerCharacter / kHeightDivisor);
}

// The value position is read only while the bar is visible; otherwise that field keeps the default
// from Fields.
ActionPropertiesForm::Fields ScriptConfigurationDialog::readFields() {
    ActionPropertiesForm::Fields fields;
    fields.startTime = text(kIdStartTime);
    fields.endTime = text(kIdEndTime);
    if (isVisible(kIdValue))
        fields.valuePosition = scrollPosition(kIdValue);
    fields.profile = shownProfile();
    return fields;
}

// The form checks and writes every field. Its message, if any, is what the base dialog gets back
// instead of a plain close.
std::optional<platform::MessageRequest> ScriptConfigurationDialog::fromControls() {
    return form.apply(readFields());
}

// Paints in three layers: the selection-coloured background and focus rectangle, then the curve's
// name centred in the form's name band, then the preview curve in its box.
void ScriptConfigurationDialog::drawCurveItem(platform::Canvas &canvas,
                                              const platform::OwnerDrawnItem &item) {
    using platform::systemColorValue;
    const int32_t curve = item.index;
    canvas.fillRect(item.rect,
                    platform::Brush::solid(systemColorValue(
                        item.selected ? platform::kColorHighlight : platform::kColorWindow)));
    if (item.focused)
        canvas.drawFocusRect(item.rect);

    const platform::Rect band = ActionPropertiesForm::nameBand(item.rect);
    // The name is drawn only when the font is available and the band has positive width.
    if (std::shared_ptr<const platform::Font> font = nameFont(); font && band.right > band.left) {
        const std::string name = curveName(curve);
        const platform::Size extent = font->textExtent(name.c_str(), int(name.size()));
        canvas.setBackgroundMode(platform::BackgroundMode::Transparent);
        canvas.setTextColor(systemColorValue(item.focused ? platform::kColorHighlightText
                                                          : platform::kColorWindowText));
        // Centres the name. For example, in a band 100 wide with text 40 wide, x = left + (100 -
        // 40) / 2 = left + 30; y is worked out the same way.
        canvas.textOut(band.left + (band.right - band.left - extent.cx) / 2,
                       band.top + (band.bottom - band.top - extent.cy) / 2, name, *font);
    }

    const platform::Rect box = ActionPropertiesForm::previewBox(item.rect);
    // An empty or inverted preview box skips the curve entirely.
    if (box.right <= box.left || box.bottom <= box.top)
        return;
    canvas.fillRect(box, platform::Brush::solid(ActionPropertiesForm::kPreviewBackground));
    // The form computes the curve's polyline inside the box. The pen is selected only around the
    // polyline and restored right after.
    const std::vector<platform::Point> points = form.curvePoints(box, curve);
    canvas.selectPen(platform::Pen::solid(ActionPropertiesForm::kCurveColor,
                                          ActionPropertiesForm::kCurvePenWidth));
    canvas.polyline(points.data(), int(points.size()));
    canvas.restorePen();
}
