// The sequencer's time line without windows: the script view's core (extent, second lines,
// scrolling, the time box, the background menu), the time scale's ruler and marker drag, and
// the action list's rows.

#include "../didavude/RecordingWindowServices.h"
#include "../studio/StudioTestSupport.h"

#include "didavude/Icon.h"
#include "document/actions/ActionScript.h"
#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/elements/RectangleActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "menu/PlatformMenu.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "sequencer/ScriptList.h"
#include "sequencer/ScriptViewRoduzCore.h"
#include "sequencer/SequencerPaneView.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/TimeLine.h"
#include "sequencer/TimeScale.h"
#include "stage/StagePrompts.h"
#include "studio/StudioProductionManager.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

namespace studio_test {
namespace {

using document_test::effectActorsIn;

// Answers the time box from a script: a text is typed and confirmed, nothing cancels.
class ScriptedPrompts : public StagePrompts {
public:
    // Every call is recorded (caption, prompt, the text offered and the length limit) before any
    // answer is consulted, so a test can count asks even when it cancels. An empty queue or a
    // std::nullopt entry returns false and leaves text as offered; otherwise the front answer
    // replaces text and is consumed, so three queued answers serve three successive asks in order.
    bool inputString(HvRoduzCore *, const std::string &caption, const std::string &prompt,
                     std::string &text, size_t maxLength) override {
        captions.push_back(caption);
        prompts.push_back(prompt);
        shownTexts.push_back(text);
        lengths.push_back(maxLength);
        if (answers.empty())
            return false;
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        if (!answer)
            return false;
        text = *answer;
        return true;
    }
    // One entry per ask, front first; std::nullopt answers that ask with a cancel.
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> captions, prompts, shownTexts;
    std::vector<size_t> lengths;
};

// Stands in for the ruler's window: counts repaints and immediate updates, tracks mouse capture
// and keeps the last cursor the time scale set. size is the client the scale paints into and maps
// mouse positions against.
class TimeScaleWindow : public TimeScaleHost {
public:
    platform::Size clientSize() const override { return size; }
    void repaint() override { ++repaints; }
    void updateNow() override { ++updates; }
    void captureMouse() override { captured = true; }
    void releaseMouse() override { captured = false; }
    void setCursor(const platform::CursorSpec &c) override { cursor = c; }
    platform::Size size{400, 20};
    int repaints = 0;
    int updates = 0;
    bool captured = false;
    platform::CursorSpec cursor;
};

// The script list reads its vertical scroll through scriptViewScrollY, so setting scrollY moves
// every rowTop without a real window.
class ScriptListWindow : public ScriptListHost {
public:
    void repaint() override { ++repaints; }
    int32_t scriptViewScrollY() const override { return scrollY; }
    int repaints = 0;
    int32_t scrollY = 0;
};

// What the sequencer was asked to add from the background menu.
struct AddedScript {
    int32_t id = 0;
    TriggerEvent event = TriggerEvent::StartOfScene;
    int32_t ms = -2;
};
// Written only by recordAdd; the menu test resets it to these defaults before its command, so a
// value left from an earlier call cannot satisfy the checks.
AddedScript lastAdded;

// Installed with setScriptAdder: keeps the id, event and time the script view forwards and reports
// success without adding a script.
bool recordAdd(SequencerWindow &, int32_t id, TriggerEvent event, int32_t ms) {
    lastAdded = {id, event, ms};
    return true;
}

// An icon over the top rows that counts its double clicks.
class CountingIcon : public Icon {
public:
    // Its rectangle covers x 0 to 400 and y 0 to 40, so double clicks at y 15 and at y 16 both
    // land on it; whether it gets one depends only on the view's top band.
    explicit CountingIcon(HvRoduzCore *core) : Icon(core, platform::Rect{0, 0, 400, 40}, nullptr) {}
    void doubleClick(HvRoduzCore *) override { ++doubleClicks; }
    int doubleClicks = 0;
};

// A new-action menu filler with two entries, ids 23001 and 23002, so the background menu test can
// count them and send 23002 back.
void twoEntries(PlatformMenu &menu) {
    menu.append("&Move", 23001);
    menu.append("&Resize", 23002);
}

class ScriptViewTest : public StudioFixture {
protected:
    // The current scene is set to 5000 ms, which the tests rely on: 400 pixels of extent and the
    // range 0 to 5000 in the time box's message. The core paints through recording services with a
    // 400 by 100 client, and prompts answer the time box.
    ScriptViewTest() {
        scene = manager().getCurrentScene();
        scene->setDuration(5000);
        core.setWindowServices(&services);
        services.scroller = true;
        services.client = {400, 100};
        setStagePrompts(&prompts);
    }
    // Clears every static hook the tests install, so no later test sees services, prompts or
    // callbacks owned by this destroyed fixture.
    ~ScriptViewTest() override {
        core.setWindowServices(nullptr);
        setStagePrompts(nullptr);
        SequencerWindow::setNewActionMenuFiller(nullptr);
        SequencerWindow::setScriptAdder(nullptr);
    }
    StudioProductionManager &manager() { return app->productionManager(); }
    // The script view painted with its left edge at logical x = left.
    platform::Canvas paintedView(int32_t left) {
        services.deviceOffset = {left, 0};
        platform::Canvas canvas(400, 100);
        canvas.setOrigin({-left, 0});
        core.paintAll(canvas, false, platform::Rect{left, 0, left + 400, 100});
        return canvas;
    }
    // The canvas takes the host's current size, so a test that changes ruler.size gets a matching
    // canvas.
    platform::Canvas paintedRuler() {
        platform::Canvas canvas(ruler.size.cx, ruler.size.cy);
        scale.paint(canvas, ruler.size);
        return canvas;
    }
    // Only the point is set; every other field of the event keeps its default.
    platform::MouseEvent at(int32_t x, int32_t y) {
        platform::MouseEvent event;
        event.point = {x, y};
        return event;
    }

