/*
 * Exercises actor containers of several kinds: inserting and removing children, refitting a
 * container's rectangle to its children, and running an operation across all nested actors. It
 * also checks that removing an actor detaches the scene scripts that target it, and the record
 * formats each kind reads and writes across file versions. ProductionFixture builds a manager with
 * a one-scene production, so removals can consult the scene's scripts and the undo history. The
 * ChangeManager history is global and is dropped before and after each fixture test so no test
 * sees another's changes. RefitCounter counts refits to show how holds batch them.
 */
#include "ElementTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "platform/MessageService.h"
#include "trov/RefMgr.h"

#include <gtest/gtest.h>

using namespace elementtest;

namespace {

// Right and bottom are exclusive: x + w and y + h. For example, an actor at absolute (110, 110)
// with size 20x20 gives (110, 110, 130, 130).
ModelRect absoluteRect(Actor *actor) {
    int16_t x = 0, y = 0, w = 0, h = 0;
    actor->getAbsolutePosition(x, y);
    actor->getSize(w, h);
    return ModelRect{x, y, x + w, y + h};
}

// Counts how often the container's rectangle is refitted while children are inserted.
class RefitCounter : public CompositeActor {
public:
    RefitCounter() : CompositeActor(0, 0, 0, 0) {}
    // Delegates after counting, so the refit result and bounds are the same as for a plain
    // CompositeActor.
    bool fitBoundsToChildren() override {
        ++refits;
        return CompositeActor::fitBoundsToChildren();
    }
    int refits = 0;
};

// A manager with a production of one scene whose main layer holds the actors of a test.
class ProductionFixture : public ::testing::Test {
protected:
    // The layer is taken from the manager only after the production is set, so it is the main
    // layer of the one scene that scripts are added to.
    void SetUp() override {
        ChangeManager::dropHistory();
        auto *production = new Production;
        scene = new Scene(production);
        production->insertScene(scene, -1);
        manager.setProduction(production);
        layer = manager.getCurrentLayer();
    }
    void TearDown() override { ChangeManager::dropHistory(); }

    ProductionManager manager;
    Scene *scene = nullptr;
    Layer *layer = nullptr;
};

} // namespace

