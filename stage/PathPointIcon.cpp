#include "stage/PathPointIcon.h"

#include "didavude/HvRoduzCore.h"
#include "document/elements/Actor.h"
#include "document/elements/CompositeActor.h"
#include "document/elements/Layer.h"
#include "document/production/ProductionManager.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/MouseEvent.h"
#include "platform/TextEngine.h"
#include "stage/ActorIcon.h"
#include "stage/StageRoduzCore.h"

PathPointIcon::PathPointIcon(StageRoduzCore *core, Subject *subject, ActorIcon *actorIcon)
    : IconGroupObserver(core, subject, platform::Rect{}, actorIcon) {}

ActorIcon *PathPointIcon::getActorIcon() const { return dynamic_cast<ActorIcon *>(parent); }

Actor *PathPointIcon::getPathActor() const {
    ActorIcon *icon = getActorIcon();
    return icon ? icon->getActor() : nullptr;
}

int PathPointIcon::addMenuItems(PlatformMenu &menu) {
    ActorIcon *icon = getActorIcon();
    return icon ? icon->addMenuItems(menu) : 0;
}

void PathPointIcon::doubleClick(HvRoduzCore *core) {
    if (ActorIcon *icon = getActorIcon())
        icon->doubleClick(core);
}

int PathPointIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    // Adding a waypoint from the actor icon lands here; the actor icon forwards it to its start
    // point, so it must not go back.
    if (commandId == ActorIcon::kAddWaypointId)
        return kCommandNotHandled;
    ActorIcon *icon = getActorIcon();
    return icon ? icon->doCommand(core, commandId) : kCommandNotHandled;
}

int PathPointIcon::mouseDown(platform::Point point, uint32_t keyFlags) {
    if (!(keyFlags & platform::kKeyShift))
        return Icon::mouseDown(point, keyFlags);
    ActorIcon *icon = getActorIcon();
    if (icon && roduz) {
        if (!(keyFlags & platform::kKeyControl))
            roduz->selection.deselectAll();
        roduz->selection.setSelection(icon, true);
        icon->invalidate();
    }
    return kTrackNone;
}

bool PathPointIcon::setSelect(bool on) {
    bool previous = IconGroup::setSelect(on);
    if (ProductionManager *manager = getProductionManager())
        manager->setCurrentElement(on ? getPathActor() : nullptr);
    return previous;
}

uint32_t PathPointIcon::getFlags() const {
    uint32_t flags = kDefaultFlags;
    if (dynamic_cast<CompositeActor *>(getPathActor()))
        flags &= ~iconSizable;
    return flags;
}

bool PathPointIcon::inDecorationPass() const {
    auto *core = dynamic_cast<StageRoduzCore *>(roduz);
    return core && !core->actorPass;
}

bool PathPointIcon::inLayer() const {
    Actor *actor = getPathActor();
    return actor && dynamic_cast<Layer *>(actor->getContainer());
}

void PathPointIcon::drawFrame(platform::Canvas &dc) const {
    if (inLayer())
        dc.frameRect(rect, platform::Brush::solid(platform::rgb(128, 128, 128)));
}

void PathPointIcon::drawLabel(platform::Canvas &dc, const std::string &text) const {
    auto *core = dynamic_cast<StageRoduzCore *>(roduz);
    if (core && core->selectedFont)
        dc.textOut(rect.left + 2, rect.top, text, *core->selectedFont);
}

void PathPointIcon::paint(platform::Canvas &dc, const platform::Rect &, bool) {
    if (inDecorationPass())
        drawFrame(dc);
}
