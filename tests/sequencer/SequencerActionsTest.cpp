// The sequencer's action commands on the studio's production manager: the new-action menu for
// the current element, the scripts its entries make, where a new script lands on its row, and
// deleting and retargeting the script selected in the script view.

#include "../didavude/RecordingWindowServices.h"
#include "../studio/StudioTestSupport.h"
#include "QuietPane.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/IconObserver.h"
#include "document/actions/ActionScript.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/ColorScript.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "menu/PlatformMenu.h"
#include "model/SubjectChangedFlag.h"
#include "platform/MessageService.h"
#include "sequencer/SequencerPaneView.h"
#include "sequencer/SequencerWindow.h"
#include "studio/StudioProductionManager.h"

#include <optional>
#include <string>
#include <vector>

namespace studio_test {
namespace {

// A pane whose menu answers with a scripted choice and whose dialogs record their runs.
class ActionPane : public QuietPane {
public:
    // The pane owns the core the sequencer uses as its script view; services are attached for the
    // pane's life and detached before the core goes, and tests read selection and icons from
    // pane.core.
    ActionPane() { core.setWindowServices(&services); }
    ~ActionPane() override { core.setWindowServices(nullptr); }
    HvRoduzCore *scriptViewCore() override { return &core; }

    // Records the entry count of every menu shown, then answers menuChoice; an empty menuChoice is
    // a menu closed without a choice.
    std::optional<int32_t> trackPopupMenu(const PlatformMenu &menu) override {
        shownMenus.push_back(menu.entries().size());
        return menuChoice;
    }
    // Records every call. It returns true unless cancelNew is set and the script is new; then, as
    // Cancel does, the script is deleted from its owner's trigger and false returned. If no
    // trigger of the owner holds it, nothing is deleted but false is still returned.
    bool editTriggering(AbstractScript &script, bool isNew) override {
        triggered.push_back({&script, isNew});
        if (!cancelNew || !isNew)
            return true;
        // As the dialog's Cancel does: the new script goes.
        if (ScriptTrigger *trigger = script.getOwner()->findTriggerOf(&script))
            trigger->deleteScript(&script);
        return false;
    }
    void editScriptIcon(Icon &icon, AbstractScript &script) override {
        edited.push_back({&icon, &script});
    }
    // Records the element offered, which is the script's current target, and replaces it with
    // targetChoice; a null targetChoice is a cancel that returns false with element unchanged.
    bool chooseTargetActor(AbstractScript &script, DesignElement *&element) override {
        offeredTarget = element;
        if (!targetChoice)
            return false;
        element = targetChoice;
        return true;
    }