// The index is unsigned, so -1 becomes 4294967295. Like 7, it lies past the count of 2 and
// appends.
TEST(ActorContainerTest, InsertIndexIsClampedAsUnsigned) {
    const struct {
        const char *row;
        uint32_t index;
        size_t expectedPosition;
    } rows[] = {
        {"0 is the back", 0, 0},
        {"1 between", 1, 1},
        {"the count appends", 2, 2},
        {"past the count appends", 7, 2},
        {"negative appends", static_cast<uint32_t>(-1), 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        // A fresh layer with two children for each row, so the expected positions 0 to 2 hold for
        // every index.
        Owned<Layer> layer(new Layer);
        layer->appendChild(new Actor(0, 0, 1, 1));
        layer->appendChild(new Actor(0, 0, 1, 1));
        auto *inserted = new Actor(0, 0, 1, 1);
        // The layer is locked before the insert, so the new child picks up the lock as it is
        // inserted.
        layer->setLocked(true);
        // Recording starts after the two setup appends, so the single kind 3 notice comes from
        // insertChild alone.
        KindRecorder notices(layer.get());
        layer->insertChild(inserted, row.index);
        EXPECT_EQ(layer->getChildren()[row.expectedPosition], inserted);
        EXPECT_EQ(inserted->getContainer(), layer.get());
        EXPECT_TRUE(inserted->isLocked()) << "takes the container's lock";
        EXPECT_EQ(notices.kinds, (std::vector<int>{3}));
    }
}

// The group starts at (100, 100). With the hold open, the children sit at their relative offsets:
// first at (110, 110, 130, 130) and second at (150, 100, 160, 140) on the stage.
TEST(ActorContainerTest, RefitKeepsChildrenInPlaceOnTheStage) {
    Owned<ActorGroup> group(new ActorGroup(100, 100, 10, 10));
    group->holdBoundsUpdate(true);
    auto *first = new Actor(10, 10, 20, 20);
    auto *second = new Actor(50, 0, 10, 40);
    group->appendChild(first);
    group->appendChild(second);
    const ModelRect firstOnStage = absoluteRect(first);
    const ModelRect secondOnStage = absoluteRect(second);
    // Releasing the hold refits the group to the union of its children, and each child's relative
    // position is shifted so its stage rectangle stays where it was.
    group->holdBoundsUpdate(false);

    // The union of (110, 110, 130, 130) and (150, 100, 160, 140) is (110, 100, 160, 140).
    EXPECT_EQ(group->getBounds(false), (ModelRect{110, 100, 160, 140}));
    EXPECT_EQ(absoluteRect(first), firstOnStage);
    EXPECT_EQ(absoluteRect(second), secondOnStage);
    float cx = 0, cy = 0;
    first->getCurrentPosition(cx, cy);
    // The group's left moved from 100 to 110 and its top stayed 100, so first's relative position
    // goes from (10, 10) to (0, 10). Its play-time position follows the same shift.
    EXPECT_EQ(cx, 0.0f) << "the play-time position moves with the design position";
    EXPECT_EQ(cy, 10.0f);
    // A refit that leaves the rectangle unchanged returns false. One that changes it returns true.
    EXPECT_FALSE(group->fitBoundsToChildren()) << "a second refit changes nothing";
    EXPECT_EQ(absoluteRect(first), firstOnStage);
}

// With no children, a refit reports a change and collapses the bounds to an all-default rectangle,
// whatever the starting rectangle was.
TEST(ActorContainerTest, RefitWithoutChildrenIsEmpty) {
    Owned<CompositeActor> composite(new CompositeActor(5, 5, 10, 10));
    EXPECT_TRUE(composite->fitBoundsToChildren());
    EXPECT_EQ(composite->getBounds(false), ModelRect{});
}

// Without a hold the append refits at once. The child's relative origin (0, 0) lies at the
// composite's (50, 50), so both rectangles become (50, 50, 70, 80).
TEST(ActorContainerTest, CompositeTakesItsFirstChildsRectangle) {
    Owned<CompositeActor> composite(new CompositeActor(50, 50, 10, 10));
    auto *child = new Actor(0, 0, 20, 30);
    composite->appendChild(child);
    EXPECT_EQ(composite->getBounds(false), (ModelRect{50, 50, 70, 80}));
    EXPECT_EQ(absoluteRect(child), (ModelRect{50, 50, 70, 80}));
}

// Holds nest: two opens need two releases, and only the last release refits.
TEST(ActorContainerTest, OneRefitPerHold) {
    Owned<RefitCounter> counter(new RefitCounter);
    counter->holdBoundsUpdate(true);
    counter->holdBoundsUpdate(true);
    for (int i = 0; i < 3; ++i)
        counter->appendChild(new Actor(static_cast<int16_t>(i * 10), 0, 5, 5));
    counter->holdBoundsUpdate(false);
    EXPECT_EQ(counter->refits, 0) << "an inner hold is still open";
    counter->holdBoundsUpdate(false);
    EXPECT_EQ(counter->refits, 1);
    // Children at x 0, 10 and 20, each 5 wide, give a right edge of 20 + 5 = 25.
    EXPECT_EQ(counter->getBounds(false), (ModelRect{0, 0, 25, 5}));
    counter->appendChild(new Actor(40, 0, 5, 5));
    EXPECT_EQ(counter->refits, 2) << "outside a hold every insert refits";
}

// A layer keeps its fixed 32000 square both after a held batch and after a plain append, so its
// children never resize it.
TEST(ActorContainerTest, LayerKeepsItsRectangle) {
    Owned<Layer> layer(new Layer);
    layer->holdBoundsUpdate(true);
    layer->appendChild(new Actor(10, 10, 5, 5));
    layer->holdBoundsUpdate(false);
    layer->appendChild(new Actor(20, 10, 5, 5));
    EXPECT_EQ(layer->getBounds(false), (ModelRect{0, 0, 32000, 32000}));
    // Neither kind of script tested is accepted by a layer.
    EXPECT_FALSE(layer->acceptsScript(false, 110));
    EXPECT_FALSE(layer->acceptsScript(true, 1));
    layer->setName("Main layer");
    // A layer's description is just its name, without the geometry an actor's description carries.
    EXPECT_EQ(layer->getDescription(), "Main layer");
}

// Both removal calls fail on an actor held by another container. The actor keeps its container and
// position, and the layer sends no notice.
TEST(ActorContainerTest, RemovingAnActorThatIsNoChildChangesNothing) {
    Owned<Layer> layer(new Layer);
    Owned<Layer> other(new Layer);
    auto *stranger = new Actor(5, 6, 1, 1);
    other->appendChild(stranger);
    KindRecorder notices(layer.get());
    EXPECT_FALSE(layer->removeChild(stranger, false));
    EXPECT_FALSE(layer->deleteChild(stranger));
    EXPECT_EQ(stranger->getContainer(), other.get());
    EXPECT_EQ(other->getChildCount(), 1u);
    int16_t x = 0, y = 0;
    stranger->getPosition(x, y);
    EXPECT_EQ(x, 5);
    EXPECT_TRUE(notices.kinds.empty());
}

TEST(ActorContainerTest, RemovingAChildMakesItsPositionAbsolute) {
    Owned<Layer> root(new Layer);
    auto *group = new ActorGroup(0, 0, 10, 10);
    root->appendChild(group);
    auto *child = new Actor(0, 0, 5, 5);
    // An append outside a hold refits the group to its child, so the group is placed at (30, 40)
    // both before and after the append.
    group->setPosition(30, 40, Actor::kSetQuietly);
    group->appendChild(child);
    group->setPosition(30, 40, Actor::kSetQuietly);
    const ModelRect onStage = absoluteRect(child);
    KindRecorder notices(group);
    // Passing false removes the child without consulting scene scripts. The group gets one kind 4
    // notice.
    ASSERT_TRUE(group->removeChild(child, false));
    EXPECT_EQ(notices.kinds, (std::vector<int>{4}));
    EXPECT_EQ(child->getContainer(), nullptr);
    // The stage rectangle is unchanged after removal, so the child now carries its absolute
    // position as its own.
    EXPECT_EQ(absoluteRect(child), onStage);
    // The removed child no longer belongs to any container, so the test destroys it itself.
    child->destroy();
}

// Unlike removeChild, deleteChild destroys the child. The recorder sees a kind 1 notice first and
// loses its subject.
TEST(ActorContainerTest, DeleteChildNotifiesAndDestroys) {
    Owned<Layer> layer(new Layer);
    auto *child = new Actor(0, 0, 5, 5);
    layer->appendChild(child);
    KindRecorder notices(child);
    EXPECT_TRUE(layer->deleteChild(child));
    EXPECT_EQ(notices.subject, nullptr);
    EXPECT_EQ(notices.kinds.front(), 1);
    EXPECT_EQ(layer->getChildCount(), 0u);
}

// A scene script targets the child. Removing it with true first shows a confirmation, answered
// here by the recording message service.
TEST_F(ProductionFixture, CancelledRemovalLeavesTheActionAndTheChild) {
    platform::ScopedRecordingMessages messages;
    auto *child = new Actor(5, 5, 10, 10);
    layer->appendChild(child);
    auto *action = new ProbeScript(100);
    action->setTarget(child);
    scene->addScript(TriggerEvent::StartOfScene, action);

    messages->scriptAnswer(platform::MessageResult::Cancel);
    // A Cancel answer aborts the removal entirely: the script keeps its target and the child stays
    // in the layer.
    EXPECT_FALSE(layer->removeChild(child, true));
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].caption, "Delete Actor");
    EXPECT_EQ(messages->shown()[0].text, "One or more actions uses this actor.\nThese actions "
                                         "will be detached from this actor.\nProceed?");
    EXPECT_EQ(action->getTarget(), child);
    EXPECT_EQ(layer->getChildCount(), 1u);
    EXPECT_EQ(child->getContainer(), layer);

    messages->scriptAnswer(platform::MessageResult::Ok);
    // An Ok answer removes the child and clears the target of each script that used it.
    EXPECT_TRUE(layer->removeChild(child, true));
    EXPECT_EQ(action->getTarget(), nullptr) << "detached from the removed actor";
    child->destroy();
}

