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
// scenes' end actions and the menus' links.
class HeldObjects : public ModelVisitor {
public:
    void visitElement(DesignElement *element) override {
        held.insert(element);
        if (auto *scene = dynamic_cast<Scene *>(element)) {
            if (scene->getEndAction())
                held.insert(scene->getEndAction());
        }
        if (auto *menu = dynamic_cast<MenuActor *>(element))
            holdMenuParts(*menu);
    }
    void visitTrigger(ScriptTrigger *trigger) override { held.insert(trigger); }
    void visitGroup(ScriptGroup *group) override { held.insert(group); }
    void visitScript(AbstractScript *script) override { held.insert(script); }

    bool holds(const Pobject *object) const { return held.count(object) != 0; }

private:
    // The items' links, which no trigger lists, and an old menu's description box, which joins
    // the menu's container only when the design is relinked.
    void holdMenuParts(MenuActor &menu) {
        for (MenuItem *item : menu.items) {
            if (item->getLink())
                held.insert(item->getLink());
        }
        MultiLineTextActor *box = menu.getDescriptionText();
        if (box && menu.descriptionTextMoved && !box->getContainer() && !held.count(box))
            box->accept(*this);
    }

    std::unordered_set<const Pobject *> held;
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
    HeldObjects held;
    hold(held);

    std::unordered_set<const Pobject *> made;
    std::vector<Pobject *> strays;
    for (Pobject *object : tracker.objects()) {
        if (tracker.isGone(object) || !made.insert(object).second)
            continue;
        if (!held.holds(object))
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
