// The tutorial as a first-time user meets it, in the running studio: Quick Start's Yes, Getting
// Started's recommended option and Help > Tutorial each open the tutorial design that the build
// puts beside the program, and its page; and a help page that the desktop cannot show (its
// opener fails or is missing) is named in a message box.

#include "document/elements/TimedContainer.h"
#include "document/paths/ColorScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "platform/Color.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/MainFrame.h"
#include "platform/gui/OwnerDrawnCombo.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"
#include "sequencer/ActionTriggeringForm.h"
#include "sequencer/ScriptIcon.h"
#include "sequencer/ScriptViewRoduzCore.h"
#include "sequencer/SequencerEvents.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/window/ScriptConfigurationDialog.h"
#include "sequencer/window/ScriptView.h"
#include "sequencer/window/SequencerPane.h"
#include "stage/StageRoduzCore.h"
#include "studio/CommandIds.h"
#include "studio/SDIDecFrame.h"
#include "studio/StagePane.h"
#include "studio/StartDialog.h"
#include "studio/StudioProductionManager.h"
#include "studio/StudioWindows.h"
#include "studio/kivoApp.h"

#include "../../gui/DialogInput.h"
#include "StudioWindowFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

// Built only where the build writes the tutorial design (the examples' programs are on).
#ifdef KIVO_TUTORIAL_DESIGN

namespace {

using studio_window_test::boxMessage;
using studio_window_test::RecordingLauncher;
using studio_window_test::ScopedVariable;
using studio_window_test::StudioWindowFixture;

// The studio with its program folder in the test's folder, holding a copy of the tutorial design
// and its media as the build writes them beside the program; the help pages are the shipped ones
// and the desktop opens nothing. Settings (the Quick Start prompt's) go to a folder of the test.
class KivoTutorialTest : public StudioWindowFixture {
protected:
    void SetUp() override {
        config = std::make_unique<ScopedVariable>("XDG_CONFIG_HOME", folder.file("config"));
        const std::filesystem::path built(KIVO_TUTORIAL_DESIGN);
        program = folder.file("program");
        std::filesystem::create_directories(program);
        std::filesystem::copy_file(built, program + "/kivotimes.kvd");
        std::filesystem::copy(built.parent_path() / "kivotimes", program + "/kivotimes",
                              std::filesystem::copy_options::recursive);
        StudioWindowFixture::SetUp();
    }
    void TearDown() override {
        StudioWindowFixture::TearDown();
        config.reset();
    }
    // As `kivo` starts: with the sample's copy on the command line, or with none (then the
    // splash, and after it the Quick Start prompt).
    void startStudio() override {
        makeStudio();
        app->setProgramFolder(program);
        app->setHelpFolder(KIVO_HELP_FOLDER);
        windows->start(withoutDesign ? std::string() : design);
        ASSERT_TRUE(platform::Application::pumpUntil(
            [&] { return windows->frame().window().hasBeenShown(); }, 10000));
        ASSERT_TRUE(platform::Application::pumpUntil([&] { return !stageImage().empty(); }, 5000));
    }

    // The tutorial is open: its path, its three scenes, the front page on the stage, and its
    // page handed to the desktop.
    void expectTutorialOpen(const RecordingLauncher &launcher) {
        EXPECT_EQ(app->designPath(), program + "/kivotimes.kvd");
        Production *production = app->productionManager().getProduction();
        ASSERT_NE(production, nullptr);
        ASSERT_EQ(production->getSceneCount(), 3);
        EXPECT_EQ(production->sceneAt(0)->getSceneName(), "Front Page");
        EXPECT_NE(studio_window_test::actorNamed(*app, "Photo"), nullptr);
        // The front page's paper below the seal, between the grid's dots.
        EXPECT_TRUE(stageShows({465, 305}, platform::rgb(250, 246, 235), 5000));
        ASSERT_EQ(launcher.targets.size(), 1u);
        EXPECT_EQ(
            launcher.targets[0],
            std::filesystem::canonical(std::string(KIVO_HELP_FOLDER) + "/tutorial.html").string());
        EXPECT_EQ(boxMessage("Kivo"), "");
    }