    Scene *scene = nullptr;
    RecordingWindowServices services;
    ScriptViewRoduzCore core;
    ScriptedPrompts prompts;
    TimeScaleWindow ruler;
    TimeScale scale{&ruler};
};

TEST_F(ScriptViewTest, TimeAndPixelsMapByIntegerDivision) {
    EXPECT_EQ(timeToX(5000), 400);
    EXPECT_EQ(timeToX(12), 0);
    EXPECT_EQ(ScriptViewRoduzCore::xToTime(400), 5000);
    EXPECT_EQ(ScriptViewRoduzCore::xToTime(239), 2987);
    EXPECT_EQ(ScriptViewRoduzCore::xToTime(-1), -12);
    EXPECT_EQ(core.getClassId(), 21020);
    EXPECT_EQ(core.getBackgroundColor(), platform::rgb(180, 180, 200));
    EXPECT_TRUE(core.scrollable);
}

// Left 239 is 2987 ms, so the first line is 3000 ms at logical 240, canvas column 1. Left 240 is
// exactly 3000 ms and left 80 exactly 1000 ms: a second at the edge gets no line, so the first is
// the next one, 4000 and 2000. Each line is a light column with a dark one at its left and repeats
// 80 pixels on.
TEST_F(ScriptViewTest, FirstSecondLineIsTheNextWholeSecondRightOfTheLeftEdge) {
    struct Case {
        int32_t left;
        int32_t firstMs;
    } cases[] = {{0, 1000}, {239, 3000}, {240, 4000}, {80, 2000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.left);
        platform::Canvas canvas = paintedView(c.left);
        // Canvas column of the first line: its logical x minus the left edge.
        const int32_t x = timeToX(c.firstMs) - c.left;
        EXPECT_EQ(canvas.pixelAt(x, 50), secondLineLight);
        EXPECT_EQ(canvas.pixelAt(x - 1, 50), secondLineDark);
        EXPECT_EQ(canvas.pixelAt(x + 80, 50), secondLineLight);
        // Nothing at the second before (left of or at the edge) nor between seconds.
        const int32_t before = timeToX(c.firstMs - 1000) - c.left;
        // Left 239 puts the second before (2000 ms, logical 160) at column -79, off the canvas, so
        // that check is skipped; left 0 checks column 0, time 0, where no line is drawn.
        if (before >= 0) {
            EXPECT_EQ(canvas.pixelAt(before, 50), timeLineBackground);
        }
        EXPECT_EQ(canvas.pixelAt(x + 40, 50), timeLineBackground);
    }
}

// With 2500 ms the lines at 1000 and 2000 ms (x 80 and 160) are drawn and none at 3000 ms (x 240),
// though the 400-pixel client reaches past the scene's end.
TEST_F(ScriptViewTest, SecondLinesStopAtTheSceneEnd) {
    scene->setDuration(2500);
    platform::Canvas canvas = paintedView(0);
    EXPECT_EQ(canvas.pixelAt(160, 10), secondLineLight);
    EXPECT_EQ(canvas.pixelAt(240, 10), timeLineBackground);
}

// With no icons the extent is the scene's 400 pixels by 20. An icon whose right edge is 760 and
// bottom 60 only raises the height to 60, and computeIconBounds reports the same rectangle. The
// last check has sceneLength follow getDuration(true) even when the duration is set to the largest
// int32.
TEST_F(ScriptViewTest, ExtentSpansTheSceneAndTheRows) {
    EXPECT_EQ(core.getExtent(), (platform::Size{400, 20}));
    core.addIcon(new Icon(&core, platform::Rect{700, 40, 760, 60}, nullptr), false);
    // Icons beyond the scene's end do not widen it; rows below deepen it.
    EXPECT_EQ(core.getExtent(), (platform::Size{400, 60}));
    platform::Rect bounds{};
    core.computeIconBounds(bounds);
    EXPECT_EQ(bounds, (platform::Rect{0, 0, 400, 60}));
    scene->setDuration(0x7FFFFFFF);
    EXPECT_EQ(ScriptViewRoduzCore::sceneLength(), scene->getDuration(true));
}

// Without a current scene the extent falls to 200 by 10, sceneLength is a nominal 10000 ms, and no
// column of the view gets a second line.
TEST_F(ScriptViewTest, WithoutASceneTheViewIsSmallAndUnlined) {
    manager().setCurrentScene(nullptr, nullptr);
    ASSERT_EQ(manager().getCurrentScene(), nullptr);
    EXPECT_EQ(core.getExtent(), (platform::Size{200, 10}));
    EXPECT_EQ(ScriptViewRoduzCore::sceneLength(), 10000);
    platform::Canvas canvas = paintedView(0);
    for (int32_t x = 0; x < 400; ++x)
        ASSERT_EQ(canvas.pixelAt(x, 50), timeLineBackground) << x;
    // The ruler has its tick at 0 (one pixel left of the client) labelled 0, nothing more.
    platform::Canvas rulerCanvas = paintedRuler();
    // The label is looked for in rows 1 to 9, columns 1 to 5; (19, 19) is where a scene's first
    // short tick would start and stays background.
    bool label = false;
    for (int32_t y = 1; y < 10; ++y)
        for (int32_t x = 1; x < 6; ++x)
            label = label || rulerCanvas.pixelAt(x, y) != timeLineBackground;
    EXPECT_TRUE(label);
    EXPECT_EQ(rulerCanvas.pixelAt(19, 19), timeLineBackground);
}

// 3000 ms is x 240 at 80 pixels a second, so scrolling keeps both the time and the matching
// originX and invalidates the view.
TEST_F(ScriptViewTest, ScrollingToATimeKeepsTheOriginAndStreamsIt) {
    core.scrollToTime(3000);
    EXPECT_EQ(core.getLeftEdgeTime(), 3000);
    EXPECT_EQ(core.getOriginX(), 240);
    EXPECT_GT(services.invalidAllCount, 0);

    // The stream form: the roduz's own, then originX and leftEdgeTime.
    auto bytesOf = [](const std::function<void(ObjOutputStream &)> &write) {
        // Both streams are made with the same arguments, so the comparison sees only what each
        // write puts into them; the bytes are read after write returns.
        auto *memory = new MemoryOutputStream;
        ObjOutputStream out(memory, 3261, 96);
        write(out);
        return memory->bytes();
    };
    // A bare HvRoduzCore writes the roduz's own part; the script view's stream must be exactly
    // that followed by 240 and 3000.
    HvRoduzCore plain;
    const std::vector<uint8_t> expected = bytesOf([&](ObjOutputStream &out) {
        plain.write(out);
        out << int32_t(240) << int32_t(3000);
    });
    EXPECT_EQ(bytesOf([&](ObjOutputStream &out) { core.write(out); }), expected);
}

// Three asks for one double click: "abc" is refused and asked again with no message recorded,
// "6000" is past the 5000 ms scene and shows the one range message, "4321" is taken. The box shows
// the current time 1200 and allows 8 characters.
TEST_F(ScriptViewTest, DoubleClickInTheTopBandAsksForTheTime) {
    manager().setCurrentTime(1200);
    // Over a script icon too.
    auto *icon = new CountingIcon(&core);
    core.addIcon(icon, false);
    prompts.answers = {std::string("abc"), std::string("6000"), std::string("4321")};
    core.leftButtonDoubleClick(at(10, 15));
    ASSERT_EQ(prompts.captions.size(), 3u);
    EXPECT_EQ(prompts.captions[0], "Set current time");
    EXPECT_EQ(prompts.prompts[0], "Enter time in milliseconds:");
    EXPECT_EQ(prompts.shownTexts[0], "1200");
    EXPECT_EQ(prompts.lengths[0], 8u);
    // Beyond the scene's 5000 ms: refused with the range, asked again.
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].text, "Value is not in the range 0 to 5000.");
    EXPECT_EQ(manager().getCurrentTime(), 4321);

