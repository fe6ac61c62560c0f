// The script icons of the script view without windows: which icon a script gets, bars that
// follow their script's times, moves and resizes committed as new times within the row's
// limits (one undo step), labels, the colour ramp, the icon's menu (including commands that
// end the icon while it runs) and editing a script through its icon or a temporary one.

#include "../didavude/RecordingWindowServices.h"
#include "../studio/StudioTestSupport.h"
#include "QuietPane.h"

#include "didavude/FeedbackLayer.h"
#include "didavude/undo/ChangeManager.h"
#include "document/actions/ActionScript.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/ColorScript.h"
#include "document/paths/PathScript.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "menu/PlatformMenu.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "sequencer/ScriptIcon.h"
#include "sequencer/ScriptViewRoduzCore.h"
#include "sequencer/SequencerPaneView.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/TimeLine.h"
#include "studio/StudioProductionManager.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjOutputStream.h"

#include <functional>
#include <memory>

namespace studio_test {
namespace {

// A script view core whose mouse can be put in the middle of a drag.
class TrackingCore : public ScriptViewRoduzCore {
public:
    // Sets the core's inherited mouse state directly, so drag feedback can be drawn as if a drag
    // were running or idle without sending mouse events.
    void setTracking(bool on) { mouseState = on ? kMouseTracking : kMouseIdle; }
};

// Hands the sequencer and the icons the test's core as the script view; core stays null until the
// fixture sets it.
class IconPane : public QuietPane {
public:
    HvRoduzCore *scriptViewCore() override { return core; }
    HvRoduzCore *core = nullptr;
};

// Dialogs answered by the test: what they were asked, and what runs while they are "open".
class FakeDialogs : public ScriptIconPrompts {
public:
    // Records which script was edited, runs whileOpen as if during the dialog, then returns answer
    // as the dialog's result. A test can use this to change or remove the script, or rebuild the
    // rows, before the icon sees the answer.
    bool editProperties(platform::Control *, AttributeScript &script) override {
        edited.push_back(&script);
        if (whileOpen)
            whileOpen();
        return answer;
    }
    // Counts the calls and keeps the isNew flag of the last one. Returning triggeringShown as
    // false stands for a dialog that was not shown, after which the icon rebuilds nothing, as the
    // commands test checks.
    bool editTriggering(platform::Control *, TargetedScript &, bool isNew) override {
        ++triggerings;
        triggeringIsNew = isNew;
        if (whileOpen)
            whileOpen();
        return triggeringShown;
    }
    std::vector<AttributeScript *> edited;
    bool answer = true;
    int triggerings = 0;
    bool triggeringIsNew = true;
    bool triggeringShown = true;
    // Run inside either dialog when set; an empty function is skipped.
    std::function<void()> whileOpen;
};

// A continuous script without a target or trigger rules (like an effect phase).
class BareScript : public AbstractScript {
public:
    // The times live in start and end, 1000 and 2000 ms by default. There is no target or owner,
    // and the kind is Effect, which the triggering command refuses.
    int32_t getStartTime() const override { return start; }
    void setStartTime(int32_t ms) override { start = ms; }
    int32_t getEndTime() const override { return end; }
    void setEndTime(int32_t ms) override { end = ms; }
    uint8_t getKind() const override { return AttributeKind::Effect; }
    Actor *getTarget() const override { return nullptr; }
    void setTarget(Actor *) override {}
    DesignElement *getOwner() const override { return nullptr; }
    void setOwner(DesignElement *) override {}
    bool isContinuous() const override { return true; }
    void resolveReferences() override {}
    int32_t start = 1000;
    int32_t end = 2000;
};

// The script the test's deleter deletes, with its trigger.
AbstractScript *scriptToDelete = nullptr;
// Set together with scriptToDelete before deleteChosen is installed; deleteChosen looks up the
// script's trigger on this element.
DesignElement *deleteOwner = nullptr;

// The icons the sequencer made.
int iconsMade = 0;
// Counts each icon the sequencer asks for, then makes the normal sequencer icon, so a test can
// tell whether and how often the rows were rebuilt.
Icon *countingMaker(HvRoduzCore *core, AbstractScript *script, int32_t row) {
    ++iconsMade;
    return makeSequencerScriptIcon(core, script, row);
}

// Removes the chosen script through its trigger when the owner still has one, then rebuilds the
// action rows, so the rebuilt rows hold no icon for it. Returning true reports the delete as done.
bool deleteChosen(SequencerWindow &sequencer) {
    if (ScriptTrigger *trigger = deleteOwner->findTriggerOf(scriptToDelete))
        trigger->deleteScript(scriptToDelete);
    sequencer.refreshActions(true, nullptr);
    return true;
}

class ScriptIconTest : public StudioFixture {
protected:
    // The scene lasts 5000 ms across the 400-pixel script view, so 1000 ms is 80 pixels and one
    // pixel is 12.5 ms. Each row is 20 pixels high, so row 1 spans 20 to 40. The icons' dialogs go
    // to the fake prompts.
    ScriptIconTest() {
        scene = manager().getCurrentScene();
        scene->setDuration(5000); // 400 pixels
        box = new RectangleActor(0xFF0000, 12, 34, 56, 78);
        scene->addActor(box, scene->getMainLayer());
        core.setWindowServices(&services);
        services.client = {400, 100};
        pane.core = &core;
        setScriptIconPrompts(&dialogs);
    }
    // Puts back every global a test may set (the drag handle, the prompts, the icon maker and the
    // action deleter) and removes the core's icons and window services, so no test sees another
    // test's settings.
    ~ScriptIconTest() override {
        moveSizeId = 0;
        sequencer.reset();
        core.removeAllIcons();
        core.setWindowServices(nullptr);
        setScriptIconPrompts(nullptr);
        SequencerWindow::setScriptIconMaker(nullptr);
        SequencerWindow::setActionDeleter(nullptr);
        scriptToDelete = nullptr;
    }
    StudioProductionManager &manager() { return app->productionManager(); }

