/*
 * Tests Production's defaults, the index rules for inserting and removing scenes, how common
 * layers are shared and ended, how script targets are detached, and how design and player records
 * stream at each version. Every test runs with the test class factory installed by the fixture, so
 * records written through ObjOutputStream can be read back as the same classes. Each production is
 * held in a ProductionPtr, which ends it through destroy(). readProduction and roundTrip give back
 * an empty pointer when the read does not yield a Production, so ASSERT_TRUE(read) stops the test.
 */
#include "document/production/Production.h"

#include "ProductionTestSupport.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeScript.h"
#include "model/IObserver.h"
#include "model/SubjectChangedFlag.h"
#include "model/UpdateData.h"
#include "trov/ClassFactory.h"
#include "trov/TrovException.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace production_test;

namespace {

// Ends a production through destroy(), the same way the model ends one, rather than with a plain
// delete.
struct ProductionDeleter {
    void operator()(Production *production) const { production->destroy(); }
};
using ProductionPtr = std::unique_ptr<Production, ProductionDeleter>;

// Reads one record from a header plus the body. An object of any other class is deleted at once. A
// null read passes through dynamic_cast as null. In both cases the result is an empty pointer.
ProductionPtr readProduction(const std::vector<uint8_t> &body, int32_t fileId, uint16_t version) {
    Pobject *object = readObjectFrom(body, fileId, version);
    auto *production = dynamic_cast<Production *>(object);
    if (!production)
        delete object;
    return ProductionPtr(production);
}

// Writes the production and reads it back with the same file kind and version. The written bytes
// lose their header, and readObjectFrom builds a new header to match.
ProductionPtr roundTrip(Production *production, int32_t fileId, uint16_t version) {
    return readProduction(writeObjectBytes(production, fileId, version), fileId, version);
}

// Records the kinds and subjects of the notices a subject sends.
class NoticeLog : public IObserver {
public:
    // Keeps every notice in the order it arrives, so a test can check both how many notices came
    // and which subject each one names.
    void update(UpdateData *data) override {
        notices.push_back({data->getKind(), data->getSubject()});
    }
    // The log is attached straight to a production and is not tied to a subject of its own, so it
    // reports none.
    Subject *getSubject() const override { return nullptr; }
    std::vector<std::pair<int8_t, Subject *>> notices;
};

// Installs the test factory for the length of each test, so reads can build Production, Scene,
// Layer and the other streamed classes.
class ProductionTest : public ::testing::Test {
protected:
    ScopedModelObjectFactory guard{&factory};
};

} // namespace

// The changed flag is set before the constructor runs. Finding it false afterwards shows that
// making a production clears the flag.
TEST_F(ProductionTest, NewProductionHasDefaults) {
    setSubjectChangedFlag(true);
    ProductionPtr production(new Production());
    EXPECT_FALSE(getSubjectChangedFlag());
    int16_t w = 0, h = 0;
    production->getPlayerSize(w, h);
    EXPECT_EQ(w, 500);
    EXPECT_EQ(h, 260);
    EXPECT_EQ(production->getPlayCount(), 0);
    EXPECT_EQ(production->getSceneCount(), 0);
    EXPECT_EQ(production->getImageDirectory(), "");
    EXPECT_EQ(production->getAudioDirectory(), "");
    EXPECT_EQ(production->getBackgroundColor(), 0xFFFFFFu);
    EXPECT_EQ(production->getForegroundColor(), 0u);
    EXPECT_EQ(production->getSpareColor(), 0xFFFFFFu);
    EXPECT_EQ(production->getExtraFlag(), 0);
    EXPECT_FALSE(production->isQuickStart());
    EXPECT_FALSE(production->usesCabExtension());
    EXPECT_FALSE(production->isSizeLocked());
    EXPECT_EQ(production->getBackgroundLayer()->getName(), "Common background layer");
    EXPECT_EQ(production->getForegroundLayer()->getName(), "Common foreground layer");
}

// Traces the index rules: a at -1 gives [a]; b at 0 gives [b,a]; c at 99, past the end, is
// appended, giving [b,a,c]; d at 1 gives [b,d,a,c]. sceneAt returns null for 4 (one past the last
// index) and for -1.
TEST_F(ProductionTest, InsertSceneIndexRules) {
    ProductionPtr production(new Production());
    Scene *a = new Scene(production.get());
    Scene *b = new Scene(production.get());
    Scene *c = new Scene(production.get());
    Scene *d = new Scene(production.get());
    production->insertScene(a, -1);
    production->insertScene(b, 0);
    production->insertScene(c, 99);
    production->insertScene(d, 1);
    EXPECT_EQ(production->getScenes(), (std::vector<Scene *>{b, d, a, c}));
    EXPECT_EQ(production->indexOfScene(a), 2);
    EXPECT_EQ(production->sceneAt(4), nullptr);
    EXPECT_EQ(production->sceneAt(-1), nullptr);
}

