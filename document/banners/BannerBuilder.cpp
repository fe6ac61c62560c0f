/*
 * Turns a banner's text, style, start time, duration and caption style into child actors and their
 * Start of Scene scripts. build reads the banner, the production's stage size and the font metrics
 * into shared fields (text, n, stage size, duration, colours, fonts, h, tw, th, widths), then
 * calls exactly one style method, which adds children and schedules waypoint, attribute and colour
 * scripts for them. Positions are worked out in 64 bits and clamped to 16 bits, and times are
 * relative to the banner's start time. BannerActor::rebuild destroys the old children before it
 * builds.
 */
#include "document/banners/BannerBuilder.h"

#include "document/banners/BannerActor.h"
#include "document/banners/BannerMetrics.h"
#include "document/elements/RandomSource.h"
#include "document/elements/RectangleActor.h"
#include "document/menus/ItemDecoration.h"
#include "document/menus/TextDecoration.h"
#include "document/paths/ColorScript.h"
#include "document/paths/WaypointScript.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/ProfileCurve.h"
#include "document/scripts/TriggerEvent.h"
#include "document/texts/TextActor.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int64_t kCompressSpacingFactor = 7; // letter heights between spread letters
constexpr int64_t kCompressMargin = 15;       // pixels beside the stage
constexpr int64_t kTickerMargin = 5;          // pixels right of the stage
constexpr int64_t kWaveStep = 100;            // ms between letters
constexpr int64_t kWaveCycle = 1000;          // ms of one wave
constexpr int64_t kFlyingSpread = 4;          // advances between spread letters
constexpr int64_t kFlyingMaxStep = 100;       // ms
constexpr int64_t kScale = 3;                 // how much larger scaling letters start
constexpr int16_t kOpaque = 10000;
constexpr int16_t kFullTurn = 360; // degrees

// Saturates instead of wrapping, so an overshooting position such as 40000 becomes 32767.
int16_t clamp16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, INT16_MIN, INT16_MAX));
}

// Saturates a time the same way before it becomes a script's start or end.
int32_t clamp32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The byte form of a profile, which the scripts store.
uint8_t curve(ProfileCurve value) { return static_cast<uint8_t>(value); }

// rand() mod range, or 0 when the range is empty.
int64_t randomBelow(int64_t range) {
    // A range of zero or less gives 0; for example, when the letters are taller than the stage,
    // exploding and imploding place letters at row 0.
    const int64_t value = RandomSource::next();
    return range > 0 ? value % range : 0;
}

} // namespace

BannerBuilder::BannerBuilder(BannerActor &banner, const BannerMetrics &metrics, bool firstBuild,
                             const BannerSavedPosition &saved)
    : banner(banner), metrics(metrics), firstBuild(firstBuild), saved(saved) {}

// A zero, negative or huge font height still gives a letter height between 1 and INT16_MAX pixels.
int32_t BannerBuilder::letterHeight(int32_t points) {
    return std::clamp<int32_t>(pointsToPixels(points), 1, INT16_MAX);
}

