#include "stage/WaypointIcon.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/Actor.h"
#include "document/paths/PathScript.h"
#include "model/UpdateData.h"
#include "stage/ActorIcon.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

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
    int16_t x = 0, y = 0, w = 0, h = 0;
    script->getWaypoint(x, y);
    script->getWaypointSize(w, h);
    const int32_t left = x - origin.left, top = y - origin.top;
    rect = platform::Rect{left, top, left + w, top + h};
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
    const platform::Rect owner = icon->getRect();
    const int32_t x = rect.left + owner.left, y = rect.top + owner.top;
    const int32_t w = rect.width(), h = rect.height();
    if (handle == 0) {
        script->setWaypoint(x, y, PathScript::kRecordChange);
        return;
    }
    ChangeManager *changes = ChangeManager::instance();
    changes->beginGroup();
    script->setWaypoint(x, y, PathScript::kRecordChange);
    script->setWaypointSize(w, h, PathScript::kRecordChange);
    changes->endGroup();
}

void WaypointIcon::update(UpdateData *data) {
    if (data->getKind() == UpdateData::kChanged && data->getSubject() == script) {
        invalidate();
        recomputeRect();
        if (ActorIcon *icon = getActorIcon())
            icon->reapplyScripts();
    }
    PathPointIcon::update(data);
}
