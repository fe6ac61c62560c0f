#pragma once
// The "Image Cycler" dialog: an image cycler's file prefix and extension, number of images,
// time per image, initial state and scaling. OK checks the entries (ImageCyclerForm) and stays
// open with a message while one is refused; the entries are the caller's, written on OK.

#include "platform/gui/Dialog.h"
#include "studio/ImageCyclerForm.h"

#include <cstdint>

class ImageCyclerDialog : public platform::Dialog {
public:
    static constexpr int32_t kIdPrefix = ImageCyclerForm::kIdPrefix;
    static constexpr int32_t kIdCount = ImageCyclerForm::kIdCount;
    static constexpr int32_t kIdScale = ImageCyclerForm::kIdScale;
    static constexpr int32_t kIdInterval = ImageCyclerForm::kIdInterval;
    static constexpr int32_t kIdExtension = ImageCyclerForm::kIdExtension;
    static constexpr int32_t kIdState = ImageCyclerForm::kIdState;

    // `frameInterval`: the current scene's, in ms; no image may be shown for less.
    ImageCyclerDialog(platform::Control *parent, ImageCyclerForm::Fields &fields,
                      int32_t frameInterval);

protected:
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    ImageCyclerForm::Fields &fields;
    int32_t frameInterval;
};
