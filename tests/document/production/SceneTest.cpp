/*
 * Tests Scene: its defaults and main layer, where common layers go, emptiness, which setters
 * notify, transition names, play-state reset, adding and removing actors, and its design and
 * player records. sceneFields and compositeRecord build the version-dependent parts of hand-made
 * records, and readScene reads them through the test factory. The corrupt-record tests read under
 * a ReadObjectTracker and end what it holds with disposeAll, so each object made before a throw is
 * ended exactly once. Scenes without a production are held in ScenePtr.
 */
#include "document/production/Scene.h"

#include "ProductionTestSupport.h"
#include "document/elements/CompositeActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/ReadObjectTracker.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/ScriptGroup.h"
#include "model/SubjectChangedFlag.h"
#include "platform/MessageService.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/TrovException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace production_test;

namespace {

// Ends a production through destroy(); the production ends the scenes it holds.
struct ProductionDeleter {
    void operator()(Production *production) const { production->destroy(); }
};
using ProductionPtr = std::unique_ptr<Production, ProductionDeleter>;

// A scene without a production has no owner to end it. So its scripts are ended through
// deleteAllScripts first, and then the scene through destroy().
struct SceneDeleter {
    void operator()(Scene *scene) const {
        scene->deleteAllScripts();
        scene->destroy();
    }
};
using ScenePtr = std::unique_ptr<Scene, SceneDeleter>;

// Reads one record as a scene. A read object of any other class is deleted, and the result is an
// empty pointer.
ScenePtr readScene(const Bytes &body, int32_t fileId, uint16_t version) {
    Pobject *object = readObjectFrom(body.data(), fileId, version);
    auto *scene = dynamic_cast<Scene *>(object);
    if (!scene)
        delete object;
    return ScenePtr(scene);
}

// The scene fields of a record from the frame interval on, for the given version.
Bytes sceneFields(uint16_t version, const std::string &name, uint32_t background) {
    // Order: frame interval 50, name, duration (below 38 only), background, play count 3,
    // transition kind and speed (from 40), transition colour (from 49), production, then end
    // action (from 40).
    Bytes b;
    b.u16(50).str(name);
    if (version < 38)
        b.u32(1234); // duration
    // The background colour, then play count 3, which every row of the version test expects.
    b.u32(background).u8(3);
    if (version >= 40)
        b.u8(2).u8(3); // transition kind and speed
    // A separate transition colour exists only from 49. Below that the rows expect the transition
    // colour to equal the background colour.
    if (version >= 49)
        b.u32(0x00FF00);
    b.null(); // production
    if (version >= 40)
        b.null(); // end action
    return b;
}

// A composite actor record (the container record, no children) at the version.
Bytes compositeRecord(uint16_t version, int16_t x) {
    Bytes b;
    b.newRecord(CompositeActor::classId)
        .elementPart(version, false, "c")
        .actorPart(version, x, 5, 10, 10);
    if (version >= 34)
        b.u16(0);
    return b;
}

// Installs the test factory so scene reads can build layers, actors and scripts.
class SceneTest : public ::testing::Test {
protected:
    ScopedModelObjectFactory guard{&factory};
};

} // namespace

// The new scene takes the production's background colour, 0x0000FF, instead of the default white.
// It holds one child, its main layer, and reports a size of 32000 by 32000.
TEST_F(SceneTest, NewSceneHasDefaultsAndMainLayer) {
    ProductionPtr production(new Production());
    production->setBackgroundColor(0x0000FF);
    ScenePtr scene(new Scene(production.get()));
    EXPECT_EQ(scene->getBackgroundColor(), 0x0000FFu);
    EXPECT_EQ(scene->getSceneName(), "untitled");
    EXPECT_EQ(scene->getName(), "untitled");
    EXPECT_EQ(scene->getFrameInterval(), 40);
    EXPECT_EQ(scene->getPlayCount(), 1);
    EXPECT_EQ(scene->getTransitionKind(), 0);
    EXPECT_EQ(scene->getTransitionSpeed(), 1);
    EXPECT_EQ(scene->getTransitionColor(), 0xFFFFFFu);
    EXPECT_EQ(scene->getDuration(false), 10000);
    EXPECT_EQ(scene->getProduction(), production.get());
    EXPECT_EQ(scene->getEndAction(), nullptr);
    ASSERT_EQ(scene->getChildCount(), 1u);
    EXPECT_EQ(scene->getChildren()[0], scene->getMainLayer());
    EXPECT_EQ(scene->getMainLayer()->getName(), "Main layer");
    int16_t w = 0, h = 0;
    scene->getSize(w, h);
    EXPECT_EQ(w, 32000);
    EXPECT_EQ(h, 32000);
    // Making a scene does not change the production.
    EXPECT_EQ(production->getSceneCount(), 0);
}

