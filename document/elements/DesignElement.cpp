/*
 * Holds what every design element has apart from geometry: a name, visible and locked flags, the
 * triggers that own its scripts, and the list of scripts now running on it. A trigger is looked up
 * by its event, and adoptTrigger and addScript keep at most one per event. Activating a trigger
 * adds each of its targeted scripts to that script's target's running list, and each script
 * records the one element whose list holds it. write and read carry the record across format
 * versions, and property editing reaches the name.
 */
#include "document/elements/DesignElement.h"

#include "document/actions/ActionScript.h"
#include "document/elements/Actor.h"
#include "document/elements/PropertyGroup.h"
#include "document/files/FileKinds.h"
#include "document/scripts/ModelVisitor.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/scripts/TargetedScript.h"
#include "document/scripts/WaypointUnionAccumulator.h"
#include "model/UpdateData.h"
#include "model/property/StringProperty.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/HvVector.h"

#include <algorithm>

namespace {

constexpr const char *kDefaultName = "untitled";

// Format versions that changed the element's record.
constexpr uint16_t kVersionWithTriggers = 34;
constexpr uint16_t kVersionWithTriggerEvent = 50;
constexpr uint16_t kVersionWithName = 64;
constexpr uint16_t kVersionWithFlags = 87;

// Instant kinds of a Show and a Hide action.
constexpr int kShowAction = 110;
constexpr int kHideAction = 111;

// Player files leave out the name and the visible and locked flags, in both write and read.
bool isPlayerStream(int32_t fileId) { return fileId == kPlayerFileId; }

} // namespace

DesignElement::DesignElement() : name(kDefaultName) {}

// The name starts as the default and then takes the other's through copyFrom. Triggers and running
// scripts are not copied, so the copy starts with none.
DesignElement::DesignElement(const DesignElement &other)
    : Subject(other), IDesignElement(other), IPropertyProvider(other), name(kDefaultName) {
    DesignElement::copyFrom(other);
}

DesignElement::DesignElement(ObjInputStream &in) : Subject(in) {}

DesignElement::~DesignElement() {
    // Triggers end first, then every running script is let go, so none keeps this element as its
    // holder.
    destroyTriggers();
    clearActiveScripts();
}

void DesignElement::destroyTriggers() {
    // Taken out before they end, so an observer of a trigger never finds it listed here.
    std::vector<ScriptTrigger *> ending;
    ending.swap(triggers);
    for (auto it = ending.rbegin(); it != ending.rend(); ++it)
        (*it)->destroy();
}

void DesignElement::clearActiveScripts() {
    for (TargetedScript *script : activeScripts)
        script->setActiveHolder(nullptr);
    activeScripts.clear();
}

void DesignElement::addActiveScript(TargetedScript *script) {
    // A null script, or one already listed, is ignored, so a script is never listed twice here.
    if (!script ||
        std::find(activeScripts.begin(), activeScripts.end(), script) != activeScripts.end())
        return;
    // A script runs in one list at a time: one given a new target since it was activated
    // leaves its old target's list, which would otherwise play it twice and keep a pointer to
    // it that nothing clears when the script is destroyed.
    if (DesignElement *previousHolder = script->getActiveHolder())
        previousHolder->forgetActiveScript(script);
    activeScripts.push_back(script);
    script->setActiveHolder(this);
}

void DesignElement::removeActiveScript(TargetedScript *script) {
    auto it = std::find(activeScripts.begin(), activeScripts.end(), script);
    if (it == activeScripts.end())
        return;
    activeScripts.erase(it);
    // The script's holder is cleared only when it is this element; a script held elsewhere keeps
    // its holder.
    if (script->getActiveHolder() == this)
        script->setActiveHolder(nullptr);
}

// Unlike removeActiveScript, this takes out every copy and accepts null. Another element calls it
// when it takes the script over.
void DesignElement::forgetActiveScript(TargetedScript *script) {
    activeScripts.erase(std::remove(activeScripts.begin(), activeScripts.end(), script),
                        activeScripts.end());
    if (script && script->getActiveHolder() == this)
        script->setActiveHolder(nullptr);
}

// Record of a design element (after the Subject part, which stores nothing):
//   name                       string            not in player files; read since 64
//   trigger count              uint16            triggers holding at least one track; since 34
//   per trigger:
//     event                    int8              since 50
//     trigger                  ScriptTrigger ref since 34 (null entries are skipped)
//     first script             TargetedScript ref only below 50
//   visible                    bool              not in player files; read since 87
//   locked                     bool              not in player files; read since 87
void DesignElement::write(ObjOutputStream &out) const {
    Subject::write(out);
    const bool player = isPlayerStream(out.getFileId());
    if (!player)
        out.writeString(name);
    // Triggers without any group are left out, so the stored count can be lower than the list's. A
    // trigger that addScript created but could not fill is dropped here.
    std::vector<ScriptTrigger *> stored;
    for (ScriptTrigger *trigger : triggers) {
        if (!trigger->getGroups().empty())
            stored.push_back(trigger);
    }
    out << static_cast<uint16_t>(stored.size());
    for (ScriptTrigger *trigger : stored) {
        // The event is written as int8 ahead of the trigger reference, the order read expects from
        // version 50 on.
        out << static_cast<int8_t>(trigger->getEvent());
        out << trigger;
    }
    if (!player) {
        out << visible;
        out << locked;
    }
}

