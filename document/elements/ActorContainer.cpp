#include "document/elements/ActorContainer.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/Layer.h"
#include "document/paths/PathScript.h"
#include "document/paths/PathSteps.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/ModelVisitor.h"
#include "model/UpdateData.h"
#include "platform/MessageService.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"
#include "trov/TypeCast.h"

#include <algorithm>
#include <vector>

namespace {

// Format version from which the container's record holds its children (older scenes read
// their actors themselves).
constexpr uint16_t kVersionWithChildren = 34;

constexpr const char *kDetachQuestion =
    "One or more actions uses this actor.\nThese actions will be detached from this actor.\n"
    "Proceed?";
constexpr const char *kDetachCaption = "Delete Actor";

// Dropping the undo history: the next use of the change manager makes a new, empty one.
void dropUndoHistory() { ChangeManager::dropHistory(); }

// Scripts left in the production that target a member of a container about to be destroyed
// would keep a dead target: they let go of it, as they do of the container itself.
void detachScriptsUsingMembers(Production &production, const ActorContainer &container) {
    for (Actor *member : container.getChildren()) {
        production.hasScriptUsing(member, true, true);
        if (auto *inner = dynamic_cast<ActorContainer *>(member))
            detachScriptsUsingMembers(production, *inner);
    }
}

// Waypoints are relative to their target's container like the target's own position: when
// the container's origin moves, they move back by the same amount so that the paths stay
// where they are on the stage.
void shiftChildWaypoints(ActorContainer &container, int32_t shiftX, int32_t shiftY) {
    for (PathScript *path : container.childPaths()) {
        int16_t wx = 0;
        int16_t wy = 0;
        path->getWaypoint(wx, wy);
        path->setWaypoint(wx + shiftX, wy + shiftY, PathScript::kSetQuietly);
    }
}

} // namespace

ActorContainer::ActorContainer(int16_t x, int16_t y, int16_t width, int16_t height)
    : Actor(x, y, width, height) {}

ActorContainer::ActorContainer(const ActorContainer &other) : Actor(other) { copyChildren(other); }

ActorContainer::ActorContainer(ObjInputStream &in) : Actor(in) {}

ActorContainer::~ActorContainer() { destroyChildren(); }

// Scripts targeting the children may belong to any element of the tree above the container
// or, in a production, to any element of it.
std::vector<PathScript *> ActorContainer::childPaths() { return pathStepsOf(children); }

void ActorContainer::destroyChildren() {
    // Each child is taken off the list before it ends, so an observer that looks at the
    // container while a child goes away never finds a dead child listed.
    while (!children.empty()) {
        Actor *child = children.front();
        children.erase(children.begin());
        child->destroy();
    }
}

bool ActorContainer::moveChild(Actor *actor, uint32_t index) {
    auto it = std::find(children.begin(), children.end(), actor);
    if (it == children.end())
        return false;
    children.erase(it);
    children.insert(children.begin() + std::min<size_t>(index, children.size()), actor);
    return true;
}

void ActorContainer::releaseChildren() { children.clear(); }

bool ActorContainer::releaseChild(Actor *actor) {
    auto it = std::find(children.begin(), children.end(), actor);
    if (it == children.end())
        return false;
    children.erase(it);
    actor->setContainer(nullptr);
    return true;
}

bool ActorContainer::ownsChild(const Actor *actor) const {
    return std::find(children.begin(), children.end(), actor) != children.end();
}

bool ActorContainer::adoptReadChild(Actor *actor) {
    if (!actor || actor == this)
        return false;
    // A scene is held by its production alone, never by a container.
    if (fastCast<Scene>(actor))
        return false;
    // A container whose child list is being read becomes an ancestor of what that list holds:
    // adopting it now would close a cycle once the list is read.
    auto *asContainer = fastCast<ActorContainer>(actor);
    if (asContainer && asContainer->readingChildren)
        return false;
    // Nor may an actor become a member of its own member. The containers above this one form
    // a chain (adoptions keep the graph a tree), so the walk ends.
    for (ActorContainer *above = getContainer(); above; above = above->getContainer()) {
        if (above == actor)
            return false;
    }
    // Listed twice: an actor this list holds names this container as its own, unless it is a
    // common layer that a later scene adopted too; only those are looked for in the list.
    ActorContainer *owner = actor->getContainer();
    if ((owner == this || (owner && fastCast<Layer>(actor))) &&
        std::find(children.begin(), children.end(), actor) != children.end())
        return false;
    // A common layer is shared by the scenes that show it; any other actor, and a layer listed
    // by anything but scenes, has one owner (a second owner would end it twice).
    if (owner) {
        const bool sharedLayer =
            fastCast<Layer>(actor) && fastCast<Scene>(this) && fastCast<Scene>(owner);
        if (!sharedLayer)
            return false;
    }
    children.push_back(actor);
    actor->setContainer(this);
    return true;
}

