// The studio as a user meets it: kivo on the sample design, on an X server of its own; the stage
// shows each shape in its colour at its place, and the mouse selects and moves the actors.

#include "studio/kivoWindow.h"
#include "../../document/DocumentTestSupport.h"
#include "didavude/HvRoduzCore.h"
#include "didavude/Icon.h"
#include "didavude/undo/ChangeManager.h"
#include "didavude/window/HvOwlRoduz.h"

#include "document/banners/BannerActor.h"
#include "document/effects/EffectActor.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/production/StudioProductInfo.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/shapes/PolygonActor.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "model/ColorChooser.h"
#include "model/SubjectChangedFlag.h"
#include "platform/Color.h"
#include "platform/gui/Application.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/DesktopLauncher.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/InputDialog.h"
#include "platform/gui/MainFrame.h"
#include "platform/gui/OwnerDrawnCombo.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"
#include "sequencer/LedBitmap.h"
#include "sequencer/SelectTargetForm.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/TLedWindow.h"
#include "sequencer/TimeLine.h"
#include "sequencer/TimeScale.h"
#include "sequencer/window/ScriptView.h"
#include "sequencer/window/SelectTargetDialog.h"
#include "sequencer/window/SequencerPane.h"
#include "stage/ActorIcon.h"
#include "stage/MenuActorIcon.h"
#include "stage/PolygonNodeIcon.h"
#include "stage/SceneStateIcon.h"
#include "stage/StageDesignManagerRoduzCore.h"
#include "stage/StageRoduzCore.h"
#include "studio/BannerWizardDialog.h"
#include "studio/CommandIds.h"
#include "studio/HvMessageBox.h"
#include "studio/ImageDetailsDlg.h"
#include "studio/MenuWizardDialog.h"
#include "studio/NewWizardDialog.h"
#include "studio/PlayerPublisher.h"
#include "studio/ProductionPropertiesDlg.h"
#include "studio/RecentFileList.h"
#include "studio/SDIDecFrame.h"
#include "studio/SceneDetailsForm.h"
#include "studio/SceneManager.h"
#include "studio/SceneManagerPane.h"
#include "studio/StartDialog.h"
#include "studio/StudioProductionManager.h"
#include "studio/StudioSettings.h"
#include "studio/StudioWindows.h"
#include "studio/TransitionDialog.h"
#include "studio/kivoApp.h"

#include "../../exporter/SwfReader.h"
#include "../../gui/DialogInput.h"

#include "../../gui/ToolkitChecks.h"
#include "StudioWindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>

using gui_test::clickControl;
using gui_test::retype;
using studio_window_test::actorCount;
using studio_window_test::actorNamed;
using studio_window_test::answerExportSucceeded;
using studio_window_test::chooseFromFirstMenu;
using studio_window_test::menuEntryAt;
using studio_window_test::RecordingLauncher;
using studio_window_test::StudioWindowFixture;

namespace {

using platform::Point;
using platform::rgb;

StudioProductInfo productInfo;

Point positionOf(Actor *actor) {
    int16_t x = 0;
    int16_t y = 0;
    actor->getPosition(x, y);
    return {x, y};
}

// The pixels of a rectangle of an image, row by row.
std::vector<uint32_t> pixelsIn(const platform::WindowImage &image, const platform::Rect &box) {
    std::vector<uint32_t> pixels;
    for (int32_t y = box.top; y < box.bottom; ++y)
        for (int32_t x = box.left; x < box.right; ++x)
            pixels.push_back(image.at(x, y));
    return pixels;
}

// The studio on a copy of the sample.
class KivoWindowTest : public StudioWindowFixture {};

TEST_F(KivoWindowTest, TheStageShowsEachShapeInItsColourAtItsPlace) {
    EXPECT_EQ(windows->frame().window().caption(), "Kivo Studio - " + design);
    struct Spot {
        const char *name;
        Point logical;
        uint32_t color;
    } spots[] = {
        // Off the grid's dots, which lie over the actors every 10 pixels.
        {"sky", {22, 102}, rgb(200, 225, 255)}, {"ground", {402, 302}, rgb(90, 160, 70)},
        {"sun", {395, 65}, rgb(255, 210, 40)},  {"house", {202, 232}, rgb(190, 80, 60)},
        {"door", {152, 242}, rgb(100, 60, 30)}, {"cloud", {120, 52}, rgb(255, 255, 255)},
        {"tree", {332, 172}, rgb(40, 120, 50)},
    };
    bool all = true;
    for (const Spot &spot : spots) {
        SCOPED_TRACE(spot.name);
        const bool shown = stageShows(spot.logical, spot.color);
        EXPECT_TRUE(shown);
        all = all && shown;
    }
    if (!all)
        keepEvidence("kivo-stage");
}

// A click on an actor selects it and names it in the status bar; a drag moves the model's actor
// as one change that undo takes back; the close asks about the edit, and Save writes it.
// How many pixels of a window image inside a rectangle have a colour.
int countColor(const platform::WindowImage &image, const platform::Rect &r, uint32_t color) {
    int count = 0;
    for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x)
            count += image.at(x, y) == color ? 1 : 0;
    return count;
}

// How many pixels inside a rectangle are nearly black (text drawn smoothly in black).
int countDark(const platform::WindowImage &image, const platform::Rect &r) {
    int count = 0;
    for (int32_t y = r.top; y < r.bottom; ++y)
        for (int32_t x = r.left; x < r.right; ++x) {
            const uint32_t c = image.at(x, y);
            count +=
                platform::redOf(c) < 96 && platform::greenOf(c) < 96 && platform::blueOf(c) < 96
                    ? 1
                    : 0;
        }
    return count;
}

// The interface's labels are drawn smoothly (pixels between the text's colour and the
// background's keep thin strokes visible), the stage's design text exactly: every pixel of the
// "Left" text actor's glyphs is its red or the sky.
TEST_F(KivoWindowTest, InterfaceTextIsDrawnSmoothlyAndTheStagesTextExactly) {
    const uint32_t sky = rgb(200, 225, 255);
    const uint32_t red = rgb(200, 0, 0);
    // The sequencer's actor box shows the scene's name in black on the sky.
    const platform::Rect inside{407, 4, 553, 30};
    int blended = 0;
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] {
            const platform::WindowImage image = windows->sequencer().window().grab();
            blended = 0;
            for (int32_t y = inside.top; y < inside.bottom; ++y)
                for (int32_t x = inside.left; x < inside.right; ++x) {
                    const uint32_t c = image.at(x, y);
                    blended +=
                        c != sky && c != 0 && platform::redOf(c) > 64 && platform::redOf(c) < 180
                            ? 1
                            : 0;
                }
            return blended > 10;
        },
        3000))
        << blended;
    // The event list's closed entry, drawn by the pane: its name right of the event's picture
    // and left of the list's button, with greys between its black and the white.
    int entryBlended = 0;
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] {
            const platform::WindowImage image = windows->sequencer().eventList().grab();
            entryBlended = 0;
            for (int32_t y = 2; y < image.height - 2; ++y)
                for (int32_t x = 34; x < image.width - 40; ++x) {
                    const uint32_t c = image.at(x, y);
                    const int r = platform::redOf(c);
                    entryBlended += r > 48 && r < 208 && std::abs(r - platform::greenOf(c)) < 8 &&
                                            std::abs(r - platform::blueOf(c)) < 8
                                        ? 1
                                        : 0;
                }
            return entryBlended > 10;
        },
        3000))
        << entryBlended;
    // The "Left" text at (190, 2), 150 x 16: inside its frame and right of its start point.
    ASSERT_TRUE(stageShows({22, 102}, sky));
    const platform::WindowImage stageNow = stageImage();
    int reds = 0, others = 0;
    for (int32_t y = 4; y < 16; ++y)
        for (int32_t x = 200; x < 338; ++x) {
            // The grid's dots lie over the actors every 10 pixels.
            if (x % 10 == 0 && y % 10 == 0)
                continue;
            const Point p = toClient({x, y});
            const uint32_t c = stageNow.at(p.x, p.y);
            reds += c == red;
            others += c != red && c != sky;
        }
    EXPECT_GT(reds, 20);
    EXPECT_EQ(others, 0);
    if (HasFailure())
        keepEvidence("kivo-text-rendering");
}

// It also plays the scene in the simulator and stops it.
TEST_F(KivoWindowTest, TheSequencerShowsTheCurrentElementAndTheTime) {
    SequencerPane &pane = windows->sequencer();
    StudioProductionManager &manager = app->productionManager();
    ASSERT_EQ(manager.sequencerWindow, &pane.sequencer());
    Scene *scene = manager.getCurrentScene();
    ASSERT_NE(scene, nullptr);
    const uint32_t sky = platform::resolveColor(scene->getBackgroundColor());
    // The rightmost digit lies at (69, 1): its middle segment and its top right one.
    const Point middle{69 + 6, 1 + 10};
    const Point topRight{69 + 10, 1 + 5};
    auto ledShows = [&](uint32_t atMiddle, uint32_t atTopRight) {
        return platform::Application::pumpUntil(
            [&] {
                const platform::WindowImage led = pane.ledWindow().grab();
                return led.at(middle.x, middle.y) == atMiddle &&
                       led.at(topRight.x, topRight.y) == atTopRight;
            },
            3000);
    };
    // No actor selected: the box shows the scene's name on its background; the time is 0.
    const platform::Rect inside{407, 4, 553, 30};
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] {
            const platform::WindowImage image = pane.window().grab();
            return countColor(image, inside, sky) > 1000 && countDark(image, inside) > 20;
        },
        3000));
    EXPECT_TRUE(ledShows(LedBitmap::kUnlit, LedBitmap::kLit)) << "0";
    EXPECT_EQ(pane.sequencer().getLed().text(), "000.000");
    EXPECT_EQ(pane.eventList().selection(), 0);

    // A new time (within the scene's 10 s): 6.385 s, a 5 in the last place (middle lit, top
    // right dark).
    manager.setCurrentTime(6385);
    EXPECT_TRUE(ledShows(LedBitmap::kLit, LedBitmap::kUnlit)) << "5";
    EXPECT_EQ(pane.sequencer().getLed().text(), "006.385");

    // Clicking the sun on the stage makes it current: the box shows its picture.
    ASSERT_TRUE(stageShows({395, 65}, rgb(255, 210, 40)));
    platform::SyntheticInput::click(toScreen({395, 65}));
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return manager.getCurrentElement() == actorNamed(*app, "Sun"); }, 3000));
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return countColor(pane.window().grab(), inside, rgb(255, 210, 40)) > 20; }, 3000));

    // The menu's event entries select the event in the pane's list.
    EXPECT_TRUE(app->doCommand(cm::kTriggerFirst + 1));
    EXPECT_EQ(pane.eventList().selection(), 1);
    EXPECT_EQ(manager.getActiveTrigger(), TriggerEvent::MouseClicked);
    EXPECT_EQ(manager.getCurrentElement(), actorNamed(*app, "Sun"));

    // The user opens the event list and takes the next entry: "Mouse Down" becomes the event,
    // and what is selected on the stage stays selected.
    StageRoduzCore *stage = windows->stage().stageCore();
    ASSERT_NE(stage, nullptr);
    int32_t kindBefore = 0;
    DesignElement *elementBefore = nullptr;
    AbstractScript *scriptBefore = nullptr;
    stage->selectionKind(kindBefore, elementBefore, scriptBefore);
    EXPECT_NE(kindBefore, 0);
    platform::OwnerDrawnCombo &list = pane.eventList();
    platform::SyntheticInput::click(list.clientToScreen({list.clientSize().cx / 2, 12}));
    platform::Application::pumpUntil([] { return false; }, 300);
    platform::SyntheticInput::press(platform::Key::Down);
    platform::SyntheticInput::press(platform::Key::Enter);
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return manager.getActiveTrigger() == TriggerEvent::MouseDown; }, 3000));
    EXPECT_EQ(list.selection(), 2);
    int32_t kind = 0;
    DesignElement *element = nullptr;
    AbstractScript *script = nullptr;
    stage->selectionKind(kind, element, script);
    EXPECT_EQ(kind, kindBefore);
    EXPECT_EQ(element, elementBefore);
    EXPECT_EQ(manager.getCurrentElement(), actorNamed(*app, "Sun"));

    // The simulator from the main menu: the pane's timer moves the time on with the clock until
    // Stop.
    manager.setCurrentTime(0);
    ASSERT_TRUE(app->doCommand(cm::kPlay));
    EXPECT_TRUE(manager.isPlaying());
    EXPECT_TRUE(
        platform::Application::pumpUntil([&] { return manager.getCurrentTime() >= 300; }, 5000));
    ASSERT_TRUE(app->doCommand(cm::kStop));
    EXPECT_FALSE(manager.isPlaying());
    const int32_t stoppedAt = manager.getCurrentTime();
    platform::Application::pumpUntil([] { return false; }, 200);
    EXPECT_EQ(manager.getCurrentTime(), stoppedAt);
    if (HasFailure()) {
        std::filesystem::create_directories(KIVO_GUI_ARTEFACTS);
        pane.window().grab().savePng(std::string(KIVO_GUI_ARTEFACTS) + "/sequencer.png");
    }
}

