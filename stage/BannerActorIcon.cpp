/*
 * Gives a text-effect actor's icon its wizard command and its sequencer thumbnail, and passes
 * everything else to the composite icon base.
 */
#include "stage/BannerActorIcon.h"

#include "document/banners/BannerActor.h"
#include "document/menus/TextDecoration.h"
#include "platform/Canvas.h"
#include "platform/TextEngine.h"
#include "stage/StagePrompts.h"
#include "util/TextMeasure.h"

#include <memory>

BannerActorIcon::BannerActorIcon(StageRoduzCore *core, BannerActor *banner)
    : CompositeActorIcon(core, banner) {}

int BannerActorIcon::addMenuItems(PlatformMenu &menu) {
    menu.append("Properties...", kPropertiesId);
    CompositeActorIcon::addMenuItems(menu);
    return 1;
}

int BannerActorIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    auto *banner = dynamic_cast<BannerActor *>(getActor());
    if (commandId == kPropertiesId) {
        if (!banner)
            return kCommandNotHandled;
        // The wizard may rebuild the banner and with it this icon: nothing of `this` is used
        // after it.
        stagePrompts().bannerWizard(core ? core : roduz, *banner);
        // Reported as gone whether or not the wizard changed anything, so the caller must drop its
        // pointer to this icon.
        return kCommandIconGone;
    }
    const int result = CompositeActorIcon::doCommand(core, commandId);
    // The banner pointer was taken before the base call. It is left alone when the command was not
    // handled or the icon is gone, and otherwise gets one more change notice.
    if (banner && result != kCommandNotHandled && result != kCommandIconGone)
        banner->changed();
    return result;
}

void BannerActorIcon::drawThumbnail(platform::Canvas &dc, const platform::Rect &r) {
    auto *banner = dynamic_cast<BannerActor *>(getActor());
    TextDecoration *style = banner ? banner->getTextDecoration() : nullptr;
    if (!style)
        return;
    LogFont logFont = style->font;
    // A negative height, by the LOGFONT convention, sets the character height rather than the cell
    // height to the rectangle's height.
    logFont.lfHeight = -r.height();
    const std::shared_ptr<const platform::Font> font = platform::Font::cached(fontSpecOf(logFont));
    if (!font)
        return;
    const platform::BackgroundMode mode =
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    const uint32_t color = dc.setTextColor(style->normalColor);
    // From the top left (a one-line text is not centred down), kept inside the box.
    dc.pushClip(r);
    dc.textOut(r.left, r.top, banner->getText(), *font);
    dc.popClip();
    // The text colour and background mode are put back as found, since the canvas is shared with
    // the caller's drawing.
    dc.setTextColor(color);
    dc.setBackgroundMode(mode);
}
