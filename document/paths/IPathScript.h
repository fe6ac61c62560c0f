#pragma once
// What the tracks and the model walks need of a path script: its waypoint rectangle and its
// number along the path. The path script and its waypoint steps implement it next to their
// AttributeScript base; a script that does not implement it is no path script.

#include <cstdint>

class IPathScript {
public:
    virtual ~IPathScript() = default;
    // The waypoint, relative to the element's container (pixels).
    virtual void getWaypoint(int16_t &x, int16_t &y) const = 0;
    virtual void getWaypointSize(int16_t &width, int16_t &height) const = 0;
    // The script's position along its path, 1 for the first of its track.
    virtual void setWaypointNumber(int16_t number) = 0;
};