    bool tutorialOpen() { return app->designPath() == program + "/kivotimes.kvd"; }
    // Follows a route to the tutorial and checks where it ends: the user takes the steps taught,
    // then one that waits for the tutorial to be open, while `act` (if any) begins the route.
    // A box in the way (the design not found, say) is closed by the user giving up, so that the
    // check fails instead of waiting for it.
    void followTheRoute(platform::ScriptedUser &user, const std::function<void()> &act = {}) {
        RecordingLauncher launcher;
        user.when(
            "the tutorial open", [&] { return tutorialOpen(); }, [] {});
        user.start();
        if (act)
            act();
        EXPECT_TRUE(platform::Application::pumpUntil(
            [&] { return user.finished() || !user.gaveUpAt().empty(); }, user.wholePatienceMs()));
        EXPECT_EQ(user.gaveUpAt(), "");
        expectTutorialOpen(launcher);
    }

    std::unique_ptr<ScopedVariable> config;
    std::string program;
    bool withoutDesign = false;
};

class KivoQuickStartTest : public KivoTutorialTest {
protected:
    void SetUp() override {
        withoutDesign = true;
        KivoTutorialTest::SetUp();
    }
};

// Started without a design: after the splash, Yes to the Quick Start question opens the tutorial.
TEST_F(KivoQuickStartTest, YesToTheQuickStartQuestionOpensTheTutorialDesign) {
    const char *kPrompt = "Welcome to Kivo!";
    platform::ScriptedUser user;
    user.when(
        "the Quick Start question", [&] { return platform::windowShown(kPrompt); },
        [&] {
            platform::focusShownWindow(kPrompt);
            gui_test::clickControlCentre(platform::kIdOk); // "Yes"
        });
    followTheRoute(user);
}

// Getting Started's last option, the one recommended for first-time users, then OK.
TEST_F(KivoTutorialTest, GettingStartedsRecommendedOptionOpensTheTutorialDesign) {
    platform::ScriptedUser user;
    studio_window_test::chooseInGettingStarted(user, StartDialog::kIdTutorial);
    followTheRoute(user, [&] { windows->frame().runStartDialog(); });
}

// Help > Tutorial, chosen in the menu bar: F10 opens the first menu, Left goes round to Help.
TEST_F(KivoTutorialTest, HelpTutorialInTheMenuOpensTheTutorialDesign) {
    platform::SyntheticInput::press(platform::Key::F10);
    platform::Point entry;
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return studio_window_test::menuEntryAt("New", entry); }, 5000));
    platform::SyntheticInput::press(platform::Key::Left);
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return studio_window_test::menuEntryAt("Tutorial", entry); }, 5000));
    platform::ScriptedUser user;
    followTheRoute(user, [&] { platform::SyntheticInput::click(entry); });
}

