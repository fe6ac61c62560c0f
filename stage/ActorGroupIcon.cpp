#include "stage/ActorGroupIcon.h"

#include "document/elements/ActorGroup.h"
#include "platform/Canvas.h"
#include "platform/TextEngine.h"

#include <memory>

ActorGroupIcon::ActorGroupIcon(StageRoduzCore *core, ActorGroup *group)
    : CompositeActorIcon(core, group) {}

int ActorGroupIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    Actor *group = getActor();
    const int result = CompositeActorIcon::doCommand(core, commandId);
    if (group && result != kCommandNotHandled && result != kCommandIconGone)
        group->changed();
    return result;
}

void ActorGroupIcon::drawThumbnail(platform::Canvas &dc, const platform::Rect &r) {
    Actor *group = getActor();
    platform::FontSpec spec;
    spec.height = r.height() / 2;
    spec.weight = 400;
    spec.faceName = "Arial";
    const std::shared_ptr<const platform::Font> font = platform::Font::cached(spec);
    if (!group || !font)
        return;
    const platform::BackgroundMode mode =
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    const uint32_t color = dc.setTextColor(0);
    dc.textOut(r.left, r.top, "Group:", *font);
    dc.textOut(r.left, r.bottom - font->metrics().height, group->getName(), *font);
    dc.setTextColor(color);
    dc.setBackgroundMode(mode);
}
