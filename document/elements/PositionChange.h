#pragma once
// The undo record of a move: the difference between the new and the old position of an actor
// or a waypoint. Undo subtracts it, redo adds it again.

#include "didavude/undo/SubjectChange.h"

#include <cstdint>
#include <string>

class PositionChange : public SubjectChange {
public:
    PositionChange(Subject *subject, int32_t dx, int32_t dy);

    // 0 when it acted, -1 when the subject is neither an actor nor a path script.
    int undo() override;
    int redo() override;
    std::string getDescription() const override;

    int32_t getDx() const { return dx; }
    int32_t getDy() const { return dy; }

private:
    int apply(int mode);

    int32_t dx;
    int32_t dy;
};