// The background layer goes before the main layer and the foreground layer after it. Turning the
// background off leaves [main, foreground], so the main layer moves to index 0.
TEST_F(SceneTest, CommonLayersGoBehindAndInFront) {
    ProductionPtr production(new Production());
    Scene *scene = new Scene(production.get());
    production->insertScene(scene, -1);
    scene->setUsesCommonBackground(true);
    scene->setUsesCommonForeground(true);
    ASSERT_EQ(scene->getChildCount(), 3u);
    EXPECT_EQ(scene->getChildren()[0], production->getBackgroundLayer());
    EXPECT_EQ(scene->getChildren()[1], scene->getMainLayer());
    EXPECT_EQ(scene->getChildren()[2], production->getForegroundLayer());
    EXPECT_EQ(scene->getBackgroundLayer(), production->getBackgroundLayer());

    scene->setUsesCommonBackground(false);
    ASSERT_EQ(scene->getChildCount(), 2u);
    EXPECT_EQ(scene->getChildren()[0], scene->getMainLayer());
    EXPECT_EQ(scene->getBackgroundLayer(), nullptr);
    // The production still owns the layer; destroying the production ends everything once.
}

// The common foreground holds an actor, but the scene counts as empty while it does not show that
// layer. It stops being empty once it shows the layer, or once its own main layer holds an actor.
TEST_F(SceneTest, IsEmptyIgnoresCommonLayersItDoesNotShow) {
    ProductionPtr production(new Production());
    Scene *scene = new Scene(production.get());
    production->insertScene(scene, -1);
    production->getForegroundLayer()->appendChild(new RectangleActor(0, 1, 1, 5, 5));
    EXPECT_TRUE(scene->isEmpty());
    scene->setUsesCommonForeground(true);
    EXPECT_FALSE(scene->isEmpty());
    scene->setUsesCommonForeground(false);
    scene->getMainLayer()->appendChild(new RectangleActor(0, 1, 1, 5, 5));
    EXPECT_FALSE(scene->isEmpty());
}

// The description is "Scene: " followed by the scene name in double quotes.
TEST_F(SceneTest, DescriptionQuotesTheName) {
    ScenePtr scene(new Scene(nullptr));
    scene->setSceneName("Intro");
    EXPECT_EQ(scene->getDescription(), "Scene: \"Intro\"");
}

// The flag is cleared first. After six setters it is still false, and only setBackgroundColor sets
// it.
TEST_F(SceneTest, OnlyTheBackgroundColourSetterNotifies) {
    ScenePtr scene(new Scene(nullptr));
    setSubjectChangedFlag(false);
    scene->setFrameInterval(20);
    scene->setPlayCount(0);
    scene->setTransitionKind(4);
    scene->setTransitionSpeed(2);
    scene->setTransitionColor(1);
    scene->setSceneName("x");
    EXPECT_FALSE(getSubjectChangedFlag());
    scene->setBackgroundColor(7);
    EXPECT_TRUE(getSubjectChangedFlag());
}

// Kinds 0 to 12 have names and 13 gives an empty string. Speed 3 is "Very Fast" and -1 gives an
// empty string.
TEST_F(SceneTest, TransitionNamesFollowTheStoredIndex) {
    EXPECT_EQ(Scene::transitionKindName(0), "No transition (instant)");
    EXPECT_EQ(Scene::transitionKindName(8), "Iris");
    EXPECT_EQ(Scene::transitionKindName(12), "Scroll up");
    EXPECT_EQ(Scene::transitionKindName(13), "");
    EXPECT_EQ(Scene::transitionSpeedName(3), "Very Fast");
    EXPECT_EQ(Scene::transitionSpeedName(-1), "");
}

