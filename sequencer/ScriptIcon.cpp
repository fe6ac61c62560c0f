/*
 * Builds and drives the sequencer's time-line bars for scripts. Each icon sits on a row of
 * kRowHeight pixels, with its horizontal extent taken from the script's start and end times
 * through timeToX. The Properties, Triggering and Delete menu commands go through installable
 * prompts; the default prompts open nothing and report no change. Drags are held within the
 * neighbouring scripts and the scene length, then written back into the script's times, recorded,
 * and replayed. createScriptIcon chooses the icon class by the script's continuity and kind, and
 * editScript edits through an existing icon or a temporary one.
 */
#include "sequencer/ScriptIcon.h"

#include "didavude/FeedbackLayer.h"
#include "didavude/HvRoduzCore.h"
#include "didavude/ProgramIcons.h"
#include "didavude/undo/ChangeManager.h"
#include "document/elements/Actor.h"
#include "document/elements/ColoredActor.h"
#include "document/paths/ColorScript.h"
#include "document/paths/PathScript.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/AbstractScript.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/TargetedScript.h"
#include "menu/PlatformMenu.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/MessageService.h"
#include "platform/TextEngine.h"
#include "sequencer/ScriptTimesChange.h"
#include "sequencer/ScriptViewRoduzCore.h"
#include "sequencer/SequencerPaneView.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/TimeLine.h"
#include "stage/StageProductionManager.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/DrawUtil.h"

#include <algorithm>
#include <cstdio>
#include <memory>

using platform::Canvas;
using platform::Point;
using platform::Rect;

namespace {

// The bars' shadows: their colour at the bar, how far they reach and how far they are offset
// from the bar's corner, pixels.
constexpr uint32_t barShadowColor = platform::rgb(100, 100, 180);
constexpr int32_t kShadowDepth = 5;
constexpr int32_t kShadowOffset = 3;
// The markers keep this far from the bar's edges, pixels.
constexpr int32_t barMarkerInset = 3;
// The fills of a bar and the line along its left edge.
constexpr uint32_t barFill = platform::rgb(192, 192, 192);
constexpr uint32_t barFillSelected = platform::rgb(255, 255, 255);

// The start and end markers, plain and selected, drawn in code: a small triangle pointing into
// the bar, kMarkerSize pixels square from the picture's top-left corner.
constexpr int32_t kStartMarker = 3000;
constexpr int32_t kEndMarker = 3001;
constexpr int32_t kStartMarkerSelected = 3003;
constexpr int32_t kEndMarkerSelected = 3004;
constexpr int32_t kMarkerSize = 7;
constexpr uint32_t markerInk = platform::rgb(64, 64, 64);
constexpr uint32_t markerInkSelected = platform::rgb(0, 0, 128);

// Only the marker's ink is drawn: the rest of its square leaves the bar as it is, as if the
// picture were white and combined with the bar by AND.
void drawMarker(Canvas &dc, Point at, bool pointsRight, uint32_t ink) {
    // Columns at the blunt end are full height and taper to a single pixel. With kMarkerSize 7,
    // half runs 3, 3, 2, 2, 1, 1, 0 from the blunt end, giving heights 7, 7, 5, 5, 3, 3, 1 centred
    // on row 3.
    for (int32_t column = 0; column < kMarkerSize; ++column) {
        // Triangle: full height at the blunt end, one pixel at the tip.
        const int32_t fromBlunt = pointsRight ? column : kMarkerSize - 1 - column;
        const int32_t half = (kMarkerSize - 1) / 2 - fromBlunt / 2;
        const int32_t middle = at.y + kMarkerSize / 2;
        if (half < 0)
            continue;
        dc.fillRect({at.x + column, middle - half, at.x + column + 1, middle + half + 1},
                    platform::Brush::solid(ink));
    }
}

// The static local's initializer runs once, so building many icons registers the four marker
// pictures only once.
void registerMarkers() {
    static const bool registered = [] {
        ProgramIcons::add(kStartMarker,
                          [](Canvas &dc, Point at) { drawMarker(dc, at, true, markerInk); });
        ProgramIcons::add(kEndMarker,
                          [](Canvas &dc, Point at) { drawMarker(dc, at, false, markerInk); });
        ProgramIcons::add(kStartMarkerSelected, [](Canvas &dc, Point at) {
            drawMarker(dc, at, true, markerInkSelected);
        });
        ProgramIcons::add(kEndMarkerSelected, [](Canvas &dc, Point at) {
            drawMarker(dc, at, false, markerInkSelected);
        });
        return true;
    }();
    (void)registered;
}

// The bars' value labels: the desktop's small interface font, inside the 20-pixel rows.
std::shared_ptr<const platform::Font> labelFont() { return interfaceFont(); }

// The fallback prompts, used whenever none are installed.
ScriptIconPrompts silentPrompts;
// Not owned; set by setScriptIconPrompts.
ScriptIconPrompts *installedPrompts = nullptr;

// Null until installed. Without it, createScriptIcon makes no icon for an instant action.
ScriptIconConstructor instantActionMaker = nullptr;
// Without it, effect scripts get a plain ValueScriptIcon.
ScriptIconConstructor effectScriptMaker = nullptr;

// Null when there is no stage production manager or when its sequencer view is not a
// SequencerWindow.
SequencerWindow *sequencerWindow() {
    StageProductionManager *manager = getStageProductionManager();
    return manager ? dynamic_cast<SequencerWindow *>(manager->getSequencerView()) : nullptr;
}

const char kNoTargetText[] =
    "Please assign a target actor to this action before attempting to edit its properties.\n\n"
    "To assign a target actor right click on the action and choose \"Triggering\", then click "
    "on the \"Change Target...\" button.";

} // namespace

