/*
 * Paints the frame through ImageIcon, then the chosen program picture, one pixel inside the frame
 * when framed and at the corner otherwise.
 */
#include "didavude/ResourceImageIcon.h"

#include "didavude/ProgramIcons.h"

ResourceImageIcon::ResourceImageIcon(HvRoduzCore *roduz, const platform::Rect &rect, int32_t iconId,
                                     IconGroup *parent, uint8_t frameStyle)
    : ImageIcon(roduz, rect, parent, frameStyle), iconId(iconId) {}

void ResourceImageIcon::paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) {
    ImageIcon::paint(dc, clip, flag);
    // Checked before ProgramIcons casts the id, where -1 would become 65535.
    if (iconId < 0)
        return;
    const int32_t inset = frameStyle != kNoFrame ? 1 : 0;
    ProgramIcons::draw(dc, iconId, platform::Point{rect.left + inset, rect.top + inset});
}
