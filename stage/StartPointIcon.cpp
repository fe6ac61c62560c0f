#include "stage/StartPointIcon.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/undo/ChangeManager.h"
#include "document/elements/Actor.h"
#include "document/paths/WaypointScript.h"
#include "document/production/ProductionManager.h"
#include "model/UpdateData.h"
#include "stage/ActorIcon.h"
#include "stage/MessageBoxFlags.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

StartPointIcon::StartPointIcon(StageRoduzCore *core, ActorIcon *actorIcon, Actor *actor)
    : PathPointIcon(core, actor, actorIcon), actor(actor) {
    recomputeRect();
}

// Record: the icon-group-observer record; the actor (object reference).
void StartPointIcon::write(ObjOutputStream &out) const {
    PathPointIcon::write(out);
    out.writeObject(actor);
}

void StartPointIcon::read(ObjInputStream &in) {
    PathPointIcon::read(in);
    actor = readObjectAs<Actor>(in);
}

void StartPointIcon::recomputeRect() {
    if (!actor)
        return;
    const platform::Rect bounds = actor->getBounds(true);
    int16_t x = 0, y = 0, w = 0, h = 0;
    actor->getPosition(x, y);
    actor->getSize(w, h);
    const int32_t left = x - bounds.left, top = y - bounds.top;
    rect = platform::Rect{left, top, left + w, top + h};
}

void StartPointIcon::paint(platform::Canvas &dc, const platform::Rect &, bool) {
    if (!inDecorationPass() || !actor || !actor->acceptsScript(true, 1))
        return;
    drawFrame(dc);
    if (inLayer())
        drawLabel(dc, "*");
}

void StartPointIcon::moved(int32_t handle, int32_t, int32_t) {
    ActorIcon *icon = getActorIcon();
    if (!actor || !icon)
        return;
    // Read everything first: the first change's notice recomputes this rectangle.
    const platform::Rect owner = icon->getRect();
    const int32_t x = rect.left + owner.left, y = rect.top + owner.top;
    const int32_t w = rect.width(), h = rect.height();
    ChangeManager::GroupScope step;
    actor->setPosition(x, y, Actor::kRecordChange);
    if (handle != 0)
        actor->setSize(w, h, Actor::kRecordChange);
    icon->reapplyScripts();
}

void StartPointIcon::update(UpdateData *data) {
    followChange(data, actor);
    PathPointIcon::update(data);
}

int StartPointIcon::addMenuItems(PlatformMenu &menu) {
    PathPointIcon::addMenuItems(menu);
    appendPathEntries(menu, false);
    return 1;
}

int StartPointIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    if (actor && acceptsPath()) {
        switch (commandId) {
        case kAddWaypointId:
            return addFirstWaypoint(core);
        case kPositionId:
            editPosition(core);
            return kCommandChanged;
        case kSizeId:
            if (getFlags() & iconSizable) {
                editSize(core);
                return kCommandChanged;
            }
            break;
        default:
            break;
        }
    }
    return PathPointIcon::doCommand(core, commandId);
}

void StartPointIcon::editPosition(HvRoduzCore *core) {
    if (!actor)
        return;
    int16_t x = 0, y = 0;
    actor->getPosition(x, y);
    int32_t newX = x, newY = y;
    if (!askPosition(core, newX, newY))
        return;
    ChangeManager::GroupScope step;
    actor->setPosition(newX, newY, Actor::kRecordChange);
}

void StartPointIcon::editSize(HvRoduzCore *core) {
    if (!actor)
        return;
    int16_t w = 0, h = 0;
    actor->getSize(w, h);
    int32_t newWidth = w, newHeight = h;
    if (!askSize(core, newWidth, newHeight))
        return;
    ChangeManager::GroupScope step;
    actor->setSize(newWidth, newHeight, Actor::kRecordChange);
}

int StartPointIcon::addFirstWaypoint(HvRoduzCore *core) {
    ProductionManager *manager = getProductionManager();
    if (!actor || !manager)
        return kCommandNotHandled;
    const TriggerEvent event = manager->getActiveTrigger();
    PathScript *first = actor->findPathScript(event);
    const int32_t end = first ? first->getStartTime() : kDefaultStepMs;
    if (end <= 0) {
        if (HvRoduzCore *owner = commandRoduz(core))
            owner->messageBox(kNoRoomText, kNoRoomCaption,
                              messagebox::kOk | messagebox::kIconExclamation);
        return kCommandNotHandled;
    }
    int16_t x = 0, y = 0, w = 0, h = 0;
    actor->getPosition(x, y);
    actor->getSize(w, h);
    int32_t newX = x + kNewWaypointOffset, newY = y + kNewWaypointOffset;
    if (!askPosition(core, newX, newY))
        return kCommandChanged;
    auto *step = new WaypointScript(int16_t(newX), int16_t(newY), w, h);
    step->setStartTime(0);
    step->setEndTime(end);
    step->setTarget(actor);
    // The actor's notice adds the waypoint icon.
    if (!actor->addScript(event, step))
        step->destroy();
    return kCommandChanged;
}
