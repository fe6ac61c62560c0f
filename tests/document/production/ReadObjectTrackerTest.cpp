#include "document/production/ReadObjectTracker.h"

#include "ProductionTestSupport.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/EmptyRecord.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/ScriptGroup.h"
#include "model/Subject.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/TrovException.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace production_test;

namespace {

int objectsBeforeFailure = -1;

// The test factory, failing when the given number of objects has been made.
Pobject *failingFactory(int16_t classId, ObjInputStream &in) {
    if (objectsBeforeFailure == 0)
        throw TrovException("made to fail");
    if (objectsBeforeFailure > 0)
        --objectsBeforeFailure;
    return factory(classId, in);
}

// Three scenes sharing the common layers, groups, scripts with targets and an end action.
Production *sampleProduction() {
    auto *production = new Production();
    RectangleActor *previous = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto *scene = new Scene(production);
        production->insertScene(scene, -1);
        scene->setUsesCommonForeground(true);
        scene->setUsesCommonBackground(i != 1);
        auto *group = new ActorGroup();
        auto *member = new RectangleActor(0xFF, 5, 5, 10, 10);
        group->appendChild(member);
        scene->getMainLayer()->appendChild(group);
        auto *actor = new RectangleActor(0xFF00, 40, 40, 10, 10);
        scene->getMainLayer()->appendChild(actor);
        auto *script = new AttributeScript(3);
        script->setTarget(previous ? previous : member);
        actor->addScript(TriggerEvent::StartOfScene, script);
        previous = actor;
        scene->setEndAction(new AttributeScript(5));
    }
    production->getForegroundLayer()->appendChild(new RectangleActor(0, 1, 1, 3, 3));
    return production;
}

} // namespace

TEST(ReadObjectTrackerTest, AFailureAtAnyObjectLeavesNothingBehind) {
    Production *source = sampleProduction();
    const std::vector<uint8_t> body = writeObjectBytes(source, kDesignFileId, 96);
    source->destroy();

    ScopedModelObjectFactory guard(&failingFactory);
    bool completed = false;
    for (int failAt = 0; !completed && failAt < 1000; ++failAt) {
        SCOPED_TRACE(failAt);
        objectsBeforeFailure = failAt;
        ReadObjectTracker tracker;
        try {
            Pobject *read = readObjectFrom(body, kDesignFileId, 96);
            ASSERT_NE(dynamic_cast<Production *>(read), nullptr);
            completed = true;
            static_cast<Production *>(read)->destroy();
        } catch (const TrovException &) {
            EXPECT_EQ(tracker.objects().size(), static_cast<size_t>(failAt));
            tracker.disposeAll(); // ASan reports what is ended twice or not at all
        }
    }
    objectsBeforeFailure = -1;
    EXPECT_TRUE(completed);
}

TEST(ReadObjectTrackerTest, PutsThePreviousFactoryBack) {
    ScopedModelObjectFactory guard(&factory);
    {
        ReadObjectTracker tracker;
        EXPECT_NE(getModelObjectFactory(), &factory);
    }
    EXPECT_EQ(getModelObjectFactory(), &factory);
}

namespace {

// A subject that always lives at the same address, as the allocator may arrange for the next
// object made after one has ended.
class ReusedSubject : public Subject {
public:
    static constexpr int16_t classId = 4321;
    static int ended;
    ~ReusedSubject() override { ++ended; }
    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &) const override {}
    void read(ObjInputStream &) override {}
    static void *operator new(size_t) { return storage; }
    static void operator delete(void *) {}

private:
    alignas(std::max_align_t) static unsigned char storage[256];
};
int ReusedSubject::ended = 0;
alignas(std::max_align_t) unsigned char ReusedSubject::storage[256];

Pobject *reusedFactory(int16_t classId, ObjInputStream &) {
    static_assert(sizeof(ReusedSubject) <= 256, "storage too small");
    return classId == ReusedSubject::classId ? new ReusedSubject() : nullptr;
}

} // namespace

TEST(ReadObjectTrackerTest, AnObjectMadeWhereAnEndedOneLayIsStillEnded) {
    ScopedModelObjectFactory guard(&reusedFactory);
    ReusedSubject::ended = 0;
    Bytes header;
    header.header(kDesignFileId, 96);
    ObjInputStream in(new MemoryInputStream(header.data()), kDesignFileId);
    ReadObjectTracker tracker;
    auto *first = static_cast<Subject *>(getModelObjectFactory()(ReusedSubject::classId, in));
    first->destroy(); // ended during the read, e.g. a dropped end action
    Pobject *second = getModelObjectFactory()(ReusedSubject::classId, in);
    ASSERT_EQ(second, static_cast<Pobject *>(first));
    EXPECT_TRUE(tracker.objects().size() == 2);
    EXPECT_FALSE(tracker.isGone(second));
    tracker.disposeAll();
    EXPECT_EQ(ReusedSubject::ended, 2); // the second one too, and nothing twice
}

// Stored tracks and empty records are no subjects: whoever frees one (the stray collection, a
// failed read) must not leave the trackers holding it to end it again, nor take a new object
// made at its address for it.
TEST(ReadObjectTrackerTest, HearsWhenAnObjectThatIsNoSubjectIsFreed) {
    ScopedModelObjectFactory guard(&ModelClassFactory::create);
    for (int16_t classId : {ScriptGroup::classId, EmptyRecord::classId}) {
        SCOPED_TRACE(classId == ScriptGroup::classId ? "stored track" : "empty record");
        Bytes header;
        header.header(kDesignFileId, 96);
        ObjInputStream in(new MemoryInputStream(header.data()), kDesignFileId);
        ReadObjectTracker outer;
        ReadObjectTracker tracker;
        Pobject *first = getModelObjectFactory()(classId, in);
        ASSERT_NE(first, nullptr);
        delete first;
        EXPECT_TRUE(tracker.isGone(first));
        EXPECT_TRUE(outer.isGone(first));
        // The allocator usually hands the same address to the next object of the size.
        Pobject *second = getModelObjectFactory()(classId, in);
        EXPECT_FALSE(tracker.isGone(second));
        tracker.disposeAll(); // ends the second one once and the first one not again (ASan)
        EXPECT_TRUE(outer.isGone(second));
    }
}
