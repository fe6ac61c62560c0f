/*
 * Builds the hover scripts that decorations hand to an item, each starting at 0 and aimed at a
 * target. It also files a script under an element's trigger, ending any script the trigger
 * refuses.
 */
#include "document/menus/DecorationScripts.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/DesignElement.h"
#include "document/paths/ColorScript.h"
#include "document/scripts/AbstractScript.h"

ColorScript *makeColorScript(Actor *target, uint32_t color, int32_t endMs) {
    auto *script = new ColorScript();
    script->setTargetColor(color);
    script->setStartTime(0);
    script->setEndTime(endMs);
    script->setTarget(target);
    return script;
}

ActionScript *makeFontStyleAction(Actor *target, uint8_t styleBits) {
    auto *action = new ActionScript(ActionKind::SetFontStyle);
    action->setFontStyle(styleBits);
    action->setStartTime(0);
    action->setTarget(target);
    return action;
}

void addItemScript(DesignElement *element, TriggerEvent event, AbstractScript *script) {
    // After this call the caller must not use the script: either the element holds it or it has
    // been destroyed.
    if (!element->addScript(event, script))
        script->destroy();
}
