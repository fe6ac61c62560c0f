/*
 * Implements the container icon's menu, commands, painting and notices. The ungroup command asks
 * first and finds the group in its parent. It then detaches the group and reinserts each member at
 * the group's index, shifting the member's position and path steps by the group's position.
 * Afterwards it drops undo history and makes the scene current again. Any other command goes to
 * ActorIcon and is followed by the actor's change notice. Member icons come from createActorIcon,
 * either all at once through createMemberIcons or one at a time when an update reports a member
 * added; an empty container paints nothing and shows no selection.
 */
#include "stage/CompositeActorIcon.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/undo/ChangeManager.h"
#include "document/elements/ActorContainer.h"
#include "document/paths/PathScript.h"
#include "document/paths/PathSteps.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "menu/PlatformMenu.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "platform/TextEngine.h"
#include "stage/ActorIconFactory.h"
#include "stage/MessageBoxFlags.h"
#include "stage/StageProductionManager.h"
#include "stage/StageRoduzCore.h"
#include "stage/VisualActorIcon.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Members are never clipped away: their rectangles need not lie inside the container's.
const platform::Rect kNoClip{-32000, -32000, 32000, 32000};

const char *const kUngroupQuestion =
    "Kivo will ungroup this actor and create one or more individual actors.\n\nDo you wish to "
    "proceed?";

} // namespace

// Ungroup is appended first, so the actor icon's entries follow it; the base's answer is passed
// on.
int CompositeActorIcon::addMenuItems(PlatformMenu &menu) {
    menu.append("Ungroup...", kUngroupId);
    return ActorIcon::addMenuItems(menu);
}

int CompositeActorIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    if (commandId != kUngroupId) {
        // The actor is read before the base runs. After kCommandIconGone this icon may no longer
        // exist, and no notice is sent then or when the command was not handled.
        Actor *actor = getActor();
        const int result = ActorIcon::doCommand(core, commandId);
        if (actor && result != kCommandNotHandled && result != kCommandIconGone)
            actor->changed();
        return result;
    }
    // The roduz passed in wins, the icon's own is the fallback; without either, or when the actor
    // is no container, nothing is done.
    HvRoduzCore *owner = core ? core : roduz;
    auto *group = dynamic_cast<ActorContainer *>(getActor());
    if (!owner || !group)
        return kCommandNotHandled;
    // Read before anything changes: members' positions are relative to it, so a member at (5, 7)
    // in a group at (100, 40) ends at (105, 47) in the parent.
    int16_t gx = 0, gy = 0;
    group->getPosition(gx, gy);
    ActorContainer *parent = group->getContainer();
    const int answer = owner->messageBox(kUngroupQuestion, "Ungroup Operation",
                                         messagebox::kYesNo | messagebox::kIconQuestion |
                                             messagebox::kTaskModal | messagebox::kTopmost);
    // Any answer but yes leaves everything as it was.
    if (answer != messagebox::kAnswerYes)
        return kCommandNotHandled;
    // The group's slot in its parent; members are inserted from it upward, so the first member
    // takes the group's slot and the members keep their order.
    uint32_t index = 0;
    // A group with no parent, or one its parent does not list, is reported and left alone.
    if (!parent || !parent->containsActor(group, &index)) {
        owner->messageBox("Actor could not be found", "Not found", messagebox::kIconExclamation);
        return kCommandNotHandled;
    }
    // Waypoints lie in their actor's container's coordinates: found while the members are
    // still inside the group, moved with them below.
    const std::vector<PathScript *> memberPaths = group->childPaths();
    // Read now, while the icon still exists, because it is needed after the icon has been deleted.
    ProductionManager *manager = getProductionManager();

    owner->selection.setSelection(this, false);
    // Taking the group out of its container deletes this icon through the container's
    // notices: nothing of `this` is used from here on.
    if (!parent->removeChild(group, false))
        return kCommandNotHandled;
    // The front member is taken each time because taking it out shrinks the list; the loop ends
    // when the group is empty.
    while (group->getChildCount() > 0) {
        Actor *member = group->getChildren().front();
        int16_t x = 0, y = 0;
        member->getPosition(x, y);
        // The group's own notice of kind 4 goes out as the member leaves.
        group->takeOutChild(member);
        // Once out of the group, the member's position is made relative to the parent by adding
        // the group's offset.
        member->setPosition(gx + x, gy + y, Actor::kSetQuietly);
        // Uses the paths gathered before the group left its parent, so waypoints shift by the same
        // offset as the member.
        shiftPathSteps(memberPaths, member, gx, gy);
        parent->insertChild(member, index++);
    }
    // The emptied group loses its scripts before it is destroyed.
    group->deleteAllScripts();
    group->destroy();
    // Changes recorded before were in the members' old coordinates.
    ChangeManager::dropHistory();
    // The stage, the sequencer and the scene manager are rebuilt for the scene; then the scene
    // plays again and the markers are made anew: the members' paths are their new container's.
    if (manager)
        manager->setCurrentScene(manager->getCurrentScene(), nullptr);
    replayEditedScene();
    // kCommandIconGone tells the caller not to touch this icon again.
    return kCommandIconGone;
}