// Kind 1 is accepted with the first argument false and refused with it true. Kind 102 is accepted
// with it false.
TEST_F(SceneTest, AcceptsTrailsActionButNoContinuousScript) {
    ScenePtr scene(new Scene(nullptr));
    EXPECT_TRUE(scene->acceptsScript(false, 102));
    EXPECT_TRUE(scene->acceptsScript(false, 1));
    EXPECT_FALSE(scene->acceptsScript(true, 1));
}

// The manager holds a navigation request and a URL request that both name the scene. Resetting the
// scene's play state clears the kind, the URL and the target.
TEST_F(SceneTest, ResetClearsPendingNavigation) {
    ProductionManager manager;
    ScenePtr scene(new Scene(nullptr));
    manager.requestNavigation(2, 0, scene.get());
    manager.requestUrl("http://x", "f", scene.get());
    scene->resetPlayState();
    EXPECT_EQ(manager.getNavigationKind(), 0);
    EXPECT_EQ(manager.getNavigationUrl(), "");
    EXPECT_EQ(manager.getNavigationTarget(), nullptr);
}

// The manager's current scene is set with no layer, and the actor, added with no layer, lands in
// the main layer.
TEST_F(SceneTest, AddActorUsesTheManagersCurrentLayerWhenGivenNone) {
    ProductionManager manager;
    ProductionPtr production(new Production());
    Scene *scene = new Scene(production.get());
    production->insertScene(scene, -1);
    manager.setCurrentScene(scene, nullptr);
    auto *actor = new RectangleActor(0, 1, 1, 5, 5);
    scene->addActor(actor, nullptr);
    EXPECT_EQ(actor->getContainer(), scene->getMainLayer());
    // The current scene is cleared before the production, declared later, is ended. So the manager
    // is not left holding an ended scene while it lives.
    manager.setCurrentScene(nullptr, nullptr);
}

// removeChild refuses an actor that has no container, and it refuses the scene itself; both calls
// return false.
TEST_F(SceneTest, RemovingAnActorWithoutContainerIsRefused) {
    ScenePtr scene(new Scene(nullptr));
    RectangleActor loose(0, 1, 1, 5, 5);
    EXPECT_FALSE(scene->removeChild(&loose, false));
    EXPECT_FALSE(scene->removeChild(scene.get(), false));
}

// The actor's container is the main layer, not the scene, so deleteChild goes through that layer
// and leaves it empty.
TEST_F(SceneTest, RemovingAnActorOfALayerGoesThroughItsLayer) {
    ScenePtr scene(new Scene(nullptr));
    auto *actor = new RectangleActor(0, 1, 1, 5, 5);
    scene->getMainLayer()->appendChild(actor);
    EXPECT_TRUE(scene->deleteChild(actor));
    EXPECT_EQ(scene->getMainLayer()->getChildCount(), 0u);
}

// Record 0 is the scene and record 1 its main layer. The element part keeps the name "untitled",
// while the scene name "S" is written later as a field of its own. Comparing hex strings shows
// where the bytes differ.
TEST_F(SceneTest, WritesTheDesignRecordInFieldOrder) {
    ScenePtr scene(new Scene(nullptr));
    scene->setSceneName("S");
    Bytes expected;
    expected.newRecord(Scene::classId).elementPart(96, false, "untitled");
    expected.actorPart(96, 0, 0, 32000, 32000);
    expected.u16(1).newRecord(Layer::classId).elementPart(96, false, "Main layer");
    expected.actorPart(96, 0, 0, 32000, 32000).u16(0);
    expected.u32(10000); // duration
    // Frame interval, scene name, background, play count, transition kind, transition speed and
    // transition colour, in that order.
    expected.u16(40).str("S").u32(0xFFFFFF).u8(1).u8(0).u8(1).u32(0xFFFFFF);
    expected.null().null();        // production, end action
    expected.ref(1).null().null(); // main, foreground, background
    EXPECT_EQ(hex(writeObjectBytes(scene.get(), kDesignFileId, 96)), hex(expected.data()));
}

// The same scene is written as a version 96 design record and a version 86 player record. The
// player record ends with the transition colour and the two nulls, with no layer references after
// them.
TEST_F(SceneTest, PlayerRecordLeavesOutTheLayerReferences) {
    ScenePtr scene(new Scene(nullptr));
    const std::vector<uint8_t> design = writeObjectBytes(scene.get(), kDesignFileId, 96);
    const std::vector<uint8_t> player = writeObjectBytes(scene.get(), kPlayerFileId, 86);
    // The element parts differ too (no names or flags); the tail holds no layer references.
    Bytes tail;
    // The transition colour, followed by the production and end action nulls.
    tail.u32(0xFFFFFF).null().null();
    EXPECT_TRUE(document_test::endsWith(player, tail));
    EXPECT_LT(player.size(), design.size());
}

