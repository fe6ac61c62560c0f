/*
 * Puts ImageDetailsForm on a window. The constructor picks the image or audio template, which
 * share one control table, and shrinks the audio dialog so the fading group is cut off. toControls
 * fills the label, captions and both lists from the form. Browse goes through the form with the
 * production's design path and media folder, then refreshes the file-name label. OK hands the two
 * selected lines to the form. Browse writes the caller's file name directly, so a cancelled dialog
 * still keeps a chosen file.
 */
#include "studio/ImageDetailsDlg.h"

#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "platform/gui/FileDialog.h"
#include "studio/MediaFileChooser.h"

namespace {

using platform::ControlKind;
using platform::DialogStyle;

// The path group, the choice list and the buttons lie in the top 75 units, which is all the
// audio mode shows; the fading group lies below.
const platform::DialogControl kRows[] = {
    {ImageDetailsDlg::kIdPathGroup, ControlKind::GroupBox, {6, 2, 182, 36}, "Image Path and Name"},
    {ImageDetailsDlg::kIdFileName, ControlKind::Label, {12, 13, 116, 20}, "IDC_FILENAME"},
    {ImageDetailsDlg::kIdBrowse, ControlKind::Button, {132, 14, 50, 14}, "Browse..."},
    {ImageDetailsDlg::kIdChoiceLabel, ControlKind::Label, {6, 47, 46, 8}, "Scaling"},
    {ImageDetailsDlg::kIdChoice, ControlKind::ComboBox, {54, 44, 134, 60}, ""},
    {ImageDetailsDlg::kIdFadingGroup,
     ControlKind::GroupBox,
     {6, 78, 234, 104},
     "Fading method (Applies only when exporting to Java)"},
    {ImageDetailsDlg::kIdFadingLabel,
     ControlKind::Label,
     {12, 90, 222, 8},
     "Effect of intensity actions on this image:"},
    {ImageDetailsDlg::kIdFading, ControlKind::ComboBox, {12, 100, 222, 80}, ""},
    {ImageDetailsDlg::kIdFadingNote,
     ControlKind::Label,
     {12, 118, 222, 60},
     "This option does not apply to designs exported to Flash .swf format. Flash supports true "
     "alpha fading (transparency) while the Java player does not. This option specifies an "
     "alternative fading method to use for images in Java.\n\nSetting this option does not "
     "cause an actor to fade in or out. Fading is accomplished by adding an intensity action "
     "from the sequencer window."},
    {platform::kIdOk, ControlKind::DefaultButton, {194, 6, 46, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {194, 24, 46, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {194, 42, 46, 14}, "Help"},
};
// One table, two help pages: Help opens the page of the mode.
const platform::DialogTemplate kImageLayout{ImageDetailsDlg::kResource,
                                            ImageDetailsForm::kImageCaption,
                                            246,
                                            186,
                                            ImageDetailsForm::kHelpImage,
                                            kRows};
const platform::RegisteredTemplate kRegisteredImageLayout{kImageLayout};
const platform::DialogTemplate kAudioLayout{ImageDetailsDlg::kResource,
                                            ImageDetailsForm::kAudioCaption,
                                            246,
                                            186,
                                            ImageDetailsForm::kHelpAudio,
                                            kRows};
const platform::RegisteredTemplate kRegisteredAudioLayout{kAudioLayout};

// The desktop's open-file dialog, modal on the properties dialog.
class DesktopChooser : public MediaFileChooser {
public:
    // Holds a reference, so the owner must outlive the chooser; the dialog owns its chooser, so it
    // does.
    explicit DesktopChooser(platform::Control &owner) : owner(owner) {}
    // Forwards to the platform's open-file dialog with the owner as parent and passes its answer
    // through unchanged.
    bool chooseFileToOpen(const std::string &filter, std::string &path) override {
        return platform::FileDialog::chooseFileToOpen(&owner, filter, path);
    }

private:
    platform::Control &owner;
};

} // namespace

ImageDetailsDlg::ImageDetailsDlg(platform::Control *parent, uint8_t &fading, std::string &fileName,
                                 uint8_t &choice, bool isAudio, MediaFileChooser *chooser)
    : platform::Dialog(isAudio ? kAudioLayout : kImageLayout, parent),
      form(fading, fileName, choice, isAudio), chooser(chooser) {
    // Without a caller's chooser, the dialog makes its own and keeps it in desktopChooser, so
    // `chooser` is never null when browse uses it.
    if (!this->chooser) {
        desktopChooser = std::make_unique<DesktopChooser>(*this);
        this->chooser = desktopChooser.get();
    }
    // The audio height of 75 units ends above the fading group, which starts at 78, so that group
    // and its note fall outside the window.
    if (isAudio)
        setClientSizeInUnits(ImageDetailsForm::kAudioWidth, ImageDetailsForm::kAudioHeight);
    // Browse stays inside the dialog; it neither closes it nor goes through fromControls.
    onCommand(kIdBrowse, [this] { browse(); });
}

// Defined here, where MediaFileChooser is a complete type, so the unique_ptr member can delete a
// DesktopChooser.
ImageDetailsDlg::~ImageDetailsDlg() = default;

// Caption, group title and list label come from the form, so the one shared table shows either
// mode's wording.
void ImageDetailsDlg::toControls() {
    setText(kIdFileName, form.shownFileName());
    setCaption(form.caption());
    setText(kIdPathGroup, form.pathTitle());
    setText(kIdChoiceLabel, form.choiceLabel());
    clearList(kIdChoice);
    for (const std::string &line : form.choiceTexts())
        addString(kIdChoice, line);
    setSelection(kIdChoice, form.choiceSelection());
    clearList(kIdFading);
    for (const std::string &line : form.fadingTexts())
        addString(kIdFading, line);
    setSelection(kIdFading, form.fadingSelection());
    // Only the fading label and list are hidden in audio mode; the group and note are left to the
    // reduced client size.
    setVisible(kIdFadingLabel, !form.isAudio());
    setVisible(kIdFading, !form.isAudio());
}

// Never returns a message, so OK is never refused; a list with no selection gives -1, which apply
// ignores.
std::optional<platform::MessageRequest> ImageDetailsDlg::fromControls() {
    form.apply(selection(kIdChoice), selection(kIdFading));
    return std::nullopt;
}

void ImageDetailsDlg::browse() {
    // Without a manager the design path is empty, and the form then only shows "Save Design
    // First".
    ProductionManager *manager = getProductionManager();
    const Production *production = manager ? manager->getProduction() : nullptr;
    std::string mediaFolder;
    // Without a production the media folder stays empty.
    if (production)
        mediaFolder =
            form.isAudio() ? production->getAudioDirectory() : production->getImageDirectory();
    form.browse(*chooser, manager ? manager->getFilePath() : std::string(), mediaFolder);
    // Refreshed whether or not a file was chosen; an unchanged name shows as before.
    setText(kIdFileName, form.shownFileName());
}
