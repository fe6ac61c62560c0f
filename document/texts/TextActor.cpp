/*
 * Implements the single-line text actor: its record, its property sheet, its play state and the
 * rule that ties the box width to the text width. Text, font and alignment changes all go through
 * applyWidthRule, which asks widthFor for the width at the current height and then either records
 * an undoable setSize or only sends a change notice. In kRecordChange mode, setSize runs widthFor
 * again. Because the wanted width already meets the rule, that second pass returns the same width.
 * resetPlayState copies the design text, font and style into the current fields, and setFontStyle
 * changes only those current copies.
 */
#include "document/texts/TextActor.h"

#include "document/production/JavaFont.h"
#include "model/property/ChoiceProperty.h"
#include "model/property/FontProperty.h"
#include "model/property/StringProperty.h"
#include "platform/TextEngine.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"
#include "util/HvVector.h"
#include "util/Rounding.h"
#include "util/TextMeasure.h"

#include <algorithm>
#include <optional>

namespace {

// Instant script kinds the text actor takes besides the element's.
constexpr int kSetTextKind = 31;
constexpr int kSetFontKind = 33;
constexpr int kSetFontStyleKind = 34;

constexpr int32_t kDefaultFontHeight = 10;
constexpr uint8_t kDefaultCharSet = 1;
constexpr const char *kDefaultFace = "Arial";

// Size and offset of an empty text, so an empty actor keeps a usable box.
constexpr platform::Size kEmptyExtent{1, 20};
constexpr platform::Point kEmptyOffset{1, 0};

struct AlignmentChoice {
    int8_t value;
    const char *label;
};

constexpr AlignmentChoice kAlignmentChoices[] = {
    {TextActor::kLeftAlign, "Left align"},   {TextActor::kCenterAlign, "Center align"},
    {TextActor::kRightAlign, "Right align"}, {TextActor::kStretch, "Stretch"},
    {TextActor::kAutoWidth, "Auto width"},
};

LogFont defaultFont() {
    LogFont font;
    font.lfHeight = kDefaultFontHeight;
    font.lfWeight = JavaFont::kNormalWeight;
    font.lfCharSet = kDefaultCharSet;
    font.setFaceName(kDefaultFace);
    return font;
}

uint8_t styleOf(const LogFont &font) {
    uint8_t bits = 0;
    if (font.lfWeight > JavaFont::kNormalWeight)
        bits |= TextActor::kBoldBit;
    if (font.lfItalic)
        bits |= TextActor::kItalicBit;
    if (font.lfUnderline)
        bits |= TextActor::kUnderlineBit;
    if (font.lfStrikeOut)
        bits |= TextActor::kStrikeOutBit;
    return bits;
}

} // namespace

TextActor::TextActor(const std::string &text, uint32_t color, int16_t x, int16_t y, int16_t width,
                     int16_t height)
    : ColoredActor(color, x, y, width, height), text(text), font(defaultFont()) {
    // Fills the play-state copies from the design values so that a new actor shows its text before
    // any reset; the qualified call keeps a subclass's override out of construction.
    TextActor::resetPlayState();
}

TextActor::TextActor(const TextActor &other)
    : ColoredActor(other), text(other.text), font(other.font), alignment(other.alignment),
      currentText(other.currentText), currentFont(other.currentFont),
      currentStyle(other.currentStyle) {}

// Text and both fonts stay default-built until read; the current copies get no values from the
// record until resetPlayState runs.
TextActor::TextActor(ObjInputStream &in) : ColoredActor(in) {}

// Record of a text actor (after the coloured actor's part), the same in every version:
//   font                       stored font   typeface string, style byte, int32 height (the
//                                            stored font form decides its own version rules)
//   text                       string
//   alignment                  int8
void TextActor::write(ObjOutputStream &out) const {
    ColoredActor::write(out);
    writeStoredFont(out, font);
    out.writeString(text);
    out << alignment;
}

// Reads the fields in the order write stores them. Alignment is taken as stored, so an unlisted
// value reaches widthFor, where it falls to the default branch and keeps the proposed width, as
// stretch does.
void TextActor::read(ObjInputStream &in) {
    ColoredActor::read(in);
    readStoredFont(in, font);
    if (!in.readString(text))
        throw TrovException("TextActor: bad text");
    in >> alignment;
}

std::string TextActor::getDescription() const {
    return "Text Actor " + ColoredActor::getDescription() + ": \"" + text + "\"";
}

// currentStyle is derived from the design font, so it agrees with the fresh currentFont copy.
void TextActor::resetPlayState() {
    ColoredActor::resetPlayState();
    currentFont = font;
    currentStyle = getFontStyle();
    currentText = text;
}

// Continuous kinds are all left to the coloured actor.
bool TextActor::acceptsScript(bool continuous, int kind) {
    if (!continuous && (kind == kSetTextKind || kind == kSetFontKind || kind == kSetFontStyleKind))
        return true;
    return ColoredActor::acceptsScript(continuous, kind);
}

// Unlike the multi-line actor, this sheet also offers Stretch and Auto width.
void TextActor::getProperties(HvVector<AbstractProperty *> *list, int unused) {
    ColoredActor::getProperties(list, unused);
    list->push_back(
        new StringProperty("Text", "Contents of the text actor", classId, kTextProperty, text, 0));
    auto *choice = new ChoiceProperty("Alignment", "Determine alignment or stretching of the text",
                                      classId, kAlignmentProperty);
    for (const AlignmentChoice &entry : kAlignmentChoices)
        choice->addChoice(new Choice(entry.value, entry.label), alignment);
    list->push_back(choice);
    list->push_back(new FontProperty("Font", "Actor's font typeface and style", classId,
                                     kFontProperty, font, 0));
}

