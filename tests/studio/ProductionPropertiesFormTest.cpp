// The production properties as the dialog edits them, without a window: the checks of the
// media folders and the play count, what OK stores, and the two actions that act at once.

#include "StudioTestSupport.h"

#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "model/ColorChooser.h"
#include "model/IObserver.h"
#include "model/SubjectChangedFlag.h"
#include "platform/Color.h"
#include "studio/CommandIds.h"
#include "studio/ProductionPropertiesForm.h"
#include "studio/StudioProductionManager.h"

namespace studio_test {
namespace {

using Form = ProductionPropertiesForm;
using platform::MessageResult;

// Tests ProductionPropertiesForm without a window: the static folder checks, the order of the
// checks OK runs, what store writes back into the Production, and the two actions that change the
// design at once (the entered size and the background of every scene). The fixture opens a 300 by
// 200 design, so each Form copies the settings of a real production. PickingChooser registers
// itself as the global color chooser for as long as it lives, so the color actions get a scripted
// answer. The last two tests drive the command through app->doCommand, with an editor callback
// that edits the form and returns the dialog's answer.
class PickingChooser : public ColorChooser {
public:
    // Registering through setColorChooser routes the form's choose calls here; the destructor
    // unregisters, so no later test reaches a destroyed chooser.
    explicit PickingChooser(uint32_t pick) : pick(pick) { setColorChooser(this); }
    ~PickingChooser() override { setColorChooser(nullptr); }
    bool chooseColor(platform::Window *, uint32_t &color,
                     uint32_t (&)[kCustomColorCount]) override {
        // Records the color the form starts the choice from, so a test can check that the form
        // offers its current copy.
        offered = color;
        color = pick;
        // Returning true reports that a color was picked, and the form then takes pick as its new
        // value.
        return true;
    }
    uint32_t pick;
    uint32_t offered = 0;
};

class ProductionPropertiesFormTest : public StudioFixture {
protected:
    void SetUp() override {
        // Each test starts from a saved 300 by 200 design, and the cleared messages leave only the
        // boxes that the test itself causes.
        writeDesign(folder.file("p.kvd"), 300, 200);
        ASSERT_TRUE(app->openDesign(folder.file("p.kvd")));
        messages->clear();
    }
    StudioProductionManager &manager() { return app->productionManager(); }
    Production &production() { return *manager().getProduction(); }
    // Reads the size through the manager, the same path by which the stage gets it.
    void sizeOf(int16_t &width, int16_t &height) { manager().getProductionSize(width, height); }
};

TEST(ProductionPropertiesFolderTest, OnlyRelativeFoldersOfPlainCharactersPass) {
    struct Case {
        const char *folder;
        const char *problem; // null: accepted
    };
    // An empty folder and a ".." inside a name ("a..b") pass. Drive letters, a leading slash or
    // backslash, and ".." as a path part count as absolute. A space, a hyphen, bytes above seven
    // bits and DEL are refused as characters.
    const Case cases[] = {
        {"", nullptr},
        {"images", nullptr},
        {"media/images_2.d", nullptr},
        {"media\\sounds", nullptr},
        {"a..b", nullptr},
        {"c:\\mydesigns\\images", Form::kAbsoluteDirectoryText},
        {"d:images", Form::kAbsoluteDirectoryText},
        {"\\images", Form::kAbsoluteDirectoryText},
        {"/home/images", Form::kAbsoluteDirectoryText},
        {"..", Form::kAbsoluteDirectoryText},
        {"../images", Form::kAbsoluteDirectoryText},
        {"media\\..\\..\\images", Form::kAbsoluteDirectoryText},
        {"my images", Form::kDirectoryCharactersText},
        {"images-2", Form::kDirectoryCharactersText},
        {"bild\xC3\xA9r", Form::kDirectoryCharactersText},
        {"images\x7F", Form::kDirectoryCharactersText},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        // nullopt means accepted; otherwise the value is the text of the message to show.
        const std::optional<std::string> problem = Form::relativeDirectoryProblem(c.folder);
        // value_or("accepted") turns a wrongly accepted folder into a readable failure instead of
        // dereferencing an empty optional.
        if (c.problem)
            EXPECT_EQ(problem.value_or("accepted"), c.problem);
        else
            EXPECT_FALSE(problem.has_value()) << *problem;
    }
}

TEST(ProductionPropertiesFolderTest, ARefusedFolderIsShownInABoxOfTheProgram) {
    // Message boxes are recorded for the length of this scope instead of being shown.
    platform::ScopedRecordingMessages messages;
    // An accepted folder gives true and no box; a refused one gives false and exactly one box with
    // the problem's text.
    EXPECT_TRUE(Form::checkRelativeDirectory("images/big"));
    EXPECT_TRUE(messages->shown().empty());
    EXPECT_FALSE(Form::checkRelativeDirectory("c:images"));
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].text, Form::kAbsoluteDirectoryText);
    // The box carries a caption of its own rather than an empty one.
    EXPECT_FALSE(messages->shown()[0].caption.empty());
}

