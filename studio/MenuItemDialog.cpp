/*
 * Shows a MenuItemForm in a dialog built from a fixed control table. Caption and description
 * travel to the item only through okPressed, while the link buttons change the item at once
 * through the form, with showLink refreshing the link row after each change. Actions are edited
 * through a replaceable ScriptEditor, or defaultEditor when none is set, with the current scene as
 * the action's target only for the length of the edit.
 */
#include "studio/MenuItemDialog.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/menus/MenuItem.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "sequencer/window/SelectSceneDialog.h"
#include "sequencer/window/UrlLinkEditDlg.h"
#include "studio/MenuItemForm.h"
#include "studio/NewLinkDialog.h"

namespace {

using platform::ControlKind;
using platform::DialogStyle;
using D = MenuItemDialog;

// The Edit and Clear buttons sit under the read-only link text, inside the link group box.
const platform::DialogControl kRows[] = {
    {D::kIdCaptionLabel, ControlKind::Label, {7, 9, 40, 8}, "Caption"},
    {D::kIdCaption, ControlKind::Edit, {52, 7, 180, 12}, ""},
    {D::kIdDescriptionLabel, ControlKind::Label, {7, 25, 40, 8}, "Description"},
    {D::kIdDescription, ControlKind::Edit, {52, 23, 180, 44}, "", DialogStyle::Multiline},
    {D::kIdLinkGroup, ControlKind::GroupBox, {7, 72, 225, 40}, "On mouse clicked event go to:"},
    {D::kIdLinkText, ControlKind::Edit, {13, 84, 213, 12}, "", DialogStyle::ReadOnly},
    {D::kIdEditLink, ControlKind::Button, {120, 98, 50, 12}, "Edit..."},
    {D::kIdClearLink, ControlKind::Button, {176, 98, 50, 12}, "Clear"},
    {platform::kIdOk, ControlKind::DefaultButton, {70, 120, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {126, 120, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {182, 120, 50, 14}, "Help"},
};
const platform::DialogTemplate kLayout{16,  "Menu Item Properties", 239,
                                       140, D::kHelpContext,        kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

// A function-local static, shared by every dialog and empty until setScriptEditor gives it a
// function.
MenuItemDialog::ScriptEditor &scriptEditor() {
    static MenuItemDialog::ScriptEditor editor;
    return editor;
}

// A GoToUrl action opens the URL dialog; any other kind opens the scene choice.
bool defaultEditor(platform::Control *parent, ActionScript &action) {
    if (action.getActionKind() == static_cast<uint8_t>(ActionKind::GoToUrl)) {
        UrlLinkEditDlg dialog(parent, action);
        return dialog.run() == platform::kIdOk;
    }
    SelectSceneDialog dialog(parent, action);
    return dialog.run() == platform::kIdOk;
}

} // namespace

// Applies to every later edit; an empty function brings back defaultEditor.
void MenuItemDialog::setScriptEditor(ScriptEditor editor) { scriptEditor() = std::move(editor); }

MenuItemDialog::MenuItemDialog(platform::Control *parent, MenuItem &item)
    : Dialog(kLayout, parent), form(std::make_unique<MenuItemForm>(item)) {
    onCommand(platform::kIdOk, [this] { okPressed(); });
    onCommand(kIdClearLink, [this] { clearLink(); });
    onCommand(kIdEditLink, [this] { editOrAddLink(); });
}

MenuItemDialog::~MenuItemDialog() = default;

// The title is changed only for a button menu; otherwise the template's title stays.
void MenuItemDialog::toControls() {
    if (form->isButton())
        setCaption(MenuItemForm::kButtonCaption);
    // The description is a multi-line field, which takes no limit: the form cuts what it reads.
    setTextLimit(kIdCaption, MenuItemForm::kMaxText);
    setText(kIdCaption, form->caption);
    setText(kIdDescription, form->description);
    showLink();
}

// Runs after every link change, so the link text, the Add/Edit label and Clear's enabling always
// match the item.
void MenuItemDialog::showLink() {
    const bool linked = form->hasLink();
    setText(kIdLinkText, form->linkText());
    setText(kIdEditLink, linked ? "Edit..." : "Add...");
    enable(kIdClearLink, linked);
}

// Once a link change has gone straight into the item, Cancel can no longer undo it.
void MenuItemDialog::linkChanged() { setText(platform::kIdCancel, "Close"); }

// Clear is enabled only while a link exists, so linkChanged runs only when something is removed.
void MenuItemDialog::clearLink() {
    linkChanged();
    form->clearLink();
    showLink();
}

// The target is set before the edit and cleared after it, so the action keeps no scene pointer;
// without a manager the target stays null.
bool MenuItemDialog::editAction(ActionScript &action) {
    // The action's dialogs look at its target: the scene it is edited on stands in for the item.
    ProductionManager *manager = getProductionManager();
    Scene *scene = manager ? manager->getCurrentScene() : nullptr;
    action.setTarget(scene);
    const bool ok = scriptEditor() ? scriptEditor()(this, action) : defaultEditor(this, action);
    action.setTarget(nullptr);
    return ok;
}

void MenuItemDialog::editOrAddLink() {
    // An existing ActionScript link is edited in place, and Cancel there leaves it as it was; a
    // link of any other type falls through to the new-link chooser.
    if (auto *action = dynamic_cast<ActionScript *>(form->item().getLink())) {
        if (editAction(*action))
            linkChanged();
        showLink();
        return;
    }
    NewLinkDialog chooser(this);
    const int32_t choice = chooser.run();
    // The new action is attached to the item before its dialog opens; Cancel there removes it
    // again, so no empty action is left behind.
    if (choice == NewLinkDialog::kIdExistingScene || choice == NewLinkDialog::kIdWebpage) {
        const ActionKind kind =
            choice == NewLinkDialog::kIdWebpage ? ActionKind::GoToUrl : ActionKind::GoToScene;
        ActionScript *action = form->makeLink(static_cast<uint8_t>(kind));
        if (editAction(*action))
            linkChanged();
        else
            form->clearLink();
    } else if (choice == NewLinkDialog::kIdNewScene) {
        // The entries are copied first because the new scene takes its name from the caption and
        // its text box from the description; the item itself gets them only on OK.
        form->caption = text(kIdCaption);
        form->description = text(kIdDescription);
        if (form->makeLinkedScene())
            linkChanged();
    }
    showLink();
}

// The form cuts both texts to kMaxText before the item receives them.
void MenuItemDialog::okPressed() {
    form->caption = text(kIdCaption);
    form->description = text(kIdDescription);
    form->take();
    closeIfValid();
}

void MenuItemDialog::helpPressed() { press(platform::kIdHelp); }