    // Targets the box, sets the times and adds the script to the box's Start of Scene trigger; the
    // template keeps the script's own type for PathScript and ColorScript.
    template <class Script = AttributeScript>
    Script *addScript(Script *script, int32_t start, int32_t end) {
        script->setTarget(box);
        script->setStartTime(start);
        script->setEndTime(end);
        box->addScript(TriggerEvent::StartOfScene, script);
        return script;
    }
    AttributeScript *addValue(uint8_t kind, int32_t start, int32_t end) {
        return addScript(new AttributeScript(kind), start, end);
    }
    // The sequencer showing the box's Start of Scene rows on the core, with the real icons.
    void showRows() {
        // The counting maker is installed before the sequencer exists, so every icon the sequencer
        // makes is counted.
        SequencerWindow::setScriptIconMaker(&countingMaker);
        sequencer = std::make_unique<SequencerWindow>(&pane);
        sequencer->setupWindow();
        // Lets the core route icon commands such as delete to this sequencer.
        core.setSequencer(sequencer.get());
        manager().setCurrentElement(box);
        sequencer->selectTrigger(TriggerEvent::StartOfScene);
    }
    // Walks the script's observers with ScriptIconFinder. With two icons on one script the newest
    // is found, and with none the result is null.
    ScriptIcon *iconOf(AbstractScript *script) {
        ScriptIconFinder finder;
        script->visitObservers(finder);
        return finder.getFound();
    }
    // The whole 400 by 100 canvas starts as the time-line background, so any pixel the icon does
    // not paint keeps that colour.
    platform::Canvas painted(ScriptIcon &icon) {
        platform::Canvas canvas(400, 100, timeLineBackground);
        icon.paint(canvas, platform::Rect{0, 0, 400, 100}, false);
        return canvas;
    }

    Scene *scene = nullptr;
    RectangleActor *box = nullptr;
    RecordingWindowServices services;
    TrackingCore core;
    IconPane pane;
    FakeDialogs dialogs;
    std::unique_ptr<SequencerWindow> sequencer;
};

// Row 2 puts a 0-1000 ms bar at 0-80 pixels across and 40-60 down. Each kind has its own class id
// above the base 20800 (rotation is 20806) and the flags 0x1D29, which differ from the class
// constant 0xF29. createScriptIcon leaves the icon outside the core's list.
TEST_F(ScriptIconTest, EachKindOfScriptGetsItsIconOnItsRow) {
    AttributeScript *path = addScript(new PathScript(10, 10, 20, 20), 0, 1000);
    AttributeScript *color = addScript(new ColorScript(), 0, 1000);
    AttributeScript *rotation = addValue(AttributeKind::Rotation, 0, 1000);
    struct Case {
        AbstractScript *script;
        int16_t classId;
        uint32_t flags;
    } cases[] = {{path, 20817, 0x1D29}, {color, 20827, 0x1D29}, {rotation, 20806, 0x1D29}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.classId);
        std::unique_ptr<ScriptIcon> icon(createScriptIcon(&core, c.script, 2));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getClassId(), c.classId);
        EXPECT_EQ(icon->getFlags(), c.flags);
        EXPECT_EQ(icon->getRect(), (platform::Rect{0, 40, 80, 60}));
        EXPECT_EQ(icon->getScript(), c.script);
        EXPECT_EQ(icon->getSubject(), c.script);
        EXPECT_FALSE(core.holdsIcon(icon.get()));
    }
    EXPECT_EQ(ScriptIcon::kFlags, 0xF29u);
    // An instant action has no icon until its maker is installed.
    auto *action = new ActionScript(21);
    action->setTarget(box);
    box->addScript(TriggerEvent::StartOfScene, action);
    // With no icon maker installed, createScriptIcon returns null for this instant action.
    EXPECT_EQ(createScriptIcon(&core, action, 0), nullptr);
    // The observers are left as they were once the icons are gone.
    EXPECT_EQ(rotation->getObserverCount(), 0u);
}

