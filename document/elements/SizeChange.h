#pragma once
// The undo record of a resize: the difference between the new and the old size of an actor or
// a waypoint. Undo subtracts it, redo adds it again.

#include "didavude/undo/SubjectChange.h"

#include <cstdint>
#include <string>

class SizeChange : public SubjectChange {
public:
    SizeChange(Subject *subject, int32_t dw, int32_t dh);

    // 0 when it acted, -1 when the subject is neither an actor nor a path script.
    int undo() override;
    int redo() override;
    std::string getDescription() const override;

    int32_t getDw() const { return dw; }
    int32_t getDh() const { return dh; }

private:
    int apply(int mode);

    int32_t dw;
    int32_t dh;
};
