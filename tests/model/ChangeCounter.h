#pragma once
// Counts the change notices (kind 2) a subject sends, for tests.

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