// The time scale above the script view: a full-height tick every 80 pixels (one second), short
// ones at the quarters; a click on it makes the time under the mouse current, which the time
// display and the ruler's marker then show; the ruler scrolls with the script view.
TEST_F(KivoWindowTest, TheTimeScaleCountsSecondsAndAClickSetsTheTime) {
    SequencerPane &pane = windows->sequencer();
    StudioProductionManager &manager = app->productionManager();
    platform::DrawingWindow &ruler = pane.timeScaleWindow();
    ASSERT_GE(ruler.clientSize().cx, 260);
    const int32_t bottom = ruler.clientSize().cy - 1;
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] {
            const platform::WindowImage image = ruler.grab();
            return image.at(79, 3) == rulerPen && image.at(159, 3) == rulerPen &&
                   image.at(239, 3) == rulerPen && image.at(119, 3) == timeLineBackground &&
                   image.at(19, bottom) == rulerPen &&
                   image.at(19, bottom - 5) == timeLineBackground &&
                   image.at(39, bottom - 4) == rulerPen;
        },
        3000));

    // 200 pixels from the left edge: 2.5 s.
    platform::SyntheticInput::click(ruler.clientToScreen({200, 10}));
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return manager.getCurrentTime() == 2500 && !ruler.hasCapture(); }, 3000));
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return pane.sequencer().getLed().text() == "002.500"; }, 3000));
    // The marker's pole stands at the new time.
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return ruler.grab().at(200, 12) == rgb(200, 0, 0); }, 3000));

    // Scrolling the script view sideways moves the ruler with it: 80 pixels are one second. A
    // scene of 30 s is wider than the view.
    manager.getCurrentScene()->setDuration(30000);
    pane.scriptView().getCore()->updateView();
    pane.scriptView().window().scrollTo({80, 0});
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return pane.sequencer().getTimeScale().getOrigin() == 1000; }, 3000));
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return ruler.grab().at(120, 12) == rgb(200, 0, 0); }, 3000));
    if (HasFailure()) {
        std::filesystem::create_directories(KIVO_GUI_ARTEFACTS);
        pane.window().grab().savePng(std::string(KIVO_GUI_ARTEFACTS) + "/timescale.png");
    }
}

TEST_F(KivoWindowTest, AClickSelectsAndADragMovesTheActorAsOneUndoableChange) {
    Actor *house = actorNamed(*app, "House");
    ASSERT_NE(house, nullptr);
    const Point start = positionOf(house);
    const Point click{200, 230};
    // Far enough from the click that the press is not taken as its second click, and off the
    // grid's dots.
    const Point grip{202, 212};
    ASSERT_TRUE(stageShows(grip, rgb(190, 80, 60)));
    StageRoduzCore *core = windows->stage().stageCore();
    ASSERT_NE(core, nullptr);

    platform::SyntheticInput::click(toScreen(click));
    const std::string named = "'House' x: " + std::to_string(start.x) +
                              " y: " + std::to_string(start.y) + " w: 140 h: 110";
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return windows->frame().window().statusText() == named; }, 3000))
        << windows->frame().window().statusText();
    ASSERT_EQ(core->selection.size(), 1u);

    ChangeManager *changes = windows->stage().changes();
    ASSERT_NE(changes, nullptr);
    const size_t undoBefore = changes->getUndoCount();
    platform::SyntheticInput::moveMouse(toScreen(grip));
    platform::SyntheticInput::pressLeft();
    for (int step = 1; step <= 6; ++step)
        platform::SyntheticInput::moveMouse(toScreen({grip.x + step * 5, grip.y}));
    platform::SyntheticInput::releaseLeft();
    const Point moved{start.x + 30, start.y};
    EXPECT_TRUE(platform::Application::pumpUntil([&] { return positionOf(house) == moved; }, 3000))
        << positionOf(house).x << " " << positionOf(house).y;
    EXPECT_EQ(changes->getUndoCount(), undoBefore + 1);
    EXPECT_TRUE(stageShows({grip.x + 30, grip.y}, rgb(190, 80, 60)));

    windows->stage().undo();
    EXPECT_EQ(positionOf(house), start);
    windows->stage().redo();
    ASSERT_EQ(positionOf(house), moved);

    // The edited design is not closed unasked: Cancel keeps it open.
    platform::ScriptedUser user;
    user.when(
        "the question on the screen",
        [] { return platform::windowShown("Kivo", "Save file before closing?"); },
        [] {
            platform::focusShownWindow("Kivo");
            platform::SyntheticInput::press(platform::Key::Escape);
        });
    user.start();
    EXPECT_FALSE(windows->stage().canClose());
    EXPECT_EQ(user.gaveUpAt(), "");

    windows->stage().save();
    kivoApp reader(settings);
    ASSERT_TRUE(reader.openDesign(design));
    Actor *read = actorNamed(reader, "House");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(positionOf(read), moved);
    if (HasFailure())
        keepEvidence("kivo-drag");
}

// A new filled shape comes selected; a press on its rightmost node drags that node with the real
// mouse, widening the polygon as one change that undo takes back.
TEST_F(KivoWindowTest, DraggingAPolygonsNodeReshapesItAsOneUndoableChange) {
    const size_t before = actorCount(*app);
    ASSERT_TRUE(windows->stage().stageCommand(cm::kNewFilledShape));
    ASSERT_EQ(actorCount(*app), before + 1);
    Scene *scene = app->productionManager().getCurrentScene();
    auto *shape = dynamic_cast<PolygonActor *>(scene->getMainLayer()->getChildren().back());
    ASSERT_NE(shape, nullptr);
    const Point origin = positionOf(shape);
    shape->scaleTo(100, 100, false, true);
    const std::vector<Point> nodes = shape->getScaledPoints();
    ASSERT_FALSE(nodes.empty());
    size_t moved = 0;
    for (size_t i = 1; i < nodes.size(); ++i)
        if (nodes[i].x > nodes[moved].x)
            moved = i;
    ASSERT_EQ(nodes[moved].x, 100) << "the nodes span the shape's width";
    const Point node{origin.x + nodes[moved].x, origin.y + nodes[moved].y};
    // Inside the polygon's new point near the node's new place, beyond the shape before: the
    // new place weighed six times against each of the node's neighbours.
    const Point prev = nodes[moved == 0 ? nodes.size() - 1 : moved - 1];
    const Point next = nodes[moved + 1 == nodes.size() ? 0 : moved + 1];
    const Point dropped{origin.x + (6 * (nodes[moved].x + 30) + prev.x + next.x) / 8,
                        origin.y + (6 * nodes[moved].y + prev.y + next.y) / 8};
    const uint32_t blue = rgb(166, 202, 240);
    ASSERT_FALSE(stageShows(dropped, blue));

    // The new shape comes with its node icon selected, ready for node editing.
    StageRoduzCore *core = windows->stage().stageCore();
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] {
            auto *nodeIcon = dynamic_cast<PolygonNodeIcon *>(core->getFirstSelected());
            return nodeIcon && nodeIcon->actor == shape;
        },
        3000));
    ChangeManager *changes = windows->stage().changes();
    ASSERT_NE(changes, nullptr);
    const size_t undoBefore = changes->getUndoCount();

    // Grabbed a pixel inside the shape, dragged 30 to the right.
    const Point grip{node.x - 1, node.y};
    platform::SyntheticInput::moveMouse(toScreen(grip));
    platform::SyntheticInput::pressLeft();
    for (int step = 1; step <= 6; ++step)
        platform::SyntheticInput::moveMouse(toScreen({grip.x + step * 5, grip.y}));
    platform::SyntheticInput::releaseLeft();
    int16_t w = 0, h = 0;
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] {
            shape->getSize(w, h);
            return w == 130;
        },
        3000))
        << w;
    EXPECT_EQ(positionOf(shape), origin);
    EXPECT_EQ(changes->getUndoCount(), undoBefore + 1);
    EXPECT_TRUE(stageShows(dropped, blue)) << "the node's new place";

    windows->stage().undo();
    shape->getSize(w, h);
    EXPECT_EQ(w, 100);
    EXPECT_TRUE(stageStopsShowing(dropped, blue));
    if (HasFailure())
        keepEvidence("kivo-polygon-node");
}

class KivoHelpTest : public KivoWindowTest {
protected:
    void SetUp() override {
        KivoWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        app->setHelpFolder(folder.path());
        std::FILE *page = std::fopen(folder.file("25005.html").c_str(), "w");
        ASSERT_NE(page, nullptr);
        std::fputs("<p>New Rectangle</p>\n", page);
        std::fclose(page);
        ASSERT_TRUE(platform::focusShownWindow(windows->frame().window().caption()));
        actorsBefore = actorCount(*app);
    }
    static bool openMenuWith(const char *entryText, Point &entry) {
        return studio_window_test::openMenuBarMenuWith(entryText, entry);
    }
    bool openActorMenu(Point &entry) { return openMenuWith("New Rectangle", entry); }
    bool helpShown() {
        return platform::Application::pumpUntil([&] { return launcher.targets.size() == 1; }, 3000);
    }

    RecordingLauncher launcher;
    size_t actorsBefore = 0;
};

// Shift+F1 turns the mouse into the help cursor; the menu entry then chosen shows its help page
// and does not run; Esc leaves help mode without choosing anything.
TEST_F(KivoHelpTest, ShiftF1ThenAMenuEntryShowsItsHelpInsteadOfRunningIt) {
    platform::MainFrame &frame = windows->frame().window();
    platform::SyntheticInput::press(platform::Key::F1, true);
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return app->isInHelpMode() && frame.helpCursorShown(); }, 3000));
    platform::SyntheticInput::press(platform::Key::Escape);
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return !app->isInHelpMode() && !frame.helpCursorShown(); }, 3000));

    platform::SyntheticInput::press(platform::Key::F1, true);
    ASSERT_TRUE(platform::Application::pumpUntil([&] { return app->isInHelpMode(); }, 3000));
    Point entry;
    ASSERT_TRUE(openActorMenu(entry));
    platform::SyntheticInput::click(entry);
    ASSERT_TRUE(helpShown());
    EXPECT_EQ(launcher.targets[0], folder.file("25005.html"));
    EXPECT_FALSE(app->isInHelpMode());
    EXPECT_FALSE(frame.helpCursorShown());
    EXPECT_EQ(actorCount(*app), actorsBefore);
}

// F1 on a highlighted menu entry shows that entry's help page; the entry does not run.
TEST_F(KivoHelpTest, F1OnAHighlightedMenuEntryShowsItsHelp) {
    Point entry;
    ASSERT_TRUE(openActorMenu(entry));
    platform::SyntheticInput::moveMouse(entry);
    ASSERT_TRUE(platform::Application::pumpUntil(
        [] { return studio_window_test::highlightedMenuEntry() == "New Rectangle"; },
        platform::ScriptedUser::kPatienceMs))
        << "the pointer did not highlight the entry";
    platform::SyntheticInput::press(platform::Key::F1);
    ASSERT_TRUE(helpShown());
    EXPECT_EQ(launcher.targets[0], folder.file("25005.html"));
    EXPECT_FALSE(app->isInHelpMode());
    EXPECT_EQ(actorCount(*app), actorsBefore);
    // Outside help mode the same entry adds its rectangle.
    ASSERT_TRUE(openActorMenu(entry));
    platform::SyntheticInput::click(entry);
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return actorCount(*app) == actorsBefore + 1; }, 3000));
}

// The main window with the keyboard, as for the help keys.
class KivoArrangeTest : public KivoHelpTest {};

// Two actors selected on the stage become one group through Arrange > Group, and Arrange >
// Ungroup..., answered Yes, puts them back as separate actors in their order.
TEST_F(KivoArrangeTest, GroupsTheSelectedActorsAndUngroupsThemAgain) {
    Scene *scene = app->productionManager().getCurrentScene();
    ASSERT_NE(scene, nullptr);
    const std::vector<Actor *> before = scene->getMainLayer()->getChildren();
    // The two top-most actors that the stage shows.
    std::vector<Actor *> shown;
    for (Actor *actor : before)
        if (findActorIconGroup(actor))
            shown.push_back(actor);
    ASSERT_GE(shown.size(), 2u);
    Actor *first = shown[shown.size() - 2];
    Actor *second = shown.back();
    // Grouped, they go on top of the layer; ungrouped, they stay there in their order.
    std::vector<Actor *> after;
    for (Actor *actor : before)
        if (actor != first && actor != second)
            after.push_back(actor);
    after.push_back(first);
    after.push_back(second);
    StageRoduzCore *core = windows->stage().stageCore();
    core->selection.deselectAll();
    core->selection.setSelection(findActorIconGroup(first), true);
    core->selection.setSelection(findActorIconGroup(second), true);

    // F10, then right until Arrange.
    auto openArrange = [](const char *entryText, Point &entry) {
        return openMenuWith(entryText, entry);
    };
    Point entry;
    ASSERT_TRUE(openArrange("Group", entry));
    platform::SyntheticInput::click(entry);
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return actorCount(*app) == before.size() - 1; }, 3000));
    auto *group = dynamic_cast<ActorGroup *>(scene->getMainLayer()->getChildren().back());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getChildren(), (std::vector<Actor *>{first, second}));
    ASSERT_EQ(core->selection.size(), 1u);
    EXPECT_EQ(core->getFirstSelected(), findActorIconGroup(group));

    platform::ScriptedUser user;
    user.when(
        "the ungroup question", [] { return platform::windowReady("Ungroup Operation"); },
        [] {
            platform::focusShownWindow("Ungroup Operation");
            platform::SyntheticInput::press(platform::Key::Enter);
        });
    user.start();
    ASSERT_TRUE(openArrange("Ungroup...", entry));
    platform::SyntheticInput::click(entry);
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return scene->getMainLayer()->getChildren() == after; }, 5000));
    EXPECT_EQ(user.gaveUpAt(), "");
}

