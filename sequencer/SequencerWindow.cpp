/*
 * Runs the sequencer pane's logic behind the windows that SequencerPaneView stands for. It paints
 * the labels and actor box, treats the event list's selection as the trigger whose scripts the
 * rows show, and scrolls the script view, time scale and time display together. Action commands go
 * through file-level hooks set from outside, so each does nothing until its hook is installed.
 * refreshActions is the shared rebuild: one icon per script, one row per group, read from the
 * current element's trigger for the selected event. The view may be null, and calls into it are
 * then skipped.
 */
#include "sequencer/SequencerWindow.h"

#include "didavude/HvRoduzCore.h"
#include "document/elements/Actor.h"
#include "document/elements/DesignElement.h"
#include "document/production/Scene.h"
#include "document/scripts/AbstractScript.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/TextEngine.h"
#include "sequencer/ActorObserverRef.h"
#include "sequencer/ScriptList.h"
#include "sequencer/ScriptViewRoduzCore.h"
#include "sequencer/SequencerEvents.h"
#include "sequencer/SequencerLayout.h"
#include "sequencer/SequencerPaneView.h"
#include "sequencer/TLedWindow.h"
#include "sequencer/TimeLine.h"
#include "sequencer/TimeScale.h"
#include "stage/ActorIcon.h"
#include "stage/StageProductionManager.h"
#include "stage/StageRoduzCore.h"
#include "util/DrawUtil.h"

#include <algorithm>

namespace {

// One set of hooks for the process, shared by every SequencerWindow; each setter below replaces a
// hook for all panes at once.
SequencerWindow::ScriptIconMaker iconMaker = nullptr;
SequencerWindow::NewActionMenuFiller menuFiller = nullptr;
SequencerWindow::ScriptAdder scriptAdder = nullptr;
SequencerWindow::ActionDeleter actionDeleter = nullptr;

// The time display sits 50 pixels right of the actor box, 3 below the top margin.
constexpr int32_t kLedX = 405 + sequencerLeftWidth + sequencerMargin + 50;
constexpr int32_t kLedY = sequencerTop + 3;
constexpr int kLedDigits = 6;
// Event list entries: the text starts 30 pixels in, after the icon at (1, 1).
constexpr int32_t kItemTextIndent = 30;

} // namespace

SequencerPaneView::~SequencerPaneView() = default;

// Built once: x2 is 150 + 180 + 2×5 + 5 = 345, the second line sits at 2 + 20 − 5 = 17, the column
// headings at 2×2 + 32 + 3 = 39, and "seconds." starts at 610 + 5 + 83 = 698, right of the time
// display. The bool marks right-aligned labels.
const std::vector<SequencerWindow::Label> &SequencerWindow::labels() {
    constexpr int32_t h = 16;
    constexpr int32_t x2 = sequencerLeftWidth + eventComboWidth + 2 * sequencerMargin + 5;
    constexpr int32_t lineTwo = sequencerTop + sequencerRowHeight - 5;
    constexpr int32_t columnsY = 2 * sequencerTop + sequencerHeaderHeight + 3;
    constexpr int32_t secondsX = kLedX + 5 + secondsLabelWidth;
    static const std::vector<Label> table = {
        {"Actions triggered",
         {sequencerMargin, sequencerTop, sequencerLeftWidth, sequencerTop + h},
         true},
        {"when event:", {sequencerMargin, lineTwo, sequencerLeftWidth, lineTwo + h}, true},
        {"occurs", {x2, sequencerTop, x2 + 55, sequencerTop + h}, true},
        {"on actor:", {x2, lineTwo, x2 + 55, lineTwo + h}, true},
        {"seconds.",
         {secondsX, sequencerTop + 12, secondsX + secondsLabelWidth, sequencerTop + 12 + h},
         false},
        {"Action:", {sequencerMargin + 2, columnsY, sequencerMargin + 62, columnsY + h}, false},
        {"Applied to:",
         {sequencerMargin + 62, columnsY, sequencerMargin + 62 + sequencerLeftWidth - 60,
          columnsY + h},
         false},
    };
    return table;
}

void SequencerWindow::setScriptIconMaker(ScriptIconMaker maker) { iconMaker = maker; }

void SequencerWindow::setNewActionMenuFiller(NewActionMenuFiller filler) { menuFiller = filler; }

// True only when a filler ran; on false, newAction shows nothing.
bool SequencerWindow::fillNewActionMenu(PlatformMenu &menu) {
    if (!menuFiller)
        return false;
    menuFiller(menu);
    return true;
}

void SequencerWindow::setScriptAdder(ScriptAdder adder) { scriptAdder = adder; }

void SequencerWindow::setActionDeleter(ActionDeleter deleter) { actionDeleter = deleter; }

