#pragma once
// What the action triggering dialog shows and changes, without a window. The dialog reads as a
// sentence: at a time after an event on an actor (the owner, whose trigger holds the action),
// the action is performed on this actor or on a different one (the target).
//
// The form changes the model directly: re-registering under another event or owner and a new
// target take effect at once (the sequencer is refreshed after the dialog), and `apply` keeps
// its re-registering even when the time then proves out of range. Only an action made just
// before the dialog ("new") is deleted again by Cancel.

#include "document/scripts/TriggerEvent.h"
#include "platform/Geometry.h"
#include "platform/MessageService.h"

#include <cstdint>
#include <optional>
#include <string>

class Actor;
class DesignElement;
class ScriptTrigger;
class TargetedScript;

namespace platform {
class Canvas;
}

class ActionTriggeringForm {
public:
    // Control ids of the dialog.
    static constexpr int32_t kIdAt = 101;
    static constexpr int32_t kIdTime = 102;
    static constexpr int32_t kIdAfter = 103;
    static constexpr int32_t kIdEvent = 104;
    static constexpr int32_t kIdActionLabel = 105;
    static constexpr int32_t kIdSentenceFrame = 106;
    static constexpr int32_t kIdEventOccurs = 107;
    static constexpr int32_t kIdChangeActor = 108;
    static constexpr int32_t kIdOnActor = 109;
    static constexpr int32_t kIdActionFrame = 111;
    static constexpr int32_t kIdChangeTarget = 112;
    static constexpr int32_t kIdPerformedOn = 113;
    static constexpr int32_t kIdActionText = 114;
    static constexpr int32_t kIdProperties = 115;
    static constexpr int32_t kIdOwnerPicture = 116;
    static constexpr int32_t kIdTargetPicture = 117;
    static constexpr int32_t kIdThisActor = 118;
    static constexpr int32_t kIdDifferentActor = 119;
    static constexpr int32_t kHelpContext = 120;

    // The picture shown for a missing target (drawn in code, 16 x 16 pixels).
    static constexpr int32_t kIconNoTarget = 1004;
    // The most characters of the time field that are read.
    static constexpr size_t kTimeDigits = 18;

    // The event list: entry i shows kEventTexts[i] and stands for kEvents[i].
    static constexpr int kEventCount = 6;
    static const char *const kEventTexts[kEventCount];
    static const TriggerEvent kEvents[kEventCount];
    // An event outside the list selects entry 0; an entry outside it reads as Start of Scene.
    static int indexOfEvent(TriggerEvent event);
    static TriggerEvent eventAt(int index);
    // "Change Actor...", the owner's picture and "on actor:" are usable unless the event is
    // Start of Scene.
    static bool ownerControlsEnabled(int eventIndex);

    // The time field read as the user typed it: its first 18 characters, blanks, a sign and
    // digits; anything that is no number reads as 0, and a number beyond 32 bits as the
    // nearest 32-bit value (which then fails the range check).
    static int32_t readTime(const std::string &text);

    // The action must already be filed under its owner's trigger.
    ActionTriggeringForm(TargetedScript &script, bool isNew);

    TargetedScript &script() const { return action; }
    DesignElement *owner() const { return ownerElement; }
    Actor *target() const { return targetActor; }
    ScriptTrigger *trigger() const { return holder; }
    bool isNew() const { return newScript; }

    // The set-up of the radio buttons: "This actor" is on when the target is the owner, and
    // usable only when the owner accepts the action as its own target.
    bool targetIsOwner() const;
    bool ownerAcceptsScript() const;
    int eventIndex() const;

    // "This actor" turned on: the owner becomes the target.
    void useOwnerAsTarget();
    // The texts of the time field and of the action.
    std::string timeText() const;
    std::string actionText() const;

    // The smallest and largest start time the action may take: from the end of the action
    // before it in its track (0 for none) to its own end when it lasts, else to the current
    // scene's length (capped).
    int32_t minimumTime() const;
    int32_t maximumTime() const;

    // OK, Close and Properties: files the action under the chosen event of its owner, then
    // takes the time. Answers the box to show when the time is out of range (the action is
    // then filed under the event all the same, at its old time).
    std::optional<platform::MessageRequest> apply(int eventIndex, const std::string &time);
    // Cancel of a new action: it is removed and destroyed; the form must not be used after.
    void deleteNewScript();

    // A new owner chosen with "Change Actor...": the action moves to its trigger of the
    // event; with "This actor" on, and when the new owner accepts the action, the target moves
    // with it.
    void changeOwner(DesignElement *element, int eventIndex, bool thisActorOn);
    // A new target (null for none): the action is filed again so its target hears of it.
    void changeTarget(Actor *actor);

    // The box for Properties of an action without a target.
    static platform::MessageRequest noTargetMessage();

    // Paints an owner or target picture into `area`: the element's thumbnail and description,
    // or for none the missing-target picture and "none". Grey text when `enabled` is false.
    static void paintElement(platform::Canvas &canvas, const platform::Rect &area,
                             DesignElement *element, bool enabled = true);
    static void drawNoTargetPicture(platform::Canvas &canvas, platform::Point at);

private:
    // Files the action again under the trigger it is in (so the target is told).
    void refile();
    // The action was filed again: the sequencer's rows are built again.
    void rowsMoved();

    TargetedScript &action;
    DesignElement *ownerElement;
    Actor *targetActor;
    ScriptTrigger *holder;
    bool newScript;
};