// The scene shows the common background, so removing it must send exactly one kMemberRemoving
// notice naming the scene, then end the scene without ending the production's layer.
TEST_F(ProductionTest, RemoveSceneNotifiesAndDestroysAMember) {
    ProductionPtr production(new Production());
    Scene *scene = new Scene(production.get());
    production->insertScene(scene, -1);
    scene->setUsesCommonBackground(true);
    NoticeLog log;
    production->attach(&log);
    production->removeScene(scene);
    production->detach(&log);
    ASSERT_EQ(log.notices.size(), 1u);
    EXPECT_EQ(log.notices[0].first, UpdateData::kMemberRemoving);
    EXPECT_EQ(log.notices[0].second, scene);
    EXPECT_EQ(production->getSceneCount(), 0);
    // The common layer was taken out first and still belongs to the production.
    EXPECT_EQ(production->getBackgroundLayer()->getContainer(), nullptr);
}

// The scene belongs to another production, so removing it here must send no notice and leave it
// listed and alive in its own production.
TEST_F(ProductionTest, RemoveSceneLeavesANonMemberAlone) {
    ProductionPtr production(new Production());
    ProductionPtr other(new Production());
    Scene *stranger = new Scene(other.get());
    other->insertScene(stranger, -1);
    NoticeLog log;
    production->attach(&log);
    production->removeScene(stranger);
    production->detach(&log);
    EXPECT_TRUE(log.notices.empty());
    EXPECT_EQ(other->sceneAt(0), stranger);
    EXPECT_EQ(stranger->getSceneName(), "untitled"); // still alive (ASan would object)
}

// Scenes 0 and 2 both show the common foreground that holds the actor, and findSceneOf returns
// scenes[2], the later one. A scene's own main layer maps back to that scene.
TEST_F(ProductionTest, FindSceneOfGivesTheLastSceneShowingTheActor) {
    ProductionPtr production(new Production());
    Scene *scenes[3];
    for (Scene *&scene : scenes) {
        scene = new Scene(production.get());
        production->insertScene(scene, -1);
    }
    auto *actor = new RectangleActor(0, 1, 1, 5, 5);
    production->getForegroundLayer()->appendChild(actor);
    scenes[0]->setUsesCommonForeground(true);
    scenes[2]->setUsesCommonForeground(true);
    EXPECT_EQ(production->findSceneOf(actor), scenes[2]);
    EXPECT_EQ(production->findSceneOf(scenes[1]->getMainLayer()), scenes[1]);
}

// All three scenes show the common foreground, and scenes 0 and 2 also show the common background.
// The reset must end each shared layer and the actor once, not once per scene.
TEST_F(ProductionTest, DestroyingWithSharedLayersEndsEverythingOnce) {
    ProductionPtr production(new Production());
    for (int i = 0; i < 3; ++i) {
        Scene *scene = new Scene(production.get());
        production->insertScene(scene, -1);
        scene->setUsesCommonForeground(true);
        scene->setUsesCommonBackground(i != 1);
    }
    production->getForegroundLayer()->appendChild(new RectangleActor(0, 1, 1, 5, 5));
    production.reset(); // ASan reports a double delete or a leak
}

// The script sits on an actor in the common background layer and aims at an actor in the scene's
// main layer. So the target counts as used, while the owner, which no script aims at, does not.
TEST_F(ProductionTest, HasScriptUsingLooksAtTheCommonLayersToo) {
    ProductionPtr production(new Production());
    Scene *scene = new Scene(production.get());
    production->insertScene(scene, -1);
    auto *target = new RectangleActor(0, 1, 1, 5, 5);
    scene->getMainLayer()->appendChild(target);
    auto *owner = new RectangleActor(0, 1, 1, 5, 5);
    production->getBackgroundLayer()->appendChild(owner);
    auto *script = new AttributeScript(3);
    script->setTarget(target);
    owner->addScript(TriggerEvent::StartOfScene, script);
    EXPECT_TRUE(production->isActorUsed(target));
    EXPECT_FALSE(production->isActorUsed(owner));
    // Called with both flags set, this clears the target of every script aimed at the actor,
    // including scripts held in common layers.
    production->hasScriptUsing(target, true, true);
    EXPECT_EQ(script->getTarget(), nullptr);
    EXPECT_FALSE(production->isActorUsed(target));
}