    RecordingWindowServices services;
    HvRoduzCore core;
    std::optional<int32_t> menuChoice;
    std::vector<size_t> shownMenus;
    std::vector<std::pair<AbstractScript *, bool>> triggered;
    std::vector<std::pair<Icon *, AbstractScript *>> edited;
    DesignElement *offeredTarget = nullptr;
    DesignElement *targetChoice = nullptr;
    bool cancelNew = false; // the triggering dialog of a new script is cancelled
};

// A script icon as the script view shows one: an icon observing its script.
Icon *makeObserver(HvRoduzCore *core, AbstractScript *script, int32_t row) {
    // Installed as the sequencer's icon maker, so every rebuilt row yields IconObservers whose
    // subject the tests compare with a script. Rows are 20 pixels tall: row 2 spans y 40 to 60.
    return new IconObserver(core, script, platform::Rect{0, row * 20, 10, row * 20 + 20}, nullptr);
}

// The texts of a menu's entries, separators as "-", sub-menus as "[text]".
std::vector<std::string> texts(const PlatformMenu &menu) {
    // Only one level is flattened: a sub-menu shows as its bracketed text, and its own entries
    // need another call on entry.subMenu.
    std::vector<std::string> out;
    for (const PlatformMenu::Entry &entry : menu.entries()) {
        if (entry.kind == PlatformMenu::Kind::Separator)
            out.push_back("-");
        else if (entry.kind == PlatformMenu::Kind::SubMenu)
            out.push_back("[" + entry.text + "]");
        else
            out.push_back(entry.text);
    }
    return out;
}

class SequencerActionsTest : public StudioFixture {
protected:
    // The action commands and the icon maker are set before the sequencer window is built and set
    // up on the pane. The scene runs 20000 ms and holds two actors on its main layer, "box" and
    // "other", with box current.
    SequencerActionsTest() {
        SequencerWindow::installActionCommands();
        SequencerWindow::setScriptIconMaker(makeObserver);
        sequencer = std::make_unique<SequencerWindow>(&pane);
        sequencer->setupWindow();
        scene = manager().getCurrentScene();
        scene->setDuration(20000);
        box = new RectangleActor(0xFF0000, 12, 34, 56, 78);
        box->setName("box");
        scene->addActor(box, scene->getMainLayer());
        other = new RectangleActor(0x00FF00, 200, 10, 30, 30);
        other->setName("other");
        scene->addActor(other, scene->getMainLayer());
        manager().setCurrentElement(box);
    }
    // The sequencer is destroyed first, before the static hooks it was built with are cleared.
    ~SequencerActionsTest() override {
        sequencer.reset();
        SequencerWindow::setScriptIconMaker(nullptr);
        SequencerWindow::setNewActionMenuFiller(nullptr);
        SequencerWindow::setScriptAdder(nullptr);
        SequencerWindow::setActionDeleter(nullptr);
    }
    StudioProductionManager &manager() { return app->productionManager(); }
    // An intensity change on the box's Start of Scene row.
    AttributeScript *addIntensity(int32_t start, int32_t end) {
        auto *script = new AttributeScript(3);
        script->setTarget(box);
        script->setStartTime(start);
        script->setEndTime(end);
        EXPECT_TRUE(box->addScript(TriggerEvent::StartOfScene, script));
        return script;
    }
    // The scripts of the box's Start of Scene rows, row by row, as start-end pairs.
    std::vector<std::vector<std::pair<int32_t, int32_t>>> rows() {
        std::vector<std::vector<std::pair<int32_t, int32_t>>> out;
        if (ScriptTrigger *trigger = box->findTrigger(TriggerEvent::StartOfScene))
            for (ScriptGroup *group : trigger->getGroups()) {
                out.emplace_back();
                for (AbstractScript *script : group->getScripts())
                    out.back().emplace_back(script->getStartTime(), script->getEndTime());
            }
        return out;
    }

