#pragma once
// The undo record of new times given to a script (its bar moved or resized on the time line):
// the start and end before and after. The record follows the script: once the script is gone
// the step does nothing rather than touch it.

#include "didavude/undo/SubjectChange.h"
#include "model/IObserver.h"

#include <cstdint>
#include <string>

class AbstractScript;

class ScriptTimesChange : public SubjectChange, public IObserver {
public:
    struct Times {
        int32_t start = 0; // ms
        int32_t end = 0;   // ms
        bool operator==(const Times &other) const {
            return start == other.start && end == other.end;
        }
    };

    ScriptTimesChange(AbstractScript *script, Times before, Times after);
    ~ScriptTimesChange() override;

    // 0 when it acted, -1 when the script is gone.
    int undo() override;
    int redo() override;
    std::string getDescription() const override { return "action times"; }

    // IObserver: a script going away leaves the record without a subject.
    void update(UpdateData *data) override;
    Subject *getSubject() const override { return subject; }

    // Records the change from `before` to the script's present times, unless nothing changed.
    static void record(AbstractScript *script, const Times &before);

private:
    int apply(const Times &times);

    Times before;
    Times after;
};
