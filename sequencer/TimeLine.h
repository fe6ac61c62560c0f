#pragma once
// The sequencer's time line: one mapping between time and x shared by the script view, its time
// scale and the script icons, and the time line's colours.
//
// 80 pixels stand for one second; both directions divide as integers, truncating toward zero,
// so a round trip may lose up to 12 ms.

#include "platform/Color.h"

#include <cstdint>

constexpr int32_t pixelsPerSecond = 80;
constexpr int32_t msPerSecond = 1000;

// ms -> pixels and pixels -> ms on the time line.
constexpr int32_t timeToX(int32_t ms) { return ms * pixelsPerSecond / msPerSecond; }
constexpr int32_t xToMs(int32_t x) { return x * msPerSecond / pixelsPerSecond; }

// The script view's and the time scale's background; script bars fade their shadows to it.
constexpr uint32_t timeLineBackground = platform::rgb(180, 180, 200);
// A second line of the script view: a dark pixel column just left of the second, a light one at
// it.
constexpr uint32_t secondLineDark = platform::rgb(150, 150, 170);
constexpr uint32_t secondLineLight = platform::rgb(200, 200, 240);
// The time scale's labels and ticks.
constexpr uint32_t rulerText = platform::rgb(80, 80, 80);
constexpr uint32_t rulerPen = platform::rgb(128, 128, 128);

// How far painting goes without a current scene, ms: nothing beyond the first tick.
constexpr int32_t timeLinePaintLimitWithoutScene = 10;

// The program's pictures of the time line: the current-time marker on the time scale (its
// pointer one pixel right of its left edge) and the row of a script without a target.
constexpr int32_t timeMarkerIcon = 1002;
constexpr int32_t noTargetIcon = 1004;
// Registers both pictures with ProgramIcons (once; later calls do nothing).
void registerTimeLineIcons();