    ActionPane pane;
    std::unique_ptr<SequencerWindow> sequencer;
    Scene *scene = nullptr;
    RectangleActor *box = nullptr;
    RectangleActor *other = nullptr;
};

using Row = std::vector<std::pair<int32_t, int32_t>>;

// Entry 11 is the Image Cycler sub-menu. find also searches sub-menus: 23030 is not among the
// top-level texts yet is found. With no element chosen the scene becomes current, and its menu is
// only the Set Trails, Reset and scene/URL block, without the waypoint entry 23001.
TEST_F(SequencerActionsTest, MenuOffersEveryEntryForAnActorAndTheSceneBlockForTheScene) {
    PlatformMenu forActor;
    ASSERT_TRUE(SequencerWindow::fillNewActionMenu(forActor));
    EXPECT_EQ(texts(forActor), (std::vector<std::string>{"Add waypoint/path...",
                                                         "Change intensity/transparency...",
                                                         "Change color...",
                                                         "Change jitter...",
                                                         "Change shadow...",
                                                         "Change rotation...",
                                                         "-",
                                                         "[Arc/Ellipse]",
                                                         "[Text Actions]",
                                                         "Set Image Filename ...",
                                                         "-",
                                                         "[Image Cycler]",
                                                         "-",
                                                         "[Sound]",
                                                         "-",
                                                         "[Set Trails]",
                                                         "Reset...",
                                                         "-",
                                                         "Go to scene...",
                                                         "Go to URL..."}));
    const PlatformMenu::Entry *cycler = &forActor.entries()[11];
    ASSERT_NE(cycler->subMenu, nullptr);
    EXPECT_EQ(
        texts(*cycler->subMenu),
        (std::vector<std::string>{"Play...", "Loop...", "Stop...", "-", "Goto Next frame...",
                                  "Goto Previous frame...", "Goto frame #...", "Set prefix..."}));
    // Every entry's id, sub-menus included; 23028 and 23029 are never offered.
    for (int32_t id = SequencerWindow::kFirstNewActionId; id <= SequencerWindow::kLastNewActionId;
         ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(forActor.find(id) != nullptr, id != 23028 && id != 23029);
    }
    EXPECT_EQ(forActor.find(23030)->text, "Set multi line Contents...");

    manager().setCurrentElement(nullptr);
    ASSERT_EQ(manager().getCurrentElement(), scene);
    PlatformMenu forScene;
    ASSERT_TRUE(SequencerWindow::fillNewActionMenu(forScene));
    EXPECT_EQ(texts(forScene), (std::vector<std::string>{"[Set Trails]", "Reset...", "-",
                                                         "Go to scene...", "Go to URL..."}));
    EXPECT_EQ(texts(*forScene.entries()[0].subMenu), (std::vector<std::string>{"On", "Off"}));
    EXPECT_EQ(forScene.find(23001), nullptr);
}

// Continuous entries make AttributeScripts, the others ActionScripts. The cycler's 23027, 23019
// and 23020 share kind 53 with play states 2, 1 and 0; 23017 and 23018 share kind 54 with steps 1
// and -1; 23013 and 23014 are trails on (1) and off (0).
TEST_F(SequencerActionsTest, EachEntryMakesItsScript) {
    struct Case {
        int32_t id;
        bool continuous;
        int kind;
        int argument; // play state, frame step or switch; -9 when not checked
    } cases[] = {
        {23002, true, 3, -9},   {23004, true, 5, -9},   {23006, true, 4, -9},
        {23025, true, 7, -9},   {23026, true, 8, -9},   {23010, true, 6, -9},
        {23005, false, 31, -9}, {23030, false, 32, -9}, {23009, false, 34, -9},
        {23012, false, 41, -9}, {23027, false, 53, 2},  {23019, false, 53, 1},
        {23020, false, 53, 0},  {23017, false, 54, 1},  {23018, false, 54, -1},
        {23016, false, 52, -9}, {23015, false, 51, -9}, {23022, false, 63, 2},
        {23023, false, 63, 1},  {23024, false, 63, 0},  {23021, false, 61, -9},
        {23013, false, 102, 1}, {23014, false, 102, 0}, {23011, false, 101, -9},
        {23007, false, 1, -9},  {23008, false, 21, -9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        AbstractScript *script = SequencerWindow::makeScriptForCommand(c.id, box, scene);
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(script->isContinuous(), c.continuous);
        EXPECT_EQ(script->getKind(), c.kind);
        if (c.continuous)
            EXPECT_NE(dynamic_cast<AttributeScript *>(script), nullptr);
        else
            ASSERT_NE(dynamic_cast<ActionScript *>(script), nullptr);
        // Play state, frame step and switch share the action's one byte.
        if (c.argument != -9)
            EXPECT_EQ(dynamic_cast<ActionScript *>(script)->getPlayState(), c.argument);
        // Only a trails switch is made with a target: the scene.
        EXPECT_EQ(script->getTarget(), c.kind == 102 ? scene : nullptr);
        script->destroy();
    }
    // 23003 makes a ColorScript; 23001 makes a waypoint that reads 32, 54 and 56, 78 for the box
    // built from 12, 34, 56, 78.
    AbstractScript *color = SequencerWindow::makeScriptForCommand(23003, box, scene);
    EXPECT_NE(dynamic_cast<ColorScript *>(color), nullptr);
    color->destroy();
    auto *step =
        dynamic_cast<WaypointScript *>(SequencerWindow::makeScriptForCommand(23001, box, scene));
    ASSERT_NE(step, nullptr);
    int16_t x = 0, y = 0, w = 0, h = 0;
    step->getWaypoint(x, y);
    step->getWaypointSize(w, h);
    EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{32, 54, 56, 78}));
    step->destroy();
    // Neither 23028 nor 23029, the ids around the range (23000 and 23031) nor an unrelated command
    // makes a script.
    for (int32_t id : {23028, 23029, 23000, 23031, 11855})
        EXPECT_EQ(SequencerWindow::makeScriptForCommand(id, box, scene), nullptr) << id;
}

// -1 means append after the row's last end, starting one past it: after 2000-2600 the new script
// is 2601-3601, 1000 ms long. At 700 with the next script starting at 1200, the new one ends at
// 1199 so they do not overlap. A time inside a script (1500) or exactly at a start (1200) is
// refused.
TEST_F(SequencerActionsTest, NewScriptLandsAfterTheRowOrAtTheClickedTime) {
    struct Case {
        const char *name;
        std::vector<std::pair<int32_t, int32_t>> existing;
        int32_t timeMs;
        bool added;
        Row expected; // the row of intensity changes afterwards
    } cases[] = {
        {"empty row, appended", {}, -1, true, {{0, 1000}}},
        {"empty row, at a time", {}, 4000, true, {{4000, 5000}}},
        {"appended after the last",
         {{0, 500}, {2000, 2600}},
         -1,
         true,
         {{0, 500}, {2000, 2600}, {2601, 3601}}},
        {"between two ends before the next",
         {{0, 500}, {1200, 2000}},
         700,
         true,
         {{0, 500}, {700, 1199}, {1200, 2000}}},
        {"after the last at a time", {{0, 500}}, 3000, true, {{0, 500}, {3000, 4000}}},
        {"inside a script refused",
         {{0, 500}, {1200, 2000}},
         1500,
         false,
         {{0, 500}, {1200, 2000}}},
        {"exactly at a start refused",
         {{0, 500}, {1200, 2000}},
         1200,
         false,
         {{0, 500}, {1200, 2000}}},
    };
    // The box's row is emptied and the modified flag cleared before each case, so every case
    // starts from its own existing scripts.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (ScriptTrigger *trigger = box->findTrigger(TriggerEvent::StartOfScene))
            trigger->deleteAllGroups();
        for (const auto &[start, end] : c.existing)
            addIntensity(start, end);
        pane.triggered.clear();
        setSubjectChangedFlag(false);
        platform::ScopedRecordingMessages messages;
        // Each added script is new, targets the box and has its triggering dialog run once; a
        // refusal shows one error and runs no dialog.
        EXPECT_EQ(sequencer->addScript(23002, TriggerEvent::StartOfScene, c.timeMs), c.added);
        EXPECT_EQ(rows(), (std::vector<Row>{c.expected}));
        if (c.added) {
            EXPECT_TRUE(messages->shown().empty());
            ASSERT_EQ(pane.triggered.size(), 1u);
            EXPECT_TRUE(pane.triggered[0].second);
            EXPECT_EQ(pane.triggered[0].first->getTarget(), box);
            // The rows are rebuilt with the new script selected.
            auto *icon = dynamic_cast<IconObserver *>(pane.core.getFirstSelected());
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->getSubject(), pane.triggered[0].first);
        } else {
            ASSERT_EQ(messages->shown().size(), 1u);
            EXPECT_EQ(messages->shown()[0].text, "There is already a script of this type here");
            EXPECT_EQ(messages->shown()[0].caption, "Cannot add script");
            EXPECT_EQ(messages->shown()[0].icon, platform::MessageIcon::Error);
            EXPECT_TRUE(pane.triggered.empty());
            EXPECT_FALSE(getSubjectChangedFlag()) << "nothing was added";
        }
    }
}

