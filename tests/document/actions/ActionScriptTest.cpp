/*
 * Checks ActionScript end to end: the description each kind number produces, how arguments are
 * stored, and how a scene link is written as a scene index and bound again by resolveReferences.
 * It also covers playback through advanceTo, which records navigation requests in the production
 * manager or changes a target of the matching actor type. Tests that need scenes use
 * ProductionFixture, which installs a manager holding three named scenes. Every action is held in
 * an Owned pointer, so it is ended with destroy() rather than delete.
 */
#include "document/actions/ActionScript.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/Actor.h"
#include "document/elements/Layer.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/DependencyLister.h"
#include "document/scripts/TriggerEvent.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "platform/MessageService.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Deleter for std::unique_ptr that ends a Subject through destroy(); a null pointer is skipped, so
// an empty or released Owned is harmless.
struct ScriptDeleter {
    void operator()(Subject *subject) const {
        if (subject)
            subject->destroy();
    }
};
template <class T> using Owned = std::unique_ptr<T, ScriptDeleter>;

// Builds an action from a raw kind number, so tests can also use numbers that no named kind
// covers, such as 0 and 77.
Owned<ActionScript> makeAction(uint8_t kind) { return Owned<ActionScript>(new ActionScript(kind)); }

// A manager whose production holds scenes named "One", "Two" and "Three".
class ProductionFixture : public ::testing::Test {
protected:
    // Undo history is dropped first so that changes recorded by an earlier test do not carry into
    // this one.
    void SetUp() override {
        ChangeManager::dropHistory();
        production = new Production;
        for (const char *name : {"One", "Two", "Three"}) {
            auto *scene = new Scene(production);
            scene->setSceneName(name);
            // Inserting at -1 appends, so indexes 0, 1 and 2 hold "One", "Two" and "Three"; the
            // test at 126 relies on scene(2) being "Three".
            production->insertScene(scene, -1);
        }
        // The production is handed over only after its scenes are in; the scripts under test reach
        // this manager without being given it.
        manager.setProduction(production);
    }
    // Drops the history this test recorded so the next test starts empty.
    void TearDown() override { ChangeManager::dropHistory(); }

    Scene *scene(int index) { return production->sceneAt(index); }

    ProductionManager manager;
    Production *production = nullptr;
};

// Each row gives a kind, a signed byte argument, a text and the expected description. Kind 54 with
// 0 reads "backward", so only a positive count reads "forward". Kind 62 yields an empty
// description, and an unknown kind (0 or 77) yields "?".
TEST(ActionScriptTest, DescriptionsFollowTheKind) {
    const struct {
        uint8_t kind;
        int8_t byteArgument;
        const char *text;
        const char *expected;
    } rows[] = {
        {1, 0, "", "Go to scene: (none)"},
        {2, 0, "", "Go to next scene"},
        {3, 0, "", "Go to previous scene"},
        {5, 0, "", "Go back"},
        {21, 0, "http://a/", "Go to http://a/"},
        {31, 0, "Hello", "Set text: Hello"},
        {32, 0, "", "Set multiline text"},
        {33, 0, "Arial", "Set font to Arial"},
        {34, 3, "", "Set font style"},
        {41, 0, "a.gif", "Set image name a.gif"},
        {42, 1, "", "Scale image to fit: on"},
        {42, 0, "", "Scale image to fit: off"},
        {51, 0, "pics/spin", "Set image prefix pics/spin"},
        {52, 12, "", "Go to frame: 12"},
        {53, 0, "", "stop image cycler"},
        {53, 2, "", "single play image cycler"},
        {54, 3, "", "Go forward 3 image"},
        {54, -2, "", "Go backward 2 image"},
        {54, 0, "", "Go backward 0 image"},
        {61, 0, "s.wav", "Set audio name: s.wav"},
        {62, 1, "", ""},
        {63, 1, "", "loop audio"},
        {63, 9, "", "unknown state audio"},
        {101, 0, "", "Reset"},
        {102, 1, "", "Trails on"},
        {102, 0, "", "Trails off"},
        {110, 0, "", "Show"},
        {111, 0, "", "Hide"},
        {0, 0, "", "?"},
        {77, 0, "", "?"},
    };
    for (const auto &row : rows) {
        // The trace names the kind and expected text, so a failing row can be identified in the
        // loop.
        SCOPED_TRACE(std::to_string(row.kind) + " " + row.expected);
        Owned<ActionScript> action = makeAction(row.kind);
        action->setByteArgument(row.byteArgument);
        action->setText(row.text);
        EXPECT_EQ(row.expected, action->getDescription());
    }
}

