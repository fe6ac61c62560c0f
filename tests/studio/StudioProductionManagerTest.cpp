// The studio's production manager: the close question, the size of the production and the
// player pages, the status texts and scenes that links lead to.

#include "StudioTestSupport.h"

#include "document/actions/ActionScript.h"
#include "document/elements/RectangleActor.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "model/SubjectChangedFlag.h"
#include "sequencer/InstantActionIcon.h"
#include "sequencer/ScriptIcon.h"
#include "studio/ImageDetailsPrompt.h"
#include "studio/StudioProductionManager.h"

namespace studio_test {
namespace {

using platform::MessageResult;

// Each test drives the application's production manager directly and checks what the scripted
// frame, the recorded message boxes, the page-write counter or the scripted dialogs saw. Some
// tests install fakes: a FakeStage pane that reports mouse capture, ScriptedLinkDialogs for the
// link dialogs of instant actions, and ScriptedDetails for the image, audio and cycler properties
// dialogs. The tests remove the fakes they installed when they finish. Scenes, actors and scripts
// are built through the production and scene objects, and manager calls such as deleteScene,
// createLinkAction and editMediaActor are then checked for their effect on those objects.
class StudioProductionManagerTest : public StudioFixture {
protected:
    StudioProductionManager &manager() { return app->productionManager(); }
};

TEST_F(StudioProductionManagerTest, CanCloseAsksOnlyWhenModified) {
    struct Case {
        const char *name;
        bool modified;
        std::vector<MessageResult> answers;
        // Paths the Save As dialog is given ("" cancels it).
        std::deque<std::string> savePaths;
        bool closes;
        bool stillModified;
        size_t boxes;
    } cases[] = {
        {"unmodified asks nothing", false, {}, {}, true, false, 0},
        {"cancel", true, {MessageResult::Cancel}, {}, false, true, 1},
        {"no closes and leaves the flag to the replacement",
         true,
         {MessageResult::No},
         {},
         true,
         true,
         1},
        {"yes saves, then closes", true, {MessageResult::Yes}, {"saved.kvd"}, true, false, 1},
        {"yes with a cancelled save stays", true, {MessageResult::Yes}, {""}, false, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is cleared before newDesign, so the fresh design starts unmodified and
        // c.modified alone decides whether a question is asked.
        setSubjectChangedFlag(false);
        app->newDesign();
        messages->clear();
        for (MessageResult answer : c.answers)
            messages->scriptAnswer(answer);
        // Save As paths are placed in the temporary folder; an empty path stays empty, so that
        // dialog cancels.
        frame.paths.clear();
        for (const std::string &p : c.savePaths)
            frame.paths.push_back(p.empty() ? p : folder.file(p));
        setSubjectChangedFlag(c.modified);
        EXPECT_EQ(manager().canClose(), c.closes);
        // "No" closes but leaves the flag set; only "Yes" followed by a save that goes through
        // clears it.
        EXPECT_EQ(getSubjectChangedFlag(), c.stillModified);
        ASSERT_EQ(messages->shown().size(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(messages->shown()[0].text, "Save file before closing?");
            EXPECT_EQ(messages->shown()[0].caption, "Kivo");
            EXPECT_EQ(messages->shown()[0].buttons, platform::MessageButtons::YesNoCancel);
        }
    }
}

TEST_F(StudioProductionManagerTest, PlayerPagesAreRewrittenOnceAChangeOfSizeEnds) {
    struct Step {
        int16_t width;
        int16_t height;
        bool captured;
    };
    struct Case {
        const char *name;
        bool saved;
        std::vector<Step> steps;
        int writes;
    } cases[] = {
        {"same size", true, {{300, 200, false}}, 0},
        {"new size", true, {{320, 200, false}}, 1},
        {"drag: only after release",
         true,
         {{310, 200, true}, {320, 210, true}, {330, 220, false}},
         1},
        {"drag back to the old size", true, {{310, 200, true}, {300, 200, false}}, 0},
        {"placeholder side then a real size compares with the size before it",
         true,
         {{20, 300, false}, {300, 200, false}},
         0},
        {"final side of 20 writes nothing", true, {{20, 300, false}}, 0},
        {"unsaved design", false, {{320, 200, false}}, 0},
    };
    // FakeStage hands page sizes back to setProductionSize and reports mouse capture from its
    // captured field.
    FakeStage stage(*app);
    app->setStagePane(&stage);
    // The saved design is 300 by 200, the same size each case sets before its steps.
    writeDesign(folder.file("a.kvd"), 300, 200);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.saved)
            ASSERT_TRUE(app->openDesign(folder.file("a.kvd")));
        else
            app->newDesign();
        // Every case starts from 300 by 200 before writes are counted, so the counted writes come
        // only from the steps.
        manager().setProductionSize(300, 200);
        pageWrites = 0;
        for (const Step &step : c.steps) {
            // While capture is on, no write happens; the first uncaptured step decides. In "drag
            // back to the old size" the last step is 300 by 200, which matches the start, so
            // nothing is written.
            stage.captured = step.captured;
            // A side of 20 counts as a placeholder: {20, 300} writes nothing, and the following
            // {300, 200} is compared with the 300 by 200 from before it, so again nothing is
            // written.
            manager().setProductionSize(step.width, step.height);
        }
        stage.captured = false;
        EXPECT_EQ(pageWrites, c.writes);
        // The size is stored even when no page is written; the unsaved design still reports 320 by
        // 200.
        int16_t width = 0;
        int16_t height = 0;
        manager().getProductionSize(width, height);
        EXPECT_EQ(width, c.steps.back().width);
        EXPECT_EQ(height, c.steps.back().height);
        // The modified flag left by the resize is cleared before the next case replaces the
        // design.
        setSubjectChangedFlag(false);
    }
    app->setStagePane(nullptr);
}

TEST_F(StudioProductionManagerTest, StatusBarDescribesTheCurrentElement) {
    Scene *scene = manager().getCurrentScene();
    ASSERT_NE(scene, nullptr);
    // The arguments are colour, then x, y, width and height, which gives the status text "x: 12 y:
    // 34 w: 56 h: 78".
    auto *box = new RectangleActor(0xFF0000, 12, 34, 56, 78);
    box->setName("box");
    scene->addActor(box, scene->getMainLayer());
    manager().setCurrentTime(0);
    manager().setCurrentElement(box);
    EXPECT_EQ(frame.status, "'box' x: 12 y: 34 w: 56 h: 78");
    // Clearing the element empties the status; the scene's text appears only on the next time
    // change.
    manager().setCurrentElement(nullptr);
    EXPECT_EQ(frame.status, "");
    // A new time describes the current element, the scene when none is selected...
    manager().setCurrentTime(0);
    EXPECT_EQ(frame.status, "Scene: \"Scene 1\"");
    // ...but not while the simulator plays.
    manager().setCurrentElement(box);
    manager().setPlaying(true);
    // A marker value shows whether setCurrentTime writes the status at all during playback.
    frame.status = "unchanged";
    manager().setCurrentTime(100);
    EXPECT_EQ(frame.status, "unchanged");
    manager().setPlaying(false);
}

TEST_F(StudioProductionManagerTest, ALinkedSceneIsKeptAfterOneQuestion) {
    Production *production = manager().getProduction();
    auto *second = new Scene(production);
    second->setSceneName("Scene 2");
    production->insertScene(second, -1);
    Scene *first = production->sceneAt(0);
    auto *box = new RectangleActor(0xFF0000, 1, 2, 3, 4);
    box->setName("link");
    first->addActor(box, first->getMainLayer());
    // Two click actions lead to the same second scene, yet only one Scene Links box is shown.
    for (int i = 0; i < 2; ++i) {
        auto *action = new ActionScript(1);
        action->setDestinationScene(second);
        action->setTarget(box);
        box->addScript(TriggerEvent::MouseClicked, action);
    }
    // "No" keeps the scene, which stays at index 1.
    messages->scriptAnswer(MessageResult::No);
    manager().deleteScene(second);
    EXPECT_EQ(production->indexOfScene(second), 1);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].caption, "Scene Links");
    // rfind from position 0 can only match at the start, so this checks that the text begins with
    // the actor's description.
    EXPECT_EQ(messages->shown()[0].text.rfind("The actor:\n\n'link' x: ", 0), 0u);

