/*
 * Defines the edit field of a multi-line text and keeps its variable in step with the actor's
 * lines. define() takes the font's glyph set and metrics, sizes the field around the origin and
 * records the joined lines as lastText. endOfFrame() compares the current lines with lastText;
 * when they differ and a parent exists, it queues a SetVariable action.
 */
#include "exporter/texts/MultiLineTextExporter.h"

#include "document/production/JavaFont.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "exporter/run/ContainerExporter.h"
#include "exporter/run/FontManager.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/swf/SwfDefineEditText.h"
#include "exporter/swf/SwfDoAction.h"
#include "exporter/texts/FontGlyphSet.h"
#include "exporter/texts/FontKey.h"
#include "exporter/texts/TextExportStrings.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int32_t kScreenDpi = 96;
constexpr int32_t kPointsPerInch = 72;

// Any value other than the three named alignments is justified.
SwfDefineEditText::Align alignOf(int8_t alignment) {
    switch (alignment) {
    case TextActor::kLeftAlign:
        return SwfDefineEditText::Align::Left;
    case TextActor::kCenterAlign:
        return SwfDefineEditText::Align::Center;
    case TextActor::kRightAlign:
        return SwfDefineEditText::Align::Right;
    default:
        return SwfDefineEditText::Align::Justify;
    }
}

} // namespace

MultiLineTextExporter::MultiLineTextExporter(Actor *element) : ColoredActorExporter(element) {}

MultiLineTextActor *MultiLineTextExporter::multiLineActor() const {
    return dynamic_cast<MultiLineTextActor *>(element);
}

// With 12 points, ascent 900, descent 200 and internal leading 100, the result is 240 twips x 1200
// x 96 / (1100 x 72), about 349. Points are clamped to the 16-bit range first, so -40000 counts as
// -32768.
int32_t MultiLineTextExporter::fontHeightFor(int32_t points, int32_t ascent, int32_t descent,
                                             int32_t internalLeading) {
    // Stored heights are 16-bit and metrics are glyph units, so every term fits 32 bits.
    const int32_t twips =
        std::clamp(points, int32_t(INT16_MIN), int32_t(INT16_MAX)) * SwfTwips::kPerPixel;
    const int32_t cell = ascent + descent;
    // With a zero cell, 12 points gives 240 x 96 / 72 = 320.
    if (cell == 0)
        return mulDiv(twips, kScreenDpi, kPointsPerInch);
    return mulDiv(twips, (cell + internalLeading) * kScreenDpi, cell * kPointsPerInch);
}

void MultiLineTextExporter::define(int32_t depth) {
    // The colour is updated even when no field gets defined.
    updateColor();
    MultiLineTextActor *actor = multiLineActor();
    TextActor *inner = actor ? actor->getInnerText() : nullptr;
    if (!inner)
        return;
    FontGlyphSet &set = *session().getFontManager().glyphSetFor(inner->getFont());
    // Recorded so that endOfFrame sends only later changes.
    lastText = joinTextLines(actor->getLines());

    int16_t width = 0;
    int16_t height = 0;
    actor->getSize(width, height);
    const int32_t w = int32_t(width) * SwfTwips::kPerPixel;
    const int32_t h = int32_t(height) * SwfTwips::kPerPixel;

    const FontKey::Metrics metrics = set.source().metrics();
    const int32_t fontHeight = fontHeightFor(inner->getFont().lfHeight, metrics.ascent,
                                             metrics.descent, metrics.internalLeading);

    // Centred on the origin, with each half of the size taken by integer division toward zero.
    auto field = std::make_unique<SwfDefineEditText>(
        SwfRect{SwfTwips(-w / 2), SwfTwips(w / 2), SwfTwips(-h / 2), SwfTwips(h / 2)});
    field->wordWrap = false;
    field->multiline = true;
    field->password = false;
    field->readOnly = true;
    field->noSelect = true;
    field->border = false;
    field->useOutlines = true;
    field->font = SwfDefineEditText::FontUse{set.fontId(), SwfTwips(fontHeight)};
    field->textColor = SwfRgba{255, 255, 255, 255};
    SwfDefineEditText::Layout layout;
    layout.align = alignOf(inner->getAlignment());
    layout.leading = SwfTwips(fontHeight);
    field->layout = layout;
    // This is the same name that endOfFrame pushes, so later SetVariable actions reach this field.
    field->variableName = variableNameFor(actor);
    field->initialText = makeFString(lastText);
    install(std::move(field), depth);
}

void MultiLineTextExporter::endOfFrame() {
    ColoredActorExporter::endOfFrame();
    MultiLineTextActor *actor = multiLineActor();
    if (!actor)
        return;
    const std::string t = joinTextLines(actor->getCurrentLines());
    // Without a parent, lastText stays as it was, so a later frame that has a parent still sends
    // the change.
    if (t == lastText || !parent)
        return;
    auto action = std::make_unique<SwfDoAction>();
    // The name is pushed before the value, because SetVariable pops the value first and the name
    // second.
    action->actions().push(variableNameFor(actor)).push(makeFString(t)).setVariable();
    // The action belongs to the timeline that holds the field, so the plain variable name
    // reaches it.
    parent->addControlTag(std::move(action));
    lastText = t;
}
