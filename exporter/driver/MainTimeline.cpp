/*
 * Builds the six fixed frames at the start of an SWF movie's main timeline, and the action lists
 * that move between scenes. build appends the frames in a set order: the background, the start
 * variables, the preloader's definitions, the progress update labelled "loading", the wait loop,
 * and the dispatcher frame labelled "mainplay". The dispatcher reads the "state" and "scene"
 * variables, which startActions and navigationActions write, then jumps to the label "sf" plus the
 * scene index. Every wait targets the frame that lastFrameText names, so that count must agree
 * with the frames the scenes add.
 */
#include "exporter/driver/MainTimeline.h"

#include "exporter/swf/SwfDefineEditText.h"
#include "exporter/swf/SwfDefineFont2.h"
#include "exporter/swf/SwfDefineShape3.h"
#include "exporter/swf/SwfDoAction.h"
#include "exporter/swf/SwfFrameLabel.h"
#include "exporter/swf/SwfMovie.h"
#include "exporter/swf/SwfPlaceObject2.h"
#include "exporter/swf/SwfRemoveObject2.h"
#include "exporter/swf/SwfSetBackgroundColor.h"
#include "exporter/swf/SwfShowFrame.h"
#include "exporter/swf/SwfSprite.h"

namespace {

// Labels and names the main timeline and the scene frames share.
const char *const kMainPlayLabel = "mainplay";
const char *const kLoadingLabel = "loading";
const char *const kLoadingTextSprite = "_lsp";
const char *const kProgressBarSprite = "_pbsp";
// The slash path of the sprite placed under the name kProgressBarSprite on the main timeline;
// SetProperty and GetProperty find the bar through it.
const char *const kProgressBarPath = "/_pbsp";
const char *const kLoadingVariable = "_ldMsg123_";
const char *const kLoadingText = "L O A D I N G";
const char *const kDeviceFont = "_sans";

// Sprite properties that SetProperty takes by number.
const char *const kPropertyXScale = "2";
const char *const kPropertyAlpha = "6";

std::unique_ptr<SwfDoAction> doAction(SwfActionList actions) {
    return std::make_unique<SwfDoAction>(std::move(actions));
}

void showFrame(SwfMovie &movie) { movie.add(std::make_unique<SwfShowFrame>()); }

SwfRgba opaque(SwfRgb color) { return SwfRgba{color.red, color.green, color.blue, 255}; }

// Frame 2: the navigation variables start at "go to scene 0"; a movie whose last frame has
// already arrived skips the preloader.
SwfActionList startActions(int32_t sceneCount) {
    SwfActionList list;
    list.push("state").push("g").setVariable();
    list.push("scene").push("0").setVariable();
    list.push("numScenes").push(std::to_string(sceneCount)).setVariable();
    // WaitForFrame2 pops the frame and skips the next two actions when that frame has not loaded,
    // so the movie falls through to the preloader in frame 3. For 3 scenes the frame waited for is
    // "12".
    list.push(MainTimeline::lastFrameText(sceneCount)).waitForFrame2(2);
    list.push(kMainPlayLabel).gotoFrame2(true);
    return list;
}

// Frame 3's setup of the progress bar: faint, and empty (1 % wide).
SwfActionList barSetupActions() {
    SwfActionList list;
    list.push(kProgressBarPath).push(kPropertyAlpha).push("80").setProperty();
    list.push(kProgressBarPath).push(kPropertyXScale).push("1").setProperty();
    return list;
}

// Frame 4: the bar's width is the share of the movie loaded so far.
SwfActionList progressActions() {
    SwfActionList list;
    // The stack builds target, property, then 100 × loaded ÷ total for SetProperty to pop. For
    // example, 30000 of 120000 bytes gives 25, so the bar is a quarter wide.
    list.push(kProgressBarPath).push(kPropertyXScale).push("100");
    // The "0" is the call's argument count.
    list.push("0").push("getBytesLoaded").callFunction().multiply();
    list.push("0").push("getBytesTotal").callFunction().divide();
    list.setProperty();
    return list;
}

// The loading text fills the lower half of the stage, centred, in the device font.
std::unique_ptr<SwfDefineEditText> loadingText(const MainTimeline::Settings &settings,
                                               uint16_t fontId) {
    SwfRect bounds;
    bounds.xMin = SwfTwips(0);
    bounds.xMax = SwfTwips::fromPixels(settings.widthPx);
    // With 20 twips to the pixel, heightPx × 10 twips is half the stage height; a 400-pixel stage
    // starts the text at 4000 twips.
    bounds.yMin = SwfTwips(settings.heightPx * 10);
    bounds.yMax = SwfTwips::fromPixels(settings.heightPx);
    auto text = std::make_unique<SwfDefineEditText>(bounds);
    text->font = SwfDefineEditText::FontUse{fontId, SwfTwips(MainTimeline::kLoadingTextHeight)};
    text->textColor = opaque(settings.foreground);
    text->readOnly = true;
    text->multiline = true;
    text->wordWrap = true;
    text->noSelect = true;
    text->border = false;
    SwfDefineEditText::Layout layout;
    layout.align = SwfDefineEditText::Align::Center;
    layout.leading = SwfTwips(MainTimeline::kLoadingTextLeading);
    text->layout = layout;
    // The field shows this variable's value, so actions that set it change the text; initialText
    // stands until then.
    text->variableName = kLoadingVariable;
    text->initialText = kLoadingText;
    return text;
}

std::unique_ptr<SwfDefineShape3> progressBar(SwfRgb color) {
    SwfRect bounds;
    bounds.xMax = SwfTwips(MainTimeline::kBarWidth);
    bounds.yMax = SwfTwips(MainTimeline::kBarHeight);
    auto bar = std::make_unique<SwfDefineShape3>(bounds);
    // The returned fill index is what fillStyle1 must name.
    const uint32_t fill = bar->addSolidFill(opaque(color));
    // The outline starts at the top-right corner and runs down, left, up and right back to it. The
    // left edge stays at x = 0, so scaling the bar's width grows it rightwards from there.
    SwfShape::StyleChange start;
    start.moves = true;
    start.moveX = SwfTwips(MainTimeline::kBarWidth);
    start.moveY = SwfTwips(0);
    start.fillStyle1 = fill;
    SwfShape &shape = bar->shape();
    shape.styleChange(start);
    shape.straightEdge(SwfTwips(0), SwfTwips(MainTimeline::kBarHeight));
    shape.straightEdge(SwfTwips(-MainTimeline::kBarWidth), SwfTwips(0));
    shape.straightEdge(SwfTwips(0), SwfTwips(-MainTimeline::kBarHeight));
    shape.straightEdge(SwfTwips(MainTimeline::kBarWidth), SwfTwips(0));
    shape.end();
    return bar;
}

void addPreloader(SwfMovie &movie, const MainTimeline::Settings &settings,
                  std::unique_ptr<SwfDefineShape3> stageRectangle) {
    movie.add(doAction(barSetupActions()));
    if (stageRectangle)
        movie.add(std::move(stageRectangle));

    // movie.add returns the tag it stored; its character id is what later tags refer to, so each
    // definition goes in before anything that names it.
    auto *font = movie.add(std::make_unique<SwfDefineFont2>(kDeviceFont));
    font->encoding = SwfDefineFont2::Encoding::Ansi;
    font->italic = false;
    font->bold = true;

    auto *text = movie.add(loadingText(settings, font->characterId()));
    auto textSprite = std::make_unique<SwfSprite>(false);
    // The text sits at depth 1 inside its own sprite, so the named outer placement is what actions
    // address.
    textSprite->add(SwfPlaceObject2::place(1, text->characterId()));
    const uint16_t textSpriteId = movie.add(std::move(textSprite))->characterId();
    auto placeText = SwfPlaceObject2::place(MainTimeline::kLoadingTextDepth, textSpriteId);
    placeText->matrix = SwfMatrix::identity();
    placeText->name = std::string(kLoadingTextSprite);
    movie.add(std::move(placeText));

    const uint16_t barId = movie.add(progressBar(settings.foreground))->characterId();
    auto barSprite = std::make_unique<SwfSprite>(false);
    barSprite->add(SwfPlaceObject2::place(1, barId));
    const uint16_t barSpriteId = movie.add(std::move(barSprite))->characterId();
    // Centred across the stage, 21 pixels below its middle.
    auto placeBar = SwfPlaceObject2::place(MainTimeline::kProgressBarDepth, barSpriteId);
    // widthPx × 10 is the stage's middle in twips, and 969 is half of kBarWidth. For a 550-pixel
    // stage the bar spans 4531 to 6469 twips around 5500; the added 420 twips are 21 pixels.
    placeBar->matrix = SwfMatrix::translation(SwfTwips(settings.widthPx * 10 - 969),
                                              SwfTwips(settings.heightPx * 10 + 420));
    placeBar->name = std::string(kProgressBarSprite);
    movie.add(std::move(placeBar));
    // This ShowFrame closes frame 3.
    showFrame(movie);
}

} // namespace