// The status bar's indicators follow the keyboard's Caps Lock and Num Lock.
TEST_F(KivoWindowTest, TheStatusBarShowsTheLockKeys) {
    using Field = platform::MainFrame::StatusField;
    platform::MainFrame &frame = windows->frame().window();
    ASSERT_TRUE(platform::focusShownWindow(frame.caption()));
    struct Lock {
        platform::Key key;
        Field field;
        const char *word;
    } locks[] = {{platform::Key::CapsLock, Field::CapsLock, "CAPS"},
                 {platform::Key::NumLock, Field::NumLock, "NUM"},
                 {platform::Key::ScrollLock, Field::ScrollLock, "SCRL"}};
    for (const Lock &lock : locks) {
        SCOPED_TRACE(lock.word);
        // The field as the screen shows it, not only as the bar holds its text.
        const platform::Rect field = frame.statusFieldOnScreen(lock.field);
        ASSERT_FALSE(field.isEmpty());
        const auto shown = [&] { return pixelsIn(platform::grabScreen(), field); };
        const std::vector<uint32_t> pixelsBefore = shown();
        const std::string before = frame.statusText(lock.field);
        const std::string after = before.empty() ? lock.word : "";
        platform::SyntheticInput::press(lock.key);
        EXPECT_TRUE(platform::Application::pumpUntil(
            [&] { return frame.statusText(lock.field) == after && shown() != pixelsBefore; }, 3000))
            << "\"" << frame.statusText(lock.field) << "\" in the bar";
        platform::SyntheticInput::press(lock.key);
        EXPECT_TRUE(platform::Application::pumpUntil(
            [&] { return frame.statusText(lock.field) == before && shown() == pixelsBefore; },
            3000))
            << "\"" << frame.statusText(lock.field) << "\" in the bar";
    }
    EXPECT_EQ(frame.statusText(Field::Gadget), "");
}

// The shape dialogs from an actor's menu, as a user meets them: a bad corner width is refused
// with its box and the dialog stays; circular corners disable the height; OK writes the actor
// and the stage shows it; Escape in the outline dialog changes nothing, a chosen width does.
TEST_F(KivoWindowTest, TheShapeDialogsOpenFromTheActorsMenuAndWriteOnlyOnOk) {
    auto *house = dynamic_cast<RectangleActor *>(actorNamed(*app, "House"));
    ASSERT_NE(house, nullptr);
    // Off the grid's dots, which lie over the actors every 10 pixels.
    const Point at{202, 212};
    ASSERT_TRUE(stageShows(at, rgb(190, 80, 60)));
    const Point corner{positionOf(house).x + 1, positionOf(house).y + 1};
    ASSERT_TRUE(stageShows(corner, rgb(190, 80, 60)));
    const int8_t widthBefore = house->getCornerRoundingA();
    const int8_t heightBefore = house->getCornerRoundingB();
    const char *kCorners = "Rectangle Corner Properties";
    const char *kOutline = "Outline Properties";
    Point entry;
    std::string widthShown, heightShown;
    bool circularShown = true, heightFreeShown = false;
    platform::Rect dialogBounds;
    platform::ScriptedUser user;
    rightClickStage(user, at);
    user.when(
            "the actor's menu", [&] { return menuEntryAt("Rounded Corners...", entry); },
            [&] { platform::SyntheticInput::click(entry); })
        .when(
            "the corner dialog", [&] { return platform::windowReady(kCorners); },
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                dialogBounds = dialog->bounds();
                widthShown = dialog->text(103);
                heightShown = dialog->text(104);
                circularShown = dialog->checked(101);
                heightFreeShown = dialog->isEnabled(104) && dialog->isEnabled(124);
                platform::focusShownWindow(kCorners);
                retype(103, "128");
                platform::SyntheticInput::press(platform::Key::Enter);
            })
        .when(
            "the width refused",
            [] {
                return platform::windowShown("Invalid width",
                                             "Width must be a number between 0 and 127.");
            },
            [] {
                platform::focusShownWindow("Invalid width");
                platform::SyntheticInput::press(platform::Key::Enter);
            })
        .when(
            "the corner dialog still open",
            [&] {
                return !platform::windowShown("Invalid width") && platform::windowShown(kCorners);
            },
            [&] {
                platform::focusShownWindow(kCorners);
                clickControl(101);
            })
        .when(
            "the height disabled by the tick",
            [] {
                platform::Dialog *dialog = platform::Dialog::running();
                return dialog->checked(101) && !dialog->isEnabled(104) && !dialog->isEnabled(124);
            },
            [&] {
                // Junk in the disabled height does not matter.
                platform::Dialog::running()->setText(104, "junk");
                retype(103, "20");
                platform::SyntheticInput::press(platform::Key::Enter);
            });
    user.start();
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return user.finished() && !platform::windowShown(kCorners); },
        user.wholePatienceMs()))
        << "gave up at: " << user.gaveUpAt();
    EXPECT_EQ(widthShown, std::to_string(widthBefore));
    EXPECT_EQ(heightShown, std::to_string(heightBefore));
    EXPECT_FALSE(circularShown);
    EXPECT_TRUE(heightFreeShown);
    EXPECT_EQ(house->getCornerRoundingA(), 20);
    EXPECT_EQ(house->getCornerRoundingB(), -1);
    // Parented to the stage: centred on the stage window.
    const platform::Rect stage = windows->stage().window().bounds();
    const Point stageCentre = windows->stage().window().clientToScreen(
        {(stage.right - stage.left) / 2, (stage.bottom - stage.top) / 2});
    EXPECT_NEAR((dialogBounds.left + dialogBounds.right) / 2, stageCentre.x, 3);
    EXPECT_NEAR((dialogBounds.top + dialogBounds.bottom) / 2, stageCentre.y, 3);
    auto stageLeaves = [&](Point logical, uint32_t color) {
        return platform::Application::pumpUntil(
            [&] {
                const Point p = toClient(logical);
                return stageImage().at(p.x, p.y) != color;
            },
            3000);
    };
    EXPECT_TRUE(stageLeaves(corner, rgb(190, 80, 60))) << "a rounded corner shows what is behind";

    // The outline: Escape keeps the fill, then the third width is chosen with the keys.
    auto openOutline = [&](platform::ScriptedUser &outlineUser) {
        outlineUser.start();
        return platform::Application::pumpUntil(
            [&] { return outlineUser.finished() && !platform::windowShown(kOutline); },
            outlineUser.wholePatienceMs());
    };
    int32_t selectedShown = -2;
    platform::ScriptedUser canceller;
    rightClickStage(canceller, at);
    canceller
        .when(
            "the menu for the outline",
            [&] { return menuEntryAt("Fill/Outline Thickness...", entry); },
            [&] { platform::SyntheticInput::click(entry); })
        .when(
            "the outline dialog", [&] { return platform::windowReady(kOutline); },
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                selectedShown = dialog->selection(101);
                platform::focusShownWindow(kOutline);
                dialog->focus(101);
                platform::SyntheticInput::press(platform::Key::Down);
                platform::SyntheticInput::press(platform::Key::Escape);
            });
    EXPECT_TRUE(openOutline(canceller)) << "gave up at: " << canceller.gaveUpAt();
    EXPECT_EQ(selectedShown, 0) << "a filled rectangle shows No outline";
    EXPECT_EQ(house->getOutlineWidth(), 0);

    platform::ScriptedUser chooser;
    rightClickStage(chooser, at);
    chooser
        .when(
            "the menu for the outline again",
            [&] { return menuEntryAt("Fill/Outline Thickness...", entry); },
            [&] { platform::SyntheticInput::click(entry); })
        .when(
            "the outline dialog again", [&] { return platform::windowReady(kOutline); },
            [&] {
                platform::focusShownWindow(kOutline);
                platform::Dialog::running()->focus(101);
                for (int step = 0; step < 3; ++step)
                    platform::SyntheticInput::press(platform::Key::Down);
            })
        .when(
            "the third width chosen",
            [] { return platform::Dialog::running()->selection(101) == 3; },
            [&] { clickControl(platform::kIdOk); });
    EXPECT_TRUE(openOutline(chooser)) << "gave up at: " << chooser.gaveUpAt();
    EXPECT_EQ(house->getOutlineWidth(), 3);
    EXPECT_TRUE(stageLeaves(at, rgb(190, 80, 60))) << "an outlined rectangle is not filled";
    if (HasFailure())
        keepEvidence("kivo-shape-dialogs");
}

// The Actor menu opened from the keyboard, as the help tests open it.
class KivoNewActorTest : public KivoHelpTest {};

// New Multiline Text from the Actor menu puts the default text on the stage, wrapped to the new
// actor's width; "Contents..." on its menu opens the text dialog on the joined lines, and OK
// wraps the typed paragraphs into the actor's lines.
TEST_F(KivoNewActorTest, ANewMultiLineTextIsWrappedAndItsContentsAreEditedInTheTextDialog) {
    Point entry;
    ASSERT_TRUE(openActorMenu(entry));
    ASSERT_TRUE(menuEntryAt("New Multiline Text", entry));
    platform::SyntheticInput::click(entry);
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return actorCount(*app) == actorsBefore + 1; }, 3000));
    Scene *scene = app->productionManager().getCurrentScene();
    auto *text = dynamic_cast<MultiLineTextActor *>(scene->getMainLayer()->getChildren().back());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(positionOf(text), (Point{50, 10}));
    const std::vector<std::string> lines = text->getLines();
    ASSERT_GE(lines.size(), 2u) << "the default text is wider than the actor";
    EXPECT_EQ(text->getText(), MultiLineTextActor::kDefaultText);
    EXPECT_EQ(text->getCurrentLines(), lines);
    int16_t w = 0, h = 0;
    text->getSize(w, h);
    EXPECT_EQ(w, 320);
    EXPECT_GE(h, 75);
    // The first line is drawn in black at the actor's top-left.
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] {
            const platform::WindowImage image = stageImage();
            for (int32_t y = 10; y < 25; ++y)
                for (int32_t x = 50; x < 120; ++x) {
                    const Point p = toClient({x, y});
                    if (image.at(p.x, p.y) == 0)
                        return true;
                }
            return false;
        },
        3000));

    const char *kDialog = "Multiline Text Frame";
    std::string shown;
    platform::ScriptedUser user;
    rightClickStage(user, {60, 15});
    user.when(
            "the actor's menu", [&] { return menuEntryAt("Contents...", entry); },
            [&] { platform::SyntheticInput::click(entry); })
        .when(
            "the text dialog", [&] { return platform::windowReady(kDialog); },
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                shown = dialog->text(101);
                platform::focusShownWindow(kDialog);
                dialog->setText(101, "");
                dialog->focus(101);
                platform::SyntheticInput::type("Alpha");
                platform::SyntheticInput::press(platform::Key::Enter);
                platform::SyntheticInput::type("Beta");
            })
        .when(
            "two lines typed",
            [] { return platform::Dialog::running()->text(101) == "Alpha\nBeta"; },
            [] {
                platform::Dialog *dialog = platform::Dialog::running();
                const platform::Rect r = dialog->controlBounds(platform::kIdOk);
                platform::SyntheticInput::click(
                    dialog->clientToScreen({r.left + 6, (r.top + r.bottom) / 2}));
            });
    user.start();
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return user.finished() && !platform::windowShown(kDialog); }, user.wholePatienceMs()))
        << "gave up at: " << user.gaveUpAt();
    // Each paragraph joined into one line again; the edit shows a line break as "\n".
    std::string paragraphs = MultiLineTextActor::kDefaultText;
    paragraphs.erase(paragraphs.find('\r'), 1);
    EXPECT_EQ(shown, paragraphs);
    EXPECT_EQ(text->getLines(), (std::vector<std::string>{"Alpha\r\n", "Beta"}));
    EXPECT_EQ(text->getCurrentLines(), text->getLines());
    if (HasFailure())
        keepEvidence("kivo-multiline-text");
}

