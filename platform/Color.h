#pragma once
// The 32-bit colour value used by the model and the views. An RGB value holds red in bits 0-7,
// green in bits 8-15 and blue in bits 16-23. A value whose top byte is 0x80 names a system
// colour by the index in its low 16 bits; it becomes an RGB value only when it is resolved.

#include <cstdint>

namespace platform {

constexpr uint32_t rgb(uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t(red) | (uint32_t(green) << 8) | (uint32_t(blue) << 16);
}
constexpr uint8_t redOf(uint32_t color) { return uint8_t(color & 0xFF); }
constexpr uint8_t greenOf(uint32_t color) { return uint8_t((color >> 8) & 0xFF); }
constexpr uint8_t blueOf(uint32_t color) { return uint8_t((color >> 16) & 0xFF); }

constexpr uint32_t kSystemColorFlag = 0x80000000u;

constexpr bool isSystemColor(uint32_t value) { return (value & 0xFF000000u) == kSystemColorFlag; }
// The colour value that names system colour `index`.
constexpr uint32_t systemColorValue(int index) {
    return kSystemColorFlag | (uint32_t(index) & 0xFFFF);
}

// Indices of the system colours.
constexpr int kColorScrollBar = 0;
constexpr int kColorBackground = 1;
constexpr int kColorActiveCaption = 2;
constexpr int kColorInactiveCaption = 3;
constexpr int kColorMenu = 4;
constexpr int kColorWindow = 5;
constexpr int kColorWindowFrame = 6;
constexpr int kColorMenuText = 7;
constexpr int kColorWindowText = 8;
constexpr int kColorCaptionText = 9;
constexpr int kColorActiveBorder = 10;
constexpr int kColorInactiveBorder = 11;
constexpr int kColorAppWorkspace = 12;
constexpr int kColorHighlight = 13;
constexpr int kColorHighlightText = 14;
constexpr int kColorBtnFace = 15;
constexpr int kColorBtnShadow = 16;
constexpr int kColorGrayText = 17;
constexpr int kColorBtnText = 18;
constexpr int kColorInactiveCaptionText = 19;
constexpr int kColorBtnHighlight = 20;
constexpr int kColor3dDkShadow = 21;
constexpr int kColor3dLight = 22;
constexpr int kColorInfoText = 23;
constexpr int kColorInfoBk = 24;
constexpr int kColorHotLight = 26;
constexpr int kColorGradientActiveCaption = 27;
constexpr int kColorGradientInactiveCaption = 28;
constexpr int kColorMenuHilight = 29;
constexpr int kColorMenuBar = 30;
constexpr int kSystemColorCount = 31;

// The RGB value of a system colour from the fixed table of standard default colours; black for
// an index outside the table.
uint32_t systemColor(int index);

// A system colour value resolved to RGB; any other value is returned unchanged.
uint32_t resolveColor(uint32_t value);

} // namespace platform
