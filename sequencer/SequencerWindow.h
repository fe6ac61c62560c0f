#pragma once
// The sequencer pane: for the production manager's current element (an actor, or the current
// scene when no actor is selected) and one trigger event chosen in the event list, the scripts
// as one row per script track; above them a band that reads "Actions triggered when event:
// [event] occurs on actor: [element]" with the time display beside it.
//
// This class is the pane's logic and painting; the windows that show it (the event list, the
// child windows, the time display) are reached through a SequencerPaneView. There is one pane
// per process: it registers itself with the stage production manager, through which the
// manager, the stage and the action dialogs reach it.

#include "document/scripts/TriggerEvent.h"
#include "platform/Geometry.h"
#include "sequencer/Simulator.h"
#include "stage/SequencerView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Canvas;
class Font;
} // namespace platform

class AbstractScript;
class ActorObserverRef;
class DesignElement;
class HvRoduzCore;
class Icon;
class PlatformMenu;
class Scene;
class ScriptGroup;
class ScriptList;
class SequencerPaneView;
class TimeScale;
class TLedWindow;

class SequencerWindow : public SequencerView {
public:
    // The actor box, in the pane's client pixels.
    static constexpr platform::Rect kActorBox{405, 2, 555, 32};
    // The event list's control id.
    static constexpr int32_t kEventListId = 151;
    // How far a followed time is kept inside the visible part, ms.
    static constexpr int32_t kFollowSlack = 500;

    // A label of the band: its text, its rectangle in the pane and whether it is right-aligned.
    struct Label {
        const char *text;
        platform::Rect bounds;
        bool rightAligned;
    };
    static const std::vector<Label> &labels();

    // Makes an action row's script icon on the script view's core (row from 0), or null.
    using ScriptIconMaker = Icon *(*)(HvRoduzCore *core, AbstractScript *script, int32_t row);
    // The script icons' maker; none makes no icons (the rows are still listed).
    static void setScriptIconMaker(ScriptIconMaker maker);

    // Fills a menu with the new-action entries for the production manager's current element.
    using NewActionMenuFiller = void (*)(PlatformMenu &menu);
    static void setNewActionMenuFiller(NewActionMenuFiller filler);
    // The new-action entries into the menu; false (nothing added) without a filler.
    static bool fillNewActionMenu(PlatformMenu &menu);
    // Makes the script of a new-action entry and places it on the event's time line at timeMs
    // (-1: after the last script of its row); true when a script was added.
    using ScriptAdder = bool (*)(SequencerWindow &sequencer, int32_t commandId, TriggerEvent event,
                                 int32_t timeMs);
    static void setScriptAdder(ScriptAdder adder);
    // Through the installed adder; false without one.
    bool addScript(int32_t commandId, TriggerEvent event, int32_t timeMs);
    // Asks and deletes the script selected in the script view, rebuilding the rows; true when
    // a script was deleted.
    using ActionDeleter = bool (*)(SequencerWindow &sequencer);
    static void setActionDeleter(ActionDeleter deleter);
    // Through the installed deleter; false without one.
    bool deleteAction();

    // ----- action commands -----
    // The ids of the new-action entries.
    static constexpr int32_t kFirstNewActionId = 23001;
    static constexpr int32_t kLastNewActionId = 23030;
    // Puts the menu, the adder and the deleter below behind fillNewActionMenu, addScript and
    // deleteAction.
    static void installActionCommands();
    // The new-action entries for an element: for a scene only trails, reset, scene and URL
    // links; for an actor all of them. The sub-menus go to `subMenus`, which must outlive the
    // menu.
    static void fillNewActionMenuFor(PlatformMenu &menu, const DesignElement *element,
                                     std::vector<std::unique_ptr<PlatformMenu>> &subMenus);
    // The script a new-action entry makes (the caller owns it and ends it with destroy), or
    // null for an id that makes none. A waypoint starts 20 pixels right of and below the
    // element with its size; a trails switch acts on the scene.
    static AbstractScript *makeScriptForCommand(int32_t commandId, DesignElement *element,
                                                Scene *scene);
    // Makes the entry's script and files it for the current element under the event: at
    // timeMs for 1000 ms (up to the next script of its row), or, with a negative timeMs, 1 ms
    // after the last script of its row. The triggering dialog then runs on it. True when the
    // script was filed.
    bool addScriptForCommand(int32_t commandId, TriggerEvent event, int32_t timeMs);
    // New action (11855): the new-action menu at the mouse pointer, for the current element.
    void newAction();
    // A new-action entry chosen: its script after the last one of its row, selected event.
    void newActionChosen(int32_t commandId);
    // The script of the script view's first selected icon; tells the user and answers null
    // when there is no current element or no selected script.
    AbstractScript *selectedScript();
    // Edit action (11857): the selected script's properties through its icon.
    void editAction();
    // Delete action (11856, installed behind deleteAction): asks, then deletes the selected
    // script and rebuilds the rows; true when it was deleted.
    bool deleteSelectedScript();
    // Select target actor (11859): the target chooser on the selected script.
    void selectTargetActor();
    // The selected script acts on `target` from now on, when the target takes scripts of its
    // kind; otherwise the user is told and nothing changes.
    void retargetSelectedScript(DesignElement *target);