CompositeActorIcon::CompositeActorIcon(StageRoduzCore *core, Actor *container)
    : ActorIcon(core, container) {}

// A copy of the child list is walked, so creating icons does not depend on the container's list
// staying as it is; children for which no icon is made are skipped.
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

// Example: a container at (50, 30) whose bounds with its path start at (20, 10) gives an offset of
// (30, 20).
platform::Point CompositeActorIcon::memberOffset() const {
    Actor *actor = getActor();
    if (!actor)
        return platform::Point{0, 0};
    int16_t x = 0, y = 0;
    actor->getPosition(x, y);
    const ModelRect bounds = actor->getBounds(true);
    return platform::Point{x - bounds.left, y - bounds.top};
}

// A non-container answers false; a container with no children answers true.
bool CompositeActorIcon::holdsOnlyThePlaceholder(const Actor *actor) {
    const auto *container = dynamic_cast<const ActorContainer *>(actor);
    return container && container->getChildren().empty();
}

void CompositeActorIcon::drawSelection(platform::Canvas &dc) {
    if (!holdsOnlyThePlaceholder(getActor()))
        ActorIcon::drawSelection(dc);
}

void CompositeActorIcon::paint(platform::Canvas &dc, const platform::Rect &, bool flag) {
    Actor *actor = getActor();
    // Not even its start point's frame: it would run along the page's edges and off.
    if (holdsOnlyThePlaceholder(actor))
        return;
    StageRoduzCore *core = getStageCore();
    const bool actorPass = core && core->actorPass && actor;
    platform::Point saved;
    // In the actor pass the origin moves by current minus design position: a container designed at
    // (10, 10) and now at (40, 25) draws its members 30 right and 15 down; the old origin is
    // restored after.
    if (actorPass) {
        int32_t cx = 0, cy = 0;
        int16_t dx = 0, dy = 0;
        actor->getCurrentPositionInt(cx, cy);
        actor->getPosition(dx, dy);
        saved = dc.offsetOrigin(cx - dx, cy - dy);
    }
    // The caller's clip is replaced by kNoClip, so members outside the container's rectangle still
    // draw.
    ActorIcon::paint(dc, kNoClip, flag);
    if (actorPass)
        dc.setOrigin(saved);
}

void CompositeActorIcon::update(UpdateData *data) {
    auto *member = dynamic_cast<Actor *>(data->getSubject());
    auto *container = dynamic_cast<ActorContainer *>(getActor());
    // Only a member-added notice about an actor other than the container itself makes an icon; its
    // index comes from containsActor and starts at 0.
    if (data->getKind() == UpdateData::kMemberAdded && member && container && member != container) {
        if (Icon *icon = createActorIcon(getStageCore(), member, childrenActive())) {
            uint32_t index = 0;
            container->containsActor(member, &index);
            addChild(icon, isActive(), int32_t(index));
            auto *group = dynamic_cast<IconGroup *>(icon);
            // When this icon is active and the selection is not locked, a new visual icon that has
            // children is selected, followed by a call for its first child with the flag true.
            if (isActive() && dynamic_cast<VisualActorIcon *>(icon) && roduz &&
                !roduz->selection.isSelectionLocked() && group && group->childCount() > 0) {
                roduz->selection.setSelection(icon, false);
                roduz->selection.setSelection((*group->getChildIcons())[0], true);
            }
        }
    }
    // The base update runs for every notice, including the member-added one handled above.
    ActorIcon::update(data);
}

void CompositeActorIcon::createWaypointIcons() {
    // The child list is copied before the walk, so the walk does not depend on the list staying
    // the same while members create their waypoint icons.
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

void CompositeActorIcon::drawCaptionAndName(platform::Canvas &dc, const platform::Rect &r,
                                            const std::string &caption, const std::string &name,
                                            uint32_t color) {
    // Half the box's height, so the caption and the name each get one half: a box 40 high gives
    // text 20 high.
    platform::FontSpec spec;
    spec.height = r.height() / 2;
    spec.weight = 400;
    spec.faceName = "Arial";
    const std::shared_ptr<const platform::Font> font = platform::Font::cached(spec);
    // Without a cached font nothing is drawn.
    if (!font)
        return;
    // The background mode and text colour are restored at the end, in the reverse order of
    // setting.
    const platform::BackgroundMode mode =
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    const uint32_t saved = dc.setTextColor(color);
    // Kept inside the box: the rows that show thumbnails put the actor's name and description
    // right beside it.
    dc.pushClip(r);
    dc.textOut(r.left, r.top, caption, *font);
    // The name's top sits one font height above the bottom, so its line ends at the box's bottom
    // edge.
    dc.textOut(r.left, r.bottom - font->metrics().height, name, *font);
    dc.popClip();
    dc.setTextColor(saved);
    dc.setBackgroundMode(mode);
}