// The round trip goes through the production, so the scene's production and common foreground
// resolve to the copy's own objects.
TEST_F(SceneTest, RoundTripKeepsFieldsAndLayers) {
    ProductionPtr production(new Production());
    Scene *scene = new Scene(production.get());
    production->insertScene(scene, -1);
    scene->setSceneName("Two");
    scene->setFrameInterval(25);
    scene->setBackgroundColor(0x123456);
    scene->setPlayCount(0);
    scene->setTransitionKind(8);
    scene->setTransitionSpeed(3);
    scene->setTransitionColor(0xABCDEF);
    scene->setUsesCommonForeground(true);
    scene->getMainLayer()->appendChild(new RectangleActor(0, 10, 20, 30, 40));

    Pobject *object =
        readObjectFrom(writeObjectBytes(production.get(), kDesignFileId, 96), kDesignFileId, 96);
    ProductionPtr copy(dynamic_cast<Production *>(object));
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->getSceneCount(), 1);
    Scene *read = copy->sceneAt(0);
    EXPECT_EQ(read->getSceneName(), "Two");
    EXPECT_EQ(read->getFrameInterval(), 25);
    EXPECT_EQ(read->getBackgroundColor(), 0x123456u);
    EXPECT_EQ(read->getPlayCount(), 0);
    EXPECT_EQ(read->getTransitionKind(), 8);
    EXPECT_EQ(read->getTransitionSpeed(), 3);
    EXPECT_EQ(read->getTransitionColor(), 0xABCDEFu);
    EXPECT_EQ(read->getProduction(), copy.get());
    EXPECT_EQ(read->getForegroundLayer(), copy->getForegroundLayer());
    // Only the foreground was turned on, so the read scene holds two children: its main layer and
    // the common foreground.
    EXPECT_EQ(read->getBackgroundLayer(), nullptr);
    ASSERT_EQ(read->getChildCount(), 2u);
    EXPECT_EQ(read->getMainLayer()->getChildCount(), 1u);
}

// Each row stores a 100 by 100 scene holding one composite actor. After the read, the actor sits
// in a new main layer and the size is 32000 by 32000.
TEST_F(SceneTest, VersionGatesOfTheSceneRecord) {
    struct Row {
        uint16_t version;
        int32_t duration;
        uint8_t transitionKind;
        uint8_t transitionSpeed;
        uint32_t transitionColor;
    };
    // 37: duration after the name, no transitions; 39/40: transitions from 40; 48/49: the
    // transition colour from 49, before that the background colour.
    const Row rows[] = {
        {37, 1234, 0, 1, 0x0000FF}, {39, 5000, 0, 1, 0x0000FF}, {40, 5000, 2, 3, 0x0000FF},
        {48, 5000, 2, 3, 0x0000FF}, {49, 5000, 2, 3, 0x00FF00}, {65, 5000, 2, 3, 0x00FF00},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.version);
        Bytes body;
        body.newRecord(Scene::classId).elementPart(row.version, false, "n");
        body.actorPart(row.version, 0, 0, 100, 100);
        body.u16(1).append(compositeRecord(row.version, 7));
        // From 38 the duration sits here, before the frame interval. Below 38 sceneFields writes
        // it, as 1234, after the name.
        if (row.version >= 38)
            body.u32(5000);
        body.append(sceneFields(row.version, "Scene A", 0x0000FF));
        ScenePtr scene = readScene(body, kDesignFileId, row.version);
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->getSceneName(), "Scene A");
        EXPECT_EQ(scene->getFrameInterval(), 50);
        EXPECT_EQ(scene->getDuration(false), row.duration);
        EXPECT_EQ(scene->getPlayCount(), 3);
        EXPECT_EQ(scene->getTransitionKind(), row.transitionKind);
        EXPECT_EQ(scene->getTransitionSpeed(), row.transitionSpeed);
        EXPECT_EQ(scene->getTransitionColor(), row.transitionColor);
        // Before layers existed everything moves into a new main layer.
        ASSERT_EQ(scene->getChildCount(), 1u);
        Layer *main = scene->getMainLayer();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->getName(), "Main layer");
        EXPECT_EQ(main->getChildCount(), 1u);
        int16_t w = 0, h = 0;
        scene->getSize(w, h);
        EXPECT_EQ(w, 32000);
        EXPECT_EQ(h, 32000);
    }
}

