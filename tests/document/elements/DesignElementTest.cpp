/*
 * Tests the base design element: its default and copied state, the lock and visibility
 * notifications, and how scripts gather under one trigger per event and are activated onto their
 * target's list. It also covers which instant script kinds are accepted, the name property, and
 * the design and player record formats on both sides of every version gate. Elements are built
 * directly or read from hand-built byte streams through ElementFactory, and KindRecorder captures
 * change-notification kinds in order. Reads that may raise warnings run under
 * ScopedRecordingMessages so the messages can be checked.
 */
#include "ElementTestSupport.h"

#include "document/elements/ActorContainer.h"
#include "document/elements/PropertyGroup.h"
#include "document/scripts/ScriptGroup.h"
#include "model/property/IntProperty.h"
#include "model/property/StringProperty.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

using namespace elementtest;

namespace {

class UnhideableElement : public DesignElement {
public:
    // Refusing canHide makes setVisible(false) a no-op with no notification, which the hiding test
    // relies on.
    bool canHide() override { return false; }
};

// An element with one Start-of-Scene script targeting the given actor.
ProbeScript *addProbe(DesignElement &owner, Actor *target, int32_t start,
                      TriggerEvent event = TriggerEvent::StartOfScene) {
    auto *script = new ProbeScript(start);
    script->setTarget(target);
    owner.addScript(event, script);
    return script;
}

} // namespace

TEST(DesignElementTest, NewElementIsUntitledVisibleAndUnlocked) {
    Owned<DesignElement> element(new DesignElement);
    EXPECT_EQ(element->getName(), "untitled");
    EXPECT_TRUE(element->isVisible());
    EXPECT_FALSE(element->isLocked());
    EXPECT_TRUE(element->getTriggers().empty());
    EXPECT_EQ(element->getSubject(), element.get());
}

TEST(DesignElementTest, CopyKeepsTheNameButNotFlagsOrScripts) {
    Owned<Actor> source(new Actor(0, 0, 10, 10));
    source->setName("Hero");
    source->setVisible(false);
    source->setLocked(true);
    addProbe(*source, source.get(), 0);
    // The copy constructor keeps only the name; visibility, lock state and triggers return to
    // their defaults.
    Owned<DesignElement> copy(new DesignElement(*source));
    EXPECT_EQ(copy->getName(), "Hero");
    EXPECT_TRUE(copy->isVisible());
    EXPECT_FALSE(copy->isLocked());
    EXPECT_TRUE(copy->getTriggers().empty());
}

TEST(DesignElementTest, LockingNotifiesKindFiveAndUnlockingKindSix) {
    Owned<DesignElement> element(new DesignElement);
    KindRecorder recorder(element.get());
    element->setLocked(true);
    element->setLocked(false);
    // Lock sends one kind 5 and unlock one kind 6, in call order.
    EXPECT_EQ(recorder.kinds, (std::vector<int>{5, 6}));
}

TEST(DesignElementTest, HidingIsRefusedWhenTheElementCannotHide) {
    Owned<DesignElement> element(new UnhideableElement);
    KindRecorder recorder(element.get());
    element->setVisible(false);
    EXPECT_TRUE(element->isVisible());
    EXPECT_TRUE(recorder.kinds.empty());
    element->setVisible(true);
    // Setting an already visible element visible still notifies, with kind 2.
    EXPECT_EQ(recorder.kinds, (std::vector<int>{2}));
}

TEST(DesignElementTest, ActivatingTwiceListsAScriptOnceInItsTargetsList) {
    Owned<DesignElement> owner(new DesignElement);
    Owned<Actor> target(new Actor(0, 0, 10, 10));
    ProbeScript *script = addProbe(*owner, target.get(), 100);
    owner->activateTrigger(TriggerEvent::StartOfScene);
    owner->activateTrigger(TriggerEvent::StartOfScene);
    // Activation puts the script on its target's active list, not the owner's, and activating the
    // same event again does not add it twice.
    ASSERT_EQ(target->getActiveScripts().size(), 1u);
    EXPECT_EQ(target->getActiveScripts()[0], script);
    EXPECT_TRUE(owner->getActiveScripts().empty());
    owner->activateTrigger(TriggerEvent::MouseClicked); // no such trigger: nothing happens
    EXPECT_EQ(target->getActiveScripts().size(), 1u);
    owner->resetPlayState();
    // The owner's reset leaves the target's list alone; only the target's own reset clears it.
    EXPECT_EQ(target->getActiveScripts().size(), 1u); // the target's list is the target's
    target->resetPlayState();
    EXPECT_TRUE(target->getActiveScripts().empty());
}

