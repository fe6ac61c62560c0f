/*
 * Gives a group of actors its stage icon on top of CompositeActorIcon, with one more change notice
 * after its commands and a caption-and-name thumbnail.
 */
#include "stage/ActorGroupIcon.h"

#include "document/elements/ActorGroup.h"

ActorGroupIcon::ActorGroupIcon(StageRoduzCore *core, ActorGroup *group)
    : CompositeActorIcon(core, group) {}

int ActorGroupIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    // The actor is read before the command runs, because a command may take the icon away; an
    // unhandled id or kCommandIconGone sends no notice.
    Actor *group = getActor();
    const int result = CompositeActorIcon::doCommand(core, commandId);
    if (group && result != kCommandNotHandled && result != kCommandIconGone)
        group->changed();
    return result;
}

void ActorGroupIcon::drawThumbnail(platform::Canvas &dc, const platform::Rect &r) {
    if (Actor *group = getActor())
        drawCaptionAndName(dc, r, "Group:", group->getName(), 0);
}
