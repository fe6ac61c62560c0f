#pragma once
// The media actors' dialogs as the production manager asks for them: the image and audio
// properties dialog and the image cycler dialog. The window layer shows them, tests answer for
// them, and without one installed the edit is cancelled.

#include "studio/ImageCyclerForm.h"

#include <cstdint>
#include <string>

class ImageDetailsPrompt {
public:
    virtual ~ImageDetailsPrompt() = default;
    // Runs the dialog on the caller's variables (see ImageDetailsForm): the fading byte (image
    // mode), the file name, and the choice byte (scaling, or the initial play state in audio
    // mode). Answers 1 for OK, with the bytes written, or 2 for Cancel; the file name may have
    // been changed by Browse either way.
    virtual int32_t editImageDetails(uint8_t &fading, std::string &fileName, uint8_t &choice,
                                     bool isAudio) = 0;
    // Runs the image cycler dialog on the entries until they pass ImageCyclerForm's checks
    // (with the scene's frame interval in ms) or the user cancels. 1 for OK, with the entries
    // written, or 2 for Cancel.
    virtual int32_t editImageCycler(ImageCyclerForm::Fields &fields, int32_t frameInterval) = 0;
};
