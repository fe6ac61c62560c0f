/*
 * Implements the text actor's stage icon: its menu and commands, the contents and font prompts,
 * natural-width fitting, painting and the sequencer thumbnail. The icon caches the actor's current
 * font at the reference height. Its renderer reaches that cache through getCachedFont and
 * setCachedFont, and forgetFont drops both the font and the renderer's path, so the next
 * ensureFont starts afresh. Painting draws an unturned, nearly unstretched text as plain glyphs in
 * a font of the actor's height and hands anything else to the renderer's glyph path. Text and font
 * edits keep the ratio of design width to natural width, measured before the change and applied by
 * fitWidth after it.
 */
#include "stage/TextActorIcon.h"

#include "didavude/HvRoduzCore.h"
#include "document/menus/TextDecoration.h"
#include "document/scripts/AttributeKind.h"
#include "document/texts/TextActor.h"
#include "menu/PlatformMenu.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/TextEngine.h"
#include "stage/FontChoice.h"
#include "stage/StagePrompts.h"
#include "stage/TextActorIconRenderer.h"
#include "util/Rounding.h"
#include "util/TextMeasure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using platform::Rect;

namespace {

// The character set makeFont also forces, so that referenceSpec yields the same spec as the cached
// font.
constexpr uint8_t kDefaultCharSet = 1;

// The request the renderer makes for a LogFont (TextRenderer::makeFont).
platform::FontSpec referenceSpec(const LogFont &font) {
    // Repeats TextRenderer::makeFont's changes to the LogFont, so an unchanged current font gives
    // a spec equal to the cached font's.
    LogFont copy = font;
    copy.lfHeight = TextActor::referenceHeight;
    copy.lfCharSet = kDefaultCharSet;
    return fontSpecOf(copy);
}

// Each glyph of the plain font (cell height h) drawn where the reference font's advances,
// scaled to h, put it: the natural width is measured that way, so the run ends where the box
// ends. The plain font's own advances are rounded at h, and over a text their rounding can add
// up to pixels more than the box, cutting the last glyph.
void drawAtReferenceAdvances(platform::Canvas &dc, int32_t x, int32_t y, const std::string &text,
                             const platform::Font &plain, const platform::Font &reference,
                             int32_t h) {
    // The pen position of each glyph is its summed reference advances scaled by h /
    // referenceHeight and rounded half up. For example, with h half the reference height, a sum of
    // 301 units puts the glyph at 151. Rounding the running sum, rather than each advance, keeps
    // the error under one pixel over the whole text.
    int64_t advanced = 0; // reference units
    for (char c : text) {
        const int32_t pen =
            roundHalfUp(static_cast<double>(advanced) * h / TextActor::referenceHeight);
        dc.textOut(x + pen, y, std::string(1, c), plain);
        advanced += reference.charAdvance(static_cast<uint8_t>(c));
    }
}

// Compares two specs field by field: height, width, weight, the three style flags, character set
// and face name.
bool sameSpec(const platform::FontSpec &a, const platform::FontSpec &b) {
    return a.height == b.height && a.width == b.width && a.weight == b.weight &&
           a.italic == b.italic && a.underline == b.underline && a.strikeOut == b.strikeOut &&
           a.charSet == b.charSet && a.faceName == b.faceName;
}

} // namespace

TextActorIcon::TextActorIcon(StageRoduzCore *core, TextActor *actor)
    : ColoredActorIcon(core, actor), renderer(std::make_unique<TextActorIconRenderer>(this)) {}

TextActorIcon::~TextActorIcon() {
    // The renderer is destroyed first, while the icon it points to is still whole.
    renderer.reset();
    font.reset();
}

TextActor *TextActorIcon::getTextActor() const { return dynamic_cast<TextActor *>(getActor()); }

void TextActorIcon::setCachedFont(std::unique_ptr<platform::Font> value) {
    font = std::move(value);
}

void TextActorIcon::forgetFont() {
    // With the font gone, the next ensureFont makes one from the actor's current font, and the
    // next renderer draw rebuilds its path.
    font.reset();
    renderer->clearPath();
}

int TextActorIcon::addMenuItems(PlatformMenu &menu) {
    TextActor *actor = getTextActor();
    // Stretchable is checked only when the alignment is kStretch. The base class's items follow
    // the last separator.
    const bool stretched = actor && actor->getAlignment() == TextActor::kStretch;
    menu.append("Contents...", kContentsId);
    menu.append("Font...", kFontId);
    menu.append("Stretchable", kStretchableId, stretched ? PlatformMenu::kChecked : 0);
    menu.append("Set to natural width", kNaturalWidthId);
    menu.appendSeparator();
    menu.append("Mouse Over Text Wizard...", kTextWizardId);
    menu.appendSeparator();
    return ColoredActorIcon::addMenuItems(menu);
}

void TextActorIcon::doubleClick(HvRoduzCore *core) {
    TextActor *actor = getTextActor();
    // A double click opens the contents prompt. Unless that is cancelled (2), the actor is told it
    // changed.
    if (editContents(core) != 2 && actor)
        actor->changed();
}

int TextActorIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    TextActor *actor = getTextActor();
    // The prompts fall back to the icon's own core when none is passed.
    HvRoduzCore *owner = core ? core : roduz;
    switch (commandId) {
    case kContentsId:
        return editContents(core);
    case kFontId:
        return editFont(core);
    case kTextWizardId: {
        if (!actor)
            return 2;
        // The wizard edits a decoration copied from the actor. Only on OK is it applied back and
        // the actor's play state reset.
        TextDecoration decoration(*actor);
        if (!stagePrompts().editTextDecoration(owner, decoration, "Text Wizard", actor->getText(),
                                               kWizardFlags))
            return 2;
        decoration.applyTo(actor, nullptr);
        actor->resetPlayState();
        return 1;
    }
    case kStretchableId:
        if (actor) {
            // Stretched becomes centred, and any other alignment becomes stretched.
            actor->setAlignment(actor->getAlignment() == TextActor::kStretch
                                    ? TextActor::kCenterAlign
                                    : TextActor::kStretch);
            actor->changed();
        }
        return 2;
    case kNaturalWidthId:
        // Ratio 1.0 sets the width to exactly the natural width.
        fitWidth(1.0);
        return 1;
    default:
        return ColoredActorIcon::doCommand(core, commandId);
    }
}

void TextActorIcon::update(UpdateData *data) {
    // Only a change notice about this icon's own actor drops the cached font; every notice still
    // reaches the base class.
    if (data && data->getKind() == UpdateData::kChanged && data->getSubject() == getActor())
        forgetFont();
    ColoredActorIcon::update(data);
}

void TextActorIcon::naturalWidth(int32_t &width, int32_t &height, double ratio) {
    TextActor *actor = getTextActor();
    // The font is made here if none is cached yet. Without an actor or a font, width is left
    // untouched.
    const platform::Font *reference = renderer->ensureFont();
    if (!actor || !reference)
        return;
    platform::Size extent;
    measureTextExtent(*reference, actor->getText(), extent, nullptr);
    // The extent at the reference height is scaled to the design height. For example, if
    // referenceHeight were 100, an extent of 400 at height 25 with ratio 1.5 gives 150. An empty
    // text measures 0 and gets width 2.
    width = roundHalfUp(extent.cx * ratio * height / TextActor::referenceHeight);
    if (width == 0)
        width = 2;
}

void TextActorIcon::fitWidth(double ratio) {
    TextActor *actor = getTextActor();
    if (!actor)
        return;
    int16_t w = 0, h = 0;
    actor->getSize(w, h);
    // The design size comes as 16-bit values and is widened; the height passes through
    // naturalWidth unchanged.
    int32_t width = w, height = h;
    naturalWidth(width, height, ratio);
    actor->setSize(width, height, 0);
}

double TextActorIcon::presentRatio() {
    TextActor *actor = getTextActor();
    // Without a cached font the answer is 1.0, so a caller that needs the true stretch makes the
    // font first, as editFont does.
    if (!actor || !font)
        return 1.0;
    int16_t w = 0, h = 0;
    actor->getSize(w, h);
    return renderer->widthRatio(*font, actor->getText(), w, h);
}

int TextActorIcon::editContents(HvRoduzCore *core) {
    TextActor *actor = getTextActor();
    if (!actor)
        return 2;
    // The ratio is taken on the old text, before the prompt, so the new text keeps the old
    // stretch.
    const double ratio = presentRatio();
    // The prompt takes the whole text however long it is, so OK on an unchanged text keeps it.
    std::string text = actor->getText();
    const size_t limit = std::max(kContentsLength, text.size());
    if (!stagePrompts().inputString(core ? core : roduz, "Edit Text Frame", "Contents:", text,
                                    limit))
        return 2;
    // The ratio stands on a rounded natural width: fitting an unchanged text again would move
    // its width by a pixel at every OK.
    if (text == actor->getText())
        return 1;
    actor->setText(text);
    // The old text's path is dropped before the actor is replayed and refitted.
    renderer->clearPath();
    replayToCurrentTime(actor);
    fitWidth(ratio);
    return 1;
}

int TextActorIcon::editFont(HvRoduzCore *core) {
    TextActor *actor = getTextActor();
    if (!actor)
        return 2;
    // presentRatio answers 1.0 without a cached font, so the font is made first to get the true
    // stretch.
    renderer->ensureFont();
    const double ratio = presentRatio();
    LogFont design = actor->getFont();
    // Both sides are compared with absolute heights, so a difference in sign alone counts as the
    // same font.
    design.lfHeight = std::abs(design.lfHeight);
    FontChoice choice(design);
    if (!stagePrompts().chooseFont(core ? core : roduz, choice, false))
        return 2;
    LogFont chosen = choice.logFont;
    chosen.lfHeight = std::abs(chosen.lfHeight);
    // As with the contents: the same font again keeps the width it has.
    if (chosen == design)
        return 1;
    actor->setFont(chosen);
    // The new font makes the cached font and path stale. The ratio measured in the old font is the
    // one applied.
    forgetFont();
    replayToCurrentTime(actor);
    fitWidth(ratio);
    return 1;
}

