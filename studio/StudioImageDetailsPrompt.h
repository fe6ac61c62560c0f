#pragma once
// The media actors' dialogs as the studio shows them, modal on the main window: ImageDetailsDlg,
// choosing files with the desktop's open-file dialog, and ImageCyclerDialog. StudioWindows installs
// it on the production manager for the studio's lifetime.

#include "studio/ImageDetailsPrompt.h"

namespace platform {
class Control;
}

class StudioImageDetailsPrompt : public ImageDetailsPrompt {
public:
    // `owner` may be null: the dialog is then centred on the desktop.
    explicit StudioImageDetailsPrompt(platform::Control *owner) : owner(owner) {}

    int32_t editImageDetails(uint8_t &fading, std::string &fileName, uint8_t &choice,
                             bool isAudio) override;
    int32_t editImageCycler(ImageCyclerForm::Fields &fields, int32_t frameInterval) override;

private:
    platform::Control *owner;
};
