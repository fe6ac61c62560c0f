// The sequencer pane's logic on the studio's production manager: the event list and the active
// trigger, the action rows, following the time, the actor box and the element's observer.

#include "../studio/StudioTestSupport.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/Icon.h"
#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/elements/RectangleActor.h"
#include "document/elements/TimedContainer.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "sequencer/ActorObserverRef.h"
#include "sequencer/SequencerEvents.h"
#include "sequencer/SequencerPaneView.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/TLedWindow.h"
#include "stage/StageRoduzCore.h"
#include "studio/StudioProductionManager.h"

#include <map>

namespace studio_test {
namespace {

// Keeps the icons added selected (a core without a window selects nothing itself).
class RecordingCore : public HvRoduzCore {
public:
    // Records the icon before handing it to the base, so addedSelected lists every icon asked for
    // as selected, in call order, whatever the base returns.
    bool addIcon(Icon *icon, bool select) override {
        if (select)
            addedSelected.push_back(icon);
        return HvRoduzCore::addIcon(icon, select);
    }
    // Clears the record first, so after a rebuild addedSelected holds only the icons selected by
    // that rebuild; the single-selection check after refreshActions relies on this.
    void removeAllIcons() override {
        addedSelected.clear();
        HvRoduzCore::removeAllIcons();
    }
    std::vector<Icon *> addedSelected;
};

// Stands in for the pane view: each override stores its arguments or counts its calls, so a test
// reads back exactly what SequencerWindow asked of its pane.
class RecordingPane : public SequencerPaneView {
public:
    void setEventSelection(int index) override { selection = index; }
    int eventSelection() const override { return selection; }
    int32_t scriptViewWidth() const override { return width; }
    HvRoduzCore *scriptViewCore() override { return &core; }
    void placeChildren(const platform::Rect &t, const platform::Rect &s,
                       const platform::Rect &a) override {
        timeScale = t;
        scriptView = s;
        actionList = a;
    }
    void repaintTimeScale() override { ++timeScaleRepaints; }
    void repaintScriptView() override { ++scriptViewRepaints; }
    void repaintActionList() override { ++actionListRepaints; }
    void invalidate(const platform::Rect &area) override { invalidated.push_back(area); }
    void invalidateAll() override { ++wholeRepaints; }
    void scrollScriptViewTo(int32_t ms) override { scrolledTo = ms; }
    void setTimeScaleOrigin(int32_t ms) override { origin = ms; }
    void resetScriptViewScroll() override { scrolledTo = 0; }
    // With no choice the dialog counts as cancelled: it returns false and leaves element as
    // offered. Otherwise it writes choice through the reference and returns true.
    bool runStageManager(DesignElement *&element) override {
        ++stageManagerRuns;
        offered = element;
        if (!choice)
            return false;
        element = choice;
        return true;
    }
    void focusStage() override { ++stageFocus; }
    // A second start with the same id only replaces the period. killTimer erases the entry, so
    // timers.count(id) says whether that timer is running.
    void startTimer(int32_t id, int32_t periodMs) override { timers[id] = periodMs; }
    void killTimer(int32_t id) override { timers.erase(id); }