// At 33 the scene fields come straight after the element part, and the actor list follows them. It
// lists three entries: a composite, a null, and another composite. The null is skipped, so the
// main layer holds two actors, each with the main layer as its container.
TEST_F(SceneTest, Version33ReadsItsActorsAfterTheProduction) {
    Bytes body;
    // Below 34 a scene record holds no actor part.
    body.newRecord(Scene::classId).elementPart(33, false, "n");
    body.append(sceneFields(33, "Old", 0xFFFFFF));
    body.u16(3).append(compositeRecord(33, 1)).null().append(compositeRecord(33, 2));
    ScenePtr scene = readScene(body, kDesignFileId, 33);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->getDuration(false), 1234);
    ASSERT_EQ(scene->getChildCount(), 1u);
    ASSERT_EQ(scene->getMainLayer()->getChildCount(), 2u);
    for (Actor *actor : scene->getMainLayer()->getChildren())
        EXPECT_EQ(actor->getContainer(), scene->getMainLayer());
}

// At 66 the scene names its main layer by reference. Record 1, the listed layer "Mine", becomes
// the main layer, and no new layer is made.
TEST_F(SceneTest, Version66ReadsTheLayerReferences) {
    Bytes body;
    body.newRecord(Scene::classId).elementPart(66, false, "n").actorPart(66, 0, 0, 100, 100);
    body.u16(1).newRecord(Layer::classId).elementPart(66, false, "Mine").actorPart(66, 0, 0, 5, 5);
    body.u16(0).u32(5000);
    body.append(sceneFields(66, "New", 0xFFFFFF));
    body.ref(1).null().null();
    ScenePtr scene = readScene(body, kDesignFileId, 66);
    ASSERT_TRUE(scene);
    ASSERT_NE(scene->getMainLayer(), nullptr);
    EXPECT_EQ(scene->getMainLayer()->getName(), "Mine");
    EXPECT_EQ(scene->getChildCount(), 1u);
}

// No children and a null main-layer reference leave the scene without a main layer, so the read
// throws.
TEST_F(SceneTest, RecordWithoutMainLayerIsCorrupt) {
    Bytes body;
    body.newRecord(Scene::classId).elementPart(96, false, "n").actorPart(96, 0, 0, 100, 100);
    body.u16(0).u32(5000);
    body.append(sceneFields(96, "Broken", 0xFFFFFF));
    body.null().null().null();
    // The tracker is made before the read, so it records every object the failed read builds;
    // disposeAll then ends them.
    ReadObjectTracker tracker;
    EXPECT_THROW(readScene(body, kDesignFileId, 96), TrovException);
    tracker.disposeAll();
}

// Records: production 0, first scene 1, its layer 2, composite 3, second scene 4, composite 5. The
// second scene lists record 2 again, and the production names record 2 as its background.
TEST_F(SceneTest, OldRecordListingTheCommonLayerShowsItInsteadOfNestingIt) {
    // Version 60: two scenes list the production's background layer (record 2) among their
    // children; the production names it after the scenes.
    const uint16_t v = 60;
    Bytes layer;
    layer.newRecord(Layer::classId).elementPart(v, false, "").actorPart(v, 0, 0, 5, 5).u16(0);
    Bytes body;
    // At 60: 16-bit sizes and play count 0. There is no quick-start byte (below 68) and no extra
    // flag or text (below 80).
    body.newRecord(Production::classId).elementPart(v, false, "p").u16(500).u16(260).u8(0);
    // The fields present from 56: the folders and the three colours, with the bytes written around
    // the folders. The scene count 2 follows.
    body.u8(0).str("images").str("audio").u8(0).u32(0xFFFFFF).u32(0).u32(0xFFFFFF);
    body.u16(2);
    body.newRecord(Scene::classId).elementPart(v, false, "").actorPart(v, 0, 0, 100, 100);
    // The first scene lists two children: the layer record 2 and a composite. The duration 5000
    // comes after its actor part.
    body.u16(2).append(layer).append(compositeRecord(v, 1)).u32(5000);
    body.append(sceneFields(v, "One", 0xFFFFFF));
    body.newRecord(Scene::classId).elementPart(v, false, "").actorPart(v, 0, 0, 100, 100);
    // The second scene lists the same layer by reference, then a composite of its own.
    body.u16(2).ref(2).append(compositeRecord(v, 2)).u32(5000);
    body.append(sceneFields(v, "Two", 0xFFFFFF));
    body.ref(2).null(); // common background and foreground layers
    Pobject *object = readObjectFrom(body.data(), kDesignFileId, v);
    ProductionPtr production(dynamic_cast<Production *>(object));
    ASSERT_TRUE(production);
    Layer *background = production->getBackgroundLayer();
    // Each scene shows the layer as its common background, in front of its main layer, and the
    // main layer keeps just the composite.
    for (Scene *scene : production->getScenes()) {
        SCOPED_TRACE(scene->getSceneName());
        EXPECT_EQ(scene->getBackgroundLayer(), background);
        ASSERT_EQ(scene->getChildCount(), 2u);
        EXPECT_EQ(scene->getChildren()[0], background);
        EXPECT_EQ(scene->getChildren()[1], scene->getMainLayer());
        EXPECT_EQ(scene->getMainLayer()->getChildCount(), 1u);
    }
    production.reset(); // ASan reports the common layer ended twice
}