void DesignElement::read(ObjInputStream &in) {
    Subject::read(in);
    // Existing triggers and running scripts are cleared first, so reading into an element that
    // already has some keeps no stale ones.
    destroyTriggers();
    clearActiveScripts();
    const uint16_t version = in.getVersion();
    const bool player = isPlayerStream(in.getFileId());

    name = kDefaultName;
    if (!player && version >= kVersionWithName)
        in.readString(name);

    if (version >= kVersionWithTriggers) {
        uint16_t count = 0;
        in >> count;
        for (uint16_t i = 0; i < count; ++i) {
            int8_t event = 0;
            if (version >= kVersionWithTriggerEvent)
                in >> event;
            ScriptTrigger *trigger = nullptr;
            in >> trigger;
            // Below version 50 each entry carries no event and also names one script, which read
            // attaches to the trigger itself.
            TargetedScript *firstScript = nullptr;
            if (version < kVersionWithTriggerEvent)
                in >> firstScript;
            // A null trigger is skipped only after its whole entry has been read, so the stream
            // stays in step.
            if (!trigger)
                continue;
            // A file that hands one trigger to two elements would have it ended twice.
            if (trigger->getOwner() ||
                std::find(triggers.begin(), triggers.end(), trigger) != triggers.end()) {
                ScriptTrigger::reportSharedTrigger();
                continue;
            }
            // The trigger is marked as owned by this element before it is listed, so a later entry
            // that names it again fails the owner check above.
            trigger->setOwnerOfAll(this);
            if (version < kVersionWithTriggerEvent) {
                // The old script is targeted at this element, and the cast leaves the target null
                // when the element is not an Actor. It is attached only when mayTakeRead allows
                // it. setEvent is not called in this branch.
                if (firstScript && AbstractScript::mayTakeRead(in, *firstScript)) {
                    firstScript->setTarget(dynamic_cast<Actor *>(this));
                    trigger->addScript(firstScript, this, true);
                }
            } else {
                trigger->setEvent(static_cast<TriggerEvent>(event));
            }
            triggers.push_back(trigger);
        }
    }

    // The flags are reset before the player check, so player streams and streams below version 87
    // yield visible and unlocked.
    visible = true;
    locked = false;
    if (player)
        return;
    if (version >= kVersionWithFlags) {
        in >> visible;
        in >> locked;
    }
}

void DesignElement::copyFrom(const DesignElement &other) { name = other.getName(); }

// An element without a trigger for the event has an empty extent. Otherwise an accumulator for
// that event visits the trigger and unites its waypoints.
ModelRect DesignElement::pathExtent(TriggerEvent event) {
    ScriptTrigger *trigger = findTrigger(event);
    if (!trigger)
        return ModelRect{};
    WaypointUnionAccumulator accumulator(event);
    trigger->accept(accumulator);
    return accumulator.getExtent();
}

void DesignElement::resetPlayState() {
    // Running scripts are let go and each trigger's activations are reset, so the next playback
    // starts with nothing running.
    clearActiveScripts();
    for (ScriptTrigger *trigger : triggers)
        trigger->resetActivations();
}

bool DesignElement::acceptsScript(bool continuous, int kind) {
    // Continuous scripts are never accepted at this level; subclasses such as the coloured actor
    // add their own.
    if (continuous)
        return false;
    return (kind >= 1 && kind <= 22) || kind == 101 || kind == kShowAction || kind == kHideAction;
}

void DesignElement::setName(const std::string &text) {
    name = text;
    changed();
}

std::string DesignElement::getName() const { return name; }

bool DesignElement::accept(ModelVisitor &visitor) {
    visitor.visitElement(this);
    // Stops after the first trigger once the visitor reports done. The result is that state, so a
    // caller higher up can stop too.
    for (size_t i = 0; i < triggers.size() && !visitor.isDone(); ++i)
        triggers[i]->accept(visitor);
    return visitor.isDone();
}

ScriptTrigger *DesignElement::takeFirstTrigger() {
    // The trigger leaves the list but is neither ended nor given a new owner here; the caller
    // takes it over.
    if (triggers.empty())
        return nullptr;
    ScriptTrigger *trigger = triggers.front();
    triggers.erase(triggers.begin());
    return trigger;
}

bool DesignElement::adoptTrigger(ScriptTrigger *trigger) {
    // Refused for null or when a trigger for the same event is already here; the caller then still
    // holds the trigger.
    if (!trigger || findTrigger(trigger->getEvent()))
        return false;
    trigger->setOwnerOfAll(this);
    triggers.push_back(trigger);
    return true;
}

