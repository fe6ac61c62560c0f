/*
 * Backs the trigger dialog of one targeted script with direct model calls and no window. The form
 * remembers the script, its owner element, its target actor and the trigger that files it, and the
 * changing methods update those fields together with the model. Each re-filing removes the action
 * from its old trigger, adds it to the owner under the chosen event, looks the trigger up again
 * and then refreshes the sequencer, which is found through the stage production manager. The
 * static painting helpers draw either an element's thumbnail and description or a struck-through
 * ring with "none".
 */
#include "sequencer/ActionTriggeringForm.h"

#include "document/elements/Actor.h"
#include "document/elements/DesignElement.h"
#include "document/elements/TimedContainer.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/scripts/TargetedScript.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/TextEngine.h"
#include "sequencer/SequencerWindow.h"
#include "stage/ActorIcon.h"
#include "stage/StageProductionManager.h"
#include "util/DrawUtil.h"

#include <cstdio>
#include <limits>

namespace {

using platform::Canvas;
using platform::Point;
using platform::Rect;

// Layout of an owner or target picture, in pixels: the area is shrunk by kInset on every side, the
// thumbnail takes the left kThumbnailWidth, and the text starts kTextGap to its right;
// kNoTargetOffset moves the missing-target ring into the thumbnail.
constexpr int32_t kInset = 2;
constexpr int32_t kThumbnailWidth = 50;
constexpr int32_t kTextGap = 5;
constexpr int32_t kNoTargetOffset = 10;

// Null when there is no stage production manager or its sequencer view is not a SequencerWindow,
// so callers skip the refresh instead of failing.
SequencerWindow *sequencerWindow() {
    StageProductionManager *manager = getStageProductionManager();
    return manager ? dynamic_cast<SequencerWindow *>(manager->getSequencerView()) : nullptr;
}

} // namespace

// The two tables are parallel, so their order must change together: the list entry a user picks is
// an index into both.
const char *const ActionTriggeringForm::kEventTexts[kEventCount] = {
    "Start of Scene", "Mouse Clicked", "Mouse Down", "Mouse Up", "Mouse Enter", "Mouse Exit"};
const TriggerEvent ActionTriggeringForm::kEvents[kEventCount] = {
    TriggerEvent::StartOfScene, TriggerEvent::MouseClicked, TriggerEvent::MouseDown,
    TriggerEvent::MouseUp,      TriggerEvent::MouseEnter,   TriggerEvent::MouseExit};

// Linear search of kEvents; an event missing from the table gives 0, the Start of Scene entry, so
// the list always has a valid selection.
int ActionTriggeringForm::indexOfEvent(TriggerEvent event) {
    for (int i = 0; i < kEventCount; ++i)
        if (kEvents[i] == event)
            return i;
    return 0;
}

// Out-of-range indices, such as -1 for "no selection", fall back to Start of Scene, the same event
// that index 0 stands for.
TriggerEvent ActionTriggeringForm::eventAt(int index) {
    if (index < 0 || index >= kEventCount)
        return TriggerEvent::StartOfScene;
    return kEvents[index];
}

bool ActionTriggeringForm::ownerControlsEnabled(int eventIndex) {
    return eventAt(eventIndex) != TriggerEvent::StartOfScene;
}