// ----- prompts -----

ScriptIconPrompts::~ScriptIconPrompts() = default;

// No owner window, so any dialog would be unparented.
platform::Control *ScriptIconPrompts::windowOf(HvRoduzCore *) { return nullptr; }

// Reports the script unchanged, so nothing is refreshed.
bool ScriptIconPrompts::editProperties(platform::Control *, AttributeScript &) { return false; }

// Reports no change, so the Triggering command refreshes nothing.
bool ScriptIconPrompts::editTriggering(platform::Control *, TargetedScript &, bool) {
    return false;
}

ScriptIconPrompts &scriptIconPrompts() {
    return installedPrompts ? *installedPrompts : silentPrompts;
}

// Only the pointer is kept; passing null brings back the silent prompts.
void setScriptIconPrompts(ScriptIconPrompts *prompts) { installedPrompts = prompts; }

// ----- ScriptIcon -----

int32_t ScriptIcon::recordValueA = 3;
int32_t ScriptIcon::recordValueB = 16;

// The base starts with a 10 x 10 rectangle. The row's top and bottom are then set, and left and
// right come from the script's times with the minimum width.
ScriptIcon::ScriptIcon(HvRoduzCore *roduz, AbstractScript *script, int32_t y)
    : IconObserver(roduz, script, Rect{0, 0, 10, 10}, nullptr), iconScript(script) {
    rect.top = y;
    rect.bottom = y + kRowHeight;
    followScriptTimes(true);
}

// Marks the icon as gone; once the member holding this flag is destroyed, the weak copies taken in
// doCommand expire too.
ScriptIcon::~ScriptIcon() { *alive = false; }

// Keeps the icon at least 2 pixels wide. If both times map to x 100, or the span is only 100 to
// 101, right becomes 102.
void ScriptIcon::spanToX(int32_t startMs, int32_t endMs, int32_t &left, int32_t &right) {
    left = timeToX(startMs);
    right = timeToX(endMs);
    if (left >= right - 1)
        right = left + 2;
}

