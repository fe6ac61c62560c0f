/*
 * Shows a SceneDetailsForm in a dialog laid out from a static control table. The constructor
 * limits the edits and binds each button to a handler. toControls fills the controls from the
 * form, and fromControls reads them back, checks them, stores them and warns. The lifecycle radio
 * buttons and the end-action buttons change the form, then call refreshLifecycle, which redraws
 * the checks, the end-action text and which controls are enabled. Edits that act on the scene at
 * once rename Cancel to Close.
 */
#include "studio/SceneDetailsDlg.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/production/Scene.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "sequencer/InstantActionIcon.h"
#include "sequencer/window/InstantActionEditDialogs.h"
#include "studio/TransitionDialog.h"

namespace {

using platform::ControlKind;
using platform::DialogStyle;
using Form = SceneDetailsForm;

// Each row gives the control's id, kind, rectangle, text and optional style. DialogStyle::Group
// marks the first button of each radio pair: "never ends" and "ends after" form one pair, "repeat
// forever" and "play" the other.
const platform::DialogControl kRows[] = {
    {Form::kIdNameLabel, ControlKind::Label, {52, 15, 48, 8}, "Name", DialogStyle::Right},
    {Form::kIdName, ControlKind::Edit, {104, 12, 96, 14}, ""},
    {Form::kIdFrameIntervalLabel,
     ControlKind::Label,
     {28, 32, 72, 8},
     "Frame Interval",
     DialogStyle::Right},
    {Form::kIdFrameInterval, ControlKind::Edit, {104, 29, 32, 14}, ""},
    {Form::kIdFrameIntervalUnit, ControlKind::Label, {140, 32, 20, 8}, "ms"},
    {Form::kIdBackgroundLabel,
     ControlKind::Label,
     {16, 50, 84, 8},
     "Background color",
     DialogStyle::Right},
    {Form::kIdBackgroundSwatch, ControlKind::Frame, {104, 47, 52, 14}, "", DialogStyle::OwnerDrawn},
    {Form::kIdEditBackground, ControlKind::Button, {164, 47, 36, 14}, "Edit..."},
    {Form::kIdTransitions, ControlKind::Button, {104, 66, 96, 13}, "Transitions..."},
    {Form::kIdLayersLabel, ControlKind::Label, {16, 82, 120, 8}, "Slide show layers:"},
    {Form::kIdCommonBackground,
     ControlKind::CheckBox,
     {16, 94, 270, 10},
     "Include common background layer when playing this scene."},
    {Form::kIdCommonForeground,
     ControlKind::CheckBox,
     {16, 108, 270, 10},
     "Include common foreground layer when playing this scene."},
    {Form::kIdLifecycleGroup, ControlKind::GroupBox, {8, 126, 224, 151}, "Scene Lifecycle"},
    {Form::kIdNeverEnds,
     ControlKind::RadioButton,
     {20, 137, 90, 10},
     "Scene never ends",
     DialogStyle::Group},
    {Form::kIdNeverEndsNote,
     ControlKind::Label,
     {116, 134, 108, 49},
     "*If scene never ends is chosen then the animation will remain on this scene until the "
     "user presses on a link that takes them to another scene or another HTML page.",
     DialogStyle::Centre},
    {Form::kIdEndsAfter, ControlKind::RadioButton, {20, 153, 90, 10}, "Scene ends after:"},
    {Form::kIdDuration, ControlKind::Edit, {32, 169, 56, 12}, ""},
    {Form::kIdDurationUnit, ControlKind::Label, {90, 171, 20, 8}, "ms"},
    {Form::kIdLoopingLabel, ControlKind::Label, {32, 188, 120, 8}, "Scene looping/sequencing"},
    {Form::kIdRepeatForever,
     ControlKind::RadioButton,
     {32, 201, 120, 10},
     "Repeat scene forever",
     DialogStyle::Group},
    {Form::kIdPlay, ControlKind::RadioButton, {32, 214, 27, 10}, "Play"},
    {Form::kIdPlayCount, ControlKind::Edit, {60, 212, 24, 12}, ""},
    {Form::kIdTimesLabel, ControlKind::Label, {88, 214, 80, 8}, "times and then"},
    {Form::kIdActionLabel, ControlKind::Label, {44, 228, 130, 8}, "perform the following action:"},
    {Form::kIdEditEndAction, ControlKind::Button, {184, 224, 24, 14}, "Edit..."},
    {Form::kIdEndActionFrame, ControlKind::Frame, {44, 241, 164, 13}, "", DialogStyle::Sunken},
    {Form::kIdEndAction, ControlKind::Label, {48, 242, 156, 9}, ""},
    {Form::kIdGoToScene, ControlKind::Button, {44, 260, 56, 14}, "Go to Scene..."},
    {Form::kIdGoToUrl, ControlKind::Button, {104, 260, 52, 14}, "Go to URL..."},
    {Form::kIdDefaultEndAction, ControlKind::Button, {160, 260, 48, 14}, "Default"},
    {platform::kIdOk, ControlKind::DefaultButton, {239, 8, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {239, 25, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {239, 42, 50, 14}, "Help"},
};
// Ties the resource id, caption, size and help context from the form to the rows above; every
// dialog instance shares this one layout.
const platform::DialogTemplate kLayout{Form::kResource, Form::kCaption,     Form::kWidth,
                                       Form::kHeight,   Form::kHelpContext, kRows};
// A namespace-scope object, so it is constructed before any dialog is opened.
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

SceneDetailsDlg::SceneDetailsDlg(platform::Control *parent, SceneDetailsForm &form)
    : platform::Dialog(kLayout, parent), form(form) {
    // The edits' limits come from the form, so what can be typed matches what check accepts.
    setTextLimit(Form::kIdName, Form::kNameLimit);
    setTextLimit(Form::kIdFrameInterval, Form::kNumberLimit);
    setTextLimit(Form::kIdDuration, Form::kNumberLimit);
    setTextLimit(Form::kIdPlayCount, Form::kNumberLimit);
    onCommand(Form::kIdNeverEnds, [this] { chooseLifecycle(true); });
    onCommand(Form::kIdEndsAfter, [this] { chooseLifecycle(false); });
    onCommand(Form::kIdRepeatForever, [this] { chooseRepeat(true); });
    onCommand(Form::kIdPlay, [this] { chooseRepeat(false); });
    onCommand(Form::kIdGoToScene,
              [this] { newEndAction(static_cast<uint8_t>(ActionKind::GoToScene)); });
    onCommand(Form::kIdGoToUrl,
              [this] { newEndAction(static_cast<uint8_t>(ActionKind::GoToUrl)); });
    onCommand(Form::kIdEditEndAction, [this] { editEndAction(); });
    onCommand(Form::kIdDefaultEndAction, [this] { defaultEndAction(); });
    onCommand(Form::kIdTransitions, [this] { editTransitions(); });
    onCommand(Form::kIdEditBackground, [this] { editBackground(); });
    // Drawn on every paint from the form's scene, not from a field of the form, so editBackground
    // only needs to repaint the swatch.
    onDrawItem(Form::kIdBackgroundSwatch, [this](platform::Canvas &canvas,
                                                 const platform::OwnerDrawnItem &item) {
        const uint32_t color = this->form.getScene().getBackgroundColor();
        canvas.fillRect(item.rect, platform::Brush::solid(platform::resolveColor(color)));
    });
}

bool SceneDetailsDlg::editInstantAction(platform::Control *parent, ActionScript &action,
                                        bool isNew) {
    // Installed before every edit, then the shared instant-action editor runs.
    installInstantActionEditors();
    return ::editInstantAction(parent, action, isNew);
}

void SceneDetailsDlg::toControls() {
    setText(Form::kIdName, form.name);
    setText(Form::kIdDuration, form.duration);
    setText(Form::kIdFrameInterval, form.frameInterval);
    setText(Form::kIdPlayCount, form.playCount);
    setChecked(Form::kIdCommonBackground, form.commonBackground);
    setChecked(Form::kIdCommonForeground, form.commonForeground);
    // A scene already changed by an earlier dialog shows Close from the start.
    if (form.changedAtOnce)
        showClose();
    refreshLifecycle();
}

// Every control is read into the form before checking. On a problem, the offending control gets
// the focus and the message goes back to the caller, with nothing stored. The colour warning is
// shown only after storing and does not keep the dialog open.
std::optional<platform::MessageRequest> SceneDetailsDlg::fromControls() {
    form.name = text(Form::kIdName);
    form.frameInterval = text(Form::kIdFrameInterval);
    form.duration = text(Form::kIdDuration);
    form.playCount = text(Form::kIdPlayCount);
    form.commonBackground = checked(Form::kIdCommonBackground);
    form.commonForeground = checked(Form::kIdCommonForeground);
    // check fills badId with the control to focus when it reports a problem.
    int32_t badId = 0;
    if (std::optional<platform::MessageRequest> problem = form.check(&badId)) {
        focus(badId);
        return problem;
    }
    form.store();
    if (std::optional<platform::MessageRequest> warning = form.colorWarning())
        platform::messageService().show(*warning);
    return std::nullopt;
}

void SceneDetailsDlg::refreshLifecycle() {
    setChecked(Form::kIdNeverEnds, form.neverEnds);
    setChecked(Form::kIdEndsAfter, !form.neverEnds);
    setChecked(Form::kIdRepeatForever, form.repeatForever);
    setChecked(Form::kIdPlay, !form.repeatForever);
    setText(Form::kIdEndAction, form.endActionText());
    // Enabled state depends on the two radio choices just set, so this runs after every lifecycle
    // change.
    for (int32_t id : Form::lifecycleIds())
        enable(id, form.lifecycleEnabled(id));
}

// Only the form's choice changes here; refreshLifecycle then sets both radio buttons of the pair
// from it.
void SceneDetailsDlg::chooseLifecycle(bool neverEnds) {
    form.neverEnds = neverEnds;
    refreshLifecycle();
}

void SceneDetailsDlg::chooseRepeat(bool repeatForever) {
    form.repeatForever = repeatForever;
    refreshLifecycle();
}

// Close appears only when the form reports that the new action was kept. The refresh runs either
// way, so the end-action text always matches the form.
void SceneDetailsDlg::newEndAction(uint8_t kind) {
    if (form.newEndAction(
            kind, [this](ActionScript &action) { return editInstantAction(this, action, true); }))
        showClose();
    refreshLifecycle();
}

void SceneDetailsDlg::editEndAction() {
    if (form.editEndAction(
            [this](ActionScript &action) { return editInstantAction(this, action, false); }))
        showClose();
    refreshLifecycle();
}

// Always counted as a change at once, so Close is shown unconditionally.
void SceneDetailsDlg::defaultEndAction() {
    form.defaultEndAction();
    showClose();
    refreshLifecycle();
}

// OK in the transition dialog sets changedAtOnce, so the dialog keeps showing Close if toControls
// runs again.
void SceneDetailsDlg::editTransitions() {
    TransitionDialog dialog(this, form.getScene());
    if (dialog.run() == platform::kIdOk) {
        form.changedAtOnce = true;
        showClose();
    }
    refreshLifecycle();
}

// The swatch is repainted only when a colour was actually chosen.
void SceneDetailsDlg::editBackground() {
    if (form.chooseBackground())
        repaint(Form::kIdBackgroundSwatch);
}

// Only the caption changes; the button keeps the kIdCancel id and its handling.
void SceneDetailsDlg::showClose() { setText(platform::kIdCancel, Form::kCloseText); }