// One reference to the target comes from the first scene's end action, the other from a script on
// an actor in the second scene. Both must be cleared.
TEST_F(ProductionTest, DetachingReachesEndActionsAndTheScriptsOfLaterScenes) {
    ProductionPtr production(new Production());
    auto *first = new Scene(production.get());
    auto *second = new Scene(production.get());
    production->insertScene(first, -1);
    production->insertScene(second, -1);
    auto *target = new RectangleActor(0, 1, 1, 5, 5);
    first->getMainLayer()->appendChild(target);
    auto *endAction = new AttributeScript(3);
    endAction->setTarget(target);
    first->setEndAction(endAction);
    auto *owner = new RectangleActor(0, 1, 1, 5, 5);
    second->getMainLayer()->appendChild(owner);
    auto *script = new AttributeScript(3);
    script->setTarget(target);
    owner->addScript(TriggerEvent::StartOfScene, script);

    EXPECT_TRUE(production->isActorUsed(target));
    production->hasScriptUsing(target, true, true);
    EXPECT_EQ(endAction->getTarget(), nullptr);
    EXPECT_EQ(script->getTarget(), nullptr);
    EXPECT_FALSE(production->isActorUsed(target));
}

// Sets every production field to a value other than its default, plus two scenes, so the version
// 96 design round trip shows that each one is written and read.
TEST_F(ProductionTest, DesignRoundTripKeepsEverySetting) {
    ProductionPtr production(new Production());
    production->setPlayerSize(640, 480);
    production->setPlayCount(3);
    production->setQuickStart(true);
    production->setSizeLocked(true);
    production->setImageDirectory("pics");
    production->setAudioDirectory("snd/clips");
    production->setUseCabExtension(true);
    production->setBackgroundColor(0x010203);
    production->setForegroundColor(0x040506);
    production->setSpareColor(0x070809);
    production->setExtraFlag(5);
    production->setExtraText("extra");
    production->insertScene(new Scene(production.get()), -1);
    production->insertScene(new Scene(production.get()), -1);

    // An empty pointer means the read gave no Production; the ASSERT below stops the test there.
    ProductionPtr read = roundTrip(production.get(), kDesignFileId, 96);
    ASSERT_TRUE(read);
    int16_t w = 0, h = 0;
    read->getPlayerSize(w, h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(read->getPlayCount(), 3);
    EXPECT_TRUE(read->isQuickStart());
    EXPECT_TRUE(read->isSizeLocked());
    EXPECT_EQ(read->getImageDirectory(), "pics");
    EXPECT_EQ(read->getAudioDirectory(), "snd/clips");
    EXPECT_TRUE(read->usesCabExtension());
    EXPECT_EQ(read->getBackgroundColor(), 0x010203u);
    EXPECT_EQ(read->getForegroundColor(), 0x040506u);
    EXPECT_EQ(read->getSpareColor(), 0x070809u);
    EXPECT_EQ(read->getExtraFlag(), 5);
    EXPECT_EQ(read->getExtraText(), "extra");
    EXPECT_EQ(read->getSceneCount(), 2);
    EXPECT_EQ(read->getBackgroundLayer()->getName(), "Common background layer");
    // Every read gives the foreground layer the name stored files carry.
    EXPECT_EQ(read->getForegroundLayer()->getName(), "Common forground layer");
}

// A version 86 player record keeps the scenes but not the folders, colours, extra flag or common
// layer contents. On reading these take fixed values: "images", "audio", white, red and 1.
TEST_F(ProductionTest, PlayerFileHoldsNoFoldersColoursOrCommonLayers) {
    ProductionPtr production(new Production());
    production->setImageDirectory("pics");
    production->setBackgroundColor(0x010203);
    production->setExtraFlag(0);
    production->getForegroundLayer()->appendChild(new RectangleActor(0, 1, 1, 5, 5));
    production->insertScene(new Scene(production.get()), -1);
    ProductionPtr read = roundTrip(production.get(), kPlayerFileId, 86);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getImageDirectory(), "images");
    EXPECT_EQ(read->getAudioDirectory(), "audio");
    EXPECT_EQ(read->getBackgroundColor(), 0xFFFFFFu);
    EXPECT_EQ(read->getForegroundColor(), 0xFF0000u);
    EXPECT_EQ(read->getExtraFlag(), 1);
    EXPECT_EQ(read->getForegroundLayer()->getChildCount(), 0u);
    EXPECT_EQ(read->getBackgroundLayer()->getChildCount(), 0u);
    EXPECT_EQ(read->getSceneCount(), 1);
}