// Cancel in a new script's triggering dialog takes the script away and leaves the design as it
// was: unmodified, unless the script had lengthened the scene.
TEST_F(SequencerActionsTest, ACancelledNewScriptLeavesTheModifiedMarkAsItWas) {
    // After Cancel the script is gone and the flag is back to what it was before. At 19500 the new
    // 1000 ms script ends at 20500, past the 20000 ms scene, so the scene stays 20500 long and the
    // design is marked modified.
    pane.cancelNew = true;
    const struct {
        const char *name;
        bool modifiedBefore;
        int32_t timeMs;
        bool modifiedAfter;
        int32_t duration;
    } cases[] = {
        {"unmodified design", false, 4000, false, 20000},
        {"modified design", true, 4000, true, 20000},
        {"the script lengthened the scene", false, 19500, true, 20500},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // The duration is reset each case, since the last case lengthens the scene.
        scene->setDuration(20000);
        setSubjectChangedFlag(row.modifiedBefore);
        pane.triggered.clear();
        EXPECT_TRUE(sequencer->addScript(23002, TriggerEvent::StartOfScene, row.timeMs));
        EXPECT_EQ(pane.triggered.size(), 1u);
        EXPECT_EQ(rows(), std::vector<Row>{}) << "the script is gone";
        EXPECT_EQ(getSubjectChangedFlag(), row.modifiedAfter);
        EXPECT_EQ(scene->getDuration(false), row.duration);
    }
    setSubjectChangedFlag(false);
}

