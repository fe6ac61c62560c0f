/*
 * Plays a path step by interpolating the target's position and size from the captured start values
 * to the waypoint over the step's time. x and width follow the horizontal profile, y and height
 * the vertical one.
 */
#include "document/paths/WaypointScript.h"

#include "document/elements/Actor.h"
#include "document/scripts/ProfileCurve.h"

#include <cstdio>

WaypointScript::WaypointScript(int16_t x, int16_t y, int16_t width, int16_t height)
    : PathScript(x, y, width, height) {}

std::string WaypointScript::getDescription() const {
    char text[96];
    std::snprintf(text, sizeof text, "Path: Move to waypoint (%d, %d) resize to (%d, %d)",
                  waypointX, waypointY, waypointWidth, waypointHeight);
    return text;
}

void WaypointScript::applyValueAt(int32_t t) {
    if (!target)
        return;
    const float y =
        evaluateCurve(startY, waypointY, startTime, endTime, t, yProfileByte, yCycleWord);
    const float x = evaluateCurve(startX, waypointX, startTime, endTime, t, profileByte, cycleWord);
    // Position is set before size, each from a pair computed with its matching profile.
    target->setCurrentPosition(x, y);
    const float height =
        evaluateCurve(startHeight, waypointHeight, startTime, endTime, t, yProfileByte, yCycleWord);
    const float width =
        evaluateCurve(startWidth, waypointWidth, startTime, endTime, t, profileByte, cycleWord);
    target->setCurrentSize(width, height);
}