    // Cancel changes nothing; below the band the roduz handles the click.
    prompts.answers = {std::nullopt};
    core.leftButtonDoubleClick(at(10, 15));
    EXPECT_EQ(prompts.captions.size(), 4u);
    EXPECT_EQ(manager().getCurrentTime(), 4321);
    EXPECT_EQ(icon->doubleClicks, 0);
    core.leftButtonDoubleClick(at(10, 16));
    EXPECT_EQ(prompts.captions.size(), 4u);
    EXPECT_EQ(icon->doubleClicks, 1);
}

// A time typed into the box shows the stage as it is at that time, also before the current
// time: the scene is played again from its start, as the time scale and the stepping commands
// do, for playing only moves forward.
TEST_F(ScriptViewTest, ATypedTimeShowsTheSceneAsPlayedToThatTime) {
    // The box is hidden at 1000 ms by a show/hide on Start of Scene, so it is hidden at 3000;
    // typing 500, earlier than now, must show it again, and 2000 must hide it again.
    auto *box = new RectangleActor(platform::rgb(200, 0, 0), 10, 10, 40, 30);
    scene->addActor(box, nullptr);
    box->addShowHide(1000, false, TriggerEvent::StartOfScene);
    manager().refreshScene();
    manager().setCurrentTime(3000);
    ASSERT_EQ(box->getCurrentAttribute(AttributeKind::Shown), 0) << "hidden at 1000";

    prompts.answers = {std::string("500")};
    core.leftButtonDoubleClick(at(10, 15));
    EXPECT_EQ(manager().getCurrentTime(), 500);
    EXPECT_NE(box->getCurrentAttribute(AttributeKind::Shown), 0) << "not yet hidden at 500";
    prompts.answers = {std::string("2000")};
    core.leftButtonDoubleClick(at(10, 15));
    EXPECT_EQ(box->getCurrentAttribute(AttributeKind::Shown), 0);
}

