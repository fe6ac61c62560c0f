/*
 * Adds initial shadow and colour editing to the icons of coloured actors, and exposes the same
 * edits for an actor passed in directly. Each edit prompts for a value, stores it as the new
 * initial value and replays the actor to the current time so that the change shows at once. Both
 * menu entries come before the visual actor's menu.
 */
#include "stage/ColoredActorIcon.h"

#include "didavude/HvRoduzCore.h"
#include "document/elements/ColoredActor.h"
#include "document/production/ProductionManager.h"
#include "menu/PlatformMenu.h"
#include "stage/StagePrompts.h"

ColoredActorIcon::ColoredActorIcon(StageRoduzCore *core, ColoredActor *actor)
    : VisualActorIcon(core, actor) {}

ColoredActor *ColoredActorIcon::getColoredActor() const {
    return dynamic_cast<ColoredActor *>(getActor());
}

int ColoredActorIcon::addMenuItems(PlatformMenu &menu) {
    menu.append("Initial shadow...", kInitialShadowId);
    menu.append("Initial color...", kInitialColorId);
    return VisualActorIcon::addMenuItems(menu);
}

int ColoredActorIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    if (commandId == kInitialShadowId)
        return editInitialShadow(core);
    if (commandId == kInitialColorId)
        return editInitialColor(core);
    return VisualActorIcon::doCommand(core, commandId);
}

int ColoredActorIcon::editInitialShadowOf(HvRoduzCore *core, ColoredActor *actor) {
    // A missing actor counts as cancelled, just as a dismissed prompt does; only a stored value
    // returns kCommandDone.
    if (!actor)
        return kCommandCancelled;
    int32_t value = actor->getInitialShadow();
    if (!stagePrompts().inputNumber(core, "Initial Shadow Depth",
                                    "Shadow depth (0-100% of height)\n(0 = no shadow):", 0, 100,
                                    value))
        return kCommandCancelled;
    actor->setInitialShadow(uint8_t(value));
    replayToCurrentTime(actor);
    return kCommandDone;
}

int ColoredActorIcon::editInitialShadow(HvRoduzCore *core) {
    return editInitialShadowOf(core, getColoredActor());
}

int ColoredActorIcon::editInitialColorOf(HvRoduzCore *, ColoredActor *actor) {
    ProductionManager *manager = getProductionManager();
    // Unlike the shadow edit, a missing actor or manager and a declined colour dialog all end as
    // kCommandDone. Only an accepted colour, where chooseColor returns 1, reports kCommandChanged.
    if (!actor || !manager)
        return kCommandDone;
    uint32_t color = actor->getColor();
    if (manager->chooseColor(nullptr, color) != 1)
        return kCommandDone;
    actor->setColor(color);
    replayToCurrentTime(actor);
    return kCommandChanged;
}

int ColoredActorIcon::editInitialColor(HvRoduzCore *core) {
    return editInitialColorOf(core, getColoredActor());
}

int ColoredActorIcon::editOutlineWidth(HvRoduzCore *core) {
    ColoredActor *actor = getColoredActor();
    // Falls back to the icon's own roduz when no core is passed, and the whole view is repainted
    // after a successful edit.
    HvRoduzCore *owner = core ? core : roduz;
    if (!actor || !stagePrompts().editOutlineWidth(owner, *actor))
        return kCommandNotHandled;
    if (owner)
        owner->invalidateAll();
    return kCommandChanged;
}
