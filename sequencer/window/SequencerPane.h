#pragma once
// The sequencer pane on the screen: a window covering its parent that paints the band (labels
// and actor box), with the event list, the time display, the time scale, the action list and
// the script view as its children. The logic is SequencerWindow's; this class forwards events
// to it and carries out what it asks of the windows.
//
// The time scale and the action list show the logic's TimeScale and ScriptList; the script
// view is a ScriptView on its own core.

#include "platform/gui/DrawingWindow.h"
#include "sequencer/SequencerLayout.h"
#include "sequencer/SequencerPaneView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace platform {
class OwnerDrawnCombo;
class Timer;
} // namespace platform

class ScriptIconDialogs;
class ScriptView;
class SequencerWindow;

class SequencerPane : public SequencerPaneView, public platform::DrawingWindowClient {
public:
    // The least size that shows the band, the time scale and a script view with room for its
    // scroll bars and a few rows: smaller, the toolkit is left to give a scroll bar a size
    // below zero.
    static constexpr platform::Size kLeast{sequencerLeftWidth + 2 * sequencerMargin + 100,
                                           3 * sequencerTop + sequencerHeaderHeight +
                                               timeScaleHeight + 3 * sequencerRowHeight};

    explicit SequencerPane(platform::Control &parent);
    ~SequencerPane() override;
    SequencerPane(const SequencerPane &) = delete;
    SequencerPane &operator=(const SequencerPane &) = delete;

    SequencerWindow &sequencer() { return *logic; }
    platform::DrawingWindow &window() { return *pane; }
    platform::DrawingWindow &ledWindow() { return *led; }
    platform::OwnerDrawnCombo &eventList() { return *combo; }
    ScriptView &scriptView() { return *roduz; }
    // The dialogs the script icons open (their triggering dialog is installed here).
    ScriptIconDialogs &scriptIconDialogs() { return *iconDialogs; }
    platform::DrawingWindow &timeScaleWindow() { return *timeScale; }
    platform::DrawingWindow &actionListWindow() { return *actionList; }
    // How the keyboard goes back to the stage (none: it stays).
    void setStageFocus(std::function<void()> focus) { stageFocus = std::move(focus); }
    // The stage manager dialog: runs modally over the pane on the current element and answers
    // true with the chosen element. Without one, the stage manager chooses nothing.
    using StageManagerDialog = std::function<bool(platform::Control &parent, DesignElement *&)>;
    void setStageManagerDialog(StageManagerDialog dialog) { stageManager = std::move(dialog); }

    // SequencerPaneView
    void setEventSelection(int index) override;
    int eventSelection() const override;
    int32_t scriptViewWidth() const override;
    HvRoduzCore *scriptViewCore() override;
    void placeChildren(const platform::Rect &timeScaleBounds,
                       const platform::Rect &scriptViewBounds,
                       const platform::Rect &actionListBounds) override;
    void repaintTimeScale() override;
    void repaintScriptView() override;
    void repaintActionList() override;
    void invalidate(const platform::Rect &area) override;
    void invalidateAll() override;
    void scrollScriptViewTo(int32_t ms) override;
    void setTimeScaleOrigin(int32_t ms) override;
    void resetScriptViewScroll() override;
    bool runStageManager(DesignElement *&element) override;
    void focusStage() override;
    void startTimer(int32_t id, int32_t periodMs) override;
    void killTimer(int32_t id) override;
    std::optional<int32_t> trackPopupMenu(const PlatformMenu &menu) override;
    bool editTriggering(AbstractScript &script, bool isNew) override;
    void editScriptIcon(Icon &icon, AbstractScript &script) override;
    bool chooseTargetActor(AbstractScript &script, DesignElement *&element) override;

    // DrawingWindowClient
    void paint(platform::Canvas &canvas, const platform::Rect &clip) override;
    void mouse(platform::MouseAction action, const platform::MouseEvent &event) override;
    bool keyDown(const platform::KeyEvent &event) override { return false; }
    void sizeChanged(platform::Size clientSize) override;
    void frameActivated(bool active) override;

private:
    class TimeScaleClient;
    class ScriptListClient;
    class LedClient;

    std::unique_ptr<SequencerWindow> logic;
    std::unique_ptr<platform::DrawingWindow> pane;
    std::unique_ptr<TimeScaleClient> timeScaleClient;
    std::unique_ptr<platform::DrawingWindow> timeScale;
    std::unique_ptr<ScriptListClient> actionListClient;
    std::unique_ptr<platform::DrawingWindow> actionList;
    std::unique_ptr<ScriptView> roduz;
    std::unique_ptr<ScriptIconDialogs> iconDialogs;
    std::unique_ptr<LedClient> ledClient;
    std::unique_ptr<platform::DrawingWindow> led;
    std::unique_ptr<platform::OwnerDrawnCombo> combo;
    std::function<void()> stageFocus;
    StageManagerDialog stageManager;
    // The pane's timers by id (the simulator's play timer); they go before the logic.
    std::map<int32_t, std::unique_ptr<platform::Timer>> timers;
};