    // An unlinked scene goes without a question.
    manager().deleteScene(first);
    EXPECT_EQ(production->indexOfScene(first), -1);
    // Still one box: deleting the unlinked first scene asked nothing.
    EXPECT_EQ(messages->shown().size(), 1u);
}

// The link dialogs of instant actions, answered as scripted; each records the action it was
// shown.
class ScriptedLinkDialogs : public InstantActionDialogs {
public:
    // Installs itself as the instant-action dialogs and sets the icon maker; the destructor undoes
    // both, so a local object serves only its own test.
    ScriptedLinkDialogs() {
        setInstantActionDialogs(this);
        setInstantActionIconMaker(&makeInstantActionIcon);
    }
    ~ScriptedLinkDialogs() override {
        setInstantActionDialogs(nullptr);
        setInstantActionIconMaker(nullptr);
    }
    // On OK the scripted scene is set only when one is given; with a null scene the action keeps
    // its destination.
    bool selectScene(platform::Control *, ActionScript &action) override {
        shown.push_back(&action);
        kinds.push_back(action.getActionKind());
        if (answer && scene)
            action.setDestinationScene(scene);
        return answer;
    }
    // On OK the scripted url is written into the action.
    bool editUrlLink(platform::Control *, ActionScript &action) override {
        shown.push_back(&action);
        kinds.push_back(action.getActionKind());
        if (answer)
            action.setUrl(url);
        return answer;
    }
    // Both dialogs return this value; false acts as Cancel.
    bool answer = true;
    Scene *scene = nullptr;
    std::string url = "http://www.example.com/";
    // A cancelled new action is gone: only its kind is kept.
    std::vector<ActionScript *> shown;
    std::vector<uint8_t> kinds;
};