    // Starts at -1 so the selection setupWindow makes (row 0) is visible as a change.
    int selection = -1;
    int32_t width = 400; // 5000 ms visible
    RecordingCore core;
    platform::Rect timeScale, scriptView, actionList;
    int timeScaleRepaints = 0;
    int scriptViewRepaints = 0;
    int actionListRepaints = 0;
    int wholeRepaints = 0;
    std::vector<platform::Rect> invalidated;
    // scrolledTo and origin start at -1 so "never called" differs from a scroll to 0.
    int32_t scrolledTo = -1;
    int32_t origin = -1;
    int stageManagerRuns = 0;
    DesignElement *offered = nullptr;
    DesignElement *choice = nullptr;
    int stageFocus = 0;
    // Running timers: period by id.
    std::map<int32_t, int32_t> timers;
};

// The rows of the icons the test maker made, by script.
std::map<AbstractScript *, int32_t> madeRows;

// Each icon's top is row * 20, so a test recovers the row of an icon from getRect().top. madeRows
// is keyed by script, so making the same script's icon again overwrites its entry and the size
// counts distinct scripts.
Icon *makeIcon(HvRoduzCore *core, AbstractScript *script, int32_t row) {
    madeRows[script] = row;
    return new Icon(core, platform::Rect{0, row * 20, 10, row * 20 + 10}, nullptr);
}

class SequencerWindowTest : public StudioFixture {
protected:
    // setupWindow registers the window with the production manager, which the first test checks.
    // The red rectangle's colour is what the actor-box thumbnail check counts.
    SequencerWindowTest() {
        sequencer = std::make_unique<SequencerWindow>(&pane);
        sequencer->setupWindow();
        scene = manager().getCurrentScene();
        box = new RectangleActor(0xFF0000, 12, 34, 56, 78);
        box->setName("box");
        scene->addActor(box, scene->getMainLayer());
    }
    // The icon maker and madeRows outlive a fixture, so both are reset here to keep one test's
    // maker and rows out of the next.
    ~SequencerWindowTest() override {
        SequencerWindow::setScriptIconMaker(nullptr);
        madeRows.clear();
    }
    StudioProductionManager &manager() { return app->productionManager(); }
    // The end time is start + 1, giving each action a 1 ms span, so only its start decides whether
    // a given time has passed it.
    ActionScript *addAction(TriggerEvent event, uint8_t kind, int32_t start) {
        auto *action = new ActionScript(kind);
        action->setTarget(box);
        action->setStartTime(start);
        action->setEndTime(start + 1);
        box->addScript(event, action);
        return action;
    }