TEST(DesignElementTest, AddScriptMakesOneTriggerPerEvent) {
    Owned<DesignElement> owner(new DesignElement);
    Owned<Actor> target(new Actor(0, 0, 10, 10));
    ProbeScript *first = addProbe(*owner, target.get(), 100);
    addProbe(*owner, target.get(), 200);
    addProbe(*owner, target.get(), 0, TriggerEvent::MouseClicked);
    // The two StartOfScene scripts share one trigger and the MouseClicked script makes the second.
    // firstScript returns the script added first, and findTriggerOf returns the trigger holding
    // it.
    EXPECT_EQ(owner->getTriggers().size(), 2u);
    EXPECT_EQ(owner->firstScript(TriggerEvent::StartOfScene), first);
    EXPECT_EQ(owner->findTriggerOf(first), owner->findTrigger(TriggerEvent::StartOfScene));
    EXPECT_EQ(owner->firstScript(TriggerEvent::MouseExit), nullptr);

    owner->deleteTrigger(TriggerEvent::StartOfScene);
    EXPECT_EQ(owner->findTrigger(TriggerEvent::StartOfScene), nullptr);
    owner->deleteAllScripts();
    // deleteAllScripts also removes the remaining MouseClicked trigger.
    EXPECT_TRUE(owner->getTriggers().empty());
}

TEST(DesignElementTest, PathExtentWithoutTriggerIsEmpty) {
    Owned<DesignElement> element(new DesignElement);
    EXPECT_EQ(element->pathExtent(TriggerEvent::StartOfScene), ModelRect{});
}

TEST(DesignElementTest, AcceptsInstantKindsOnly) {
    Owned<DesignElement> element(new DesignElement);
    for (int kind : {1, 22, 101, 110, 111})
        EXPECT_TRUE(element->acceptsScript(false, kind)) << kind;
    for (int kind : {0, 23, 102, 112})
        EXPECT_FALSE(element->acceptsScript(false, kind)) << kind;
    EXPECT_FALSE(element->acceptsScript(true, 1));
}

TEST(DesignElementTest, NamePropertyReadsAndApplies) {
    Owned<DesignElement> element(new DesignElement);
    HvVector<AbstractProperty *> list(true);
    element->getProperties(&list, 0);
    // The only property is the name, identified by class id 1130 and number 1.
    ASSERT_EQ(list.size(), 1u);
    auto *name = dynamic_cast<StringProperty *>(list[0]);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->name, "Name");
    EXPECT_EQ(name->description, "Name of the actor");
    EXPECT_EQ(name->classId, 1130);
    EXPECT_EQ(name->number, 1);

    auto *group = new PropertyGroup("group", "");
    group->members.push_back(new StringProperty("Name", "", 1130, 1, "Renamed", 0));
    group->members.push_back(new StringProperty("Other", "", 1130, 2, "Ignored", 0));
    HvVector<AbstractProperty *> edits(true);
    edits.push_back(group);
    // applyProperties reaches into the group and takes the new name from the member numbered 1.
    element->applyProperties(&edits);
    EXPECT_EQ(element->getName(), "Renamed");
}

TEST(DesignElementTest, WritesGoldenDesignAndPlayerRecords) {
    ElementFactory factory;
    Owned<DesignElement> element(new DesignElement);
    Owned<Actor> target(new Actor(0, 0, 10, 10));
    element->setName("Hero");
    element->setVisible(false);
    element->setLocked(true);
    addProbe(*element, nullptr, 500);
    // A trigger whose only script was taken out holds no track and is not written.
    ProbeScript *removed = addProbe(*element, nullptr, 0, TriggerEvent::MouseClicked);
    element->findTrigger(TriggerEvent::MouseClicked)->removeScript(removed);
    // After removeScript the trigger no longer holds the script, so the test destroys it itself.
    removed->destroy();

    Bytes design;
    // The design layout at 96 is: class 1130, the name, a trigger count of 1 (the emptied trigger
    // is left out), event byte 6 for StartOfScene, and trigger record 1134 with one script. Then
    // come the probe's start time 500 and null target, and finally visible 0 and locked 1.
    design.header(kDesignFileId, 96).newRecord(1130).str("Hero").u16(1);
    design.u8(6).newRecord(1134).u16(1).newRecord(ProbeScript::classId).u32(500).null();
    design.u8(0).u8(1);
    EXPECT_EQ(writeRecord(element.get()), design.data());

    Bytes player;
    // The player file at 86 drops both the name and the two flag bytes, like the player row of the
    // gate test; the trigger part is unchanged.
    player.header(kPlayerFileId, 86).newRecord(1130).u16(1);
    player.u8(6).newRecord(1134).u16(1).newRecord(ProbeScript::classId).u32(500).null();
    EXPECT_EQ(writeRecord(element.get(), kPlayerFileId, 86), player.data());
}

namespace {

// One read case: fields are the bytes after the class id, and the remaining members are the values
// expected after reading.
struct ElementGate {
    const char *row;
    int32_t fileId;
    uint16_t version;
    Bytes fields; // after the class id
    std::string name;
    bool visible;
    bool locked;
    size_t triggers;
};

} // namespace