// A help page the desktop cannot show: the opener on the PATH ends with a failure, or there is
// none. The box names the page and says what went wrong; the studio goes on.
TEST_F(KivoTutorialTest, AHelpPageThatTheDesktopCannotShowIsNamedInABox) {
    char pattern[] = "/tmp/kivo-opener-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string bin = pattern;
    const ScopedVariable path("PATH", bin);
    const std::string page = std::string(KIVO_HELP_FOLDER) + "/" + kivoApp::kContentsPageName;
    const struct {
        const char *name;
        const char *script; // empty: no opener at all
        const char *says;
    } rows[] = {
        {"the opener fails", "#!/bin/sh\nexit 3\n", "exit code 3"},
        {"no opener", "", "could be started"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string opener = bin + "/xdg-open";
        std::filesystem::remove(opener);
        if (*row.script) {
            std::ofstream(opener) << row.script;
            ::chmod(opener.c_str(), 0700);
        }
        std::string shown;
        // The box comes once the opener, another program, has ended.
        ASSERT_NO_FATAL_FAILURE(runCommandAnsweringTheBox(
            cm::kHelpContents, shown, platform::ScriptedUser::kOtherProgramPatienceMs));
        EXPECT_NE(shown.find(page), std::string::npos) << shown;
        EXPECT_NE(shown.find(row.says), std::string::npos) << shown;
    }
    std::filesystem::remove_all(bin);
    // The studio still answers.
    const size_t before = studio_window_test::actorCount(*app);
    ASSERT_TRUE(windows->frame().runCommand(cm::kNewRectangle));
    EXPECT_EQ(studio_window_test::actorCount(*app), before + 1);
}

// The tutorial design opened as the page has the user open it (the copy beside the program, with
// its media), and the page's text, to hold the names the studio shows against it.
class KivoTutorialStepsTest : public KivoTutorialTest {
protected:
    void startStudio() override {
        design = program + "/kivotimes.kvd";
        KivoTutorialTest::startStudio();
        ASSERT_TRUE(platform::Application::pumpUntil(platform::inputSettled, 10000))
            << platform::describeShownWindows();
        std::ifstream in(std::string(KIVO_HELP_FOLDER) + "/tutorial.html");
        std::stringstream text;
        text << in.rdbuf();
        page = text.str();
        ASSERT_FALSE(page.empty());
    }

    // Whether the page shows the name in bold, as it names what the user reads on the screen.
    bool pageNames(const std::string &name) const {
        return page.find("<b>" + name + "</b>") != std::string::npos;
    }

    Scene *sceneNamed(const std::string &name) {
        for (Scene *scene : app->productionManager().getProduction()->getScenes())
            if (scene->getSceneName() == name)
                return scene;
        return nullptr;
    }
    // The scene's row clicked in the scene manager; the scene is then on the stage at its start.
    void showScene(const std::string &name) {
        Scene *scene = sceneNamed(name);
        ASSERT_NE(scene, nullptr) << name;
        clickSceneRow(scene);
        StudioProductionManager &manager = app->productionManager();
        ASSERT_TRUE(platform::Application::pumpUntil(
            [&] { return manager.getCurrentScene() == scene && platform::inputSettled(); }, 5000))
            << name;
        EXPECT_EQ(manager.getCurrentTime(), 0) << name;
    }
    // The actor clicked on the stage at a logical point, once the stage shows its colour there;
    // true when it became the current actor.
    bool clickActor(const std::string &name, platform::Point at, uint32_t colour) {
        Actor *actor = studio_window_test::actorNamed(*app, name);
        if (!actor)
            return false;
        if (!stageShows(at, colour, 5000)) {
            ADD_FAILURE() << name << " is not in sight at (" << at.x << ", " << at.y << ")";
            keepEvidence("kivo-tutorial-" + name);
            return false;
        }
        platform::SyntheticInput::click(toScreen(at));
        return platform::Application::pumpUntil(
            [&] { return app->productionManager().getCurrentElement() == actor; }, 5000);
    }
    // The tracks of the actor under the event.
    static std::vector<ScriptGroup *> tracks(Actor *actor, TriggerEvent event) {
        ScriptTrigger *trigger = actor ? actor->findTrigger(event) : nullptr;
        return trigger ? trigger->getGroups() : std::vector<ScriptGroup *>{};
    }

    // The leftmost and rightmost columns of the stage's pixels of the colour in the band of
    // logical rows [top, bottom), or {-1, -1} when none shows.
    std::pair<int32_t, int32_t> inkColumns(uint32_t colour, int32_t top, int32_t bottom) {
        const platform::WindowImage image = stageImage();
        const platform::Point first = toClient({0, top});
        const platform::Point last = toClient({0, bottom});
        std::pair<int32_t, int32_t> columns{-1, -1};
        for (int32_t y = std::max(first.y, 0); y < std::min(last.y, image.height); ++y)
            for (int32_t x = 0; x < image.width; ++x)
                if (image.at(x, y) == colour) {
                    if (columns.first < 0 || x < columns.first)
                        columns.first = x;
                    columns.second = std::max(columns.second, x);
                }
        return columns;
    }
    // The stage as a tick of the simulator paints it at the time: played from the scene's start,
    // painted at once.
    void playedTo(int32_t ms) {
        StudioProductionManager &manager = app->productionManager();
        manager.setPlaying(true);
        manager.refreshScene();
        manager.setCurrentTime(ms);
        windows->stage().window().invalidateAll();
        windows->stage().window().update();
    }

    std::string page;
};

// Scenes (3): every scene of the tutorial never ends, and stays so when each is shown. Playing
// the front page (6): the masthead is typed in letter by letter where its words then stay: the
// letters, all typed just before the arrival ends, cover the columns the whole words cover
// after it.
TEST_F(KivoTutorialStepsTest, NoSceneEndsByItselfAndTheMastheadIsTypedWhereItsWordsStay) {
    for (const char *name : {"Weather", "Sports", "Front Page"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(showScene(name));
        for (Scene *scene : app->productionManager().getProduction()->getScenes())
            EXPECT_EQ(scene->getDuration(false), TimedContainer::kNeverEnds)
                << scene->getSceneName();
    }
    EXPECT_TRUE(pageNames("Scene never ends"));

    const uint32_t ink = platform::rgb(30, 30, 40);
    // The masthead's row, above the rule.
    const int32_t top = 4, bottom = 48;
    std::pair<int32_t, int32_t> whole, typing, typed;
    auto width = [](const std::pair<int32_t, int32_t> &columns) {
        return columns.second - columns.first;
    };
    playedTo(2100);
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return (whole = inkColumns(ink, top, bottom)).first >= 0; }, 5000));
    // Part way: fewer letters.
    playedTo(1000);
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] {
            typing = inkColumns(ink, top, bottom);
            return typing.first >= 0 && width(typing) < width(whole) - 20;
        },
        5000))
        << "typing " << typing.first << ".." << typing.second;
    // Every letter typed: as wide as the words.
    playedTo(1990);
    const bool allTyped = platform::Application::pumpUntil(
        [&] {
            typed = inkColumns(ink, top, bottom);
            return std::abs(width(typed) - width(whole)) <= 4;
        },
        5000);
    app->productionManager().setPlaying(false);
    EXPECT_TRUE(allTyped) << "typed " << typed.first << ".." << typed.second << ", words "
                          << whole.first << ".." << whole.second;
    EXPECT_NEAR(typed.first, whole.first, 3) << "the first letter where the words begin";
    EXPECT_NEAR(typed.second, whole.second, 3) << "the last letter where the words end";
    // The words stand in the middle of the page.
    const int32_t middle = toClient({240, 0}).x;
    EXPECT_NEAR((whole.first + whole.second) / 2, middle, 4);
    if (HasFailure())
        keepEvidence("kivo-tutorial-masthead");
}

