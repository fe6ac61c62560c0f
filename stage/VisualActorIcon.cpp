/*
 * Adds the initial intensity, jitter and orientation prompts to a leaf actor icon's menu, handles
 * them, and decides whether the actor is drawn at all. addMenuItems appends the entry ids that
 * doCommand later receives, and any other id falls through to ActorIcon. An accepted prompt writes
 * the actor's initial value and calls changed(). Intensity and orientation also replay the actor
 * to the current time.
 */
#include "stage/VisualActorIcon.h"

#include "document/elements/Actor.h"
#include "document/scripts/AttributeKind.h"
#include "document/texts/MultiLineTextActor.h"
#include "menu/PlatformMenu.h"
#include "stage/StagePrompts.h"
#include "stage/StageRoduzCore.h"

VisualActorIcon::VisualActorIcon(StageRoduzCore *core, Actor *actor) : ActorIcon(core, actor) {}

bool VisualActorIcon::drawsActor() const {
    Actor *actor = getActor();
    StageRoduzCore *core = getStageCore();
    // A missing actor or core gives false before any attribute is read.
    return actor && core && core->actorPass &&
           actor->getCurrentAttribute(AttributeKind::Shown) != 0 &&
           actor->getCurrentAttribute(AttributeKind::Intensity) != 0;
}

int VisualActorIcon::addMenuItems(PlatformMenu &menu) {
    Actor *actor = getActor();
    menu.append("Initial intensity/transparency...", kInitialIntensityId);
    menu.append("Initial jitter...", kInitialJitterId);
    // Multi-line text actors get no orientation entry, because the cast succeeds for them.
    if (!dynamic_cast<MultiLineTextActor *>(actor))
        menu.append("Initial orientation...", kInitialOrientationId);
    // The base entries come after the three initial-value entries, and the waypoint entry comes
    // after the base entries.
    ActorIcon::addMenuItems(menu);
    // Only while the start point is the one child: no waypoint yet.
    if (childCount() == 1 && actor && actor->acceptsScript(true, AttributeKind::Path))
        menu.append("Add waypoint...", kAddWaypointId);
    return 1;
}

int VisualActorIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    Actor *actor = getActor();
    if (!actor)
        return kCommandNotHandled;
    StagePrompts &prompts = stagePrompts();
    int32_t value = 0;
    switch (commandId) {
    case kInitialIntensityId:
        // The stored intensity is 100 times the shown percentage, and integer division truncates:
        // 5099 shows as 50, and accepting it stores 5000. At most 100 * 100 = 10000, which fits in
        // int16_t.
        value = actor->getInitialIntensity() / 100;
        if (prompts.inputNumber(core, "Initial Intensity/Transparency",
                                "Enter intensity (0-100%)\n(0 = transparent, 100 = opaque):", 0,
                                100, value)) {
            actor->setInitialIntensity(int16_t(value * 100));
            actor->changed();
            // The replay lets the stage show the new initial value at the current time. Jitter
            // skips this step.
            replayToCurrentTime(actor);
        }
        return kCommandNotHandled;
    case kInitialJitterId:
        value = actor->getInitialJitter();
        if (prompts.inputNumber(core, "Initial Jitter",
                                "Enter magnitude of jitter (0-100% of height):", 0, 100, value)) {
            // The play-time jitter follows at the actor's next reset.
            actor->setInitialJitter(uint8_t(value));
            actor->changed();
        }
        return kCommandNotHandled;
    case kInitialOrientationId:
        value = actor->getInitialRotation();
        // The accepted range is 0 to 360, and both ends fit in int16_t.
        if (prompts.inputNumber(core, "Initial Orientation",
                                "Enter initial orientation (0-360):", 0, 360, value)) {
            actor->setInitialRotation(int16_t(value));
            actor->changed();
            replayToCurrentTime(actor);
        }
        return kCommandNotHandled;
    default:
        // Ids not listed here, including the waypoint entry's id, go to the base class.
        return ActorIcon::doCommand(core, commandId);
    }
}