// 1000-1020 ms is 80 to 81.6 pixels, widened to the 2-pixel minimum (80-82). A change notice from
// setEndTime sets the bar straight from the times, so 1000-1010 gives a zero-width bar at 80, and
// an end of 2500 ends the bar at 200; updateFromScript applies the minimum again.
TEST_F(ScriptIconTest, AShortScriptIsTwoPixelsWideUntilItsTimesChange) {
    AttributeScript *script = addValue(AttributeKind::Intensity, 1000, 1020);
    std::unique_ptr<ScriptIcon> icon(createScriptIcon(&core, script, 0));
    EXPECT_EQ(icon->getRect(), (platform::Rect{80, 0, 82, 20}));
    // A change notice takes the script's times exactly.
    script->setEndTime(1010);
    EXPECT_EQ(icon->getRect(), (platform::Rect{80, 0, 80, 20}));
    script->setEndTime(2500);
    EXPECT_EQ(icon->getRect(), (platform::Rect{80, 0, 200, 20}));
    // The properties' refresh keeps the minimum.
    script->setEndTime(1000);
    icon->updateFromScript();
    EXPECT_EQ(icon->getRect(), (platform::Rect{80, 0, 82, 20}));
}

// Handle 0 moves the bar, 7 is the left grip and 8 the right one, read from the global moveSizeId
// during commitDrag. dx is in pixels of 12.5 ms, so 40 pixels is 500 ms. A move keeps the length
// and stops against the neighbours' times or the scene's end. A grip pulled past the other edge
// stops at the 2-pixel minimum of 25 ms, giving 3000-3025 and 2000-2025.
TEST_F(ScriptIconTest, DragsCommitNewTimesWithinTheRowsLimits) {
    // One row: 0-1000, 2000-3000, 4000-4500 ms (0-80, 160-240, 320-360 pixels); scene 5000.
    AttributeScript *first = addValue(AttributeKind::Intensity, 0, 1000);
    AttributeScript *middle = addValue(AttributeKind::Intensity, 2000, 3000);
    AttributeScript *last = addValue(AttributeKind::Intensity, 4000, 4500);
    ASSERT_EQ(middle->getPrevious(), first);
    ASSERT_EQ(middle->getNext(), last);
    std::unique_ptr<ScriptIcon> icon(createScriptIcon(&core, middle, 0));
    std::unique_ptr<ScriptIcon> lastIcon(createScriptIcon(&core, last, 0));
    // The middle bar may range from the previous end (80) to the next start (320); the last bar
    // from the middle's end (240) to the scene's end (400).
    EXPECT_EQ(icon->getMoveLimits(), (platform::Rect{80, 0, 320, 20}));
    EXPECT_EQ(lastIcon->getMoveLimits(), (platform::Rect{240, 0, 400, 20}));

    struct Case {
        const char *what;
        ScriptIcon *icon;
        int32_t handle;
        int32_t dx;
        int32_t start, end; // ms after the commit
    } cases[] = {
        {"move right", icon.get(), 0, 40, 2500, 3500},
        {"move left stops at the previous end", icon.get(), 0, -200, 1000, 2000},
        {"move right stops at the next start", icon.get(), 0, 200, 3000, 4000},
        {"left grip", icon.get(), 7, -40, 1500, 3000},
        {"left grip past the right edge", icon.get(), 7, 200, 3000, 3025},
        {"right grip", icon.get(), 8, 40, 2000, 3500},
        {"right grip past the left edge", icon.get(), 8, -200, 2000, 2025},
        {"right grip stops at the next start", icon.get(), 8, 300, 2000, 4000},
        {"last moves to the scene's end", lastIcon.get(), 0, 200, 4500, 5000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case first resets both scripts' times, so no case starts from where the previous
        // one left them.
        middle->setStartTime(2000);
        middle->setEndTime(3000);
        last->setStartTime(4000);
        last->setEndTime(4500);
        // The width before the drag, which a plain move (handle 0) must keep.
        const int32_t width = c.icon->getRect().width();
        moveSizeId = c.handle;
        c.icon->commitDrag(c.dx, 0);
        moveSizeId = 0;
        AbstractScript *script = c.icon->getScript();
        EXPECT_EQ(script->getStartTime(), c.start);
        EXPECT_EQ(script->getEndTime(), c.end);
        EXPECT_EQ(c.icon->getRect().top, 0);
        if (c.handle == 0) {
            EXPECT_EQ(c.icon->getRect().width(), width);
        }
        if (c.handle == 8) {
            EXPECT_EQ(script->getStartTime(), 2000) << "a resize keeps the other edge";
        }
    }
}

// The bar is 2000-3000 ms on row 1 and is added to the core. The undo history is dropped after the
// current time is set, so the only steps are the drag and the later resize.
TEST_F(ScriptIconTest, ADragIsOneUndoStepAndIgnoresVerticalMovement) {
    addValue(AttributeKind::Rotation, 0, 1000);
    AttributeScript *script = addValue(AttributeKind::Rotation, 2000, 3000);
    ScriptIcon *icon = createScriptIcon(&core, script, 1);
    core.addIcon(icon, false);
    manager().setCurrentTime(2600);
    ChangeManager::instance()->dropHistory();

    // The feedback shows the moved bar on its own row; the commit moves it only sideways.
    FeedbackLayer feedback;
    // With the mouse idle no feedback is drawn. Once tracking, an offset of 40 across and 30 down
    // shows the rect moved 40 pixels right but still on row 1 (20-40).
    core.setTracking(false);
    icon->drawDragFeedback(feedback, {}, 0, 0, 0, 40, 30, Icon::kFeedbackDraw);
    EXPECT_TRUE(feedback.empty()) << "nothing while the mouse is idle";
    core.setTracking(true);
    icon->drawDragFeedback(feedback, {}, 0, 0, 0, 40, 30, Icon::kFeedbackDraw);
    EXPECT_TRUE(feedback.showsFocusRect(platform::Rect{200, 20, 280, 40}));
    icon->drawDragFeedback(feedback, {}, 0, 40, 30, 40, 55,
                           Icon::kFeedbackErase | Icon::kFeedbackCommit);
    // Erase with commit clears the feedback and writes the move: 40 pixels is 500 ms, and the
    // 55-pixel vertical offset is dropped. The current time stays at 2600.
    EXPECT_TRUE(feedback.empty());
    EXPECT_EQ(icon->getRect(), (platform::Rect{200, 20, 280, 40}));
    EXPECT_EQ(script->getStartTime(), 2500);
    EXPECT_EQ(script->getEndTime(), 3500);
    EXPECT_EQ(manager().getCurrentTime(), 2600);

    ASSERT_TRUE(ChangeManager::instance()->canUndo());
    // Undo takes back both times and the rect in one step, and nothing earlier remains because the
    // history was dropped.
    ChangeManager::instance()->undo();
    EXPECT_EQ(script->getStartTime(), 2000);
    EXPECT_EQ(script->getEndTime(), 3000);
    EXPECT_EQ(icon->getRect(), (platform::Rect{160, 20, 240, 40}));
    EXPECT_FALSE(ChangeManager::instance()->canUndo());
    ChangeManager::instance()->redo();
    EXPECT_EQ(script->getStartTime(), 2500);

    // Deleting the script leaves a harmless step behind.
    moveSizeId = 8;
    // With moveSizeId at 8, 8 pixels on the right grip add 100 ms, so the end goes from 3500 to
    // 3600.
    icon->commitDrag(8, 0);
    moveSizeId = 0;
    EXPECT_EQ(script->getEndTime(), 3600);
    // Removing and destroying the script also takes its icon out of the core. The undo that
    // follows refers to a script that is gone, and the test only requires that it returns.
    box->findTriggerOf(script)->removeScript(script);
    script->destroy();
    EXPECT_EQ(core.getIcons()->size(), 0u);
    ChangeManager::instance()->undo();
}

// A bar moved by the mouse, and the move undone and redone, leave the stage as stepping to the
// current time shows it: the scene is played again from its start, so a colour change taken
// past the current time no longer colours the actor.
TEST_F(ScriptIconTest, AMovedBarShowsTheSceneAsPlayedToTheCurrentTime) {
    // The colour change runs over 0-1000 ms and the stage is shown at 3000 ms, where the actor
    // already has the script's colour.
    const uint32_t designColor = box->getColor();
    const uint32_t scriptColor = platform::rgb(0, 0, 200);
    ASSERT_NE(designColor, scriptColor);
    auto *change = addScript(new ColorScript(), 0, 1000);
    change->setTargetColor(scriptColor);
    std::unique_ptr<ScriptIcon> icon(createScriptIcon(&core, change, 0));
    manager().refreshScene();
    manager().setCurrentTime(3000);
    ASSERT_EQ(box->getCurrentColor(), scriptColor);
    ChangeManager::instance()->dropHistory();
    ChangeManager &changes = *ChangeManager::instance();
    const struct {
        const char *what;
        std::function<void()> step;
        int32_t start;
        uint32_t color;
    } steps[] = {
        {"moved past the current time", [&] { icon->commitDrag(timeToX(3500), 0); }, 3500,
         designColor},
        {"the move undone", [&] { changes.undo(); }, 0, scriptColor},
        {"the move redone", [&] { changes.redo(); }, 3500, designColor},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        // After each step the checks use the unchanged current time of 3000. commitDrag by
        // timeToX(3500) moves the start from 0 to 3500, which is after 3000, so the design colour
        // shows; undo and redo switch between the two colours.
        s.step();
        ASSERT_EQ(change->getStartTime(), s.start);
        EXPECT_EQ(manager().getCurrentTime(), 3000);
        EXPECT_EQ(box->getCurrentColor(), s.color);
        // Stepping to the same time shows the same.
        manager().refreshScene();
        manager().setCurrentTime(3000);
        EXPECT_EQ(box->getCurrentColor(), s.color);
    }
}

// Intensity is held in hundredths of a percent, so 5000 shows as 50%. Shadow and jitter show their
// value as a percent, font height in points, and the angles keep their sign. The path, colour and
// shown kinds have no label.
TEST_F(ScriptIconTest, LabelsShowTheTargetValueByKind) {
    struct Case {
        int kind;
        int16_t value;
        const char *text;
    } cases[] = {{AttributeKind::Intensity, 5000, "50%"},
                 {AttributeKind::Shadow, 25, "25%"},
                 {AttributeKind::Jitter, 7, "7%"},
                 {AttributeKind::FontHeight, 24, "24pt"},
                 {AttributeKind::Rotation, 90, "90 \xB0"},
                 {AttributeKind::ArcSweepAngle, -45, "-45 \xB0"},
                 {AttributeKind::Path, 3, ""},
                 {AttributeKind::Color, 3, ""},
                 {AttributeKind::Shown, 1, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(ValueScriptIcon::valueLabel(c.kind, c.value), c.text);
    }
}

// The bar spans 80-240 across and 20-40 down. The frame is on its first and last pixels (80,20 and
// 239,39). The shadow is offset by 3 pixels, so (83,40) is shadow while (82,40) is background.
TEST_F(ScriptIconTest, ABarHasShadowsFillFrameAndLabel) {
    AttributeScript *script = addValue(AttributeKind::Intensity, 1000, 3000); // 80-240
    script->setTargetValue(5000);
    std::unique_ptr<ScriptIcon> icon(createScriptIcon(&core, script, 1)); // 20-40
    platform::Canvas plain = painted(*icon);
    EXPECT_EQ(plain.pixelAt(80, 20), platform::rgb(0, 0, 0)) << "frame";
    EXPECT_EQ(plain.pixelAt(239, 39), platform::rgb(0, 0, 0)) << "frame";
    EXPECT_EQ(plain.pixelAt(100, 35), platform::rgb(192, 192, 192)) << "fill";
    EXPECT_EQ(plain.pixelAt(83, 40), platform::rgb(100, 100, 180)) << "shadow below";
    EXPECT_EQ(plain.pixelAt(240, 23), platform::rgb(100, 100, 180)) << "shadow right";
    EXPECT_EQ(plain.pixelAt(82, 40), timeLineBackground);
    EXPECT_EQ(plain.pixelAt(150, 45), timeLineBackground);
    // The label "50%" is centred from 2 pixels below the top.
    bool ink = false;
    for (int32_t x = 140; x < 180; ++x)
        for (int32_t y = 22; y < 32; ++y)
            ink = ink || plain.pixelAt(x, y) == platform::rgb(0, 0, 0);
    EXPECT_TRUE(ink);
    // Markers: start at the bottom left, end at the top right, inside the bar.
    EXPECT_NE(plain.pixelAt(84, 33), platform::rgb(192, 192, 192));
    EXPECT_NE(plain.pixelAt(235, 26), platform::rgb(192, 192, 192));

    // Ownership passes to the core so that the core's selection can select the icon; once
    // selected, the fill turns white.
    ScriptIcon *shown = icon.release();
    core.addIcon(shown, false);
    core.selection.setSelection(shown, true);
    ASSERT_TRUE(shown->getSelect());
    platform::Canvas chosen = painted(*shown);
    EXPECT_EQ(chosen.pixelAt(100, 35), platform::rgb(255, 255, 255));
}

// The box is black, and the script turns it blue 250 over 1000-2000 ms, which is pixels 80-160 on
// row 0. The ramp runs across 56 pixels from x 92 to 147, 12 inside each end, and from y 5 to 14.
// The pixel at 147 is the value colorAt gives for 1000 + 55 * 1000 / 56 ms, and the margin pixels
// around the ramp stay grey.
TEST_F(ScriptIconTest, AColourBarShowsTheRampInsideItsMargins) {
    box->setColor(platform::rgb(0, 0, 0));
    auto *color = addScript(new ColorScript(), 1000, 2000); // 80-160
    color->setTargetColor(platform::rgb(0, 0, 250));
    std::unique_ptr<ScriptIcon> icon(createScriptIcon(&core, color, 0));
    EXPECT_EQ(static_cast<ColorScriptIcon *>(icon.get())->rampStartColor(), platform::rgb(0, 0, 0));
    platform::Canvas canvas = painted(*icon);
    const uint32_t grey = platform::rgb(192, 192, 192);
    // From the target's colour at 12 pixels in to nearly the script's at 12 before the end.
    EXPECT_EQ(canvas.pixelAt(92, 5), color->colorAt(0, platform::rgb(0, 0, 250), 1000));
    EXPECT_EQ(canvas.pixelAt(92, 14), canvas.pixelAt(92, 5));
    EXPECT_EQ(canvas.pixelAt(147, 10),
              color->colorAt(0, platform::rgb(0, 0, 250), 1000 + 55 * 1000 / 56));
    EXPECT_NE(canvas.pixelAt(147, 10), canvas.pixelAt(92, 10));
    for (auto [x, y] : {std::pair{91, 10}, {148, 10}, {92, 4}, {92, 15}}) {
        SCOPED_TRACE(x * 100 + y);
        EXPECT_EQ(canvas.pixelAt(x, y), grey);
    }
    // The previous colour change's colour is where a later one starts; no label.
    auto *next = addScript(new ColorScript(), 3000, 3200); // 16 pixels wide: no ramp
    // 3000-3200 ms is 240 to 256 pixels, and 16 pixels leave no room inside two 12-pixel margins.
    // The ramp's start colour is the earlier change's blue rather than the box's black.
    next->setTargetColor(platform::rgb(250, 0, 0));
    std::unique_ptr<ScriptIcon> nextIcon(createScriptIcon(&core, next, 0));
    EXPECT_EQ(static_cast<ColorScriptIcon *>(nextIcon.get())->rampStartColor(),
              platform::rgb(0, 0, 250));
    platform::Canvas narrow = painted(*nextIcon);
    for (int32_t x = 241; x < 255; ++x)
        EXPECT_NE(narrow.pixelAt(x, 10), platform::rgb(250, 0, 0)) << x;
}

// addMenuItems returns nonzero when it adds items. The order is Properties, Triggering, a
// separator and Delete, with ids 23003 to 23005.
TEST_F(ScriptIconTest, TheMenuOffersPropertiesTriggeringAndDelete) {
    AttributeScript *script = addValue(AttributeKind::Rotation, 0, 1000);
    std::unique_ptr<ScriptIcon> icon(createScriptIcon(&core, script, 0));
    PlatformMenu menu;
    EXPECT_NE(icon->addMenuItems(menu), 0);
    const std::vector<PlatformMenu::Entry> &entries = menu.entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].text, "Properties");
    EXPECT_EQ(entries[0].id, 23003);
    EXPECT_EQ(entries[1].text, "Triggering");
    EXPECT_EQ(entries[1].id, 23004);
    EXPECT_EQ(entries[2].kind, PlatformMenu::Kind::Separator);
    EXPECT_EQ(entries[3].text, "Delete");
    EXPECT_EQ(entries[3].id, 23005);
}

