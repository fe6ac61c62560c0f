// The scene properties: the lifecycle controls follow the radio buttons, "never ends" and
// "repeat forever" survive a round trip, OK refuses bad numbers and names, and the buttons that
// act at once change the live scene.

#include "StudioTestSupport.h"

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "model/ColorChooser.h"
#include "platform/Color.h"
#include "studio/SceneDetailsForm.h"
#include "studio/StudioProductionManager.h"

#include <set>
#include <string>

namespace studio_test {
namespace {

using Form = SceneDetailsForm;

// Installs itself as the colour chooser for its lifetime and removes itself when destroyed. Every
// request returns pick and reports success, without looking at the window or the custom colours.
class OneColourChooser : public ColorChooser {
public:
    explicit OneColourChooser(uint32_t pick) : pick(pick) { setColorChooser(this); }
    ~OneColourChooser() override { setColorChooser(nullptr); }
    bool chooseColor(platform::Window *, uint32_t &color,
                     uint32_t (&)[kCustomColorCount]) override {
        color = pick;
        return true;
    }
    uint32_t pick;
};

class SceneDetailsFormTest : public StudioFixture {
protected:
    // newDesign provides a production, and its first scene is what every form here edits. The
    // message log is cleared so that only messages produced by the test itself are left in it.
    SceneDetailsFormTest() {
        app->newDesign();
        production = manager().getProduction();
        scene = production->sceneAt(0);
        messages->clear();
    }
    StudioProductionManager &manager() { return app->productionManager(); }

