#pragma once
// DefineEditText: a text field whose text lives in a movie variable. Optional parts (font and
// height, colour, maximum length, layout, initial text) are written when present, and their
// flags follow from them.

#include "exporter/swf/SwfDefinitionTag.h"
#include "exporter/swf/SwfRect.h"
#include "exporter/swf/SwfRgba.h"

#include <cstdint>
#include <optional>
#include <string>

class SwfDefineEditText : public SwfDefinitionTag {
public:
    enum class Align : uint8_t { Left = 0, Right = 1, Center = 2, Justify = 3 };
    struct FontUse {
        uint16_t fontId = 0;
        SwfTwips height; // 0 to 65535 twips; beyond it is clamped and reported
    };
    // Margins and indent 0 to 65535 twips, leading -32768 to 32767; beyond that clamped.
    struct Layout {
        Align align = Align::Left;
        SwfTwips leftMargin;
        SwfTwips rightMargin;
        SwfTwips indent;
        SwfTwips leading;
    };

    explicit SwfDefineEditText(const SwfRect &bounds) : bounds(bounds) {}

    SwfRect bounds;
    bool wordWrap = false;
    bool multiline = false;
    bool password = false;
    bool readOnly = false;
    bool noSelect = false;
    bool border = false;
    bool html = false;
    bool useOutlines = false; // draw with the font's embedded glyphs
    std::optional<FontUse> font;
    std::optional<SwfRgba> textColor;
    std::optional<uint16_t> maxLength;
    std::optional<Layout> layout;
    std::string variableName;
    std::optional<std::string> initialText;

    SwfTagCode code() const override { return SwfTagCode::DefineEditText; }
    void writeBody(SwfBitWriter &out) const override;
};