void TextActorIcon::paint(platform::Canvas &dc, const Rect &clip, bool flag) {
    ActorIcon::paint(dc, clip, flag);
    TextActor *actor = getTextActor();
    if (!actor || !drawsActor())
        return;
    // A play-time action may have given the actor another current font since the font was
    // made; the icon hears of no such change.
    if (font && !sameSpec(font->spec(), referenceSpec(actor->getCurrentFont())))
        forgetFont();
    const platform::Font *reference = renderer->ensureFont();
    // A null font means no face could be made, and only the base icon is drawn.
    if (!reference)
        return;
    const uint32_t savedColor = dc.textColor();

    int32_t x = 0, y = 0, w = 0, h = 0;
    actor->getCurrentPositionInt(x, y);
    actor->getCurrentSizeInt(w, h);
    // The rotation centre is the design box's centre, taken before alignment narrows the box.
    const platform::Point centre{x + w / 2, y + h / 2};
    const std::string &text = actor->getCurrentText();
    const int8_t alignment = actor->getAlignment();
    double ratio = 1.0;
    // Unstretched alignments draw at the natural width, and the ratio stays 1.0. Right alignment
    // ends at the box's right edge, and any alignment other than left or right is centred. For
    // example, box x 100, w 200 and natural 120, centred, gives x 140.
    if (alignment != TextActor::kStretch) {
        const int32_t natural = actor->scaledTextWidth(*reference, text, h);
        if (alignment == TextActor::kRightAlign)
            x = x + w - natural;
        else if (alignment != TextActor::kLeftAlign)
            x += (w - natural) / 2;
        w = natural;
    } else {
        ratio = renderer->widthRatio(*reference, text, w, h);
    }
    const int32_t angle = int32_t(actor->getInitialRotation()) + actor->getCurrentRotation();

    // A stretch within 1% at a multiple of 360 degrees is drawn as plain text. For example, ratio
    // 1.005 at 0° is plain, while ratio 1.02, or any ratio at 90°, goes to the renderer's path.
    if (std::fabs(1.0 - ratio) >= kStretchThreshold || angle % 360 != 0) {
        renderer->draw(dc, clip, x, y, w, h, centre, actor->getCurrentIntensity(), text);
    } else {
        // The plain text in a font whose cell is the actor's height.
        platform::FontSpec spec = reference->spec();
        spec.height = h;
        const std::shared_ptr<const platform::Font> plain = platform::Font::cached(spec);
        if (plain) {
            platform::Size extent;
            platform::Point overhang;
            measureTextExtent(*plain, text, extent, &overhang);
            // Starting left of x by the overhang lines the glyphs up with the measured box.
            const int32_t left = x - overhang.x;
            const platform::BackgroundMode mode =
                dc.setBackgroundMode(platform::BackgroundMode::Transparent);
            const int32_t shadow = actor->getCurrentAttribute(AttributeKind::Shadow);
            if (shadow != 0) {
                // The shadow is a percentage of the height; shadow 10 at height 40 moves the grey
                // copy 4 pixels right and down.
                const int32_t d = shadow * h / 100;
                dc.setTextColor(kShadowGrey);
                drawAtReferenceAdvances(dc, left + d, y + d, text, *plain, *reference, h);
            }
            dc.setTextColor(actor->displayColor(nullptr));
            drawAtReferenceAdvances(dc, left, y, text, *plain, *reference, h);
            dc.setBackgroundMode(mode);
        }
    }
    // The text colour is restored on both paths; the plain path restores the background mode
    // itself.
    dc.setTextColor(savedColor);
}

void TextActorIcon::drawThumbnail(platform::Canvas &dc, const Rect &r) {
    TextActor *actor = getTextActor();
    if (!actor)
        return;
    LogFont thumb = actor->getCurrentFont();
    // The font's height is set to the thumbnail rectangle's height, negated.
    thumb.lfHeight = -r.height();
    const std::shared_ptr<const platform::Font> f = platform::Font::cached(fontSpecOf(thumb));
    if (!f)
        return;
    const std::string &text = actor->getText();
    const platform::BackgroundMode mode =
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    // The previous colour is kept to be restored at the end, together with the background mode.
    const uint32_t color = dc.setTextColor(platform::resolveColor(actor->getColor()));
    const platform::Size extent = f->textExtent(text.data(), int(text.size()));
    // Centred across and drawn from the top (a one-line text is not centred down), kept inside
    // the box: the sequencer's rows put their names right beside it.
    dc.pushClip(r);
    dc.textOut(r.left + (r.width() - extent.cx) / 2, r.top, text, *f);
    dc.popClip();
    dc.setTextColor(color);
    dc.setBackgroundMode(mode);
}