// Trails chosen while the box is current are owned by the box, target the scene and start at 0. A
// closed menu counts as shown but adds nothing. After selecting Mouse Clicked, 23008 lands on that
// trigger's rows and targets the box.
TEST_F(SequencerActionsTest, NewActionMenuMakesTheChosenScriptForTheCurrentElement) {
    {
        // Trails made while an actor is current act on the scene.
        pane.menuChoice = 23013;
        sequencer->newAction();
        ASSERT_EQ(pane.shownMenus.size(), 1u);
        ASSERT_EQ(pane.triggered.size(), 1u);
        AbstractScript *trails = pane.triggered[0].first;
        EXPECT_EQ(trails->getKind(), 102);
        EXPECT_EQ(trails->getTarget(), scene);
        EXPECT_EQ(trails->getOwner(), box);
        EXPECT_EQ(trails->getStartTime(), 0);
    }
    // A menu closed without a choice adds nothing.
    pane.menuChoice.reset();
    sequencer->newAction();
    EXPECT_EQ(pane.shownMenus.size(), 2u);
    EXPECT_EQ(pane.triggered.size(), 1u);

    // The selected event's row.
    sequencer->selectTrigger(TriggerEvent::MouseClicked);
    pane.menuChoice = 23008;
    sequencer->newAction();
    ASSERT_EQ(pane.triggered.size(), 2u);
    ScriptTrigger *clicked = box->findTrigger(TriggerEvent::MouseClicked);
    ASSERT_NE(clicked, nullptr);
    EXPECT_NE(clicked->findGroupOf(pane.triggered[1].first), nullptr);
    EXPECT_EQ(pane.triggered[1].first->getTarget(), box);
}

// Both actors are deleted so the scene is empty; the warning is shown before any menu, and its
// text is only checked by its prefix.
TEST_F(SequencerActionsTest, NewActionRefusesAnEmptySceneAndNoElement) {
    platform::ScopedRecordingMessages messages;
    pane.menuChoice = 23002;
    manager().setCurrentElement(nullptr);
    ASSERT_TRUE(scene->deleteChild(box));
    ASSERT_TRUE(scene->deleteChild(other));
    ASSERT_TRUE(scene->isEmpty());
    sequencer->newAction();
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].caption, "Scene has no actors");
    EXPECT_EQ(messages->shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(messages->shown()[0].text.rfind("This scene is currently empty. Add one or more "
                                              "actors and then try again.\nAdd an actor",
                                              0),
              0u);
    EXPECT_TRUE(pane.shownMenus.empty());
    EXPECT_TRUE(pane.triggered.empty());
}