bool ActorContainer::readChild(ObjInputStream &in) {
    // Set for the whole nested read, so no record inside it can list this container.
    struct ReadingScope {
        explicit ReadingScope(bool &flag) : flag(flag), before(flag) { flag = true; }
        ~ReadingScope() { flag = before; }
        bool &flag;
        bool before;
    } reading(readingChildren);
    Actor *child = nullptr;
    in >> child;
    // An actor whose own record is still open encloses this list: adopting it closes a cycle.
    if (child && in.isBeingRead(child))
        return false;
    return !child || adoptReadChild(child);
}

// Record of an actor container (after the actor's part):
//   children                   uint16 count + Actor records or refs; since 34
// Entries that are null, not actors, or would be owned twice are dropped when read.
void ActorContainer::write(ObjOutputStream &out) const {
    Actor::write(out);
    if (children.size() > 0xFFFF)
        throw TrovException("ActorContainer: children: more than 65535 children");
    out << static_cast<uint16_t>(children.size());
    for (Actor *child : children)
        out << child;
}

void ActorContainer::read(ObjInputStream &in) {
    Actor::read(in);
    destroyChildren();
    boundsHoldCount = 0;
    if (in.getVersion() < kVersionWithChildren)
        return;
    uint16_t count = 0;
    in >> count;
    for (uint16_t i = 0; i < count; ++i)
        readChild(in);
}

void ActorContainer::resetPlayState() {
    Actor::resetPlayState();
    for (Actor *child : children)
        child->resetPlayState();
}

bool ActorContainer::accept(ModelVisitor &visitor) {
    if (Actor::accept(visitor))
        return true;
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->accept(visitor))
            return true;
    }
    return visitor.isDone();
}

void ActorContainer::activateTrigger(TriggerEvent event) {
    Actor::activateTrigger(event);
    for (Actor *child : children)
        child->activateTrigger(event);
}

void ActorContainer::relinkScripts() {
    Actor::relinkScripts();
    for (Actor *child : children)
        child->relinkScripts();
}

void ActorContainer::deleteAllScripts() {
    for (Actor *child : children)
        child->deleteAllScripts();
    Actor::deleteAllScripts();
}

void ActorContainer::setVisible(bool on) {
    Actor::setVisible(on);
    for (Actor *child : children)
        child->setVisible(on);
    changed();
}

void ActorContainer::setLocked(bool on) {
    Actor::setLocked(on);
    for (Actor *child : children)
        child->setLocked(on);
}

void ActorContainer::setColor(uint32_t color) {
    for (Actor *child : children)
        child->setColor(color);
}

bool ActorContainer::hasScriptUsing(Actor *actor, bool excludeSelf, bool detach) {
    bool found = Actor::hasScriptUsing(actor, excludeSelf, detach);
    for (size_t i = 0; i < children.size() && !found; ++i)
        found = children[i]->hasScriptUsing(actor, excludeSelf, detach);
    return found;
}

void ActorContainer::advanceTo(int32_t timeMs) {
    Actor::advanceTo(timeMs);
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->advanceTo(timeMs);
}

bool ActorContainer::containsActor(Actor *actor, uint32_t *index) {
    if (actor && actor->isSame(this)) {
        if (index)
            *index = 0;
        return true;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->containsActor(actor, nullptr)) {
            if (index)
                *index = static_cast<uint32_t>(i);
            return true;
        }
    }
    return false;
}

void ActorContainer::copyChildren(const ActorContainer &other) {
    children.clear();
    boundsHoldCount = 0;
    // The clones' positions are relative to the source's origin, which this copy shares until
    // a refit moves it: one refit after the last clone keeps every child in place.
    holdBoundsUpdate(true);
    for (Actor *child : other.children) {
        if (Actor *copy = child->clone())
            appendChild(copy);
    }
    holdBoundsUpdate(false);
}

void ActorContainer::holdBoundsUpdate(bool begin) {
    if (begin) {
        ++boundsHoldCount;
        return;
    }
    if (boundsHoldCount > 0)
        --boundsHoldCount;
    // A kind whose rectangle does not follow its children (a layer, a scene) keeps it.
    if (boundsHoldCount == 0 && boundsFollowChildren())
        fitBoundsToChildren();
}

