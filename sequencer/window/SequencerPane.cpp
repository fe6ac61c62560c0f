/*
 * Builds the sequencer pane's windows around a SequencerWindow and wires each child window to the
 * logic object it shows. The constructor creates the pane, then the time scale, the action list,
 * the script view, the time display and the event combo as its children. Small client classes
 * forward painting and mouse input to the logic and carry its repaint, capture and cursor requests
 * back to their windows. Hosts and hooks are installed before setView, setupWindow and the first
 * sizeChanged, and the destructor clears them again. In between, SequencerWindow calls back
 * through the SequencerPaneView methods to lay out, repaint, scroll, run timers and open the
 * action dialogs.
 */
#include "sequencer/window/SequencerPane.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/window/HvOwlRoduz.h"
#include "document/scripts/TargetedScript.h"
#include "menu/PlatformMenuPopup.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/gui/OwnerDrawnCombo.h"
#include "platform/gui/Timer.h"
#include "sequencer/ScriptIcon.h"
#include "sequencer/ScriptList.h"
#include "sequencer/ScriptViewRoduzCore.h"
#include "sequencer/SequencerEvents.h"
#include "sequencer/SequencerLayout.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/TLedWindow.h"
#include "sequencer/TimeScale.h"
#include "sequencer/window/ActionTriggeringDialog.h"
#include "sequencer/window/InstantActionEditDialogs.h"
#include "sequencer/window/ScriptIconDialogs.h"
#include "sequencer/window/ScriptView.h"
#include "sequencer/window/SelectTargetDialog.h"

using platform::Rect;

// The time scale's window: paints the ruler, hands it the left button and the mouse moves.
class SequencerPane::TimeScaleClient : public platform::DrawingWindowClient, public TimeScaleHost {
public:
    // The window is attached after construction, because the window is built with this client
    // already in hand; until attach, every host call does nothing and sizes read as empty.
    explicit TimeScaleClient(TimeScale &scale) : scale(scale) {}
    void attach(platform::DrawingWindow *shown) { window = shown; }

    // Paints over the window's whole client size and ignores the clip; with no window attached,
    // the scale gets an empty size.
    void paint(platform::Canvas &canvas, const Rect &) override {
        scale.paint(canvas, window ? window->clientSize() : platform::Size{});
    }
    // Only left down, left up and move reach the scale; every other mouse action is dropped.
    void mouse(platform::MouseAction action, const platform::MouseEvent &event) override {
        switch (action) {
        case platform::MouseAction::LeftDown:
            scale.leftButtonDown(event.point);
            break;
        case platform::MouseAction::LeftUp:
            scale.leftButtonUp(event.point);
            break;
        case platform::MouseAction::Move:
            scale.mouseMove(event.point);
            break;
        default:
            break;
        }
    }
    bool keyDown(const platform::KeyEvent &) override { return false; }
    void captureLost() override { scale.captureLost(); }

    platform::Size clientSize() const override {
        return window ? window->clientSize() : platform::Size{};
    }
    void repaint() override {
        if (window)
            window->invalidateAll();
    }
    void updateNow() override {
        if (window)
            window->update();
    }
    // These TimeScaleHost calls are how the scale asks for capture and the cursor; each one is
    // ignored until a window is attached.
    void captureMouse() override {
        if (window)
            window->captureMouse();
    }
    void releaseMouse() override {
        if (window)
            window->releaseMouse();
    }
    void setCursor(const platform::CursorSpec &cursor) override {
        if (window)
            window->setCursor(cursor);
    }

private:
    // Not owned: this is the logic's TimeScale, and the pane's logic member is declared before
    // this client, so it is destroyed after it.
    TimeScale &scale;
    platform::DrawingWindow *window = nullptr;
};

