/*
 * Exercises the model walk behind ModelVisitor subclasses: layers, actors, triggers, script groups
 * and scripts are visited in a fixed order. Once a visitor marks itself done, accept returns true
 * and the walk stops. The fixture builds a layer with two actors whose actions target each other.
 * UnassignedTargetCheck, WaypointUnionAccumulator, ScriptTypeFinder and DependencyLister are each
 * driven through accept and then asked what they gathered. The last tests walk a Production whose
 * two scenes share a common background layer.
 */
#include "ScriptTestSupport.h"

#include "document/elements/Actor.h"
#include "document/elements/Layer.h"
#include "document/media/IMediaDependency.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/DependencyLister.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/scripts/ScriptTypeFinder.h"
#include "document/scripts/UnassignedTargetCheck.h"
#include "document/scripts/WaypointUnionAccumulator.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Logs every visit; stops at the visit whose entry equals stopAt.
class RecordingVisitor : public ModelVisitor {
public:
    // Entries are prefixed E, T, G or S and carry the element name, the trigger's event number,
    // the group name or the script description.
    void visitElement(DesignElement *element) override { log("E:" + element->getName()); }
    void visitTrigger(ScriptTrigger *trigger) override {
        log("T:" + std::to_string(static_cast<int>(trigger->getEvent())));
    }
    void visitGroup(ScriptGroup *group) override { log("G:" + group->getName()); }
    void visitScript(AbstractScript *script) override { log("S:" + script->getDescription()); }

    std::vector<std::string> entries;
    std::string stopAt;

private:
    void log(const std::string &entry) {
        // setDone is called right after the matching entry is stored, so that entry is the last
        // one in entries.
        entries.push_back(entry);
        if (entry == stopAt)
            setDone(true);
    }
};

class ModelVisitorTest : public ::testing::Test {
protected:
    ModelVisitorTest() {
        layer.setName("Main");
        first = new Actor(0, 0, 10, 10);
        first->setName("first");
        second = new Actor(20, 0, 10, 10);
        second->setName("second");
        layer.appendChild(first);
        layer.appendChild(second);
        // first gets two StartOfScene actions starting at 500 and 100 plus a MouseClicked one.
        // second gets one StartOfScene action aimed back at first.
        addAction(first, TriggerEvent::StartOfScene, 110, 500, second);
        addAction(first, TriggerEvent::StartOfScene, 111, 100, second);
        addAction(first, TriggerEvent::MouseClicked, 21, 0, second);
        addAction(second, TriggerEvent::StartOfScene, 101, 0, first);
    }

    TestAction *addAction(Actor *owner, TriggerEvent event, uint8_t kind, int32_t start,
                          Actor *target) {
        auto *action = new TestAction(kind, start);
        action->setTarget(target);
        owner->addScript(event, action);
        return action;
    }

    platform::ScopedRecordingMessages messages;
    Layer layer;
    Actor *first = nullptr;
    Actor *second = nullptr;
};

TEST_F(ModelVisitorTest, WalksElementsTriggersTracksAndScriptsInOrder) {
    RecordingVisitor visitor;
    EXPECT_FALSE(layer.accept(visitor));
    // StartOfScene shows as T:6 and MouseClicked as T:0, and first's StartOfScene trigger comes
    // first. Action 111, starting at 100, precedes 110, starting at 500. Groups are named by kind:
    // Show/Hide for 110 and 111, Goto URL for 21, Reset for 101. accept returns false because no
    // visit set done.
    const std::vector<std::string> expected = {
        "E:Main",
        "E:first",
        "T:6",
        "G:Show/Hide",
        "S:Test action 111",
        "S:Test action 110",
        "T:0",
        "G:Goto URL",
        "S:Test action 21",
        "E:second",
        "T:6",
        "G:Reset",
        "S:Test action 101",
    };
    EXPECT_EQ(expected, visitor.entries);
}

TEST_F(ModelVisitorTest, StopsAtOnceWhenTheVisitorIsDone) {
    RecordingVisitor visitor;
    // The stop entry is the fifth visit, so accept returns true and nothing after it is logged.
    visitor.stopAt = "S:Test action 111";
    EXPECT_TRUE(layer.accept(visitor));
    EXPECT_EQ("S:Test action 111", visitor.entries.back());
    EXPECT_EQ(5u, visitor.entries.size());
    // A visitor that has stopped stops every later walk at once.
    EXPECT_TRUE(second->accept(visitor));
    EXPECT_EQ(6u, visitor.entries.size());

    RecordingVisitor atElement;
    // Stopping at the layer's own visit leaves its actors unvisited.
    atElement.stopAt = "E:Main";
    layer.accept(atElement);
    EXPECT_EQ(1u, atElement.entries.size());
}