    RecordingPane pane;
    std::unique_ptr<SequencerWindow> sequencer;
    Scene *scene = nullptr;
    RectangleActor *box = nullptr;
};

// After reset, the manager's window, view and LED pointers must all be null. The calls that follow
// check that the manager runs on with no pane attached.
TEST_F(SequencerWindowTest, RegistersWithTheProductionManagerAndLeavesIt) {
    EXPECT_EQ(manager().sequencerWindow, sequencer.get());
    EXPECT_EQ(manager().getSequencerView(), sequencer.get());
    EXPECT_EQ(sequencerLed, &sequencer->getLed());
    EXPECT_EQ(pane.selection, 0);
    EXPECT_EQ(sequencer->getLed().bounds(), (platform::Rect{610, 5, 693, 30}));
    sequencer.reset();
    EXPECT_EQ(manager().sequencerWindow, nullptr);
    EXPECT_EQ(manager().getSequencerView(), nullptr);
    EXPECT_EQ(sequencerLed, nullptr);
    // The manager goes on without a pane.
    manager().setCurrentTime(100);
    manager().setCurrentElement(box);
}

// Each case pairs a raw event value with the list row it should select. The values 3 and 7 have no
// row, so selectTrigger returns -1 and the active trigger falls back to StartOfScene instead of
// keeping MouseExit.
TEST_F(SequencerWindowTest, SelectingAnEventMakesItTheActiveTrigger) {
    struct Case {
        int8_t event;
        int index;
        TriggerEvent active;
    } cases[] = {
        {6, 0, TriggerEvent::StartOfScene},  {0, 1, TriggerEvent::MouseClicked},
        {1, 2, TriggerEvent::MouseDown},     {2, 3, TriggerEvent::MouseUp},
        {4, 4, TriggerEvent::MouseEnter},    {5, 5, TriggerEvent::MouseExit},
        {3, -1, TriggerEvent::StartOfScene}, {7, -1, TriggerEvent::StartOfScene},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.event);
        // Starts every case from MouseExit, so a case that must land on StartOfScene cannot pass
        // just by keeping the previous state.
        sequencer->selectTrigger(TriggerEvent::MouseExit);
        EXPECT_EQ(sequencer->selectTrigger(static_cast<TriggerEvent>(c.event)), c.index);
        EXPECT_EQ(pane.selection, c.index);
        EXPECT_EQ(sequencer->selectedTrigger(), c.active);
        EXPECT_EQ(manager().getActiveTrigger(), c.active);
    }
}

// Command ids 20000 to 20005 map to rows 0 to 5; for example 20002 picks row 2, MouseDown. Only
// the id of the selected row reports checked.
TEST_F(SequencerWindowTest, EventCommandsSelectAndCheckTheirEvent) {
    sequencer->triggerCommand(20002);
    EXPECT_EQ(pane.selection, 2);
    EXPECT_EQ(manager().getActiveTrigger(), TriggerEvent::MouseDown);
    for (int32_t id = 20000; id <= 20005; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(sequencer->triggerCommandChecked(id), id == 20002);
    }
    // The main window's menu entries reach the pane through the application.
    EXPECT_TRUE(app->doCommand(20004));
    EXPECT_EQ(pane.selection, 4);
    EXPECT_TRUE(app->commandState(20004).checked);
    EXPECT_TRUE(app->commandState(20000).enabled);
    EXPECT_FALSE(app->commandState(20000).checked);
    sequencer->triggerCommand(20002);
    // Ids outside 20000–20005 are ignored: the selection stays at 2, and 19999 is never checked.
    sequencer->triggerCommand(20006); // not an event command
    EXPECT_EQ(pane.selection, 2);
    EXPECT_FALSE(sequencer->triggerCommandChecked(19999));
    EXPECT_STREQ(SequencerEvents::at(1)->menuText, "Mouse &click");
    // Row 5 carries item data 6, and at(6) is already past the table, so a row index and its event
    // value are not interchangeable.
    EXPECT_EQ(SequencerEvents::at(5)->itemData, 6);
    EXPECT_EQ(SequencerEvents::at(6), nullptr);
}

// A stage whose waypoints, made anew for each event, cost the selection (as a selected
// waypoint's icon would go).
class ForgetfulStage : public FakeStage {
public:
    ForgetfulStage(kivoApp &app, StageRoduzCore *core) : FakeStage(app), core(core) {}
    // Drops every stage selection whenever waypoints are refreshed, imitating a selected
    // waypoint's icon being destroyed.
    void refreshWaypoints() override { core->selection.deselectAll(); }

private:
    StageRoduzCore *core;
};

// Selecting an event refreshes the stage's waypoints through this stage. The selection must still
// read kind 1 on box afterwards, so it has to be restored around that refresh.
TEST_F(SequencerWindowTest, ChangingTheEventKeepsTheStageSelection) {
    StageRoduzCore *stage = manager().stageRoduzCore;
    ASSERT_NE(stage, nullptr);
    ForgetfulStage stagePane(*app, stage);
    app->setStagePane(&stagePane);
    stage->rebuildIcons();
    ASSERT_TRUE(stage->selectElement(1, box, nullptr));
    sequencer->selectTrigger(TriggerEvent::MouseClicked);
    // Detaches the stage before stagePane, a local, goes out of scope, so the application keeps no
    // pointer to it.
    app->setStagePane(nullptr);
    int32_t kind = 0;
    DesignElement *element = nullptr;
    AbstractScript *script = nullptr;
    stage->selectionKind(kind, element, script);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(element, box);
}

// Choosing an event, as the triggering dialog's OK does after writing a new time, leaves the
// stage as stepping to the current time shows it: the event's scripts are played up to that time,
// not only made ready, so an action before it stays in force and one moved past it is not.
TEST_F(SequencerWindowTest, ChoosingAnEventShowsTheSceneAsPlayedToTheCurrentTime) {
    // Trace: hide at 1000 with time 3000 leaves the box hidden. Moving hide to 4000 puts it after
    // the time, so the box shows again. Moving it to 2000 hides it again. The time stays 3000
    // throughout.
    scene->setDuration(5000);
    ActionScript *hide = addAction(TriggerEvent::StartOfScene, uint8_t(ActionKind::Hide), 1000);
    manager().refreshScene();
    manager().setCurrentTime(3000);
    ASSERT_EQ(box->getCurrentAttribute(AttributeKind::Shown), 0) << "hidden at 1000";
    sequencer->selectTrigger(TriggerEvent::StartOfScene);
    EXPECT_EQ(manager().getCurrentTime(), 3000);
    EXPECT_EQ(box->getCurrentAttribute(AttributeKind::Shown), 0);
    hide->setStartTime(4000);
    sequencer->selectTrigger(TriggerEvent::StartOfScene);
    EXPECT_NE(box->getCurrentAttribute(AttributeKind::Shown), 0);
    hide->setStartTime(2000);
    sequencer->selectTrigger(TriggerEvent::StartOfScene);
    EXPECT_EQ(box->getCurrentAttribute(AttributeKind::Shown), 0);
}

// The two kind-21 actions share a row and the kind-1 action gets its own, giving 2 rows and 3
// icons. The MouseDown action belongs to another event and is not listed.
TEST_F(SequencerWindowTest, RebuildingListsOneRowPerTrackWithItsScriptsIcons) {
    SequencerWindow::setScriptIconMaker(makeIcon);
    ActionScript *first = addAction(TriggerEvent::MouseClicked, 21, 0);
    ActionScript *second = addAction(TriggerEvent::MouseClicked, 21, 2000);
    ActionScript *other = addAction(TriggerEvent::MouseClicked, 1, 500);
    addAction(TriggerEvent::MouseDown, 21, 0);
    manager().setCurrentElement(box);
    sequencer->selectTrigger(TriggerEvent::MouseClicked);
    ASSERT_EQ(sequencer->getActionList().size(), 2u);
    EXPECT_EQ(madeRows.size(), 3u);
    EXPECT_EQ(madeRows[first], madeRows[second]);
    EXPECT_NE(madeRows[first], madeRows[other]);
    EXPECT_EQ(pane.core.getIcons()->size(), 3u);
    EXPECT_TRUE(pane.core.addedSelected.empty());

    // A rebuild naming a script selects exactly its icon.
    sequencer->refreshActions(true, second);
    ASSERT_EQ(pane.core.addedSelected.size(), 1u);
    EXPECT_EQ(pane.core.addedSelected[0]->getRect().top, madeRows[second] * 20);
    EXPECT_EQ(pane.core.getIcons()->size(), 3u);
    // The actor box is the last area invalidated by the rebuild.
    EXPECT_EQ(pane.invalidated.back(), SequencerWindow::kActorBox);

    // An event without scripts, or no element, leaves no rows.
    sequencer->selectTrigger(TriggerEvent::MouseExit);
    EXPECT_TRUE(sequencer->getActionList().empty());
    EXPECT_EQ(pane.core.getIcons()->size(), 0u);

    // Without rebuild only repaints.
    const int repaints = pane.scriptViewRepaints;
    sequencer->refreshActions(false, nullptr);
    EXPECT_EQ(pane.scriptViewRepaints, repaints + 1);
}

// The observer follows the current element. A member-added notice sent through box rebuilds the
// rows and selects the new script's icon.
TEST_F(SequencerWindowTest, TheElementsObserverRebuildsOnMembersAndLetsAGoneElementGo) {
    SequencerWindow::setScriptIconMaker(makeIcon);
    manager().setCurrentElement(box);
    EXPECT_EQ(sequencer->getActorObserver().getSubject(), box);
    sequencer->selectTrigger(TriggerEvent::MouseClicked);
    // A script added through the element reaches the rows, selected.
    ActionScript *added = addAction(TriggerEvent::MouseClicked, 21, 0);
    UpdateData addedNotice(added, UpdateData::kMemberAdded);
    box->notify(&addedNotice);
    EXPECT_EQ(sequencer->getActionList().size(), 1u);
    EXPECT_EQ(pane.core.addedSelected.size(), 1u);

    // A change only repaints.
    const size_t rows = madeRows.size();
    const int repaints = pane.scriptViewRepaints;
    // changed() costs one script-view repaint.
    box->changed();
    EXPECT_EQ(pane.scriptViewRepaints, repaints + 1);
    EXPECT_EQ(madeRows.size(), rows);

    // Going away: no current element (the scene stands in), nothing observed.
    UpdateData gone(box, UpdateData::kGoingAway);
    // The going-away notice goes straight to the observer. It must drop its subject and move the
    // current element off box, so nothing keeps pointing at the departing element.
    sequencer->getActorObserver().update(&gone);
    EXPECT_EQ(sequencer->getActorObserver().getSubject(), nullptr);
    EXPECT_NE(manager().getCurrentElement(), box);
}

// Traces: 5001 lies past the view 0–5000, so the start becomes 5001 - 5000 + 500 = 501. From
// 15500, the time 10000 lies before the view, so the start becomes 10000 - 500 = 9500. 300 - 500
// clamps to 0. In an 8000 ms scene, 7900 gives 3400, clamped to 8000 - 5000 = 3000. With no scene,
// 9900 gives 5400, clamped to 5000. The LED shows the time unclamped, so 60000 reads 060.000.
TEST_F(SequencerWindowTest, FollowingTheTimeKeepsItInsideTheVisiblePart) {
    // 400 pixels show 5000 ms.
    struct Step {
        int32_t time;
        int32_t viewStart;
        const char *led;
    };
    struct Case {
        const char *name;
        int32_t sceneLength; // 0: no scene
        std::vector<Step> steps;
    } cases[] = {
        {"inside stays", 60000, {{0, 0, "000.000"}, {4999, 0, "004.999"}, {5000, 0, "005.000"}}},
        {"past the right edge: 500 ms left of it",
         60000,
         {{5001, 501, "005.001"}, {12000, 7500, "012.000"}}},
        {"before the left edge: 500 ms right of it",
         60000,
         {{20000, 15500, "020.000"}, {10000, 9500, "010.000"}}},
        {"never below 0", 60000, {{20000, 15500, ""}, {300, 0, "000.300"}}},
        {"negative: 0, and a forced scroll", 60000, {{4000, 0, ""}, {-10000, 0, "000.000"}}},
        {"never past the length minus what shows",
         8000,
         {{7900, 3000, "007.900"}, {60000, 3000, "060.000"}}},
        {"no scene: 10000 long", 0, {{9000, 4500, "009.000"}, {9900, 5000, "009.900"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Returns the view to 0 so each case starts from the same place.
        sequencer->scrollTimeTo(0);
        if (c.sceneLength)
            scene->setDuration(c.sceneLength);
        // The qualified call runs ProductionManager's own setCurrentScene, not an override. Null
        // gives the no-scene case, with its 10000 ms length.
        manager().ProductionManager::setCurrentScene(c.sceneLength ? scene : nullptr, nullptr);
        for (const Step &step : c.steps) {
            SCOPED_TRACE(step.time);
            const int before = pane.timeScaleRepaints;
            sequencer->showTime(step.time);
            EXPECT_EQ(sequencer->getViewStart(), step.viewStart);
            EXPECT_EQ(pane.scrolledTo, step.viewStart);
            EXPECT_EQ(pane.origin, step.viewStart);
            // Every showTime repaints the time scale exactly once, even when the view start does
            // not move.
            EXPECT_EQ(pane.timeScaleRepaints, before + 1);
            // An empty LED string skips the text check for that step.
            if (*step.led) {
                EXPECT_EQ(sequencer->getLed().text(), step.led);
            }
        }
        // Puts the scene back for the next case.
        manager().ProductionManager::setCurrentScene(scene, nullptr);
    }
}

TEST_F(SequencerWindowTest, TheManagersTimeElementAndSceneReachThePane) {
    scene->setDuration(60000);
    manager().setCurrentTime(12345);
    EXPECT_EQ(sequencer->getLed().text(), "012.345");
    // Trace: 12345 lies past the right edge of the view at 0, so the start becomes 12345 - 5000 +
    // 500 = 7845.
    EXPECT_EQ(sequencer->getViewStart(), 12345 - 5000 + 500);
    manager().setCurrentElement(box);
    EXPECT_EQ(sequencer->getActorObserver().getSubject(), box);
    sequencer->selectTrigger(TriggerEvent::MouseUp);
    // A scene change returns the selection to row 0 and the active trigger to StartOfScene, even
    // after MouseUp was chosen.
    manager().setCurrentScene(scene, nullptr);
    EXPECT_EQ(pane.selection, 0);
    EXPECT_EQ(manager().getActiveTrigger(), TriggerEvent::StartOfScene);

    // The stage's scene notice puts the time display back to 0 and the view to its origin.
    pane.wholeRepaints = 0;
    // A negative time shows as 000.000. resetScriptView scrolls the view to 0 and repaints the
    // whole pane once.
    sequencer->showTime(-10000);
    sequencer->resetScriptView();
    EXPECT_EQ(sequencer->getLed().text(), "000.000");
    EXPECT_EQ(pane.scrolledTo, 0);
    EXPECT_EQ(pane.wholeRepaints, 1);
}

// The opening cases at the corners, (405,2) and (554,31), and the closed ones just outside, x 404
// or 555 and y 1 or 32, bound the clickable box to x 405–554 and y 2–31.
TEST_F(SequencerWindowTest, AClickInTheActorBoxOpensTheStageManager) {
    manager().stageRoduzCore->rebuildIcons();
    pane.choice = box;
    struct Case {
        platform::Point at;
        bool opens;
    } cases[] = {
        {{405, 2}, true},   {{554, 31}, true},  {{480, 15}, true}, {{555, 15}, false},
        {{480, 32}, false}, {{404, 15}, false}, {{480, 1}, false},
    };
    for (const Case &c : cases) {
        // Packs the point into one number for the trace; for example (405,2) gives 405002.
        SCOPED_TRACE(c.at.x * 1000 + c.at.y);
        const int runs = pane.stageManagerRuns;
        sequencer->leftButtonDown(c.at);
        EXPECT_EQ(pane.stageManagerRuns, runs + (c.opens ? 1 : 0));
    }
    // The chosen actor is current and selected on the stage; the stage has the keyboard.
    EXPECT_EQ(manager().getCurrentElement(), box);
    int32_t kind = 0;
    DesignElement *element = nullptr;
    AbstractScript *script = nullptr;
    manager().stageRoduzCore->selectionKind(kind, element, script);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(element, box);
    // Each of the three opening clicks gives the stage the focus once.
    EXPECT_EQ(pane.stageFocus, 3);
    // Cancelled: nothing changes but the focus.
    pane.choice = nullptr;
    manager().setCurrentElement(nullptr);
    // A cancelled dialog still hands the focus back, bringing the count to 4, but leaves the
    // current element unchanged.
    sequencer->openStageManager();
    EXPECT_NE(manager().getCurrentElement(), box);
    EXPECT_EQ(pane.stageFocus, 4);
    // The actor menu's hook and the main window's "Select Actor..." reach the same dialog.
    manager().showStageManager();
    EXPECT_TRUE(app->commandState(11850).enabled);
    EXPECT_TRUE(app->doCommand(11850));
    // Trace: 3 clicks, plus openStageManager, plus showStageManager, plus command 11850, make 6
    // runs.
    EXPECT_EQ(pane.stageManagerRuns, 6);
}

// Painting with no current element must draw a raised frame: highlight at the top-left, shadow at
// the bottom-right. Inside it come the scene's background colour and the scene's name in black.
TEST_F(SequencerWindowTest, TheActorBoxShowsTheScenesNameWithoutAnActor) {
    scene->setBackgroundColor(platform::rgb(0, 128, 0));
    manager().setCurrentElement(nullptr);
    platform::Canvas canvas(800, 60, platform::systemColor(platform::kColorBtnFace));
    sequencer->paint(canvas);
    const platform::Rect frame = SequencerWindow::kActorBox;
    EXPECT_EQ(canvas.pixelAt(frame.left, frame.top),
              platform::systemColor(platform::kColorBtnHighlight));
    EXPECT_EQ(canvas.pixelAt(frame.right - 1, frame.bottom - 1),
              platform::systemColor(platform::kColorBtnShadow));
    EXPECT_EQ(canvas.pixelAt(frame.left + 2, frame.top + 2), platform::rgb(0, 128, 0));
    // Counts pure-black pixels 3 pixels inside the frame; more than 20 means text was drawn over
    // the background.
    int dark = 0;
    for (int32_t y = frame.top + 3; y < frame.bottom - 3; ++y)
        for (int32_t x = frame.left + 3; x < frame.right - 3; ++x)
            dark += canvas.pixelAt(x, y) == 0 ? 1 : 0;
    EXPECT_GT(dark, 20) << "the scene's name is drawn";
    // The band's labels are drawn in the text colour.
    int labelInk = 0;
    for (int32_t y = 2; y < 18; ++y)
        for (int32_t x = 5; x < 150; ++x)
            labelInk += canvas.pixelAt(x, y) != platform::systemColor(platform::kColorBtnFace);
    EXPECT_GT(labelInk, 20);

    // An actor shows its thumbnail (in the rectangle's colour), not a name.
    manager().stageRoduzCore->rebuildIcons();
    manager().setCurrentElement(box);
    platform::Canvas actorCanvas(800, 60, platform::systemColor(platform::kColorBtnFace));
    sequencer->paintActorBox(actorCanvas);
    // Red pixels inside the frame come from the box's 0xFF0000 fill, which shows the thumbnail was
    // drawn rather than a name.
    int red = 0;
    for (int32_t y = frame.top + 3; y < frame.bottom - 3; ++y)
        for (int32_t x = frame.left + 3; x < frame.right - 3; ++x)
            red += actorCanvas.pixelAt(x, y) == 0xFF0000u ? 1 : 0;
    EXPECT_GT(red, 10);
}

// For a 1000 × 200 pane, the right edge is 1000 - 5 = 995 and the bottom is 200 - 2 = 198. The
// action list takes x 5–155 and the time line and rows start at x 155; the time scale takes y
// 36–56 above the rows.
TEST_F(SequencerWindowTest, ASizeChangeLaysOutTheTimeLineAndTheRows) {
    sequencer->sizeChanged({1000, 200});
    EXPECT_EQ(pane.timeScale, (platform::Rect{155, 36, 995, 56}));
    EXPECT_EQ(pane.scriptView, (platform::Rect{155, 56, 995, 198}));
    EXPECT_EQ(pane.actionList, (platform::Rect{5, 56, 155, 198}));
    const auto &labels = SequencerWindow::labels();
    ASSERT_EQ(labels.size(), 7u);
    EXPECT_EQ(labels[4].bounds, (platform::Rect{698, 14, 781, 30}));
    EXPECT_EQ(labels[6].bounds, (platform::Rect{67, 39, 157, 55}));
}

// A pane smaller than its fixed parts (as while a window is first laid out) gives its children
// no room, never a size below zero.
TEST_F(SequencerWindowTest, ATinyPaneGivesItsChildrenNoRoomButNoNegativeSize) {
    sequencer->sizeChanged({100, 20});
    for (const platform::Rect &r : {pane.timeScale, pane.scriptView, pane.actionList}) {
        EXPECT_GE(r.width(), 0) << r.left << "," << r.top << " " << r.right << "," << r.bottom;
        EXPECT_GE(r.height(), 0) << r.left << "," << r.top << " " << r.right << "," << r.bottom;
    }
    EXPECT_EQ(pane.scriptView.width(), 0);
    EXPECT_EQ(pane.actionList.height(), 0);
}

// Draws row 1 with the highlight background, which shows at (170,2). Its icon occupies x and y
// 1–24, where pixels differ from the highlight. Its text lies in x 30–119, in the window-text
// colour.
TEST_F(SequencerWindowTest, EventItemsShowTheirTextAndIcon) {
    platform::Canvas canvas(180, 26);
    sequencer->drawEventItem(canvas, {0, 0, 180, 26}, 1, true, false);
    EXPECT_EQ(canvas.pixelAt(170, 2), platform::systemColor(platform::kColorHighlight));
    int icon = 0;
    for (int32_t y = 1; y < 25; ++y)
        for (int32_t x = 1; x < 25; ++x)
            icon += canvas.pixelAt(x, y) != platform::systemColor(platform::kColorHighlight);
    EXPECT_GT(icon, 30);
    int text = 0;
    for (int32_t y = 0; y < 26; ++y)
        for (int32_t x = 30; x < 120; ++x)
            text += canvas.pixelAt(x, y) == platform::systemColor(platform::kColorWindowText);
    EXPECT_GT(text, 20);
}

// The simulator on a clock of the test's: the time moves by the real elapsed milliseconds (not
// by the frame interval), across the tick count's wrap; the tick after the end stops it; Play at
// the end starts again at 0.
TEST_F(SequencerWindowTest, TheSimulatorFollowsTheClockAndStopsOnTheTickAfterTheEnd) {
    uint32_t now = 0xFFFFFC00u; // 1024 ms before the tick count wraps
    // Ticks read this clock, so the test decides exactly how many milliseconds pass between ticks.
    sequencer->getSimulator().setClock([&now] { return now; });
    scene->setDuration(3000);
    scene->setFrameInterval(1000);
    // The time starts at the end, so Play (3330) must restart from 0; its timer 117 runs at the
    // 1000 ms frame interval.
    manager().setCurrentTime(3000);

    EXPECT_TRUE(app->doCommand(3330));
    EXPECT_TRUE(manager().isPlaying());
    EXPECT_EQ(manager().getCurrentTime(), 0);
    EXPECT_EQ(pane.timers, (std::map<int32_t, int32_t>{{117, 1000}}));
    struct Step {
        uint32_t elapsed;
        int32_t time;
        bool playing;
    } steps[] = {{990, 990, true}, {1500, 2490, true}, {2000, 3000, true}, {40, 3000, false}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.elapsed);
        now += step.elapsed;
        sequencer->playTick();
        EXPECT_EQ(manager().getCurrentTime(), step.time);
        EXPECT_EQ(manager().isPlaying(), step.playing);
        EXPECT_EQ(pane.timers.count(117), step.playing ? 1u : 0u);
    }

    // A scene that never ends plays for ten minutes; a stored interval of 0 ticks at 40 ms.
    scene->setDuration(TimedContainer::kNeverEnds);
    scene->setFrameInterval(0);
    manager().setCurrentTime(599950);
    sequencer->play();
    EXPECT_EQ(pane.timers[117], 40);
    now += 100;
    sequencer->playTick();
    EXPECT_EQ(manager().getCurrentTime(), 600000);
    sequencer->playTick();
    EXPECT_FALSE(manager().isPlaying());
}

// Steps re-evaluate the scene and move the time within it; they do not stop a running simulator.
TEST_F(SequencerWindowTest, TheSimulatorsStepsStayInsideTheScene) {
    // Traces: 3333 moves back 1000 ms but not below 0 (300 → 0, 1500 → 500). 3334 moves forward
    // 1000 ms but not past 3000 (2500 → 3000, 100 → 1100). 3332 jumps to 0 and 3335 jumps to the
    // end. Each command repaints the time scale.
    scene->setDuration(3000);
    struct Case {
        int32_t from;
        int32_t command;
        int32_t to;
    } cases[] = {{300, 3333, 0},    {1500, 3333, 500}, {2500, 3334, 3000},
                 {100, 3334, 1100}, {1200, 3332, 0},   {1200, 3335, 3000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        manager().setCurrentTime(c.from);
        const int repaints = pane.timeScaleRepaints;
        EXPECT_TRUE(app->doCommand(c.command));
        EXPECT_EQ(manager().getCurrentTime(), c.to);
        EXPECT_GT(pane.timeScaleRepaints, repaints);
    }
    sequencer->play();
    // Rewinding while playing keeps play and timer 117 running.
    sequencer->rewindToStart();
    EXPECT_TRUE(manager().isPlaying());
    EXPECT_EQ(pane.timers.count(117), 1u);
    // Command 3331 stops play and leaves no timer running.
    EXPECT_TRUE(app->doCommand(3331));
    EXPECT_FALSE(manager().isPlaying());
    EXPECT_TRUE(pane.timers.empty());
}

} // namespace
} // namespace studio_test