// False without a deleter, and also whenever the deleter does not delete.
bool SequencerWindow::deleteAction() { return actionDeleter && actionDeleter(*this); }

// False without an adder; otherwise the adder's own answer.
bool SequencerWindow::addScript(int32_t commandId, TriggerEvent event, int32_t timeMs) {
    return scriptAdder && scriptAdder(*this, commandId, event, timeMs);
}

// Registers with the stage production manager when there is one and publishes its time display
// through sequencerLed; the destructor undoes both.
SequencerWindow::SequencerWindow(SequencerPaneView *view)
    : view(view), actorObserver(std::make_unique<ActorObserverRef>(this)),
      led(std::make_unique<TLedWindow>(kLedX, kLedY, kLedDigits, true, 0)),
      timeScale(std::make_unique<TimeScale>()), scriptList(std::make_unique<ScriptList>()) {
    simulator.setView(view);
    // The list asks for its rows on demand through this lambda, which captures this; scriptList is
    // owned by the pane and goes with it.
    scriptList->setRowSource([this] { return getActionList(); });
    if (StageProductionManager *manager = getStageProductionManager())
        manager->registerSequencerView(this);
    sequencerLed = led.get();
}

SequencerWindow::~SequencerWindow() {
    actorObserver.reset();
    // Cleared only if it still points at this pane's display, so a pane made later keeps its own.
    if (sequencerLed == led.get())
        sequencerLed = nullptr;
    // A manager that outlives the pane must not keep calling it.
    if (StageProductionManager *manager = getStageProductionManager())
        if (manager->getSequencerView() == this)
            manager->registerSequencerView(nullptr);
}

void SequencerWindow::setupWindow() {
    // Until this runs paneFont is null, and drawText draws nothing.
    paneFont = interfaceFont();
    if (view)
        view->setEventSelection(0);
}

// ----- trigger events -----

int SequencerWindow::selectTrigger(TriggerEvent event) {
    // An event not on offer gives -1, an empty selection, which selectedTrigger reads as the start
    // of the scene.
    const int index = SequencerEvents::indexOf(event);
    if (view)
        view->setEventSelection(index);
    triggerSelectionChanged();
    return index;
}

TriggerEvent SequencerWindow::selectedTrigger() const {
    const SequencerEvent *row = SequencerEvents::at(view ? view->eventSelection() : -1);
    // No view or no selection falls back to the start of the scene.
    return row ? row->event : TriggerEvent::StartOfScene;
}

void SequencerWindow::triggerSelectionChanged() {
    StageProductionManager *manager = getStageProductionManager();
    StageRoduzCore *stage = manager ? manager->stageRoduzCore : nullptr;
    if (!stage)
        return;
    // A selection that selectionKind does not describe is restored as nothing.
    int32_t kind = 0;
    DesignElement *element = nullptr;
    AbstractScript *script = nullptr;
    // The stage selection is read before the trigger is activated and is selected again at the
    // end.
    stage->selectionKind(kind, element, script);
    manager->setActiveTrigger(selectedTrigger());
    // Activating the event's scripts shows every actor as it starts: they are played up to the
    // current time, so the stage shows what stepping to that time shows (also after the
    // triggering dialog gave an action a new time).
    manager->setCurrentTime(manager->getCurrentTime());
    refreshActions(true, nullptr);
    // The manager may have rebuilt the stage's icons; the core is still its own.
    if (StageRoduzCore *core = manager->stageRoduzCore)
        core->selectElement(kind, element, script);
}

void SequencerWindow::triggerCommand(int32_t id) {
    // Ids outside 20000 to 20005 give no row and are ignored.
    if (const SequencerEvent *row = SequencerEvents::at(SequencerEvents::indexOfCommand(id)))
        selectTrigger(row->event);
}

bool SequencerWindow::triggerCommandChecked(int32_t id) const {
    const SequencerEvent *row = SequencerEvents::at(SequencerEvents::indexOfCommand(id));
    ProductionManager *manager = getProductionManager();
    // True only for an event command whose event is the manager's active trigger.
    return row && manager && manager->getActiveTrigger() == row->event;
}

// ----- action rows -----

