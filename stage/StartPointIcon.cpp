/*
 * The start of an actor's path as a path point whose model is the actor itself: place reads and
 * writes go straight to the actor's design position and size, each inside one change group. The
 * rectangle follows the actor's bounds with its path. The icon paints only in the decoration pass.
 * Its add-waypoint command puts a step from time zero to the first path script of the active
 * trigger.
 */
#include "stage/StartPointIcon.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/undo/ChangeManager.h"
#include "document/elements/Actor.h"
#include "document/paths/WaypointScript.h"
#include "document/production/ProductionManager.h"
#include "stage/ActorIcon.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

StartPointIcon::StartPointIcon(StageRoduzCore *core, ActorIcon *actorIcon, Actor *actor)
    : PathPointIcon(core, actor, actorIcon), actor(actor) {
    // Places the rectangle at once; recomputeRect leaves it alone while the actor is null.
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

Subject *StartPointIcon::pointModel() const { return actor; }

void StartPointIcon::readPlace(int16_t &x, int16_t &y, int16_t &width, int16_t &height) const {
    actor->getPosition(x, y);
    actor->getSize(width, height);
}

void StartPointIcon::storePosition(int32_t x, int32_t y) {
    ChangeManager::GroupScope step;
    actor->setPosition(x, y, Actor::kRecordChange);
}

void StartPointIcon::storeSize(int32_t width, int32_t height) {
    ChangeManager::GroupScope step;
    actor->setSize(width, height, Actor::kRecordChange);
}

void StartPointIcon::recomputeRect() {
    if (actor)
        placeRelativeTo(actor->getBounds(true));
}

void StartPointIcon::paint(platform::Canvas &dc, const platform::Rect &, bool) {
    // Nothing in the actor pass, and nothing for an actor that answers false to
    // acceptsScript(true, 1).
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
    const platform::Rect place = designRect(*icon);
    ChangeManager::GroupScope step;
    actor->setPosition(place.left, place.top, Actor::kRecordChange);
    // Handle 0 is a plain drag that moves only; a resize handle also stores designRect's width and
    // height.
    if (handle != 0)
        actor->setSize(place.width(), place.height(), Actor::kRecordChange);
    icon->reapplyScripts();
}

int StartPointIcon::addMenuItems(PlatformMenu &menu) {
    PathPointIcon::addMenuItems(menu);
    appendPathEntries(menu, false);
    return 1;
}

int StartPointIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    if (commandId == kAddWaypointId && actor && acceptsPath())
        return addFirstWaypoint(core);
    return PathPointIcon::doCommand(core, commandId);
}

int StartPointIcon::addFirstWaypoint(HvRoduzCore *core) {
    ProductionManager *manager = getProductionManager();
    if (!actor || !manager)
        return kCommandNotHandled;
    const TriggerEvent event = manager->getActiveTrigger();
    PathScript *first = actor->findPathScript(event);
    // With the first step starting at 500 ms, the new waypoint spans 0 to 500; with no path script
    // it spans 0 to kDefaultStepMs.
    const int32_t end = first ? first->getStartTime() : kDefaultStepMs;
    // A first step starting at zero leaves no time before it, so the user is told and nothing is
    // made.
    if (end <= 0) {
        reportNoRoom(core, kNoRoomText);
        return kCommandNotHandled;
    }
    WaypointScript *step = askNewWaypoint(core);
    if (!step)
        return kCommandChanged;
    step->setStartTime(0);
    step->setEndTime(end);
    step->setTarget(actor);
    // The actor's notice adds the waypoint icon.
    if (!actor->addScript(event, step))
        step->destroy();
    return kCommandChanged;
}
