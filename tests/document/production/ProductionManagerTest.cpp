/*
 * Checks ProductionManager, which registers itself globally while alive and holds the current
 * production, scene, layer, element, time, playing and outline state, and pending navigation. It
 * tells attached observers about changes through element, scene and production notices sent in a
 * fixed order. NoticeLog and GoneCheck record those notices, and WatchedProduction reports when
 * the manager destroys a production. productionWithScenes and addMovingBox build named content.
 * ReplayCountingManager counts replays so the test can compare a scene replayed after a change
 * with one played afresh from its start.
 */
#include "document/production/ProductionManager.h"

#include "ProductionTestSupport.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/WaypointScript.h"
#include "document/production/CurrentElementUpdate.h"
#include "document/production/CurrentSceneUpdate.h"
#include "document/production/Production.h"
#include "document/production/ProductionChangedUpdate.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/ScriptTrigger.h"
#include "model/ColorChooser.h"
#include "model/IObserver.h"
#include "model/SubjectChangedFlag.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes each notice of the manager as "element", "scene" or "production" with the name of
// what it carries ("-" for null).
class NoticeLog : public IObserver {
public:
    void update(UpdateData *data) override {
        // The casts are tried in turn. A notice of any other kind is logged by its number, so an
        // unexpected notice shows up in the compared list.
        if (auto *notice = dynamic_cast<CurrentElementUpdate *>(data))
            entries.push_back("element " + name(notice->getElement()));
        else if (auto *notice = dynamic_cast<CurrentSceneUpdate *>(data))
            entries.push_back("scene " + name(notice->getScene()));
        else if (auto *notice = dynamic_cast<ProductionChangedUpdate *>(data))
            entries.push_back("production " + name(notice->getProduction()));
        else
            entries.push_back("kind " + std::to_string(data->getKind()));
    }
    Subject *getSubject() const override { return nullptr; }

    static std::string name(DesignElement *element) {
        return element ? element->getName() : std::string("-");
    }

    std::vector<std::string> entries;
};

// Tells when it is destroyed.
class WatchedProduction : public Production {
public:
    // `gone` must outlive the production, because the destructor writes through it.
    explicit WatchedProduction(bool *gone) : gone(gone) {}
    ~WatchedProduction() override { *gone = true; }

private:
    bool *gone;
};

Production *productionWithScenes(ProductionManager &manager, const char *name, int count) {
    // The production is built but not made current. It starts with one scene, so scenes are named
    // from 1: a name "P" with count 2 gives P1 and P2.
    Production *production = manager.newProduction();
    production->setName(name);
    production->sceneAt(0)->setSceneName(std::string(name) + "1");
    for (int i = 1; i < count; ++i) {
        auto *scene = new Scene(production);
        scene->setSceneName(std::string(name) + std::to_string(i + 1));
        production->insertScene(scene, -1);
    }
    return production;
}

class ScriptedChooser : public ColorChooser {
public:
    // Always picks 0x123456 and reports success, without showing any window.
    bool chooseColor(platform::Window *, uint32_t &color,
                     uint32_t (&)[kCustomColorCount]) override {
        color = 0x123456;
        return true;
    }
};

} // namespace

TEST(ProductionManagerTest, NewManagerIsRegisteredWithItsInitialState) {
    EXPECT_EQ(getProductionManager(), nullptr);
    {
        // Set before construction, so the false read afterwards shows the constructor clears the
        // changed flag.
        setSubjectChangedFlag(true);
        ProductionManager manager;
        EXPECT_FALSE(getSubjectChangedFlag());
        EXPECT_EQ(getProductionManager(), &manager);
        EXPECT_EQ(manager.getProduction(), nullptr);
        EXPECT_EQ(manager.getCurrentScene(), nullptr);
        EXPECT_EQ(manager.getCurrentLayer(), nullptr);
        EXPECT_EQ(manager.getCurrentElement(), nullptr);
        EXPECT_EQ(manager.getActiveTrigger(), TriggerEvent::StartOfScene);
        EXPECT_EQ(manager.getCurrentTime(), 0);
        // The outline mode starts at 2; OutlinesFollowTheModeAndPlaying shows what that does.
        EXPECT_EQ(manager.getOutlineMode(), 2);
        EXPECT_FALSE(manager.isPlaying());
        EXPECT_EQ(manager.getSpareFlag(), 0);
        EXPECT_EQ(manager.getFilePath(), "");
        EXPECT_TRUE(manager.canClose());
    }
    EXPECT_EQ(getProductionManager(), nullptr);
}

