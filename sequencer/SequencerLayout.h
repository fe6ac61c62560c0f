#pragma once
// The sequencer pane's measures, in pixels, shared by the pane, its script view and the script
// icons.

#include <cstdint>

constexpr int32_t sequencerMargin = 5;        // horizontal margin
constexpr int32_t sequencerTop = 2;           // top margin
constexpr int32_t sequencerHeaderHeight = 32; // height of the upper band
// Width of the action-row column; also the width of the actor box.
constexpr int32_t sequencerLeftWidth = 150;
// Height of an action row and of a script icon's row; step between the two label lines.
constexpr int32_t sequencerRowHeight = 20;
constexpr int32_t timeScaleHeight = 20;
constexpr int32_t eventComboWidth = 180;
constexpr int32_t eventComboDropHeight = 200; // with its list dropped
constexpr int32_t eventItemHeight = 26;
// Width unit of the "seconds." label: 100 × 0.84, truncated in extended precision, gives 83.
constexpr int32_t secondsLabelUnit = 100;
constexpr int32_t secondsLabelWidth = 83;