// Works like a hand-written strtol limited to 18 characters: leading blanks are skipped, one sign
// is taken, digits are read until the first non-digit, and the rest is ignored. For example, "
// -42abc" skips two blanks, notes the minus, reads 42, stops at 'a' and returns -42, while
// "99999999999" reads past the 32-bit maximum and is clamped to 2147483647.
int32_t ActionTriggeringForm::readTime(const std::string &text) {
    const std::string field = text.substr(0, kTimeDigits);
    size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t' || field[i] == '\n' ||
                                field[i] == '\r' || field[i] == '\v' || field[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    // 18 digits fit in 64 bits; the result is then held to 32 bits.
    int64_t value = 0;
    while (i < field.size() && field[i] >= '0' && field[i] <= '9')
        value = value * 10 + (field[i++] - '0');
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// The trigger is found by searching the owner for the script, so a script without an owner starts
// with no trigger and the owner controls have nothing to move.
ActionTriggeringForm::ActionTriggeringForm(TargetedScript &script, bool isNew)
    : action(script), ownerElement(script.getOwner()), targetActor(script.getTarget()),
      holder(ownerElement ? ownerElement->findTriggerOf(&script) : nullptr), newScript(isNew) {}

// The comparison is made on DesignElement pointers, so it holds only when both name the same
// object; with no owner it is false even when the target is also null.
bool ActionTriggeringForm::targetIsOwner() const {
    return ownerElement && static_cast<DesignElement *>(targetActor) == ownerElement;
}

bool ActionTriggeringForm::ownerAcceptsScript() const {
    return ownerElement && ownerElement->acceptsScript(action.isContinuous(), action.getKind());
}

int ActionTriggeringForm::eventIndex() const {
    return holder ? indexOfEvent(holder->getEvent()) : 0;
}

// dynamic_cast gives null when the owner is no Actor, and the action is then left without a
// target.
void ActionTriggeringForm::useOwnerAsTarget() {
    targetActor = dynamic_cast<Actor *>(ownerElement);
    action.setTarget(targetActor);
}

std::string ActionTriggeringForm::timeText() const { return std::to_string(action.getStartTime()); }

std::string ActionTriggeringForm::actionText() const { return action.getDescription(); }

// The lower bound is the end of the previous action in the track. For example, a previous action
// ending at 1500 makes 1500 the earliest start.
int32_t ActionTriggeringForm::minimumTime() const {
    const AbstractScript *previous = action.getPrevious();
    return previous ? previous->getEndTime() : 0;
}

// A continuous action may not start after its own end; any other action is bounded by the current
// scene's duration, or by TimedContainer::kCappedDuration when there is no manager or scene.
int32_t ActionTriggeringForm::maximumTime() const {
    if (action.isContinuous())
        return action.getEndTime();
    ProductionManager *manager = getProductionManager();
    Scene *scene = manager ? manager->getCurrentScene() : nullptr;
    return scene ? scene->getDuration(true) : TimedContainer::kCappedDuration;
}

std::optional<platform::MessageRequest> ActionTriggeringForm::apply(int eventIndex,
                                                                    const std::string &time) {
    const TriggerEvent event = eventAt(eventIndex);
    // Without an owner there is nothing to file under, and only the time is checked.
    if (ownerElement) {
        if (holder)
            holder->removeScript(&action);
        // Filing tells the target of its new member; no other notice follows, for the
        // action stays (a "being removed" notice would make the stage drop its handles).
        ownerElement->addScript(event, &action);
        // The trigger is looked up again after adding, because the event may have moved the action
        // to a different trigger than the one held before.
        holder = ownerElement->findTrigger(event);
        rowsMoved();
    }
    // The range check comes after the filing, so a rejected time still leaves the action under the
    // new event. Example: with least 500 and most 3000, typing 4000 yields a box saying "range
    // 500-3000" and the start time is left unchanged.
    const int32_t ms = readTime(time);
    const int32_t least = minimumTime();
    const int32_t most = maximumTime();
    if (ms < least || ms > most) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "Please enter a value in the range %d-%d or change the actor on which this "
                      "action will be performed.",
                      static_cast<int>(least), static_cast<int>(most));
        platform::MessageRequest problem;
        problem.text = text;
        problem.caption = "Invalid trigger time";
        problem.icon = platform::MessageIcon::Error;
        return problem;
    }
    // Reached only when the time lies in range, bounds included.
    action.setStartTime(ms);
    return std::nullopt;
}

// The held trigger is preferred; without it the owner is searched, and an action filed nowhere is
// destroyed directly.
void ActionTriggeringForm::deleteNewScript() {
    ScriptTrigger *from = holder;
    if (!from && ownerElement)
        from = ownerElement->findTriggerOf(&action);
    if (from)
        from->deleteScript(&action);
    else
        action.destroy();
}

void ActionTriggeringForm::changeOwner(DesignElement *element, int eventIndex, bool thisActorOn) {
    // A null choice, such as a cancelled picker, leaves everything unchanged.
    if (!element)
        return;
    const TriggerEvent event = eventAt(eventIndex);
    // The action leaves its old trigger before it is added to the new owner, so it is never filed
    // in two places.
    if (holder)
        holder->removeScript(&action);
    ownerElement = element;
    ownerElement->addScript(event, &action);
    holder = ownerElement->findTrigger(event);
    rowsMoved();
    // The target follows only when "This actor" is on and the new owner accepts the action as its
    // own target; otherwise the old target stays.
    if (thisActorOn && ownerAcceptsScript())
        changeTarget(dynamic_cast<Actor *>(ownerElement));
}