TEST(ProductionManagerTest, TimeIsClampedToTheScene) {
    ProductionManager manager;
    struct Row {
        const char *name;
        int32_t duration; // 0: no scene
        int32_t asked;
        int32_t stored;
    };
    // Rows trace the clamp. A negative time becomes 0. A 5000 ms scene caps 6000 at 5000. A
    // never-ending scene caps at 600000. With no scene the cap is 10000. A stored negative
    // duration keeps every time at 0.
    const Row rows[] = {
        {"negative", 5000, -5, 0},
        {"inside", 5000, 2500, 2500},
        {"past the end", 5000, 6000, 5000},
        {"never ends: capped", TimedContainer::kNeverEnds, 700000, 600000},
        {"no scene", 0, 20000, 10000},
        {"no scene, negative", 0, -1, 0},
        // Stored durations are not checked when read: a negative one still keeps the time at 0.
        {"scene of negative duration", -300, 1000, 0},
        {"scene of negative duration, asked negative", -300, -5, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row makes a new production current in the same manager, so the previous row's
        // production is replaced.
        Production *production = manager.newProduction();
        if (row.duration == 0) {
            production->removeScene(production->sceneAt(0));
        } else {
            production->sceneAt(0)->setDuration(row.duration);
        }
        manager.setProduction(production);
        manager.setCurrentTime(row.asked);
        EXPECT_EQ(manager.getCurrentTime(), row.stored);
    }
}

TEST(ProductionManagerTest, NonEditsKeepTheModifiedFlag) {
    ProductionManager manager;
    Production *production = productionWithScenes(manager, "P", 2);
    auto *actor = new RectangleActor(0, 0, 0, 10, 10);
    production->sceneAt(0)->getMainLayer()->appendChild(actor);
    auto *script = new AttributeScript(3);
    script->setTarget(actor);
    script->setEndTime(1000);
    actor->addScript(TriggerEvent::StartOfScene, script);
    // Runs with the flag both clear and set, so the checks prove these calls leave it alone rather
    // than happening to match.
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        setSubjectChangedFlag(flag);
        manager.setProduction(production);
        EXPECT_EQ(getSubjectChangedFlag(), flag);
        manager.setPlaying(true);
        manager.setCurrentTime(500);
        EXPECT_EQ(getSubjectChangedFlag(), flag);
        manager.setCurrentScene(production->sceneAt(1), nullptr);
        EXPECT_EQ(getSubjectChangedFlag(), flag);
        manager.setCurrentScene(production->sceneAt(0), nullptr);
        manager.setPlaying(false);
    }
}

TEST(ProductionManagerTest, SettingAProductionSendsTheNoticesInOrder) {
    ProductionManager manager;
    NoticeLog log;
    manager.attach(&log);
    Production *first = productionWithScenes(manager, "P", 2);
    manager.setProduction(first);
    // The first production sends notices clearing the element and scene, clearing the element
    // again, then the first scene and the production. Afterwards the scene is the current element
    // and its main layer the current layer.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"element -", "scene -", "element -",
                                                     "scene P1", "production P"}));
    EXPECT_EQ(manager.getCurrentScene(), first->sceneAt(0));
    EXPECT_EQ(manager.getCurrentLayer(), first->sceneAt(0)->getMainLayer());
    EXPECT_EQ(manager.getCurrentElement(), first->sceneAt(0));

    log.entries.clear();
    manager.setProduction(productionWithScenes(manager, "Q", 1));
    // Replacing a production adds a null production notice before the same sequence for the new
    // one.
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"element -", "scene -", "production -", "element -",
                                        "scene -", "element -", "scene Q1", "production Q"}));
    manager.detach(&log);
}