// The actor's own script targets the actor itself. Removal keeps that link, while the recorded
// position change is dropped from the undo history.
TEST_F(ProductionFixture, RemovalDropsTheUndoHistoryButKeepsTheActorsOwnScripts) {
    auto *child = new Actor(5, 5, 10, 10);
    layer->appendChild(child);
    auto *own = new ProbeScript(0);
    own->setTarget(child);
    child->addScript(TriggerEvent::StartOfScene, own);
    child->setPosition(6, 6, Actor::kRecordChange);
    ASSERT_TRUE(ChangeManager::instance()->canUndo());
    ASSERT_TRUE(layer->removeChild(child, true));
    EXPECT_FALSE(ChangeManager::instance()->canUndo());
    EXPECT_EQ(own->getTarget(), child);
    child->destroy();
}

// The targeted actor sits two groups deep. The script lives on a different actor of the same
// layer.
TEST_F(ProductionFixture, DeletingAGroupDetachesScriptsThatTargetItsMembers) {
    auto *group = new ActorGroup(0, 0, 50, 50);
    auto *inner = new ActorGroup(0, 0, 20, 20);
    auto *member = new Actor(5, 5, 10, 10);
    inner->appendChild(member);
    group->appendChild(inner);
    layer->appendChild(group);
    auto *watcher = new Actor(100, 100, 10, 10);
    layer->appendChild(watcher);
    auto *action = new ProbeScript(0);
    action->setTarget(member);
    watcher->addScript(TriggerEvent::StartOfScene, action);

    // Deleting the outer group still finds the member inside the inner group and detaches the
    // script that targets it.
    ASSERT_TRUE(layer->deleteChild(group));
    EXPECT_EQ(action->getTarget(), nullptr);
}

