/*
 * Numeric SWF tag codes. A tag header holds the code times 64 in a 16-bit word, so every value
 * here must stay below 1024.
 */
#pragma once
// Codes of the SWF 5 tags the kit writes.

#include <cstdint>

enum class SwfTagCode : uint16_t {
    End = 0,
    ShowFrame = 1,
    SetBackgroundColor = 9,
    DoAction = 12,
    DefineSound = 14,
    StartSound = 15,
    DefineBitsLossless = 20,
    DefineBitsJpeg2 = 21,
    PlaceObject2 = 26,
    RemoveObject2 = 28,
    DefineShape3 = 32,
    DefineText2 = 33,
    DefineButton2 = 34,
    DefineBitsLossless2 = 36,
    DefineEditText = 37,
    DefineSprite = 39,
    FrameLabel = 43,
    DefineFont2 = 48,
};
