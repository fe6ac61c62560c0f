/*
 * Converts between a rectangle actor's two corner-rounding bytes and the dialog's fields, and
 * validates entered values before writing them. fieldsFor reads the actor. apply collects one
 * warning box per bad field and changes the actor only when it collected none.
 */
#include "stage/RoundCornerForm.h"

#include "document/elements/RectangleActor.h"

namespace {

// A missing value, from text that was not a number, fails like an out-of-range one.
bool inRange(const std::optional<int32_t> &value) {
    return value && *value >= 0 && *value <= RoundCornerForm::kMaxRounding;
}

platform::MessageRequest problem(const char *text, const char *caption) {
    platform::MessageRequest box;
    box.text = text;
    box.caption = caption;
    box.icon = platform::MessageIcon::Warning;
    return box;
}

} // namespace

RoundCornerForm::Fields RoundCornerForm::fieldsFor(const RectangleActor &actor) {
    Fields fields;
    const int8_t b = actor.getCornerRoundingB();
    fields.circular = b < 0;
    fields.height = fields.circular ? 0 : b;
    fields.width = actor.getCornerRoundingA();
    return fields;
}

std::vector<platform::MessageRequest> RoundCornerForm::apply(std::optional<int32_t> width,
                                                             std::optional<int32_t> height,
                                                             bool circular, RectangleActor &actor) {
    std::vector<platform::MessageRequest> boxes;
    if (!inRange(width))
        boxes.push_back(problem(kWidthProblem, kWidthCaption));
    // Circular corners store kCircular as the height, so a bad height entry raises no box.
    if (circular)
        height = kCircular;
    else if (!inRange(height))
        boxes.push_back(problem(kHeightProblem, kHeightCaption));
    // Both optionals hold values here: each was checked, or the height was set to kCircular.
    if (boxes.empty())
        actor.setCornerRounding(static_cast<int8_t>(*width), static_cast<int8_t>(*height));
    return boxes;
}