// Colour, visibility and lock set on the layer reach a grandchild through the group between them.
TEST(ActorContainerTest, ChildOperationsReachEveryChild) {
    Owned<Layer> layer(new Layer);
    auto *group = new ActorGroup(0, 0, 1, 1);
    auto *inner = new RectangleActor(0x00FF00, 0, 0, 5, 5);
    layer->appendChild(group);
    group->appendChild(inner);
    layer->setColor(0x0000FF);
    EXPECT_EQ(inner->getColor(), 0x0000FFu);
    layer->setVisible(false);
    EXPECT_FALSE(inner->isVisible());
    layer->setLocked(true);
    EXPECT_TRUE(inner->isLocked());
    uint32_t index = 99;
    // containsActor searches nested containers and writes an index through the pointer. The layer
    // also counts as containing itself.
    EXPECT_TRUE(layer->containsActor(inner, &index));
    EXPECT_EQ(index, 0u);
    EXPECT_TRUE(layer->containsActor(layer.get(), &index));
    Owned<Actor> outsider(new Actor(0, 0, 1, 1));
    EXPECT_FALSE(layer->containsActor(outsider.get(), &index));
}

// A default TimedContainer answers the int32 maximum for false and 600000 for true. One built with
// a rectangle answers 10000 for both.
TEST(ActorContainerTest, TimedContainerDurations) {
    Owned<TimedContainer> never(new TimedContainer);
    EXPECT_EQ(never->getDuration(false), 2147483647);
    EXPECT_EQ(never->getDuration(true), 600000);
    Owned<TimedContainer> timed(new TimedContainer(0, 0, 10, 10));
    EXPECT_EQ(timed->getDuration(false), 10000);
    EXPECT_EQ(timed->getDuration(true), 10000);
}

// Both versions share the same 32-bit geometry fields and an empty child list. Only version 38 and
// above read the trailing u32 duration, so version 37 keeps the default 2147483647.
TEST(ActorContainerTest, TimedContainerRecordGates) {
    ElementFactory factory;
    for (uint16_t version : {37, 38}) {
        SCOPED_TRACE(version);
        Bytes stream;
        stream.header(kDesignFileId, version).newRecord(TimedContainer::classId).u16(0);
        stream.u32(10000).u32(0).u32(0).u32(5).u32(5).u8(0).u8(0).u16(0).u16(0);
        stream.u16(0); // children
        if (version >= 38)
            stream.u32(1234);
        Owned<TimedContainer> timed(readFirst<TimedContainer>(stream.data(), kDesignFileId));
        ASSERT_NE(timed, nullptr);
        EXPECT_EQ(timed->getDuration(false), version >= 38 ? 1234 : 2147483647);
    }
}