// An actor's mouse-clicked action: made through its dialog and kept only on OK, edited in the
// same dialog, removed; without one, editing and removing do nothing.
TEST_F(StudioProductionManagerTest, TheClickActionIsMadeInItsDialogEditedAndRemoved) {
    ScriptedLinkDialogs dialogs;
    Scene *scene = manager().getCurrentScene();
    auto *box = new RectangleActor(0xFF0000, 1, 2, 3, 4);
    scene->addActor(box, scene->getMainLayer());

    dialogs.answer = false;
    // true asks for a go-to-scene link (the kind recorded here); false below asks for a go-to-url
    // link.
    manager().createLinkAction(box, true);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.kinds[0], static_cast<uint8_t>(ActionKind::GoToScene));
    EXPECT_EQ(box->firstScript(TriggerEvent::MouseClicked), nullptr) << "cancelled";
    // Without a click action, edit and remove show no dialog, so shown stays at one.
    manager().editClickAction(box);
    manager().removeClickAction(box);
    EXPECT_EQ(dialogs.shown.size(), 1u) << "nothing to edit";

    dialogs.answer = true;
    manager().createLinkAction(box, false);
    auto *action = dynamic_cast<ActionScript *>(box->firstScript(TriggerEvent::MouseClicked));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getActionKind(), static_cast<uint8_t>(ActionKind::GoToUrl));
    EXPECT_EQ(action->getUrl(), "http://www.example.com/");
    EXPECT_EQ(action->getTarget(), box);
    EXPECT_EQ(action->getOwner(), box);
    EXPECT_EQ(action->getStartTime(), 0);

    dialogs.url = "page2.htm";
    // Edit reopens the url dialog on the same action: shown[1] was the creation, and shown[2] is
    // this edit.
    manager().editClickAction(box);
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2], action);
    EXPECT_EQ(action->getUrl(), "page2.htm");

    manager().removeClickAction(box);
    EXPECT_EQ(box->firstScript(TriggerEvent::MouseClicked), nullptr);
}