// With `minimumWidth` false the exact span is kept, even when it is zero width.
void ScriptIcon::followScriptTimes(bool minimumWidth) {
    if (!iconScript)
        return;
    if (minimumWidth) {
        spanToX(iconScript->getStartTime(), iconScript->getEndTime(), rect.left, rect.right);
    } else {
        rect.left = timeToX(iconScript->getStartTime());
        rect.right = timeToX(iconScript->getEndTime());
    }
}

// Record: the observer's record; the two class-wide values (32-bit each); the script.
void ScriptIcon::write(ObjOutputStream &out) const {
    // The order here must match read: observer record, then the two values, then the script.
    IconObserver::write(out);
    out << recordValueA << recordValueB;
    out.writeObject(iconScript);
}

// Every record read overwrites the two class-wide values for all icons.
void ScriptIcon::read(ObjInputStream &in) {
    IconObserver::read(in);
    in >> recordValueA;
    in >> recordValueB;
    iconScript = readObjectAs<AbstractScript>(in);
}

// The three items are appended after whatever the base adds.
int ScriptIcon::addMenuItems(PlatformMenu &menu) {
    IconObserver::addMenuItems(menu);
    menu.append("Properties", kPropertiesId);
    menu.append("Triggering", kTriggeringId);
    menu.appendSeparator();
    menu.append("Delete", kDeleteId);
    return 1;
}

// Handle 7 moves only the left edge, never past the right one; handle 8 moves only the right edge,
// never before the left. The result is clamped to 0 and the scene end and kept at least 2 wide.
// Example: left 50, right 60, handle 7, dx 20 gives left 60, so right becomes 62.
void ScriptIcon::applyHandleDrag(Rect &r, int32_t handle, int32_t dx, int32_t) const {
    int32_t left = r.left;
    int32_t right = r.right;
    const int32_t max = timeToX(ScriptViewRoduzCore::sceneLength());
    if (handle == 7)
        left = std::min(left + dx, right);
    else if (handle == 8)
        right = std::max(right + dx, left);
    left = std::max(left, 0);
    right = std::min(right, max);
    r.left = left;
    r.right = left < right - 1 ? right : left + 2;
}

int ScriptIcon::doCommand(HvRoduzCore *core, int32_t commandId) {
    // Everything a command needs after a dialog is copied first: a dialog may rebuild the rows,
    // which deletes this icon while the command still runs.
    AbstractScript *script = iconScript;
    HvRoduzCore *view = core ? core : roduz;
    // The weak copy outlives the icon. Once it expires the icon has been deleted, and
    // kCommandIconGone tells the caller not to touch it.
    const std::weak_ptr<bool> living = alive;
    auto stillHere = [&living] { return !living.expired(); };
    switch (commandId) {
    case kPropertiesId:
        // The icon is refreshed from its script only when the editor reports a change and the icon
        // still exists.
        if (editProperties(scriptIconPrompts().windowOf(view), false) && stillHere())
            updateFromScript();
        return stillHere() ? kCommandDone : kCommandIconGone;
    case kTriggeringId: {
        // Only targeted scripts have triggering details; others get an information box.
        auto *targeted = dynamic_cast<TargetedScript *>(script);
        if (!targeted) {
            platform::showMessage("You can not edit the triggering details of this effect",
                                  "Triggering details", platform::MessageIcon::Information);
            return kCommandDone;
        }
        // The sequencer of the script view is preferred; otherwise the stage's sequencer window is
        // used, if there is one.
        SequencerWindow *sequencer = nullptr;
        if (auto *scriptView = dynamic_cast<ScriptViewRoduzCore *>(view))
            sequencer = scriptView->getSequencer();
        if (!sequencer)
            sequencer = sequencerWindow();
        if (!scriptIconPrompts().editTriggering(scriptIconPrompts().windowOf(view), *targeted,
                                                false))
            return stillHere() ? kCommandDone : kCommandIconGone;
        // The actions are refreshed only after a confirmed edit. The refresh may rebuild the rows,
        // hence the check that follows.
        if (sequencer)
            sequencer->refreshActions(true, nullptr);
        return stillHere() ? kCommandChanged : kCommandIconGone;
    }
    case kDeleteId: {
        SequencerWindow *sequencer = nullptr;
        if (auto *scriptView = dynamic_cast<ScriptViewRoduzCore *>(view))
            sequencer = scriptView->getSequencer();
        if (!sequencer)
            sequencer = sequencerWindow();
        // With no sequencer found, Delete does nothing.
        if (sequencer)
            sequencer->deleteAction();
        return stillHere() ? kCommandDone : kCommandIconGone;
    }
    default:
        return IconObserver::doCommand(core, commandId);
    }
}

