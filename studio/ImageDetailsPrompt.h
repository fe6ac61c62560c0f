#pragma once
// The image and audio properties dialog as the production manager asks for it: the window
// layer shows the dialog, tests answer for it, and without one installed the edit is cancelled.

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
};