// New Image from the Actor menu makes an image of the production's image folder and opens its
// properties at once; OK there writes the actor, and only then comes the note on how the
// studio shows images.
TEST_F(KivoNewActorTest, ANewImageOpensItsPropertiesBeforeTheNoteOnImages) {
    // The note's "do not show again" lives in this test's own settings.
    ::setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    Production *production = app->productionManager().getProduction();
    production->setImageDirectory("images");
    production->setAudioDirectory("audio");
    std::filesystem::create_directories(folder.file("images"));
    std::filesystem::create_directories(folder.file("audio"));
    const char *kDialog = "Image Properties";
    std::string shownName;
    bool noteAfterDialog = false;
    platform::ScriptedUser user;
    user.when(
            "the image dialog", [&] { return platform::windowReady(kDialog); },
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                shownName = dialog->text(ImageDetailsDlg::kIdFileName);
                platform::focusShownWindow(kDialog);
                dialog->focus(ImageDetailsDlg::kIdChoice);
                platform::SyntheticInput::press(platform::Key::Up);
            })
        .when(
            "the image's own size chosen",
            [] { return platform::Dialog::running()->selection(ImageDetailsDlg::kIdChoice) == 0; },
            [] {
                platform::Dialog *dialog = platform::Dialog::running();
                const platform::Rect r = dialog->controlBounds(platform::kIdOk);
                platform::SyntheticInput::click(
                    dialog->clientToScreen({r.left + 6, (r.top + r.bottom) / 2}));
            })
        .when(
            "the note on images",
            [] { return platform::windowReady(kivoWindow::kImageDisplayCaption); },
            [&] {
                noteAfterDialog = !platform::windowShown(kDialog);
                platform::focusShownWindow(kivoWindow::kImageDisplayCaption);
                platform::SyntheticInput::press(platform::Key::Enter);
            });
    Point entry;
    ASSERT_TRUE(openActorMenu(entry));
    ASSERT_TRUE(menuEntryAt("New Image", entry));
    user.start();
    platform::SyntheticInput::click(entry);
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return user.finished() && !platform::windowShown(kivoWindow::kImageDisplayCaption); },
        user.wholePatienceMs()))
        << "gave up at: " << user.gaveUpAt();
    ::unsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(actorCount(*app), actorsBefore + 1);
    Scene *scene = app->productionManager().getCurrentScene();
    auto *image = dynamic_cast<ImageActor *>(scene->getMainLayer()->getChildren().back());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(shownName, "images/ball1.jpg");
    EXPECT_EQ(image->getFileName(), "images/ball1.jpg");
    EXPECT_FALSE(image->isScaledToFit());
    EXPECT_EQ(positionOf(image), (Point{10, 10}));
    EXPECT_TRUE(noteAfterDialog);
    EXPECT_EQ(app->productionManager().getCurrentElement(), image);

    // The image cycler and the audio clip are named after their folders too.
    ASSERT_TRUE(windows->stage().stageCommand(cm::kNewImageCycler));
    ASSERT_TRUE(windows->stage().stageCommand(cm::kNewAudio));
    ASSERT_EQ(actorCount(*app), actorsBefore + 3);
    const std::vector<Actor *> &actors = scene->getMainLayer()->getChildren();
    auto *cycler = dynamic_cast<MediaActor *>(actors[actors.size() - 2]);
    auto *clip = dynamic_cast<MediaActor *>(actors.back());
    ASSERT_TRUE(cycler && clip);
    EXPECT_FALSE(cycler->isAudio());
    EXPECT_EQ(cycler->frameFileName(3), "images/electricity3.jpg");
    EXPECT_TRUE(clip->isAudio());
    EXPECT_EQ(clip->getMediaName(), "audio/sound.au");
}

} // namespace

int main(int argc, char **argv) { return studio_window_test::runWindowTests(argc, argv); }

// The main window with the keyboard, the exporter built beside the tests.
class KivoExportTest : public KivoHelpTest {};

// File > Export to Macromedia Flash, chosen as a user would, runs the exporter on the saved
// sample in a folder whose name holds a blank: the movie appears beside the design as a
// version-5 movie with its page, no warnings were recorded, and the studio says the export
// succeeded. Preview in browser then hands that page to the desktop.
TEST_F(KivoExportTest, TheFileMenusFlashExportWritesAVersionFiveMovieBesideTheDesign) {
    app->setExporterPath(KIVO_PEXTOR);
    const std::string designs = folder.file("my designs");
    std::filesystem::create_directory(designs);
    std::filesystem::copy_file(design, designs + "/sample.kvd");
    ASSERT_TRUE(app->openDesign(designs + "/sample.kvd"));
    const std::string movie = designs + "/sample.swf";
    const std::string page = designs + "/sample_swf.htm";

    platform::ScriptedUser user(90000);
    answerExportSucceeded(user);
    user.start();
    ASSERT_TRUE(chooseFromFirstMenu("Export to Macromedia Flash (*.swf)"));
    EXPECT_TRUE(platform::Application::pumpUntil([&] { return user.finished(); }, 90000));
    EXPECT_EQ(user.gaveUpAt(), "");

    const std::vector<uint8_t> bytes = document_test::readWholeFile(movie);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_TRUE((bytes[0] == 'F' || bytes[0] == 'C') && bytes[1] == 'W' && bytes[2] == 'S');
    EXPECT_EQ(bytes[3], 5);
    EXPECT_FALSE(std::filesystem::exists(designs + "/swf_export_warnings.txt"));
    const std::vector<uint8_t> pageBytes = document_test::readWholeFile(page);
    EXPECT_NE(std::string(pageBytes.begin(), pageBytes.end()).find("sample.swf"),
              std::string::npos);

    ASSERT_TRUE(chooseFromFirstMenu("Preview Macromedia Flash (*.swf) in browser"));
    EXPECT_TRUE(platform::Application::pumpUntil([&] { return !launcher.targets.empty(); }, 90000));
    EXPECT_EQ(launcher.targets,
              std::vector<std::string>{std::filesystem::canonical(page).string()});
}

// Accented text typed into a text actor's Contents dialog, as an input method hands it over,
// is stored as Windows-1252 bytes, shows again as typed, is drawn with its accents, and reaches
// the movie as one-byte glyph codes; a character the set lacks is refused by name.
class KivoCharsetTest : public KivoHelpTest {
protected:
    static constexpr const char *kContents = "Edit Text Frame";

    // Opens Contents on the actor at `at`, and runs `inside` on the open dialog.
    bool withContentsDialog(Point at, const std::function<void(platform::Dialog &)> &inside) {
        Point entry;
        platform::ScriptedUser user;
        rightClickStage(user, at);
        user.when(
                "the actor's menu", [&] { return menuEntryAt("Contents...", entry); },
                [&] { platform::SyntheticInput::click(entry); })
            .when(
                "the contents dialog", [] { return platform::windowReady(kContents); },
                [&] {
                    platform::focusShownWindow(kContents);
                    inside(*platform::Dialog::running());
                });
        user.start();
        const bool done = platform::Application::pumpUntil(
            [&] { return user.finished() && !platform::windowShown(kContents); },
            user.wholePatienceMs());
        EXPECT_EQ(user.gaveUpAt(), "");
        return done;
    }
    // Types the text over the dialog's whole field and presses OK.
    bool typeContents(Point at, const std::string &utf8) {
        return withContentsDialog(at, [&](platform::Dialog &dialog) {
            dialog.focus(platform::InputDialog::kIdText);
            EXPECT_TRUE(platform::SyntheticInput::commitText(utf8));
            gui_test::clickControlCentre(platform::kIdOk);
        });
    }
    // The stage's pixels over the actor's rectangle, once painted.
    std::vector<uint32_t> pixelsOf(Actor *actor, platform::Rect &box) {
        const Point p = positionOf(actor);
        int16_t w = 0, h = 0;
        actor->getSize(w, h);
        const Point a = toClient(p);
        const Point b = toClient({p.x + w, p.y + h});
        box = {a.x, a.y, b.x, b.y};
        return pixelsIn(stageImage(), box);
    }
};

TEST_F(KivoCharsetTest, AccentedTextIsStoredAsWindows1252ShownDrawnAndExportedAsTyped) {
    Scene *scene = app->productionManager().getCurrentScene();
    auto *text = new TextActor("Text", rgb(0, 0, 0), 20, 330, 200, 32);
    text->setName("Accents");
    scene->addActor(text, scene->getMainLayer());
    const Point inside{30, 345};
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return actorNamed(*app, "Accents") == text; }, 3000));

    const struct {
        const char *typed;
        std::string stored;
    } rows[] = {
        {"Caf\xC3\xA9 cr\xC3\xA8me", "Caf\xE9 cr\xE8me"},
        {"Gr\xC3\xB6\xC3\x9F"
         "e 20 \xE2\x82\xAC",
         "Gr\xF6\xDF"
         "e 20 \x80"},
        {"na\xC3\xAFve \xE2\x80\x93 \xE2\x80\x9Cquoted\xE2\x80\x9D",
         "na\xEFve \x96 \x93quoted\x94"},
        {"Plain text", "Plain text"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        ASSERT_TRUE(typeContents(inside, row.typed));
        EXPECT_EQ(text->getText(), row.stored);
        std::string shown;
        ASSERT_TRUE(withContentsDialog(inside, [&](platform::Dialog &dialog) {
            shown = dialog.shownText(platform::InputDialog::kIdText);
            platform::SyntheticInput::press(platform::Key::Escape);
        }));
        EXPECT_EQ(shown, row.typed);
    }

    // "é" is "e" with its accent: drawn, the accented words have more ink above the letters'
    // middle than the plain ones, and about the same below it.
    platform::Rect box;
    // The first look waits for the repaint: until then the stage still shows "Plain text".
    const platform::WindowImage before = stageImage();
    ASSERT_TRUE(typeContents(inside, "Cafe creme"));
    std::vector<uint32_t> plain;
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] {
            plain = pixelsOf(text, box);
            return plain != pixelsIn(before, box);
        },
        platform::ScriptedUser::kPatienceMs))
        << "the stage was not repainted with the new text";
    const int32_t width = box.width();
    int32_t inkTop = -1, inkBottom = -1;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] != plain[0]) {
            const int32_t row = static_cast<int32_t>(i) / width;
            inkTop = inkTop < 0 ? row : inkTop;
            inkBottom = row;
        }
    }
    ASSERT_GE(inkTop, 0) << "the plain text was drawn";
    const int32_t middle = (inkTop + inkBottom) / 2;
    // Pixels unlike the box's corner above and below the middle row.
    auto ink = [&](const std::vector<uint32_t> &pixels, int32_t boxWidth) {
        std::pair<int, int> count{0, 0};
        for (size_t i = 0; i < pixels.size(); ++i)
            if (pixels[i] != pixels[0])
                (static_cast<int32_t>(i) / boxWidth < middle ? count.first : count.second)++;
        return count;
    };
    const std::pair<int, int> plainInk = ink(plain, width);
    ASSERT_TRUE(typeContents(inside, "Caf\xC3\xA9 cr\xC3\xA8me"));
    std::pair<int, int> accentedInk;
    platform::Rect accentedBox;
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] {
            const std::vector<uint32_t> accented = pixelsOf(text, accentedBox);
            accentedInk = ink(accented, accentedBox.width());
            return accentedInk.first > plainInk.first + 8;
        },
        platform::ScriptedUser::kPatienceMs))
        << "ink above the middle: " << accentedInk.first << " against " << plainInk.first;
    EXPECT_NEAR(accentedInk.second, plainInk.second, 8 + plainInk.second / 20);
    if (HasFailure())
        keepEvidence("kivo-accents");

    // A character the set lacks is refused by name; the dialog stays and keeps the text.
    auto refusalShown = [] {
        for (const platform::ShownWindow &w : platform::shownWindows())
            if (w.message.find("\"\xCE\xA9\" (U+03A9)") != std::string::npos)
                return true;
        return false;
    };
    bool refused = false;
    bool stayed = false;
    std::string kept;
    Point entry;
    platform::ScriptedUser refusing;
    rightClickStage(refusing, inside);
    refusing
        .when(
            "the actor's menu", [&] { return menuEntryAt("Contents...", entry); },
            [&] { platform::SyntheticInput::click(entry); })
        .when(
            "the contents dialog", [] { return platform::windowReady(kContents); },
            [&] {
                platform::focusShownWindow(kContents);
                platform::Dialog::running()->focus(platform::InputDialog::kIdText);
                platform::SyntheticInput::commitText("\xCE\xA9mega");
                gui_test::clickControlCentre(platform::kIdOk);
            })
        .when("the box naming the character", refusalShown,
              [&] {
                  refused = true;
                  platform::SyntheticInput::press(platform::Key::Enter);
              })
        .when(
            "the box gone, the dialog still there",
            [&] { return !refusalShown() && platform::windowShown(kContents); },
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                stayed = dialog && dialog->isRunning();
                kept = dialog ? dialog->shownText(platform::InputDialog::kIdText) : "";
                platform::focusShownWindow(kContents);
                platform::SyntheticInput::press(platform::Key::Escape);
            });
    refusing.start();
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return refusing.finished() && !platform::windowShown(kContents); },
        refusing.wholePatienceMs()))
        << "gave up at: " << refusing.gaveUpAt();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(kept, "\xCE\xA9mega");
    EXPECT_TRUE(refused);
    EXPECT_EQ(text->getText(), "Caf\xE9 cr\xE8me");

    // The movie: the font holds the one-byte codes, and the text's glyphs spell the bytes.
    ASSERT_TRUE(typeContents(inside, "Caf\xC3\xA9 20 \xE2\x82\xAC"));
    app->setExporterPath(KIVO_PEXTOR);
    platform::ScriptedUser exporter(90000);
    answerExportSucceeded(exporter);
    exporter.start();
    ASSERT_TRUE(app->saveDesign());
    ASSERT_TRUE(chooseFromFirstMenu("Export to Macromedia Flash (*.swf)"));
    ASSERT_TRUE(platform::Application::pumpUntil([&] { return exporter.finished(); }, 90000));
    const std::string movie = design.substr(0, design.size() - 4) + ".swf";
    const swfread::Movie parsed = swfread::readMovie(document_test::readWholeFile(movie));
    std::map<uint16_t, swfread::Font2> fonts;
    std::vector<swfread::Text2> texts;
    for (const swfread::Tag &tag : parsed.tags) {
        if (tag.code == 48) {
            swfread::Font2 font = swfread::decodeFont2(tag);
            fonts[font.id] = font;
        } else if (tag.code == 33) {
            texts.push_back(swfread::decodeText2(tag));
        }
    }
    std::set<std::string> spelled;
    for (const swfread::Text2 &definition : texts) {
        std::string word;
        uint16_t fontId = 0;
        for (const swfread::TextRecord &record : definition.records) {
            if (record.hasFont)
                fontId = record.fontId;
            const swfread::Font2 &font = fonts[fontId];
            for (const auto &glyph : record.glyphs)
                if (glyph.index < font.codes.size())
                    word += static_cast<char>(font.codes[glyph.index]);
        }
        spelled.insert(word);
    }
    EXPECT_EQ(spelled.count("Caf\xE9 20 \x80"), 1u) << "the text's glyphs spell its bytes";
    bool bothCodes = false;
    for (const auto &[id, font] : fonts) {
        const std::set<uint16_t> codes(font.codes.begin(), font.codes.end());
        bothCodes = bothCodes || (codes.count(0xE9) && codes.count(0x80));
    }
    EXPECT_TRUE(bothCodes) << "one font defines the codes 0xE9 and 0x80";
}