// The action list's window: paints the rows at the script view's vertical position.
class SequencerPane::ScriptListClient : public platform::DrawingWindowClient,
                                        public ScriptListHost {
public:
    explicit ScriptListClient(ScriptList &list) : list(list) {}
    // `rows` is the script view's window; the list reads its scroll position so that its rows line
    // up with the script rows.
    void attach(platform::DrawingWindow *shown, platform::DrawingWindow *rows) {
        window = shown;
        scriptRows = rows;
    }

    // Clears to the button-face colour first, so the list paints its rows over a fresh background.
    void paint(platform::Canvas &canvas, const Rect &) override {
        canvas.clear(platform::systemColor(platform::kColorBtnFace));
        list.paint(canvas);
    }
    // Mouse input on the action list is ignored here.
    void mouse(platform::MouseAction, const platform::MouseEvent &) override {}
    bool keyDown(const platform::KeyEvent &) override { return false; }

    void repaint() override {
        if (window)
            window->invalidateAll();
    }
    // Answers 0 before attach, so the list then paints as if unscrolled.
    int32_t scriptViewScrollY() const override {
        return scriptRows ? scriptRows->scrollPosition().y : 0;
    }

private:
    ScriptList &list;
    platform::DrawingWindow *window = nullptr;
    platform::DrawingWindow *scriptRows = nullptr;
};

// Shows the time display in its own window.
class SequencerPane::LedClient : public platform::DrawingWindowClient {
public:
    explicit LedClient(TLedWindow &led) : led(led) {}
    void paint(platform::Canvas &canvas, const Rect &) override { led.paint(canvas); }
    void mouse(platform::MouseAction, const platform::MouseEvent &) override {}
    bool keyDown(const platform::KeyEvent &) override { return false; }

private:
    TLedWindow &led;
};

namespace {

// Client coordinates start at 0,0, so the rectangle is just the parent's client size; for example,
// a 400x300 client gives {0, 0, 400, 300}.
Rect fillingParent(platform::Control &parent) {
    const platform::Size size = parent.clientSize();
    return Rect{0, 0, size.cx, size.cy};
}

} // namespace

