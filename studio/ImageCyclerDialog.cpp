/*
 * Binds the image cycler entries to the dialog's controls. toControls fills the edits, the state
 * list and the check box from the caller's fields. fromControls reads the controls back into a
 * copy and lets ImageCyclerForm judge that copy against the scene's frame interval. It writes the
 * caller's fields only when no problem is found; a refused entry comes back as an error message
 * request and leaves the caller's fields as they were.
 */
#include "studio/ImageCyclerDialog.h"

#include "document/media/MediaActor.h"

namespace {

using platform::ControlKind;

// Labels carry ids 201 to 206, apart from the form's ids; the template below pairs this table with
// ImageCyclerForm's resource and help context.
const platform::DialogControl kRows[] = {
    {201, ControlKind::Label, {6, 8, 90, 8}, "Path and filename prefix"},
    {ImageCyclerDialog::kIdPrefix, ControlKind::Edit, {100, 6, 130, 12}, ""},
    {202,
     ControlKind::Label,
     {6, 22, 230, 8},
     "(for example \"images/electricity\" for files electricity0, electricity1 ...)"},
    {203, ControlKind::Label, {6, 38, 90, 8}, "Extension (can be jpg or gif)"},
    {ImageCyclerDialog::kIdExtension, ControlKind::Edit, {100, 36, 40, 12}, ""},
    {204, ControlKind::Label, {6, 54, 90, 8}, "Number of images"},
    {ImageCyclerDialog::kIdCount, ControlKind::Edit, {100, 52, 40, 12}, ""},
    {205, ControlKind::Label, {6, 70, 90, 8}, "Duration of each image (ms)"},
    {ImageCyclerDialog::kIdInterval, ControlKind::Edit, {100, 68, 40, 12}, ""},
    {206, ControlKind::Label, {6, 87, 90, 8}, "Initial state"},
    {ImageCyclerDialog::kIdState, ControlKind::ComboBox, {100, 84, 80, 60}, ""},
    {ImageCyclerDialog::kIdScale,
     ControlKind::CheckBox,
     {6, 104, 200, 10},
     "Scale images to fit actor's current size"},
    {platform::kIdOk, ControlKind::DefaultButton, {244, 6, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {244, 24, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {244, 42, 50, 14}, "Help"},
};
const platform::DialogTemplate kLayout{ImageCyclerForm::kResource,    "Image Cycler", 300, 122,
                                       ImageCyclerForm::kHelpContext, kRows};
const platform::RegisteredTemplate kRegistered{kLayout};

// The initial states in list order.
constexpr int8_t kStates[] = {MediaActor::kStop, MediaActor::kLoop, MediaActor::kSinglePlay};

} // namespace

ImageCyclerDialog::ImageCyclerDialog(platform::Control *parent, ImageCyclerForm::Fields &fields,
                                     int32_t frameInterval)
    : platform::Dialog(kLayout, parent), fields(fields), frameInterval(frameInterval) {}

// The state list is cleared and refilled in kStates order on each call, so a line index is exactly
// what fields.state holds.
void ImageCyclerDialog::toControls() {
    setTextLimit(kIdPrefix, ImageCyclerForm::kPrefixLimit);
    setTextLimit(kIdExtension, ImageCyclerForm::kExtensionLimit);
    setTextLimit(kIdCount, ImageCyclerForm::kNumberLimit);
    setTextLimit(kIdInterval, ImageCyclerForm::kNumberLimit);
    setPath(kIdPrefix, fields.prefix);
    setPath(kIdExtension, fields.extension);
    setText(kIdCount, fields.count);
    setText(kIdInterval, fields.interval);
    clearList(kIdState);
    for (int8_t state : kStates)
        addString(kIdState, playStateName(state));
    // A state outside 0..2 selects no line: a stored 5 shows an empty list, and fromControls then
    // keeps 5 unless the user picks a line.
    setSelection(kIdState, fields.state >= 0 && fields.state < 3 ? fields.state : -1);
    setChecked(kIdScale, fields.scale);
}

std::optional<platform::MessageRequest> ImageCyclerDialog::fromControls() {
    // Works on a copy so a refused entry never reaches the caller's fields; the copy also keeps
    // any field the dialog does not edit.
    ImageCyclerForm::Fields entered = fields;
    entered.prefix = path(kIdPrefix);
    entered.extension = path(kIdExtension);
    entered.count = text(kIdCount);
    entered.interval = text(kIdInterval);
    // No selection (-1) keeps the state the fields already had.
    if (selection(kIdState) >= 0)
        entered.state = selection(kIdState);
    entered.scale = checked(kIdScale);
    // Checks run on the copy. For example, with frameInterval 40 and interval "20", the
    // below-frame text comes back and is shown under the "Error" caption with an error icon.
    if (const std::optional<std::string> problem =
            ImageCyclerForm::problem(entered, frameInterval)) {
        platform::MessageRequest request;
        request.text = *problem;
        request.caption = ImageCyclerForm::kProblemCaption;
        request.icon = platform::MessageIcon::Error;
        return request;
    }
    // Only entries that passed every check reach the caller.
    fields = entered;
    return std::nullopt;
}