TEST(ProductionManagerTest, TheOldProductionIsDestroyedAfterItsNullNotice) {
    ProductionManager manager;
    bool gone = false;
    manager.setProduction(new WatchedProduction(&gone));
    class GoneCheck : public IObserver {
    public:
        explicit GoneCheck(bool *gone) : gone(gone) {}
        void update(UpdateData *data) override {
            // Records at each production notice whether the watched production has been destroyed
            // yet.
            if (dynamic_cast<ProductionChangedUpdate *>(data))
                states.push_back(*gone);
        }
        Subject *getSubject() const override { return nullptr; }
        bool *gone;
        std::vector<bool> states;
    } check(&gone);
    manager.attach(&check);
    manager.setProduction(manager.newProduction());
    manager.detach(&check);
    EXPECT_TRUE(gone);
    // The null notice sees it alive and the next notice sees it gone, so destruction happens
    // between the two.
    EXPECT_EQ(check.states, (std::vector<bool>{false, true}));
}

TEST(ProductionManagerTest, NullProductionLeavesNothingCurrent) {
    ProductionManager manager;
    manager.setProduction(productionWithScenes(manager, "P", 1));
    // A null production clears every current pointer, not just the production.
    manager.setProduction(nullptr);
    EXPECT_EQ(manager.getProduction(), nullptr);
    EXPECT_EQ(manager.getCurrentScene(), nullptr);
    EXPECT_EQ(manager.getCurrentLayer(), nullptr);
    EXPECT_EQ(manager.getCurrentElement(), nullptr);
}

TEST(ProductionManagerTest, ReplacingTheProductionByItselfKeepsIt) {
    bool gone = false; // outlives the manager, which destroys the production
    ProductionManager manager;
    auto *production = new WatchedProduction(&gone);
    production->setPlayerSize(320, 200);
    manager.setProduction(production);
    int16_t w = 0, h = 0;
    // Passing the current production to replaceProduction keeps it alive and current and reports
    // its player size through w and h.
    manager.replaceProduction(production, w, h);
    EXPECT_FALSE(gone);
    EXPECT_EQ(manager.getProduction(), production);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 200);
}

TEST(ProductionManagerTest, CurrentElementAndLayerFallBackToTheScene) {
    ProductionManager manager;
    Production *production = productionWithScenes(manager, "P", 1);
    manager.setProduction(production);
    Scene *scene = production->sceneAt(0);
    // A null layer falls back to the scene's main layer.
    manager.setCurrentLayer(nullptr);
    EXPECT_EQ(manager.getCurrentLayer(), scene->getMainLayer());
    auto *actor = new RectangleActor(0, 0, 0, 10, 10);
    scene->getMainLayer()->appendChild(actor);
    NoticeLog log;
    manager.attach(&log);
    manager.setCurrentElement(actor);
    EXPECT_EQ(manager.getCurrentElement(), actor);
    // A null element falls back to the scene, while the notice sent still carries null, as the log
    // shows.
    manager.setCurrentElement(nullptr);
    EXPECT_EQ(manager.getCurrentElement(), scene);
    manager.setCurrentScene(scene, production->getBackgroundLayer());
    EXPECT_EQ(manager.getCurrentLayer(), production->getBackgroundLayer());
    manager.detach(&log);
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"element untitled", "element -", "element -", "scene P1"}));
}