// whileOpen changes the end time during the dialog. After OK, the bar's right edge is read from
// the new 2000 ms, which is 160 pixels.
TEST_F(ScriptIconTest, PropertiesNeedATargetAndRefreshTheBar) {
    AttributeScript *script = addValue(AttributeKind::Rotation, 0, 1000);
    std::unique_ptr<ScriptIcon> icon(createScriptIcon(&core, script, 0));
    // The dialog changes the times quietly; OK refreshes the bar from them.
    dialogs.whileOpen = [script] { script->setEndTime(2000); };
    EXPECT_EQ(icon->doCommand(&core, ScriptIcon::kPropertiesId), Icon::kCommandDone);
    ASSERT_EQ(dialogs.edited.size(), 1u);
    EXPECT_EQ(dialogs.edited[0], script);
    EXPECT_EQ(icon->getRect().right, 160);
    EXPECT_TRUE(messages->shown().empty());

    // Without a target the command still reports done, but it opens no dialog and shows one error
    // box instead.
    script->setTarget(nullptr);
    EXPECT_EQ(icon->doCommand(&core, ScriptIcon::kPropertiesId), Icon::kCommandDone);
    EXPECT_EQ(dialogs.edited.size(), 1u) << "no dialog without a target";
    ASSERT_EQ(messages->shown().size(), 1u);
    const platform::MessageRequest &box = messages->shown()[0];
    EXPECT_EQ(box.caption, "No Target Actor");
    EXPECT_EQ(box.icon, platform::MessageIcon::Error);
    EXPECT_EQ(box.text,
              "Please assign a target actor to this action before attempting to edit its "
              "properties.\n\nTo assign a target actor right click on the action and choose "
              "\"Triggering\", then click on the \"Change Target...\" button.");
}

