/*
 * For a Set multiline text action that has a line holder, lays the holder's text out again against
 * the action's target and resets the holder's play state; any other script is left alone.
 */
#include "studio/TextScriptRefreshVisitor.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/texts/MultiLineTextActor.h"
#include "stage/MultiLineTextLayout.h"

#include <string>
#include <vector>

void TextScriptRefreshVisitor::visitScript(AbstractScript *script) {
    auto *action = dynamic_cast<ActionScript *>(script);
    if (!action || action->getActionKind() != static_cast<uint8_t>(ActionKind::SetMultilineText))
        return;
    MultiLineTextActor *holder = action->getLineHolder();
    if (!holder)
        return;
    // Without a box to fit, the lines stay as they are.
    auto *box = dynamic_cast<MultiLineTextActor *>(action->getTarget());
    // The holder's current lines are the starting value; box is null when the target is not a
    // MultiLineTextActor.
    std::vector<std::string> lines = holder->getLines();
    layoutMultiLineText(holder->getText(), lines, box);
    holder->setLines(lines);
    // Reset only after setLines, so the play state starts from the new lines.
    holder->resetPlayState();
}
