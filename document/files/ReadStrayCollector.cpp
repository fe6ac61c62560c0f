#include "document/files/ReadStrayCollector.h"

#include "document/effects/EffectScript.h"
#include "document/elements/Actor.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/DesignElement.h"
#include "document/files/EmptyRecord.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/production/Production.h"
#include "document/production/ReadObjectTracker.h"
#include "document/production/Scene.h"
#include "document/scripts/AbstractScript.h"
#include "document/scripts/ModelVisitor.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/scripts/TargetedScript.h"
#include "document/texts/MultiLineTextActor.h"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <vector>

namespace {

// Everything the production holds: its elements with their triggers, tracks and scripts, the
// scenes' end actions and the menus' links. Objects the read made are marked by their entry in
// the tracker (no block per object); others, if any, are kept aside.
class HeldObjects : public ModelVisitor {
public:
    explicit HeldObjects(const ReadObjectTracker &tracker)
        : tracker(tracker), heldEntries(tracker.objects().size(), false) {}

    void visitElement(DesignElement *element) override {
        hold(element);
        if (auto *scene = dynamic_cast<Scene *>(element)) {
            if (scene->getEndAction())
                hold(scene->getEndAction());
        }
        if (auto *menu = dynamic_cast<MenuActor *>(element))
            holdMenuParts(*menu);
    }
    void visitTrigger(ScriptTrigger *trigger) override { hold(trigger); }
    void visitGroup(ScriptGroup *group) override { hold(group); }
    void visitScript(AbstractScript *script) override { hold(script); }

    bool holds(const Pobject *object) const {
        const size_t entry = tracker.newestEntry(object);
        return entry != ReadObjectTracker::kNoEntry ? bool(heldEntries[entry])
                                                    : others.count(object) != 0;
    }
    // The same for an entry of the tracker that is the newest at its address.
    bool holdsEntry(size_t entry) const { return heldEntries[entry]; }

private:
    void hold(const Pobject *object) {
        const size_t entry = tracker.newestEntry(object);
        if (entry != ReadObjectTracker::kNoEntry)
            heldEntries[entry] = true;
        else
            others.insert(object);
    }

    // The items' links, which no trigger lists, and an old menu's description box, which joins
    // the menu's container only when the design is relinked.
    void holdMenuParts(MenuActor &menu) {
        for (MenuItem *item : menu.items) {
            if (item->getLink())
                hold(item->getLink());
        }
        MultiLineTextActor *box = menu.getDescriptionText();
        if (box && menu.descriptionTextMoved && !box->getContainer() && !holds(box))
            box->accept(*this);
    }

    const ReadObjectTracker &tracker;
    std::vector<bool> heldEntries;
    std::unordered_set<const Pobject *> others;
};

// The kinds whose owners this walk knows; strays of other kinds are left alone.
bool isKnownKind(const Pobject *object) {
    return dynamic_cast<const DesignElement *>(object) ||
           dynamic_cast<const ScriptTrigger *>(object) ||
           dynamic_cast<const AbstractScript *>(object);
}

} // namespace

namespace {

// The walk shared by both reads: `held` lists what the read's roots hold, `dependsOnStray` tells
// whether the roots depend on something outside them, and `letGo` makes the roots' scripts let
// go of a stray actor before it ends.
bool collectStrays(ReadObjectTracker &tracker, const std::function<void(HeldObjects &)> &hold,
                   const std::function<bool()> &dependsOnStray,
                   const std::function<void(Actor *)> &letGo) {
    // Effect phases that no effect actor confirmed keep their times fixed from now on, while
    // every anchor they lean on is still there; then the effect parts nobody claimed go.
    for (Pobject *object : tracker.objects()) {
        auto *phase = tracker.isGone(object) ? nullptr : dynamic_cast<EffectScript *>(object);
        if (phase && !phase->getEffectActor())
            phase->resolveReferences();
    }
    tracker.deleteUnclaimedParts();
    HeldObjects held(tracker);
    hold(held);

    // Each living object once, at the first entry made at its address.
    const std::vector<Pobject *> &objects = tracker.objects();
    std::vector<bool> seen(objects.size(), false);
    std::vector<Pobject *> strays;
    for (Pobject *object : objects) {
        const size_t newest = tracker.newestEntry(object);
        if (tracker.entryGone(newest) || seen[newest])
            continue;
        seen[newest] = true;
        if (!held.holdsEntry(newest))
            strays.push_back(object);
    }
    if (strays.empty())
        return true;

    // What the roots depend on must not go with a stray.
    if (dependsOnStray())
        return false;
    for (Pobject *stray : strays) {
        if (auto *container = dynamic_cast<ActorContainer *>(stray)) {
            for (Actor *child : container->getChildren()) {
                if (held.holds(child))
                    return false;
            }
        }
    }

    // Records without an owner of their own: nobody keeps them. A stored track lets go of its
    // scripts first (they may be held elsewhere; the rounds below decide about the rest).
    for (Pobject *&stray : strays) {
        if (tracker.isGone(stray)) {
            stray = nullptr;
            continue;
        }
        if (auto *group = dynamic_cast<ScriptGroup *>(stray))
            group->releaseScripts();
        if (dynamic_cast<EmptyRecord *>(stray) || dynamic_cast<ScriptGroup *>(stray)) {
            delete stray;
            stray = nullptr;
        } else if (!isKnownKind(stray)) {
            stray = nullptr;
        }
    }

    // A stray whose owner is still there goes with that owner; the others are ended, outermost
    // first, until a round ends nothing more.
    for (bool ended = true; ended;) {
        ended = false;
        for (Pobject *&stray : strays) {
            if (!stray)
                continue;
            if (tracker.isGone(stray)) {
                stray = nullptr;
                continue;
            }
            if (tracker.isOwnedByLiving(stray))
                continue;
            auto *subject = dynamic_cast<Subject *>(stray);
            if (auto *actor = dynamic_cast<Actor *>(stray))
                letGo(actor);
            stray = nullptr;
            subject->destroy();
            ended = true;
        }
    }
    return true;
}

} // namespace

bool ReadStrayCollector::collect(ReadObjectTracker &tracker, Production &root) {
    return collectStrays(
        tracker, [&root](HeldObjects &held) { root.accept(held); },
        [&root] {
            for (Scene *scene : root.getScenes()) {
                if (scene->getProduction() && scene->getProduction() != &root)
                    return true;
            }
            return false;
        },
        [&root](Actor *actor) { root.hasScriptUsing(actor, false, true); });
}

bool ReadStrayCollector::collect(ReadObjectTracker &tracker, const std::vector<Actor *> &roots) {
    return collectStrays(
        tracker,
        [&roots](HeldObjects &held) {
            for (Actor *root : roots)
                root->accept(held);
        },
        [] { return false; },
        [&roots](Actor *actor) {
            for (Actor *root : roots)
                root->hasScriptUsing(actor, false, true);
        });
}