// Both scenes show a common foreground holding an actor. After the player read, each scene holds
// only its main layer, so no layer is left in two scenes.
TEST_F(ProductionTest, PlayerFileOfScenesSharingACommonLayerReadsBackOwnedOnce) {
    ProductionPtr production(new Production());
    production->getForegroundLayer()->appendChild(new RectangleActor(0, 1, 1, 5, 5));
    for (int i = 0; i < 2; ++i) {
        auto *scene = new Scene(production.get());
        production->insertScene(scene, -1);
        scene->setUsesCommonForeground(true);
    }
    ProductionPtr read = roundTrip(production.get(), kPlayerFileId, 86);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->getSceneCount(), 2);
    for (Scene *scene : read->getScenes()) {
        ASSERT_EQ(scene->getChildCount(), 1u);
        EXPECT_EQ(scene->getChildren()[0], scene->getMainLayer());
    }
    read.reset(); // ASan reports a layer ended twice
}

// Builds production records by hand on both sides of each version gate. Sizes are 32-bit below 50
// and 16-bit from 50. The quick-start byte starts at 68, folders and colours at 56, and the extra
// flag and text at 80. Fields missing from a version fall back: "images", red foreground, extra
// flag 1.
TEST_F(ProductionTest, VersionGatesOfTheProductionRecord) {
    struct Row {
        uint16_t version;
        const char *imageDirectory;
        uint32_t foreground;
        uint8_t extraFlag;
        bool quickStart;
    };
    const Row rows[] = {
        {37, "images", 0xFF0000, 1, false}, {38, "images", 0xFF0000, 1, false},
        {49, "images", 0xFF0000, 1, false}, {50, "images", 0xFF0000, 1, false},
        {55, "images", 0xFF0000, 1, false}, {56, "pics", 0x000102, 1, false},
        {67, "pics", 0x000102, 1, false},   {68, "pics", 0x000102, 1, true},
        {79, "pics", 0x000102, 1, true},    {80, "pics", 0x000102, 7, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.version);
        const uint16_t v = row.version;
        Bytes body;
        // The element part comes first in every version, ahead of the production's own fields.
        body.newRecord(Production::classId).elementPart(v, false, "p");
        // Width then height: 300 and 200, at 16 or 32 bits depending on the version.
        if (v >= 50)
            body.u16(300).u16(200);
        else
            body.u32(300).u32(200);
        // The play count, which every row must read back as 2.
        body.u8(2);
        // The quick-start flag, present only from 68; the rows expect false below that.
        if (v >= 68)
            body.u8(1);
        if (v >= 56) {
            // The image and audio folders, together with the bytes written on each side of them,
            // all present only from 56.
            body.u8(1).str("pics").str("snd").u8(0);
            // Three colours. The second, 0x000102, is the one each row from 56 expects as the
            // foreground colour.
            body.u32(0x00FFFF).u32(0x000102).u32(0x030405);
        }
        // The extra flag (7) and its text, present only from 80.
        if (v >= 80)
            body.u8(7).str("text");
        // A scene count of zero, so no scene records follow.
        body.u16(0);
        if (v < 50)
            body.u16(2).null().null(); // the old script list, skipped
        if (v >= 38)
            body.null().null(); // common layers: made new either way
        // Reads the body with the row's version, so the reader takes the same branches the builder
        // took above.
        ProductionPtr read = readProduction(body.data(), kDesignFileId, v);
        ASSERT_TRUE(read);
        int16_t w = 0, h = 0;
        read->getPlayerSize(w, h);
        EXPECT_EQ(w, 300);
        EXPECT_EQ(h, 200);
        EXPECT_EQ(read->getPlayCount(), 2);
        EXPECT_EQ(read->isQuickStart(), row.quickStart);
        EXPECT_EQ(read->getImageDirectory(), row.imageDirectory);
        EXPECT_EQ(read->getForegroundColor(), row.foreground);
        EXPECT_EQ(read->getExtraFlag(), row.extraFlag);
        ASSERT_NE(read->getForegroundLayer(), nullptr);
        EXPECT_EQ(read->getForegroundLayer()->getName(), "Common forground layer");
    }
}

// Stored media folders that lead outside the design folder read back as "images". Parent steps,
// absolute paths, drive letters and network shares all count. Relative paths keep their
// separators, and an empty folder stays empty. For "a/../../b", a/.. returns to the design folder
// and the second .. climbs above it.
TEST_F(ProductionTest, MediaFoldersLeadingOutOfTheDesignFolderFallBack) {
    const struct {
        const char *stored;
        const char *read;
    } rows[] = {
        {"pics", "pics"},
        {"a/b", "a/b"},
        {"a\\b\\", "a\\b\\"},
        {"../up", "images"},
        {"/etc", "images"},
        {"C:\\x", "images"},
        {"a/../../b", "images"},
        {"\\\\server\\s", "images"},
        {"", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.stored);
        ProductionPtr production(new Production());
        production->setImageDirectory(row.stored);
        ProductionPtr read = roundTrip(production.get(), kDesignFileId, 96);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->getImageDirectory(), row.read);
    }
}
