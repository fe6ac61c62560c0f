#pragma once
// The "Rectangle Corner Properties" dialog: the rounding of a rectangle's corners as percentages
// of its width and height (0 to 127), or circular corners, which take the height from the width
// and disable the height field. OK writes the actor only when both entries pass; each bad entry
// is answered with its own box and the dialog stays open. Cancel changes nothing.

#include "platform/gui/Dialog.h"

#include <cstdint>

class RectangleActor;

class RoundCornerDialog : public platform::Dialog {
public:
    static constexpr int32_t kResource = 24;
    static constexpr int32_t kIdCircular = 101;
    static constexpr int32_t kIdWidthHint = 102;
    static constexpr int32_t kIdWidth = 103;
    static constexpr int32_t kIdHeight = 104;
    static constexpr int32_t kIdHeightHint = 105;
    static constexpr int32_t kIdHeightLabel = 124;
    static constexpr int32_t kIdWidthLabel = 128;

    // The actor is not owned.
    RoundCornerDialog(platform::Control *parent, RectangleActor &actor);

protected:
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    void circularClicked();
    void enableHeight();

    RectangleActor &actor;
};
