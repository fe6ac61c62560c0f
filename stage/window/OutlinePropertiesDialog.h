#pragma once
// The "Outline Properties" dialog: the outline thickness of a rectangle or an ellipse, chosen
// from a list ("No outline, fill actor instead" or 1 to 15 pixels). OK writes the actor's width;
// Cancel changes nothing.

#include "platform/gui/Dialog.h"

#include <cstdint>

class ColoredActor;

class OutlinePropertiesDialog : public platform::Dialog {
public:
    static constexpr int32_t kResource = 25;
    static constexpr int32_t kIdWidths = 101;
    static constexpr int32_t kIdPrompt = 128;

    // The actor is not owned.
    OutlinePropertiesDialog(platform::Control *parent, ColoredActor &actor);

protected:
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    ColoredActor &actor;
};
