// Designs and player files older than format 96 store absolute positions: reading one makes
// actor positions relative to their containers and waypoints relative to the container of the
// actor they move, once per actor, with nothing to undo.

#include "FileTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/files/PreFormat60Converter.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/scripts/TriggerEvent.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <gtest/gtest.h>

#include <memory>

namespace files_test {
namespace {

struct Point {
    int16_t x;
    int16_t y;
};

bool operator==(const Point &a, const Point &b) { return a.x == b.x && a.y == b.y; }

std::ostream &operator<<(std::ostream &out, const Point &point) {
    return out << "(" << point.x << ", " << point.y << ")";
}

Point positionOf(const Actor *actor) {
    Point point{};
    actor->getPosition(point.x, point.y);
    return point;
}

Point waypointOf(const PathScript *step) {
    Point point{};
    step->getWaypoint(point.x, point.y);
    return point;
}

// A group holding one rectangle with a path step, placed as an old file stores them: the group
// at (100, 100), the rectangle at (150, 120) and its waypoint at (300, 200), all on the stage.
// The step is held by owner, the rectangle itself when none is given.
void addNestedGroup(ActorContainer &into, DesignElement *owner = nullptr) {
    auto *group = new ActorGroup(0, 0, 10, 10);
    into.appendChild(group);
    auto *child = new RectangleActor(0x0000FF, 0, 0, 20, 20);
    group->appendChild(child);
    auto *step = new WaypointScript(0, 0, 20, 20);
    step->setTarget(child);
    step->setEndTime(1000);
    ASSERT_TRUE((owner ? owner : child)->addScript(TriggerEvent::StartOfScene, step));
    // Set last: inserting refits the group.
    group->setPosition(100, 100, Actor::kSetQuietly);
    child->setPosition(150, 120, Actor::kSetQuietly);
    step->setWaypoint(300, 200, PathScript::kSetQuietly);
}

// What addNestedGroup made, found again in a production read back.
struct Nested {
    Actor *group = nullptr;
    Actor *child = nullptr;
    PathScript *step = nullptr;
};

Nested findNested(const ActorContainer *layer, DesignElement *owner = nullptr) {
    Nested found;
    if (!layer || layer->getChildCount() != 1)
        return found;
    auto *group = dynamic_cast<ActorGroup *>(layer->getChildren()[0]);
    if (!group || group->getChildCount() != 1)
        return found;
    found.group = group;
    found.child = group->getChildren()[0];
    for (ScriptTrigger *trigger : (owner ? owner : found.child)->getTriggers())
        for (ScriptGroup *track : trigger->getGroups())
            for (AbstractScript *script : track->getScripts())
                found.step = found.step ? found.step : dynamic_cast<PathScript *>(script);
    return found;
}

void expectConverted(const Nested &nested, Point group, Point child, Point waypoint) {
    ASSERT_NE(nested.group, nullptr);
    ASSERT_NE(nested.step, nullptr);
    EXPECT_EQ(positionOf(nested.group), group);
    EXPECT_EQ(positionOf(nested.child), child);
    EXPECT_EQ(waypointOf(nested.step), waypoint);
}

struct ProductionDeleter {
    void operator()(Production *production) const { production->destroy(); }
};
using OwnedProduction = std::unique_ptr<Production, ProductionDeleter>;

class OldFormatTest : public FileFixture {
protected:
    OldFormatTest() { ChangeManager::dropHistory(); }
    ~OldFormatTest() override { ChangeManager::dropHistory(); }

    // The production as a design file of the given version: the records of versions 87 to 96
    // are laid out alike; only the meaning of positions changed.
    static std::vector<uint8_t> designFile(const Production &production, uint16_t version) {
        auto *memory = new MemoryOutputStream;
        ObjOutputStream out(memory, kDesignFileId, static_cast<int16_t>(version));
        writeProductionRef(out, &production);
        return memory->bytes();
    }