TEST(DesignElementTest, ReadsEachVersionOnBothSidesOfItsGates) {
    ElementFactory factory;
    platform::ScopedRecordingMessages messages;
    // From version 50 each trigger starts with an event byte, and 6 reads back as StartOfScene.
    const Bytes trigger50 =
        Bytes().u8(6).newRecord(1134).u16(1).newRecord(ProbeScript::classId).u32(40).null();
    // Rows pair up across each gate: trigger count from 34, event byte from 50, name from 64, and
    // the visible and locked bytes from 87. An empty name stays empty rather than becoming
    // 'untitled', and a null trigger reference is counted but not kept.
    const ElementGate rows[] = {
        {"33: nothing", kDesignFileId, 33, Bytes(), "untitled", true, false, 0},
        {"34: trigger count", kDesignFileId, 34, Bytes().u16(0), "untitled", true, false, 0},
        {"49: old trigger with its one script", kDesignFileId, 49,
         Bytes().u16(1).newRecord(1134).u8(4).newRecord(ProbeScript::classId).u32(70), "untitled",
         true, false, 1},
        {"50: event byte", kDesignFileId, 50, Bytes().u16(1).append(trigger50), "untitled", true,
         false, 1},
        {"63: no name", kDesignFileId, 63, Bytes().u16(0), "untitled", true, false, 0},
        {"64: name", kDesignFileId, 64, Bytes().str("Hero").u16(0), "Hero", true, false, 0},
        {"64: empty name", kDesignFileId, 64, Bytes().str("").u16(0), "", true, false, 0},
        {"86: no flags", kDesignFileId, 86, Bytes().str("Hero").u16(0), "Hero", true, false, 0},
        {"87: flags", kDesignFileId, 87, Bytes().str("Hero").u16(0).u8(0).u8(1), "Hero", false,
         true, 0},
        {"player 86: no name, no flags", kPlayerFileId, 86, Bytes().u16(0), "untitled", true, false,
         0},
        {"null trigger skipped", kDesignFileId, 96,
         Bytes().str("x").u16(1).u8(6).null().u8(1).u8(0), "x", true, false, 0},
    };
    for (const ElementGate &row : rows) {
        SCOPED_TRACE(row.row);
        Bytes stream;
        stream.header(row.fileId, row.version).newRecord(1130).append(row.fields);
        Owned<DesignElement> element(readFirst<DesignElement>(stream.data(), row.fileId));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->getName(), row.name);
        EXPECT_EQ(element->isVisible(), row.visible);
        EXPECT_EQ(element->isLocked(), row.locked);
        ASSERT_EQ(element->getTriggers().size(), row.triggers);
        if (row.triggers == 0)
            continue;
        ScriptTrigger *trigger = element->getTriggers()[0];
        EXPECT_EQ(trigger->getOwner(), element.get());
        // Below 50 no event byte is read, and the trigger comes back as MouseEnter.
        EXPECT_EQ(trigger->getEvent(),
                  row.version < 50 ? TriggerEvent::MouseEnter : TriggerEvent::StartOfScene);
        AbstractScript *script = element->firstScript(trigger->getEvent());
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(script->getOwner(), element.get());
        EXPECT_EQ(script->getTarget(), nullptr); // a plain element is no actor
    }
}

TEST(DesignElementTest, RoundTripKeepsNameFlagsAndScripts) {
    ElementFactory factory;
    Owned<DesignElement> element(new DesignElement);
    element->setName("Hero");
    element->setLocked(true);
    addProbe(*element, nullptr, 300);
    // Writing and reading back keeps the name, lock state, visibility and the script's start time.
    Owned<DesignElement> copy(readFirst<DesignElement>(writeRecord(element.get()), kDesignFileId));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "Hero");
    EXPECT_TRUE(copy->isVisible());
    EXPECT_TRUE(copy->isLocked());
    ASSERT_NE(copy->firstScript(TriggerEvent::StartOfScene), nullptr);
    EXPECT_EQ(copy->firstScript(TriggerEvent::StartOfScene)->getStartTime(), 300);
}

TEST(DesignElementTest, ATriggerSharedByTwoElementsInAFileIsKeptByTheFirstOnly) {
    ElementFactory factory;
    platform::ScopedRecordingMessages messages;
    // A container whose second child refers to the first child's trigger (object index 2:
    // container 0, first child 1, its trigger 2).
    Bytes stream;
    stream.header(kDesignFileId, 96).newRecord(ActorContainer::classId).append(elementFields());
    // The root container declares two children.
    stream.append(actorFields(0, 0, 100, 100)).u16(2);
    stream.newRecord(Actor::classId).str("first").u16(1).u8(6).newRecord(1134).u16(1);
    stream.newRecord(ProbeScript::classId)
        .u32(0)
        .null()
        .u8(1)
        .u8(0)
        .append(actorFields(0, 0, 5, 5));
    // The second child gives a back-reference to object 2 instead of a new trigger record,
    // followed by its own flags and geometry.
    stream.newRecord(Actor::classId).str("second").u16(1).u8(6).ref(2).u8(1).u8(0);
    stream.append(actorFields(0, 0, 5, 5));
    Owned<ActorContainer> root(readFirst<ActorContainer>(stream.data(), kDesignFileId));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->getChildCount(), 2u);
    // The reader keeps the shared trigger with the first child, leaves the second without
    // triggers, and reports a message.
    EXPECT_EQ(root->getChildren()[0]->getTriggers().size(), 1u);
    EXPECT_TRUE(root->getChildren()[1]->getTriggers().empty());
    EXPECT_FALSE(messages->shown().empty());
}
