#pragma once
// What the outline dialog offers and takes back, without a window: one entry per outline width,
// "No outline, fill actor instead" for 0 (a filled shape), then the widths 1 to 15 in pixels;
// entry i stands for width i.

#include <cstdint>
#include <string>
#include <vector>

class ColoredActor;

class OutlinePropertiesForm {
public:
    static constexpr int32_t kMaxWidth = 15;
    static constexpr const char *kNoOutline = "No outline, fill actor instead";

    // The 16 entries in list order.
    static std::vector<std::string> entries();
    // The entry of the actor's width; -1 when a width read from a file is none of them.
    static int32_t selectionFor(const ColoredActor &actor);
    // OK with an entry chosen: the actor takes its width. Without a choice (-1, possible when
    // the stored width was beyond the list) the stored width stays: writing the list's "no
    // selection" would make 255 rings.
    static void apply(int32_t selection, ColoredActor &actor);
};