// The vertical limits are the icon's own row, so a drag never leaves it. Horizontally the icon
// stays between 0 and the scene end, narrowed to the previous script's end and the next script's
// start.
Rect ScriptIcon::getMoveLimits() const {
    Rect limits{0, rect.top, timeToX(ScriptViewRoduzCore::sceneLength()), rect.bottom};
    if (!iconScript)
        return limits;
    if (const AbstractScript *previous = iconScript->getPrevious())
        limits.left = timeToX(previous->getEndTime());
    if (const AbstractScript *next = iconScript->getNext())
        limits.right = timeToX(next->getStartTime());
    return limits;
}

int ScriptIcon::drawDragFeedback(FeedbackLayer &feedback, Point, uint32_t, int32_t oldDx, int32_t,
                                 int32_t newDx, int32_t, int mode) {
    // No feedback is drawn unless a mouse action is in progress.
    if (!roduz || roduz->getMouseState() == HvRoduzCore::kMouseIdle)
        return 0;
    const Rect limits = getMoveLimits();
    // Builds the same outline a drag would give: a handle drag through applyHandleDrag, otherwise
    // a plain shift. It is then clipped to the move limits and normalized so that left never
    // exceeds right.
    auto outline = [this, &limits](int32_t dx) {
        Rect r = getRect();
        if (moveSizeId != 0)
            applyHandleDrag(r, moveSizeId, dx, 0);
        else
            r = Rect{r.left + dx, r.top, r.right + dx, r.bottom};
        r.left = std::max(r.left, limits.left);
        r.right = std::min(r.right, limits.right);
        return r.normalized();
    };
    // The focus rectangle is toggled, so drawing the old outline again erases it before the new
    // one appears.
    if (mode & kFeedbackErase)
        feedback.toggleFocusRect(outline(oldDx));
    if (mode & kFeedbackDraw)
        feedback.toggleFocusRect(outline(newDx));
    if (mode & kFeedbackCommit)
        commitDrag(newDx, 0);
    return 0;
}

// Works out the edges the drag would give, then shifts dx back by any overshoot. Example: left
// 100, right 140, dx -20, limits.left 90 gives a left of 80, so dx becomes -10.
int32_t ScriptIcon::limitDrag(int32_t dx, bool fromZeroLength) const {
    int32_t left = rect.left;
    // A zero-length script is measured from its left edge alone, so it drags as a 2-pixel point.
    int32_t right = fromZeroLength ? rect.left : rect.right;
    if (moveSizeId == 7) {
        left = std::min(left + dx, right);
    } else if (moveSizeId == 8) {
        right += dx;
        if (right <= left)
            right = left + 1;
    } else {
        left += dx;
        right += dx;
    }
    if (left >= right - 1)
        right = left + 2;
    const Rect limits = getMoveLimits();
    if (left < limits.left)
        dx += limits.left - left;
    if (right > limits.right)
        dx -= right - limits.right;
    return dx;
}

