/*
 * Turns each notice from the watched element into a refresh of the sequencer's action rows, after
 * dropping the element when it goes away.
 */
#include "sequencer/ActorObserverRef.h"

#include "document/production/ProductionManager.h"
#include "document/scripts/TargetedScript.h"
#include "model/UpdateData.h"
#include "sequencer/SequencerWindow.h"

void ActorObserverRef::update(UpdateData *data) {
    const int kind = data->getKind();
    // A going-away notice clears the current element and the subject, then still refreshes the
    // rows, without a rebuild.
    if (kind == UpdateData::kGoingAway) {
        if (ProductionManager *manager = getProductionManager())
            manager->setCurrentElement(nullptr);
        setSubject(nullptr);
    }
    const bool rebuild = kind == UpdateData::kMemberAdded || kind == UpdateData::kMemberRemoving;
    AbstractScript *selected = nullptr;
    if (kind == UpdateData::kMemberAdded)
        selected = dynamic_cast<TargetedScript *>(data->getSubject());
    if (window)
        window->refreshActions(rebuild, selected);
}