// Actions (5): the seal's one Start of Scene action is the row the page names, from 1.5 to 3 s,
// and its bar, edited, opens the dialog the page names; on the Weather scene at its start the
// sun, clicked where it stands, stays the current actor when the event becomes the one the page
// names, whose row plays the birds' song.
TEST_F(KivoTutorialStepsTest, TheSealsBarAndTheSunsClickActionAreWhereThePageSays) {
    SequencerPane &pane = windows->sequencer();
    StudioProductionManager &manager = app->productionManager();
    // The seal, clicked away from its middle's grid dot.
    ASSERT_TRUE(clickActor("Seal", {433, 237}, platform::rgb(200, 40, 40)));
    Actor *seal = studio_window_test::actorNamed(*app, "Seal");
    EXPECT_TRUE(pageNames(SequencerEvents::at(pane.eventList().selection())->text));
    const std::vector<ScriptGroup *> sealTracks = tracks(seal, TriggerEvent::StartOfScene);
    ASSERT_EQ(sealTracks.size(), 1u);
    EXPECT_TRUE(pageNames(sealTracks[0]->getName())) << sealTracks[0]->getName();
    ASSERT_EQ(sealTracks[0]->getScripts().size(), 1u);
    EXPECT_EQ(sealTracks[0]->getScripts()[0]->getStartTime(), 1500);
    EXPECT_EQ(sealTracks[0]->getScripts()[0]->getEndTime(), 3000);

    // Its bar (80 pixels a second, the first row), then Action > Edit action...
    platform::DrawingWindow &view = pane.scriptView().window();
    platform::SyntheticInput::click(view.clientToScreen({180, 10}));
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] {
            auto *bar =
                dynamic_cast<ScriptIcon *>(pane.scriptView().scriptCore()->getFirstSelected());
            return bar && bar->getScript() == sealTracks[0]->getScripts()[0];
        },
        5000));
    std::string caption;
    platform::ScriptedUser user;
    user.when(
        "the action's dialog",
        [] { return platform::Dialog::running() && platform::inputSettled(); },
        [&] {
            caption = platform::Dialog::running()->caption();
            platform::focusShownWindow(caption);
            platform::SyntheticInput::press(platform::Key::Escape);
        });
    user.start();
    EXPECT_TRUE(app->doCommand(cm::kEditAction));
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] { return user.finished() && !platform::Dialog::running(); }, user.wholePatienceMs()))
        << user.gaveUpAt();
    EXPECT_TRUE(pageNames(caption)) << caption;
    EXPECT_EQ(sealTracks[0]->getScripts()[0]->getStartTime(), 1500) << "Cancel keeps it";

    // The Weather scene at its start: the sun on the hilltop, clicked where it stands.
    ASSERT_NO_FATAL_FAILURE(showScene("Weather"));
    Actor *sun = studio_window_test::actorNamed(*app, "Sun");
    ASSERT_NE(sun, nullptr);
    int16_t x = 0, y = 0, width = 0, height = 0;
    sun->getPosition(x, y);
    sun->getSize(width, height);
    // A little off its middle, beside the grid's dots.
    const platform::Point onTheSun{x + width / 2 + 3, y + height / 2 - 8};
    ASSERT_TRUE(clickActor("Sun", onTheSun, platform::rgb(255, 220, 40)));

    // The next entry of the event list.
    platform::OwnerDrawnCombo &list = pane.eventList();
    platform::SyntheticInput::click(list.clientToScreen({list.clientSize().cx / 2, 12}));
    ASSERT_TRUE(platform::Application::pumpUntil(platform::inputSettled, 5000));
    platform::SyntheticInput::press(platform::Key::Down);
    platform::SyntheticInput::press(platform::Key::Enter);
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return manager.getActiveTrigger() == TriggerEvent::MouseClicked; }, 5000));
    EXPECT_TRUE(pageNames(SequencerEvents::at(list.selection())->text))
        << SequencerEvents::at(list.selection())->text;
    EXPECT_EQ(manager.getCurrentElement(), sun) << "the sun stays the current actor";
    const std::vector<ScriptGroup *> clicks = tracks(sun, TriggerEvent::MouseClicked);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(pageNames(clicks[0]->getName())) << clicks[0]->getName();
    ASSERT_NE(clicks[0]->getTarget(), nullptr);
    EXPECT_TRUE(pageNames(clicks[0]->getTarget()->getName())) << clicks[0]->getTarget()->getName();
    if (HasFailure())
        keepEvidence("kivo-tutorial-sun");
}