SequencerPane::SequencerPane(platform::Control &parent)
    : logic(std::make_unique<SequencerWindow>()) {
    // The pane is its own client (`this`), so its paint, mouse and size events reach the
    // DrawingWindowClient methods at the end of this file.
    pane = std::make_unique<platform::DrawingWindow>(parent, fillingParent(parent), false, this);
    pane->alignToParent();
    // Laid out on the first size change.
    timeScaleClient = std::make_unique<TimeScaleClient>(logic->getTimeScale());
    timeScale = std::make_unique<platform::DrawingWindow>(*pane, Rect{0, 0, 1, 1}, false,
                                                          timeScaleClient.get());
    // The window is attached before the scale gets its host, so host calls from the scale reach a
    // real window from the start.
    timeScaleClient->attach(timeScale.get());
    logic->getTimeScale().setHost(timeScaleClient.get());
    actionListClient = std::make_unique<ScriptListClient>(logic->getScriptList());
    actionList = std::make_unique<platform::DrawingWindow>(*pane, Rect{0, 0, 1, 1}, false,
                                                           actionListClient.get());
    roduz = std::make_unique<ScriptView>(*pane, 0, 0, 1, 1);
    // The action list reads the script view's scroll position, so the script view has to exist
    // before this attach.
    actionListClient->attach(actionList.get(), &roduz->window());
    logic->getScriptList().setHost(actionListClient.get());
    // Lets the script view's core call back into the logic; the destructor clears this link again.
    roduz->scriptCore()->setSequencer(logic.get());
    // The rows show their scripts as icons, whose dialogs open over the script view.
    iconDialogs = std::make_unique<ScriptIconDialogs>(roduz->scriptCore(), &roduz->window());
    // The dialog's outcome is not used here: this hook answers true whatever the user chose.
    iconDialogs->setTriggeringDialog(
        [](platform::Control *parent, TargetedScript &script, bool isNew) {
            ActionTriggeringDialog::edit(parent, script, isNew);
            return true;
        });
    // These prompts are installed for the whole program; the destructor removes them only while
    // they are still this pane's.
    setScriptIconPrompts(iconDialogs.get());
    SequencerWindow::setScriptIconMaker(&makeSequencerScriptIcon);
    installInstantActionEditors();
    // The triggering dialog's "Properties..." edits through the script's icon.
    ActionTriggeringDialog::setScriptEditor([](platform::Control &parent, TargetedScript &script) {
        editScript(&parent, &script, false);
    });
    // Scrolling the script view sideways moves the ruler to the same millisecond, and vertical
    // scrolling tells the action list to follow.
    roduz->onHorizontalScroll([this](int32_t ms) { logic->getTimeScale().setOrigin(ms); });
    roduz->onVerticalScroll([this] { logic->getScriptList().scrolled(); });
    TLedWindow &display = logic->getLed();
    ledClient = std::make_unique<LedClient>(display);
    // Unlike the 1x1 placeholders, the time display gets its final place at once, from the
    // display's own bounds.
    led =
        std::make_unique<platform::DrawingWindow>(*pane, display.bounds(), false, ledClient.get());
    // The display asks to repaint only the area that changed.
    display.setRepaintHook([this](const Rect &area) { led->invalidate(area); });
    // The combo draws its items through a const pointer to the logic, which the lambda captures by
    // value.
    const SequencerWindow *painter = logic.get();
    // The combo sits just right of the left band plus the margin, at the band's top; its height is
    // one item plus 4.
    combo = std::make_unique<platform::OwnerDrawnCombo>(
        *pane,
        Rect{sequencerLeftWidth + sequencerMargin, sequencerTop,
             sequencerLeftWidth + sequencerMargin + eventComboWidth,
             sequencerTop + eventItemHeight + 4},
        SequencerEvents::kCount, eventItemHeight, eventComboDropHeight,
        [painter](platform::Canvas &canvas, const Rect &item, int index, bool selected,
                  bool focused) {
            painter->drawEventItem(canvas, item, index, selected, focused);
        });
    combo->onSelectionChanged([this] { logic->triggerSelectionChanged(); });
    // setView comes first so the calls after it can reach the pane; sizeChanged then moves the
    // children from their 1x1 placeholders to the pane's current size.
    logic->setView(this);
    logic->setupWindow();
    logic->sizeChanged(pane->clientSize());
}

// Undoes the constructor's wiring, so nothing that still holds a pointer to the clients or windows
// calls into them while the members are destroyed.
SequencerPane::~SequencerPane() {
    // Another pane may have installed its own prompts since then; only this pane's prompts and
    // script editor are cleared.
    if (&scriptIconPrompts() == iconDialogs.get()) {
        setScriptIconPrompts(nullptr);
        ActionTriggeringDialog::setScriptEditor(nullptr);
    }
    logic->getLed().setRepaintHook(nullptr);
    logic->getTimeScale().setHost(nullptr);
    logic->getScriptList().setHost(nullptr);
    // The script view may have no core, and then there is nothing to unlink.
    if (ScriptViewRoduzCore *core = roduz->scriptCore())
        core->setSequencer(nullptr);
    logic->setView(nullptr);
}

// ----- SequencerPaneView -----

void SequencerPane::setEventSelection(int index) { combo->setSelection(index); }

int SequencerPane::eventSelection() const { return combo->selection(); }

int32_t SequencerPane::scriptViewWidth() const { return roduz->window().clientSize().cx; }

HvRoduzCore *SequencerPane::scriptViewCore() { return roduz->getCore(); }

// Only these three children move; the combo and the time display keep the places the constructor
// gave them.
void SequencerPane::placeChildren(const Rect &timeScaleBounds, const Rect &scriptViewBounds,
                                  const Rect &actionListBounds) {
    timeScale->setBounds(timeScaleBounds);
    roduz->window().setBounds(scriptViewBounds);
    actionList->setBounds(actionListBounds);
}

void SequencerPane::repaintTimeScale() { timeScale->invalidateAll(); }

void SequencerPane::repaintScriptView() { roduz->window().invalidateAll(); }