TEST(ProductionManagerTest, DeletingWhatIsCurrentFallsBackToTheSceneAndMainLayer) {
    enum class Deleted { Element, ItsGroup, ItsLayer };
    const struct {
        const char *name;
        Deleted deleted;
    } rows[] = {
        {"the element itself", Deleted::Element},
        {"the group holding it", Deleted::ItsGroup},
        {"the layer holding it", Deleted::ItsLayer},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ProductionManager manager;
        Production *production = productionWithScenes(manager, "P", 1);
        manager.setProduction(production);
        Scene *scene = production->sceneAt(0);
        auto *layer = new Layer();
        scene->appendChild(layer);
        auto *group = new ActorGroup();
        auto *actor = new RectangleActor(0, 0, 0, 10, 10);
        actor->setName("actor");
        group->appendChild(actor);
        layer->appendChild(group);
        manager.setCurrentLayer(layer);
        NoticeLog log;
        manager.attach(&log);
        manager.setCurrentElement(actor);

        // Each row removes the current actor at a different depth: itself, the group holding it,
        // or the whole layer.
        switch (row.deleted) {
        case Deleted::Element:
            group->deleteChild(actor);
            break;
        case Deleted::ItsGroup:
            layer->deleteChild(group);
            break;
        case Deleted::ItsLayer:
            scene->deleteChild(layer);
            break;
        }
        EXPECT_EQ(manager.getCurrentElement(), scene);
        EXPECT_EQ(manager.getCurrentLayer(),
                  row.deleted == Deleted::ItsLayer ? scene->getMainLayer() : layer);
        manager.detach(&log);
        // Views learn that the selection fell back.
        EXPECT_EQ(log.entries, (std::vector<std::string>{"element actor", "element -"}));
    }
}

TEST(ProductionManagerTest, ElementLeftCurrentBeforeItWasDeletedIsForgotten) {
    // Once another element is current, deleting the earlier one changes nothing.
    ProductionManager manager;
    Production *production = productionWithScenes(manager, "P", 1);
    manager.setProduction(production);
    Layer *layer = production->sceneAt(0)->getMainLayer();
    auto *first = new RectangleActor(0, 0, 0, 10, 10);
    auto *second = new RectangleActor(0, 20, 0, 10, 10);
    layer->appendChild(first);
    layer->appendChild(second);
    manager.setCurrentElement(first);
    manager.setCurrentElement(second);
    // The manager keeps only the current element, so deleting the earlier one sends nothing and
    // leaves second current.
    layer->deleteChild(first);
    EXPECT_EQ(manager.getCurrentElement(), second);
}

namespace {

// Counts the replays the manager runs.
class ReplayCountingManager : public ProductionManager {
public:
    int replays = 0;

protected:
    // Counts each call of the replay hook without calling the base version.
    void replayReset() override { ++replays; }
};

// A rectangle named `name` at (0, 0) in the scene's main layer that moves to (100, 50) from 0 to
// 1000 ms by its own step.
RectangleActor *addMovingBox(Scene *scene, const char *name, WaypointScript **step = nullptr) {
    auto *box = new RectangleActor(0xFF, 0, 0, 20, 20);
    box->setName(name);
    scene->addActor(box, scene->getMainLayer());
    auto *move = new WaypointScript(100, 50, 20, 20);
    move->setTarget(box);
    move->setStartTime(0);
    move->setEndTime(1000);
    // The script must attach for the timing cases to mean anything, so failure is reported in
    // place.
    EXPECT_TRUE(box->addScript(TriggerEvent::StartOfScene, move));
    if (step)
        *step = move;
    return box;
}

// "name (x, y)" of every actor in the container at any depth as it stands now.
std::string playedPlaces(ActorContainer *container) {
    std::string places;
    for (Actor *actor : container->getChildren()) {
        int32_t x = 0, y = 0;
        actor->getCurrentPositionInt(x, y);
        places += actor->getName() + " (" + std::to_string(x) + ", " + std::to_string(y) + ") ";
        // Containers add their members in brackets after their own place, so regrouping changes
        // the text as well as the positions.
        if (auto *members = dynamic_cast<ActorContainer *>(actor))
            places += "[" + playedPlaces(members) + "] ";
    }
    return places;
}

} // namespace