// Both Rotation scripts are on one row, so the sequencer makes two icons. A command that rebuilds
// the rows returns kCommandIconGone, and the icon pointer is fetched again with iconOf after each
// rebuild because the old icon is gone.
TEST_F(ScriptIconTest, CommandsThatRebuildTheRowsEndTheIconSafely) {
    AttributeScript *script = addValue(AttributeKind::Rotation, 0, 1000);
    AttributeScript *other = addValue(AttributeKind::Rotation, 2000, 3000);
    showRows();
    ASSERT_EQ(core.getIcons()->size(), 2u);

    // Triggering: the dialog, then the rows are rebuilt; the icon is gone.
    ScriptIcon *icon = iconOf(script);
    ASSERT_NE(icon, nullptr);
    iconsMade = 0;
    // Triggering on an existing script passes isNew as false. The rebuild makes both icons anew,
    // so iconsMade goes from 0 to 2.
    EXPECT_EQ(icon->doCommand(&core, ScriptIcon::kTriggeringId), Icon::kCommandIconGone);
    EXPECT_EQ(dialogs.triggerings, 1);
    EXPECT_FALSE(dialogs.triggeringIsNew);
    EXPECT_EQ(iconsMade, 2);
    EXPECT_EQ(core.getIcons()->size(), 2u);
    // Without a dialog to show nothing is rebuilt.
    dialogs.triggeringShown = false;
    icon = iconOf(script);
    // A triggering dialog that reports it was not shown returns done, makes no icons and leaves
    // the same icon on the script.
    EXPECT_EQ(icon->doCommand(&core, ScriptIcon::kTriggeringId), Icon::kCommandDone);
    EXPECT_EQ(iconsMade, 2);
    EXPECT_EQ(iconOf(script), icon);

    // Properties whose dialog rebuilds the rows while it is open.
    dialogs.whileOpen = [this] { sequencer->refreshActions(true, nullptr); };
    // A rebuild during the properties dialog also reports the icon gone, so the caller does not
    // use it after the command.
    EXPECT_EQ(icon->doCommand(&core, ScriptIcon::kPropertiesId), Icon::kCommandIconGone);
    dialogs.whileOpen = nullptr;

    // Delete goes to the sequencer, which deletes the script and rebuilds.
    SequencerWindow::setActionDeleter(deleteChosen);
    scriptToDelete = other;
    deleteOwner = box;
    icon = iconOf(other);
    // The deleter removes other and rebuilds, leaving the one icon of script.
    EXPECT_EQ(icon->doCommand(&core, ScriptIcon::kDeleteId), Icon::kCommandIconGone);
    EXPECT_EQ(core.getIcons()->size(), 1u);
    EXPECT_NE(iconOf(script), nullptr);
    // Without a deleter nothing happens.
    SequencerWindow::setActionDeleter(nullptr);
    icon = iconOf(script);
    // With no deleter installed, delete reports done and changes nothing.
    EXPECT_EQ(icon->doCommand(&core, ScriptIcon::kDeleteId), Icon::kCommandDone);
    EXPECT_EQ(core.getIcons()->size(), 1u);
}

