/*
 * Writes the id, the bounds and two flag bytes, then each optional part only when present, then
 * the variable name and the initial text. Each presence flag comes from the same optional that
 * decides whether its part is written, so the flags and the parts always agree.
 */
#include "exporter/swf/SwfDefineEditText.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfRange.h"

void SwfDefineEditText::writeBody(SwfBitWriter &out) const {
    out.writeU16(characterId());
    bounds.write(out);
    // Eight flags here, then 2 reserved bits and six more flags, make exactly two bytes, so the
    // writer is on a byte boundary before the 16-bit fields.
    out.writeFlag(initialText.has_value());
    out.writeFlag(wordWrap);
    out.writeFlag(multiline);
    out.writeFlag(password);
    out.writeFlag(readOnly);
    out.writeFlag(textColor.has_value());
    out.writeFlag(maxLength.has_value());
    out.writeFlag(font.has_value());
    out.writeUnsignedBits(0, 2); // reserved
    out.writeFlag(layout.has_value());
    out.writeFlag(noSelect);
    out.writeFlag(border);
    out.writeFlag(false); // reserved
    out.writeFlag(html);
    out.writeFlag(useOutlines);
    if (font) {
        out.writeU16(font->fontId);
        // Out-of-range twips values here are clamped rather than refused: a height of 70000 is
        // written as 65535.
        out.writeU16(SwfRange::clampU16(font->height.value(), "edit text font height"));
    }
    if (textColor)
        textColor->write(out);
    if (maxLength)
        out.writeU16(*maxLength);
    if (layout) {
        out.writeU8(static_cast<uint8_t>(layout->align));
        out.writeU16(SwfRange::clampU16(layout->leftMargin.value(), "edit text left margin"));
        out.writeU16(SwfRange::clampU16(layout->rightMargin.value(), "edit text right margin"));
        out.writeU16(SwfRange::clampU16(layout->indent.value(), "edit text indent"));
        out.writeS16(SwfRange::clampS16(layout->leading.value(), "edit text leading"));
    }
    // The variable name is always written; only the initial text depends on its flag.
    out.writeString(variableName);
    if (initialText)
        out.writeString(*initialText);
}