// The main window with the keyboard, as for the help keys.
class KivoPropertiesTest : public KivoHelpTest {
protected:
    // The media folders exist, so opening the dialog shows no box about made folders.
    void makeMediaFolders() {
        const Production *production = app->productionManager().getProduction();
        for (const std::string &name :
             {production->getImageDirectory(), production->getAudioDirectory()}) {
            if (!name.empty())
                std::filesystem::create_directories(folder.file(name));
        }
    }
    bool openProperties() {
        makeMediaFolders();
        Point entry;
        if (!openMenuWith("Production Properties...", entry))
            return false;
        platform::SyntheticInput::click(entry);
        return true;
    }
};

// Picks one colour for every colour dialog.
class GreenChooser : public ColorChooser {
public:
    GreenChooser() { setColorChooser(this); }
    ~GreenChooser() override { setColorChooser(nullptr); }
    bool chooseColor(platform::Window *, uint32_t &color,
                     uint32_t (&)[kCustomColorCount]) override {
        color = rgb(20, 200, 40);
        return true;
    }
};

// Edit > Production Properties on the saved sample: an absolute image folder is refused with
// its box and the dialog stays open; OK then stores the values and writes the player pages
// again. Reopened, a background colour chosen and given to every scene stays with the scenes
// when the dialog is cancelled, while the production keeps its own colour.
TEST_F(KivoPropertiesTest, TheDialogRefusesABadFolderStoresOnOkAndCancelKeepsTheScenesColour) {
    using Form = ProductionPropertiesForm;
    const char *kCaption = Form::kCaption;
    Production *production = app->productionManager().getProduction();
    ASSERT_NE(production, nullptr);
    const std::string insert = folder.file("sample_insert.htm");
    std::filesystem::remove(insert);
    auto answerBox = [](const char *title) {
        platform::focusShownWindow(title);
        platform::SyntheticInput::press(platform::Key::Enter);
    };
    const std::string countShown = std::to_string(production->getPlayCount());
    std::string countSeen;
    platform::ScriptedUser user;
    user.when(
            "the properties dialog", [&] { return platform::windowReady(kCaption); },
            [&] {
                countSeen = platform::Dialog::running()->text(Form::kIdPlayCount);
                platform::focusShownWindow(kCaption);
                retype(Form::kIdImageDirectory, "/images");
                clickControl(platform::kIdOk);
            })
        .when(
            "the absolute folder refused",
            [] { return platform::windowShown("Kivo", Form::kAbsoluteDirectoryText); },
            [&] { answerBox("Kivo"); })
        .when(
            "the dialog still open",
            [&] {
                return !platform::windowShown("Kivo", Form::kAbsoluteDirectoryText) &&
                       platform::windowShown(kCaption);
            },
            [&] {
                platform::focusShownWindow(kCaption);
                retype(Form::kIdImageDirectory, "pics/big");
            })
        .when(
            "the folder typed",
            [] { return platform::Dialog::running()->text(Form::kIdImageDirectory) == "pics/big"; },
            [&] { retype(Form::kIdPlayCount, "12"); })
        .when(
            "the count typed",
            [] { return platform::Dialog::running()->text(Form::kIdPlayCount) == "12"; },
            [&] {
                clickControl(Form::kIdQuickStart);
                clickControl(platform::kIdOk);
            })
        .when(
            "the pages written again",
            [] { return platform::windowReady("Production attributes have changed"); },
            [&] { answerBox("Production attributes have changed"); });
    user.start();
    const bool quickBefore = production->isQuickStart();
    ASSERT_TRUE(openProperties());
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] {
            return user.finished() && !platform::windowShown(kCaption) &&
                   !platform::windowShown("Production attributes have changed");
        },
        user.wholePatienceMs()))
        << "gave up at: " << user.gaveUpAt();
    EXPECT_EQ(countSeen, countShown);
    EXPECT_EQ(production->getImageDirectory(), "pics/big");
    EXPECT_EQ(production->getPlayCount(), 12);
    EXPECT_NE(production->isQuickStart(), quickBefore);
    EXPECT_TRUE(std::filesystem::exists(insert));
    EXPECT_TRUE(getSubjectChangedFlag());

    // Reopened: the background chosen, shown in its swatch, given to every scene, cancelled.
    GreenChooser chooser;
    const uint32_t green = rgb(20, 200, 40);
    const uint32_t productionColour = production->getBackgroundColor();
    ASSERT_NE(productionColour, green);
    auto scenesAreGreen = [&] {
        for (Scene *scene : production->getScenes()) {
            if (scene->getBackgroundColor() != green)
                return false;
        }
        return true;
    };
    ASSERT_FALSE(scenesAreGreen());
    auto swatchShows = [](uint32_t color) {
        auto *dialog = dynamic_cast<ProductionPropertiesDlg *>(platform::Dialog::running());
        if (!dialog)
            return false;
        const platform::WindowImage image = dialog->backgroundSwatch().grab();
        return !image.empty() && image.at(image.width / 2, image.height / 2) == color;
    };
    platform::ScriptedUser again;
    again
        .when(
            "the properties dialog again", [&] { return platform::windowReady(kCaption); },
            [&] {
                platform::focusShownWindow(kCaption);
                clickControl(Form::kIdEditBackground);
            })
        .when(
            "the swatch in the chosen colour", [&] { return swatchShows(green); },
            [&] { clickControl(Form::kIdAllScenesBackground); })
        .when(
            "every scene in the colour", [&] { return scenesAreGreen(); },
            [&] { clickControl(platform::kIdCancel); });
    again.start();
    ASSERT_TRUE(openProperties());
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return again.finished() && !platform::windowShown(kCaption); },
        again.wholePatienceMs()))
        << "gave up at: " << again.gaveUpAt();
    EXPECT_TRUE(scenesAreGreen());
    EXPECT_EQ(production->getBackgroundColor(), productionColour);
    EXPECT_EQ(production->getImageDirectory(), "pics/big");
}

// A finished change of the production's size writes the player page and the insert file beside
// the design again, puts the applet tag on the desktop's clipboard (as an HTML fragment and as
// text) and tells the user in a box that may be silenced.
TEST_F(KivoWindowTest, NewActionAddsTheChosenScriptAndItsTriggeringCancelTakesItBack) {
    SequencerPane &pane = windows->sequencer();
    StudioProductionManager &manager = app->productionManager();
    ASSERT_TRUE(stageShows({395, 65}, rgb(255, 210, 40)));
    platform::SyntheticInput::click(toScreen({395, 65}));
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return manager.getCurrentElement() == actorNamed(*app, "Sun"); }, 3000));
    Actor *sun = actorNamed(*app, "Sun");
    ASSERT_EQ(pane.sequencer().selectedTrigger(), TriggerEvent::StartOfScene);
    auto waypoints = [&] {
        int count = 0;
        if (ScriptTrigger *trigger = sun->findTrigger(TriggerEvent::StartOfScene))
            for (ScriptGroup *group : trigger->getGroups())
                for (AbstractScript *script : group->getScripts())
                    count += dynamic_cast<WaypointScript *>(script) != nullptr;
        return count;
    };
    const int before = waypoints();
    const char *kCaption = "Action Triggering";
    // The menu's first entry adds a path step; the triggering dialog's OK keeps it, and the
    // rows show it selected.
    for (const platform::Key answer : {platform::Key::Enter, platform::Key::Escape}) {
        SCOPED_TRACE(answer == platform::Key::Enter ? "OK" : "Cancel");
        platform::ScriptedUser user;
        user.when(
                "the new-action menu", [] { return platform::PopupMenu::isOpen(); },
                [] {
                    platform::SyntheticInput::press(platform::Key::Down);
                    platform::SyntheticInput::press(platform::Key::Enter);
                })
            .when(
                "the triggering dialog", [=] { return platform::windowReady(kCaption); },
                [=] {
                    platform::focusShownWindow(kCaption);
                    platform::SyntheticInput::press(answer);
                });
        user.start();
        EXPECT_TRUE(app->doCommand(cm::kNewAction));
        EXPECT_EQ(user.gaveUpAt(), "");
        if (answer == platform::Key::Enter) {
            EXPECT_EQ(waypoints(), before + 1);
            AbstractScript *selected = pane.sequencer().selectedScript();
            ASSERT_NE(dynamic_cast<WaypointScript *>(selected), nullptr);
            EXPECT_EQ(selected->getEndTime() - selected->getStartTime(), 1000);
        } else {
            // Cancel on a new action deletes it again.
            EXPECT_EQ(waypoints(), before + 1);
        }
    }
}

