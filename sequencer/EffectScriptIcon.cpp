/*
 * Places and edits the bars of an effect actor's phases. The phases are chained through previous
 * and next, and the code works on the chain as a whole: move limits come from the neighbours'
 * times, and a move only sets the first phase's start. After any drag every phase of the chain is
 * told it changed, and the production replays to the current time. The menu and commands come from
 * the shared effect command code, keyed by the phase number.
 */
#include "sequencer/EffectScriptIcon.h"

#include "didavude/HvRoduzCore.h"
#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/production/ProductionManager.h"
#include "menu/PlatformMenu.h"
#include "platform/Cursor.h"
#include "platform/MessageService.h"
#include "sequencer/ScriptViewRoduzCore.h"
#include "sequencer/TimeLine.h"
#include "stage/EffectCommands.h"

#include <algorithm>
#include <vector>

using platform::Rect;

const char kViewPhaseExplanation[] =
    "The time in between the arrival and departure effects is when the actor remains stationary "
    "so that it can be easily viewed by someone playing your movie. This phase is also known as "
    "the 'view phase'.\n\nNo effects can be applied to the view phase.";

namespace {

// The total length of the phases before this one, ms.
int32_t earlierLength(const AbstractScript *script) {
    int32_t sum = 0;
    // Sums the durations of all earlier phases. For example, for a departure phase after an
    // arrival of 0–1000 and a view of 1000–3000, the result is 1000 + 2000 = 3000.
    for (const AbstractScript *p = script->getPrevious(); p; p = p->getPrevious())
        sum += p->getEndTime() - p->getStartTime();
    return sum;
}

} // namespace

EffectScriptIcon::EffectScriptIcon(HvRoduzCore *roduz, AbstractScript *script, int32_t y)
    : ValueScriptIcon(roduz, script, y) {}

EffectScriptIcon::~EffectScriptIcon() = default;

EffectScript *EffectScriptIcon::getEffectScript() const {
    return dynamic_cast<EffectScript *>(iconScript);
}

int EffectScriptIcon::addMenuItems(PlatformMenu &menu) {
    EffectScript *script = getEffectScript();
    // A script that is no effect phase gets no menu.
    if (!script)
        return 0;
    const int phase = static_cast<int>(script->getPhase());
    // The view phase shows its explanation at once and adds nothing to the menu, which the 0
    // result reports.
    if (script->getPhase() == EffectPhase::View) {
        platform::MessageRequest box;
        box.text = kViewPhaseExplanation;
        box.caption = "View phase effects";
        box.icon = platform::MessageIcon::Information;
        box.taskModal = true;
        platform::messageService().show(box);
        return 0;
    }
    // The pop-ups of any earlier menu are released before the new ones are stored.
    subMenus.clear();
    buildEffectMenu(menu, script->getEffectActor(), phase, subMenus);
    return 1;
}

int EffectScriptIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    EffectScript *script = getEffectScript();
    // A script that is no effect phase ends the command with nothing done.
    if (!script)
        return kCommandDone;
    return executeEffectCommand(core, commandId, script->getEffectActor(),
                                static_cast<int>(script->getPhase()));
}

void EffectScriptIcon::setCursorAt(platform::Point point) {
    // handleAt gives non-zero only over a grip; elsewhere the ordinary icon cursor applies.
    if (roduz && handleAt(point.x, point.y) != 0)
        roduz->setStockCursor(platform::StockCursor::SizeWE);
    else
        ValueScriptIcon::setCursorAt(point);
}

Rect EffectScriptIcon::getMoveLimits() const {
    int32_t leftMs = 0;
    int32_t rightMs = ScriptViewRoduzCore::sceneLength();
    if (iconScript) {
        // Ids 7 and 8 are the left and right grips, and 0 is a move. Any other id keeps the limits
        // of 0 to the scene length.
        switch (moveSizeId) {
        case 0:
            // A move limits the bar's left edge to the earlier phases' total length, so the first
            // phase cannot start before 0. For example, with 3000 ms of earlier phases the bar
            // cannot go left of 3000.
            leftMs = earlierLength(iconScript);
            rightMs = kLongestSceneMs;
            break;
        case 7:
            leftMs = iconScript->getPrevious() ? iconScript->getPrevious()->getStartTime() : 0;
            rightMs = iconScript->getEndTime();
            break;
        case 8:
            leftMs = iconScript->getStartTime();
            if (iconScript->getNext())
                rightMs = iconScript->getNext()->getEndTime();
            break;
        default:
            break;
        }
    }
    // The limits are in milliseconds up to here and are turned into pixels for the drag, keeping
    // the bar's own vertical extent.
    return Rect{timeToX(leftMs), rect.top, timeToX(rightMs), rect.bottom};
}

void EffectScriptIcon::commitDrag(int32_t dx, int32_t) {
    AbstractScript *script = iconScript;
    if (!script)
        return;
    // The drag is clamped to the move limits first, so the times read below stay inside them.
    dx = limitDrag(dx, false);

    if (moveSizeId != 0) {
        moveBy(dx, 0, true, true);
        // The notices below may rebuild the rectangle: the new times are read first.
        const int32_t start = ScriptViewRoduzCore::xToTime(rect.left);
        const int32_t end = ScriptViewRoduzCore::xToTime(rect.right);
        // The next phase starts where this one ends; it keeps its own end.
        AbstractScript *next = moveSizeId == 8 ? script->getNext() : nullptr;
        const int32_t nextEnd = next ? next->getEndTime() : 0;
        script->setStartTime(start);
        script->setEndTime(end);
        if (next)
            next->setEndTime(nextEnd);
    } else {
        // Only the chain's first phase is placed; the others follow through their anchors and
        // keep their lengths, and the bars follow the change notices.
        const int32_t start = ScriptViewRoduzCore::xToTime(rect.left + dx);
        AbstractScript *first = script;
        while (first->getPrevious())
            first = first->getPrevious();
        // The first start is the wanted start minus the earlier phases' total. For example, a
        // departure dropped at 6000 after 3000 ms of earlier phases puts the first phase at 3000.
        first->setStartTime(start - earlierLength(script));
    }
    // The phases send no notice of their own when their anchors move them: every phase of the
    // chain tells its bar (this icon may be rebuilt by that, so nothing of it is used after).
    AbstractScript *first = script;
    while (first->getPrevious())
        first = first->getPrevious();
    // The whole chain is gathered before any notice goes out, so walking it does not depend on
    // anything the notices rebuild.
    std::vector<AbstractScript *> chain;
    for (AbstractScript *phase = first; phase; phase = phase->getNext())
        chain.push_back(phase);
    for (AbstractScript *phase : chain)
        phase->changed();
    // The stage is replayed so it shows the moved effects at the current time.
    if (ProductionManager *manager = getProductionManager())
        manager->replayToCurrentTime();
}

void EffectScriptIcon::drawLabel(platform::Canvas &dc) {
    if (iconScript)
        drawLabelText(dc, iconScript->getDescription());
}

ScriptIcon *makeEffectScriptIcon(HvRoduzCore *core, AbstractScript *script, int32_t y) {
    // Null tells the caller the script is no effect phase.
    if (!dynamic_cast<EffectScript *>(script))
        return nullptr;
    return new EffectScriptIcon(core, script, y);
}
