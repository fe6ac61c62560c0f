#pragma once
// Lets a roduz observe one subject: every notice goes to HvRoduzCore::subjectUpdate.

#include "model/ObserverRef.h"

class HvRoduzCore;

class RoduzObserverRef : public ObserverRef {
public:
    RoduzObserverRef(HvRoduzCore *roduz, Subject *subject);

    void update(UpdateData *data) override;
    HvRoduzCore *getRoduz() const { return roduz; }

private:
    HvRoduzCore *roduz;
};