void TextActor::applyProperty(AbstractProperty *property) {
    auto *keyed = dynamic_cast<Property *>(property);
    if (!keyed || keyed->classId != classId) {
        ColoredActor::applyProperty(property);
        return;
    }
    switch (keyed->number) {
    case kTextProperty:
        if (auto *string = dynamic_cast<StringProperty *>(property)) {
            // Only the design text changes; a playing actor shows the old currentText until its
            // next reset.
            text = string->value;
            applyWidthRule();
        }
        break;
    case kAlignmentProperty:
        if (auto *choice = dynamic_cast<ChoiceProperty *>(property)) {
            if (const std::optional<int> value = choice->selectedValue())
                setAlignment(static_cast<int8_t>(*value));
        }
        break;
    case kFontProperty:
        if (auto *fontProperty = dynamic_cast<FontProperty *>(property)) {
            font = fontProperty->value;
            // applyWidthRule has already sent a notice or recorded a size change before the extra
            // notice that follows.
            applyWidthRule();
            changed();
        }
        break;
    default:
        break;
    }
}

Actor *TextActor::clone() const { return new TextActor(*this); }

void TextActor::setSize(int32_t newWidth, int32_t newHeight, int mode) {
    // Example: a left-aligned text that needs 60 wide, asked for setSize(40, 30, kRecordChange),
    // gets width 60 and height 30.
    if (mode == kRecordChange)
        newWidth = widthFor(newWidth, newHeight);
    Actor::setSize(newWidth, newHeight, mode);
}

void TextActor::setFontStyle(uint8_t styleBits) {
    currentStyle = styleBits;
    // The weight becomes exactly bold or normal, so a design weight such as 600 is not kept once a
    // style is set.
    currentFont.lfWeight = (styleBits & kBoldBit) ? JavaFont::kBoldWeight : JavaFont::kNormalWeight;
    currentFont.lfItalic = (styleBits & kItalicBit) ? 1 : 0;
    currentFont.lfUnderline = (styleBits & kUnderlineBit) ? 1 : 0;
    currentFont.lfStrikeOut = (styleBits & kStrikeOutBit) ? 1 : 0;
}

uint8_t TextActor::getFontStyle() const { return styleOf(font); }

void TextActor::setAlignment(int8_t value) {
    alignment = value;
    applyWidthRule();
}

int8_t TextActor::getAlignment() const { return alignment; }

int32_t TextActor::scaledTextWidth(const platform::Font &measuring, const std::string &value,
                                   int32_t atHeight) const {
    platform::Size size;
    measureTextExtent(measuring, value, size, nullptr);
    return roundHalfUp(static_cast<double>(size.cx) * atHeight / referenceHeight);
}

int32_t TextActor::widthFor(int32_t proposedWidth, int32_t atHeight) const {
    // A zero or negative proposal counts as 1, so left, centre, right and stretch results are at
    // least 1.
    const int32_t requested = proposedWidth > 0 ? proposedWidth : 1;
    LogFont measuring = font;
    // The design height and character set play no part; measuring always uses referenceHeight and
    // the default set.
    measuring.lfHeight = referenceHeight;
    measuring.lfCharSet = kDefaultCharSet;
    const platform::Size size =
        measureTextExact(&measuring, text.data(), static_cast<int>(text.size()), nullptr);
    // Example: a text 2000 wide at height 1000, on an actor 30 high, needs 2000 * 30 / 1000 = 60.
    // Left aligned, a proposed width of 50 gives 60 and 80 keeps 80; auto width gives 60 either
    // way.
    const int32_t needed = roundHalfUp(static_cast<double>(size.cx) * atHeight / referenceHeight);
    switch (alignment) {
    case kLeftAlign:
    case kCenterAlign:
    case kRightAlign:
        return std::max(requested, needed);
    case kAutoWidth:
        // An empty text measures narrower than one pixel at most heights: the box stays usable.
        return std::max(needed, 1);
    default:
        return requested;
    }
}

void TextActor::applyWidthRule() {
    // Example: if the width already equals widthFor, only changed() runs and nothing goes into the
    // undo history.
    const int32_t wanted = widthFor(width, height);
    if (wanted == width)
        changed();
    else
        setSize(wanted, height, kRecordChange);
}

void measureTextExtent(const platform::Font &font, const std::string &text, platform::Size &size,
                       platform::Point *offset) {
    if (text.empty()) {
        // Nothing is measured for an empty text, so the font is never asked about characters.
        size = kEmptyExtent;
        if (offset)
            *offset = kEmptyOffset;
        return;
    }
    size = font.textExtent(text.data(), static_cast<int>(text.size()));
    platform::AbcWidth abc;
    int32_t firstA = 0;
    // Characters are looked up by their unsigned code, so texts that begin or end with a
    // character above 127 get the same overhang correction as any other.
    if (font.charAbcWidths(static_cast<uint8_t>(text.front()), static_cast<uint8_t>(text.front()),
                           &abc)) {
        firstA = abc.a;
        // A one-character text uses the same character for both corrections. Example: extent 50, A
        // space 3, C space 2 gives width 45 and offset (3, 0).
        size.cx -= abc.a;
    }
    if (font.charAbcWidths(static_cast<uint8_t>(text.back()), static_cast<uint8_t>(text.back()),
                           &abc))
        size.cx -= abc.c;
    // The offset is written only when asked for; firstA stays 0 when the font gives no widths for
    // the first character.
    if (offset)
        *offset = {firstA, 0};
}

TextActor *readTextActorRef(ObjInputStream &in) { return readObjectAs<TextActor>(in); }

void writeTextActorRef(ObjOutputStream &out, const TextActor *actor) { out << actor; }
