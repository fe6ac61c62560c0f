#pragma once
// What the rounded-corner dialog shows and takes back, without a window. A rectangle's corner
// rounding is two signed bytes: A across the width (% of the width) and B across the height
// (% of the height), B negative meaning circular corners (the vertical rounding equals the
// horizontal one). Both are taken from 0 to 127, although the dialog's labels speak of 50 %.

#include "platform/MessageService.h"

#include <cstdint>
#include <optional>
#include <vector>

class RectangleActor;

class RoundCornerForm {
public:
    static constexpr int32_t kMaxRounding = 127;
    static constexpr int8_t kCircular = -1;
    static constexpr const char *kWidthProblem = "Width must be a number between 0 and 127.";
    static constexpr const char *kWidthCaption = "Invalid width";
    static constexpr const char *kHeightProblem = "Height must be a number between 0 and 127.";
    static constexpr const char *kHeightCaption = "Invalid height";

    // What the controls show: circular corners show a height of 0, which is not used.
    struct Fields {
        int32_t width = 0;
        int32_t height = 0;
        bool circular = false;
    };
    static Fields fieldsFor(const RectangleActor &actor);

    // OK with the entries read as numbers (none for a field that is not one). With `circular`
    // the height is not looked at. Answers the boxes to show, in order (the width's, then the
    // height's); only when there are none has the actor taken the rounding.
    static std::vector<platform::MessageRequest> apply(std::optional<int32_t> width,
                                                       std::optional<int32_t> height, bool circular,
                                                       RectangleActor &actor);
};
