#pragma once
// Codes of the SWF 5 action records the kit writes. Codes from 0x80 up carry a 16-bit length and
// a payload; the others are one byte.

#include <cstdint>

enum class SwfActionCode : uint8_t {
    End = 0x00,
    PrevFrame = 0x05,
    Stop = 0x07,
    Add = 0x0A,
    Multiply = 0x0C,
    Divide = 0x0D,
    Equals = 0x0E,
    Not = 0x12,
    StringEquals = 0x13,
    GetVariable = 0x1C,
    SetVariable = 0x1D,
    SetTarget2 = 0x20,
    StringAdd = 0x21,
    SetProperty = 0x23,
    CallFunction = 0x3D,
    GetUrl = 0x83,
    SetTarget = 0x8B,
    WaitForFrame2 = 0x8D,
    Push = 0x96,
    If = 0x9D,
    GotoFrame2 = 0x9F,
};