void ActorContainer::insertChild(Actor *actor, uint32_t index) {
    if (!actor)
        return;
    const size_t position = index <= children.size() ? index : children.size();
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(position), actor);
    actor->setContainer(this);
    actor->setLocked(isLocked());
    if (boundsFollowChildren() && boundsHoldCount == 0)
        fitBoundsToChildren();
    UpdateData data(actor, UpdateData::kMemberAdded);
    notify(&data);
    // What the scene runs may have changed: it is played again before it is next shown.
    markSceneReplay();
}

void ActorContainer::appendChild(Actor *actor) {
    insertChild(actor, static_cast<uint32_t>(children.size()));
}

bool ActorContainer::removeChild(Actor *actor, bool ask) {
    auto listed = std::find(children.begin(), children.end(), actor);
    if (!actor || listed == children.end())
        return false;

    ProductionManager *manager = getProductionManager();
    Production *production = manager ? manager->getProduction() : nullptr;
    if (ask && production && production->hasScriptUsing(actor, true, false)) {
        const platform::MessageResult answer =
            platform::showMessage(kDetachQuestion, kDetachCaption, platform::MessageIcon::Question,
                                  platform::MessageButtons::OkCancel, platform::MessageResult::Ok);
        if (answer != platform::MessageResult::Ok)
            return false;
    }
    if (production)
        production->hasScriptUsing(actor, true, true);
    return takeOutChild(actor);
}

bool ActorContainer::takeOutChild(Actor *actor) {
    auto listed = std::find(children.begin(), children.end(), actor);
    if (!actor || listed == children.end())
        return false;

    UpdateData data(actor, UpdateData::kMemberRemoving);
    notify(&data);

    // Absolute, so the actor keeps its place on the stage when put into another container.
    int16_t actorX = 0;
    int16_t actorY = 0;
    actor->getPosition(actorX, actorY);
    int16_t originX = 0;
    int16_t originY = 0;
    getAbsolutePosition(originX, originY);
    actor->setPosition(actorX + originX, actorY + originY, kSetQuietly);

    // Observers may have changed the list while they were told.
    listed = std::find(children.begin(), children.end(), actor);
    if (listed != children.end())
        children.erase(listed);
    dropUndoHistory();
    actor->setContainer(nullptr);
    // The steps of the actor's scripts no longer run here, nor those that aimed at its members
    // from elsewhere (deleting): the scene is played again before it is next shown.
    markSceneReplay();
    return true;
}

bool ActorContainer::deleteChild(Actor *actor) {
    if (!actor)
        return false;
    UpdateData data(actor, UpdateData::kGoingAway);
    actor->notify(&data);
    if (!removeChild(actor, false))
        return false;
    ProductionManager *manager = getProductionManager();
    Production *production = manager ? manager->getProduction() : nullptr;
    auto *members = dynamic_cast<ActorContainer *>(actor);
    if (production && members)
        detachScriptsUsingMembers(*production, *members);
    actor->deleteAllScripts();
    actor->destroy();
    return true;
}

bool ActorContainer::fitBoundsToChildren() {
    const ModelRect before = getBounds(false);
    ModelRect area;
    for (Actor *child : children) {
        ModelRect rect = child->getBounds(false);
        rect.left += x;
        rect.top += y;
        rect.right += x;
        rect.bottom += y;
        if (area.width() == 0 || area.height() == 0) {
            area = rect;
        } else {
            area.left = std::min(area.left, rect.left);
            area.top = std::min(area.top, rect.top);
            area.right = std::max(area.right, rect.right);
            area.bottom = std::max(area.bottom, rect.bottom);
        }
    }
    const int16_t newX = static_cast<int16_t>(area.left);
    const int16_t newY = static_cast<int16_t>(area.top);
    // The children's positions are relative to the origin: they move back by the origin's
    // change, so that none of them moves on the stage.
    const int32_t shiftX = x - newX;
    const int32_t shiftY = y - newY;
    if (shiftX != 0 || shiftY != 0) {
        for (Actor *child : children) {
            int16_t childX = 0;
            int16_t childY = 0;
            child->getPosition(childX, childY);
            child->setPosition(childX + shiftX, childY + shiftY, kSetQuietly);
            child->moveCurrentPosition(static_cast<float>(shiftX), static_cast<float>(shiftY));
        }
        shiftChildWaypoints(*this, shiftX, shiftY);
    }
    x = newX;
    y = newY;
    width = static_cast<int16_t>(area.width());
    height = static_cast<int16_t>(area.height());
    currentX = x;
    currentY = y;
    currentWidth = width;
    currentHeight = height;
    return getBounds(false) != before;
}

bool ActorContainer::boundsFollowChildren() { return false; }
