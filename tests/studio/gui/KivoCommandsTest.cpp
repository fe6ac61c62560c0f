// Every command the studio shows reaches a handler: the command table against the running
// studio, and, as a user meets them, New Text, the empty stage's menu, an actor's click action
// and its arrival effect; kivo on the sample design, on an X server of its own.

#include "../../document/DocumentTestSupport.h"
#include "didavude/HvRoduzCore.h"
#include "didavude/window/HvOwlRoduz.h"
#include "document/actions/ActionScript.h"
#include "document/effects/EffectActor.h"
#include "document/effects/RotateScaleEffect.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/production/StudioProductInfo.h"
#include "document/scripts/TriggerEvent.h"
#include "document/texts/TextActor.h"
#include "menu/PlatformMenu.h"
#include "model/SubjectChangedFlag.h"
#include "platform/Color.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MainFrame.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/window/UrlLinkEditDlg.h"
#include "stage/ActorIcon.h"
#include "stage/StageRoduzCore.h"
#include "studio/CommandIds.h"
#include "studio/CommandTable.h"
#include "studio/ProductionPropertiesForm.h"
#include "studio/SDIDecFrame.h"
#include "studio/StudioProductionManager.h"
#include "studio/StudioSettings.h"
#include "studio/StudioWindows.h"
#include "studio/kivoApp.h"
#include "studio/kivoWindow.h"

#include "../../gui/DialogInput.h"

#include "../../gui/ToolkitChecks.h"
#include "StudioWindowFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace {

using platform::Point;
using platform::rgb;
using studio_window_test::actorNamed;
using studio_window_test::answerExportSucceeded;
using studio_window_test::menuEntryAt;
using studio_window_test::StudioWindowFixture;

StudioProductInfo productInfo;

// The commands a shown id may lack a handler for, each with its reason.
const std::map<int32_t, const char *> kWithoutHandler = {
    {cm::kCtrlDelete, "accelerator Ctrl+Delete: no command of the studio answers it"},
    {cm::kFindNext, "accelerator F3: no command of the studio answers it"},
};

void collectMenuIds(const std::vector<MenuEntry> &entries, std::set<int32_t> &ids) {
    for (const MenuEntry &entry : entries) {
        if (entry.kind == MenuEntry::Kind::Command)
            ids.insert(entry.id);
        if (entry.kind == MenuEntry::Kind::SubMenu)
            collectMenuIds(entry.entries, ids);
    }
}

void collectContextIds(const PlatformMenu &menu, std::set<int32_t> &ids) {
    for (const PlatformMenu::Entry &entry : menu.entries()) {
        if (entry.subMenu)
            collectContextIds(*entry.subMenu, ids);
        else if (entry.id > 0)
            ids.insert(entry.id);
    }
}