// "Yes" to "Scene Links" opens the link's own dialog; the scene stays either way.
TEST_F(StudioProductionManagerTest, YesToSceneLinksOpensTheLinksDialog) {
    ScriptedLinkDialogs dialogs;
    // The link dialog cancels here, yet the scene is still not deleted.
    dialogs.answer = false;
    Production *production = manager().getProduction();
    auto *second = new Scene(production);
    production->insertScene(second, -1);
    Scene *first = production->sceneAt(0);
    auto *box = new RectangleActor(0xFF0000, 1, 2, 3, 4);
    first->addActor(box, first->getMainLayer());
    auto *action = new ActionScript(ActionKind::GoToScene);
    action->setDestinationScene(second);
    action->setTarget(box);
    box->addScript(TriggerEvent::MouseClicked, action);
    // "Yes" to Scene Links opens selectScene for the linking action instead of deleting the scene.
    messages->scriptAnswer(MessageResult::Yes);
    manager().deleteScene(second);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0], action);
    EXPECT_EQ(production->indexOfScene(second), 1);
}

// Answers the properties dialog as a user would: changes every value it is shown, then OK or
// Cancel; keeps what it was shown.
class ScriptedDetails : public ImageDetailsPrompt {
public:
    // The values shown are recorded, then the scripted ones are written into the references
    // whatever the answer, with fading left alone for audio. Keeping the actor unchanged on Cancel
    // therefore falls to the manager.
    int32_t editImageDetails(uint8_t &fading, std::string &fileName, uint8_t &choice,
                             bool isAudio) override {
        ++calls;
        shownName = fileName;
        shownChoice = choice;
        shownFading = fading;
        audio = isAudio;
        fileName = newName;
        choice = newChoice;
        if (!isAudio)
            fading = newFading;
        return answer;
    }
    // cyclerEntries are written into the fields whatever the answer, so only the manager's checks
    // and the answer decide what reaches the actor.
    int32_t editImageCycler(ImageCyclerForm::Fields &fields, int32_t frameInterval) override {
        ++cyclerCalls;
        shownFields = fields;
        shownFrameInterval = frameInterval;
        fields = cyclerEntries;
        return answer;
    }
    // 1 is OK and 2 is Cancel, matching the results the tests expect from the edit calls.
    int32_t answer = 1;
    // The entries come back as typed text; once they are accepted, the cycler test expects the
    // name images/electricity, 7 frames and 250 per frame.
    ImageCyclerForm::Fields cyclerEntries{"images/electricity", "jpg", "7", "250", 0, true};
    ImageCyclerForm::Fields shownFields;
    int32_t shownFrameInterval = -1;
    int cyclerCalls = 0;
    std::string newName = "images/new.gif";
    uint8_t newChoice = 0;
    uint8_t newFading = 4;
    int calls = 0;
    std::string shownName;
    // 99 stands for "not shown yet" until a dialog records a value.
    uint8_t shownChoice = 99;
    uint8_t shownFading = 99;
    bool audio = false;
};

TEST_F(StudioProductionManagerTest, TheImageDialogWritesTheActorOnlyOnOk) {
    ImageActor actor("images/old.gif", true, 0, 0, 40, 30);
    actor.setFadeStyle(2);
    ScriptedDetails details;
    // Without a prompt installed, the edit returns 2, the Cancel result.
    EXPECT_EQ(manager().editImageActor(nullptr, &actor, false), 2) << "no dialog installed";
    manager().setImageDetailsPrompt(&details);
    // Cancel runs first, then OK; both times the dialog shows the old values, which proves the
    // Cancel wrote nothing to the actor.
    for (int32_t answer : {2, 1}) {
        SCOPED_TRACE(answer == 1 ? "ok" : "cancel");
        details.answer = answer;
        EXPECT_EQ(manager().editImageActor(nullptr, &actor, false), answer);
        EXPECT_EQ(details.shownName, "images/old.gif");
        EXPECT_EQ(details.shownChoice, 1);
        EXPECT_EQ(details.shownFading, 2);
        EXPECT_FALSE(details.audio);
    }
    EXPECT_EQ(actor.getFileName(), "images/new.gif");
    EXPECT_EQ(actor.getCurrentFileName(), "images/new.gif") << "play state reset";
    // The choice shown as 1 came from the actor's scale-to-fit; the 0 written on OK turns it off.
    EXPECT_FALSE(actor.isScaledToFit());
    EXPECT_EQ(actor.getFadeStyle(), 4);
    EXPECT_EQ(details.calls, 2);
    manager().setImageDetailsPrompt(nullptr);
}