// Whatever changed what runs, and whichever way the time went, the scene stands as played from
// its start to the time: as the saved design stepped to that time stands. A change is replayed
// once, at the next step (or showing), not at every one after it.
TEST(ProductionManagerTest, TheSceneStandsAsPlayedFromItsStartToTheTime) {
    enum class Change {
        None,
        ActorAdded,
        StepTakenOut,
        StepEndRetimed,
        StepStartRetimed,
        ActorRegrouped,
        ProductionReplaced
    };
    const struct {
        const char *name;
        Change change;
        int32_t to;
        int replays;
    } rows[] = {
        {"a step back", Change::None, 400, 0},
        {"a step forward", Change::None, 1500, 0},
        {"a moving actor added", Change::ActorAdded, 1000, 1},
        {"the step taken out", Change::StepTakenOut, 1000, 1},
        {"the step's end moved later", Change::StepEndRetimed, 1000, 1},
        {"the step's start moved later", Change::StepStartRetimed, 1000, 1},
        {"the actor moved into a group", Change::ActorRegrouped, 1000, 1},
        {"the production replaced, then a step back", Change::ProductionReplaced, 0, 1},
        {"the production replaced, the time kept", Change::ProductionReplaced, 1000, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ReplayCountingManager manager;
        Production *production = manager.newProduction();
        production->sceneAt(0)->setDuration(2000);
        manager.setProduction(production);
        WaypointScript *step = nullptr;
        RectangleActor *box = addMovingBox(manager.getCurrentScene(), "box", &step);
        // Setup runs the scene, steps to 1000 ms and clears any pending replay, then zeroes the
        // count so only replays caused by the change are counted.
        manager.refreshScene();
        manager.setCurrentTime(1000);
        manager.replayIfPending();
        manager.replays = 0;

        switch (row.change) {
        case Change::None:
            break;
        case Change::ActorAdded:
            addMovingBox(manager.getCurrentScene(), "added");
            break;
        case Change::StepTakenOut:
            // The script is detached from its trigger before it is destroyed.
            box->findTriggerOf(step)->removeScript(step);
            step->destroy();
            break;
        case Change::StepEndRetimed:
            step->setEndTime(2000);
            break;
        case Change::StepStartRetimed:
            step->setStartTime(500);
            break;
        case Change::ActorRegrouped: {
            Layer *layer = manager.getCurrentScene()->getMainLayer();
            auto *group = new ActorGroup();
            group->setName("group");
            // The box leaves the layer before joining the group, so it is never a child of both.
            layer->takeOutChild(box);
            group->appendChild(box);
            layer->appendChild(group);
            break;
        }
        case Change::ProductionReplaced: {
            Production *next = manager.newProduction();
            next->sceneAt(0)->setDuration(2000);
            addMovingBox(next->sceneAt(0), "next");
            manager.setProduction(next);
            break;
        }
        }
        // The time is set twice. The one expected replay must happen on the first call, and
        // replayIfPending afterwards must find nothing pending.
        manager.setCurrentTime(row.to);
        manager.setCurrentTime(row.to);
        EXPECT_FALSE(manager.replayIfPending()) << "replayed again";
        EXPECT_EQ(manager.replays, row.replays);
        Scene *scene = manager.getCurrentScene();
        const std::string shown = playedPlaces(scene);
        // The reference plays the same scene afresh: reset, start the scene trigger, advance to
        // the target time. The shown places must match what the manager left.
        scene->resetPlayState();
        scene->activateTrigger(TriggerEvent::StartOfScene);
        scene->advanceTo(row.to);
        EXPECT_EQ(shown, playedPlaces(scene));
    }
}

TEST(ProductionManagerTest, OutlinesFollowTheModeAndPlaying) {
    ProductionManager manager;
    // In the default mode outlines are hidden only while playing.
    EXPECT_FALSE(manager.outlinesHidden());
    manager.setPlaying(true);
    EXPECT_TRUE(manager.outlinesHidden());
    // Mode 0 shows outlines even while playing; mode 1 hides them even when not playing.
    manager.setOutlineMode(0);
    EXPECT_FALSE(manager.outlinesHidden());
    manager.setOutlineMode(1);
    manager.setPlaying(false);
    EXPECT_TRUE(manager.outlinesHidden());
}

TEST(ProductionManagerTest, NavigationRequestsMergeAndClear) {
    ProductionManager manager;
    Production *production = productionWithScenes(manager, "P", 1);
    manager.setProduction(production);
    DesignElement *target = production->sceneAt(0);
    manager.requestNavigation(1, 3, target);
    // A URL request keeps the earlier kind and scene but replaces the target with its own null.
    manager.requestUrl("http://example.org", "frame", nullptr);
    EXPECT_EQ(manager.getNavigationKind(), 1);
    EXPECT_EQ(manager.getNavigationScene(), 3);
    EXPECT_EQ(manager.getNavigationUrl(), "http://example.org");
    EXPECT_EQ(manager.getNavigationWindow(), "frame");
    EXPECT_EQ(manager.getNavigationTarget(), nullptr);
    // Clearing resets every navigation field to zero or empty, and the target to null.
    manager.clearNavigation();
    EXPECT_EQ(manager.getNavigationKind(), 0);
    EXPECT_EQ(manager.getNavigationScene(), 0);
    EXPECT_EQ(manager.getNavigationUrl(), "");
    EXPECT_EQ(manager.getNavigationWindow(), "");
    EXPECT_EQ(manager.getNavigationTarget(), nullptr);
}

TEST(ProductionManagerTest, PreSaveCheckReportsAScriptWithoutTarget) {
    platform::ScopedRecordingMessages messages;
    ProductionManager manager;
    Production *production = productionWithScenes(manager, "P", 1);
    manager.setProduction(production);
    // A production with no scripts passes the check silently.
    EXPECT_TRUE(manager.canSave());
    auto *actor = new RectangleActor(0, 0, 0, 10, 10);
    actor->setName("Box");
    production->sceneAt(0)->getMainLayer()->appendChild(actor);
    actor->addScript(TriggerEvent::StartOfScene, new AttributeScript(3));
    // A script with no target fails the check and shows exactly one error message naming the
    // problem.
    EXPECT_FALSE(manager.canSave());
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].caption, "Design requires changes before proceeding");
    EXPECT_EQ(messages->shown()[0].icon, platform::MessageIcon::Error);
    EXPECT_NE(messages->shown()[0].text.find("Unnassigned actor:"), std::string::npos);
}