TEST_F(ProductionPropertiesFormTest, SetUpCopiesTheProductionsSettings) {
    production().setSizeLocked(true);
    production().setPlayCount(7);
    production().setImageDirectory("pics");
    production().setAudioDirectory("snd");
    production().setUseCabExtension(true);
    production().setQuickStart(true);
    production().setBackgroundColor(0x112233);
    production().setForegroundColor(0x445566);
    // The constructor copies every setting; the play count becomes the text "7" because the dialog
    // edits it as a string.
    const Form form(manager());
    EXPECT_TRUE(form.sizeLocked);
    EXPECT_EQ(form.playCount, "7");
    EXPECT_EQ(form.imageDirectory, "pics");
    EXPECT_EQ(form.audioDirectory, "snd");
    EXPECT_TRUE(form.useCab);
    EXPECT_TRUE(form.quickStart);
    EXPECT_EQ(form.background, 0x112233u);
    EXPECT_EQ(form.foreground, 0x445566u);
}

TEST_F(ProductionPropertiesFormTest, TheChecksOfOkComeInOrderPlayCountImageAudio) {
    struct Case {
        const char *name;
        const char *playCount;
        const char *image;
        const char *audio;
        std::string problem; // empty: nothing wrong
    };
    // check reports only the first problem, in the order play count, image folder, audio folder:
    // "101" with two bad folders yields the range text. A blank count reads as zero, blanks around
    // digits are ignored, 100 is the top of the range, and a sign or any letter is refused.
    const Case cases[] = {
        {"all good", "3", "images", "audio", ""},
        {"zero plays forever", "0", "", "", ""},
        {"empty count is zero", "  ", "a/b", "c", ""},
        {"blanks around the count", " 100 ", "a", "b", ""},
        {"101 before a bad folder", "101", "c:\\x", "a b", Form::rangeText()},
        {"negative", "-1", "", "", Form::rangeText()},
        {"letters", "abc", "", "", Form::rangeText()},
        {"digits and letters", "12a", "", "", Form::rangeText()},
        {"image before audio", "1", "/pics", "a b", Form::kAbsoluteDirectoryText},
        {"audio", "1", "pics", "a b", Form::kDirectoryCharactersText},
    };
    // Pins the wording, so the cases can use rangeText as their expected text.
    EXPECT_EQ(Form::rangeText(), "Value is not in the range 0 to 100.");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form form(manager());
        form.playCount = c.playCount;
        form.imageDirectory = c.image;
        form.audioDirectory = c.audio;
        const std::optional<platform::MessageRequest> problem = form.check();
        // No problem compares as the empty string, which matches the empty expectations.
        EXPECT_EQ(problem ? problem->text : std::string(), c.problem);
    }
}

TEST_F(ProductionPropertiesFormTest, OkStoresEveryValueWithColoursAsRgb) {
    int notices = 0;
    // Counts update calls, to show that store notifies the production's observers at least once.
    struct Counter : IObserver {
        int &count;
        explicit Counter(int &count) : count(count) {}
        void update(UpdateData *) override { ++count; }
        // The counter is tied to no subject, so getSubject has nothing to return.
        Subject *getSubject() const override { return nullptr; }
    } counter(notices);
    // Attached before the form is made, so every notice that store sends is counted.
    production().attach(&counter);
    Form form(manager());
    form.sizeLocked = true;
    form.playCount = "42";
    form.imageDirectory = "media/pics";
    form.audioDirectory = "media/snd";
    form.useCab = true;
    form.quickStart = true;
    // A system color value is entered on purpose: store must convert it to plain RGB, which the
    // two checks of the background below confirm.
    form.background = platform::systemColorValue(platform::kColorWindow);
    form.foreground = 0x0000FF;
    // OK stores only after check finds nothing, so the test keeps that order.
    ASSERT_FALSE(form.check());
    form.store(production());
    // Detached before the checks, so the production keeps no pointer to the local counter.
    production().detach(&counter);
    EXPECT_TRUE(production().isSizeLocked());
    EXPECT_EQ(production().getPlayCount(), 42);
    EXPECT_EQ(production().getImageDirectory(), "media/pics");
    EXPECT_EQ(production().getAudioDirectory(), "media/snd");
    EXPECT_TRUE(production().usesCabExtension());
    EXPECT_TRUE(production().isQuickStart());
    EXPECT_EQ(production().getBackgroundColor(), platform::systemColor(platform::kColorWindow));
    EXPECT_FALSE(platform::isSystemColor(production().getBackgroundColor()));
    EXPECT_EQ(production().getForegroundColor(), 0x0000FFu);
    EXPECT_GE(notices, 1);
}

