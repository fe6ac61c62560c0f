#include "document/production/ReadObjectTracker.h"

#include "document/effects/SingleOwner.h"
#include "document/elements/DesignElement.h"
#include "document/elements/Layer.h"
#include "document/files/EmptyRecord.h"
#include "document/menus/MenuActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/AbstractScript.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/scripts/TargetedScript.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "model/Subject.h"
#include "model/UpdateData.h"

#include <algorithm>
#include <map>
#include <set>

namespace {
ReadObjectTracker *activeTracker = nullptr;
// The tracker whose make is running. A tracker made while another one lived has that one's make
// as its previous factory: the nested call belongs to the next tracker out.
ReadObjectTracker *makingTracker = nullptr;
} // namespace

Pobject *ReadObjectTracker::make(int16_t classId, ObjInputStream &in) {
    ReadObjectTracker *tracker = makingTracker ? makingTracker->previousTracker : activeTracker;
    if (!tracker)
        return nullptr;
    Pobject *object = nullptr;
    {
        struct Making {
            ReadObjectTracker *before;
            ~Making() { makingTracker = before; }
        } making{makingTracker};
        makingTracker = tracker;
        object = tracker->previousFactory ? tracker->previousFactory(classId, in) : nullptr;
    }
    if (!object)
        return nullptr;
    auto *subject = dynamic_cast<Subject *>(object);
    tracker->latest.set(object, tracker->made.size());
    tracker->made.push_back(object);
    tracker->subjects.push_back(subject);
    tracker->goneAt.push_back(false);
    if (subject)
        subject->attach(tracker);
    return object;
}

size_t ReadObjectTracker::AddressIndex::slotOf(const void *address) const {
    // Objects are at least 16 bytes apart; Fibonacci hashing spreads the rest over the table.
    const auto key = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(address) >> 4);
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & (slots.size() - 1);
}

void ReadObjectTracker::AddressIndex::set(const void *address, size_t entry) {
    if (2 * (used + 1) > slots.size()) {
        std::vector<Slot> old = std::move(slots);
        slots.assign(std::max<size_t>(64, old.size() * 2), Slot());
        used = 0;
        for (const Slot &slot : old) {
            if (slot.address)
                set(slot.address, slot.entry);
        }
    }
    for (size_t i = slotOf(address);; i = (i + 1) & (slots.size() - 1)) {
        Slot &slot = slots[i];
        if (slot.address == address) {
            slot.entry = entry;
            return;
        }
        if (!slot.address) {
            slot = {address, entry};
            ++used;
            return;
        }
    }
}

size_t ReadObjectTracker::AddressIndex::find(const void *address) const {
    if (slots.empty() || !address)
        return kNoEntry;
    for (size_t i = slotOf(address);; i = (i + 1) & (slots.size() - 1)) {
        const Slot &slot = slots[i];
        if (slot.address == address)
            return slot.entry;
        if (!slot.address)
            return kNoEntry;
    }
}

void ReadObjectTracker::AddressIndex::clear() {
    slots.clear();
    used = 0;
}

ReadObjectTracker::ReadObjectTracker()
    : previousTracker(activeTracker), previousFactory(getModelObjectFactory()) {
    activeTracker = this;
    setModelObjectFactory(&ReadObjectTracker::make);
}

ReadObjectTracker::~ReadObjectTracker() {
    for (size_t i = 0; i < made.size(); ++i) {
        if (subjects[i] && !goneAt[i])
            subjects[i]->detach(this);
    }
    setModelObjectFactory(previousFactory);
    activeTracker = previousTracker;
}

bool ReadObjectTracker::isGone(const Pobject *object) const {
    const size_t entry = latest.find(object);
    return entry != kNoEntry && goneAt[entry];
}

bool ReadObjectTracker::markGone(const Pobject *object) {
    // The one going away is the newest object at its address: older ones there ended before it
    // was made.
    const size_t entry = latest.find(object);
    if (entry == kNoEntry || goneAt[entry])
        return false;
    goneAt[entry] = true;
    return true;
}

void ReadObjectTracker::objectFreed(const Pobject *object) {
    for (ReadObjectTracker *tracker = activeTracker; tracker; tracker = tracker->previousTracker)
        tracker->markGone(object);
}

void ReadObjectTracker::update(UpdateData *data) {
    if (data->getKind() != UpdateData::kGoingAway)
        return;
    Subject *subject = data->getSubject();
    if (markGone(static_cast<const Pobject *>(subject)))
        subject->detach(this);
}