// The rewind time is held in the short argument in 10 ms units and truncated: 1234 / 10 = 123,
// which reads back as 1230 ms.
TEST(ActionScriptTest, RewindTimeIsKeptInTenMillisecondUnits) {
    Owned<ActionScript> action = makeAction(4);
    action->setRewindTime(1234);
    EXPECT_EQ(123, action->getShortArgument());
    EXPECT_EQ(1230, action->getRewindTime());
    EXPECT_EQ("Rewind to 1230 ms", action->getDescription());
}

// Kind 22 adds the frame name in parentheses after the URL.
TEST(ActionScriptTest, UrlInAFrameNamesTheFrame) {
    Owned<ActionScript> action = makeAction(22);
    action->setUrl("page.html");
    action->setFrameName("main");
    EXPECT_EQ("Go to page.html(frame: main)", action->getDescription());
}

// Before any scene is set the index reads -1; once scene(2) is set, the index follows it and the
// description uses that scene's name.
TEST_F(ProductionFixture, SceneLinkIsDescribedByItsDestinationAndStoredByIndex) {
    Owned<ActionScript> action = makeAction(1);
    EXPECT_EQ(-1, action->getDestinationSceneIndex());
    action->setDestinationScene(scene(2));
    EXPECT_EQ("Go to scene: Three", action->getDescription());
    EXPECT_EQ(2, action->getDestinationSceneIndex());
}

TEST_F(ProductionFixture, SceneLinkIsStoredAsTheIndexAndBoundAgainAfterReading) {
    // Installs the model class factory so the reader can create an ActionScript from its class id.
    ScopedModelObjectFactory factory{&ModelClassFactory::create};
    Owned<ActionScript> action = makeAction(1);
    action->setDestinationScene(scene(2));
    auto *memory = new MemoryOutputStream;
    std::vector<uint8_t> bytes;
    {
        // The bytes are taken inside this block, while the output stream still exists.
        ObjOutputStream out(memory, kDesignFileId, static_cast<int16_t>(kDesignFileVersion));
        out << static_cast<const Pobject *>(action.get());
        bytes = memory->bytes();
    }
    // ... kind 1, then the destination's index as 16 bits.
    ASSERT_GE(bytes.size(), 3u);
    // The record ends with the kind byte 1 and then index 2 as a 16-bit value, high byte first: 1,
    // 0, 2.
    EXPECT_EQ((std::vector<uint8_t>{1, 0, 2}), std::vector<uint8_t>(bytes.end() - 3, bytes.end()));

    ObjInputStream in(new MemoryInputStream(bytes), kDesignFileId);
    // readObject returns a Pobject; the cast gives null if some other class was read, which the
    // next assertion catches.
    Owned<ActionScript> back(dynamic_cast<ActionScript *>(in.readObject()));
    ASSERT_TRUE(back);
    // A freshly read link holds only the index; resolveReferences looks it up in the current
    // production to get the scene back.
    EXPECT_EQ(nullptr, back->getDestinationScene());
    back->resolveReferences();
    EXPECT_EQ(scene(2), back->getDestinationScene());
}