    Production *read(const std::vector<uint8_t> &bytes, int32_t fileKind) {
        const bool design = fileKind == kDesignFileId;
        writeWholeFile(folder.file(design ? "old.kvd" : "old.kvp"), bytes);
        EXPECT_TRUE(manager.readFile(folder.file("old"), fileKind, true));
        EXPECT_TRUE(boxes().empty());
        return manager.getProduction();
    }
};

TEST_F(OldFormatTest, PositionsAndWaypointsBecomeRelativeBelowVersion96Only) {
    struct Row {
        uint16_t version;
        Point child;
        Point waypoint;
    };
    const Row rows[] = {
        {95, {50, 20}, {200, 100}},
        {96, {150, 120}, {300, 200}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("version " + std::to_string(row.version));
        OwnedProduction built(manager.newProduction());
        addNestedGroup(*built->sceneAt(0)->getMainLayer());
        const std::vector<uint8_t> bytes = designFile(*built, row.version);
        ChangeManager::dropHistory();

        Production *production = read(bytes, kDesignFileId);
        ASSERT_NE(production, nullptr);
        expectConverted(findNested(production->sceneAt(0)->getMainLayer()), {100, 100}, row.child,
                        row.waypoint);
        // Opening is not an edit: Undo must not take the conversion back.
        EXPECT_EQ(ChangeManager::instance()->getUndoCount(), 0u);
    }
}

// Three scenes show the common foreground layer, and the production walks it once more after
// its scenes; a fourth scene's own trigger moves an actor of its main layer.
TEST_F(OldFormatTest, ACommonLayerIsConvertedOnceAndTheScenesAfterItStillAre) {
    OwnedProduction built(manager.newProduction());
    addNestedGroup(*built->getForegroundLayer());
    for (int i = 1; i < 4; ++i)
        built->insertScene(new Scene(built.get()), -1);
    for (int i = 0; i < 3; ++i)
        built->sceneAt(i)->setUsesCommonForeground(true);
    Scene *last = built->sceneAt(3);
    addNestedGroup(*last->getMainLayer(), last);

    Production *production = read(designFile(*built, 95), kDesignFileId);
    ASSERT_NE(production, nullptr);
    ASSERT_EQ(production->getSceneCount(), 4);
    {
        SCOPED_TRACE("common foreground layer");
        expectConverted(findNested(production->getForegroundLayer()), {100, 100}, {50, 20},
                        {200, 100});
    }
    {
        SCOPED_TRACE("scene after the shared layer");
        Scene *scene = production->sceneAt(3);
        expectConverted(findNested(scene->getMainLayer(), scene), {100, 100}, {50, 20}, {200, 100});
    }
}

// A version-54 player file: one scene whose actor list holds a group at (100, 100) with a
// rectangle at (150, 120), both on the stage.
std::vector<uint8_t> oldPlayerFile() {
    const uint16_t version = 54;
    Bytes b;
    b.header(int32_t(0xCAFEBEEF), version);
    b.newRecord(1120).elementPart(version, true, ""); // object 0: the production
    b.u16(500).u16(260).u8(0);                        // player size, play count
    b.u16(1);
    b.newRecord(1121).elementPart(version, true, ""); // object 1: the scene
    b.actorPart(version, 0, 0, 32000, 32000);
    b.u16(1);
    b.newRecord(7115).elementPart(version, true, ""); // object 2: the group
    b.actorPart(version, 100, 100, 60, 40);
    b.u16(1);
    b.newRecord(1115).elementPart(version, true, ""); // object 3: the rectangle
    b.actorPart(version, 150, 120, 10, 10);
    b.u32(0x0000FF).u8(0).u8(0).u8(0); // colour, corner rounding, outline
    b.u32(10000);                      // scene duration
    b.u16(40).str("Scene 1").u32(0xFFFFFF).u8(1);
    b.u8(0).u8(1).u32(0xFFFFFF); // transition kind, speed, colour
    b.ref(0).null();             // the production; no end action
    b.null().null();             // no common layers
    return b.data();
}

TEST_F(OldFormatTest, OldPlayerFilesAreConvertedAsWell) {
    Production *production = read(oldPlayerFile(), kPlayerFileId);
    ASSERT_NE(production, nullptr);
    const Layer *layer = production->sceneAt(0)->getMainLayer();
    ASSERT_EQ(layer->getChildCount(), 1u);
    auto *group = dynamic_cast<ActorGroup *>(layer->getChildren()[0]);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->getChildCount(), 1u);
    EXPECT_EQ(positionOf(group), (Point{100, 100}));
    EXPECT_EQ(positionOf(group->getChildren()[0]), (Point{50, 20}));
}

// A layer met again in the same pass sets skipping, here in the first pass.
TEST(PreFormat60ConverterRecord, HoldsTheVisitorPartAndBothFlagsAsBytes) {
    PreFormat60Converter converter;
    Layer layer;
    converter.visitElement(&layer);
    converter.visitElement(&layer);
    auto *memory = new MemoryOutputStream;
    ObjOutputStream out(memory, kDesignFileId, 96);
    out.writeObject(&converter);
    const std::vector<uint8_t> stream = memory->bytes();
    Bytes expected; // done, second pass, skipping
    expected.header(kDesignFileId, 96).newRecord(2718).u8(0).u8(0).u8(1);
    EXPECT_EQ(hex(stream), hex(expected.data()));

    ObjInputStream in(new MemoryInputStream(stream), kDesignFileId);
    uint8_t tag = 0;
    int16_t classId = 0;
    in >> tag >> classId;
    PreFormat60Converter read(in);
    read.read(in);
    EXPECT_FALSE(read.isSecondPass());
    EXPECT_TRUE(read.isSkipping());
    EXPECT_FALSE(read.isDone());
}

} // namespace
} // namespace files_test