// Reference numbers follow reading order: 0 is the composite, 1 is actor "a", 2 is the empty
// record. Of the five listed entries, the empty record is dropped for not being an actor. The
// repeat of 1 is dropped because that actor is already owned, and 0 is dropped because it is the
// container itself, leaving "a" and "b".
TEST(ActorContainerTest, ChildListDropsEntriesThatAreNoActorsOrOwnedTwice) {
    ElementFactory factory;
    Bytes stream;
    stream.header(kDesignFileId, 96).newRecord(CompositeActor::classId).append(elementFields());
    stream.append(actorFields(0, 0, 10, 10)).u16(5);
    stream.newRecord(Actor::classId).append(elementFields("a")).append(actorFields(0, 0, 5, 5));
    stream.newRecord(EmptyRecord::classId);
    stream.ref(1); // the first child again
    stream.ref(0); // the container itself
    stream.newRecord(Actor::classId).append(elementFields("b")).append(actorFields(1, 1, 5, 5));
    ObjInputStream in(new MemoryInputStream(stream.data()), kDesignFileId);
    Owned<CompositeActor> composite(dynamic_cast<CompositeActor *>(in.readObject()));
    // Nothing owns the dropped record; the test ends it.
    delete dynamic_cast<EmptyRecord *>(in.getRefMgr()->getObject(2));
    ASSERT_NE(composite, nullptr);
    ASSERT_EQ(composite->getChildCount(), 2u);
    EXPECT_EQ(composite->getChildren()[0]->getName(), "a");
    EXPECT_EQ(composite->getChildren()[1]->getName(), "b");
    EXPECT_EQ(composite->getChildren()[1]->getContainer(), composite.get());
}

// Below version 34 a container record ends after its actor fields, with no child count, so it
// reads with no children.
TEST(ActorContainerTest, ContainerBelowVersion34HasNoChildList) {
    ElementFactory factory;
    Bytes stream;
    stream.header(kDesignFileId, 33).newRecord(ActorContainer::classId);
    stream.u32(10000).u32(0).u32(0).u32(5).u32(5).u8(0).u16(0).u16(0);
    Owned<ActorContainer> container(readFirst<ActorContainer>(stream.data(), kDesignFileId));
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->getChildCount(), 0u);
}

// The actor is two containers deep below a root that is itself offset by (7, 3), so any missed
// level would show up in the read positions.
TEST(ActorContainerTest, PlayerFileStoresAbsolutePositionsThroughNestedContainers) {
    ElementFactory factory;
    Owned<ActorContainer> root(new ActorContainer(7, 3, 1000, 1000));
    auto *group = new ActorGroup(100, 40, 10, 10);
    root->appendChild(group);
    auto *actor = new Actor(5, 5, 10, 10);
    group->appendChild(actor);
    const ModelRect groupOnStage = absoluteRect(group);
    const ModelRect actorOnStage = absoluteRect(actor);

    // A player file written at version 86 stores each container's and child's stage position. Read
    // back, the positions equal the stage rectangles taken before writing.
    const auto bytes = writeRecord(root.get(), kPlayerFileId, 86);
    Owned<ActorContainer> back(readFirst<ActorContainer>(bytes, kPlayerFileId));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->getChildCount(), 1u);
    auto *readGroup = dynamic_cast<ActorGroup *>(back->getChildren()[0]);
    ASSERT_NE(readGroup, nullptr);
    ASSERT_EQ(readGroup->getChildCount(), 1u);
    int16_t x = 0, y = 0;
    readGroup->getPosition(x, y);
    EXPECT_EQ(x, groupOnStage.left);
    EXPECT_EQ(y, groupOnStage.top);
    readGroup->getChildren()[0]->getPosition(x, y);
    EXPECT_EQ(x, actorOnStage.left);
    EXPECT_EQ(y, actorOnStage.top);
}

TEST(ActorContainerTest, PlayerFileExampleOfAnActorInAGroup) {
    Owned<ActorContainer> root(new ActorContainer(0, 0, 1000, 1000));
    auto *group = new ActorGroup(100, 40, 10, 10);
    root->appendChild(group);
    group->holdBoundsUpdate(true);
    auto *actor = new Actor(5, 5, 10, 10);
    group->appendChild(actor);
    // The group's rectangle is (100, 40) while held; the actor lies at (105, 45) on the stage.
    Bytes expected;
    // The player record uses 16-bit fields. The position pair in it is 105 and 45, the actor's
    // stage position, not its relative (5, 5).
    expected.header(kPlayerFileId, 86).newRecord(1100).u16(0);
    expected.u8(1).u16(10000).u16(105).u16(45).u16(10).u16(10).u8(0).u8(0).u16(0);
    EXPECT_EQ(writeRecord(actor, kPlayerFileId, 86), expected.data());
    // The hold is released only after writing, so the record was taken while the group still sat
    // at (100, 40).
    group->holdBoundsUpdate(false);
}

