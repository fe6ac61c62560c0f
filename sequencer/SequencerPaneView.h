#pragma once
// What the sequencer pane's logic (SequencerWindow) asks of the windows that show it: the event
// list, the sizes and repaints of its child windows, the script view's scrolling, the stage
// manager dialog, the stage's keyboard focus and the simulator's timer. The windowed layer
// implements it; the logic's tests use a recording one.

#include "platform/Geometry.h"

#include <cstdint>
#include <optional>

class AbstractScript;
class DesignElement;
class Icon;
class PlatformMenu;
class HvRoduzCore;

class SequencerPaneView {
public:
    virtual ~SequencerPaneView();

    // The event list's selected entry; -1 is none.
    virtual void setEventSelection(int index) = 0;
    virtual int eventSelection() const = 0;

    // The script view's client width, pixels.
    virtual int32_t scriptViewWidth() const = 0;
    // The roduz core the script view shows (the action rows' icons); never null.
    virtual HvRoduzCore *scriptViewCore() = 0;
    // Moves the child windows (in the pane's client pixels) without changing their stacking.
    virtual void placeChildren(const platform::Rect &timeScale, const platform::Rect &scriptView,
                               const platform::Rect &actionList) = 0;
    // Repaints a child window, erasing its background first.
    virtual void repaintTimeScale() = 0;
    virtual void repaintScriptView() = 0;
    virtual void repaintActionList() = 0;
    // Repaints part of the pane (erasing first), or all of it.
    virtual void invalidate(const platform::Rect &area) = 0;
    virtual void invalidateAll() = 0;

    // Puts a time (ms) at the script view's left edge, and the time scale's origin with it.
    virtual void scrollScriptViewTo(int32_t ms) = 0;
    virtual void setTimeScaleOrigin(int32_t ms) = 0;
    // The script view's scroll position back to its origin.
    virtual void resetScriptViewScroll() = 0;

    // The stage manager dialog on an element: true when the user chose one (then in
    // `element`), false when cancelled or when there is no such dialog.
    virtual bool runStageManager(DesignElement *&element) = 0;
    // The keyboard focus to the stage window.
    virtual void focusStage() = 0;

    // A timer of the pane, by id: each period (ms) it calls SequencerWindow::playTick. Starting
    // a running timer starts it again with the new period.
    virtual void startTimer(int32_t id, int32_t periodMs) = 0;
    virtual void killTimer(int32_t id) = 0;

    // The action commands' windows. Without them (the logic's tests) no menu is shown, no dialog
    // runs and nothing is chosen.
    // Shows the menu at the mouse pointer over the pane and waits: the chosen entry's id, or
    // nothing when the menu was closed without a choice.
    virtual std::optional<int32_t> trackPopupMenu(const PlatformMenu &menu);
    // The triggering dialog on a script filed under its owner's trigger; a new script's Cancel
    // deletes it. True while the script still exists afterwards.
    virtual bool editTriggering(AbstractScript &script, bool isNew);
    // The properties dialog of a script through its icon on the script view, the icon brought
    // up to date afterwards whatever the dialog's answer.
    virtual void editScriptIcon(Icon &icon, AbstractScript &script);
    // The target chooser on a script: true, with the choice in `element` (which starts as the
    // script's current target), when the user chose one.
    virtual bool chooseTargetActor(AbstractScript &script, DesignElement *&element);
};