void ScriptIcon::commitDrag(int32_t dx, int32_t) {
    if (!iconScript)
        return;
    // The limit is applied again here, so a commit can never place the script outside its
    // neighbours or the scene.
    dx = limitDrag(dx, iconScript->getStartTime() == iconScript->getEndTime());
    AbstractScript *script = iconScript;
    const ScriptTimesChange::Times before{script->getStartTime(), script->getEndTime()};
    moveBy(dx, 0, true, true);
    // The script's notices may rebuild this icon's rectangle; the new times are read first.
    const int32_t start = ScriptViewRoduzCore::xToTime(rect.left);
    const int32_t end = ScriptViewRoduzCore::xToTime(rect.right);
    script->setStartTime(start);
    script->setEndTime(end);
    // The old pair is recorded only after both new times are set.
    ScriptTimesChange::record(script, before);
    // The production is replayed so the stage shows the script at its new times.
    if (ProductionManager *manager = getProductionManager())
        manager->replayToCurrentTime();
}

// The base checks only that a target exists; true lets subclasses go on to their editor.
bool ScriptIcon::editProperties(platform::Control *, bool) {
    if (iconScript && iconScript->getTarget())
        return true;
    platform::showMessage(kNoTargetText, "No Target Actor", platform::MessageIcon::Error);
    return false;
}

// The repaint shows the new selection state; the previous selection is returned.
bool ScriptIcon::setSelect(bool on) {
    const bool previous = IconObserver::setSelect(on);
    invalidate();
    return previous;
}

// Invalidating both before and after the move repaints the old area and the new one. Here the
// exact span is followed, without the minimum width.
void ScriptIcon::update(UpdateData *data) {
    if (data->getKind() == UpdateData::kChanged) {
        invalidate();
        followScriptTimes(false);
        invalidate();
    }
    IconObserver::update(data);
}

// ----- ValueScriptIcon -----

ValueScriptIcon::ValueScriptIcon(HvRoduzCore *roduz, AbstractScript *script, int32_t y)
    : ScriptIcon(roduz, script, y) {
    // The marker pictures must be registered before the first paint.
    registerMarkers();
}

// The invalid area grows by the shadows: 8 pixels to the right (offset 3 plus depth 5) and 5
// below.
void ValueScriptIcon::adjustInvalidRect(Rect &r) {
    r.right += kShadowOffset + kShadowDepth;
    r.bottom += kShadowDepth;
}

// Painting order matters: shadows first, then the fill, then the markers and label on top. The
// left-edge line and the 3-D frame come last. The start marker sits bottom-left at left + 3,
// bottom - 10; the end marker sits top-right.
void ValueScriptIcon::paint(Canvas &dc, const Rect &, bool) {
    const Rect r = rect;
    fillGradientVertical(
        dc, {r.left + kShadowOffset, r.bottom, r.right + kShadowOffset, r.bottom + kShadowDepth},
        barShadowColor, timeLineBackground);
    fillGradientHorizontal(
        dc, {r.right, r.top + kShadowOffset, r.right + kShadowDepth, r.bottom + kShadowOffset},
        barShadowColor, timeLineBackground);
    fillBar(dc);
    ProgramIcons::draw(dc, selected ? kStartMarkerSelected : kStartMarker,
                       {r.left + barMarkerInset, r.bottom - barMarkerInset - kMarkerSize});
    ProgramIcons::draw(dc, selected ? kEndMarkerSelected : kEndMarker,
                       {r.right - barMarkerInset - kMarkerSize, r.top + barMarkerInset});
    drawLabel(dc);
    dc.selectPen(platform::Pen::solid(barFill, 1));
    dc.moveTo(r.left, r.top);
    dc.lineTo(r.left, r.bottom);
    dc.restorePen();
    draw3dFrame(dc, r, 0);
}

// The whole view is invalidated, since the new times can move the label or the colour ramp.
void ValueScriptIcon::updateFromScript() {
    followScriptTimes(true);
    if (roduz)
        roduz->invalidateAll();
}