bool DesignElement::addScript(TriggerEvent event, AbstractScript *script) {
    ScriptTrigger *trigger = findTrigger(event);
    // A trigger for a new event is made on demand, and it stays in the list even when it refuses
    // the script.
    if (!trigger) {
        trigger = new ScriptTrigger(event);
        triggers.push_back(trigger);
    }
    return trigger->addScript(script, this, true);
}

void DesignElement::activateTrigger(TriggerEvent event) {
    ScriptTrigger *trigger = findTrigger(event);
    if (!trigger)
        return;
    // The scripts go to their target's running list, not this element's. Scripts that are not
    // targeted, or that have no target, are passed over.
    for (ScriptGroup *group : trigger->getGroups()) {
        for (AbstractScript *script : group->getScripts()) {
            auto *targeted = dynamic_cast<TargetedScript *>(script);
            if (!targeted)
                continue;
            if (Actor *target = targeted->getTarget())
                target->addActiveScript(targeted);
        }
    }
}

void DesignElement::deleteTrigger(TriggerEvent event) {
    ScriptTrigger *trigger = findTrigger(event);
    if (!trigger)
        return;
    // The trigger is taken out of the list first, then its groups are deleted before the trigger
    // itself.
    triggers.erase(std::find(triggers.begin(), triggers.end(), trigger));
    trigger->deleteAllGroups();
    delete trigger;
}

AbstractScript *DesignElement::firstScript(TriggerEvent event) {
    ScriptTrigger *trigger = findTrigger(event);
    // The first script of the first group, or null when the trigger, its groups or that group's
    // scripts are missing.
    if (!trigger || trigger->getGroups().empty())
        return nullptr;
    const auto &scripts = trigger->getGroups().front()->getScripts();
    return scripts.empty() ? nullptr : scripts.front();
}

ScriptTrigger *DesignElement::findTrigger(TriggerEvent event) {
    for (ScriptTrigger *trigger : triggers) {
        if (trigger->getEvent() == event)
            return trigger;
    }
    return nullptr;
}

ScriptTrigger *DesignElement::findTriggerOf(AbstractScript *script) {
    for (ScriptTrigger *trigger : triggers) {
        if (trigger->findGroupOf(script))
            return trigger;
    }
    return nullptr;
}

void DesignElement::relinkScripts() {
    for (ScriptTrigger *trigger : triggers)
        trigger->relinkScripts();
}

void DesignElement::deleteAllScripts() {
    // Each trigger leaves the list before it is destroyed, as in destroyTriggers, but its groups
    // are deleted first.
    while (!triggers.empty()) {
        ScriptTrigger *trigger = triggers.front();
        trigger->deleteAllGroups();
        triggers.erase(triggers.begin());
        trigger->destroy();
    }
}

void DesignElement::addShowHide(int32_t timeMs, bool show, TriggerEvent event) {
    auto *action = new ActionScript(show ? kShowAction : kHideAction);
    action->setStartTime(timeMs);
    // The cast gives null when this element is not an Actor. An action the trigger refuses is
    // destroyed here, since nothing else owns it.
    action->setTarget(dynamic_cast<Actor *>(this));
    if (!addScript(event, action))
        action->destroy();
}

bool DesignElement::canHide() { return true; }

bool DesignElement::isVisible() const { return visible; }

void DesignElement::setVisible(bool on) {
    // Hiding is skipped without notice when canHide says no; showing always goes through.
    if (!on && !canHide())
        return;
    visible = on;
    changed();
}

bool DesignElement::isLocked() const { return locked; }

void DesignElement::setLocked(bool on) {
    locked = on;
    // Locking notifies with its own locked or unlocked update rather than a plain change.
    UpdateData data(this, on ? UpdateData::kLocked : UpdateData::kUnlocked);
    notify(&data);
}

Subject *DesignElement::getSubject() { return this; }

void DesignElement::getProperties(HvVector<AbstractProperty *> *list, int) {
    list->push_back(
        new StringProperty("Name", "Name of the actor", classId, kNameProperty, name, 0));
}

bool DesignElement::hasProperties() { return true; }

void DesignElement::applyProperty(AbstractProperty *property) {
    auto *text = dynamic_cast<StringProperty *>(property);
    // Only the name string keyed by this class is taken; anything else is ignored at this level.
    if (text && text->classId == classId && text->number == kNameProperty)
        setName(text->value);
}

void DesignElement::applyProperties(HvVector<AbstractProperty *> *list) {
    // Property groups are opened recursively, so nested members reach applyProperty one by one; a
    // null list does nothing.
    if (!list)
        return;
    for (AbstractProperty *property : *list) {
        if (auto *group = dynamic_cast<PropertyGroup *>(property))
            applyProperties(&group->members);
        else
            applyProperty(property);
    }
}
