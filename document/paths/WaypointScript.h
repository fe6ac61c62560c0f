#pragma once
// The path step that is played: moves and resizes its target from where it is when the step
// starts to the waypoint and its size, x and width along the horizontal profile, y and height
// along the vertical one. A path of several steps goes from waypoint to waypoint, since each
// step starts where the previous one left the target.

#include "document/paths/PathScript.h"

#include <cstdint>
#include <string>

class WaypointScript : public PathScript {
public:
    static constexpr int16_t classId = 1111;

    WaypointScript(int16_t x, int16_t y, int16_t width, int16_t height);
    WaypointScript(const WaypointScript &other) = default;
    explicit WaypointScript(ObjInputStream &in) : PathScript(in) {}

    int16_t getClassId() const override { return classId; }

    // "Path: Move to waypoint (x, y) resize to (w, h)".
    std::string getDescription() const override;
    // Sets the target's play-time position and size (reals) for time t.
    void applyValueAt(int32_t t) override;
};