bool ValueScriptIcon::editProperties(platform::Control *parent, bool isNew) {
    if (!ScriptIcon::editProperties(parent, isNew))
        return false;
    // Only attribute scripts reach the properties prompt; any other script reports no change.
    auto *script = dynamic_cast<AttributeScript *>(iconScript);
    return script && scriptIconPrompts().editProperties(parent, *script);
}

// changed() is called on the script only when the editor reports OK.
bool ValueScriptIcon::editAndNotify(platform::Control *parent, bool isNew) {
    // The script, not the icon: the dialog may have rebuilt the rows and ended this icon.
    auto *script = dynamic_cast<AttributeScript *>(iconScript);
    if (!ValueScriptIcon::editProperties(parent, isNew) || !script)
        return false;
    script->changed();
    return true;
}

// Unknown kinds give an empty label, which drawLabelText skips. Intensity is divided by 100, so
// 5000 reads "50%".
std::string ValueScriptIcon::valueLabel(int kind, int16_t value) {
    char text[32];
    switch (kind) {
    case AttributeKind::Intensity:
        std::snprintf(text, sizeof text, "%d%%", value / 100);
        break;
    case AttributeKind::Shadow:
    case AttributeKind::Jitter:
        std::snprintf(text, sizeof text, "%d%%", value);
        break;
    case AttributeKind::FontHeight:
        std::snprintf(text, sizeof text, "%dpt", value);
        break;
    case AttributeKind::Rotation:
    case AttributeKind::ArcSweepAngle:
        // A blank and the degree sign (Western code page).
        std::snprintf(text, sizeof text, "%d \xB0", value);
        break;
    default:
        return std::string();
    }
    return text;
}

void ValueScriptIcon::drawLabel(Canvas &dc) {
    auto *script = dynamic_cast<AttributeScript *>(iconScript);
    if (script)
        drawLabelText(dc, valueLabel(script->getKind(), script->getTargetValue()));
}

// The text is centred across the bar and placed 2 pixels below its top. A bar 100 wide with text
// 30 wide starts the text 35 pixels in. The previous text colour and background mode are restored
// afterwards.
void ValueScriptIcon::drawLabelText(Canvas &dc, const std::string &text) {
    const std::shared_ptr<const platform::Font> font = labelFont();
    if (text.empty() || !font)
        return;
    const int32_t width = font->textExtent(text.data(), int(text.size())).cx;
    const platform::BackgroundMode mode =
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    const uint32_t color = dc.setTextColor(platform::rgb(0, 0, 0));
    dc.textOut(rect.left + (rect.right - rect.left - width) / 2, rect.top + 2, text, *font);
    dc.setTextColor(color);
    dc.setBackgroundMode(mode);
}

void ValueScriptIcon::fillBar(Canvas &dc) {
    dc.fillRect(rect, platform::Brush::solid(selected ? barFillSelected : barFill));
}

// ----- PathScriptIcon -----

PathScriptIcon::PathScriptIcon(HvRoduzCore *roduz, AbstractScript *script, int32_t y)
    : ValueScriptIcon(roduz, script, y) {}

bool PathScriptIcon::editProperties(platform::Control *parent, bool isNew) {
    return editAndNotify(parent, isNew);
}

void PathScriptIcon::drawLabel(Canvas &dc) {
    if (auto *path = dynamic_cast<PathScript *>(iconScript))
        drawLabelText(dc, std::to_string(path->getWaypointNumber()));
}

// ----- ColorScriptIcon -----

ColorScriptIcon::ColorScriptIcon(HvRoduzCore *roduz, AbstractScript *script, int32_t y)
    : ValueScriptIcon(roduz, script, y) {}

bool ColorScriptIcon::editProperties(platform::Control *parent, bool isNew) {
    return editAndNotify(parent, isNew);
}