// A default group starts with the full 32000 square until a refit gives it the union of its
// children, here (10, 0, 60, 40).
TEST(ActorGroupTest, DefaultGroupFitsToItsChildren) {
    Owned<ActorGroup> group(new ActorGroup);
    EXPECT_EQ(group->getBounds(false), (ModelRect{0, 0, 32000, 32000}));
    group->holdBoundsUpdate(true);
    group->appendChild(new Actor(10, 10, 20, 20));
    group->appendChild(new Actor(50, 0, 10, 40));
    group->holdBoundsUpdate(false);
    EXPECT_EQ(group->getBounds(false), (ModelRect{10, 0, 60, 40}));
}

TEST(ActorGroupTest, CloneHoldsIndependentClonesOfTheChildren) {
    Owned<ActorGroup> group(new ActorGroup(100, 100, 10, 10));
    group->setName("g");
    group->holdBoundsUpdate(true);
    group->appendChild(new RectangleActor(0xFF, 10, 10, 20, 20));
    group->appendChild(new EllipseActor(0xFF00, 50, 0, 10, 40));
    // A plain Actor answers null from clone, so the copy leaves it out and holds two children.
    group->appendChild(new Actor(0, 0, 1, 1)); // makes no clone
    group->holdBoundsUpdate(false);
    Owned<ActorGroup> copy(dynamic_cast<ActorGroup *>(group->clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "g");
    EXPECT_EQ(copy->getDescription(), "g");
    EXPECT_EQ(copy->getBounds(false), group->getBounds(false));
    ASSERT_EQ(copy->getChildCount(), 2u);
    EXPECT_EQ(absoluteRect(copy->getChildren()[0]), absoluteRect(group->getChildren()[0]));
    EXPECT_EQ(absoluteRect(copy->getChildren()[1]), absoluteRect(group->getChildren()[1]));
    // Cloned children belong to the copy, not to the original group.
    EXPECT_EQ(copy->getChildren()[0]->getContainer(), copy.get());
    // Resizing the copy's child leaves the original at width 20, so the clones do not share state
    // with the originals.
    copy->getChildren()[0]->setSize(99, 99, Actor::kSetQuietly);
    int16_t w = 0, h = 0;
    group->getChildren()[0]->getSize(w, h);
    EXPECT_EQ(w, 20);
}

// Design streams from version 64 start the record with the group's own name. Design streams below
// 64 carry a legacy name after the child count. The player row has neither, so the name stays
// "untitled".
TEST(ActorGroupTest, LegacyNameOnlyInDesignStreamsBelow64) {
    ElementFactory factory;
    const struct {
        int32_t fileId;
        uint16_t version;
        bool hasName;
    } rows[] = {{kDesignFileId, 63, true}, {kDesignFileId, 64, false}, {kPlayerFileId, 60, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.version);
        Bytes stream;
        stream.header(row.fileId, row.version).newRecord(ActorGroup::classId);
        if (row.fileId != kPlayerFileId && row.version >= 64)
            stream.str("own");
        stream.u16(0);
        // These rows use 16-bit geometry fields with no trailing list counts.
        stream.u16(10000).u16(0).u16(0).u16(5).u16(5).u8(0).u8(0);
        stream.u16(0); // children
        if (row.hasName)
            stream.str("legacy");
        Owned<ActorGroup> group(readFirst<ActorGroup>(stream.data(), row.fileId));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->getName(), row.hasName ? "legacy"
                                    : row.version >= 64 && row.fileId != kPlayerFileId
                                        ? "own"
                                        : "untitled");
    }
}