// Without a sequencer addMenuItems adds nothing and returns 0. With one, the click at x 400 is
// 5000 ms; doCommand at the same point forwards the entry's id, that time and the sequencer's
// selected trigger to the adder. The sequencer is local, so it is unset before it goes.
TEST_F(ScriptViewTest, BackgroundMenuAddsTheChosenScriptAtTheClickedTime) {
    PlatformMenu empty;
    EXPECT_EQ(core.addMenuItems(empty, 0, 0), 0);
    EXPECT_TRUE(empty.empty());

    SequencerWindow sequencer;
    core.setSequencer(&sequencer);
    SequencerWindow::setNewActionMenuFiller(twoEntries);
    SequencerWindow::setScriptAdder(recordAdd);
    PlatformMenu menu;
    EXPECT_NE(core.addMenuItems(menu, 400, 30), 0);
    EXPECT_EQ(menu.entries().size(), 2u);
    lastAdded = {};
    core.doCommand(23002, 400, 30);
    EXPECT_EQ(lastAdded.id, 23002);
    EXPECT_EQ(lastAdded.ms, 5000);
    EXPECT_EQ(lastAdded.event, sequencer.selectedTrigger());
    core.setSequencer(nullptr);
}

// The tick for time t stands one pixel left of timeToX(t - origin). At origin 0, 250 ms is x 19 (4
// px), 500 ms x 39 (6 px), 1000 ms x 79 (full, labelled), 1500 ms x 119. At origin 500, 1000 ms is
// x 39. At origin -1250, -1000 ms is x 19, full but unlabelled, 0 ms is x 99, labelled, and -500
// ms is x 59.
TEST_F(ScriptViewTest, RulerTicksLabelsAndMarker) {
    ruler.size = {400, 20};
    manager().setCurrentTime(2000);
    struct Case {
        int32_t origin;
        int32_t x;      // a tick's x
        int32_t length; // its length, pixels
        bool labelled;
    } cases[] = {
        {0, 19, 4, false},   {0, 39, 6, false},      {0, 79, 20, true},     {0, 119, 6, false},
        {500, 39, 20, true}, {-1250, 19, 20, false}, {-1250, 99, 20, true}, {-1250, 59, 6, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.origin << " x " << c.x);
        scale.setOrigin(c.origin);
        platform::Canvas canvas = paintedRuler();
        // A tick runs from the bottom edge (just outside the client) up by its length, its end
        // point not drawn.
        for (int32_t i = 1; i < c.length; ++i)
            EXPECT_EQ(canvas.pixelAt(c.x, 20 - i), rulerPen) << i;
        // Only short ticks have their undrawn end checked; the label search covers rows 1 to 9
        // from two to six columns right of the tick.
        if (c.length < 20) {
            EXPECT_EQ(canvas.pixelAt(c.x, 20 - c.length), timeLineBackground);
        }
        bool label = false;
        for (int32_t y = 1; y < 10; ++y)
            for (int32_t x = c.x + 2; x < c.x + 7; ++x)
                label = label || canvas.pixelAt(x, y) != timeLineBackground;
        EXPECT_EQ(label, c.labelled);
    }
    // The marker's pole stands at the current time.
    scale.setOrigin(0);
    platform::Canvas canvas = paintedRuler();
    // At origin 0 the current 2000 ms is x 160, where the pole is red; five pixels left it is not.
    EXPECT_EQ(canvas.pixelAt(160, 12), platform::rgb(200, 0, 0));
    EXPECT_NE(canvas.pixelAt(155, 12), platform::rgb(200, 0, 0));
}