TEST_F(KivoWindowTest, AResizedProductionRewritesThePlayerPagesAndPutsTheTagOnTheClipboard) {
    platform::Clipboard::clear();
    int16_t width = 0;
    int16_t height = 0;
    app->productionManager().getProductionSize(width, height);

    std::string boxText;
    platform::ScriptedUser user;
    user.when(
        "the box about the changed attributes",
        [] { return platform::windowReady("Production attributes have changed"); },
        [&] {
            if (platform::Dialog *box = platform::Dialog::running())
                boxText = box->text(HvMessageBox::kIdMessage);
            platform::focusShownWindow("Production attributes have changed");
            platform::SyntheticInput::press(platform::Key::Enter);
        });
    user.start();
    app->productionManager().setProductionSize(static_cast<int16_t>(width + 40), height);
    EXPECT_EQ(user.gaveUpAt(), "");

    const std::string page = folder.file("sample_kvp.htm");
    const std::string insert = folder.file("sample_insert.htm");
    EXPECT_NE(boxText.find("contained in " + page + " and " + insert), std::string::npos)
        << boxText;
    const std::vector<uint8_t> insertBytes = document_test::readWholeFile(insert);
    const std::string tag(insertBytes.begin(), insertBytes.end());
    EXPECT_NE(tag.find("width=" + std::to_string(width + 40) + " height="), std::string::npos)
        << tag;
    EXPECT_NE(tag.find("<param name=kvpfile value=\"sample.kvp\">\r\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(page));

    std::string text;
    EXPECT_TRUE(platform::Clipboard::getText(text));
    EXPECT_EQ(text, tag);
    std::vector<uint8_t> html;
    EXPECT_TRUE(platform::Clipboard::get(PlayerPublisher::kHtmlFormat, html));
    EXPECT_EQ(html, PlayerPublisher::htmlClipboardData(tag));
    std::vector<uint8_t> markup;
    EXPECT_TRUE(platform::Clipboard::get("text/html", markup));
    EXPECT_EQ(std::string(markup.begin(), markup.end()), tag);
}

// "Getting Started" as a user meets it: the recent designs listed with the first chosen, a
// double click opening one; the wizard option leading to the chooser, whose Cancel returns to
// the start dialog and whose Menu closes both and names the menu wizard; with no recent designs
// the blank design is chosen, a click into the list chooses the list, and OK without a line
// keeps the dialog open.
TEST_F(KivoWindowTest, TheStartDialogOpensARecentDesignOrLeadsToAWizard) {
    const char *kStart = "Getting Started";
    const char *kChooser = "Kivo Wizards";
    platform::MainFrame &frame = windows->frame().window();
    app->newDesign();
    ASSERT_EQ(app->designPath(), "");

    // A double click on the first recent design opens it once the dialog is gone.
    bool recentChosen = false;
    std::string firstLine;
    platform::ScriptedUser user;
    user.when(
        "the start dialog", [&] { return platform::windowReady(kStart); },
        [&] {
            platform::Dialog *dialog = platform::Dialog::running();
            recentChosen = dialog->checked(StartDialog::kIdRecent) &&
                           dialog->selection(StartDialog::kIdRecentList) == 0;
            firstLine = dialog->listText(StartDialog::kIdRecentList, 0);
            platform::focusShownWindow(kStart);
            clickControl(StartDialog::kIdRecentList, 8);
            clickControl(StartDialog::kIdRecentList, 8);
        });
    user.start();
    runStartDialog(&frame, *app);
    EXPECT_TRUE(user.finished()) << user.gaveUpAt();
    EXPECT_TRUE(recentChosen);
    EXPECT_EQ(firstLine, design);
    EXPECT_EQ(app->designPath(), design);

    // The wizard option: the chooser's Cancel returns, its Menu closes both.
    bool backAfterCancel = false;
    platform::ScriptedUser wizardUser;
    // Each click that opens or closes the chooser is sent again when nothing came of it.
    wizardUser
        .when(
            "the start dialog again", [&] { return platform::windowReady(kStart); },
            [&] {
                clickControl(StartDialog::kIdWizard);
                clickControl(platform::kIdOk);
            })
        .orRetryAfter(3000)
        .when(
            "the wizard chooser", [&] { return platform::windowReady(kChooser); },
            [&] { clickControl(platform::kIdCancel); })
        .orRetryAfter(3000)
        .when(
            "back in the start dialog",
            [&] { return !platform::windowShown(kChooser) && platform::windowReady(kStart); },
            [&] {
                backAfterCancel = platform::Dialog::running()->checked(StartDialog::kIdWizard);
                clickControl(platform::kIdOk);
            })
        .orRetryAfter(3000)
        .when(
            "the chooser once more", [&] { return platform::windowReady(kChooser); },
            [&] { clickControl(NewWizardDialog::kIdMenu); });
    wizardUser.start();
    StartDialog start(&frame, *app);
    start.run();
    EXPECT_TRUE(wizardUser.finished()) << wizardUser.gaveUpAt();
    EXPECT_TRUE(backAfterCancel);
    EXPECT_FALSE(platform::windowShown(kChooser));
    EXPECT_EQ(start.next(), StartDialog::Next::Command);
    EXPECT_EQ(start.chosenCommand(), cm::kMenuWizard);

    // No recent designs: the blank design is chosen; the list, once clicked, is chosen instead,
    // and OK without a line keeps the dialog open until Cancel.
    MemorySettings emptySettings;
    kivoApp fresh(emptySettings);
    bool blankChosen = false, listChosen = false, stillOpen = false;
    int32_t lines = -1;
    std::chrono::steady_clock::time_point okAt;
    platform::ScriptedUser emptyUser;
    emptyUser
        .when(
            "the start dialog without recent designs",
            [&] { return platform::windowReady(kStart); },
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                blankChosen = dialog->checked(StartDialog::kIdNewBlank);
                lines = dialog->listCount(StartDialog::kIdRecentList);
                platform::focusShownWindow(kStart);
                clickControl(StartDialog::kIdRecentList, 8);
            })
        .when(
            "the list chosen",
            [&] { return platform::Dialog::running()->checked(StartDialog::kIdRecent); },
            [&] {
                listChosen = true;
                clickControl(platform::kIdOk);
                okAt = std::chrono::steady_clock::now();
            })
        .when(
            "still open a while after OK",
            [&] {
                return std::chrono::steady_clock::now() - okAt > std::chrono::milliseconds(500);
            },
            [&] {
                stillOpen = platform::Dialog::running() != nullptr;
                clickControl(platform::kIdCancel);
            });
    emptyUser.start();
    StartDialog empty(&frame, fresh);
    empty.run();
    EXPECT_TRUE(emptyUser.finished()) << emptyUser.gaveUpAt();
    EXPECT_TRUE(blankChosen);
    EXPECT_EQ(lines, 0);
    EXPECT_TRUE(listChosen);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(empty.next(), StartDialog::Next::Nothing);
}

// A recent design whose path is longer than the start dialog hands over (511 bytes) is cut
// before a character of three or four bytes that straddles the limit, never inside it.
TEST_F(KivoWindowTest, TheStartDialogCutsALongRecentPathBetweenCharacters) {
    const char *kStart = "Getting Started";
    platform::MainFrame &frame = windows->frame().window();
    const struct {
        const char *name;
        const char *character;
        size_t bytesBefore;
    } rows[] = {
        {"3-byte", "\xE7\x94\xBB", 1},
        {"4-byte", "\xF0\x9F\x98\x80", 3},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string before = "/" + std::string(511 - row.bytesBefore - 1, 'd');
        MemorySettings recentSettings;
        recentSettings.write(RecentFileList::kSection, "MRU0",
                             before + row.character + "/design.kvd");
        kivoApp recentApp(recentSettings);
        platform::ScriptedUser user;
        user.when(
            "the start dialog", [&] { return platform::windowReady(kStart); },
            [&] {
                platform::focusShownWindow(kStart);
                clickControl(StartDialog::kIdRecentList, 8);
                clickControl(StartDialog::kIdRecentList, 8);
            });
        user.start();
        StartDialog start(&frame, recentApp);
        start.run();
        EXPECT_TRUE(user.finished()) << user.gaveUpAt();
        EXPECT_EQ(start.next(), StartDialog::Next::OpenRecent);
        EXPECT_EQ(start.chosenPath(), before);
    }
}

namespace {

// The main window on the sample design, with its scene manager pane.
class KivoSceneManagerTest : public KivoWindowTest {
protected:
    SceneManagerPane &pane() { return windows->sceneManager(); }
    StageDesignManagerRoduzCore &rows() { return *app->productionManager().sceneRoduzCore; }
    Production &production() { return *app->productionManager().getProduction(); }
    std::vector<Scene *> listedScenes() {
        std::vector<Scene *> scenes;
        for (Icon *icon : *rows().getIcons()) {
            if (auto *row = dynamic_cast<SceneStateIcon *>(icon))
                scenes.push_back(row->getScene());
        }
        return scenes;
    }
    void clickButton(int32_t id) {
        platform::PushButton *button = pane().button(id);
        ASSERT_NE(button, nullptr);
        platform::SyntheticInput::click(button->clientToScreen({12, 8}));
    }
    // OK of Scene Properties, then the colour warning when the new scene's colour is not the
    // production's.
    void pressOk(platform::ScriptedUser &user, const std::string &step, bool warned) {
        user.when(
            step, [] { return platform::Dialog::running() != nullptr; },
            [] { clickControl(platform::kIdOk); });
        if (warned) {
            user.when(
                step + ": the colour warning",
                [] { return platform::windowReady(SceneDetailsForm::kColorWarningCaption); },
                [] {
                    platform::focusShownWindow(SceneDetailsForm::kColorWarningCaption);
                    platform::SyntheticInput::press(platform::Key::Enter);
                });
        }
    }
    bool finish(platform::ScriptedUser &user) {
        return platform::Application::pumpUntil(
            [&] {
                return user.finished() && !platform::windowShown(SceneDetailsForm::kCaption) &&
                       !platform::windowShown("Kivo");
            },
            user.wholePatienceMs());
    }
};

// The pane lists the sample's scenes under its buttons. New after the first scene's row opens
// Scene Properties on a scene outside the production; OK puts it second and makes it current.
// Edit shows a scene that never ends with 10000 ms and its duration disabled. Delete asks
// first: Cancel keeps the scene, OK deletes it and the first scene is current again.
// Transitions chosen in between stay when Scene Properties is then closed without OK.
TEST_F(KivoSceneManagerTest, ThePaneListsTheScenesAddsEditsAndDeletesOnlyAfterAsking) {
    using Form = SceneDetailsForm;
    const std::vector<Scene *> before = production().getScenes();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(listedScenes(), before);
    EXPECT_EQ(pane().rowsWindow().window().bounds().top, SceneManager::kRowsTop);
    EXPECT_FALSE(getSubjectChangedFlag());
    // The pane's own picture in its corner.
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return pane().window().grab().at(8, 36) == rgb(90, 160, 80); }, 3000));
    const bool warned =
        Scene(&production()).getBackgroundColor() != production().getBackgroundColor();

    // New after the first scene.
    clickSceneRow(before[0]);
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] {
            Layer *layer = nullptr;
            return rows().selectedScene(layer) == before[0];
        },
        3000));
    bool listedWhileEdited = true;
    platform::ScriptedUser user;
    user.when(
            "the new scene's properties", [] { return platform::windowReady(Form::kCaption); },
            [&] {
                listedWhileEdited = production().getScenes().size() != before.size();
                platform::focusShownWindow(Form::kCaption);
                retype(Form::kIdName, "Finale");
            })
        .when(
            "the name typed",
            [] { return platform::Dialog::running()->text(Form::kIdName) == "Finale"; },
            [] { clickControl(Form::kIdNeverEnds); })
        .when(
            "the lifecycle switched off",
            [] { return !platform::Dialog::running()->isEnabled(Form::kIdDuration); }, [] {});
    pressOk(user, "OK of the new scene", warned);
    user.start();
    clickButton(SceneManager::kIdNew);
    ASSERT_TRUE(finish(user)) << "gave up at: " << user.gaveUpAt();
    EXPECT_FALSE(listedWhileEdited);
    ASSERT_EQ(production().getScenes().size(), before.size() + 1);
    Scene *added = production().sceneAt(1);
    EXPECT_EQ(added->getSceneName(), "Finale");
    EXPECT_EQ(added->getDuration(false), Form::kNeverEndsDuration);
    EXPECT_EQ(app->productionManager().getCurrentScene(), added);
    EXPECT_EQ(listedScenes(), production().getScenes());

    // Edit the current scene: its never-ending lifecycle comes back as 10000, disabled.
    std::string durationShown;
    bool durationEnabled = true;
    platform::ScriptedUser editor;
    editor
        .when(
            "the scene's properties", [] { return platform::windowReady(Form::kCaption); },
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                durationShown = dialog->text(Form::kIdDuration);
                durationEnabled = dialog->isEnabled(Form::kIdDuration);
                platform::focusShownWindow(Form::kCaption);
                clickControl(Form::kIdEndsAfter);
            })
        .when(
            "the duration enabled",
            [] { return platform::Dialog::running()->isEnabled(Form::kIdDuration); },
            [] { retype(Form::kIdDuration, "4000"); })
        .when(
            "the duration typed",
            [] { return platform::Dialog::running()->text(Form::kIdDuration) == "4000"; }, [] {});
    pressOk(editor, "OK of the edit", warned);
    editor.start();
    clickButton(SceneManager::kIdEdit);
    ASSERT_TRUE(finish(editor)) << "gave up at: " << editor.gaveUpAt();
    EXPECT_EQ(durationShown, "10000");
    EXPECT_FALSE(durationEnabled);
    EXPECT_EQ(added->getDuration(false), 4000);

    // Transitions act at once: Cancel then reads "Close" and keeps them, but not the name.
    std::string cancelText;
    platform::ScriptedUser transitions;
    transitions
        .when(
            "the scene's properties again", [] { return platform::windowReady(Form::kCaption); },
            [] {
                platform::focusShownWindow(Form::kCaption);
                retype(Form::kIdName, "Dropped");
                clickControl(Form::kIdTransitions);
            })
        .when(
            "the transitions", [] { return platform::windowReady(TransitionDialog::kCaption); },
            [] {
                platform::Dialog *dialog = platform::Dialog::running();
                dialog->setSelection(TransitionDialog::kIdKind, 8);
                dialog->setSelection(TransitionDialog::kIdSpeed, 3);
                platform::focusShownWindow(TransitionDialog::kCaption);
                clickControl(platform::kIdOk);
            })
        .when(
            "back in the properties",
            [] {
                return !platform::windowShown(TransitionDialog::kCaption) &&
                       platform::Dialog::running() &&
                       platform::Dialog::running()->text(platform::kIdCancel) == "Close";
            },
            [&] {
                cancelText = platform::Dialog::running()->text(platform::kIdCancel);
                platform::focusShownWindow(Form::kCaption);
                clickControl(platform::kIdCancel);
            });
    transitions.start();
    clickButton(SceneManager::kIdEdit);
    ASSERT_TRUE(finish(transitions)) << "gave up at: " << transitions.gaveUpAt();
    EXPECT_EQ(cancelText, "Close");
    EXPECT_EQ(added->getTransitionKind(), 8);
    EXPECT_EQ(added->getTransitionSpeed(), 3);
    EXPECT_EQ(added->getSceneName(), "Finale");

    // Delete asks; Cancel keeps the scene, OK deletes it.
    clickSceneRow(added);
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] {
            Layer *layer = nullptr;
            return rows().selectedScene(layer) == added;
        },
        3000));
    for (platform::Key answer : {platform::Key::Escape, platform::Key::Enter}) {
        SCOPED_TRACE(answer == platform::Key::Escape ? "cancelled" : "agreed");
        platform::ScriptedUser deleter;
        deleter.when(
            "the question",
            [] { return platform::windowShown("Kivo", SceneManager::kDeleteQuestion); },
            [answer] {
                platform::focusShownWindow("Kivo");
                platform::SyntheticInput::press(answer);
            });
        deleter.start();
        clickButton(SceneManager::kIdDelete);
        ASSERT_TRUE(finish(deleter)) << "gave up at: " << deleter.gaveUpAt();
    }
    EXPECT_EQ(production().getScenes(), before);
    EXPECT_EQ(app->productionManager().getCurrentScene(), before[0]);
    EXPECT_EQ(listedScenes(), before);
}

} // namespace