// The studio on a copy of the sample, its main window focused; a failed test leaves the stage
// as a picture.
class KivoCommandsTest : public StudioWindowFixture {
protected:
    void SetUp() override {
        StudioWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(platform::focusShownWindow(windows->frame().window().caption()));
    }
    void TearDown() override {
        if (HasFailure())
            keepEvidence(std::string("kivo-commands-") +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        StudioWindowFixture::TearDown();
    }

    size_t actorCount() { return studio_window_test::actorCount(*app); }
    Actor *lastActor() {
        Scene *scene = app->productionManager().getCurrentScene();
        return scene && !scene->getMainLayer()->getChildren().empty()
                   ? scene->getMainLayer()->getChildren().back()
                   : nullptr;
    }
};

// Every id the menus, the tool bars, the accelerators and the context menus show is carried out
// by the running studio: the application, the frame and stage window behind it, or, for a
// context menu's own entries (23001 to 23050), the window that showed the menu. Only the listed
// ids may lack a handler, and they must really lack one.
TEST_F(KivoCommandsTest, EveryShownCommandHasAHandlerInTheRunningStudio) {
    std::set<int32_t> shown;
    for (const MenuSpec &menu : CommandTable::menus())
        collectMenuIds(menu.entries, shown);
    for (const ToolBarSpec &bar : CommandTable::toolBars())
        for (const auto &group : bar.groups)
            shown.insert(group.begin(), group.end());
    for (const AcceleratorEntry &key : CommandTable::accelerators())
        shown.insert(key.id);

    // The context menus of the stage: the empty stage's and each actor's of the sample.
    std::set<int32_t> context;
    StageRoduzCore *core = windows->stage().stageCore();
    ASSERT_NE(core, nullptr);
    {
        PlatformMenu menu;
        core->addMenuItems(menu, 0, 0);
        collectContextIds(menu, context);
    }
    Scene *scene = app->productionManager().getCurrentScene();
    ASSERT_NE(scene, nullptr);
    size_t actorMenus = 0;
    for (Actor *actor : scene->getMainLayer()->getChildren()) {
        if (ActorIcon *icon = findActorIconGroup(actor)) {
            PlatformMenu menu;
            icon->addMenuItems(menu);
            collectContextIds(menu, context);
            ++actorMenus;
        }
    }
    EXPECT_GE(actorMenus, 5u);
    // Beyond its own commands the stage window hands them to the command map, where each must
    // have its handler (below). KivoContextMenusTest chooses every entry of every context menu.
    EXPECT_TRUE(HvOwlRoduz::hasBaseCommandTable());
    for (int32_t id : context) {
        if (id < HvOwlRoduz::kFirstContextCommand || id > HvOwlRoduz::kLastContextCommand)
            shown.insert(id);
    }
    // The empty stage's entries that the command map carries out.
    for (int32_t id :
         {cm::kProductionProperties, cm::kSceneProperties, cm::kNewText, cm::kNewMultiLineText,
          cm::kNewRectangle, cm::kNewEllipse, cm::kNewVerticalLine, cm::kNewHorizontalLine,
          cm::kNewAudio, cm::kNewImage, cm::kNewImageCycler, cm::kGridOptions}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(context.count(id));
    }

    SDIDecFrame &frame = windows->frame();
    for (int32_t id : shown) {
        const auto reason = kWithoutHandler.find(id);
        SCOPED_TRACE(testing::Message()
                     << id << " " << (reason == kWithoutHandler.end() ? "" : reason->second));
        EXPECT_EQ(frame.handlesCommand(id), reason == kWithoutHandler.end());
    }
    // A listed id that nothing shows any more is dropped from the list.
    for (const auto &[id, reason] : kWithoutHandler) {
        SCOPED_TRACE(reason);
        EXPECT_TRUE(shown.count(id));
    }
}

// Actor > New Text, enabled with a scene, puts "text" on the stage at 10, 10, stretched to its
// frame and as wide as its text; the stage draws it in black.
TEST_F(KivoCommandsTest, NewTextAddsATextActorThatTheStageDraws) {
    windows->frame().window().updateItems();
    EXPECT_TRUE(windows->frame().window().itemState(cm::kNewText).enabled);
    const size_t before = actorCount();
    Point entry;
    ASSERT_TRUE(studio_window_test::openMenuBarMenuWith("New Text", entry));
    platform::SyntheticInput::click(entry);
    ASSERT_TRUE(platform::Application::pumpUntil([&] { return actorCount() == before + 1; }, 3000));
    auto *text = dynamic_cast<TextActor *>(lastActor());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "text");
    EXPECT_EQ(text->getAlignment(), TextActor::kStretch);
    int16_t x = 0, y = 0, w = 0, h = 0;
    text->getPosition(x, y);
    text->getSize(w, h);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(h, 42);
    // Its natural width: four letters at 42 pixels are far narrower than the frame's 100.
    EXPECT_GT(w, 30);
    EXPECT_LT(w, 100);
    EXPECT_EQ(app->productionManager().getCurrentElement(), text);
    // Black letters inside its frame.
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] {
            const platform::WindowImage image = stageImage();
            int black = 0;
            for (int32_t py = 10; py < 52; ++py)
                for (int32_t px = 10; px < 10 + w; ++px) {
                    const Point p = toClient({px, py});
                    black += image.at(p.x, p.y) == 0 ? 1 : 0;
                }
            return black > 50;
        },
        3000));

    // Justify: the selected text takes the alignment of the button.
    windows->frame().runCommand(cm::kJustifyRight);
    EXPECT_EQ(text->getAlignment(), TextActor::kRightAlign);
    windows->frame().runCommand(cm::kJustifyLeft);
    EXPECT_EQ(text->getAlignment(), TextActor::kLeftAlign);
}