void SequencerPane::repaintActionList() { actionList->invalidateAll(); }

void SequencerPane::invalidate(const Rect &area) { pane->invalidate(area); }

void SequencerPane::invalidateAll() { pane->invalidateAll(); }

// Does nothing while the script view has no core.
void SequencerPane::scrollScriptViewTo(int32_t ms) {
    if (ScriptViewRoduzCore *core = roduz->scriptCore())
        core->scrollToTime(ms);
}

void SequencerPane::setTimeScaleOrigin(int32_t ms) { logic->getTimeScale().setOrigin(ms); }

void SequencerPane::resetScriptViewScroll() { roduz->window().scrollTo({0, 0}); }

// Answers false when no stage manager dialog was installed, and `element` is then left unchanged.
bool SequencerPane::runStageManager(DesignElement *&element) {
    return stageManager && stageManager(*pane, element);
}

void SequencerPane::focusStage() {
    if (stageFocus)
        stageFocus();
}

// The map keeps one timer per id; starting an id again reuses its timer and calls start on it
// again with the new period.
void SequencerPane::startTimer(int32_t id, int32_t periodMs) {
    std::unique_ptr<platform::Timer> &timer = timers[id];
    if (!timer)
        timer = std::make_unique<platform::Timer>();
    // Every timer of the pane is the simulator's step, whatever its id.
    timer->start(periodMs, [this] { logic->playTick(); });
}

// Unknown ids are ignored; a stopped timer stays in the map and is reused by the next startTimer
// with that id.
void SequencerPane::killTimer(int32_t id) {
    auto it = timers.find(id);
    if (it != timers.end() && it->second)
        it->second->stop();
}

// ----- the action commands' windows -----

std::optional<int32_t> SequencerPane::trackPopupMenu(const PlatformMenu &menu) {
    // The menu opens at the current pointer position over the pane; the answer is the chosen
    // item's id, if there is one.
    return PlatformMenuPopup::track(menu, *pane, pane->pointerPosition());
}

// A script that is not a TargetedScript has no triggering to edit and counts as kept (true).
bool SequencerPane::editTriggering(AbstractScript &script, bool isNew) {
    auto *targeted = dynamic_cast<TargetedScript *>(&script);
    if (!targeted)
        return true;
    ActionTriggeringDialog dialog(pane.get(), *targeted, isNew);
    dialog.run();
    // Cancel on a new action has deleted it.
    return dialog.form() != nullptr;
}

// Icons that are not ScriptIcons are left alone.
void SequencerPane::editScriptIcon(Icon &icon, AbstractScript &) {
    auto *scriptIcon = dynamic_cast<ScriptIcon *>(&icon);
    if (!scriptIcon)
        return;
    // The properties dialog changes the script, not the rows: the icon outlives it.
    scriptIcon->editProperties(pane.get(), false);
    // Reloads the icon from the script, because the dialog changed only the script.
    scriptIcon->updateFromScript();
}

// True only after OK; the dialog writes its choice into `element` through the pointer, so Close
// leaves it as it was.
bool SequencerPane::chooseTargetActor(AbstractScript &script, DesignElement *&element) {
    SelectTargetDialog dialog(pane.get(), &element, SelectTargetMode::TargetActor, &script);
    return dialog.run() == platform::kIdOk;
}

// ----- DrawingWindowClient -----

void SequencerPane::paint(platform::Canvas &canvas, const Rect &) {
    // The background goes down first, then the logic draws the band over it.
    canvas.clear(platform::systemColor(platform::kColorBtnFace));
    logic->paint(canvas);
}

// Only left-button presses reach the logic.
void SequencerPane::mouse(platform::MouseAction action, const platform::MouseEvent &event) {
    if (action == platform::MouseAction::LeftDown)
        logic->leftButtonDown(event.point);
}

void SequencerPane::sizeChanged(platform::Size clientSize) { logic->sizeChanged(clientSize); }

void SequencerPane::frameActivated(bool active) { roduz->frameActivated(active); }