// The marker at 1000 ms is x 80. Within two pixels of it (78 to 82) the cursor offers a grab;
// further right it is size-right, further left size-left, down to x 0. Hovering never changes the
// time.
TEST_F(ScriptViewTest, CursorOffersToGrabTheMarkerNearTheCurrentTime) {
    manager().setCurrentTime(1000);
    struct Case {
        int32_t x;
        int32_t cursor;
    } cases[] = {{80, platform::kCursorGrab},      {82, platform::kCursorGrab},
                 {83, platform::kCursorSizeRight}, {78, platform::kCursorGrab},
                 {77, platform::kCursorSizeLeft},  {0, platform::kCursorSizeLeft}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        scale.mouseMove({c.x, 5});
        EXPECT_EQ(ruler.cursor, platform::CursorSpec::program(c.cursor));
    }
    EXPECT_EQ(manager().getCurrentTime(), 1000);
}

// At origin 1000 a press at x 80 captures the mouse, starts a drag and sets the time to 1000 +
// 1000 = 2000. At x 450, past the 400-pixel ruler, the time is the right edge's 1000 + 5000 =
// 6000, which the 5000 ms scene cuts to 5000 until it is lengthened to 10000.
TEST_F(ScriptViewTest, DraggingTheMarkerSetsTheTimeWithinTheRulerAndTheScene) {
    scale.setOrigin(1000);
    scale.leftButtonDown({80, 5});
    EXPECT_TRUE(ruler.captured);
    EXPECT_TRUE(scale.isDragging());
    EXPECT_EQ(manager().getCurrentTime(), 2000);
    // Past the right edge: the edge's time.
    scale.mouseMove({450, 5});
    EXPECT_EQ(manager().getCurrentTime(), 6000 > 5000 ? 5000 : 6000);
    scene->setDuration(10000);
    scale.mouseMove({450, 5});
    EXPECT_EQ(manager().getCurrentTime(), 6000);
    EXPECT_GT(ruler.updates, 0);
    EXPECT_EQ(ruler.cursor, platform::CursorSpec::program(platform::kCursorGrab));
    // Left of the ruler the origin creeps back a millisecond per move.
    scale.mouseMove({0, 5});
    // A move to x 0 takes the origin back by one millisecond, to 999, and the time follows it; at
    // origin 0 it goes no lower, and x -30 gives time 0.
    EXPECT_EQ(scale.getOrigin(), 999);
    EXPECT_EQ(manager().getCurrentTime(), 999);
    scale.setOrigin(0);
    scale.mouseMove({-30, 5});
    EXPECT_EQ(scale.getOrigin(), 0);
    EXPECT_EQ(manager().getCurrentTime(), 0);
    scale.leftButtonUp({-30, 5});
    EXPECT_FALSE(ruler.captured);
    EXPECT_FALSE(scale.isDragging());
    // Moves after the release only change the cursor.
    scale.mouseMove({300, 5});
    EXPECT_EQ(manager().getCurrentTime(), 0);
}