TEST_F(ProductionPropertiesFormTest, AnEnteredSizeIsRaisedToEightyByFortyAndKeptInSixteenBits) {
    struct Case {
        int32_t width, height;
        int16_t expectedWidth, expectedHeight;
    };
    // applySize raises a side to at least 80 by 40 and cuts it to the largest int16_t: 50 x 30
    // becomes 80 x 40, -5 x 0 becomes 80 x 40, and 100000 x 70000 becomes 32767 x 32767.
    const Case cases[] = {
        {50, 30, 80, 40},
        {-5, 0, 80, 40},
        {640, 480, 640, 480},
        {100000, 70000, 32767, 32767},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // The flag is reset in each case, so each case proves that applySize itself marks the
        // design changed.
        setSubjectChangedFlag(false);
        Form form(manager());
        form.applySize(c.width, c.height);
        int16_t width = 0, height = 0;
        sizeOf(width, height);
        EXPECT_EQ(width, c.expectedWidth);
        EXPECT_EQ(height, c.expectedHeight);
        int32_t shownWidth = 0, shownHeight = 0;
        // The form shows the size as the production now holds it, clamped, not as it was entered.
        form.currentSize(shownWidth, shownHeight);
        EXPECT_EQ(shownWidth, c.expectedWidth);
        EXPECT_TRUE(getSubjectChangedFlag());
    }
}

TEST_F(ProductionPropertiesFormTest, AllScenesTakeTheBackgroundAtOnceTheProductionOnlyOnOk) {
    // Adds a second scene, so the action must reach more than one scene.
    production().insertScene(new Scene(&production()), -1);
    ASSERT_EQ(production().getSceneCount(), 2);
    production().setBackgroundColor(0xFFFFFF);
    FakeStage stage(*app);
    // The stage pane counts repaints; it is unset at the end because the FakeStage is a local.
    app->setStagePane(&stage);
    PickingChooser chooser(platform::systemColorValue(platform::kColorWindow));
    setSubjectChangedFlag(false);

    Form form(manager());
    ASSERT_TRUE(form.chooseBackground());
    // The chooser is offered 0xFFFFFF, the form's copy of the production background.
    EXPECT_EQ(chooser.offered, 0xFFFFFFu);
    EXPECT_EQ(form.background, platform::systemColorValue(platform::kColorWindow));
    // Every scene gets the color at once, converted to RGB, while the production's own background
    // stays 0xFFFFFF until OK stores it.
    form.applyBackgroundToAllScenes();
    for (Scene *scene : production().getScenes())
        EXPECT_EQ(scene->getBackgroundColor(), platform::systemColor(platform::kColorWindow));
    EXPECT_EQ(production().getBackgroundColor(), 0xFFFFFFu);
    EXPECT_GE(stage.repaints, 1);
    // Kept scenes are an edit the design must ask to save.
    EXPECT_TRUE(getSubjectChangedFlag());
    app->setStagePane(nullptr);
}

TEST_F(ProductionPropertiesFormTest, NoColourChosenLeavesTheCopy) {
    Form form(manager());
    const uint32_t before = form.foreground;
    // Here chooseForeground returns false, and the form's copy stays as it was.
    EXPECT_FALSE(form.chooseForeground());
    EXPECT_EQ(form.foreground, before);
}

TEST_F(ProductionPropertiesFormTest, TheCommandStoresOnOkRewritesThePagesAndMarksTheDesign) {
    // The command is enabled, and with no editor set it still counts as handled but rewrites no
    // page.
    EXPECT_TRUE(app->commandState(cm::kProductionProperties).enabled);
    // Without a dialog nothing happens.
    EXPECT_TRUE(app->doCommand(cm::kProductionProperties));
    EXPECT_EQ(pageWrites, 0);

    int shown = 0;
    bool answer = false;
    // The callback plays the dialog: it edits the form and returns the answer, where false is
    // Cancel.
    app->setProductionPropertiesEditor([&](Form &form) {
        ++shown;
        form.imageDirectory = "pictures";
        form.playCount = "5";
        return answer;
    });
    setSubjectChangedFlag(false);
    EXPECT_TRUE(app->doCommand(cm::kProductionProperties));
    EXPECT_EQ(shown, 1);
    // On Cancel the edits are dropped: the production keeps its empty folder, no page is written
    // and the design is not marked.
    EXPECT_EQ(production().getImageDirectory(), "");
    EXPECT_EQ(pageWrites, 0);
    EXPECT_FALSE(getSubjectChangedFlag());

    answer = true;
    // On OK the edits are stored, the pages are rewritten once, the design is marked changed, and
    // no box is shown.
    EXPECT_TRUE(app->doCommand(cm::kProductionProperties));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(production().getImageDirectory(), "pictures");
    EXPECT_EQ(production().getPlayCount(), 5);
    EXPECT_EQ(pageWrites, 1);
    EXPECT_TRUE(getSubjectChangedFlag());
    EXPECT_TRUE(messages->shown().empty());
}

TEST_F(ProductionPropertiesFormTest, AnUntitledDesignMustBeSavedBeforeTheDialogOpens) {
    int shown = 0;
    app->setProductionPropertiesEditor([&](Form &) {
        ++shown;
        return false;
    });
    // newDesign leaves an untitled design with no folder for production files.
    app->newDesign();
    messages->clear();
    // No answers the request to save first, so the dialog never opens.
    messages->scriptAnswer(MessageResult::No);
    EXPECT_TRUE(app->doCommand(cm::kProductionProperties));
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].caption, "Save Production First");
    EXPECT_NE(messages->shown()[0].text.find("The location of production files"),
              std::string::npos);
}

} // namespace
} // namespace studio_test