void SequencerWindow::refreshActions(bool rebuild, AbstractScript *selected) {
    // With rebuild, every script icon is removed and made again from the current element's trigger
    // for the selected event, and the icon of selected is selected. Without rebuild, only the
    // script view and action list are repainted. Either way the actor box is invalidated.
    ProductionManager *manager = getProductionManager();
    DesignElement *element = manager ? manager->getCurrentElement() : nullptr;
    if (rebuild) {
        ScriptTrigger *trigger = element ? element->findTrigger(selectedTrigger()) : nullptr;
        HvRoduzCore *core = view ? view->scriptViewCore() : nullptr;
        if (core)
            core->removeAllIcons();
        scriptList->rowsChanged();
        if (trigger) {
            // row counts groups and each group advances it, even one with no script, so groups
            // holding 2, 0 and 1 scripts put icons on rows 0, 0 and 2.
            int32_t row = 0;
            for (ScriptGroup *group : trigger->getGroups()) {
                for (AbstractScript *script : group->getScripts()) {
                    // Without an icon maker the rows are rebuilt with no icons.
                    Icon *icon = core && iconMaker ? iconMaker(core, script, row) : nullptr;
                    if (icon)
                        core->addIcon(icon, script == selected);
                }
                ++row;
            }
            if (element && core)
                core->updateView();
        }
    } else if (view) {
        view->repaintScriptView();
        view->repaintActionList();
    }
    if (view)
        view->invalidate(kActorBox);
}

// Empty when there is no current element or it has no trigger for the selected event.
std::vector<ScriptGroup *> SequencerWindow::getActionList() const {
    ProductionManager *manager = getProductionManager();
    DesignElement *element = manager ? manager->getCurrentElement() : nullptr;
    ScriptTrigger *trigger = element ? element->findTrigger(selectedTrigger()) : nullptr;
    return trigger ? trigger->getGroups() : std::vector<ScriptGroup *>();
}

// ----- time -----

int32_t SequencerWindow::visibleTime() const {
    const int32_t width = view ? view->scriptViewWidth() : 0;
    return xToMs(width);
}

// Keeps ms in view. A time left of the view scrolls it to start kFollowSlack before ms. A time
// right of it scrolls so ms sits kFollowSlack inside the right edge. A negative time is shown as 0
// and forces a scroll even when 0 is already visible. The display then shows ms.
void SequencerWindow::showTime(int32_t ms) {
    if (view)
        view->repaintTimeScale();
    const int32_t visible = visibleTime();
    bool force = false;
    if (ms < 0) {
        ms = 0;
        force = true;
    }
    if (ms < viewStart)
        scrollTimeTo(ms - kFollowSlack);
    else if (ms > viewStart + visible)
        scrollTimeTo(ms - visible + kFollowSlack);
    else if (force)
        scrollTimeTo(viewStart);
    led->setValue(ms);
}

void SequencerWindow::scrollTimeTo(int32_t ms) {
    const int32_t visible = visibleTime();
    // A scene shorter than the view gives a negative limit, and min then max yields 0; with a
    // length of 3000 and 5000 ms visible, any ms scrolls to 0.
    const int32_t limit = ScriptViewRoduzCore::sceneLength() - visible;
    ms = std::max(std::min(ms, limit), 0);
    viewStart = ms;
    if (view) {
        view->scrollScriptViewTo(ms);
        view->setTimeScaleOrigin(ms);
    }
}

void SequencerWindow::resetScriptView() {
    if (!view)
        return;
    view->resetScriptViewScroll();
    if (HvRoduzCore *core = view->scriptViewCore())
        core->updateView();
    view->invalidateAll();
}

void SequencerWindow::openStageManager() {
    StageProductionManager *manager = getStageProductionManager();
    if (!view || !manager)
        return;
    DesignElement *element = manager->getCurrentElement();
    // The dialog starts on the current element. Only a choice changes the element and selects it
    // on the stage, and the stage gets the keyboard focus whatever the answer.
    if (view->runStageManager(element)) {
        manager->setCurrentElement(element);
        if (StageRoduzCore *stage = manager->stageRoduzCore) {
            stage->selectElement(1, element, nullptr);
            stage->invalidateAll();
        }
    }
    view->focusStage();
}

// ----- window events -----

void SequencerWindow::sizeChanged(platform::Size clientSize) {
    if (!view)
        return;
    // For an 800×300 client, the children start at x 155, the time scale at y 36 and the rows at y
    // 56. Their width is 800 − 150 − 10 = 640 and the rows' height is 300 − 56 − 2 = 242.
    const int32_t x = sequencerLeftWidth + sequencerMargin;
    const int32_t top = 2 * sequencerTop + sequencerHeaderHeight;
    const int32_t rowsTop = top + timeScaleHeight;
    // A pane smaller than its fixed parts leaves its children no room, never less than none.
    const int32_t width = std::max(0, clientSize.cx - sequencerLeftWidth - 2 * sequencerMargin);
    const int32_t height = std::max(0, clientSize.cy - rowsTop - sequencerTop);
    view->placeChildren(
        {x, top, x + width, top + timeScaleHeight}, {x, rowsTop, x + width, rowsTop + height},
        {sequencerMargin, rowsTop, sequencerMargin + sequencerLeftWidth, rowsTop + height});
    view->repaintTimeScale();
    view->repaintActionList();
}

