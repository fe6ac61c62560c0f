/*
 * Shows the studio's image-details and image-cycler dialogs modal on the owner window, with each
 * dialog editing the caller's variables.
 */
#include "studio/StudioImageDetailsPrompt.h"

#include "studio/ImageCyclerDialog.h"
#include "studio/ImageDetailsDlg.h"

int32_t StudioImageDetailsPrompt::editImageDetails(uint8_t &fading, std::string &fileName,
                                                   uint8_t &choice, bool isAudio) {
    ImageDetailsDlg dialog(owner, fading, fileName, choice, isAudio);
    // The outcome is reduced to 1 for OK and 2 for any other ending. The production manager
    // applies the edited values only on 1.
    return dialog.run() == platform::kIdOk ? 1 : 2;
}

int32_t StudioImageDetailsPrompt::editImageCycler(ImageCyclerForm::Fields &fields,
                                                  int32_t frameInterval) {
    ImageCyclerDialog dialog(owner, fields, frameInterval);
    return dialog.run() == platform::kIdOk ? 1 : 2;
}