TEST_F(ScriptIconTest, ScriptsWithoutTriggeringAreRefused) {
    BareScript script;
    // The icon is built straight on the bare script. Its triggering command shows an information
    // box and calls no dialog.
    ValueScriptIcon icon(&core, &script, 0);
    EXPECT_EQ(icon.doCommand(&core, ScriptIcon::kTriggeringId), Icon::kCommandDone);
    EXPECT_EQ(dialogs.triggerings, 0);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].text, "You can not edit the triggering details of this effect");
    EXPECT_EQ(messages->shown()[0].caption, "Triggering details");
    EXPECT_EQ(messages->shown()[0].icon, platform::MessageIcon::Information);
}

TEST_F(ScriptIconTest, EditScriptUsesTheNewestIconOrATemporaryOne) {
    AttributeScript *script = addValue(AttributeKind::FontHeight, 0, 1000);
    // No icon shows the script: a temporary one edits it and goes.
    EXPECT_TRUE(editScript(nullptr, script, true));
    EXPECT_EQ(dialogs.edited.size(), 1u);
    EXPECT_EQ(script->getObserverCount(), 0u);
    dialogs.answer = false;
    EXPECT_FALSE(editScript(nullptr, script, false));

    // Shown by two icons: the newest is found.
    std::unique_ptr<ScriptIcon> older(createScriptIcon(&core, script, 0));
    std::unique_ptr<ScriptIcon> newer(createScriptIcon(&core, script, 1));
    EXPECT_EQ(iconOf(script), newer.get());
    dialogs.answer = true;
    // The newest existing icon runs the dialog, so the two icons remain the script's only
    // observers.
    EXPECT_TRUE(editScript(nullptr, script, false));
    EXPECT_EQ(script->getObserverCount(), 2u);

    // A script that goes away during its temporary icon's dialog is let go.
    older.reset();
    newer.reset();
    // The script is removed and destroyed inside its temporary icon's dialog, and editScript still
    // returns the dialog's true answer.
    dialogs.whileOpen = [this, script] {
        box->findTriggerOf(script)->removeScript(script);
        script->destroy();
    };
    EXPECT_TRUE(editScript(nullptr, script, false));
}