class KivoWizardTest : public KivoHelpTest {
protected:
    // Starts the user's steps, chooses the menu entry, and waits until every step was taken and
    // `closed` holds (the wizard and its boxes gone).
    static ::testing::AssertionResult chooseWhile(platform::ScriptedUser &user,
                                                  const char *entryText,
                                                  const std::function<bool()> &closed) {
        user.start();
        Point entry;
        if (!openMenuWith(entryText, entry))
            return ::testing::AssertionFailure() << "no menu entry " << entryText;
        platform::SyntheticInput::click(entry);
        if (!platform::Application::pumpUntil([&] { return user.finished() && closed(); },
                                              user.wholePatienceMs()))
            return ::testing::AssertionFailure() << "gave up at: " << user.gaveUpAt();
        return ::testing::AssertionSuccess();
    }
};

// The Menu Wizard from the Wizard menu puts a new menu on the stage: OK lays out the items the
// user left, side by side, and the undo history is gone with the old actors; Cancel takes the
// new menu away again.
TEST_F(KivoWizardTest, TheMenuWizardBuildsAMenuOnOkAndLeavesNothingOnCancel) {
    const char *kWizard = "Menu Wizard";
    const auto clickControl = gui_test::clickControlCentre;
    Scene *scene = app->productionManager().getCurrentScene();
    ASSERT_NE(scene, nullptr);
    std::vector<std::string> shownItems;
    int32_t layoutShown = -1;
    platform::ScriptedUser user;
    user.when(
            "the wizard", [&] { return platform::windowReady(kWizard); },
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                for (int32_t n = 0; n < dialog->listCount(MenuWizardDialog::kIdItems); ++n)
                    shownItems.push_back(dialog->listText(MenuWizardDialog::kIdItems, n));
                layoutShown = dialog->selection(MenuWizardDialog::kIdLayout);
                dialog->setSelection(MenuWizardDialog::kIdLayout, 1);
                platform::focusShownWindow(kWizard);
                clickControl(MenuWizardDialog::kIdDelete);
            })
        .when(
            "one item fewer",
            [&] {
                return platform::Dialog::running()->listCount(MenuWizardDialog::kIdItems) + 1 ==
                       static_cast<int32_t>(shownItems.size());
            },
            [&] { clickControl(platform::kIdOk); });
    ASSERT_TRUE(
        chooseWhile(user, "Menu Wizard...", [&] { return !platform::windowShown(kWizard); }));

    EXPECT_EQ(layoutShown, 0);
    ASSERT_EQ(shownItems.size(), 6u) << "a new menu has the six default items";
    MenuActor *menu = nullptr;
    for (Actor *child : scene->getMainLayer()->getChildren())
        if (auto *found = dynamic_cast<MenuActor *>(child))
            menu = found;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->style, MenuActor::kHorizontal);
    ASSERT_EQ(menu->items.size(), 5u);
    EXPECT_EQ(menu->items[0]->getCaption(), shownItems[1]);
    EXPECT_EQ(menu->getChildren().size(), 5u) << "one group per item";
    EXPECT_FALSE(ChangeManager::instance()->canUndo());
    const size_t afterOk = actorCount(*app);
    EXPECT_GT(afterOk, actorsBefore);

    // Cancel: the menu made for the wizard goes again.
    size_t whileOpen = 0;
    platform::ScriptedUser canceller;
    canceller.when(
        "the wizard again", [&] { return platform::windowReady(kWizard); },
        [&] {
            whileOpen = actorCount(*app);
            platform::focusShownWindow(kWizard);
            clickControl(platform::kIdCancel);
        });
    ASSERT_TRUE(
        chooseWhile(canceller, "Menu Wizard...", [&] { return !platform::windowShown(kWizard); }));
    EXPECT_EQ(whileOpen, afterOk + 1);
    EXPECT_EQ(actorCount(*app), afterOk);
    if (HasFailure())
        keepEvidence("kivo-menu-wizard");
}

// The Text Effects Wizard from the Wizard menu puts a new text effect "banner" on the stage: OK
// takes the text and style, corrects a short duration with its message and generates the
// letters; Cancel takes the new effect away again.
TEST_F(KivoWizardTest, TheTextEffectsWizardBuildsABannerOnOkAndLeavesNothingOnCancel) {
    const char *kWizard = "Text Effects Wizard";
    const char *kBox = "Invalid duration";
    using W = BannerWizardDialog;
    const auto clickControl = gui_test::clickControlCentre;
    Scene *scene = app->productionManager().getCurrentScene();
    ASSERT_NE(scene, nullptr);
    std::string textShown, startShown, durationShown, styleShown;
    int32_t styleCount = 0;
    bool boxAfterWizard = false;
    platform::ScriptedUser user;
    user.when(
            "the wizard", [&] { return platform::windowReady(kWizard); },
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                textShown = dialog->text(W::kIdText);
                startShown = dialog->text(W::kIdStart);
                durationShown = dialog->text(W::kIdDuration);
                styleCount = dialog->listCount(W::kIdStyle);
                styleShown = dialog->listText(W::kIdStyle, dialog->selection(W::kIdStyle));
                dialog->setText(W::kIdText, "Hi");
                dialog->setSelection(W::kIdStyle, 3);
                dialog->setText(W::kIdDuration, "999");
                platform::focusShownWindow(kWizard);
                clickControl(platform::kIdOk);
            })
        .when(
            "the duration corrected", [&] { return platform::windowReady(kBox); },
            [&] {
                boxAfterWizard = !platform::windowShown(kWizard);
                platform::focusShownWindow(kBox);
                platform::SyntheticInput::press(platform::Key::Enter);
            });
    ASSERT_TRUE(chooseWhile(user, "Text Effects Wizard...", [&] {
        return !platform::windowShown(kWizard) && !platform::windowShown(kBox);
    }));

    EXPECT_EQ(textShown, "banner");
    EXPECT_EQ(startShown, "0");
    EXPECT_EQ(durationShown, "2500");
    EXPECT_EQ(styleCount, 11);
    EXPECT_EQ(styleShown, "Rotate and Scale down (Flash only)");
    EXPECT_TRUE(boxAfterWizard);
    BannerActor *banner = nullptr;
    for (Actor *child : scene->getMainLayer()->getChildren())
        if (auto *found = dynamic_cast<BannerActor *>(child))
            banner = found;
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getText(), "Hi");
    EXPECT_EQ(banner->getStyle(), static_cast<uint8_t>(BannerStyle::Waving));
    EXPECT_EQ(banner->getDuration(), 1000);
    EXPECT_EQ(banner->getChildCount(), 2u) << "one letter actor per character";
    EXPECT_FALSE(ChangeManager::instance()->canUndo());
    const size_t afterOk = actorCount(*app);

    // Cancel: the effect made for the wizard goes again, and nothing of what was typed stays.
    size_t whileOpen = 0;
    platform::ScriptedUser canceller;
    canceller.when(
        "the wizard again", [&] { return platform::windowReady(kWizard); },
        [&] {
            whileOpen = actorCount(*app);
            platform::Dialog::running()->setText(W::kIdText, "Gone");
            platform::focusShownWindow(kWizard);
            clickControl(platform::kIdCancel);
        });
    ASSERT_TRUE(chooseWhile(canceller, "Text Effects Wizard...",
                            [&] { return !platform::windowShown(kWizard); }));
    EXPECT_EQ(whileOpen, afterOk + 1);
    EXPECT_EQ(actorCount(*app), afterOk);
    EXPECT_EQ(banner->getText(), "Hi");
    if (HasFailure())
        keepEvidence("kivo-text-effects-wizard");
}

// The wizards that put a new actor on the stage, the wizards that a menu's, a button's and a
// text effect's Properties open, and the note on how the stage shows images, leave the stage's
// page in sight: while each is open the screen shows the page exactly as it did before it
// opened.
TEST_F(KivoWizardTest, TheStagesPageStaysInSightBehindItsDialogs) {
    kivoWindow &stage = windows->stage();
    // A menu, a button and a text effect already on the page, for their Properties; put there
    // once the wizards on new actors are done, so that these see the page as it was.
    Scene *scene = app->productionManager().getCurrentScene();
    ASSERT_NE(scene, nullptr);
    MenuActor *menu = nullptr;
    MenuActor *button = nullptr;
    BannerActor *banner = nullptr;
    auto placeActors = [&] {
        if (menu)
            return;
        menu = new MenuActor(false);
        button = new MenuActor(true);
        banner = new BannerActor("banner");
        // Left as made (no items or letters generated): the wizards open on them all the same.
        for (Actor *actor : std::initializer_list<Actor *>{menu, button, banner})
            scene->addActor(actor, nullptr);
        app->productionManager().refreshScene();
    };
    auto properties = [&](Actor *actor) {
        ActorIcon *icon = findActorIconGroup(actor);
        ASSERT_NE(icon, nullptr);
        icon->doCommand(stage.getCore(), MenuActorIcon::kPropertiesId);
    };
    platform::DrawingWindow &view = stage.window();
    const platform::Size client = view.clientSize();
    platform::Rect page = stage.mapping().toDevice(stage.getCore()->getPageRect());
    page = platform::Rect{std::max(page.left, 0), std::max(page.top, 0),
                          std::min(page.right, client.cx), std::min(page.bottom, client.cy)};
    ASSERT_FALSE(page.isEmpty());
    const Point corner = view.clientToScreen({0, 0});
    // The page's pixels as the stage paints them, and as the screen shows them.
    auto painted = [&] { return pixelsIn(stageImage(), page); };
    auto seen = [&] {
        return pixelsIn(platform::grabScreen(), {page.left + corner.x, page.top + corner.y,
                                                 page.right + corner.x, page.bottom + corner.y});
    };
    // The whole dialog is on the screen, on top.
    auto drawn = [](platform::Dialog &dialog) {
        const platform::WindowImage own = dialog.grab();
        if (own.empty())
            return false;
        const platform::WindowImage screen = platform::grabScreen();
        const Point at = dialog.clientToScreen({0, 0});
        for (int32_t y = 0; y < own.height; y += 3)
            for (int32_t x = 0; x < own.width; x += 3)
                if (screen.at(at.x + x, at.y + y) != own.at(x, y))
                    return false;
        return true;
    };
    const struct {
        const char *title;
        std::function<void()> open;
        // Before the page is looked at.
        std::function<void()> prepare;
    } dialogs[] = {
        {"Menu Wizard", [&] { stage.menuWizard(); }, nullptr},
        {"Text Effects Wizard", [&] { stage.textEffectsWizard(); }, nullptr},
        {kivoWindow::kImageDisplayCaption,
         [&] {
             stage.showSilenceable(kivoWindow::kImageDisplayText, kivoWindow::kImageDisplayCaption,
                                   "image");
         },
         nullptr},
        {"Menu Wizard", [&] { properties(menu); }, placeActors},
        {"Button Wizard", [&] { properties(button); }, placeActors},
        {"Text Effects Wizard", [&] { properties(banner); }, placeActors},
    };
    for (const auto &dialog : dialogs) {
        SCOPED_TRACE(std::string(dialog.title) + ", row " + std::to_string(&dialog - dialogs));
        if (dialog.prepare)
            dialog.prepare();
        // Nothing in front of the page yet (a dialog just closed may still be on the screen).
        ASSERT_TRUE(platform::Application::pumpUntil([&] { return seen() == painted(); }, 5000));
        const std::vector<uint32_t> before = seen();
        auto hiddenPixels = [&] {
            const std::vector<uint32_t> now = seen();
            int hidden = 0;
            for (size_t i = 0; i < now.size(); ++i)
                hidden += now[i] != before[i];
            return hidden;
        };
        int hidden = -1;
        bool onScreen = false;
        platform::ScriptedUser user;
        user.when(
            "the dialog", [&] { return platform::windowShown(dialog.title); },
            [&] {
                platform::Dialog *shown = platform::Dialog::running();
                if (!shown)
                    return;
                // On a busy machine the stage repaints well after the dialog is drawn.
                onScreen = platform::Application::pumpUntil([&] { return drawn(*shown); }, 10000);
                platform::Application::pumpUntil([&] { return hiddenPixels() == 0; }, 15000);
                hidden = hiddenPixels();
                if (hidden != 0)
                    platform::grabScreen().savePng(std::string(KIVO_GUI_ARTEFACTS) +
                                                   "/kivo-page-behind-dialog.png");
                platform::focusShownWindow(dialog.title);
                platform::SyntheticInput::press(platform::Key::Escape);
            });
        user.start();
        dialog.open();
        ASSERT_TRUE(platform::Application::pumpUntil(
            [&] { return user.finished() && !platform::windowShown(dialog.title); },
            user.wholePatienceMs()))
            << "gave up at: " << user.gaveUpAt();
        EXPECT_TRUE(onScreen);
        EXPECT_EQ(hidden, 0) << "pixels of the page hidden or changed, of " << before.size();
    }
}