// Without a selected script delete returns false, and all messages recorded for delete, edit and
// retarget are the same error; no icon editor runs. With the fade selected, edit gets the selected
// icon and its script.
TEST_F(SequencerActionsTest, CommandsOnTheSelectedScriptNeedOne) {
    platform::ScopedRecordingMessages messages;
    sequencer->refreshActions(true, nullptr);
    EXPECT_EQ(sequencer->selectedScript(), nullptr);
    EXPECT_FALSE(sequencer->deleteAction());
    sequencer->editAction();
    sequencer->selectTargetActor();
    ASSERT_EQ(messages->shown().size(), 4u);
    for (const platform::MessageRequest &box : messages->shown()) {
        EXPECT_EQ(box.text, "Please select an action and try again");
        EXPECT_EQ(box.caption, "No Action Selected");
        EXPECT_EQ(box.icon, platform::MessageIcon::Error);
    }
    EXPECT_TRUE(pane.edited.empty());

    AttributeScript *fade = addIntensity(0, 1000);
    sequencer->refreshActions(true, fade);
    EXPECT_EQ(sequencer->selectedScript(), fade);
    sequencer->editAction();
    ASSERT_EQ(pane.edited.size(), 1u);
    EXPECT_EQ(pane.edited[0].second, fade);
    EXPECT_EQ(pane.edited[0].first, pane.core.getFirstSelected());
}

// Answering No keeps both scripts; Yes deletes the selected one and rebuilds the rows with one
// icon left and none selected. The question quotes the script's description.
TEST_F(SequencerActionsTest, DeleteAsksWithTheDescriptionAndRebuildsTheRows) {
    AttributeScript *fade = addIntensity(0, 1000);
    addIntensity(2000, 3000);
    sequencer->refreshActions(true, fade);
    platform::ScopedRecordingMessages messages;
    messages->scriptAnswer(platform::MessageResult::No);
    EXPECT_FALSE(sequencer->deleteAction());
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].text, "Delete " + fade->getDescription() + "?");
    EXPECT_EQ(messages->shown()[0].caption, "Deleting action");
    EXPECT_EQ(messages->shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(rows(), (std::vector<Row>{{{0, 1000}, {2000, 3000}}}));

    messages->scriptAnswer(platform::MessageResult::Yes);
    EXPECT_TRUE(sequencer->deleteAction());
    EXPECT_EQ(rows(), (std::vector<Row>{{{2000, 3000}}}));
    // The rows now show the one script left, nothing selected.
    EXPECT_EQ(pane.core.getFirstSelected(), nullptr);
    EXPECT_EQ(pane.core.getIcons()->size(), 1u);
}

// The offered target is the current one, the box. The scene is refused with one message and the
// target kept; a null choice cancels. other is taken without a message, yet the script stays on
// the box's Start of Scene row, owned by the box and still selected.
TEST_F(SequencerActionsTest, RetargetMovesTheScriptOrRefusesATargetThatCannotTakeIt) {
    AttributeScript *fade = addIntensity(0, 1000);
    sequencer->refreshActions(true, fade);
    platform::ScopedRecordingMessages messages;

    // The scene takes no intensity change.
    pane.targetChoice = scene;
    sequencer->selectTargetActor();
    EXPECT_EQ(pane.offeredTarget, box);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].text,
              "You cannot perform an action of this type on the selected object");
    EXPECT_EQ(messages->shown()[0].caption, "Cannot Set Target");
    EXPECT_EQ(fade->getTarget(), box);

    // Cancelled: nothing changes.
    pane.targetChoice = nullptr;
    sequencer->selectTargetActor();
    EXPECT_EQ(fade->getTarget(), box);

    pane.targetChoice = other;
    sequencer->selectTargetActor();
    EXPECT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(fade->getTarget(), other);
    // Still the box's script, on its row, and selected after the rebuild.
    ScriptTrigger *trigger = box->findTrigger(TriggerEvent::StartOfScene);
    ASSERT_NE(trigger, nullptr);
    EXPECT_NE(trigger->findGroupOf(fade), nullptr);
    EXPECT_EQ(fade->getOwner(), box);
    EXPECT_EQ(sequencer->selectedScript(), fade);
}

} // namespace
} // namespace studio_test
