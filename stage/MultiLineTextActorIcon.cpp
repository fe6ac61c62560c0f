#include "stage/MultiLineTextActorIcon.h"

#include "didavude/HvRoduzCore.h"
#include "document/menus/ItemDecoration.h"
#include "document/scripts/AttributeKind.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "menu/PlatformMenu.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/TextEngine.h"
#include "stage/FontChoice.h"
#include "stage/StagePrompts.h"
#include "util/TextMeasure.h"

#include <algorithm>
#include <cstdint>
#include <memory>

using platform::Rect;

namespace {

const char *const kParagraphMark = "\r\n";

// The inner text's font with its height in points turned into a character height in pixels.
platform::FontSpec pixelSpec(const LogFont &font) {
    LogFont copy = font;
    copy.lfHeight = -pointsToPixels(font.lfHeight);
    return fontSpecOf(copy);
}

bool sameSpec(const platform::FontSpec &a, const platform::FontSpec &b) {
    return a.height == b.height && a.width == b.width && a.escapement == b.escapement &&
           a.orientation == b.orientation && a.weight == b.weight && a.italic == b.italic &&
           a.underline == b.underline && a.strikeOut == b.strikeOut && a.charSet == b.charSet &&
           a.faceName == b.faceName;
}

// A display line as drawn: up to its paragraph mark.
std::string shownPart(const std::string &line) {
    const size_t mark = line.find(kParagraphMark);
    return mark == std::string::npos ? line : line.substr(0, mark);
}

} // namespace

MultiLineTextActorIcon::MultiLineTextActorIcon(StageRoduzCore *core, MultiLineTextActor *actor)
    : ColoredActorIcon(core, actor) {}

MultiLineTextActorIcon::~MultiLineTextActorIcon() { font.reset(); }

MultiLineTextActor *MultiLineTextActorIcon::getMultiLineTextActor() const {
    return dynamic_cast<MultiLineTextActor *>(getActor());
}

int MultiLineTextActorIcon::addMenuItems(PlatformMenu &menu) {
    menu.append("Contents...", kContentsId);
    menu.append("Font...", kFontId);
    menu.appendSeparator();
    return ColoredActorIcon::addMenuItems(menu);
}

void MultiLineTextActorIcon::doubleClick(HvRoduzCore *core) {
    MultiLineTextActor *actor = getMultiLineTextActor();
    if (editContents(core) != kCommandNotHandled && actor)
        actor->changed();
}

int MultiLineTextActorIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    MultiLineTextActor *actor = getMultiLineTextActor();
    if (!actor)
        return ActorIcon::doCommand(core, commandId);
    TextActor *inner = actor->getInnerText();
    int result = kCommandNotHandled;
    switch (commandId) {
    case kContentsId:
        result = editContents(core);
        break;
    case kFontId:
        result = editFont(core);
        break;
    case kInitialColorId:
        result = editInitialColorOf(core, inner);
        break;
    case kInitialJitterId:
        // The jitter is edited on the inner text, which carries it into play; the outer actor
        // keeps the same value for the player file.
        result = editInitialJitter(core, inner);
        if (result == kCommandChanged && inner)
            actor->setInitialJitter(inner->getInitialJitter());
        break;
    case kInitialShadowId:
        result = editInitialShadowOf(core, inner);
        break;
    default:
        // The visual and coloured handlers are passed over: their prompts would edit the outer
        // actor's unused colour and shadow.
        result = ActorIcon::doCommand(core, commandId);
        break;
    }
    // A deleted actor has taken this icon with it (kCommandIconGone): nothing of `this` is
    // touched then.
    if (result != kCommandNotHandled && result != kCommandIconGone)
        actor->changed();
    return result;
}

void MultiLineTextActorIcon::update(UpdateData *data) {
    MultiLineTextActor *actor = getMultiLineTextActor();
    if (actor && data && data->getKind() == UpdateData::kChanged && data->getSubject() == actor) {
        // The design lines are wrapped again to the present width: the joined text is built
        // before the list is rewritten.
        const std::string text = actor->getText();
        const std::vector<std::string> before = actor->getLines();
        std::vector<std::string> lines = before;
        relayoutText(text, lines);
        actor->setLines(lines);
        // The stage draws the current lines: while they show the design lines (no played
        // action has replaced them) they follow the new wrapping, else a new font or width
        // would be drawn with the old line breaks, running past the actor's box.
        if (lines != before && actor->getCurrentLines() == before)
            actor->setCurrentLines(lines);
    }
    ColoredActorIcon::update(data);
}

void MultiLineTextActorIcon::adjustInvalidRect(Rect &r) {
    ColoredActorIcon::adjustInvalidRect(r);
    MultiLineTextActor *actor = getMultiLineTextActor();
    TextActor *inner = actor ? actor->getInnerText() : nullptr;
    if (!inner)
        return;
    // From the shared cache: the icon's own font is made at the first paint.
    const std::shared_ptr<const platform::Font> lineFont =
        platform::Font::cached(pixelSpec(inner->getCurrentFont()));
    if (!lineFont)
        return;
    const int64_t lineHeight = lineFont->metrics().height;
    const int64_t shadow =
        std::max<int64_t>(0, inner->getCurrentAttribute(AttributeKind::Shadow) * lineHeight / 100);
    int32_t x = 0, y = 0;
    actor->getCurrentPositionInt(x, y);
    const int64_t linesBottom =
        int64_t(y) + int64_t(actor->getCurrentLines().size()) * lineHeight + shadow;
    r.right = int32_t(std::min<int64_t>(INT32_MAX, int64_t(r.right) + shadow));
    r.bottom = int32_t(
        std::clamp<int64_t>(std::max<int64_t>(r.bottom, linesBottom), INT32_MIN, INT32_MAX));
}