std::string MainTimeline::lastFrameText(int32_t sceneCount) {
    // Computed in 64 bits so that doubling a large count cannot overflow; 3 scenes give "12".
    return std::to_string(2 * int64_t(sceneCount) + kFixedFrames);
}

SwfActionList MainTimeline::preloaderLoopActions(int32_t sceneCount) {
    // The label to go to stays on the stack: "loading" first, replaced by "mainplay" only when
    // the wait finds the last frame there, so a single goto runs whichever way the wait goes.
    SwfActionList list;
    list.push(kLoadingLabel);
    list.push(lastFrameText(sceneCount)).waitForFrame2(1);
    list.push(kMainPlayLabel);
    list.gotoFrame2(true);
    return list;
}

SwfActionList MainTimeline::dispatcherActions(int32_t sceneCount) {
    SwfActionList nextBranch;
    SwfActionList wrapToFirst;
    wrapToFirst.push("scene").push("0").setVariable();
    // Next: "scene" becomes scene + 1. Unless it then equals numScenes, the branch jumps over
    // wrapToFirst. With 3 scenes, "2" becomes 3, which matches, so "scene" wraps to "0".
    nextBranch.push("scene").push("scene").getVariable().push("1").add().setVariable();
    nextBranch.push("scene").getVariable().push("numScenes").getVariable().equals().logicalNot();
    // Branch offsets count bytes, so each jump is the byte size of the block it skips, and that
    // block must be appended directly after it.
    nextBranch.branchIf(static_cast<int32_t>(wrapToFirst.byteSize()));
    nextBranch.append(wrapToFirst);

    SwfActionList previousBranch;
    SwfActionList wrapToLast;
    wrapToLast.push("scene").push(std::to_string(int64_t(sceneCount) - 1)).setVariable();
    previousBranch.push("scene").push("scene").getVariable().push("-1").add().setVariable();
    // Previous: stepping below 0 gives -1, which wraps to the last index. With 3 scenes, 0 becomes
    // "2".
    previousBranch.push("scene").getVariable().push("-1").equals().logicalNot();
    previousBranch.branchIf(static_cast<int32_t>(wrapToLast.byteSize()));
    previousBranch.append(wrapToLast);

    SwfActionList list;
    // A state other than "n" jumps over the next-scene block, and one other than "p" jumps over
    // the previous-scene block. "g" skips both, so "scene" is used as it stands.
    list.push("state").getVariable().push("n").stringEquals().logicalNot();
    list.branchIf(static_cast<int32_t>(nextBranch.byteSize()));
    list.append(nextBranch);
    list.push("state").getVariable().push("p").stringEquals().logicalNot();
    list.branchIf(static_cast<int32_t>(previousBranch.byteSize()));
    list.append(previousBranch);
    // Resetting to "n" makes a later run of this frame that no request has preceded advance to the
    // following scene.
    list.push("state").push("n").setVariable();
    // For example, scene "2" jumps to the label "sf2" and plays on from there.
    list.push("sf").push("scene").getVariable().stringAdd().gotoFrame2(true);
    return list;
}