// The empty stage's "New rectangle actor" adds a rectangle through the command map, and its
// "Production properties..." opens that dialog.
TEST_F(KivoCommandsTest, TheEmptyStagesMenuAddsARectangleAndOpensProductionProperties) {
    const size_t before = actorCount();
    // The margin around the page holds no actor.
    const Point margin{-8, -8};
    platform::ScriptedUser none;
    ASSERT_TRUE(chooseFromStageMenu(margin, {"New rectangle actor"}, none));
    ASSERT_TRUE(platform::Application::pumpUntil([&] { return actorCount() == before + 1; }, 3000));
    auto *box = dynamic_cast<RectangleActor *>(lastActor());
    ASSERT_NE(box, nullptr);
    int16_t x = 0, y = 0, w = 0, h = 0;
    box->getPosition(x, y);
    box->getSize(w, h);
    EXPECT_EQ((Point{x, y}), (Point{10, 10}));
    EXPECT_EQ((Point{w, h}), (Point{100, 25}));
    EXPECT_TRUE(stageShows({60, 22}, rgb(166, 202, 240)));

    // The media folders exist: the dialog opens without a box about them.
    const Production *production = app->productionManager().getProduction();
    for (const std::string &name :
         {production->getImageDirectory(), production->getAudioDirectory()})
        if (!name.empty())
            std::filesystem::create_directories(folder.file(name));
    bool opened = false;
    platform::ScriptedUser closer;
    closer.when(
        "the properties dialog",
        [] { return platform::windowReady(ProductionPropertiesForm::kCaption); },
        [&] {
            opened = true;
            platform::focusShownWindow(ProductionPropertiesForm::kCaption);
            platform::SyntheticInput::press(platform::Key::Escape);
        });
    ASSERT_TRUE(chooseFromStageMenu(margin, {"Production properties..."}, closer));
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] {
            return closer.finished() && !platform::windowShown(ProductionPropertiesForm::kCaption);
        },
        closer.wholePatienceMs()))
        << "gave up at: " << closer.gaveUpAt();
    EXPECT_TRUE(opened);
}