void SequencerWindow::leftButtonDown(platform::Point point) {
    // The box is half-open: points on its right and bottom edges are outside.
    if (point.x >= kActorBox.left && point.x < kActorBox.right && point.y >= kActorBox.top &&
        point.y < kActorBox.bottom)
        openStageManager();
}

// ----- painting -----

void SequencerWindow::drawText(platform::Canvas &canvas, const platform::Rect &r,
                               const std::string &text, bool rightAligned, bool centred) const {
    if (!paneFont)
        return;
    const platform::Size extent = paneFont->textExtent(text.c_str(), static_cast<int>(text.size()));
    // The measured extent matters only for right alignment; left-aligned text starts at r.left.
    const int32_t x = rightAligned ? r.right - extent.cx : r.left;
    // Centring uses the font's line height, not the height of this text.
    const int32_t y = centred ? r.top + (r.height() - paneFont->metrics().height) / 2 : r.top;
    canvas.textOut(x, y, text, *paneFont);
}

void SequencerWindow::paint(platform::Canvas &canvas) const {
    const platform::BackgroundMode savedMode =
        canvas.setBackgroundMode(platform::BackgroundMode::Transparent);
    // Labels are drawn transparent in the button text colour, and both settings are put back
    // before the actor box.
    const uint32_t savedColor = canvas.setTextColor(platform::systemColor(platform::kColorBtnText));
    for (const Label &label : labels())
        drawText(canvas, label.bounds, label.text, label.rightAligned, false);
    canvas.setTextColor(savedColor);
    canvas.setBackgroundMode(savedMode);
    paintActorBox(canvas);
}

// Draws a 1-pixel raised edge. Inside it, 2 pixels in, goes the scene's background colour (white
// without a scene), and 1 pixel further in, the actor's thumbnail or the scene's name. With no
// current element only the edge is drawn.
void SequencerWindow::paintActorBox(platform::Canvas &canvas) const {
    platform::Rect r = kActorBox;
    // A raised inner edge: light along the top and left, shadow along the bottom and right.
    const platform::Brush light =
        platform::Brush::solid(platform::systemColor(platform::kColorBtnHighlight));
    const platform::Brush shadow =
        platform::Brush::solid(platform::systemColor(platform::kColorBtnShadow));
    canvas.fillRect({r.left, r.top, r.right - 1, r.top + 1}, light);
    canvas.fillRect({r.left, r.top, r.left + 1, r.bottom - 1}, light);
    canvas.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, shadow);
    canvas.fillRect({r.right - 1, r.top, r.right, r.bottom}, shadow);
    ProductionManager *manager = getProductionManager();
    DesignElement *element = manager ? manager->getCurrentElement() : nullptr;
    if (!element)
        return;
    r = {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
    Scene *scene = manager->getCurrentScene();
    canvas.fillRect(r, platform::Brush::solid(
                           platform::resolveColor(scene ? scene->getBackgroundColor() : 0xFFFFFF)));
    r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    auto *actor = dynamic_cast<Actor *>(element);
    // An element that is neither an actor with an icon group nor a scene leaves the background
    // empty.
    if (ActorIcon *icon = actor ? findActorIconGroup(actor) : nullptr)
        icon->drawThumbnail(canvas, r);
    else if (auto *sceneElement = dynamic_cast<Scene *>(element))
        drawActorName(sceneElement, canvas, r);
}

// The background follows selected, while the text colour follows focused. An index outside 0 to 5
// draws only the background and the focus rectangle.
void SequencerWindow::drawEventItem(platform::Canvas &canvas, const platform::Rect &item, int index,
                                    bool selected, bool focused) const {
    const SequencerEvent *row = SequencerEvents::at(index);
    canvas.fillRect(item, platform::Brush::solid(platform::systemColor(
                              selected ? platform::kColorHighlight : platform::kColorWindow)));
    if (focused)
        canvas.drawFocusRect(item);
    if (!row)
        return;
    const uint32_t savedColor = canvas.setTextColor(platform::systemColor(
        focused ? platform::kColorHighlightText : platform::kColorWindowText));
    const platform::BackgroundMode savedMode =
        canvas.setBackgroundMode(platform::BackgroundMode::Transparent);
    drawText(canvas, {item.left + kItemTextIndent, item.top, item.right, item.bottom}, row->text,
             false, true);
    canvas.setBackgroundMode(savedMode);
    canvas.setTextColor(savedColor);
    // The icon goes last, at (1, 1) inside the entry, left of the text that starts 30 pixels in.
    SequencerEvents::drawIcon(canvas, {item.left + 1, item.top + 1}, index);
}