bool ReadObjectTracker::isOwnedByLiving(const Pobject *object) const {
    auto alive = [this](const Pobject *owner) { return owner && !isGone(owner); };
    auto lists = [](const auto &list, const void *member) {
        return std::find(list.begin(), list.end(), member) != list.end();
    };
    if (auto *scene = dynamic_cast<const Scene *>(object)) {
        const Production *production = scene->getOwningProduction();
        return alive(production) && lists(production->getScenes(), scene);
    }
    if (auto *actor = dynamic_cast<const Actor *>(object)) {
        // The inner text of a multi-line text actor is in no container: its actor ends it.
        if (auto *text = dynamic_cast<const TextActor *>(actor)) {
            const MultiLineTextActor *holder = text->getInnerOwner();
            if (alive(holder) && holder->getInnerText() == text)
                return true;
        }
        const ActorContainer *container = actor->getContainer();
        if (alive(container) && container->ownsChild(actor))
            return true;
        // A common layer that no scene holds is its production's.
        for (size_t i = 0; i < made.size(); ++i) {
            auto *production = goneAt[i] ? nullptr : dynamic_cast<const Production *>(subjects[i]);
            if (production && (production->getForegroundLayer() == actor ||
                               production->getBackgroundLayer() == actor))
                return true;
        }
        return false;
    }
    if (auto *trigger = dynamic_cast<const ScriptTrigger *>(object)) {
        const DesignElement *owner = trigger->getOwner();
        return alive(owner) && lists(owner->getTriggers(), trigger);
    }
    if (auto *script = dynamic_cast<const AbstractScript *>(object)) {
        // A script on a track goes with the track's trigger.
        if (script->getTrack())
            return true;
        // A menu item's link goes with its menu.
        if (auto *menu = dynamic_cast<const MenuActor *>(script->getOwner()))
            return alive(menu) && menu->keepsLink(script);
        auto *scene = dynamic_cast<const Scene *>(script->getOwner());
        return alive(scene) && scene->getEndAction() == script;
    }
    return false;
}

void ReadObjectTracker::deleteUnclaimedParts() {
    for (size_t i = 0; i < made.size(); ++i) {
        if (subjects[i] || goneAt[i])
            continue;
        auto *part = dynamic_cast<SingleOwner *>(made[i]);
        if (part && !part->isClaimed())
            delete made[i]; // tells objectFreed
    }
}

void ReadObjectTracker::disposeAll() {
    deleteUnclaimedParts();
    // Ownership first. A layer that several scenes list (a common layer) stays with the first of
    // them, the scene whose record made it, so that it is ended after its owner and only once;
    // a production lets that scene end a common layer it holds.
    std::map<Layer *, Scene *> keeper;
    std::map<Scene *, std::vector<Layer *>> released;
    for (size_t i = 0; i < made.size(); ++i) {
        auto *scene = goneAt[i] ? nullptr : dynamic_cast<Scene *>(subjects[i]);
        if (!scene)
            continue;
        for (Actor *child : scene->getChildren()) {
            auto *layer = dynamic_cast<Layer *>(child);
            if (!layer)
                continue;
            auto found = keeper.emplace(layer, scene);
            if (!found.second)
                released[scene].push_back(layer);
        }
    }
    for (auto &entry : released)
        entry.first->releaseLayers(entry.second);
    for (auto &entry : keeper)
        entry.first->setContainer(entry.second);
    for (size_t i = 0; i < made.size(); ++i) {
        if (auto *scene = goneAt[i] ? nullptr : dynamic_cast<Scene *>(subjects[i]))
            scene->releaseLayers({});
    }
    std::set<const Layer *> claimed;
    for (size_t i = 0; i < made.size(); ++i) {
        if (goneAt[i])
            continue;
        if (auto *production = dynamic_cast<Production *>(subjects[i]))
            production->releaseLayersHeldElsewhere(claimed);
    }

    // Objects that are not subjects cannot report their end: a track is ended by the trigger
    // that lists it and an empty record by nobody, so unlisted ones are deleted here. Other
    // kinds are left alone.
    std::set<const Pobject *> listedGroups;
    for (size_t i = 0; i < made.size(); ++i) {
        if (goneAt[i])
            continue;
        if (auto *trigger = dynamic_cast<ScriptTrigger *>(subjects[i]))
            listedGroups.insert(trigger->getGroups().begin(), trigger->getGroups().end());
    }
    for (size_t i = 0; i < made.size(); ++i) {
        if (subjects[i] || goneAt[i])
            continue;
        Pobject *object = made[i];
        const bool strayGroup = dynamic_cast<ScriptGroup *>(object) && !listedGroups.count(object);
        if (strayGroup)
            static_cast<ScriptGroup *>(object)->releaseScripts();
        if (strayGroup || dynamic_cast<EmptyRecord *>(object))
            delete object;
    }
    // Only what no living owner holds is ended: its owner ends the rest. An owner may have been
    // made after what it owns (a record listing one read earlier), so rounds go on until
    // nothing is left; ownership is a forest, so each round ends at least one root.
    for (bool ended = true; ended;) {
        ended = false;
        for (size_t i = 0; i < made.size(); ++i) {
            if (subjects[i] && !goneAt[i] && !isOwnedByLiving(made[i])) {
                subjects[i]->destroy();
                ended = true;
            }
        }
    }
    for (size_t i = 0; i < made.size(); ++i) {
        if (subjects[i] && !goneAt[i])
            subjects[i]->destroy();
    }
    made.clear();
    subjects.clear();
    goneAt.clear();
    latest.clear();
}