TEST_F(StudioProductionManagerTest, TheAudioDialogWritesNameAndStateOnlyOnOk) {
    MediaActor clipActor("audio/old.wav", "", 0, 0, false, 0, 0, 32, 32, true);
    MediaActor *clip = &clipActor;
    clip->setInitialState(MediaActor::kLoop);
    ScriptedDetails details;
    details.newName = "audio/new.wav";
    details.newChoice = MediaActor::kStop;
    manager().setImageDetailsPrompt(&details);
    // Cancel leaves the name and initial state, even though the dialog wrote into its own copies.
    details.answer = 2;
    EXPECT_EQ(manager().editMediaActor(nullptr, clip), 2);
    EXPECT_EQ(clip->getMediaName(), "audio/old.wav");
    EXPECT_EQ(clip->getInitialState(), MediaActor::kLoop);
    details.answer = 1;
    EXPECT_EQ(manager().editMediaActor(nullptr, clip), 1);
    EXPECT_TRUE(details.audio);
    EXPECT_EQ(details.shownName, "audio/old.wav");
    EXPECT_EQ(details.shownChoice, MediaActor::kLoop);
    EXPECT_EQ(clip->getMediaName(), "audio/new.wav");
    EXPECT_EQ(clip->getCurrentMediaName(), "audio/new.wav") << "play state reset";
    EXPECT_EQ(clip->getInitialState(), MediaActor::kStop);
    // After OK the play state follows the new initial state.
    EXPECT_EQ(clip->getPlayState(), MediaActor::kStop);

    EXPECT_EQ(details.calls, 2);
    // An audio clip goes to the image dialog with isAudio set, and never to the cycler dialog.
    EXPECT_EQ(details.cyclerCalls, 0);
    manager().setImageDetailsPrompt(nullptr);
}

TEST_F(StudioProductionManagerTest, TheCyclerDialogWritesOnlyEntriesThatPassItsChecks) {
    MediaActor cycler("images/spin", "gif", 4, 100, false, 0, 0, 32, 32, false);
    cycler.setInitialState(MediaActor::kLoop);
    ScriptedDetails details;
    manager().setImageDetailsPrompt(&details);
    // The cycler dialog is shown the current scene's frame interval.
    const int32_t frameInterval = manager().getCurrentScene()->getFrameInterval();
    struct Case {
        const char *name;
        int32_t answer;
        const char *interval;
        int result;
        bool written;
    } cases[] = {
        {"cancel", 2, "250", 2, false},
        {"entries the checks refuse", 1, "0", 2, false},
        {"ok", 1, "250", 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        details.answer = c.answer;
        details.cyclerEntries.interval = c.interval;
        EXPECT_EQ(manager().editMediaActor(nullptr, &cycler), c.result);
        EXPECT_EQ(details.shownFrameInterval, frameInterval);
        EXPECT_EQ(cycler.getMediaName(), c.written ? "images/electricity" : "images/spin");
        EXPECT_EQ(cycler.getFrameCount(), c.written ? 7 : 4);
        EXPECT_EQ(cycler.getFrameDuration(), c.written ? 250 : 100);
        EXPECT_EQ(cycler.getInitialState(), c.written ? MediaActor::kStop : MediaActor::kLoop);
    }
    // The fields shown come from the actor, as its prefix images/spin shows.
    EXPECT_EQ(details.shownFields.prefix, "images/spin");
    // A cycler never reaches the image dialog.
    EXPECT_EQ(details.calls, 0);
    manager().setImageDetailsPrompt(nullptr);
}

} // namespace
} // namespace studio_test
