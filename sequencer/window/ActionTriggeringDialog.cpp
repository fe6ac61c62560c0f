/*
 * Builds the Action Triggering dialog from a fixed control table and keeps its choices in an
 * ActionTriggeringForm, which the controls mirror. Two Picture clients paint the owner and the
 * target in drawing windows laid over the sentence's frame controls. The constructor hooks up the
 * command handlers. setupWindow fills the controls from the form, then targetChoiceChanged and
 * eventChanged set which controls are enabled and what the texts say. Changes of owner and target
 * go to the form at once, while the time and event are taken through applyOrTell on OK, on Close
 * and before Properties.
 */
#include "sequencer/window/ActionTriggeringDialog.h"

#include "document/elements/Actor.h"
#include "document/scripts/TargetedScript.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/gui/DrawingWindow.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/window/SelectTargetDialog.h"
#include "stage/StageProductionManager.h"

namespace {

using platform::ControlKind;
using platform::DialogStyle;
using platform::Rect;
using F = ActionTriggeringForm;

// The controls read as one sentence from top to bottom. The Group style on "This actor" starts the
// radio pair. The edit's "1000" and the "actionText" placeholder are overwritten from the form in
// targetChoiceChanged.
const platform::DialogControl kRows[] = {
    {F::kIdSentenceFrame, ControlKind::Frame, {6, 6, 282, 166}, "", DialogStyle::Sunken},
    {F::kIdAt, ControlKind::Label, {12, 14, 12, 8}, "At"},
    {F::kIdTime, ControlKind::Edit, {26, 12, 40, 12}, "1000"},
    {F::kIdAfter, ControlKind::Label, {70, 14, 70, 8}, "milliseconds after a"},
    {F::kIdEvent, ControlKind::ComboBox, {142, 12, 76, 80}, ""},
    {F::kIdEventOccurs, ControlKind::Label, {222, 14, 60, 8}, "event occurs"},
    {F::kIdOnActor, ControlKind::Label, {12, 34, 60, 8}, "on actor:"},
    {F::kIdChangeActor, ControlKind::Button, {218, 32, 64, 14}, "Change Actor..."},
    {F::kIdOwnerPicture, ControlKind::Frame, {12, 48, 200, 16}, ""},
    {F::kIdActionLabel, ControlKind::Label, {12, 72, 100, 8}, "the following action:"},
    {F::kIdProperties, ControlKind::Button, {218, 70, 64, 14}, "Properties..."},
    {F::kIdActionFrame, ControlKind::Frame, {12, 84, 270, 14}, "", DialogStyle::Sunken},
    {F::kIdActionText, ControlKind::Label, {16, 87, 262, 8}, "actionText"},
    {F::kIdPerformedOn, ControlKind::Label, {12, 106, 100, 8}, "will be performed on:"},
    {F::kIdThisActor,
     ControlKind::RadioButton,
     {12, 118, 90, 10},
     "This actor",
     DialogStyle::Group},
    {F::kIdDifferentActor, ControlKind::RadioButton, {12, 130, 90, 10}, "A different actor:"},
    {F::kIdChangeTarget, ControlKind::Button, {218, 128, 64, 14}, "Change Target..."},
    {F::kIdTargetPicture, ControlKind::Frame, {12, 146, 204, 16}, ""},
    {platform::kIdOk, ControlKind::DefaultButton, {126, 178, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {182, 178, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {238, 178, 50, 14}, "Help"},
};
const platform::DialogTemplate kLayout{
    ActionTriggeringDialog::kResource, "Action Triggering", 294, 198, F::kHelpContext, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

// A function-local static, so one editor is shared by every dialog. It stays empty until
// setScriptEditor installs one.
ActionTriggeringDialog::ScriptEditor &scriptEditor() {
    static ActionTriggeringDialog::ScriptEditor editor;
    return editor;
}

} // namespace

// Paints the owner or the target into its place in the sentence.
class ActionTriggeringDialog::Picture : public platform::DrawingWindowClient {
public:
    Picture(ActionTriggeringDialog &dialog, bool owner) : dialog(dialog), owner(owner) {}
    // The background is filled even without a form, so after Cancel has deleted a new action, the
    // pictures show only the button face.
    void paint(platform::Canvas &canvas, const Rect &clip) override {
        canvas.fillRect(Rect{0, 0, canvas.width(), canvas.height()},
                        platform::Brush::solid(platform::systemColor(platform::kColorBtnFace)));
        const ActionTriggeringForm *form = dialog.triggering.get();
        if (!form)
            return;
        DesignElement *element = owner ? form->owner() : form->target();
        // The target picture is always enabled. The owner picture greys when the selected event
        // does not use the owner, read from the same selection that eventChanged uses.
        const bool enabled =
            !owner || ActionTriggeringForm::ownerControlsEnabled(dialog.selection(F::kIdEvent));
        ActionTriggeringForm::paintElement(canvas, Rect{0, 0, canvas.width(), canvas.height()},
                                           element, enabled);
    }
    void mouse(platform::MouseAction, const platform::MouseEvent &) override {}
    bool keyDown(const platform::KeyEvent &) override { return false; }

private:
    ActionTriggeringDialog &dialog;
    bool owner;
};

// The Picture clients are made in the initialiser list, before the drawing windows that get raw
// pointers to them. Each window takes the bounds of its frame control.
ActionTriggeringDialog::ActionTriggeringDialog(platform::Control *parent, TargetedScript &script,
                                               bool isNew)
    : platform::Dialog(kLayout, parent),
      triggering(std::make_unique<ActionTriggeringForm>(script, isNew)),
      ownerView(std::make_unique<Picture>(*this, true)),
      targetView(std::make_unique<Picture>(*this, false)) {
    ownerWindow = std::make_unique<platform::DrawingWindow>(
        *this, controlBounds(F::kIdOwnerPicture), false, ownerView.get());
    targetWindow = std::make_unique<platform::DrawingWindow>(
        *this, controlBounds(F::kIdTargetPicture), false, targetView.get());
    onCommand(platform::kIdOk, [this] { ok(); });
    onCommand(platform::kIdCancel, [this] { cancelOrClose(); });
    onCommand(F::kIdChangeActor, [this] { changeActor(); });
    onCommand(F::kIdChangeTarget, [this] { changeTarget(); });
    onCommand(F::kIdProperties, [this] { properties(); });
    onCommand(F::kIdThisActor, [this] { targetChoiceChanged(); });
    onCommand(F::kIdDifferentActor, [this] { targetChoiceChanged(); });
    onChange(F::kIdEvent, [this] { eventChanged(); });
}

// Both windows are cut from their Pictures before the members are destroyed.
ActionTriggeringDialog::~ActionTriggeringDialog() {
    if (ownerWindow)
        ownerWindow->setClient(nullptr);
    if (targetWindow)
        targetWindow->setClient(nullptr);
}

// Runs modally on the stack and answers the run's result.
int32_t ActionTriggeringDialog::edit(platform::Control *parent, TargetedScript &script,
                                     bool isNew) {
    ActionTriggeringDialog dialog(parent, script, isNew);
    return dialog.run();
}

// Replaces the editor for every dialog opened afterwards.
void ActionTriggeringDialog::setScriptEditor(ScriptEditor editor) {
    scriptEditor() = std::move(editor);
}

platform::DrawingWindow &ActionTriggeringDialog::ownerPicture() { return *ownerWindow; }

platform::DrawingWindow &ActionTriggeringDialog::targetPicture() { return *targetWindow; }

// The event list is filled in kEventTexts order, so the form's eventIndex must index that array.
// "This actor" is disabled when the owner does not accept the script. The two change handlers then
// run once, to set enabling and the texts.
void ActionTriggeringDialog::setupWindow() {
    setChecked(triggering->targetIsOwner() ? F::kIdThisActor : F::kIdDifferentActor, true);
    if (!triggering->ownerAcceptsScript())
        enable(F::kIdThisActor, false);
    clearList(F::kIdEvent);
    for (const char *text : F::kEventTexts)
        addString(F::kIdEvent, text);
    setSelection(F::kIdEvent, triggering->eventIndex());
    targetChoiceChanged();
    eventChanged();
    if (!triggering->isNew())
        setText(platform::kIdCancel, "Close");
}

void ActionTriggeringDialog::repaintPictures() {
    ownerWindow->invalidateAll();
    targetWindow->invalidateAll();
}

// Checking "This actor" makes the owner the target at once. "A different actor" only enables
// Change Target and keeps the current target until one is chosen. The time and action text are
// re-read from the form each time, which is how properties() refreshes them.
void ActionTriggeringDialog::targetChoiceChanged() {
    const bool thisActor = checked(F::kIdThisActor);
    enable(F::kIdChangeTarget, !thisActor);
    if (thisActor) {
        triggering->useOwnerAsTarget();
        repaintPictures();
    }
    setText(F::kIdTime, triggering->timeText());
    setText(F::kIdActionText, triggering->actionText());
}

// The owner picture is repainted because Picture::paint greys it by the same event selection.
void ActionTriggeringDialog::eventChanged() {
    const bool on = F::ownerControlsEnabled(selection(F::kIdEvent));
    enable(F::kIdChangeActor, on);
    enable(F::kIdOwnerPicture, on);
    enable(F::kIdOnActor, on);
    ownerWindow->invalidateAll();
}

// A refusal is shown in its box, and the dialog stays open for the caller to decide.
bool ActionTriggeringDialog::applyOrTell() {
    std::optional<platform::MessageRequest> problem =
        triggering->apply(selection(F::kIdEvent), text(F::kIdTime));
    if (problem)
        platform::messageService().show(*problem);
    return !problem;
}

// After the time is taken, if the stage manager's sequencer view is a SequencerWindow, the trigger
// of the chosen event is selected there before the dialog ends.
void ActionTriggeringDialog::ok() {
    if (!applyOrTell())
        return;
    StageProductionManager *manager = getStageProductionManager();
    if (auto *sequencer =
            manager ? dynamic_cast<SequencerWindow *>(manager->getSequencerView()) : nullptr)
        sequencer->selectTrigger(F::eventAt(selection(F::kIdEvent)));
    end(platform::kIdOk);
}

// For a new action the dialog ends first, then the form is moved out, so form() and the pictures
// see null before the script is deleted. For an existing action, Close still applies the time, and
// a refused time keeps the dialog open.
void ActionTriggeringDialog::cancelOrClose() {
    if (triggering->isNew()) {
        end(platform::kIdCancel);
        // The pictures stop showing the action before it goes.
        std::unique_ptr<ActionTriggeringForm> gone = std::move(triggering);
        gone->deleteNewScript();
        return;
    }
    if (applyOrTell())
        end(platform::kIdCancel);
}

// The chooser edits element in place. The owner changes only on OK, with the event and the radio
// choice passed along. The pictures are repainted either way.
void ActionTriggeringDialog::changeActor() {
    DesignElement *element = triggering->owner();
    SelectTargetDialog chooser(this, &element, SelectTargetMode::TriggerActor,
                               &triggering->script());
    if (chooser.run() == platform::kIdOk)
        triggering->changeOwner(element, selection(F::kIdEvent), checked(F::kIdThisActor));
    ownerWindow->bringToTop();
    repaintPictures();
}

// The target is passed whatever the chooser answers. An element that is not an Actor becomes null
// through the dynamic_cast.
void ActionTriggeringDialog::changeTarget() {
    DesignElement *element = triggering->target();
    SelectTargetDialog chooser(this, &element, SelectTargetMode::TargetActor,
                               &triggering->script());
    chooser.run();
    triggering->changeTarget(dynamic_cast<Actor *>(element));
    ownerWindow->bringToTop();
    repaintPictures();
}

// Nothing opens without a target; only the form's no-target message is shown.
void ActionTriggeringDialog::properties() {
    if (!triggering->target()) {
        platform::messageService().show(F::noTargetMessage());
        return;
    }
    // A refused time is told, and the action's own dialog opens all the same: it edits the
    // action's times too. The time shown afterwards is the action's.
    applyOrTell();
    if (scriptEditor())
        scriptEditor()(*this, triggering->script());
    targetChoiceChanged();
}