TEST_F(ModelVisitorTest, DepthCountsTheContainersAbove) {
    ModelVisitor visitor;
    EXPECT_EQ(0, visitor.depthOf(&layer));
    EXPECT_EQ(1, visitor.depthOf(first));
}

TEST_F(ModelVisitorTest, UnassignedTargetCheckNamesTheFirstUntargetedScript) {
    // second gets two untargeted actions; the check reports the one of kind 41, not the one of
    // kind 63.
    TestAction *untargeted = addAction(second, TriggerEvent::MouseUp, 41, 0, nullptr);
    addAction(second, TriggerEvent::MouseExit, 63, 0, nullptr);
    UnassignedTargetCheck check;
    EXPECT_TRUE(check.notFound());
    layer.accept(check);
    EXPECT_FALSE(check.notFound());
    EXPECT_EQ(untargeted, check.getFoundScript());
    // The text is a heading, the layer line, the actor line with its x, y, w and h, the action
    // description, and guidance on assigning a target.
    EXPECT_EQ("Unnassigned actor:\n\n"
              "In layer: Main\n"
              "In actor: 'second' x: 20 y: 0 w: 10 h: 10\n"
              "The action: Test action 41\n"
              "has no target actor assigned to it.\n\n"
              "Please assign a target actor to this script or remove the script from the "
              "design.\n"
              "To assign a target actor right click on the action in the sequencer window and "
              "choose \"Triggering\". Then click on the \"Change Target\" button to specify a "
              "target actor for the action.",
              check.locationText());
}

TEST_F(ModelVisitorTest, UnassignedTargetCheckFindsNothingInACompleteDesign) {
    UnassignedTargetCheck check;
    layer.accept(check);
    EXPECT_TRUE(check.notFound());
    EXPECT_EQ(nullptr, check.getFoundScript());
    // Even with nothing found, the text keeps the last layer and actor the walk passed through.
    EXPECT_EQ("Unnassigned actor:\n\nIn layer: Main\nIn actor: 'second' x: 20 y: 0 w: 10 h: 10\n",
              check.locationText());
}

TEST_F(ModelVisitorTest, LeavingTheScenesForgetsTheLocation) {
    UnassignedTargetCheck check;
    layer.accept(check);
    // leaveScenes drops the layer and actor lines, leaving only the heading.
    check.leaveScenes();
    EXPECT_EQ("Unnassigned actor:\n\n", check.locationText());
}

TEST(WaypointUnionAccumulator, UnitesTheWaypointsOfTheWantedEvent) {
    Actor owner(0, 0, 10, 10);
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    // a spans x 10..30 and y 10..30; b spans x 50..60 and y 0..10. Their union is left 10, top 0,
    // right 60, bottom 30, which is the expected {10, 0, 60, 30}.
    auto *a = new TestPathScript(10, 10, 20, 20);
    auto *b = new TestPathScript(50, 0, 10, 10);
    b->setStartTime(2000);
    b->setEndTime(3000);
    trigger.addScript(a, &owner, false);
    trigger.addScript(b, &owner, false);

    WaypointUnionAccumulator wanted(TriggerEvent::StartOfScene);
    trigger.accept(wanted);
    const ModelRect expected{10, 0, 60, 30};
    EXPECT_EQ(expected, wanted.getExtent());

    // An accumulator for another event gathers nothing, so its extent stays a default ModelRect.
    WaypointUnionAccumulator otherEvent(TriggerEvent::MouseClicked);
    trigger.accept(otherEvent);
    EXPECT_EQ(ModelRect(), otherEvent.getExtent());
}

TEST(WaypointUnionAccumulator, EmptyExtentIsReplacedAsItStands) {
    Actor owner(0, 0, 10, 10);
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    // flat has zero width, so it counts as empty. The result {50, 50, 60, 60} therefore leaves out
    // the point 5, 5.
    auto *flat = new TestPathScript(5, 5, 0, 10);
    auto *box = new TestPathScript(50, 50, 10, 10);
    box->setStartTime(2000);
    box->setEndTime(3000);
    trigger.addScript(flat, &owner, false);
    trigger.addScript(box, &owner, false);
    WaypointUnionAccumulator accumulator(TriggerEvent::StartOfScene);
    trigger.accept(accumulator);
    // The flat rectangle counts as empty, so the box replaces it.
    const ModelRect expected{50, 50, 60, 60};
    EXPECT_EQ(expected, accumulator.getExtent());
}

