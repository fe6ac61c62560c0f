#pragma once
// Base of everything placed in a design: the production, its scenes and every actor. Carries
// the name, the visible and locked flags, the element's triggers (at most one per event) and
// the active list: the targeted scripts currently running on this element while the model is
// played.
//
// The element owns its triggers; a trigger owns its tracks and a track its scripts. The active
// list only points at scripts, which other elements may own: a script sits in the list of its
// target, never of its owner. The active list is play state and never stored.

#include "document/elements/IDesignElement.h"
#include "document/elements/ModelRect.h"
#include "document/scripts/TriggerEvent.h"
#include "model/Subject.h"
#include "model/property/IPropertyProvider.h"

#include <cstdint>
#include <string>
#include <vector>

class AbstractProperty;
class AbstractScript;
class ModelVisitor;
class ScriptTrigger;
class TargetedScript;
template <class P> class HvVector;

class DesignElement : public Subject, public IDesignElement, public IPropertyProvider {
public:
    static constexpr int16_t classId = 1130;
    // Property numbers of this class.
    static constexpr int kNameProperty = 1;

    DesignElement();
    // Copies the name only: the copy has no triggers, is visible and unlocked.
    DesignElement(const DesignElement &other);
    DesignElement &operator=(const DesignElement &) = delete;
    explicit DesignElement(ObjInputStream &in);
    // Destroys the triggers last to first and lets go of the active list.
    ~DesignElement() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    virtual void copyFrom(const DesignElement &other);
    // Union of the waypoint rectangles of the path scripts under the event's trigger; empty
    // without such a trigger.
    virtual ModelRect pathExtent(TriggerEvent event);
    // Empties the active list and resets the activations of every trigger.
    virtual void resetPlayState();
    // Whether a script of that kind may target this element.
    virtual bool acceptsScript(bool continuous, int kind);
    void setName(const std::string &text) override;
    std::string getName() const override;
    // The model walk; returns the visitor's done flag.
    virtual bool accept(ModelVisitor &visitor);
    // Files the script under the event's trigger, making the trigger when there is none.
    // False when the trigger refused the script.
    virtual bool addScript(TriggerEvent event, AbstractScript *script);
    // Puts every targeted script of the event's trigger into its target's active list once.
    virtual void activateTrigger(TriggerEvent event);
    virtual void deleteTrigger(TriggerEvent event);
    virtual AbstractScript *firstScript(TriggerEvent event);
    virtual ScriptTrigger *findTrigger(TriggerEvent event);
    virtual ScriptTrigger *findTriggerOf(AbstractScript *script);
    // Once after a design has been read.
    virtual void relinkScripts();
    virtual void deleteAllScripts();
    // Adds a Show (show) or Hide action at timeMs under the event, targeting this element when
    // it is an actor.
    virtual void addShowHide(int32_t timeMs, bool show, TriggerEvent event);
    virtual bool canHide();
    bool isVisible() const override;
    // Hiding is refused, with no effect at all, when canHide is false.
    void setVisible(bool on) override;
    bool isLocked() const override;
    // Notifies kind 5 when locking, kind 6 when unlocking.
    void setLocked(bool on) override;
    Subject *getSubject() override;

    // IPropertyProvider: the caller owns the properties appended to the list.
    void getProperties(HvVector<AbstractProperty *> *list, int unused) override;
    bool hasProperties() override;
    void applyProperty(AbstractProperty *property) override;
    void applyProperties(HvVector<AbstractProperty *> *list) override;

    const std::vector<ScriptTrigger *> &getTriggers() const { return triggers; }
    // Takes the first trigger out of the list; the caller owns it from now on. Null when the
    // element has none.
    ScriptTrigger *takeFirstTrigger();
    // Appends the trigger, which the element owns from now on, and makes the element the owner
    // of its scripts. False, with nothing changed, for a null trigger or when the element
    // already has a trigger of that event.
    bool adoptTrigger(ScriptTrigger *trigger);
    // The scripts running on this element, in activation order.
    const std::vector<TargetedScript *> &getActiveScripts() const { return activeScripts; }
    // Appends the script to the active list unless it is there already.
    void addActiveScript(TargetedScript *script);
    // Takes the script out of the active list (a script that is being destroyed or removed).
    void forgetActiveScript(TargetedScript *script);

protected:
    // Takes every script out of the active list without touching the scripts themselves.
    void clearActiveScripts();
    // Removes the first occurrence of the script, when there is one.
    void removeActiveScript(TargetedScript *script);

    // Not owned. Actor::advanceTo walks it by index.
    std::vector<TargetedScript *> activeScripts;

private:
    void destroyTriggers();

    std::string name;
    bool visible = true;
    bool locked = false;
    // Owned, in order of creation or reading.
    std::vector<ScriptTrigger *> triggers;
};