// The expected bytes are the IconObserver record, then the int32 values 3 and 16, then the script
// object, all written to a fresh stream with the same settings. The icon's own write must match
// them exactly.
TEST_F(ScriptIconTest, TheRecordHoldsTheClassWideValuesAndTheScript) {
    AttributeScript *script = addValue(AttributeKind::Rotation, 0, 1000);
    std::unique_ptr<ScriptIcon> icon(createScriptIcon(&core, script, 0));
    auto bytesOf = [](const std::function<void(ObjOutputStream &)> &write) {
        auto *memory = new MemoryOutputStream;
        ObjOutputStream out(memory, 3261, 96);
        write(out);
        return memory->bytes();
    };
    const std::vector<uint8_t> expected = bytesOf([&](ObjOutputStream &out) {
        icon->IconObserver::write(out);
        out << int32_t(3) << int32_t(16);
        out.writeObject(script);
    });
    EXPECT_EQ(bytesOf([&](ObjOutputStream &out) { icon->write(out); }), expected);
    // The rotation icon's id is the base 20800 plus 6.
    EXPECT_EQ(icon->getClassId(), 20800 + 6);
    EXPECT_EQ(ScriptIcon::classId, 20800);
}

} // namespace
} // namespace studio_test

namespace studio_test {
namespace {

// The mouse as the user drags: the roduz tracks the bar and commits on release.
TEST_F(ScriptIconTest, TheMouseMovesABarSidewaysAndItsGripResizesIt) {
    // 2000-3000 ms on row 1 is 160-240 across and 20-40 down.
    AttributeScript *script = addValue(AttributeKind::Rotation, 2000, 3000); // 160-240, row 1
    ScriptIcon *icon = createScriptIcon(&core, script, 1);
    core.addIcon(icon, false);
    // Presses at from, moves halfway and 7 pixels down, moves to to and releases there, so the
    // commit uses the final point.
    auto drag = [this](platform::Point from, platform::Point to) {
        platform::MouseEvent event;
        event.point = from;
        core.leftButtonDown(event);
        event.point = {(from.x + to.x) / 2, from.y + 7};
        core.mouseMove(event);
        event.point = to;
        core.mouseMove(event);
        core.leftButtonUp(event);
    };
    // Pressed in the middle and dragged right and down: it moves only sideways.
    drag({200, 30}, {240, 75});
    // From 200 to 240 is 40 pixels, or 500 ms, giving 2500-3500 and the rect 200-280; the 45
    // pixels downward leave the bar on row 1.
    EXPECT_EQ(script->getStartTime(), 2500);
    EXPECT_EQ(script->getEndTime(), 3500);
    EXPECT_EQ(icon->getRect(), (platform::Rect{200, 20, 280, 40}));
    // The right grip: the start stays.
    drag({279, 30}, {319, 30});
    // Pressing at 279, the bar's last pixel, takes the right grip: 40 pixels add 500 ms to the end
    // only, so it goes from 3500 to 4000.
    EXPECT_EQ(script->getStartTime(), 2500);
    EXPECT_EQ(script->getEndTime(), 4000);
    EXPECT_EQ(icon->getRect(), (platform::Rect{200, 20, 320, 40}));
}

} // namespace
} // namespace studio_test