// Each row gives a kind and the navigation it should record: kind, scene index, URL and window.
// Every action gets a scene, a URL and a frame name, so the rows show which of them each kind
// passes on. Kinds 21 and 22 record navigation kind 0 with the URL, and only kind 22 adds the
// frame name as the window. Only kind 1 records scene index 1.
TEST_F(ProductionFixture, PlayingRecordsNavigationRequestsAndOpensNothing) {
    Actor actor(0, 0, 10, 10);
    const struct {
        uint8_t kind;
        uint8_t expectedKind;
        int32_t expectedScene;
        const char *expectedUrl;
        const char *expectedWindow;
    } rows[] = {
        {1, 1, 1, "", ""},
        {2, 2, 0, "", ""},
        {3, 3, 0, "", ""},
        {4, 4, 0, "", ""},
        {5, 5, 0, "", ""},
        {21, 0, 0, "http://x/", ""},
        {22, 0, 0, "http://x/", "top"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        // Clears what the previous row recorded, so each check reads only this row's request.
        manager.clearNavigation();
        Owned<ActionScript> action = makeAction(row.kind);
        action->setStartTime(500);
        action->setDestinationScene(scene(1));
        action->setUrl("http://x/");
        action->setFrameName("top");

        // advanceTo returning false means the action is finished; without a target it finishes at
        // once and records nothing.
        EXPECT_FALSE(action->advanceTo(600)) << "no target: leaves at once";
        EXPECT_EQ(nullptr, manager.getNavigationTarget());

        action->setTarget(&actor);
        // At 499, one below the start time of 500, the action reports it is still waiting and has
        // not fired.
        EXPECT_TRUE(action->advanceTo(499)) << "waits before its start";
        EXPECT_EQ(nullptr, manager.getNavigationTarget());
        // At exactly the start time it fires and finishes in the same call.
        EXPECT_FALSE(action->advanceTo(500));
        EXPECT_EQ(row.expectedKind, manager.getNavigationKind());
        EXPECT_EQ(row.expectedScene, manager.getNavigationScene());
        EXPECT_EQ(row.expectedUrl, manager.getNavigationUrl());
        EXPECT_EQ(row.expectedWindow, manager.getNavigationWindow());
        EXPECT_EQ(&actor, manager.getNavigationTarget());
    }
}

// Outside the fixture no production manager exists; scene and URL kinds still finish at once
// instead of waiting.
TEST(ActionScriptTest, NavigationWithoutAManagerIsIgnored) {
    ASSERT_EQ(nullptr, getProductionManager());
    Actor actor(0, 0, 10, 10);
    for (uint8_t kind : {1, 2, 21, 22}) {
        Owned<ActionScript> action = makeAction(kind);
        action->setTarget(&actor);
        EXPECT_FALSE(action->advanceTo(0));
    }
}

// Plays each media or text kind on an actor of the matching type and checks the actor's current
// value, then plays every kind on actors of other types. The design values, such as the text
// actor's own text, stay untouched.
TEST(ActionScriptTest, ActionsChangeOnlyTargetsOfTheirKind) {
    TextActor text("design", 0, 0, 0, 50, 20);
    MultiLineTextActor lines(0, 0, 0, 50, 20);
    ImageActor image("a.gif", false, 0, 0, 10, 10);
    MediaActor cycler("spin", "gif", 4, 100, false, 0, 0, 10, 10, false);
    MediaActor audio("s.wav", "", 0, 0, false, 0, 0, 10, 10, true);
    Actor plain(0, 0, 10, 10);
    lines.resetPlayState();

    // Runs a single action at time 0 with the given setter applied; every kind used here must
    // finish at once.
    auto play = [](uint8_t kind, Actor *target, auto &&set) {
        Owned<ActionScript> action = makeAction(kind);
        set(*action);
        action->setTarget(target);
        EXPECT_FALSE(action->advanceTo(0));
    };
    // Each helper returns a setter that captures its value by copy, so the lambda stays valid
    // after the call.
    auto setText = [](const char *value) { return [=](ActionScript &a) { a.setText(value); }; };
    auto setByte = [](int8_t value) { return [=](ActionScript &a) { a.setByteArgument(value); }; };

    play(31, &text, setText("played"));
    EXPECT_EQ("played", text.getCurrentText());
    EXPECT_EQ("design", text.getText());

    play(32, &lines, [](ActionScript &a) { a.setLines({"one\r\n", "two"}); });
    EXPECT_EQ((std::vector<std::string>{"one\r\n", "two"}), lines.getCurrentLines());

    play(41, &image, setText("b.gif"));
    EXPECT_EQ("b.gif", image.getCurrentFileName());

    play(51, &cycler, setText("turn"));
    EXPECT_EQ("turn", cycler.getCurrentMediaName());
    // Frame 2 is set, then kind 54 with byte 1 steps one frame forward to 3.
    play(52, &cycler, setByte(2));
    EXPECT_EQ(2, cycler.getCurrentFrame());
    play(54, &cycler, setByte(1));
    EXPECT_EQ(3, cycler.getCurrentFrame());
    // Byte 0 for kind 53 gives play state 0, the state the description table calls "stop".
    play(53, &cycler, setByte(0));
    EXPECT_EQ(0, cycler.getPlayState());

    play(61, &audio, setText("t.wav"));
    EXPECT_EQ("t.wav", audio.getCurrentMediaName());
    // Byte 1 for kind 63 gives play state 1, described as "loop" in the table above.
    play(63, &audio, setByte(1));
    EXPECT_EQ(1, audio.getPlayState());

    // A target of another kind (possible in any file) is left as it was.
    for (uint8_t kind : {31, 32, 41, 51, 52, 53, 54, 61, 63}) {
        SCOPED_TRACE(static_cast<int>(kind));
        play(kind, &plain, setText("x"));
        // Kind 41 is skipped on the image because it is that actor's own kind and would change its
        // file name.
        if (kind != 41)
            play(kind, &image, setText("x"));
    }
    // None of the mismatched kinds changed the image, so it still shows the name set at 233.
    EXPECT_EQ("b.gif", image.getCurrentFileName());
}

// addShowHide takes a time, a shown flag and a trigger: the actor hides at 100 and shows again at
// 300. At 50 it is still shown from the start.
TEST(ActionScriptTest, ShowAndHideFromAddShowHidePlayOnTheElement) {
    Actor actor(0, 0, 10, 10);
    actor.addShowHide(100, false, TriggerEvent::StartOfScene);
    actor.addShowHide(300, true, TriggerEvent::StartOfScene);

    // The play state is reset and the trigger activated before advancing; the scripts run only
    // after the trigger is activated.
    actor.resetPlayState();
    actor.activateTrigger(TriggerEvent::StartOfScene);
    actor.advanceTo(50);
    EXPECT_TRUE(actor.isCurrentlyShown());
    actor.advanceTo(150);
    EXPECT_FALSE(actor.isCurrentlyShown());
    actor.advanceTo(350);
    EXPECT_TRUE(actor.isCurrentlyShown());
}

// The reset at 200 is added between the hide at 100 and the show at 300, so at 250 the hide has
// run and the reset has just fired.
TEST(ActionScriptTest, ResetActionEmptiesTheRunningListOfItsTarget) {
    Actor actor(0, 0, 10, 10);
    actor.addShowHide(100, false, TriggerEvent::StartOfScene);
    auto *reset = new ActionScript(ActionKind::Reset);
    reset->setStartTime(200);
    reset->setTarget(&actor);
    // addScript reports whether the trigger accepted the script; the test needs it accepted to be
    // meaningful.
    ASSERT_TRUE(actor.addScript(TriggerEvent::StartOfScene, reset));
    actor.addShowHide(300, true, TriggerEvent::StartOfScene);

    actor.resetPlayState();
    actor.activateTrigger(TriggerEvent::StartOfScene);
    actor.advanceTo(250);
    // The reset brought the shown flag back and ended the play: the later Show never runs.
    EXPECT_TRUE(actor.isCurrentlyShown());
    EXPECT_TRUE(actor.getActiveScripts().empty());
}

TEST(ActionScriptTest, FontStyleGoesToTheTarget) {
    TextActor text("t", 0, 0, 0, 50, 20);
    Owned<ActionScript> action = makeAction(34);
    // The style bits pass to the text actor unchanged: 0x03 in gives 0x03 out.
    action->setFontStyle(0x03);
    action->setTarget(&text);
    EXPECT_FALSE(action->advanceTo(0));
    EXPECT_EQ(0x03, text.getCurrentStyle());
}

// Index 7 is past the last scene, which is index 2. With scene(1) as owner, the warning names that
// scene by its description. Exactly one message is shown, and the link falls back to scene(0) with
// the stored index rewritten to 0.
TEST_F(ProductionFixture, InvalidStoredSceneIndexWarnsOnceAndLinksToTheFirstScene) {
    platform::ScopedRecordingMessages messages;
    Owned<ActionScript> action = makeAction(1);
    action->setShortArgument(7);
    action->setOwner(scene(1));
    action->resolveReferences();
    ASSERT_EQ(1u, messages->shown().size());
    const platform::MessageRequest &shown = messages->shown().front();
    EXPECT_EQ("Warning", shown.caption);
    EXPECT_EQ(platform::MessageIcon::Warning, shown.icon);
    EXPECT_EQ("The scene:\n\n" + scene(1)->getDescription() +
                  "\n\ncontains a scene link action with an invalid destination. This action "
                  "will be automatically redirected to the first scene in the production.",
              shown.text);
    EXPECT_EQ(scene(0), action->getDestinationScene());
    EXPECT_EQ(0, action->getShortArgument());
}

// An index within range binds to that scene and shows no message.
TEST_F(ProductionFixture, ValidStoredSceneIndexBindsSilently) {
    platform::ScopedRecordingMessages messages;
    Owned<ActionScript> action = makeAction(1);
    action->setShortArgument(2);
    action->resolveReferences();
    EXPECT_TRUE(messages->shown().empty());
    EXPECT_EQ(scene(2), action->getDestinationScene());
}

// With no owner, the warning text starts with "The actor:" followed by "Null actor"; find
// returning 0 checks that prefix.
TEST_F(ProductionFixture, OwnerlessInvalidLinkIsReportedAsANullActor) {
    platform::ScopedRecordingMessages messages;
    Owned<ActionScript> action = makeAction(1);
    action->setShortArgument(-1);
    action->resolveReferences();
    ASSERT_EQ(1u, messages->shown().size());
    EXPECT_EQ(0u, messages->shown().front().text.find("The actor:\n\nNull actor\n\n"));
}

// Setting index 3 directly, one past the last scene, uses a different message that names the
// owning actor by its description. It redirects to the first scene.
TEST_F(ProductionFixture, SettingAMissingSceneIndexRedirectsWithTheActorWarning) {
    platform::ScopedRecordingMessages messages;
    Actor owner(1, 2, 3, 4);
    Owned<ActionScript> action = makeAction(1);
    action->setOwner(&owner);
    action->setDestinationSceneIndex(3);
    ASSERT_EQ(1u, messages->shown().size());
    EXPECT_EQ("A 'go to scene' action belonging to actor: (" + owner.getDescription() +
                  ")\nrefers to a scene that no longer exists.\nIt has been adjusted so that it "
                  "will now go to first scene",
              messages->shown().front().text);
    EXPECT_EQ(scene(0), action->getDestinationScene());

    // With an owner that is not an actor, the name becomes "?"; the negative index -4 is also
    // treated as missing and adds a second message.
    action->setOwner(production); // an element that is no actor
    action->setDestinationSceneIndex(-4);
    ASSERT_EQ(2u, messages->shown().size());
    EXPECT_NE(std::string::npos, messages->shown().back().text.find("actor: (?)"));
}

// Refreshing keeps a destination that is still a scene. With the destination cleared, refreshing
// leaves it null rather than binding some other scene.
TEST_F(ProductionFixture, RefreshFollowsTheDestinationWhileItIsAScene) {
    Owned<ActionScript> action = makeAction(1);
    action->setDestinationScene(scene(2));
    action->refreshDestinationScene();
    EXPECT_EQ(scene(2), action->getDestinationScene());
    Scene *moved = scene(2);
    production->removeScene(moved);
    action->setDestinationScene(nullptr);
    action->refreshDestinationScene();
    EXPECT_EQ(nullptr, action->getDestinationScene());
}

// With no manager, neither resolving nor setting an index binds anything. With a manager whose
// production has no scenes, the link stays unbound at index -1. No message is shown in either
// case.
TEST(ActionScriptTest, SceneLinkWithoutScenesStaysUnboundAndSilent) {
    platform::ScopedRecordingMessages messages;
    Owned<ActionScript> action = makeAction(1);
    action->setShortArgument(3);
    action->resolveReferences(); // no manager
    action->setDestinationSceneIndex(0);
    {
        ProductionManager manager;
        manager.setProduction(new Production); // no scene at all
        action->resolveReferences();
        action->setDestinationSceneIndex(2);
        EXPECT_EQ(nullptr, action->getDestinationScene());
        EXPECT_EQ(-1, action->getDestinationSceneIndex());
    }
    EXPECT_TRUE(messages->shown().empty());
}

// The actor sits on the current layer, so its enclosing scene is the manager's current scene.
TEST_F(ProductionFixture, TrailsActionWithoutTargetTakesTheEnclosingScene) {
    Layer *layer = manager.getCurrentLayer();
    ASSERT_NE(nullptr, layer);
    auto *actor = new Actor(0, 0, 10, 10);
    layer->insertChild(actor, 0);

    Owned<ActionScript> trails = makeAction(102);
    trails->setOwner(actor);
    // A trails action (102) without a target takes that scene as its target; the reset action
    // (101) resolved the same way stays without one.
    trails->resolveReferences();
    EXPECT_EQ(manager.getCurrentScene(), trails->getTarget());

    Owned<ActionScript> other = makeAction(101);
    other->setOwner(actor);
    other->resolveReferences();
    EXPECT_EQ(nullptr, other->getTarget());
}

// usesActor(nullptr, false) is true for a scene link without a destination, so a search for null
// finds broken links. Once bound, the link matches its destination scene and its target. A URL
// action does not match null.
TEST_F(ProductionFixture, SceneLinkUsesItsDestinationAndIsFoundWithoutOne) {
    Actor target(0, 0, 10, 10);
    Owned<ActionScript> link = makeAction(1);
    link->setTarget(&target);
    EXPECT_TRUE(link->usesActor(nullptr, false)) << "no destination";
    link->setDestinationScene(scene(1));
    EXPECT_FALSE(link->usesActor(nullptr, false));
    EXPECT_TRUE(link->usesActor(scene(1), false));
    EXPECT_TRUE(link->usesActor(&target, false));

    Owned<ActionScript> url = makeAction(21);
    url->setTarget(&target);
    EXPECT_FALSE(url->usesActor(nullptr, false));
}

// Image (41), image-cycler prefix (51) and audio (61) actions each add one indented line naming
// their file, in visiting order; the text action (31) adds none.
TEST(ActionScriptTest, MediaActionsListTheirFiles) {
    DependencyLister lister;
    for (uint8_t kind : {41, 51, 61, 31}) {
        Owned<ActionScript> action = makeAction(kind);
        action->setText("f" + std::to_string(kind));
        lister.visitScript(action.get());
    }
    EXPECT_EQ((std::vector<std::string>{
                  "        Image: f41 (used by an action on an Image Actor)",
                  "        Image: f51 (used by an action on an Image Cycler)",
                  "        Audio: f61 (used by an action on an Audio actor)",
              }),
              lister.getLines());
}

// The copy gets a line holder of its own, not the original's, holding equal lines.
TEST(ActionScriptTest, CopyKeepsTheHeldLinesInItsOwnHolder) {
    Owned<ActionScript> action = makeAction(32);
    action->setLines({"a", "b"});
    Owned<ActionScript> copy(new ActionScript(*action));
    ASSERT_NE(nullptr, copy->getLineHolder());
    EXPECT_NE(action->getLineHolder(), copy->getLineHolder());
    EXPECT_EQ(action->getLines(), copy->getLines());
}

} // namespace