namespace {

// The effects example: every actor is an effect actor, whose rebuild on a move drops the undo
// history while the move's gesture is still open.
class KivoEffectsTest : public KivoWindowTest {
protected:
    std::string sourceDesign() const override { return KIVO_EFFECTS_DESIGN; }
};

// The menus example: its banners reach far past the page, so the stage's extent is several
// windows wide and the page lies in its middle.
class KivoMenusTest : public KivoWindowTest {
protected:
    std::string sourceDesign() const override { return KIVO_MENUS_DESIGN; }
};

} // namespace

// Opened as `kivo menus.kvd` starts it, the stage shows the Home scene's page: its background
// at two of its corners and its menus' boxes drawn over it. The view once stayed at the
// extent's left end, far from the page, until another scene was chosen and Home again.
TEST_F(KivoMenusTest, TheFirstScenesPageIsInViewWhenTheDesignOpens) {
    Scene *scene = app->productionManager().getCurrentScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getSceneName(), "Home");
    const uint32_t page = platform::resolveColor(scene->getBackgroundColor());
    std::vector<MenuActor *> menus;
    for (Actor *actor : scene->getMainLayer()->getChildren())
        if (auto *menu = dynamic_cast<MenuActor *>(actor))
            menus.push_back(menu);
    ASSERT_FALSE(menus.empty());
    // The stage's grey around the page.
    const uint32_t outside = rgb(100, 100, 100);
    const platform::Size client = windows->stage().window().clientSize();
    auto inClient = [&](Point p) {
        return p.x >= 0 && p.y >= 0 && p.x < client.cx && p.y < client.cy;
    };
    bool all = true;
    for (const Point corner : {Point{3, 3}, Point{556, 416}}) {
        SCOPED_TRACE(::testing::Message() << "page at " << corner.x << "," << corner.y);
        const bool shown = platform::Application::pumpUntil(
            [&] {
                const Point p = toClient(corner);
                return inClient(p) && stageImage().at(p.x, p.y) == page;
            },
            3000);
        EXPECT_TRUE(shown) << toClient(corner).x << " " << toClient(corner).y;
        all = all && shown;
    }
    for (MenuActor *menu : menus) {
        SCOPED_TRACE(menu->getName());
        const ModelRect bounds = menu->getBounds(true);
        const Point a = toClient({bounds.left, bounds.top});
        const Point b = toClient({bounds.right, bounds.bottom});
        const platform::Rect box{std::max(a.x, 0), std::max(a.y, 0), std::min(b.x, client.cx),
                                 std::min(b.y, client.cy)};
        const bool captions = platform::Application::pumpUntil(
            [&] {
                if (box.isEmpty())
                    return false;
                const platform::WindowImage image = stageImage();
                const int area = box.width() * box.height();
                return area - countColor(image, box, page) - countColor(image, box, outside) >
                       area / 4;
            },
            3000);
        EXPECT_TRUE(captions);
        all = all && captions;
    }
    if (!all)
        keepEvidence("kivo-menus-stage");
}

// The Stage Manager's rows on the menus example: each thumbnail stays in its box, so the thin
// gap between the box and the row's name and description shows only the row's background. A
// button's "Button" and name once ran on over its name and description.
TEST_F(KivoMenusTest, TheStageManagersThumbnailsLeaveTheRowsTextsClear) {
    using F = SelectTargetForm;
    std::string overrun;
    int drawnInBoxes = 0;
    int rowsSeen = 0;
    platform::WindowImage shown;
    platform::ScriptedUser user;
    user.when(
        "the stage manager's rows drawn",
        [&] {
            if (!platform::windowReady("Stage Manager"))
                return false;
            auto *dialog = static_cast<SelectTargetDialog *>(platform::Dialog::running());
            shown = dialog->listWindow().grab();
            // The scene's row, selected at first, in the highlight colour.
            return !shown.empty() &&
                   shown.at(shown.width - 20, 10) != shown.at(shown.width - 20, 50);
        },
        [&] {
            auto *dialog = static_cast<SelectTargetDialog *>(platform::Dialog::running());
            const std::vector<F::Entry> &entries = dialog->form().entries();
            const int32_t scroll = dialog->listWindow().scrollPosition().y;
            for (size_t i = 0; i < entries.size(); ++i) {
                platform::Rect item = F::itemRect(static_cast<int>(i));
                item.top -= scroll;
                item.bottom -= scroll;
                if (item.top < 0 || item.bottom > shown.height ||
                    !dynamic_cast<MenuActor *>(entries[i].element))
                    continue;
                ++rowsSeen;
                const platform::Rect box = F::thumbnailBox(item, entries[i].depth);
                // The row's own background, in its margin above the box.
                const uint32_t background = shown.at(box.right + 1, item.top + 1);
                drawnInBoxes += box.width() * box.height() - countColor(shown, box, background);
                const platform::Rect gap{box.right, box.top, box.right + 2, box.bottom};
                if (countColor(shown, gap, background) != gap.width() * gap.height())
                    overrun += " " + entries[i].element->getName();
            }
            dialog->end(platform::kIdCancel);
        });
    user.start();
    ASSERT_TRUE(windows->frame().runCommand(cm::kSelectActor));
    EXPECT_TRUE(
        platform::Application::pumpUntil([&] { return user.finished(); }, user.wholePatienceMs()))
        << user.gaveUpAt();
    EXPECT_GE(rowsSeen, 3) << "the menus and the button in sight";
    EXPECT_GT(drawnInBoxes, 0);
    EXPECT_EQ(overrun, "") << "thumbnails past their boxes";
    if (!overrun.empty() && !shown.empty()) {
        std::filesystem::create_directories(KIVO_GUI_ARTEFACTS);
        shown.savePng(std::string(KIVO_GUI_ARTEFACTS) + "/kivo-stage-manager-rows.png");
    }
}

// A press on each effect actor and a drag of 50 pixels moves it; the arrow key then moves it
// again. Each of them once reached a freed undo manager.
TEST_F(KivoEffectsTest, EachEffectActorMovesByADragAndAnArrowKey) {
    Scene *scene = app->productionManager().getCurrentScene();
    ASSERT_NE(scene, nullptr);
    std::vector<EffectActor *> effects;
    for (Actor *actor : scene->getMainLayer()->getChildren())
        if (auto *effect = dynamic_cast<EffectActor *>(actor))
            effects.push_back(effect);
    ASSERT_GE(effects.size(), 9u);
    StageRoduzCore *core = windows->stage().stageCore();
    ASSERT_NE(core, nullptr);
    const int32_t step = std::max<int32_t>(core->getGridSize().cx, 1);
    for (EffectActor *effect : effects) {
        SCOPED_TRACE(effect->getName());
        const Point start = positionOf(effect);
        int16_t w = 0, h = 0;
        effect->getSize(w, h);
        const Point grip{start.x + w / 2, start.y + h / 2};
        platform::SyntheticInput::moveMouse(toScreen(grip));
        platform::SyntheticInput::pressLeft();
        for (int i = 1; i <= 10; ++i)
            platform::SyntheticInput::moveMouse(toScreen({grip.x + i * 5, grip.y}));
        platform::SyntheticInput::releaseLeft();
        const Point dragged{start.x + 50, start.y};
        EXPECT_TRUE(
            platform::Application::pumpUntil([&] { return positionOf(effect) == dragged; }, 3000))
            << positionOf(effect).x << " " << positionOf(effect).y;
        EXPECT_EQ(ChangeManager::instance()->getCurrentGroup(), nullptr);

        platform::SyntheticInput::press(platform::Key::Right);
        const Point keyed{dragged.x + step, dragged.y};
        EXPECT_TRUE(
            platform::Application::pumpUntil([&] { return positionOf(effect) == keyed; }, 3000))
            << positionOf(effect).x << " " << positionOf(effect).y;
        EXPECT_EQ(ChangeManager::instance()->getCurrentGroup(), nullptr);
    }
    if (HasFailure())
        keepEvidence("kivo-effects-moved");
}

// A design opened after the time was set elsewhere starts at 0: its first scene shows as a fresh
// studio shows it on opening, and the time display agrees. The opened design is the sample with
// its house moving 150 pixels to the right during the first second.
class KivoOpenAtTimeTest : public StudioWindowFixture {};

TEST_F(KivoOpenAtTimeTest, TheRecentListOpensTheDesignAtZeroAsAFreshStudioShowsIt) {
    auto differing = [](const platform::WindowImage &a, const platform::WindowImage &b) {
        if (a.width != b.width || a.height != b.height)
            return int64_t(-1);
        int64_t count = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i)
            count += a.pixels[i] != b.pixels[i] ? 1 : 0;
        return count;
    };
    // The stage once two grabs in a row agree: painted to the end.
    auto settledStage = [&](platform::WindowImage &image) {
        image = stageImage();
        return platform::Application::pumpUntil(
            [&] {
                const platform::WindowImage now = stageImage();
                const bool still = differing(now, image) == 0;
                image = now;
                return still;
            },
            5000);
    };

    // The moving design, saved beside the sample and opened in a fresh studio.
    const std::string sample = design;
    const std::string moving = folder.file("moving.kvd");
    {
        Actor *house = actorNamed(*app, "House");
        ASSERT_NE(house, nullptr);
        int16_t x = 0, y = 0, w = 0, h = 0;
        house->getPosition(x, y);
        house->getSize(w, h);
        auto *move = new WaypointScript(int16_t(x + 150), y, w, h);
        move->setTarget(house);
        move->setStartTime(0);
        move->setEndTime(1000);
        ASSERT_TRUE(house->addScript(TriggerEvent::StartOfScene, move));
        app->productionManager().setFilePath(moving);
        ASSERT_TRUE(app->productionManager().save(false));
    }
    stopStudio();
    design = moving;
    startStudio();
    if (HasFatalFailure())
        return;
    platform::WindowImage fresh;
    ASSERT_TRUE(settledStage(fresh));

    // The sample opened and the time scale clicked at 1 s: the moving design is the second in
    // the recent list.
    SequencerPane &pane = windows->sequencer();
    StudioProductionManager &manager = app->productionManager();
    ASSERT_TRUE(app->openDesign(sample));
    platform::DrawingWindow &ruler = pane.timeScaleWindow();
    // 80 pixels are one second.
    platform::SyntheticInput::click(ruler.clientToScreen({80, 10}));
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return manager.getCurrentTime() == 1000 && !ruler.hasCapture(); }, 5000));
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return pane.sequencer().getLed().text() == "001.000"; }, 5000));

    ASSERT_TRUE(chooseFromFirstMenu("2 " + moving));
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return app->designPath() == moving && platform::inputSettled(); }, 10000));
    EXPECT_EQ(manager.getCurrentTime(), 0);
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return pane.sequencer().getLed().text() == "000.000"; }, 5000))
        << pane.sequencer().getLed().text();
    int64_t wrong = 0;
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return (wrong = differing(fresh, stageImage())) == 0; }, 5000))
        << wrong << " pixels differ from the design opened in a fresh studio";
    if (HasFailure()) {
        keepEvidence("kivo-opened-at-time");
        std::filesystem::create_directories(KIVO_GUI_ARTEFACTS);
        fresh.savePng(std::string(KIVO_GUI_ARTEFACTS) + "/kivo-opened-fresh.png");
    }
}