void ActionTriggeringForm::rowsMoved() {
    // Leaving its old trigger may have deleted the track the action was on, and the notices
    // went to its target, which the sequencer does not watch: its rows are built again.
    if (SequencerWindow *sequencer = sequencerWindow())
        sequencer->refreshActions(true, &action);
}

void ActionTriggeringForm::changeTarget(Actor *actor) {
    // The action is taken out and filed again under the same trigger after the target changes, so
    // that the new target receives the member-added notice.
    if (holder)
        holder->removeScript(&action);
    targetActor = actor;
    action.setTarget(actor);
    if (holder)
        holder->addScript(&action, action.getOwner(), true);
    // No action is passed for selection, so the rebuilt rows keep no particular selection.
    if (SequencerWindow *sequencer = sequencerWindow())
        sequencer->refreshActions(true, nullptr);
}

platform::MessageRequest ActionTriggeringForm::noTargetMessage() {
    platform::MessageRequest box;
    box.text = "Please assign a target actor to this action before editing its properties.\n\nTo "
               "assign a target actor, click on the \"Change Target...\" button.";
    box.caption = "No Target Actor";
    box.icon = platform::MessageIcon::Error;
    return box;
}

// Example: area {0,0,200,40} gives r {2,2,198,38}, thumbnail {2,2,52,38} and text from x 57. With
// a 16-pixel font the text top is 2 + (36 - 16) / 2 = 12.
void ActionTriggeringForm::paintElement(Canvas &canvas, const Rect &area, DesignElement *element,
                                        bool enabled) {
    const Rect r{area.left + kInset, area.top + kInset, area.right - kInset, area.bottom - kInset};
    const Rect thumbnail{r.left, r.top, r.left + kThumbnailWidth, r.bottom};
    const int32_t textLeft = thumbnail.right + kTextGap;
    std::string text = "none";
    if (element) {
        auto *actor = dynamic_cast<Actor *>(element);
        // Scenes and non-actor elements get no thumbnail, only their description.
        if (ActorIcon *icon =
                actor && !dynamic_cast<Scene *>(actor) ? findActorIconGroup(actor) : nullptr)
            icon->drawThumbnail(canvas, thumbnail);
        text = element->getDescription();
    } else {
        drawNoTargetPicture(canvas, Point{thumbnail.left + kNoTargetOffset, thumbnail.top});
    }
    const std::shared_ptr<const platform::Font> font = interfaceFont();
    // Without an interface font the picture is drawn but no text is.
    if (!font)
        return;
    // Text colour and background mode are saved and put back afterwards, so the canvas leaves as
    // it came in.
    const uint32_t savedText = canvas.setTextColor(
        platform::systemColor(enabled ? platform::kColorWindowText : platform::kColorGrayText));
    const platform::BackgroundMode savedMode =
        canvas.setBackgroundMode(platform::BackgroundMode::Transparent);
    // The text is clipped to the space right of the thumbnail, so a long description is cut
    // instead of spilling into the thumbnail.
    canvas.pushClip(Rect{textLeft, r.top, r.right, r.bottom});
    canvas.textOut(textLeft, r.top + (r.height() - font->metrics().height) / 2, text, *font);
    canvas.popClip();
    canvas.setBackgroundMode(savedMode);
    canvas.setTextColor(savedText);
}

void ActionTriggeringForm::drawNoTargetPicture(Canvas &canvas, Point at) {
    // A ring struck through: nothing there.
    const uint32_t red = platform::rgb(0xC0, 0, 0);
    canvas.selectPen(platform::Pen::solid(red, 2));
    // A null brush leaves the ellipse hollow; the brush and pen are restored in reverse order of
    // selection.
    canvas.selectBrush(platform::Brush::null());
    // The ring lies inside the 16 x 16 square at `at`, one pixel from each edge, and the stroke
    // runs from lower left to upper right.
    canvas.ellipse(Rect{at.x + 1, at.y + 1, at.x + 15, at.y + 15});
    canvas.moveTo(at.x + 4, at.y + 12);
    canvas.lineTo(at.x + 12, at.y + 4);
    canvas.restoreBrush();
    canvas.restorePen();
}