void BannerBuilder::build() {
    text = banner.getText();
    n = text.size();
    // Returning here leaves the banner without children. Past this point n is at least 1, so the
    // style methods may index widths[n - 1] and divide by n.
    if (n == 0 || !BannerActor::isKnownStyle(banner.getStyle()))
        return;
    int16_t width = 0;
    int16_t height = 0;
    // Without a production manager the stage is 0 by 0.
    if (ProductionManager *manager = getProductionManager())
        manager->getProductionSize(width, height);
    stageWidth = width;
    stageHeight = height;
    // A negative duration (only a damaged file holds one) plays as an instant.
    duration = std::max<int32_t>(0, banner.getDuration());

    const TextDecoration *decoration = banner.getTextDecoration();
    // Without a decoration the normal colour is 0, the hover colour is 0xFFFFFF and designFont
    // keeps its default.
    normalColor = decoration ? decoration->normalColor : 0;
    hoverColor = decoration ? decoration->hoverColor : 0xFFFFFF;
    if (decoration)
        designFont = decoration->font;
    h = letterHeight(designFont.lfHeight);
    // Measuring uses the pixel height h, while the generated letters get designFont itself.
    measuringFont = designFont;
    measuringFont.lfHeight = static_cast<int32_t>(h);
    const platform::Size extent = metrics.textExtent(measuringFont, text);
    tw = extent.cx;
    th = extent.cy;
    widths.clear();
    // There is one entry per byte of the text; the unsigned char cast makes bytes above 127 count
    // as 128 to 255.
    for (char character : text)
        widths.push_back(
            metrics.letterWidths(measuringFont, static_cast<unsigned char>(character)));

    switch (static_cast<BannerStyle>(banner.getStyle())) {
    case BannerStyle::TickerTape:
        tickerTape();
        break;
    case BannerStyle::Waving:
        waving();
        break;
    case BannerStyle::Flying:
        flying();
        break;
    case BannerStyle::CompressToRight:
    case BannerStyle::CompressToLeft:
    case BannerStyle::CompressToCentre:
        compress(banner.getStyle());
        break;
    case BannerStyle::Exploding:
        exploding();
        break;
    case BannerStyle::Imploding:
        imploding();
        break;
    case BannerStyle::Typewriter:
        typewriter();
        break;
    case BannerStyle::ScaleDown:
        scaleDown(false);
        break;
    case BannerStyle::RotateAndScaleDown:
        scaleDown(true);
        break;
    }
}

// Every letter but the first is shifted right from x by widths[i].a.
int64_t BannerBuilder::letterLeft(size_t i, int64_t x) const { return i > 0 ? x + widths[i].a : x; }

// Gives the x of the next letter: for example, left 10, b 20, c 2 and extra 0 give 32.
int64_t BannerBuilder::letterAdvance(size_t i, int64_t left, int64_t extra) const {
    return left + static_cast<int64_t>(widths[i].b) + widths[i].c + extra;
}

// The coordinates are relative to the banner, because the actor becomes one of its children.
Actor *BannerBuilder::addText(const std::string &characters, int64_t x, int64_t y, int64_t width,
                              int64_t height) {
    auto *letter = new TextActor(characters, normalColor, clamp16(x), clamp16(y), clamp16(width),
                                 clamp16(height));
    letter->setFont(designFont);
    banner.appendChild(letter);
    return letter;
}

void BannerBuilder::place(int64_t x, int64_t y) {
    banner.setPosition(clamp16(x), clamp16(y), Actor::kSetQuietly);
}

void BannerBuilder::currentPosition(int64_t &x, int64_t &y) const {
    int16_t bx = 0;
    int16_t by = 0;
    banner.getPosition(bx, by);
    x = bx;
    y = by;
}

// from and to are ms after the banner's start; with start 1000, from 0 and to -1 the window is
// 1000 to 1000. A script the actor refuses is destroyed here.
void BannerBuilder::addWindowScript(Actor *actor, AttributeScript *script, int64_t from,
                                    int64_t to) {
    // A window never ends before it starts (the typewriter's blink when the duration is 0).
    const int64_t start = banner.getStartTime();
    script->setStartTime(clamp32(start + from));
    script->setEndTime(clamp32(start + std::max(from, to)));
    script->setTarget(actor);
    if (!actor->addScript(TriggerEvent::StartOfScene, script))
        script->destroy();
}

void BannerBuilder::addWaypoint(Actor *actor, int64_t x, int64_t y, int64_t width, int64_t height,
                                uint8_t xProfile, uint8_t yProfile, int64_t from, int64_t to) {
    auto *script = new WaypointScript(clamp16(x), clamp16(y), clamp16(width), clamp16(height));
    script->setProfileBytes(xProfile, yProfile);
    addWindowScript(actor, script, from, to);
}