// Below 34 a scene record has no actor part; the actor list follows the scene fields. Record 0 is
// the outer scene.
TEST_F(SceneTest, OldActorListNamingTheSceneItselfOrAnEnclosingSceneIsCorrupt) {
    // Below 34 a scene lists its actors itself. Listing the scene around it (record 0) or
    // itself would make a scene a member of its own member: ending it would never stop.
    const uint16_t v = 33;
    auto sceneHead = [&](const std::string &name) {
        Bytes b;
        b.newRecord(Scene::classId).elementPart(v, false, "").append(sceneFields(v, name, 0));
        return b;
    };
    Bytes nested = sceneHead("Outer");
    // Inner is record 1, and its one listed actor is ref(0), the Outer scene holding it.
    nested.u16(1).append(sceneHead("Inner")).u16(1).ref(0);
    Bytes itself = sceneHead("Self");
    // The scene lists itself, ref(0), as its only actor.
    itself.u16(1).ref(0);
    for (const Bytes *body : {&nested, &itself}) {
        SCOPED_TRACE(body == &nested ? "nested" : "itself");
        // A new tracker for each case, so disposeAll ends only what that failed read made.
        ReadObjectTracker tracker;
        EXPECT_THROW(readScene(*body, kDesignFileId, v), TrovException);
        tracker.disposeAll(); // ASan reports a member ended twice
    }
}

TEST_F(SceneTest, FailedReadEndsAnActorMadeBeforeTheContainerListingItOnce) {
    // Record 1 (a layer where the end action is read) is dropped, then listed by record 2, a
    // layer outside the scene where its main layer is read: the record is corrupt, and record 1
    // must go with record 2 alone.
    const uint16_t v = 96;
    Bytes body;
    body.newRecord(Scene::classId).elementPart(v, false, "n").actorPart(v, 0, 0, 100, 100);
    // No children, then duration, frame interval, name, background, play count, transition kind,
    // transition speed and transition colour.
    body.u16(0).u32(5000).u16(50).str("Scene").u32(0xFFFFFF).u8(1).u8(0).u8(1).u32(0xFFFFFF);
    body.null(); // production
    // Record 1, a layer, is read where the end action goes, and it is dropped.
    body.newRecord(Layer::classId).elementPart(v, false, "x").actorPart(v, 0, 0, 5, 5).u16(0);
    // Record 2 is read where the main layer goes. It lists record 1 as its one child, although the
    // scene holds no layers.
    body.newRecord(Layer::classId).elementPart(v, false, "m").actorPart(v, 0, 0, 5, 5);
    body.u16(1).ref(1);
    body.null().null();
    ReadObjectTracker tracker;
    EXPECT_THROW(readScene(body, kDesignFileId, v), TrovException);
    tracker.disposeAll();
}