// rowTop is 3 + 20 × row - scrollY: with scrollY 40 row 0 starts at -37 and row 2 at 3. The rows
// are the trigger's own groups, the same list the sequencer hands out.
TEST_F(ScriptViewTest, ActionListRowsFollowTheRebuildAndTheScroll) {
    auto *box = new RectangleActor(0xFF0000, 12, 34, 56, 78);
    box->setName("box");
    scene->addActor(box, scene->getMainLayer());
    auto *targeted = new ActionScript(1);
    targeted->setTarget(box);
    targeted->setStartTime(0);
    targeted->setEndTime(100);
    box->addScript(TriggerEvent::StartOfScene, targeted);
    ScriptTrigger *trigger = box->findTrigger(TriggerEvent::StartOfScene);
    ASSERT_NE(trigger, nullptr);

    SequencerWindow sequencer;
    ScriptListWindow listWindow;
    ScriptList &list = sequencer.getScriptList();
    list.setHost(&listWindow);
    manager().setCurrentElement(box);
    sequencer.refreshActions(true, nullptr);
    EXPECT_EQ(list.getRows(), trigger->getGroups());
    EXPECT_EQ(list.getRows(), sequencer.getActionList());
    EXPECT_GT(listWindow.repaints, 0);

    listWindow.scrollY = 40;
    EXPECT_EQ(list.rowTop(0), -37);
    EXPECT_EQ(list.rowTop(2), 3);
    listWindow.scrollY = 0;

    // A row with a target: the box filled with the scene's background.
    scene->setBackgroundColor(platform::rgb(0, 128, 0));
    ScriptGroup *group = list.getRows().at(0);
    ASSERT_EQ(group->getTarget(), box);
    platform::Canvas canvas(150, 60);
    list.paint(canvas);
    // The target box is sampled at column 64, two rows below the first row's top of 3, where a
    // targeted row shows the scene's background.
    EXPECT_EQ(canvas.pixelAt(64, 3 + 2), platform::rgb(0, 128, 0));
    // Without a target: the no-target sign instead.
    group->setTarget(nullptr);
    platform::Canvas bare(150, 60);
    list.paint(bare);
    EXPECT_NE(bare.pixelAt(64, 3 + 2), platform::rgb(0, 128, 0));
    // The no-target sign is looked for as a grey pixel in columns 62 to 77, rows 4 to 19.
    bool sign = false;
    for (int32_t y = 4; y < 20; ++y)
        for (int32_t x = 62; x < 78; ++x)
            sign = sign || bare.pixelAt(x, y) == platform::rgb(128, 128, 128);
    EXPECT_TRUE(sign);
    list.setHost(nullptr);
    manager().setCurrentElement(nullptr);
}