void BannerBuilder::addAttribute(Actor *actor, uint8_t kind, int16_t target, uint8_t profile,
                                 int64_t from, int64_t to) {
    auto *script = new AttributeScript(kind);
    script->setTargetValue(target);
    script->setProfileByte(profile);
    addWindowScript(actor, script, from, to);
}

// One text actor with the whole text crosses the stage from right to left.
void BannerBuilder::tickerTape() {
    int64_t bx = 0;
    int64_t by = 0;
    currentPosition(bx, by);
    // The banner moves 5 px right of the stage and keeps its y; the line sits at the banner's
    // origin.
    place(stageWidth + kTickerMargin, by);
    Actor *line = addText(text, 0, 0, tw, h);
    // Far enough left that the whole text has left the stage.
    const auto endX = static_cast<int64_t>(-((10 + stageWidth) + 1.2 * static_cast<double>(tw)));
    addWaypoint(line, endX, 0, tw, h, curve(ProfileCurve::Linear), curve(ProfileCurve::Linear), 0,
                duration);
}

// Letters appear one after another, each making one vertical wave.
void BannerBuilder::waving() {
    // Only the first build centres the banner; a rebuild keeps where it was placed.
    if (firstBuild)
        place((stageWidth - tw) / 2, (stageHeight - th) / 2);
    const auto count = static_cast<int64_t>(n);
    // Letters start 100 ms apart unless the duration is too short for that; a duration under
    // the one-second wave lets them all start together.
    int64_t step = kWaveStep;
    if (duration < count * kWaveStep + kWaveCycle)
        step = std::max<int64_t>(0, duration - kWaveCycle) / count;
    // With 5 letters, 1200 ms and step 40, base is 1200 - 200 + 500 = 1500, so each letter's
    // window ends base ms after its own start.
    const int64_t base = duration - count * step + 500;
    int64_t x = 0;
    for (size_t i = 0; i < n; ++i) {
        const int64_t left = letterLeft(i, x);
        const int64_t boxWidth = widths[i].b;
        Actor *letter = addText(std::string(1, text[i]), left, 0, boxWidth, h);
        letter->setInitialIntensity(0);
        const int64_t from = static_cast<int64_t>(i) * step;
        // The wave's waypoint lies h below the letter's row and repeats every 1000 ms along a
        // sinusoidal vertical profile.
        auto *wave = new WaypointScript(clamp16(left), clamp16(h), clamp16(boxWidth), clamp16(h));
        wave->setProfileBytes(curve(ProfileCurve::Linear), curve(ProfileCurve::Sinusoidal));
        wave->setRepeating(true);
        wave->setCycleLength(kWaveCycle);
        addWindowScript(letter, wave, from, base + from);
        // Each letter fades in from intensity 0 over the same window as its wave.
        addAttribute(letter, AttributeKind::Intensity, kOpaque, curve(ProfileCurve::Linear), from,
                     base + from);
        x = letterAdvance(i, left, 0);
    }
}

// Letters start spread out, fly together into the middle, then flash the hover colour one
// after another.
void BannerBuilder::flying() {
    std::vector<Actor *> letters;
    int64_t x = 0;
    int64_t lastLeft = 0;
    for (size_t i = 0; i < n; ++i) {
        const int64_t left = letterLeft(i, x);
        letters.push_back(addText(std::string(1, text[i]), left, 0, widths[i].b, h));
        lastLeft = left;
        // Letters start spread out, with kFlyingSpread times each letter's b plus c between them.
        x = left + kFlyingSpread * (static_cast<int64_t>(widths[i].b) + widths[i].c);
    }
    // The spread's extent ends at the last letter's right edge, on every build, so a rebuild
    // centres the letters as the first build did.
    const int64_t extent = lastLeft + widths[n - 1].b;
    if (firstBuild)
        place((stageWidth - extent) / 2, -h);
    // The gathered text is centred horizontally within the spread.
    const int64_t gx = (extent - tw) / 2;
    const int64_t gy = (stageHeight - th) / 2;
    const int64_t d5 = duration / 5;
    // For 2500 ms: d5 500, rest 1000, half 500, and with 10 letters step is min(50, 100) = 50.
    // Flights run from i*50 to i*50 + 500, and flashes start at 1500 + i*50.
    const int64_t rest = (duration - d5) / 2;
    const int64_t half = rest / 2;
    const int64_t step = std::min<int64_t>(half / static_cast<int64_t>(n), kFlyingMaxStep);
    x = gx;
    for (size_t i = 0; i < n; ++i) {
        const int64_t left = letterLeft(i, x);
        const int64_t from = static_cast<int64_t>(i) * step;
        addWaypoint(letters[i], left, gy, widths[i].b, h, curve(ProfileCurve::Exponential),
                    curve(ProfileCurve::Exponential), from, from + half);
        auto *flash = new ColorScript();
        flash->setTargetColor(hoverColor);
        flash->setProfileByte(curve(ProfileCurve::Cosinusoidal));
        addWindowScript(letters[i], flash, rest + d5 + from, rest + d5 + from + half);
        x = letterAdvance(i, left, 0);
    }
}

