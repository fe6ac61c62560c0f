/*
 * Forwards every notice of its subject to the roduz's subjectUpdate; with a null roduz, notices
 * are dropped.
 */
#include "didavude/RoduzObserverRef.h"

#include "didavude/HvRoduzCore.h"

RoduzObserverRef::RoduzObserverRef(HvRoduzCore *roduz, Subject *subject)
    : ObserverRef(subject), roduz(roduz) {}

void RoduzObserverRef::update(UpdateData *data) {
    if (roduz)
        roduz->subjectUpdate(data);
}