TEST(ProductionManagerTest, SizeAndSceneOperationsNeedAProduction) {
    ProductionManager manager;
    int16_t w = 7, h = 8;
    // With no production, setting the size does nothing and getting it leaves w and h at 7 and 8.
    manager.setProductionSize(100, 100);
    manager.getProductionSize(w, h);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 8);
    manager.setProduction(productionWithScenes(manager, "P", 2));
    manager.setProductionSize(100, 50);
    manager.getProductionSize(w, h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 50);
    Scene *current = manager.getCurrentScene();
    // Deleting the current scene leaves one scene and no current scene.
    manager.deleteScene(current);
    EXPECT_EQ(manager.getProduction()->getSceneCount(), 1);
    EXPECT_EQ(manager.getCurrentScene(), nullptr);
}

TEST(ProductionManagerTest, HooksAnswerNothingDoneWithoutTheStudio) {
    ProductionManager manager;
    uint32_t color = 5;
    // With no chooser installed the hook answers 2 and leaves the colour at 5. The image and media
    // hooks also answer 2, and the audio hook 0.
    EXPECT_EQ(manager.chooseColor(nullptr, color), 2);
    EXPECT_EQ(color, 5u);
    EXPECT_EQ(manager.editImageActor(nullptr, nullptr, false), 2);
    EXPECT_EQ(manager.editMediaActor(nullptr, nullptr), 2);
    EXPECT_EQ(manager.newAudioCommand(), 0);
    ScriptedChooser chooser;
    setColorChooser(&chooser);
    EXPECT_EQ(manager.chooseColor(nullptr, color), 1);
    EXPECT_EQ(color, 0x123456u);
    // The chooser is global, so it is removed here to keep it out of later tests.
    setColorChooser(nullptr);
}