TEST(ScriptTypeFinder, MatchesTheExactClassOnly) {
    Actor owner(0, 0, 10, 10);
    ScriptTrigger trigger(TriggerEvent::StartOfScene);
    auto *step = new TestWaypointStep(0, 0, 1, 1);
    trigger.addScript(step, &owner, false);

    // The finder compares typeid exactly, so a TestPathScript finder does not return the
    // TestWaypointStep. A match sets isDone.
    ScriptTypeFinder pathFinder(typeid(TestPathScript));
    trigger.accept(pathFinder);
    EXPECT_EQ(nullptr, pathFinder.getFoundScript());

    ScriptTypeFinder stepFinder(typeid(TestWaypointStep));
    trigger.accept(stepFinder);
    EXPECT_EQ(step, stepFinder.getFoundScript());
    EXPECT_TRUE(stepFinder.isDone());
}

// An image actor or an image cycler, as the media actors describe themselves.
class TestMediaActor : public Actor, public IMediaDependency {
public:
    explicit TestMediaActor(bool cycler) : Actor(0, 0, 10, 10), cycler(cycler) {}
    // A cycler of "pic", "gif", 3 becomes the line "pic0.gif pic1.gif pic2.gif ", each name
    // followed by a space.
    void listMedia(DependencyLister &lister) const override {
        if (cycler)
            lister.addImageCycler("pic", "gif", 3);
        else
            lister.addImage("images/logo.gif");
    }
    bool cycler;
};

TEST(DependencyLister, WordsTheLinesOfLayersMediaAndActions) {
    Layer layer;
    layer.setName("Back");
    layer.appendChild(new TestMediaActor(false));
    layer.appendChild(new TestMediaActor(true));
    DependencyLister lister;
    layer.accept(lister);
    // addAudio joins name and extension as given, so ".wav" carries its own dot, while the cycler
    // adds the dot itself. Action codes 41, 51 and 61 name an image actor, an image cycler and an
    // audio actor; 42 adds no line. Layer lines are indented four spaces and media lines eight.
    lister.addAudio("audio/beep", ".wav");
    lister.addAction(41, "a.gif");
    lister.addAction(51, "frame");
    lister.addAction(61, "tune.au");
    lister.addAction(42, "ignored");
    const std::vector<std::string> expected = {
        "    Layer: Back",
        "        Image: images/logo.gif",
        "        Image Cycler: pic0.gif pic1.gif pic2.gif ",
        "        Audio: audio/beep.wav",
        "        Image: a.gif (used by an action on an Image Actor)",
        "        Image: frame (used by an action on an Image Cycler)",
        "        Audio: tune.au (used by an action on an Audio actor)",
    };
    EXPECT_EQ(expected, lister.getLines());
}

class ProductionWalkTest : public ::testing::Test {
protected:
    ProductionWalkTest() {
        // Two scenes are inserted at indexes 0 and 1, both using the common background that holds
        // one media actor.
        for (int i = 0; i < 2; ++i) {
            auto *scene = new Scene(&production);
            production.insertScene(scene, i);
            scene->setUsesCommonBackground(true);
        }
        production.getBackgroundLayer()->appendChild(new TestMediaActor(false));
    }

    platform::ScopedRecordingMessages messages;
    Production production;
};

TEST_F(ProductionWalkTest, CommonLayerIsListedUnderEachSceneAndOnceMore) {
    DependencyLister lister;
    production.accept(lister);
    int images = 0;
    int scenes = 0;
    // rfind at position 0 tests for a prefix. The image line appears three times, once under each
    // scene and once more, and two lines begin with "Scene: ".
    for (const std::string &line : lister.getLines()) {
        images += line == "        Image: images/logo.gif";
        scenes += line.rfind("Scene: ", 0) == 0;
    }
    EXPECT_EQ(3, images);
    EXPECT_EQ(2, scenes);
}

TEST_F(ProductionWalkTest, ScriptOfALayerNoSceneShowsIsNotPlacedInTheLastScene) {
    Layer *foreground = production.getForegroundLayer();
    ASSERT_NE(nullptr, foreground);
    auto *actor = new Actor(1, 2, 3, 4);
    actor->setName("lonely");
    foreground->appendChild(actor);
    // An untargeted action in the foreground layer makes accept return true. A find result of 0
    // means the text goes straight from the heading to the layer line, with no scene line before
    // it.
    actor->addScript(TriggerEvent::StartOfScene, new TestAction(110, 0));

    UnassignedTargetCheck check;
    EXPECT_TRUE(production.accept(check));
    EXPECT_EQ(0u,
              check.locationText().find("Unnassigned actor:\n\nIn layer: " + foreground->getName() +
                                        "\nIn actor: 'lonely' x: 1 y: 2 w: 3 h: 4\n"));
}

TEST_F(ProductionWalkTest, VisitorDoneInTheProductionVisitsNothingElse) {
    RecordingVisitor visitor;
    // The production is visited as an element before anything else, so stopping there leaves one
    // entry.
    visitor.stopAt = "E:" + production.getName();
    EXPECT_TRUE(production.accept(visitor));
    EXPECT_EQ(1u, visitor.entries.size());
}

} // namespace
