/*
 * Builds the shared ball-and-lamp design in one of four placements, finds actors by name with a
 * model visitor, saves and reopens a design, and paints the stage at a list of times so two
 * designs can be compared picture by picture. buildBallDesign only puts actors and scripts into
 * the model, while showBallDesign also replays to the current time and rebuilds the icons.
 * stoppedAt and expectSameStage are used as a pair: canvases painted at the same times before and
 * after some change are compared index by index. stoppedAt always leaves the stage at time 0 with
 * nothing selected, so it can be called several times in a row.
 */
#include "BallDesign.h"

#include "document/effects/EffectActor.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/ModelVisitor.h"

#include <gtest/gtest.h>

namespace {

// Walks the whole production and keeps the first actor with the wanted name, passing over effect
// actors even when their name matches.
class NamedActorFinder : public ModelVisitor {
public:
    explicit NamedActorFinder(std::string name) : name(std::move(name)) {}
    void visitElement(DesignElement *element) override {
        auto *actor = dynamic_cast<Actor *>(element);
        // The found check keeps the first match in visit order, so a later actor with the same
        // name never replaces it.
        if (!found && actor && !dynamic_cast<EffectActor *>(actor) && actor->getName() == name)
            found = actor;
    }
    std::string name;
    Actor *found = nullptr;
};

} // namespace

void buildBallDesign(StageFixture &stage, Placement placement) {
    // 6000 ms: the effect phases in kPhaseTimes split this into thirds of 2000 ms each.
    stage.scene->setDuration(6000);
    auto *ball = new EllipseActor(kBallColor, 200, 100, 40, 30);
    ball->setName(kBallName);
    auto *lamp = new RectangleActor(kLampColor, 30, 60, 30, 20);
    lamp->setName(kLampName);
    // Offset subtracted from every script coordinate below. It stays (0, 0) except in the group
    // case, where members and their waypoints are placed relative to the group at (30, 60).
    int16_t originX = 0, originY = 0;
    switch (placement) {
    case Placement::Layer:
        stage.scene->addActor(lamp, nullptr);
        stage.scene->addActor(ball, nullptr);
        break;
    case Placement::Group: {
        auto *group = new ActorGroup();
        group->setName("Group");
        stage.scene->addActor(group, nullptr);
        // Bounds updates are held while members are placed and the group is positioned, and
        // released once all of them are set.
        group->holdBoundsUpdate(true);
        lamp->setPosition(0, 0, Actor::kSetQuietly);
        // Relative to the group at (30, 60), this puts the ball at (200, 100) on the stage and the
        // lamp (at 0, 0) at (30, 60), the same places as in the other placements.
        ball->setPosition(170, 40, Actor::kSetQuietly);
        group->appendChild(lamp);
        group->appendChild(ball);
        group->setPosition(30, 60, Actor::kSetQuietly);
        group->holdBoundsUpdate(false);
        originX = 30;
        originY = 60;
        break;
    }
    case Placement::NestedLayer: {
        stage.scene->addActor(lamp, nullptr);
        Layer *main = stage.scene->getMainLayer();
        for (const char *name : {"Ball layer", "Other layer"}) {
            auto *nested = new Layer();
            nested->setName(name);
            main->appendChild(nested);
        }
        // The lamp was added to the main layer first, so index 1 is the first nested layer ("Ball
        // layer") and index 2 is "Other layer".
        static_cast<Layer *>(main->getChildren()[1])->appendChild(ball);
        break;
    }
    case Placement::CommonLayer: {
        stage.scene->addActor(lamp, nullptr);
        stage.scene->setUsesCommonForeground(true);
        Layer *common = stage.manager.getProduction()->getForegroundLayer();
        // A fatal assertion in this void helper only returns from the helper. showBallDesign
        // checks HasFatalFailure afterwards for that reason.
        ASSERT_NE(common, nullptr);
        common->appendChild(ball);
        break;
    }
    }
    // For example, in the group case the first step goes to (20 - 30, 180 - 60) = (-10, 120)
    // relative to the group, which is (20, 180) on the stage.
    addStep(ball, 20 - originX, 180 - originY, 40, 30, 0, 1000);
    addStep(ball, 300 - originX, 200 - originY, 40, 30, 1000, 2000);
    auto *pushed = new WaypointScript(100 - originX, 50 - originY, 40, 30);
    pushed->setTarget(ball);
    pushed->setStartTime(3000);
    pushed->setEndTime(3500);
    // The pushing script belongs to the lamp but targets the ball, so it moves the ball through
    // another actor's script list.
    ASSERT_TRUE(lamp->addScript(TriggerEvent::StartOfScene, pushed));
}

void showBallDesign(StageFixture &stage, Placement placement) {
    buildBallDesign(stage, placement);
    // Skips showing a design that was only partly built.
    if (::testing::Test::HasFatalFailure())
        return;
    stage.manager.setOutlineMode(0);
    stage.manager.replayToCurrentTime();
    stage.rebuild();
}

Actor *findNamed(StageFixture &stage, const std::string &name) {
    NamedActorFinder finder(name);
    stage.manager.getProduction()->accept(finder);
    return finder.found;
}

void saveAndReopen(StageFixture &stage, const std::string &path) {
    stage.manager.setFilePath(path);
    ASSERT_TRUE(stage.manager.save(false));
    openDesign(stage, path);
}

std::vector<platform::Canvas> stoppedAt(StageFixture &stage, const std::vector<int32_t> &times) {
    // Deselects first so that no selection frames or handles appear in the painted canvases.
    stage.core->selection.deselectAll();
    std::vector<platform::Canvas> canvases;
    for (int32_t time : times) {
        // Refreshing before each time plays the scene again from its start rather than on from the
        // previous stop.
        stage.manager.refreshScene();
        stage.manager.setCurrentTime(time);
        canvases.push_back(stage.paint());
    }
    stage.manager.refreshScene();
    stage.manager.setCurrentTime(0);
    return canvases;
}

void expectSameStage(const std::vector<platform::Canvas> &expected,
                     const std::vector<platform::Canvas> &actual, const std::vector<int32_t> &times,
                     const std::string &what) {
    // The sizes must match before indexing. times is only used to label a failure and is read at
    // the same index.
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(differences(expected[i], actual[i]), "") << what << " at " << times[i] << " ms";
}
