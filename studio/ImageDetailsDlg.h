#pragma once
// The "Image Properties" dialog of an image actor and, in audio mode, the "Audio Properties"
// dialog of an audio clip: the file (chosen with Browse, which imports a file from outside the
// design's folder when the user agrees), the scaling or the initial play state, and for images
// the fading method of the Java player. The variables are the caller's, written in place (see
// ImageDetailsForm): Browse writes the file name at once, OK the two bytes.

#include "platform/gui/Dialog.h"
#include "studio/ImageDetailsForm.h"

#include <cstdint>
#include <memory>
#include <string>

class MediaFileChooser;

class ImageDetailsDlg : public platform::Dialog {
public:
    static constexpr int32_t kResource = ImageDetailsForm::kResource;
    static constexpr int32_t kIdFileName = ImageDetailsForm::kIdFileName;
    static constexpr int32_t kIdBrowse = ImageDetailsForm::kIdBrowse;
    static constexpr int32_t kIdChoice = ImageDetailsForm::kIdChoice;
    static constexpr int32_t kIdPathGroup = ImageDetailsForm::kIdPathGroup;
    static constexpr int32_t kIdFadingGroup = ImageDetailsForm::kIdFadingGroup;
    static constexpr int32_t kIdFading = ImageDetailsForm::kIdFading;
    static constexpr int32_t kIdFadingLabel = ImageDetailsForm::kIdFadingLabel;
    static constexpr int32_t kIdFadingNote = ImageDetailsForm::kIdFadingNote;
    static constexpr int32_t kIdChoiceLabel = ImageDetailsForm::kIdChoiceLabel;

    // `chooser` picks the file for Browse (not owned); null: the desktop's open-file dialog
    // over this one. The design's path and media folders come from the production manager.
    ImageDetailsDlg(platform::Control *parent, uint8_t &fading, std::string &fileName,
                    uint8_t &choice, bool isAudio, MediaFileChooser *chooser = nullptr);
    ~ImageDetailsDlg() override;

protected:
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    void browse();

    ImageDetailsForm form;
    std::unique_ptr<MediaFileChooser> desktopChooser;
    MediaFileChooser *chooser;
};