bool MultiLineTextActorIcon::relayoutText(const std::string &text,
                                          std::vector<std::string> &lines) {
    MultiLineTextActor *actor = getMultiLineTextActor();
    if (!actor)
        return false;
    return actor->wrapText(text, lines);
}

const platform::Font *MultiLineTextActorIcon::ensureFont() {
    MultiLineTextActor *actor = getMultiLineTextActor();
    TextActor *inner = actor ? actor->getInnerText() : nullptr;
    if (!inner)
        return font.get();
    const platform::FontSpec wanted = pixelSpec(inner->getCurrentFont());
    // A play-time action may have given the inner text another current font since the font
    // was made; the icon hears of no such change.
    if (font && !sameSpec(font->spec(), wanted))
        font.reset();
    if (!font)
        font = platform::Font::open(wanted);
    return font.get();
}

int MultiLineTextActorIcon::editContents(HvRoduzCore *core) {
    MultiLineTextActor *actor = getMultiLineTextActor();
    if (!actor)
        return kCommandNotHandled;
    std::string text = actor->getText();
    if (!stagePrompts().editMultiLineText(core ? core : roduz, text))
        return kCommandNotHandled;
    std::vector<std::string> lines = actor->getLines();
    relayoutText(text, lines);
    actor->setLines(lines);
    actor->resetPlayState();
    actor->changed();
    return kCommandChanged;
}

int MultiLineTextActorIcon::editFont(HvRoduzCore *core) {
    MultiLineTextActor *actor = getMultiLineTextActor();
    TextActor *inner = actor ? actor->getInnerText() : nullptr;
    if (!inner)
        return kCommandNotHandled;
    // The height stays in points as stored; the dialog shows and takes points.
    FontChoice choice(inner->getFont());
    if (!stagePrompts().chooseFont(core ? core : roduz, choice, true))
        return kCommandNotHandled;
    inner->setFont(choice.logFont);
    font.reset();
    replayToCurrentTime(actor);
    return kCommandChanged;
}

void MultiLineTextActorIcon::paint(platform::Canvas &dc, const Rect &clip, bool flag) {
    ActorIcon::paint(dc, clip, flag);
    MultiLineTextActor *actor = getMultiLineTextActor();
    TextActor *inner = actor ? actor->getInnerText() : nullptr;
    if (!inner || !drawsActor())
        return;
    const platform::Font *lineFont = ensureFont();
    if (!lineFont)
        return;
    const uint32_t savedColor = dc.textColor();
    const platform::BackgroundMode savedMode =
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    const int32_t lineHeight = lineFont->metrics().height;

    int32_t x = 0, y = 0, w = 0, h = 0;
    actor->getCurrentPositionInt(x, y);
    actor->getCurrentSizeInt(w, h);
    const int8_t alignment = inner->getAlignment();
    const int32_t shadow = inner->getCurrentAttribute(AttributeKind::Shadow);
    const uint32_t color = inner->displayColor(nullptr);

    // Lines below the actor's rectangle are drawn too: nothing is clipped.
    for (const std::string &line : actor->getCurrentLines()) {
        const std::string shown = shownPart(line);
        const int32_t width = lineFont->textExtent(shown.data(), int(shown.size())).cx;
        int32_t left = x;
        if (alignment == TextActor::kRightAlign)
            left = x + w - width;
        else if (alignment != TextActor::kLeftAlign)
            left = x + (w - width) / 2;
        if (shadow != 0) {
            const int32_t d = shadow * lineHeight / 100;
            dc.setTextColor(kPlainShadowGrey);
            dc.textOut(left + d, y + d, shown, *lineFont);
        }
        dc.setTextColor(color);
        dc.textOut(left, y, shown, *lineFont);
        y += lineHeight;
    }
    dc.setBackgroundMode(savedMode);
    dc.setTextColor(savedColor);
}

void MultiLineTextActorIcon::drawThumbnail(platform::Canvas &dc, const Rect &r) {
    MultiLineTextActor *actor = getMultiLineTextActor();
    TextActor *inner = actor ? actor->getInnerText() : nullptr;
    if (!inner || actor->getLines().empty() || r.height() <= 0)
        return;
    LogFont thumb = inner->getCurrentFont();
    thumb.lfHeight = r.height(); // a cell height
    const std::shared_ptr<const platform::Font> f = platform::Font::cached(fontSpecOf(thumb));
    if (!f)
        return;
    // The canvas has no clip region: the characters that would cross r's right edge are left
    // out, so the line stays inside the thumbnail's cell.
    const std::string line = shownPart(actor->getLines().front());
    size_t fits = 0;
    for (int32_t used = 0; fits < line.size(); ++fits) {
        used += f->charAdvance(uint8_t(line[fits]));
        if (used > r.width())
            break;
    }
    const platform::BackgroundMode mode =
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    const uint32_t color = dc.setTextColor(platform::resolveColor(inner->getColor()));
    dc.textOut(r.left, r.top, line.substr(0, fits), *f);
    dc.setTextColor(color);
    dc.setBackgroundMode(mode);
}