// Letters set far apart slide together: to the right edge, the left edge or the centre.
void BannerBuilder::compress(int style) {
    const int64_t spacing = kCompressSpacingFactor * h;
    // For h 40 and 5 letters: spacing 280 and gaps 1120.
    const int64_t gaps = static_cast<int64_t>(n - 1) * spacing;
    int64_t startX = 0;
    switch (static_cast<BannerStyle>(style)) {
    case BannerStyle::CompressToRight:
        // Right: the spread starts left of the stage, so the whole row is off stage. Left: it
        // starts 15 px right of the stage. Centre: it is centred on the stage.
        startX = -tw - kCompressMargin - gaps;
        break;
    case BannerStyle::CompressToLeft:
        startX = stageWidth + kCompressMargin;
        break;
    default:
        startX = (gaps + tw - stageWidth) / (-2);
        break;
    }
    // A rebuild keeps the banner where it is; only the first build moves it to startX, at its
    // current y.
    if (firstBuild) {
        int64_t bx = 0;
        int64_t by = 0;
        currentPosition(bx, by);
        place(startX, by);
    }
    std::vector<Actor *> letters;
    int64_t x = 0;
    for (size_t i = 0; i < n; ++i) {
        const int64_t left = letterLeft(i, x);
        letters.push_back(addText(std::string(1, text[i]), left, 0, widths[i].b, h));
        x = letterAdvance(i, left, spacing);
    }
    // This is the spread row's right edge: the last advance minus the last letter's c and the
    // spacing that followed it.
    const int64_t right = x - (widths[n - 1].c + spacing);
    // Measured again with the same font as in build.
    tw = metrics.textExtent(measuringFont, text).cx;
    switch (static_cast<BannerStyle>(style)) {
    case BannerStyle::CompressToRight:
        x = stageWidth + right - tw;
        break;
    case BannerStyle::CompressToLeft:
        x = -stageWidth;
        break;
    default:
        x = (gaps + tw - tw) / 2;
        break;
    }
    // Every letter slides, over the whole duration, to its place in the unspread row.
    for (size_t i = 0; i < n; ++i) {
        const int64_t left = letterLeft(i, x);
        addWaypoint(letters[i], left, 0, widths[i].b, h, curve(ProfileCurve::Linear),
                    curve(ProfileCurve::Linear), 0, duration);
        x = letterAdvance(i, left, 0);
    }
}