    // Registers itself with the stage production manager (when there is one) and makes the
    // element's observer and the time display. The view may come later (setView).
    explicit SequencerWindow(SequencerPaneView *view = nullptr);
    // Lets the element go and leaves the production manager (when it is still there).
    ~SequencerWindow() override;
    SequencerWindow(const SequencerWindow &) = delete;
    SequencerWindow &operator=(const SequencerWindow &) = delete;

    void setView(SequencerPaneView *paneView) {
        view = paneView;
        simulator.setView(paneView);
    }
    SequencerPaneView *getView() const { return view; }
    // The windows exist: the pane's font, and "Start of Scene" selected in the event list.
    void setupWindow();

    // Selects the event's entry (none for an event not on offer), applies it and returns the
    // entry's index (-1 for none).
    int selectTrigger(TriggerEvent event);
    // The event of the selected entry; Start of Scene without a selection.
    TriggerEvent selectedTrigger() const;
    // The event list's selection changed: the production manager plays the selected event and
    // the rows are rebuilt, the stage's selection kept.
    void triggerSelectionChanged();
    // The commands 20000 to 20005: select that row's event.
    void triggerCommand(int32_t id);
    // Whether the command's check mark shows: its event is the production manager's active one.
    bool triggerCommandChecked(int32_t id) const;

    // Rebuilds the rows and their icons (selecting the icon of `selected`), or repaints them.
    void refreshActions(bool rebuild, AbstractScript *selected);
    // Follows a new current time: the time scale repaints, the script view scrolls when the time
    // is outside its visible part, and the time display shows it.
    void showTime(int32_t ms) override;
    // Puts a time at the script view's left edge, within 0 and the scene length minus what is
    // visible.
    void scrollTimeTo(int32_t ms);
    void resetScriptView() override;
    // The stage manager dialog: the chosen element becomes current and selected on the stage;
    // the keyboard goes back to the stage in any case.
    void openStageManager() override;

    // A new client size: the time scale, the script view and the action list are moved.
    void sizeChanged(platform::Size clientSize);
    // A left press in the pane (client pixels): inside the actor box it opens the stage manager.
    void leftButtonDown(platform::Point point);
    // The pane's background, the band's labels and the actor box.
    void paint(platform::Canvas &canvas) const;
    void paintActorBox(platform::Canvas &canvas) const;
    // One entry of the event list in its rectangle.
    void drawEventItem(platform::Canvas &canvas, const platform::Rect &item, int index,
                       bool selected, bool focused) const;

    int32_t getViewStart() const { return viewStart; }
    ActorObserverRef &getActorObserver() { return *actorObserver; }
    TLedWindow &getLed() { return *led; }
    // The ruler above the script view and the column naming the rows.
    TimeScale &getTimeScale() { return *timeScale; }
    ScriptList &getScriptList() { return *scriptList; }
    // The tracks shown, row by row: those of the current element's trigger of the selected
    // event as they are now (none without a current element or such a trigger).
    std::vector<ScriptGroup *> getActionList() const;
    const platform::Font *getPaneFont() const { return paneFont.get(); }
    // The script view's visible time span, ms.
    int32_t visibleTime() const;

    // The simulator's commands 3330 to 3335 and the pane's timer message (whatever the timer).
    void play() { simulator.play(); }
    void stop() { simulator.stop(); }
    void rewindToStart() { simulator.rewindToStart(); }
    void rewindOneSecond() { simulator.rewindOneSecond(); }
    void forwardOneSecond() { simulator.forwardOneSecond(); }
    void forwardToEnd() { simulator.forwardToEnd(); }
    void playTick() { simulator.playTick(); }
    Simulator &getSimulator() { return simulator; }

private:
    void drawText(platform::Canvas &canvas, const platform::Rect &r, const std::string &text,
                  bool rightAligned, bool centred) const;

    SequencerPaneView *view;
    std::unique_ptr<ActorObserverRef> actorObserver;
    std::shared_ptr<const platform::Font> paneFont;
    int32_t viewStart = 0;
    std::unique_ptr<TLedWindow> led;
    std::unique_ptr<TimeScale> timeScale;
    std::unique_ptr<ScriptList> scriptList;
    Simulator simulator;
};