// Each row is written, compared with its expected body, read back and written again. The second
// write must match byte for byte, so reading and writing agree for every kind.
TEST(ActorContainerTest, ContainerKindsWriteTheirGoldenRecords) {
    ElementFactory factory;
    // Created before the table and owned by its row, so the loop's Owned frees each actor once.
    auto *layer = new Layer;
    layer->setName("Main layer");
    auto *root = new ActorContainer(7, 3, 100, 50);
    root->appendChild(new Actor(1, 2, 3, 4));
    const struct {
        const char *kind;
        Actor *actor;
        Bytes expected;
    } rows[] = {
        {"container with a child", root,
         Bytes()
             .newRecord(ActorContainer::classId)
             .append(elementFields())
             .append(actorFields(7, 3, 100, 50))
             .u16(1)
             .newRecord(Actor::classId)
             .append(elementFields())
             .append(actorFields(1, 2, 3, 4))},
        {"timed container", new TimedContainer(0, 0, 10, 10),
         Bytes()
             .newRecord(TimedContainer::classId)
             .append(elementFields())
             .append(actorFields(0, 0, 10, 10))
             .u16(0)
             .u32(10000)},
        {"composite", new CompositeActor(50, 50, 10, 10),
         Bytes()
             .newRecord(CompositeActor::classId)
             .append(elementFields())
             .append(actorFields(50, 50, 10, 10))
             .u16(0)},
        {"layer", layer,
         Bytes()
             .newRecord(Layer::classId)
             .append(elementFields("Main layer"))
             .append(actorFields(0, 0, 32000, 32000))
             .u16(0)},
        {"group: no name after the composite record", new ActorGroup(1, 2, 3, 4),
         Bytes()
             .newRecord(ActorGroup::classId)
             .append(elementFields())
             .append(actorFields(1, 2, 3, 4))
             .u16(0)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.kind);
        Owned<Actor> actor(row.actor);
        const std::vector<uint8_t> bytes = writeRecord(actor.get());
        EXPECT_EQ(recordBody(bytes), row.expected.data());
        Owned<Actor> back(readFirst<Actor>(bytes, kDesignFileId));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(writeRecord(back.get()), bytes);
    }
}

// A layer passes both readers, a group only the actor reader, and the empty record neither.
TEST(ActorContainerTest, TypedReferenceReadersKeepOnlyTheirClass) {
    ElementFactory factory;
    const struct {
        const char *record;
        int16_t classId;
        bool isActor;
        bool isLayer;
    } rows[] = {
        {"layer", Layer::classId, true, true},
        {"group", ActorGroup::classId, true, false},
        {"empty record", EmptyRecord::classId, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.record);
        Bytes stream;
        stream.header(kDesignFileId, 96).newRecord(row.classId);
        if (row.classId != EmptyRecord::classId)
            stream.append(elementFields()).append(actorFields(0, 0, 5, 5)).u16(0);
        // The second read is a back-reference to object 0, so both readers see the same record.
        stream.ref(0);
        ObjInputStream in(new MemoryInputStream(stream.data()), kDesignFileId);
        Actor *actor = readActorRef(in);
        Layer *layer = readLayerRef(in);
        // The object is fetched from the reference manager so it is freed exactly once. Subjects
        // go through destroy, anything else through delete.
        Pobject *read = in.getRefMgr()->getObject(0);
        EXPECT_EQ(actor != nullptr, row.isActor);
        EXPECT_EQ(layer != nullptr, row.isLayer);
        if (auto *subject = dynamic_cast<Subject *>(read))
            subject->destroy();
        else
            delete read;
    }
}

// References are numbered 0 for the composite, 1 for g1 and 2 for the layer, so ref(2) names the
// layer again.
TEST(ActorContainerTest, LayerListedByTwoGroupsKeepsItsFirstOwner) {
    ElementFactory factory;
    Bytes stream;
    stream.header(kDesignFileId, 96).newRecord(CompositeActor::classId).append(elementFields());
    stream.append(actorFields(0, 0, 10, 10)).u16(2);
    stream.newRecord(ActorGroup::classId)
        .append(elementFields("g1"))
        .append(actorFields(0, 0, 5, 5));
    stream.u16(1).newRecord(Layer::classId).append(elementFields("L"));
    stream.append(actorFields(0, 0, 32000, 32000)).u16(0);
    stream.newRecord(ActorGroup::classId)
        .append(elementFields("g2"))
        .append(actorFields(0, 0, 5, 5));
    stream.u16(1).ref(2); // the layer again: only scenes share layers
    ObjInputStream in(new MemoryInputStream(stream.data()), kDesignFileId);
    Owned<CompositeActor> composite(dynamic_cast<CompositeActor *>(in.readObject()));
    ASSERT_NE(composite, nullptr);
    ASSERT_EQ(composite->getChildCount(), 2u);
    auto *first = dynamic_cast<ActorContainer *>(composite->getChildren()[0]);
    auto *second = dynamic_cast<ActorContainer *>(composite->getChildren()[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The layer stays with g1, the first group that claimed it, and g2 ends up with no children.
    ASSERT_EQ(first->getChildCount(), 1u);
    EXPECT_EQ(first->getChildren()[0]->getContainer(), first);
    EXPECT_EQ(second->getChildCount(), 0u);
}
