#include "stage/WaypointIcon.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/undo/ChangeManager.h"
#include "document/elements/Actor.h"
#include "document/paths/PathScript.h"
#include "document/paths/WaypointScript.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/ScriptTrigger.h"
#include "stage/ActorIcon.h"
#include "stage/MessageBoxFlags.h"
#include "stage/TextActorIcon.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <limits>
#include <string>

WaypointIcon::WaypointIcon(StageRoduzCore *core, PathScript *script, ActorIcon *actorIcon)
    : PathPointIcon(core, script, actorIcon), script(script) {
    recomputeRect();
}

// Record: the icon-group-observer record; the script (object reference).
void WaypointIcon::write(ObjOutputStream &out) const {
    PathPointIcon::write(out);
    out.writeObject(script);
}

void WaypointIcon::read(ObjInputStream &in) {
    PathPointIcon::read(in);
    script = readObjectAs<PathScript>(in);
}

void WaypointIcon::recomputeRect() {
    if (!script)
        return;
    // The icon lives in its actor icon's local space, whose origin is the top-left of the
    // path's target's bounds; the script's owner may be another element (a button's action
    // moving this actor), so the target decides.
    platform::Rect origin;
    if (Actor *actor = getPathActor())
        origin = actor->getBounds(true);
    else if (auto *owner = dynamic_cast<Actor *>(script->getOwner()))
        origin = owner->getBounds(true);
    placeRelativeTo(origin);
}

Subject *WaypointIcon::pointModel() const { return script; }

void WaypointIcon::readPlace(int16_t &x, int16_t &y, int16_t &width, int16_t &height) const {
    script->getWaypoint(x, y);
    script->getWaypointSize(width, height);
}

void WaypointIcon::storePosition(int32_t x, int32_t y) {
    script->setWaypoint(x, y, PathScript::kRecordChange);
}

void WaypointIcon::storeSize(int32_t width, int32_t height) {
    script->setWaypointSize(width, height, PathScript::kRecordChange);
}

void WaypointIcon::paint(platform::Canvas &dc, const platform::Rect &, bool) {
    if (!inDecorationPass() || !script)
        return;
    drawFrame(dc);
    drawLabel(dc, std::to_string(script->getWaypointNumber()));
}

void WaypointIcon::moved(int32_t handle, int32_t, int32_t) {
    ActorIcon *icon = getActorIcon();
    if (!script || !icon)
        return;
    const platform::Rect place = designRect(*icon);
    if (handle == 0) {
        storePosition(place.left, place.top);
        return;
    }
    ChangeManager::GroupScope step;
    storePosition(place.left, place.top);
    storeSize(place.width(), place.height());
}

int WaypointIcon::addMenuItems(PlatformMenu &menu) {
    PathPointIcon::addMenuItems(menu);
    appendPathEntries(menu, true);
    return 1;
}

int WaypointIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    if (script && acceptsPath()) {
        switch (commandId) {
        case kAddWaypointId:
            addFollowingWaypoint(core);
            return kCommandChanged;
        case kDeleteWaypointId:
            // Nothing of this icon may be touched once the step is gone.
            return deleteWaypoint(core) ? kCommandIconGone : kCommandChanged;
        case kNaturalWidthId:
            // The text's own command would resize the actor, not this step.
            if (fitNaturalWidth())
                return kCommandChanged;
            break;
        default:
            break;
        }
    }
    return PathPointIcon::doCommand(core, commandId);
}

bool WaypointIcon::fitNaturalWidth() {
    auto *text = dynamic_cast<TextActorIcon *>(getActorIcon());
    if (!text || !script)
        return false;
    int16_t w = 0, h = 0;
    script->getWaypointSize(w, h);
    int32_t width = w, height = h;
    text->naturalWidth(width, height, 1.0);
    script->setWaypointSize(width, height, PathScript::kRecordChange);
    return true;
}

void WaypointIcon::addFollowingWaypoint(HvRoduzCore *core) {
    ProductionManager *manager = getProductionManager();
    Actor *target = script ? script->getTarget() : nullptr;
    if (!target || !manager)
        return;
    const int32_t from = script->getEndTime();
    int32_t to = std::numeric_limits<int32_t>::max();
    if (AbstractScript *next = script->getNext())
        to = next->getStartTime();
    else if (from <= std::numeric_limits<int32_t>::max() - kDefaultStepMs)
        to = from + kDefaultStepMs;
    if (from >= to) {
        reportNoRoom(core, kNoRoomText);
        return;
    }
    WaypointScript *step = askNewWaypoint(core);
    if (!step)
        return;
    // Read before the model changes: the new step's icon takes the selection from this one.
    ActorIcon *icon = getActorIcon();
    step->setTarget(target);
    step->setStartTime(from);
    step->setEndTime(to);
    if (!target->addScript(manager->getActiveTrigger(), step)) {
        step->destroy();
        return;
    }
    manager->setCurrentElement(target);
    if (icon)
        icon->invalidate();
}

bool WaypointIcon::deleteWaypoint(HvRoduzCore *core) {
    HvRoduzCore *owner = commandRoduz(core);
    PathScript *step = script;
    // The trigger that holds the step: its owner's (a button's click may move this actor).
    DesignElement *holder = step ? step->getOwner() : nullptr;
    ScriptTrigger *trigger = holder ? holder->findTriggerOf(step) : nullptr;
    if (!owner || !trigger)
        return false;
    const int answer = owner->messageBox("Delete " + step->getDescription() + "?", kDeleteCaption,
                                         messagebox::kYesNo | messagebox::kIconQuestion);
    if (answer != messagebox::kAnswerYes)
        return false;
    Actor *target = step->getTarget();
    const platform::Size before = owner->getExtent();
    // The actor icon removes and deletes this icon while the step goes.
    trigger->deleteScript(step);
    // Told while the step was still there, the actor icon fits the path without it now.
    if (ActorIcon *icon = findActorIconGroup(target))
        icon->recalcBounds();
    if (owner->getExtent() != before)
        owner->updateView();
    return true;
}
