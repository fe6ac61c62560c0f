/*
 * Ties an actor on the stage to its icon. The icon follows the actor's bounds, visibility and
 * notices, and it paints its member icons and the dotted lines between path waypoints. It also
 * builds the actor's context menu and runs the commands from it. The actor is the observed
 * subject, read back through getActor. Member actors are placed and painted shifted by
 * memberOffset, while waypoint and path-point children lie relative to the icon's top-left. Free
 * helpers replay an actor to the current time, edit its jitter and find the icon that observes an
 * actor.
 */
#include "stage/ActorIcon.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/Actor.h"
#include "document/elements/ActorContainer.h"
#include "document/paths/PathScript.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/AbstractScript.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/TargetedScript.h"
#include "menu/PlatformMenu.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "platform/TextEngine.h"
#include "stage/EffectCommands.h"
#include "stage/MessageBoxFlags.h"
#include "stage/StageProductionManager.h"
#include "stage/StagePrompts.h"
#include "stage/StageRoduzCore.h"
#include "stage/StartPointIcon.h"
#include "stage/WaypointIcon.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/DrawUtil.h"
#include "util/Rounding.h"

#include <algorithm>
#include <vector>

using platform::Point;
using platform::Rect;

namespace {

// A menu entry shown greyed out.
constexpr uint32_t kGrayed = 0x0001;

// The centre of a rectangle given by corner and size; the halving truncates toward zero.
Point centreOf(int32_t x, int32_t y, int32_t w, int32_t h) { return Point{x + w / 2, y + h / 2}; }

Rect shifted(Rect r, int32_t dx, int32_t dy) {
    return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// The comparisons are strict, so rectangles that only touch do not overlap; for example, a right
// edge of 10 against a left edge of 10 gives false.
bool overlaps(const Rect &a, const Rect &b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// Collects waypoint icons among the direct children only; a group with no child vector gives an
// empty list.
std::vector<WaypointIcon *> waypointChildren(const IconGroup &group) {
    std::vector<WaypointIcon *> found;
    if (HvVector<Icon *> *children = group.getChildIcons()) {
        for (Icon *child : *children) {
            if (auto *waypoint = dynamic_cast<WaypointIcon *>(child))
                found.push_back(waypoint);
        }
    }
    return found;
}

} // namespace

// A null actor gives an empty rectangle; the child vector is created here when the base made none.
ActorIcon::ActorIcon(StageRoduzCore *core, Actor *actor)
    : IconGroupObserver(core, actor, actor ? actor->getBounds(true) : Rect{}, nullptr) {
    if (!childIcons)
        childIcons = new HvVector<Icon *>(true);
}

// The actor itself arrives later, from read.
ActorIcon::ActorIcon(ObjInputStream &in) : IconGroupObserver(in) {}

// Record: the icon-group-observer record; the actor (object reference).
void ActorIcon::write(ObjOutputStream &out) const {
    IconGroupObserver::write(out);
    out.writeObject(getActor());
}

void ActorIcon::read(ObjInputStream &in) {
    IconGroupObserver::read(in);
    subject = readObjectAs<Actor>(in);
}

// Null when the subject is not an Actor.
Actor *ActorIcon::getActor() const { return dynamic_cast<Actor *>(subject); }

StageRoduzCore *ActorIcon::getStageCore() const { return dynamic_cast<StageRoduzCore *>(roduz); }

// Members of a container actor are shifted by the container's memberOffset, the same shift
// paintChildren uses, so a member's origin matches where it is drawn.
Point ActorIcon::parentOrigin() const {
    Point o = IconGroupObserver::parentOrigin();
    if (auto *container = dynamic_cast<const ActorIcon *>(getParent())) {
        const Point shift = container->memberOffset();
        o.x += shift.x;
        o.y += shift.y;
    }
    return o;
}

Point ActorIcon::getOrigin() const {
    const Point o = parentOrigin();
    return Point{rect.left + o.x, rect.top + o.y};
}

// ----- rectangle and visibility -----

bool ActorIcon::recalcBounds() {
    Actor *actor = getActor();
    if (!actor)
        return false;
    Rect bounds = actor->getBounds(true);
    // When the bounds have not changed, it answers false and repaints nothing.
    if (bounds == rect)
        return false;
    // Invalidating before and after the change repaints both the old area and the new one.
    invalidate();
    rect = bounds;
    // The path points lie relative to this rectangle's top-left, which may have moved.
    if (childIcons) {
        for (Icon *child : *childIcons) {
            if (auto *point = dynamic_cast<PathPointIcon *>(child))
                point->recomputeRect();
        }
    }
    invalidate();
    return true;
}

// While the production plays, visibility follows the animated Shown attribute; otherwise it is the
// actor's own flag.
bool ActorIcon::isVisible() const {
    Actor *actor = getActor();
    if (!actor)
        return false;
    ProductionManager *manager = getProductionManager();
    if (manager && manager->isPlaying())
        return actor->getCurrentAttribute(AttributeKind::Shown) != 0;
    return actor->isVisible();
}

bool ActorIcon::isActive() const {
    Actor *actor = getActor();
    // A hidden, locked or inactive icon does not count as active.
    return isVisible() && actor && !actor->isLocked() && active;
}

void ActorIcon::adjustInvalidRect(Rect &r) {
    Actor *actor = getActor();
    if (!actor)
        return;
    float w = 0, h = 0;
    actor->getCurrentSize(w, h);
    // The shadow is a percent of the current height; for example, a shadow of 10 at a height of 42
    // grows the rectangle by 4 pixels to the right and down.
    const int32_t grow =
        roundHalfUp(double(actor->getCurrentAttribute(AttributeKind::Shadow)) * h * 0.01);
    r.right += grow;
    r.bottom += grow;
}

// ----- selection and current element -----

bool ActorIcon::setSelect(bool on) {
    bool previous = IconGroup::setSelect(on);
    // Selecting makes this actor the current element; deselecting clears the current element,
    // whichever element it was.
    if (ProductionManager *manager = getProductionManager())
        manager->setCurrentElement(on ? getActor() : nullptr);
    return previous;
}

void ActorIcon::makeCurrent() {
    if (ProductionManager *manager = getProductionManager())
        manager->setCurrentElement(getActor());
}

// ----- moving -----

void ActorIcon::moved(int32_t, int32_t dx, int32_t dy) {
    Actor *actor = getActor();
    if (!actor)
        return;
    int16_t x = 0, y = 0;
    actor->getPosition(x, y);
    // The steps, not their icons: the actor's notice may rebuild this icon's children.
    std::vector<PathScript *> steps;
    for (WaypointIcon *waypoint : waypointChildren(*this))
        if (PathScript *script = waypoint->getScript())
            steps.push_back(script);
    // The actor and all its waypoints are changed inside one ChangeManager group scope.
    ChangeManager::GroupScope step;
    actor->setPosition(x + dx, y + dy, Actor::kRecordChange);
    // Each waypoint moves by the same delta as the actor, so the path keeps its shape relative to
    // the actor.
    for (PathScript *script : steps) {
        int16_t wx = 0, wy = 0;
        script->getWaypoint(wx, wy);
        script->setWaypoint(wx + dx, wy + dy, PathScript::kRecordChange);
    }
}

// ----- waypoint icons -----

void ActorIcon::createWaypointIcons() {
    Actor *actor = getActor();
    auto *core = getStageCore();
    if (!actor || !core)
        return;
    // A copy of the active scripts is walked, so the loop does not run over the actor's own
    // container while children are added.
    std::vector<TargetedScript *> active(actor->getActiveScripts().begin(),
                                         actor->getActiveScripts().end());
    for (TargetedScript *script : active) {
        auto *path = dynamic_cast<PathScript *>(script);
        // Only path scripts that have a target get a waypoint icon.
        if (path && path->getTarget())
            addChild(new WaypointIcon(core, path, this), false, -1);
    }
    recalcBounds();
}

void ActorIcon::removeWaypointIcons() {
    for (WaypointIcon *waypoint : waypointChildren(*this))
        removeChild(waypoint);
}

void ActorIcon::reapplyScripts() {
    Actor *actor = getActor();
    ProductionManager *manager = getProductionManager();
    if (!actor || !manager)
        return;
    // Replays the actor from a clean state: it resets, takes the active trigger, then moves
    // forward to the current time, so what it shows matches the playhead.
    actor->resetPlayState();
    actor->activateTrigger(manager->getActiveTrigger());
    actor->advanceTo(manager->getCurrentTime());
    manager->setStatusText(actor->getDescription());
    invalidate();
}

// ----- painting -----

void ActorIcon::paintChildren(platform::Canvas &dc, const Rect &clip, bool flag) {
    // Nothing is painted when the contents are hidden or there are no children.
    if (getContentsShown() == 0 || !childIcons || childIcons->empty())
        return;
    const Point shift = memberOffset();
    // Children draw in the icon's local coordinates: the origin moves to rect's top-left and the
    // clip moves the opposite way, and member actors shift by memberOffset as well.
    const Point saved = dc.offsetOrigin(rect.left, rect.top);
    const Rect local = shifted(clip, -rect.left, -rect.top);
    for (size_t i = 0; childIcons && i < childIcons->size(); ++i) {
        Icon *child = (*childIcons)[i];
        if (!child->isVisible())
            continue;
        const bool member = dynamic_cast<ActorIcon *>(child) != nullptr;
        const Point by = member ? shift : Point{0, 0};
        const Rect inFrame = shifted(local, -by.x, -by.y);
        // Children outside the clip are skipped.
        if (!overlaps(child->getRect(), inFrame))
            continue;
        const Point before = dc.offsetOrigin(by.x, by.y);
        child->paint(dc, inFrame, flag);
        // Each child's origin is restored before the next child, and the outer origin after the
        // loop.
        dc.setOrigin(before);
    }
    dc.setOrigin(saved);
}

void ActorIcon::paint(platform::Canvas &dc, const Rect &clip, bool flag) {
    paintChildren(dc, clip, flag);
    ProductionManager *manager = getProductionManager();
    StageRoduzCore *core = getStageCore();
    // No waypoint lines are drawn while outlines are hidden or during the stage core's actor pass.
    if ((manager && manager->outlinesHidden()) || (core && core->actorPass))
        return;
    std::vector<WaypointIcon *> waypoints = waypointChildren(*this);
    if (waypoints.empty())
        return;
    dc.selectPen(platform::Pen{platform::PenStyle::Dot, 1, 0});
    // With the Not raster op, the dotted lines invert what lies under them, so they show on any
    // background.
    const platform::RasterOp savedOp = dc.setRasterOp(platform::RasterOp::Not);
    const Point savedPosition = dc.currentPosition();
    for (WaypointIcon *waypoint : waypoints) {
        PathScript *script = waypoint->getScript();
        Point from;
        // A line starts at the centre of the previous step's waypoint, or, for the first step, at
        // the centre of the target actor.
        auto *previous = dynamic_cast<PathScript *>(script->getPrevious());
        if (previous) {
            int16_t x = 0, y = 0, w = 0, h = 0;
            previous->getWaypoint(x, y);
            previous->getWaypointSize(w, h);
            from = centreOf(x, y, w, h);
        } else if (Actor *target = script->getTarget()) {
            int16_t x = 0, y = 0, w = 0, h = 0;
            target->getPosition(x, y);
            target->getSize(w, h);
            from = centreOf(x, y, w, h);
        }
        int16_t x = 0, y = 0, w = 0, h = 0;
        script->getWaypoint(x, y);
        script->getWaypointSize(w, h);
        // For example, a waypoint at 100,40 sized 20x10 gives the centre 110,45.
        const Point to = centreOf(x, y, w, h);
        dc.moveTo(from.x, from.y);
        dc.lineTo(to.x, to.y);
    }
    // The pen position, raster op and pen are restored after all the lines are drawn.
    dc.moveTo(savedPosition.x, savedPosition.y);
    dc.setRasterOp(savedOp);
    dc.restorePen();
}

// ----- notices -----

void ActorIcon::update(UpdateData *data) {
    Subject *about = data->getSubject();
    const int kind = data->getKind();
    Actor *actor = getActor();
    ProductionManager *manager = getProductionManager();
    // A change of this actor rereads the rectangle and sends each waypoint icon a change notice
    // about its own script, so the waypoints follow.
    if (kind == UpdateData::kChanged && actor && about == actor) {
        const Rect before = rect;
        rect = actor->getBounds(true);
        for (WaypointIcon *waypoint : waypointChildren(*this)) {
            UpdateData notice(waypoint->getScript(), UpdateData::kChanged);
            waypoint->update(&notice);
        }
        // An actor that grew out of the page (a longer text, a larger font) widens the
        // scrollable drawing: the scroll range follows.
        if (roduz && rect != before)
            roduz->updateView();
        invalidate();
        // An actor that has become hidden clears the core's whole selection.
        if (roduz && !actor->isVisible())
            roduz->selection.deselectAll();
        if (manager)
            manager->setStatusText(actor->getDescription());
        invalidate();
    }
    if (kind == UpdateData::kMemberRemoving && roduz) {
        // A member being removed has its icon found by subject and removed; the loop runs backward
        // and checks its bound because removeIcon shrinks the child vector.
        for (size_t i = childCount(); i-- > 0;) {
            if (!childIcons || i >= childIcons->size())
                continue;
            auto *member = dynamic_cast<ActorIcon *>((*childIcons)[i]);
            if (member && member->getSubject() == about)
                roduz->removeIcon(member);
        }
    }
    if (auto *path = dynamic_cast<PathScript *>(about)) {
        if (kind == UpdateData::kMemberRemoving) {
            for (WaypointIcon *waypoint : waypointChildren(*this)) {
                if (waypoint->getSubject() != path)
                    continue;
                waypoint->invalidate();
                if (roduz)
                    roduz->removeIcon(waypoint);
                break;
            }
            // Removing a step replays the actor, so the stage shows it without that step.
            reapplyScripts();
        } else if (kind == UpdateData::kMemberAdded) {
            if (path->getTarget() && getStageCore())
                addChild(new WaypointIcon(getStageCore(), path, this), true, -1);
            reapplyScripts();
            invalidate();
        } else if (roduz) {
            roduz->messageBox("Failed to create waypoint icon", "", messagebox::kOk);
        }
    }
    // Last: kind 1 removes (deletes) this icon.
    IconGroupObserver::update(data);
}

// ----- menu and commands -----

int ActorIcon::addMenuItems(PlatformMenu &menu) {
    // The submenus are kept in subMenus so they live as long as the menu that points at them; the
    // old ones are dropped first.
    subMenus.clear();
    menu.appendSeparator();
    menu.append("Name...", kNameId);
    menu.append("Stage Manager...", kStageManagerId);
    menu.appendSeparator();
    auto ordering = std::make_unique<PlatformMenu>();
    ordering->append("Bring to front", kBringToFrontId);
    ordering->append("Send to back", kSendToBackId);
    ordering->append("Bring up one level", kBringForwardId);
    ordering->append("Send down one level", kSendBackwardId);
    menu.appendSubMenu("Ordering", ordering.get(), 0, nullptr);
    subMenus.push_back(std::move(ordering));
    if (offersClickAction()) {
        auto click = std::make_unique<PlatformMenu>();
        Actor *actor = getActor();
        AbstractScript *script = actor ? actor->firstScript(TriggerEvent::MouseClicked) : nullptr;
        // With a mouse-click action already set, the submenu names it greyed out and offers Edit
        // and Remove; without one, it offers the two kinds of link.
        if (script) {
            click->append(script->getDescription(), 0, kGrayed);
            click->appendSeparator();
            click->append("Edit...", kEditClickActionId);
            click->append("Remove", kRemoveClickActionId);
        } else {
            click->append("URL Link...", kUrlLinkId);
            click->append("Scene Link...", kSceneLinkId);
        }
        menu.appendSubMenu("Mouse clicked action", click.get(), 0, nullptr);
        subMenus.push_back(std::move(click));
    }
    // Only where an effect can be given (an effect actor offers its own effects' removal).
    if (offersEffects(getActor())) {
        // Effect entries are built for the values 0 and 2, the same two values doCommand passes to
        // executeEffectCommand.
        buildEffectMenu(menu, getActor(), 0, subMenus);
        buildEffectMenu(menu, getActor(), 2, subMenus);
    }
    menu.appendSeparator();
    menu.append("Delete Actor...", kDeleteActorId);
    return 1;
}

namespace {

// The intensity prompt of the actor's own menu: 0.
int promptStartIntensity(HvRoduzCore *core, Actor *actor) {
    // Intensity is stored times 100: a stored 5000 shows as 50, and entering 75 stores 7500; the
    // division truncates, so a stored 5050 also shows as 50.
    int32_t value = actor->getInitialIntensity() / 100;
    if (stagePrompts().inputNumber(core, "Start Intensity", "Enter initial intensity (0-100%):", 0,
                                   100, value)) {
        actor->setInitialIntensity(int16_t(value * 100));
        actor->changed();
        // The replay lets the stage show the new intensity at the current time.
        replayToCurrentTime(actor);
    }
    return Icon::kCommandDone;
}

} // namespace

void replayToCurrentTime(Actor *actor) {
    // Without a production manager, the actor stays in its reset state.
    actor->resetPlayState();
    if (ProductionManager *manager = getProductionManager())
        actor->advanceTo(manager->getCurrentTime());
}

int editInitialJitter(HvRoduzCore *core, Actor *actor) {
    // No actor, or a cancelled prompt, answers kCommandNotHandled; the prompt limits the value to
    // 0-100, which fits the uint8_t.
    if (!actor)
        return Icon::kCommandNotHandled;
    int32_t value = actor->getInitialJitter();
    if (!stagePrompts().inputNumber(core, "Jitter",
                                    "Enter magnitude of jitter (0-100% of height):", 0, 100, value))
        return Icon::kCommandNotHandled;
    actor->setInitialJitter(uint8_t(value));
    actor->changed();
    return Icon::kCommandChanged;
}

int ActorIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    Actor *actor = getActor();
    ProductionManager *manager = getProductionManager();
    StageRoduzCore *stage = getStageCore();
    // A null actor answers done and runs nothing.
    if (!actor)
        return kCommandDone;
    // Effect commands first, for whichever phase the id belongs to; a change may have taken
    // this icon away, so nothing of it is used then.
    int effectResult = executeEffectCommand(core, commandId, actor, 0);
    if (effectResult == 0)
        effectResult = executeEffectCommand(core, commandId, actor, 2);
    if (effectResult != 0)
        return effectResult;
    switch (commandId) {
    case kInitialIntensityId:
        return promptStartIntensity(core, actor);
    case kInitialJitterId:
        editInitialJitter(core, actor);
        return kCommandDone;
    case kAddWaypointId:
        // Add waypoint is handed to the start-point icon, and only when that icon is the only
        // child.
        if (childCount() == 1 && dynamic_cast<StartPointIcon *>((*childIcons)[0]))
            (*childIcons)[0]->doCommand(core, kAddWaypointId);
        return kCommandDone;
    case kStageManagerId:
        if (manager)
            manager->showStageManager();
        return kCommandDone;
    case kDeleteActorId: {
        // The core passed in is used first, and the icon's own core otherwise.
        HvRoduzCore *owner = core ? core : roduz;
        if (!owner)
            return kCommandNotHandled;
        const int answer = owner->messageBox("Delete this actor?", "Kivo",
                                             messagebox::kOkCancel | messagebox::kIconQuestion |
                                                 messagebox::kTaskModal | messagebox::kTopmost);
        if (answer != messagebox::kAnswerOk)
            return kCommandNotHandled;
        // The extent is taken before the deletion, so the view is refreshed only if the drawing's
        // size changed.
        const platform::Size before = owner->getExtent();
        // Deleting the actor deletes this icon through its notices: nothing of `this` is used
        // after the call.
        if (ActorContainer *container = actor->getContainer())
            container->deleteChild(actor);
        // The steps of other actors that moved it went with it: the scene plays without them.
        replayEditedScene();
        if (owner->getExtent() != before)
            owner->updateView();
        // kCommandIconGone tells callers, ActorGroupIcon::doCommand among them, not to use the
        // icon any more.
        return kCommandIconGone;
    }
    case kUrlLinkId:
        if (manager)
            manager->createLinkAction(actor, false);
        return kCommandDone;
    case kSceneLinkId:
        if (manager)
            manager->createLinkAction(actor, true);
        return kCommandDone;
    case kEditClickActionId:
        if (manager)
            manager->editClickAction(actor);
        return kCommandDone;
    case kRemoveClickActionId:
        if (manager)
            manager->removeClickAction(actor);
        return kCommandDone;
    case kBringToFrontId:
        if (stage)
            stage->bringToFront();
        return kCommandDone;
    case kSendToBackId:
        if (stage)
            stage->sendToBack();
        return kCommandDone;
    case kBringForwardId:
        if (stage)
            stage->bringForward();
        return kCommandDone;
    case kSendBackwardId:
        if (stage)
            stage->sendBackward();
        return kCommandDone;
    case kNameId: {
        std::string name = actor->getName();
        if (stagePrompts().inputString(core, "Specify actor name", "Name of actor", name,
                                       kMaxNameLength))
            actor->setName(name.substr(0, kMaxNameLength));
        return kCommandDone;
    }
    default:
        return kCommandDone;
    }
}

// ----- the name of an element without an icon -----

void drawActorName(Scene *scene, platform::Canvas &dc, const Rect &r) {
    // With no scene or no interface font, nothing is drawn.
    if (!scene)
        return;
    const std::shared_ptr<const platform::Font> font = interfaceFont();
    if (!font)
        return;
    const platform::BackgroundMode savedMode =
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    const uint32_t savedText = dc.setTextColor(0);
    // The text is centred vertically: in a rectangle 20 high, a font 14 high is drawn 3 below the
    // top.
    dc.textOut(r.left, r.top + (r.height() - font->metrics().height) / 2, scene->getSceneName(),
               *font);
    dc.setTextColor(savedText);
    dc.setBackgroundMode(savedMode);
}

// ----- finding an actor's icon -----

void ActorIconGroupFinder::visit(IObserver *observer) {
    // Stops at the first ActorIcon among the actor's observers; later visits return at once.
    if (found)
        return;
    if (auto *group = dynamic_cast<IconGroupObserver *>(observer)) {
        if (auto *icon = dynamic_cast<ActorIcon *>(group)) {
            found = icon;
            setDone(true);
        }
    }
}

ActorIcon *findActorIconGroup(Actor *actor) {
    // A null actor, or one with no ActorIcon observing it, gives null.
    if (!actor)
        return nullptr;
    ActorIconGroupFinder finder;
    actor->visitObservers(finder);
    return finder.found;
}