// After the version 86 player read, the scene holds a single new main layer, and everything the
// scene held, its old main layer included, lies inside it.
TEST_F(SceneTest, PlayerRecordGetsANewMainLayerHoldingEverything) {
    ProductionPtr production(new Production());
    auto *scene = new Scene(production.get());
    production->insertScene(scene, -1);
    scene->getMainLayer()->appendChild(new RectangleActor(0, 1, 2, 3, 4));
    Pobject *object =
        readObjectFrom(writeObjectBytes(production.get(), kPlayerFileId, 86), kPlayerFileId, 86);
    ProductionPtr readProduction(dynamic_cast<Production *>(object));
    ASSERT_TRUE(readProduction);
    Scene *read = readProduction->sceneAt(0);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->getChildCount(), 1u);
    Layer *main = read->getMainLayer();
    ASSERT_EQ(main->getChildCount(), 1u);
    // The old main layer now lies inside the new one.
    EXPECT_NE(dynamic_cast<Layer *>(main->getChildren()[0]), nullptr);
}

// The stream holds two top-level records. A stored track (record 0) holds the script (record 1),
// and a scene (record 2) names record 1 as its end action. The scene drops the end action, the
// track keeps the script, and exactly one message is shown.
TEST_F(SceneTest, EndActionThatATrackHoldsIsSkippedWithTheBox) {
    platform::ScopedRecordingMessages messages;
    const uint16_t v = 96;
    AttributeScript *script = new AttributeScript(3);
    Bytes body;
    // Record 0, a stored track holding record 1, the script; then a scene naming it as its end
    // action.
    body.header(kDesignFileId, v).newRecord(ScriptGroup::classId).u8(1).u8(3).u16(1);
    // The script's own record, written without a header, followed by a null after it in the track.
    body.append(writeObjectBytes(script, kDesignFileId, v)).null();
    // Only the script's bytes are needed, so it is deleted here. The read builds a new one.
    delete script;
    body.newRecord(Scene::classId).elementPart(v, false, "n").actorPart(v, 0, 0, 100, 100);
    body.u16(1).newRecord(Layer::classId).elementPart(v, false, "m").actorPart(v, 0, 0, 5, 5);
    body.u16(0); // record 3, the main layer, with no actors
    body.u32(5000).u16(50).str("Scene").u32(0xFFFFFF).u8(1).u8(0).u8(1).u32(0xFFFFFF);
    body.null().ref(1);        // production, end action
    body.ref(3).null().null(); // main, foreground and background layers

    // body already starts with a header, and two objects are read from it in turn. So the stream
    // is read directly, letting the scene's ref(1) resolve to the script read inside the track.
    ObjInputStream in(new MemoryInputStream(body.data()), kDesignFileId);
    std::unique_ptr<ScriptGroup> track(dynamic_cast<ScriptGroup *>(in.readObject()));
    ScenePtr scene(dynamic_cast<Scene *>(in.readObject()));
    ASSERT_TRUE(track && scene);
    EXPECT_EQ(track->getScripts().size(), 1u);
    EXPECT_EQ(scene->getEndAction(), nullptr);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_NE(messages->shown()[0].text.find("more than one element"), std::string::npos);
}

// An end action of kind 6 is not kept on reading. Instead the scene's duration becomes kNeverEnds.
TEST_F(SceneTest, EndActionOfKindSixMakesTheSceneEndless) {
    ScenePtr source(new Scene(nullptr));
    source->setEndAction(new AttributeScript(6));
    Pobject *object =
        readObjectFrom(writeObjectBytes(source.get(), kDesignFileId, 96), kDesignFileId, 96);
    ScenePtr read(dynamic_cast<Scene *>(object));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getEndAction(), nullptr);
    EXPECT_EQ(read->getDuration(false), TimedContainer::kNeverEnds);
}

// Any other end action, here kind 3, is read back owned by the scene, and the duration keeps its
// 10000 default.
TEST_F(SceneTest, OtherEndActionIsKeptAndOwnedByTheScene) {
    ScenePtr source(new Scene(nullptr));
    source->setEndAction(new AttributeScript(3));
    Pobject *object =
        readObjectFrom(writeObjectBytes(source.get(), kDesignFileId, 96), kDesignFileId, 96);
    ScenePtr read(dynamic_cast<Scene *>(object));
    ASSERT_TRUE(read);
    ASSERT_NE(read->getEndAction(), nullptr);
    EXPECT_EQ(read->getEndAction()->getOwner(), read.get());
    EXPECT_EQ(read->getDuration(false), 10000);
}