// The ramp starts from the previous colour script's target, otherwise from the actor's own colour.
// With neither, it starts from this script's target, which gives a flat ramp.
uint32_t ColorScriptIcon::rampStartColor() const {
    auto *script = dynamic_cast<ColorScript *>(iconScript);
    if (!script)
        return 0;
    uint32_t from = script->getTargetColor();
    if (auto *previous = dynamic_cast<ColorScript *>(script->getPrevious()))
        from = previous->getTargetColor();
    else if (auto *colored = dynamic_cast<ColoredActor *>(script->getTarget()))
        from = colored->getColor();
    return platform::resolveColor(from);
}

// One column per pixel between the end margins, each column with the colour at a time spaced
// evenly over the script. With start 1000, end 3000 and n 100, column 50 shows t 2000. The 64-bit
// span keeps i * span from overflowing.
void ColorScriptIcon::fillBar(Canvas &dc) {
    ValueScriptIcon::fillBar(dc);
    auto *script = dynamic_cast<ColorScript *>(iconScript);
    const int32_t width = rect.right - rect.left;
    if (!script || width < 2 * kRampEndMargin)
        return;
    const uint32_t to = platform::resolveColor(script->getTargetColor());
    const uint32_t from = rampStartColor();
    const int32_t n = width - 2 * kRampEndMargin;
    const int32_t start = script->getStartTime();
    const int64_t span = int64_t(script->getEndTime()) - start;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t t = int32_t(start + i * span / n);
        const uint32_t c = script->colorAt(from, to, t);
        const int32_t x = rect.left + kRampEndMargin + i;
        dc.fillRect({x, rect.top + kRampEdgeMargin, x + 1, rect.bottom - kRampEdgeMargin},
                    platform::Brush::solid(c));
    }
}

// ----- finding and making icons -----

void ScriptIconFinder::visit(IObserver *observer) {
    // The first ScriptIcon found ends the visit.
    if (auto *icon = dynamic_cast<ScriptIcon *>(observer)) {
        found = icon;
        setDone(true);
    }
}

void setInstantActionIconMaker(ScriptIconConstructor maker) { instantActionMaker = maker; }

void setEffectScriptIconMaker(ScriptIconConstructor maker) { effectScriptMaker = maker; }

// A null script gives no icon. Non-continuous scripts go to the instant-action maker; the rest are
// chosen by kind.
ScriptIcon *createScriptIcon(HvRoduzCore *core, AbstractScript *script, int32_t row) {
    if (!script)
        return nullptr;
    const int32_t y = row * ScriptIcon::kRowHeight;
    if (!script->isContinuous())
        return instantActionMaker ? instantActionMaker(core, script, y) : nullptr;
    switch (script->getKind()) {
    case AttributeKind::Path:
        return new PathScriptIcon(core, script, y);
    case AttributeKind::Color:
        return new ColorScriptIcon(core, script, y);
    case AttributeKind::Effect:
        if (effectScriptMaker)
            return effectScriptMaker(core, script, y);
        return new ValueScriptIcon(core, script, y);
    default:
        return new ValueScriptIcon(core, script, y);
    }
}

Icon *makeSequencerScriptIcon(HvRoduzCore *core, AbstractScript *script, int32_t row) {
    return createScriptIcon(core, script, row);
}

// An icon already observing the script does the editing. Otherwise a temporary icon is built on
// the sequencer view's core, which may be null, and it is deleted when this call returns.
bool editScript(platform::Control *parent, AbstractScript *script, bool isNew) {
    if (!script)
        return false;
    ScriptIconFinder finder;
    script->visitObservers(finder);
    if (ScriptIcon *icon = finder.getFound())
        return icon->editProperties(parent, isNew);
    HvRoduzCore *core = nullptr;
    if (SequencerWindow *sequencer = sequencerWindow())
        if (SequencerPaneView *view = sequencer->getView())
            core = view->scriptViewCore();
    // Not added to the core: it goes with this call.
    std::unique_ptr<ScriptIcon> temporary(
        createScriptIcon(core, script, ScriptIcon::kTemporaryRow));
    return temporary && temporary->editProperties(parent, isNew);
}