    Production *production = nullptr;
    Scene *scene = nullptr;
};

// The expected sets build on one another. Repeat forever enables only the duration and playback
// controls. A counted play adds the play count and the end-action controls. With no end action,
// the go-to-scene and go-to-URL buttons are also enabled; with one, the edit button is enabled
// instead. Never ends disables every lifecycle control, whatever the other flags are.
TEST_F(SceneDetailsFormTest, LifecycleControlsFollowTheChoice) {
    const std::set<int32_t> playing = {Form::kIdDuration,     Form::kIdRepeatForever,
                                       Form::kIdPlay,         Form::kIdDurationUnit,
                                       Form::kIdLoopingLabel, Form::kIdTimesLabel};
    std::set<int32_t> ending = playing;
    ending.insert(
        {Form::kIdPlayCount, Form::kIdEndAction, Form::kIdActionLabel, Form::kIdDefaultEndAction});
    std::set<int32_t> endingWithout = ending;
    endingWithout.insert({Form::kIdGoToScene, Form::kIdGoToUrl});
    std::set<int32_t> endingWith = ending;
    endingWith.insert(Form::kIdEditEndAction);
    struct Case {
        const char *name;
        bool neverEnds;
        bool repeatForever;
        bool endAction;
        std::set<int32_t> enabled;
    } cases[] = {
        {"never ends: all off", true, false, false, {}},
        {"never ends outranks the rest", true, true, true, {}},
        {"repeat forever", false, true, false, playing},
        {"play, no end action", false, false, false, endingWithout},
        {"play, with an end action", false, false, true, endingWith},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The end action is set on the scene before the form is built, because the form reads it
        // when it is constructed.
        scene->setEndAction(c.endAction ? new ActionScript(ActionKind::NextScene) : nullptr);
        Form form(*scene, manager());
        form.neverEnds = c.neverEnds;
        form.repeatForever = c.repeatForever;
        // Every id in lifecycleIds is checked, so a control that is enabled when it should be off
        // fails too.
        for (int32_t id : Form::lifecycleIds()) {
            SCOPED_TRACE(id);
            EXPECT_EQ(form.lifecycleEnabled(id), c.enabled.count(id) == 1);
        }
        EXPECT_EQ(form.endActionText(),
                  c.endAction ? "Go to next scene" : Form::kDefaultEndActionText);
    }
}

// check returns an empty optional when nothing is wrong. "abc" and "0" would fail if they were
// checked, so this also proves that disabled fields are skipped. store writes kNeverEndsDuration
// and a play count of 0 as the placeholders. A new form turns both flags back on from these and
// shows "10000" and "1" in the disabled fields.
TEST_F(SceneDetailsFormTest, NeverEndsAndRepeatForeverComeBackAsTheirPlaceholders) {
    {
        Form form(*scene, manager());
        form.neverEnds = true;
        form.repeatForever = true;
        // Disabled fields are not checked: their text does not matter.
        form.duration = "abc";
        form.playCount = "0";
        ASSERT_FALSE(form.check());
        form.store();
    }
    EXPECT_EQ(scene->getDuration(false), Form::kNeverEndsDuration);
    EXPECT_EQ(scene->getPlayCount(), 0);
    Form again(*scene, manager());
    EXPECT_TRUE(again.neverEnds);
    EXPECT_TRUE(again.repeatForever);
    EXPECT_EQ(again.duration, "10000");
    EXPECT_EQ(again.playCount, "1");

    // With both flags off, the typed numbers are stored as the real duration and play count.
    again.neverEnds = false;
    again.repeatForever = false;
    again.duration = "2500";
    again.playCount = "3";
    ASSERT_FALSE(again.check());
    again.store();
    EXPECT_EQ(scene->getDuration(false), 2500);
    EXPECT_EQ(scene->getPlayCount(), 3);
}

// The accepted ranges are interval 40 to 1000, duration 0 to 600000 and play count 1 to 100. Text
// that is not a number gets the same range message. The play count is not checked while repeating
// forever. The numbers are checked before the name, so "1001" is reported even though the name is
// empty. Every problem carries the same fixed caption.
TEST_F(SceneDetailsFormTest, OkRefusesNumbersOutOfRangeAndAnEmptyName) {
    struct Case {
        const char *name;
        const char *sceneName;
        const char *interval;
        const char *duration;
        const char *count;
        bool repeatForever;
        int32_t badId; // 0: accepted
        const char *text;
    } cases[] = {
        {"all good", "Intro", "40", "600000", "100", false, 0, ""},
        {"interval 30", "Intro", "30", "1000", "1", false, Form::kIdFrameInterval,
         "Value is not in the range 40 to 1000."},
        {"interval not a number", "Intro", "4x", "1000", "1", false, Form::kIdFrameInterval,
         "Value is not in the range 40 to 1000."},
        {"duration 700000", "Intro", "40", "700000", "1", false, Form::kIdDuration,
         "Value is not in the range 0 to 600000."},
        {"play count 0", "Intro", "40", "1000", "0", false, Form::kIdPlayCount,
         "Value is not in the range 1 to 100."},
        {"play count unchecked when repeating", "Intro", "40", "1000", "0", true, 0, ""},
        {"empty name", "", "40", "1000", "1", false, Form::kIdName, "Invalid scene name"},
        {"numbers come before the name", "", "1001", "1000", "1", false, Form::kIdFrameInterval,
         "Value is not in the range 40 to 1000."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form form(*scene, manager());
        form.neverEnds = false;
        form.repeatForever = c.repeatForever;
        form.name = c.sceneName;
        form.frameInterval = c.interval;
        form.duration = c.duration;
        form.playCount = c.count;
        // badId starts at 0, so an accepted form is shown to leave it unchanged.
        int32_t badId = 0;
        const auto problem = form.check(&badId);
        EXPECT_EQ(badId, c.badId);
        ASSERT_EQ(problem.has_value(), c.badId != 0);
        if (problem) {
            EXPECT_EQ(problem->text, c.text);
            EXPECT_EQ(problem->caption, "Kivo");
        }
    }
}

// A 60-character name is cut to kNameLimit. Toggling the common background adds or removes the
// background layer. The foreground layer was not changed, so it stays as it was.
TEST_F(SceneDetailsFormTest, OkStoresTheValuesAndTheCommonLayersOnlyWhenChanged) {
    Form form(*scene, manager());
    EXPECT_EQ(form.name, scene->getSceneName());
    form.name = std::string(60, 'n');
    form.frameInterval = "125";
    form.commonBackground = !form.commonBackground;
    const bool foregroundBefore = scene->getForegroundLayer() != nullptr;
    ASSERT_FALSE(form.check());
    form.store();
    EXPECT_EQ(scene->getSceneName(), std::string(Form::kNameLimit, 'n'));
    EXPECT_EQ(scene->getFrameInterval(), 125);
    EXPECT_EQ(scene->getBackgroundLayer() != nullptr, form.commonBackground);
    EXPECT_EQ(scene->getForegroundLayer() != nullptr, foregroundBefore);
    // An 11-digit string gives its first nine digits, 123456789, and text that is not a number
    // gives 0.
    EXPECT_EQ(Form::numberOf("12345678901"), 123456789);
    EXPECT_EQ(Form::numberOf("x"), 0);
}

TEST_F(SceneDetailsFormTest, ImmediateButtonsChangeTheLiveScene) {
    Form form(*scene, manager());
    // A cancelled action dialog leaves no end action.
    EXPECT_FALSE(form.newEndAction(static_cast<uint8_t>(ActionKind::GoToUrl),
                                   [](ActionScript &) { return false; }));
    EXPECT_EQ(scene->getEndAction(), nullptr);
    EXPECT_FALSE(form.changedAtOnce);
    // On OK it becomes the end action, owned by and aimed at the scene.
    ASSERT_TRUE(
        form.newEndAction(static_cast<uint8_t>(ActionKind::GoToUrl), [](ActionScript &action) {
            action.setUrl("http://example.org/");
            return true;
        }));
    // getEndAction returns a base type, so a dynamic_cast is needed to reach the URL.
    auto *action = dynamic_cast<ActionScript *>(scene->getEndAction());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getUrl(), "http://example.org/");
    EXPECT_EQ(action->getOwner(), scene);
    EXPECT_EQ(action->getTarget(), scene);
    EXPECT_TRUE(form.changedAtOnce);
    EXPECT_TRUE(form.lifecycleEnabled(Form::kIdEditEndAction));
    // Default drops it again.
    form.defaultEndAction();
    EXPECT_EQ(scene->getEndAction(), nullptr);
    EXPECT_EQ(form.endActionText(), Form::kDefaultEndActionText);

    // The background is stored as RGB at once; a colour unlike the production's is warned of.
    EXPECT_FALSE(form.colorWarning());
    // A system colour value is picked, but the scene stores the result of resolveColor, which is
    // plain RGB rather than a reference to the system colour.
    OneColourChooser chooser(platform::systemColorValue(platform::kColorWindow));
    ASSERT_TRUE(form.chooseBackground());
    EXPECT_EQ(scene->getBackgroundColor(),
              platform::resolveColor(platform::systemColorValue(platform::kColorWindow)));
    // The XOR with 0x0000FF flips the low eight bits, so the scene's colour is certain to differ
    // from the production's.
    scene->setBackgroundColor(production->getBackgroundColor() ^ 0x0000FF);
    const auto warning = form.colorWarning();
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->caption, Form::kColorWarningCaption);
    EXPECT_FALSE(warning->taskModal);
}

} // namespace
} // namespace studio_test