// "URL Link..." under an actor's "Mouse clicked action" opens the URL dialog; OK files a go-to-URL
// action under Mouse Clicked, which the exported movie carries; "Remove" takes it away again.
TEST_F(KivoCommandsTest, AnActorsUrlLinkAddsAClickActionWhoseUrlTheMovieCarries) {
    Actor *house = actorNamed(*app, "House");
    ASSERT_NE(house, nullptr);
    // Off the grid's dots, which lie over the actors every 10 pixels.
    const Point at{202, 212};
    ASSERT_TRUE(stageShows(at, rgb(190, 80, 60)));
    const std::string url = "http://www.example.com/kivo-house.htm";
    platform::ScriptedUser typist;
    typist.when(
        "the URL dialog", [] { return platform::windowReady("URL Link"); },
        [&] {
            platform::focusShownWindow("URL Link");
            gui_test::retype(UrlLinkEditDlg::kIdUrl, url);
            gui_test::clickControl(platform::kIdOk);
        });
    ASSERT_TRUE(chooseFromStageMenu(at, {"Mouse clicked action", "URL Link..."}, typist));
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return typist.finished() && !platform::windowShown("URL Link"); },
        typist.wholePatienceMs()))
        << "gave up at: " << typist.gaveUpAt();
    auto *action = dynamic_cast<ActionScript *>(house->firstScript(TriggerEvent::MouseClicked));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getActionKind(), static_cast<uint8_t>(ActionKind::GoToUrl));
    EXPECT_EQ(action->getUrl(), url);
    EXPECT_EQ(action->getTarget(), house);

    // Saved and exported through File > Export: the movie holds the address.
    ASSERT_TRUE(app->saveDesign());
    app->setExporterPath(KIVO_PEXTOR);
    platform::ScriptedUser confirmer(90000);
    answerExportSucceeded(confirmer);
    confirmer.start();
    ASSERT_TRUE(windows->frame().runCommand(cm::kExportSwf));
    EXPECT_TRUE(platform::Application::pumpUntil([&] { return confirmer.finished(); }, 90000))
        << "gave up at: " << confirmer.gaveUpAt();
    const std::vector<uint8_t> movie = document_test::readWholeFile(folder.file("sample.swf"));
    ASSERT_GE(movie.size(), 8u);
    EXPECT_EQ(movie[3], 5);
    EXPECT_NE(std::string(movie.begin(), movie.end()).find(url), std::string::npos);

    // The menu now shows the action with "Remove".
    platform::ScriptedUser none;
    ASSERT_TRUE(chooseFromStageMenu(at, {"Mouse clicked action", "Remove"}, none));
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return house->firstScript(TriggerEvent::MouseClicked) == nullptr; }, 3000));
}

// "Arrival Effect" > "Fade in/Rotate/Scale..." on the house wraps it in an effect actor with that
// arrival; played in the simulator, the stage shows the house come in.
TEST_F(KivoCommandsTest, AnArrivalEffectOnARectangleGivesAnEffectActorThatPlays) {
    Actor *house = actorNamed(*app, "House");
    ASSERT_NE(house, nullptr);
    // Off the grid's dots, which lie over the actors every 10 pixels.
    const Point at{202, 232};
    const uint32_t houseColor = rgb(190, 80, 60);
    ASSERT_TRUE(stageShows(at, houseColor));
    platform::ScriptedUser none;
    ASSERT_TRUE(chooseFromStageMenu(at, {"Arrival Effect", "Fade in/Rotate/Scale..."}, none));
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return dynamic_cast<EffectActor *>(house->getContainer()) != nullptr; }, 3000));
    auto *effectActor = dynamic_cast<EffectActor *>(house->getContainer());
    EXPECT_NE(dynamic_cast<RotateScaleEffect *>(effectActor->getEffect(0)), nullptr);
    EXPECT_EQ(effectActor->getContainer(),
              app->productionManager().getCurrentScene()->getMainLayer());
    ASSERT_NE(findActorIconGroup(effectActor), nullptr);

    // Played from the start: the house is not there at first and is there once it has come in.
    StudioProductionManager &manager = app->productionManager();
    manager.setCurrentTime(0);
    ASSERT_TRUE(windows->frame().runCommand(cm::kPlay));
    ASSERT_TRUE(manager.isPlaying());
    bool missing = false;
    bool arrived = false;
    platform::Application::pumpUntil(
        [&] {
            const Point p = toClient(at);
            const bool shows = stageImage().at(p.x, p.y) == houseColor;
            missing = missing || (!shows && !arrived);
            arrived = arrived || (shows && missing);
            return arrived;
        },
        15000);
    windows->frame().runCommand(cm::kStop);
    EXPECT_TRUE(missing) << "the house showed from the start";
    EXPECT_TRUE(arrived) << "the house never came in";
    EXPECT_GT(manager.getCurrentTime(), 0);
}

} // namespace

int main(int argc, char **argv) { return studio_window_test::runWindowTests(argc, argv); }