// An opened design's effect actor shows itself in its Effect row's "Applied to" box, as it did
// before saving, not the no-target sign: a design wrapped and saved here, the shipped effects
// sample and the tutorial design.
TEST_F(ScriptViewTest, EffectRowOfAnOpenedDesignShowsTheEffectActorAsItsTarget) {
    // The box is wrapped in an effect actor and saved to a temporary file; that file, the examples
    // directory's effects design and, where its macro is defined, the tutorial design are each
    // opened in turn, and every effect actor in every scene is checked.
    auto *box = new RectangleActor(0xFF0000, 12, 34, 56, 78);
    scene->addActor(box, scene->getMainLayer());
    ASSERT_NE(EffectActor::wrap(box), nullptr);
    const std::string wrapped = folder.file("wrapped.kvd");
    manager().setFilePath(wrapped);
    ASSERT_TRUE(manager().save(false));
    std::vector<std::string> designs = {wrapped, std::string(KIVO_EXAMPLES_DIR) + "/effects.kvd"};
#ifdef KIVO_TUTORIAL_DESIGN_BASE
    designs.push_back(std::string(KIVO_TUTORIAL_DESIGN_BASE) + ".kvd");
#endif
    SequencerWindow sequencer;
    ScriptListWindow listWindow;
    ScriptList &list = sequencer.getScriptList();
    list.setHost(&listWindow);
    for (const std::string &design : designs) {
        SCOPED_TRACE(design);
        manager().setFilePath(design);
        manager().open();
        ASSERT_NE(manager().getProduction(), nullptr);
        size_t wrappers = 0;
        for (Scene *each : manager().getProduction()->getScenes()) {
            manager().setCurrentScene(each, nullptr);
            for (EffectActor *wrapper : effectActorsIn(each)) {
                ++wrappers;
                manager().setCurrentElement(wrapper);
                sequencer.refreshActions(true, nullptr);
                // The Effect row is found by its kind, EffectScript::kKind, not by position; null
                // rows are skipped.
                const std::vector<ScriptGroup *> rows = list.getRows();
                const auto effectRow =
                    std::find_if(rows.begin(), rows.end(), [](const ScriptGroup *row) {
                        return row && row->getKind() == EffectScript::kKind;
                    });
                ASSERT_NE(effectRow, rows.end());
                EXPECT_EQ((*effectRow)->getTarget(), wrapper);
                // The box as painted, against the same row painted without a target.
                const int32_t top = list.rowTop(size_t(effectRow - rows.begin()));
                platform::Canvas shown(ScriptList::kWidth, top + 20);
                list.paint(shown);
                // The target is put back after the bare painting so the opened design is left as
                // it was while the loop goes on.
                Actor *target = (*effectRow)->getTarget();
                (*effectRow)->setTarget(nullptr);
                platform::Canvas sign(ScriptList::kWidth, top + 20);
                list.paint(sign);
                (*effectRow)->setTarget(target);
                bool differs = false;
                for (int32_t y = top + ScriptList::kTargetBox.top;
                     y < top + ScriptList::kTargetBox.bottom; ++y)
                    for (int32_t x = ScriptList::kTargetBox.left; x < ScriptList::kTargetBox.right;
                         ++x)
                        differs = differs || shown.pixelAt(x, y) != sign.pixelAt(x, y);
                EXPECT_TRUE(differs) << "the box shows the no-target sign";
            }
        }
        // Each design must hold at least one effect actor, so a design without any cannot pass
        // unchecked; no message may have been shown while opening them.
        EXPECT_GT(wrappers, 0u);
    }
    list.setHost(nullptr);
    manager().setCurrentElement(nullptr);
    EXPECT_TRUE(messages->shown().empty());
}

// Names are design text, a byte a character: bytes that would continue a character in UTF-8
// ("\xE9\xA9" is "e acute, copyright sign") are whole characters and are kept up to the limit.
TEST_F(ScriptViewTest, LongNamesAreCutAtTheLimitCountingEachByteAsACharacter) {
    // The limit is 299 bytes: 297 letters and the next two bytes are kept, the rest cut. 400
    // letters come back as 299; a short name is unchanged.
    EXPECT_EQ(ScriptList::shownName(std::string(297, 'a') + "\xE9\xA9\xBDtail"),
              std::string(297, 'a') + "\xE9\xA9");
    EXPECT_EQ(ScriptList::shownName(std::string(400, 'b')), std::string(299, 'b'));
    EXPECT_EQ(ScriptList::shownName("Scene Link"), "Scene Link");
}

} // namespace
} // namespace studio_test
