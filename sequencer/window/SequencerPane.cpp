#include "sequencer/window/SequencerPane.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/window/HvOwlRoduz.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/gui/OwnerDrawnCombo.h"
#include "platform/gui/Timer.h"
#include "sequencer/SequencerEvents.h"
#include "sequencer/SequencerLayout.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/TLedWindow.h"

using platform::Rect;

// A child window that only shows its background colour.
class SequencerPane::PlainPane : public platform::DrawingWindowClient {
public:
    explicit PlainPane(uint32_t color) : color(color) {}
    void paint(platform::Canvas &canvas, const Rect &) override { canvas.clear(color); }
    void mouse(platform::MouseAction, const platform::MouseEvent &) override {}
    bool keyDown(const platform::KeyEvent &) override { return false; }

private:
    uint32_t color;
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

Rect fillingParent(platform::Control &parent) {
    const platform::Size size = parent.clientSize();
    return Rect{0, 0, size.cx, size.cy};
}

} // namespace

SequencerPane::SequencerPane(platform::Control &parent)
    : logic(std::make_unique<SequencerWindow>()) {
    const uint32_t face = platform::systemColor(platform::kColorBtnFace);
    pane = std::make_unique<platform::DrawingWindow>(parent, fillingParent(parent), false, this);
    pane->alignToParent();
    // Laid out on the first size change.
    timeScaleClient = std::make_unique<PlainPane>(face);
    timeScale = std::make_unique<platform::DrawingWindow>(*pane, Rect{0, 0, 1, 1}, false,
                                                          timeScaleClient.get());
    actionListClient = std::make_unique<PlainPane>(face);
    actionList = std::make_unique<platform::DrawingWindow>(*pane, Rect{0, 0, 1, 1}, false,
                                                           actionListClient.get());
    roduz = std::make_unique<HvOwlRoduz>(*pane, new HvRoduzCore, std::string(), 0, 0, 1, 1, true);
    TLedWindow &display = logic->getLed();
    ledClient = std::make_unique<LedClient>(display);
    led =
        std::make_unique<platform::DrawingWindow>(*pane, display.bounds(), false, ledClient.get());
    display.setRepaintHook([this](const Rect &area) { led->invalidate(area); });
    const SequencerWindow *painter = logic.get();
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
    logic->setView(this);
    logic->setupWindow();
    logic->sizeChanged(pane->clientSize());
}

SequencerPane::~SequencerPane() {
    logic->getLed().setRepaintHook(nullptr);
    logic->setView(nullptr);
}

// ----- SequencerPaneView -----

void SequencerPane::setEventSelection(int index) { combo->setSelection(index); }

int SequencerPane::eventSelection() const { return combo->selection(); }

int32_t SequencerPane::scriptViewWidth() const { return roduz->window().clientSize().cx; }

HvRoduzCore *SequencerPane::scriptViewCore() { return roduz->getCore(); }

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

void SequencerPane::scrollScriptViewTo(int32_t ms) {
    platform::DrawingWindow &view = roduz->window();
    view.scrollTo({ms * SequencerWindow::kPixelsPerSecond / 1000, view.scrollPosition().y});
}

void SequencerPane::setTimeScaleOrigin(int32_t) { timeScale->invalidateAll(); }

void SequencerPane::resetScriptViewScroll() { roduz->window().scrollTo({0, 0}); }

bool SequencerPane::runStageManager(DesignElement *&element) {
    return stageManager && stageManager(*pane, element);
}

void SequencerPane::focusStage() {
    if (stageFocus)
        stageFocus();
}

void SequencerPane::startTimer(int32_t id, int32_t periodMs) {
    std::unique_ptr<platform::Timer> &timer = timers[id];
    if (!timer)
        timer = std::make_unique<platform::Timer>();
    // Every timer of the pane is the simulator's step, whatever its id.
    timer->start(periodMs, [this] { logic->playTick(); });
}

void SequencerPane::killTimer(int32_t id) {
    auto it = timers.find(id);
    if (it != timers.end() && it->second)
        it->second->stop();
}

// ----- DrawingWindowClient -----

void SequencerPane::paint(platform::Canvas &canvas, const Rect &) {
    canvas.clear(platform::systemColor(platform::kColorBtnFace));
    logic->paint(canvas);
}

void SequencerPane::mouse(platform::MouseAction action, const platform::MouseEvent &event) {
    if (action == platform::MouseAction::LeftDown)
        logic->leftButtonDown(event.point);
}

void SequencerPane::sizeChanged(platform::Size clientSize) { logic->sizeChanged(clientSize); }

void SequencerPane::frameActivated(bool active) { roduz->frameActivated(active); }
