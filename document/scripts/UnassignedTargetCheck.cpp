/*
 * Stops the walk at the first script whose usesActor answers true for a null actor, then builds
 * the message that says where that script is and how to give it a target.
 */
#include "document/scripts/UnassignedTargetCheck.h"

#include "document/scripts/AbstractScript.h"

void UnassignedTargetCheck::visitScript(AbstractScript *script) {
    if (script->usesActor(nullptr, false)) {
        foundScript = script;
        setDone(true);
    }
}

std::string UnassignedTargetCheck::locationText() const {
    std::string text = "Unnassigned actor:\n\n";
    text += LocatingVisitor::locationText();
    // Without a found script the text holds only the heading and the location part.
    if (foundScript) {
        text += "The action: " + foundScript->getDescription() +
                "\nhas no target actor assigned to it.\n\n";
        text += "Please assign a target actor to this script or remove the script from the "
                "design.\n";
        text += "To assign a target actor right click on the action in the sequencer window and "
                "choose ";
        text += "\"Triggering\". Then click on the \"Change Target\" button to specify a target "
                "actor ";
        text += "for the action.";
    }
    return text;
}
