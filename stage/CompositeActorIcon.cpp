#include "stage/CompositeActorIcon.h"

#include "didavude/HvRoduzCore.h"
#include "document/elements/ActorContainer.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "stage/ActorIconFactory.h"
#include "stage/StageRoduzCore.h"
#include "stage/VisualActorIcon.h"

#include <vector>

namespace {

// Members are never clipped away: their rectangles need not lie inside the container's.
const platform::Rect kNoClip{-32000, -32000, 32000, 32000};

} // namespace

CompositeActorIcon::CompositeActorIcon(StageRoduzCore *core, Actor *container)
    : ActorIcon(core, container) {}

void CompositeActorIcon::createMemberIcons(IconGroup *group) {
    auto *container = dynamic_cast<ActorContainer *>(getActor());
    auto *core = getStageCore();
    if (!container || !group)
        return;
    std::vector<Actor *> members(container->getChildren().begin(), container->getChildren().end());
    for (Actor *member : members) {
        Icon *icon = createActorIcon(core, member, childrenActive());
        if (!icon)
            continue;
        icon->setActive(childrenActive());
        group->addChild(icon, true, -1);
    }
}

void CompositeActorIcon::paint(platform::Canvas &dc, const platform::Rect &, bool flag) {
    Actor *actor = getActor();
    StageRoduzCore *core = getStageCore();
    const bool actorPass = core && core->actorPass && actor;
    platform::Point saved;
    if (actorPass) {
        int32_t cx = 0, cy = 0;
        int16_t dx = 0, dy = 0;
        actor->getCurrentPositionInt(cx, cy);
        actor->getPosition(dx, dy);
        saved = dc.offsetOrigin(cx - dx, cy - dy);
    }
    ActorIcon::paint(dc, kNoClip, flag);
    if (actorPass)
        dc.setOrigin(saved);
}

void CompositeActorIcon::update(UpdateData *data) {
    auto *member = dynamic_cast<Actor *>(data->getSubject());
    auto *container = dynamic_cast<ActorContainer *>(getActor());
    if (data->getKind() == UpdateData::kMemberAdded && member && container && member != container) {
        if (Icon *icon = createActorIcon(getStageCore(), member, childrenActive())) {
            uint32_t index = 0;
            container->containsActor(member, &index);
            addChild(icon, isActive(), int32_t(index));
            auto *group = dynamic_cast<IconGroup *>(icon);
            if (isActive() && dynamic_cast<VisualActorIcon *>(icon) && roduz &&
                !roduz->selection.isSelectionLocked() && group && group->childCount() > 0) {
                roduz->selection.setSelection(icon, false);
                roduz->selection.setSelection((*group->getChildIcons())[0], true);
            }
        }
    }
    ActorIcon::update(data);
}

void CompositeActorIcon::createWaypointIcons() {
    if (HvVector<Icon *> *children = getChildIcons()) {
        std::vector<Icon *> members(children->begin(), children->end());
        for (Icon *child : members) {
            if (auto *icon = dynamic_cast<ActorIcon *>(child))
                icon->createWaypointIcons();
        }
    }
    ActorIcon::createWaypointIcons();
}

void CompositeActorIcon::removeWaypointIcons() {
    if (HvVector<Icon *> *children = getChildIcons()) {
        std::vector<Icon *> members(children->begin(), children->end());
        for (Icon *child : members) {
            if (auto *icon = dynamic_cast<ActorIcon *>(child))
                icon->removeWaypointIcons();
        }
    }
    ActorIcon::removeWaypointIcons();
}