SwfActionList MainTimeline::navigationActions(uint8_t kind, int32_t sceneIndex) {
    SwfActionList list;
    const char *state = nullptr;
    switch (kind) {
    case kGoToScene:
    // A rewind shares "g" but leaves "scene" unchanged, so the dispatcher restarts the current
    // scene; a go-back shares "p" with previous.
    case kRewindScene:
        state = "g";
        break;
    case kNextScene:
        state = "n";
        break;
    case kPreviousScene:
    case kGoBack:
        state = "p";
        break;
    default:
        return list;
    }
    // The variables and the goto must act on the main timeline wherever these actions run; the
    // empty SetTarget at the end returns to the original timeline.
    list.push("_level0").setTarget2();
    list.push("state").push(state).setVariable();
    if (kind == kGoToScene)
        list.push("scene").push(std::to_string(sceneIndex)).setVariable();
    list.push(kMainPlayLabel).gotoFrame2(true);
    list.setTarget("");
    return list;
}

void MainTimeline::build(SwfMovie &movie, const Settings &settings,
                         std::unique_ptr<SwfDefineShape3> stageRectangle,
                         const std::function<void(SwfMovie &)> &addFonts) {
    // Frame 1.
    movie.add(std::make_unique<SwfSetBackgroundColor>(settings.background));
    showFrame(movie);

    // Frame 2.
    movie.add(doAction(startActions(settings.sceneCount)));
    showFrame(movie);

    // Frame 3.
    addPreloader(movie, settings, std::move(stageRectangle));

    // Frame 4.
    movie.add(doAction(progressActions()));
    // The label sits on frame 4, so frame 5's loop comes back here and reruns progressActions,
    // redrawing the bar on each pass until the wait succeeds.
    movie.add(std::make_unique<SwfFrameLabel>(kLoadingLabel));
    showFrame(movie);

    // Frame 5.
    movie.add(doAction(preloaderLoopActions(settings.sceneCount)));
    showFrame(movie);

    // Frame 6: the preloader goes, the fonts arrive before any scene needs them.
    movie.add(doAction(dispatcherActions(settings.sceneCount)));
    // These are the depths where frame 3 placed the text and bar sprites.
    movie.add(std::make_unique<SwfRemoveObject2>(kLoadingTextDepth));
    movie.add(std::make_unique<SwfRemoveObject2>(kProgressBarDepth));
    if (addFonts)
        addFonts(movie);
    movie.add(std::make_unique<SwfFrameLabel>(kMainPlayLabel));
    showFrame(movie);
}
