/*
 * Maps outline widths 0 to 15 to dialog entries and back, where an entry's index equals its width.
 */
#include "stage/OutlinePropertiesForm.h"

#include "document/elements/ColoredActor.h"

std::vector<std::string> OutlinePropertiesForm::entries() {
    std::vector<std::string> list{kNoOutline};
    for (int32_t width = 1; width <= kMaxWidth; ++width)
        list.push_back(std::to_string(width));
    return list;
}

int32_t OutlinePropertiesForm::selectionFor(const ColoredActor &actor) {
    const int32_t width = actor.getOutlineWidth();
    // A larger stored width, such as 20, gives -1, so no entry is chosen.
    return width <= kMaxWidth ? width : -1;
}

void OutlinePropertiesForm::apply(int32_t selection, ColoredActor &actor) {
    // Out-of-list selections leave the width untouched.
    if (selection < 0 || selection > kMaxWidth)
        return;
    actor.setOutlineWidth(static_cast<uint8_t>(selection));
}