// The text bursts into letters scattered over the stage, which fade out.
void BannerBuilder::exploding() {
    if (firstBuild)
        place((stageWidth - tw) / 2, (stageHeight - th) / 2);
    std::vector<Actor *> letters;
    int64_t x = 0;
    for (size_t i = 0; i < n; ++i) {
        const int64_t left = letterLeft(i, x);
        letters.push_back(addText(std::string(1, text[i]), left, 0, widths[i].b, h));
        x = letterAdvance(i, left, 0);
    }
    int64_t bx = 0;
    int64_t by = 0;
    currentPosition(bx, by);
    // The stage splits into n + 1 slots, and letter i lands at a random x within the slot that
    // starts at stageWidth * i / (n + 1); with 600 px and 5 letters, letter 2 lands at 200 plus 0
    // to 99.
    const auto slots = static_cast<int64_t>(n) + 1;
    const int64_t slotWidth = stageWidth / slots;
    const int64_t rows = stageHeight - h;
    for (size_t i = 0; i < n; ++i) {
        const int64_t slot = stageWidth * static_cast<int64_t>(i) / slots;
        // Subtracting the banner position makes the stage destination a position relative to the
        // banner.
        const int64_t destX = slot + randomBelow(slotWidth) - bx;
        const int64_t destY = randomBelow(rows) - by;
        addWaypoint(letters[i], destX, destY, widths[i].b, h, curve(ProfileCurve::Log),
                    curve(ProfileCurve::Log), 0, duration);
        // Letters fade out over the second half of the flight.
        addAttribute(letters[i], AttributeKind::Intensity, 0, curve(ProfileCurve::Linear),
                     duration / 2, duration);
    }
}

// Letters scattered over the stage fade in and fly together.
void BannerBuilder::imploding() {
    const auto count = static_cast<int64_t>(n);
    const int64_t slotWidth = stageWidth / count;
    const int64_t rows = stageHeight - h;
    std::vector<Actor *> letters;
    banner.holdBoundsUpdate(true);
    for (size_t i = 0; i < n; ++i) {
        // Letter i starts in slot stageWidth * i / n plus a random offset below the slot width, at
        // a random row.
        const int64_t x = stageWidth * static_cast<int64_t>(i) / count + randomBelow(slotWidth);
        const int64_t y = randomBelow(rows);
        Actor *letter = addText(std::string(1, text[i]), x, y, widths[i].b, h);
        letter->setInitialIntensity(0);
        // Letters fade in over the first half of the duration.
        addAttribute(letter, AttributeKind::Intensity, kOpaque, curve(ProfileCurve::Linear), 0,
                     duration / 2);
        letters.push_back(letter);
    }
    banner.holdBoundsUpdate(false);
    // At the stage's origin, so the waypoints below are stage positions.
    place(0, 0);
    int64_t targetX = (stageWidth - tw) / 2;
    int64_t targetY = (stageHeight - th) / 2;
    // A rebuild gathers the text where the old animation left it, as long as that is on the
    // stage (after a change of style it may lie wholly outside).
    const bool onStage =
        saved.x < stageWidth && saved.x + tw > 0 && saved.y < stageHeight && saved.y + h > 0;
    if (!firstBuild && saved.found && onStage) {
        targetX = saved.x;
        targetY = saved.y;
    }
    int64_t x = targetX;
    for (size_t i = 0; i < n; ++i) {
        const int64_t left = letterLeft(i, x);
        addWaypoint(letters[i], left, targetY, widths[i].b, h, curve(ProfileCurve::Exponential),
                    curve(ProfileCurve::Exponential), 0, duration);
        x = letterAdvance(i, left, 0);
    }
}

