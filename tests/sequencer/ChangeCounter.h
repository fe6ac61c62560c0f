#pragma once
// Counts the change notices a subject sends, for the sequencer's tests.

#include "model/ObserverRef.h"
#include "model/UpdateData.h"

class ChangeCounter : public ObserverRef {
public:
    explicit ChangeCounter(Subject *subject) : ObserverRef(subject) {}
    void update(UpdateData *data) override {
        if (data->getKind() == UpdateData::kChanged)
            ++changes;
    }
    int changes = 0;
};
