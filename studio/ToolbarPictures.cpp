/*
 * Fills a CommandPicture with ToolbarArt's drawing, and returns false with the picture untouched
 * when every pixel is the key colour, as for a command with no drawing.
 */
#include "studio/ToolbarPictures.h"

#include "studio/ToolbarArt.h"

#include <algorithm>

bool ToolbarPictures::pictureOf(int32_t commandId, CommandPicture &picture) {
    std::vector<uint32_t> pixels = ToolbarArt::draw(commandId);
    if (std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p == ToolbarArt::kKey; }))
        return false;
    picture.width = ToolbarArt::kSize;
    picture.height = ToolbarArt::kSize;
    picture.pixels = std::move(pixels);
    picture.key = ToolbarArt::kKey;
    return true;
}