// Changing something (7, step 2): a new colour action on the headline, its times set in its
// properties from Action Triggering as the page says, starts at 2 s and ends at 3 s, and no box
// says the time was refused.
TEST_F(KivoTutorialStepsTest, ANewColourActionTakesTheTimesThePageGivesIt) {
    StudioProductionManager &manager = app->productionManager();
    Actor *headline = studio_window_test::actorNamed(*app, "Headline");
    ASSERT_NE(headline, nullptr);
    // The headline waits beyond the page's right edge: clicked on its first letter.
    const uint32_t red = platform::rgb(150, 20, 20);
    platform::Point onIt{-1, -1};
    // Looked for until the stage has painted it: the first paint may still be on its way.
    platform::Application::pumpUntil(
        [&] {
            const platform::WindowImage image = stageImage();
            for (int32_t y = 66; y < 86 && onIt.x < 0; ++y)
                for (int32_t x = 481; x < 500 && onIt.x < 0; ++x) {
                    const platform::Point p = toClient({x, y});
                    if (p.x < image.width && p.y < image.height && image.at(p.x, p.y) == red)
                        onIt = {x, y};
                }
            return onIt.x >= 0;
        },
        platform::ScriptedUser::kPatienceMs);
    ASSERT_GE(onIt.x, 0) << "the headline's first letter is not in sight";
    ASSERT_TRUE(clickActor("Headline", onIt, red));
    using Triggering = ActionTriggeringForm;
    const char *kTriggering = "Action Triggering";
    std::string propertiesCaption, timeShown;
    bool refused = false;
    platform::ScriptedUser user;
    user.when(
            "the new-action menu",
            [] {
                platform::Point entry;
                return studio_window_test::menuEntryAt("Change color...", entry);
            },
            [] {
                platform::Point entry;
                studio_window_test::menuEntryAt("Change color...", entry);
                platform::SyntheticInput::click(entry);
            })
        .when(
            "Action Triggering", [=] { return platform::windowReady(kTriggering); },
            [=] {
                platform::focusShownWindow(kTriggering);
                gui_test::clickControlCentre(Triggering::kIdProperties);
            })
        .when(
            "the colour action's properties",
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                return dialog && dialog->caption() != kTriggering && platform::inputSettled();
            },
            [&] {
                propertiesCaption = platform::Dialog::running()->caption();
                refused = platform::windowShown("Invalid trigger time");
                gui_test::retype(ScriptConfigurationDialog::kIdStartTime, "2000");
            })
        .when(
            "the start typed",
            [] {
                return platform::Dialog::running()->text(ScriptConfigurationDialog::kIdStartTime) ==
                       "2000";
            },
            [] { gui_test::retype(ScriptConfigurationDialog::kIdEndTime, "3000"); })
        .when(
            "the end typed",
            [] {
                return platform::Dialog::running()->text(ScriptConfigurationDialog::kIdEndTime) ==
                       "3000";
            },
            [] { gui_test::clickControlCentre(platform::kIdOk); })
        .when(
            "Action Triggering again",
            [=] {
                platform::Dialog *dialog = platform::Dialog::running();
                return dialog && dialog->caption() == kTriggering && platform::inputSettled();
            },
            [&] {
                timeShown = platform::Dialog::running()->text(Triggering::kIdTime);
                gui_test::clickControlCentre(platform::kIdOk);
            });
    user.start();
    EXPECT_TRUE(app->doCommand(cm::kNewAction));
    EXPECT_TRUE(platform::Application::pumpUntil(
        [&] {
            refused = refused || platform::windowShown("Invalid trigger time");
            return user.finished() && !platform::Dialog::running();
        },
        user.wholePatienceMs()))
        << user.gaveUpAt() << "\n"
        << platform::describeShownWindows();
    EXPECT_FALSE(refused);
    EXPECT_TRUE(pageNames(propertiesCaption)) << propertiesCaption;
    EXPECT_TRUE(pageNames("Change color...") && pageNames("Properties...") &&
                pageNames("Start time") && pageNames("End time") && pageNames("At"));
    EXPECT_EQ(timeShown, "2000");
    ColorScript *added = nullptr;
    for (ScriptGroup *track : tracks(headline, TriggerEvent::StartOfScene))
        for (AbstractScript *script : track->getScripts())
            if (auto *colour = dynamic_cast<ColorScript *>(script))
                added = colour;
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getStartTime(), 2000);
    EXPECT_EQ(added->getEndTime(), 3000);
}

} // namespace

#endif
