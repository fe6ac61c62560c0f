/*
 * Offers three link choices. Each button ends the dialog with its own id, so the caller tells the
 * choice apart from Cancel by the value the dialog returns.
 */
#include "studio/NewLinkDialog.h"

namespace {

using platform::ControlKind;

const platform::DialogControl kRows[] = {
    {NewLinkDialog::kIdExistingScene, ControlKind::Button, {10, 8, 90, 14}, "Existing scene..."},
    {NewLinkDialog::kIdNewScene, ControlKind::Button, {10, 26, 90, 14}, "New scene..."},
    {NewLinkDialog::kIdWebpage, ControlKind::Button, {10, 44, 90, 14}, "Webpage..."},
    {platform::kIdCancel, ControlKind::Button, {30, 66, 50, 14}, "Cancel"},
};
const platform::DialogTemplate kLayout{19, "Link To:", 110, 86, 0, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

} // namespace

NewLinkDialog::NewLinkDialog(platform::Control *parent) : Dialog(kLayout, parent) {
    // id is captured by value on each pass, so each handler ends the dialog with its own button's
    // id.
    for (int32_t id : {kIdExistingScene, kIdNewScene, kIdWebpage})
        onCommand(id, [this, id] { end(id); });
}
