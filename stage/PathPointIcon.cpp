/*
 * Stands on the stage for one point of an actor's path, as a child of the actor's icon. Menus,
 * double clicks and most commands are forwarded to that icon, while Position and Size edit the
 * point's own place through a two-number prompt. The point's rectangle is kept relative to the
 * owning icon by placeRelativeTo and turned back into stage coordinates by designRect. Selecting
 * the point makes the path's actor the production manager's current element. A change notice from
 * the point's model recomputes its rectangle and has the actor icon reapply its scripts.
 */
#include "stage/PathPointIcon.h"

#include "didavude/HvRoduzCore.h"
#include "document/elements/Actor.h"
#include "document/elements/CompositeActor.h"
#include "document/elements/Layer.h"
#include "document/paths/WaypointScript.h"
#include "document/production/ProductionManager.h"
#include "menu/PlatformMenu.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/MouseEvent.h"
#include "platform/TextEngine.h"
#include "stage/ActorIcon.h"
#include "stage/MessageBoxFlags.h"
#include "stage/StagePrompts.h"
#include "stage/StageRoduzCore.h"

namespace {

bool inRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// Asks for two numbers until both lie in [low, high] or the user cancels.
bool askTwoInRange(HvRoduzCore *core, const std::string &caption, const std::string &hint,
                   const std::string &firstLabel, const std::string &secondLabel,
                   const std::string &outOfRange, int32_t low, int32_t high, int32_t &first,
                   int32_t &second) {
    // The prompt edits copies, so the caller's values change only when both numbers pass the
    // check.
    int32_t a = first, b = second;
    for (;;) {
        if (!stagePrompts().inputTwoIntegers(core, caption, hint, firstLabel, secondLabel, a, b))
            return false;
        if (inRange(a, low, high) && inRange(b, low, high))
            break;
        // Without a core no error can be shown, so an out-of-range answer counts as a cancel
        // rather than asking again.
        if (core)
            core->messageBox(outOfRange, PathPointIcon::kOutOfRangeCaption,
                             messagebox::kOk | messagebox::kIconExclamation);
        else
            return false;
    }
    first = a;
    second = b;
    return true;
}

} // namespace

PathPointIcon::PathPointIcon(StageRoduzCore *core, Subject *subject, ActorIcon *actorIcon)
    : IconGroupObserver(core, subject, platform::Rect{}, actorIcon) {}

// Null when the parent is not an ActorIcon, in which case every forwarding method does nothing or
// reports not handled.
ActorIcon *PathPointIcon::getActorIcon() const { return dynamic_cast<ActorIcon *>(parent); }

Actor *PathPointIcon::getPathActor() const {
    ActorIcon *icon = getActorIcon();
    return icon ? icon->getActor() : nullptr;
}

int PathPointIcon::addMenuItems(PlatformMenu &menu) {
    ActorIcon *icon = getActorIcon();
    // Returns 0 without an owning actor icon.
    return icon ? icon->addMenuItems(menu) : 0;
}

void PathPointIcon::doubleClick(HvRoduzCore *core) {
    if (ActorIcon *icon = getActorIcon())
        icon->doubleClick(core);
}

void PathPointIcon::appendPathEntries(PlatformMenu &menu, bool waypoint) const {
    menu.appendSeparator();
    if (!acceptsPath())
        return;
    bool appended = false;
    // Add waypoint is appended only if the menu does not already hold it, so it appears at most
    // once.
    if (!menu.find(kAddWaypointId)) {
        menu.append("Add waypoint...", kAddWaypointId);
        appended = true;
    }
    if (waypoint) {
        menu.append("Delete Waypoint...", kDeleteWaypointId);
        appended = true;
    }
    // The closing separator follows only when an entry was added, so two separators never stand
    // together here.
    if (appended)
        menu.appendSeparator();
    menu.append("Position...", kPositionId);
    if (getFlags() & iconSizable)
        menu.append("Size...", kSizeId);
}

bool PathPointIcon::acceptsPath() const {
    Actor *actor = getPathActor();
    // The actor's acceptsScript answer for (true, 1) gates the path entries and the Position and
    // Size commands.
    return actor && actor->acceptsScript(true, 1);
}

HvRoduzCore *PathPointIcon::commandRoduz(HvRoduzCore *core) const { return core ? core : roduz; }

bool PathPointIcon::askPosition(HvRoduzCore *core, int32_t &x, int32_t &y) const {
    // The starting x and y are the current values, checked against kMinPosition and
    // kMaxCoordinate.
    return askTwoInRange(commandRoduz(core), kPositionCaption, "x y", "Pixels from left",
                         "Pixels from top",
                         "Both numbers must lie between -32768 and 32767 pixels.", kMinPosition,
                         kMaxCoordinate, x, y);
}

bool PathPointIcon::askSize(HvRoduzCore *core, int32_t &width, int32_t &height) const {
    return askTwoInRange(commandRoduz(core), kSizeCaption, "width height", "Width (pixels)",
                         "Height (pixels)", "Width and height must lie between 1 and 32767 pixels.",
                         kMinSize, kMaxCoordinate, width, height);
}

int PathPointIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    // Position and Size are handled here only with a point model and an actor that takes the path.
    // Otherwise, and for every other command, the actor icon decides.
    if (pointModel() && acceptsPath()) {
        switch (commandId) {
        case kPositionId:
            editPosition(core);
            return kCommandChanged;
        case kSizeId:
            // Size on a composite actor's point falls through to the actor icon, because getFlags
            // drops iconSizable for composites.
            if (getFlags() & iconSizable) {
                editSize(core);
                return kCommandChanged;
            }
            break;
        default:
            break;
        }
    }
    ActorIcon *icon = getActorIcon();
    return icon ? icon->doCommand(core, commandId) : kCommandNotHandled;
}

int PathPointIcon::mouseDown(platform::Point point, uint32_t keyFlags) {
    // A plain click gets the icon's usual handling. Shift instead selects the owning actor icon,
    // adding to the selection when control is also held, and starts no tracking.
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
    // Deselecting leaves no current element.
    if (ProductionManager *manager = getProductionManager())
        manager->setCurrentElement(on ? getPathActor() : nullptr);
    return previous;
}

uint32_t PathPointIcon::getFlags() const {
    uint32_t flags = kDefaultFlags;
    // Composite actors cannot be resized through a point.
    if (dynamic_cast<CompositeActor *>(getPathActor()))
        flags &= ~iconSizable;
    return flags;
}

bool PathPointIcon::inDecorationPass() const {
    auto *core = dynamic_cast<StageRoduzCore *>(roduz);
    // Frames are drawn only when the stage core's actorPass is false.
    return core && !core->actorPass;
}

bool PathPointIcon::inLayer() const {
    Actor *actor = getPathActor();
    return actor && dynamic_cast<Layer *>(actor->getContainer());
}

void PathPointIcon::drawFrame(platform::Canvas &dc) const {
    // Only points of actors whose container is a layer get the grey frame.
    if (inLayer())
        dc.frameRect(rect, platform::Brush::solid(platform::rgb(128, 128, 128)));
}

void PathPointIcon::drawLabel(platform::Canvas &dc, const std::string &text) const {
    auto *core = dynamic_cast<StageRoduzCore *>(roduz);
    // No label is drawn without the stage core's selected font.
    if (core && core->selectedFont)
        dc.textOut(rect.left + 2, rect.top, text, *core->selectedFont);
}

void PathPointIcon::paint(platform::Canvas &dc, const platform::Rect &, bool) {
    if (inDecorationPass())
        drawFrame(dc);
}

void PathPointIcon::update(UpdateData *data) {
    Subject *own = pointModel();
    // Only change notices about this point's own model move it; the base class still sees every
    // notice.
    if (own && data->getKind() == UpdateData::kChanged && data->getSubject() == own) {
        invalidate();
        // The old rectangle is invalidated before recomputeRect moves it.
        recomputeRect();
        if (ActorIcon *icon = getActorIcon())
            icon->reapplyScripts();
    }
    IconGroupObserver::update(data);
}

void PathPointIcon::editPosition(HvRoduzCore *core) {
    if (!pointModel())
        return;
    // readPlace gives 16-bit values; they widen to int32 so the prompt's range check sees what was
    // typed.
    int16_t x = 0, y = 0, w = 0, h = 0;
    readPlace(x, y, w, h);
    int32_t newX = x, newY = y;
    if (askPosition(core, newX, newY))
        storePosition(newX, newY);
}

void PathPointIcon::editSize(HvRoduzCore *core) {
    if (!pointModel())
        return;
    int16_t x = 0, y = 0, w = 0, h = 0;
    readPlace(x, y, w, h);
    int32_t newWidth = w, newHeight = h;
    if (askSize(core, newWidth, newHeight))
        storeSize(newWidth, newHeight);
}

void PathPointIcon::placeRelativeTo(const platform::Rect &origin) {
    int16_t x = 0, y = 0, w = 0, h = 0;
    readPlace(x, y, w, h);
    // A point at (120, 80) of size 10 by 10, with origin (100, 50), gets the rectangle (20, 30,
    // 30, 40).
    const int32_t left = x - origin.left, top = y - origin.top;
    rect = platform::Rect{left, top, left + w, top + h};
}

platform::Rect PathPointIcon::designRect(const ActorIcon &icon) const {
    const platform::Rect owner = icon.getRect();
    // Only the owner's left and top are added back; the owner's size plays no part.
    return platform::Rect{rect.left + owner.left, rect.top + owner.top, rect.right + owner.left,
                          rect.bottom + owner.top};
}

void PathPointIcon::reportNoRoom(HvRoduzCore *core, const char *text) const {
    // Nothing is shown when neither core exists.
    if (HvRoduzCore *owner = commandRoduz(core))
        owner->messageBox(text, kNoRoomCaption, messagebox::kOk | messagebox::kIconExclamation);
}

WaypointScript *PathPointIcon::askNewWaypoint(HvRoduzCore *core) const {
    int16_t x = 0, y = 0, w = 0, h = 0;
    readPlace(x, y, w, h);
    // The proposed place is this point's place shifted by kNewWaypointOffset both across and down.
    int32_t newX = x + kNewWaypointOffset, newY = y + kNewWaypointOffset;
    if (!askPosition(core, newX, newY))
        return nullptr;
    // A cancelled prompt gives null; otherwise the caller takes over a newly allocated script with
    // this point's size.
    return new WaypointScript(int16_t(newX), int16_t(newY), w, h);
}
