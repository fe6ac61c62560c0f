#pragma once
// What an instant action does. Stored as one unsigned byte; values outside this list can come
// from files and describe themselves as "?" and do nothing.

#include <cstdint>

enum class ActionKind : uint8_t {
    GoToScene = 1,
    NextScene = 2,
    PreviousScene = 3,
    Rewind = 4,
    GoBack = 5,
    GoToUrl = 21,
    GoToUrlInFrame = 22,
    SetText = 31,
    SetMultilineText = 32,
    SetFont = 33,
    SetFontStyle = 34,
    SetImageName = 41,
    ScaleImageToFit = 42,
    SetImagePrefix = 51,
    GoToFrame = 52,
    ImageCyclerState = 53,
    StepFrames = 54,
    SetAudioName = 61,
    OldAudioState = 62, // read from old files only, converted to AudioState
    AudioState = 63,
    Reset = 101,
    Trails = 102,
    Show = 110,
    Hide = 111,
};