// Letters appear one by one behind a blinking cursor.
void BannerBuilder::typewriter() {
    if (firstBuild)
        place((stageWidth - tw) / 2, (stageHeight - th) / 2);
    // The cursor is as wide as a "w" and at least 2 px tall: for h 40 it is 5 px, sitting on the
    // letters' bottom edge.
    const int64_t cursorWidth = metrics.textExtent(measuringFont, "w").cx;
    banner.holdBoundsUpdate(true);
    const int64_t cursorHeight = std::max<int64_t>(h / 8, 2);
    auto *cursor = new RectangleActor(normalColor, 0, clamp16(h - cursorHeight),
                                      clamp16(cursorWidth), clamp16(cursorHeight));
    cursor->setInitialIntensity(0);
    banner.appendChild(cursor);
    auto *blink = new AttributeScript(AttributeKind::Intensity);
    blink->setTargetValue(kOpaque);
    blink->setProfileByte(curve(ProfileCurve::SquareWave75));
    blink->setRepeating(true);
    blink->setCycleLength(1000);
    // The cursor blinks until the last ms, then drops to intensity 0 at the duration.
    addWindowScript(cursor, blink, 0, duration - 1);
    addAttribute(cursor, AttributeKind::Intensity, 0, curve(ProfileCurve::Linear), duration,
                 duration);

    // Letter i shows at i * step within 1 ms; for 2500 ms and 5 letters, at 0, 500, 1000 and so
    // on.
    const int64_t step = duration / static_cast<int64_t>(n);
    int64_t x = 0;
    for (size_t i = 0; i < n; ++i) {
        const int64_t left = letterLeft(i, x);
        Actor *letter = addText(std::string(1, text[i]), left, 0, widths[i].b, h);
        letter->setInitialIntensity(0);
        const int64_t from = static_cast<int64_t>(i) * step;
        addAttribute(letter, AttributeKind::Intensity, kOpaque, curve(ProfileCurve::Linear), from,
                     from + 1);
        x = letterAdvance(i, left, 0);
        // At the same moment the cursor jumps to just past the letter that appeared.
        addWaypoint(cursor, x, h - cursorHeight, cursorWidth, cursorHeight,
                    curve(ProfileCurve::Linear), curve(ProfileCurve::Linear), from, from + 1);
    }
    banner.holdBoundsUpdate(false);
}

// Letters three times too large shrink into place while fading in; with rotate each also turns
// once.
void BannerBuilder::scaleDown(bool rotate) {
    std::vector<Actor *> letters;
    banner.holdBoundsUpdate(true);
    int64_t x = 0;
    for (size_t i = 0; i < n; ++i) {
        const int64_t left = letterLeft(i, x);
        const auto boxWidth = static_cast<int64_t>(widths[i].b);
        // Each letter's box starts three times as wide and tall as its final size.
        Actor *letter = addText(std::string(1, text[i]), left, 0, kScale * boxWidth, kScale * h);
        letter->setInitialIntensity(0);
        letters.push_back(letter);
        x = letterAdvance(i, left, 0);
    }
    // Half the extra width of the first letter: a b of 20 gives (60 - 20) / 2 = 20.
    const int64_t firstOffset = (kScale * widths[0].b - widths[0].b) / 2;
    banner.holdBoundsUpdate(false);
    // The row's width without the last letter's trailing c, used to centre the banner on the first
    // build.
    const int64_t extent = x - widths[n - 1].c;
    if (firstBuild)
        place((stageWidth - extent) / 2, (stageHeight - kScale * th) / 2);
    const platform::Size extentNow = metrics.textExtent(measuringFont, text);
    tw = extentNow.cx;
    th = extentNow.cy;
    // (3 * th - th) / 2 is th, which moves each shrunken letter to the middle of its tripled box.
    const int64_t y = (kScale * th - th) / 2;
    const int64_t half = duration / 2;
    // Each letter shrinks, fades in and, with rotate, turns once over half the duration, starting
    // half / n ms after the letter before it.
    const int64_t step = half / static_cast<int64_t>(n);
    x = firstOffset;
    for (size_t i = 0; i < n; ++i) {
        const int64_t left = letterLeft(i, x);
        const int64_t from = static_cast<int64_t>(i) * step;
        if (rotate)
            addAttribute(letters[i], AttributeKind::Rotation, kFullTurn,
                         curve(ProfileCurve::HalfCosine), from, from + half);
        addAttribute(letters[i], AttributeKind::Intensity, kOpaque,
                     curve(ProfileCurve::Exponential), from, from + half);
        addWaypoint(letters[i], left, y, widths[i].b, h, curve(ProfileCurve::Exponential),
                    curve(ProfileCurve::Exponential), from, from + half);
        x = letterAdvance(i, left, 0);
    }
}
