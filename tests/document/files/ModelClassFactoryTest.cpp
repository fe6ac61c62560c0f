#include "document/files/ModelClassFactory.h"

#include "document/effects/SingleOwner.h"
#include "document/production/ReadObjectTracker.h"
#include "model/Subject.h"
#include "platform/MessageService.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/TrovException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cxxabi.h>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

struct StoredClass {
    int16_t classId;
    const char *className;
};

// Every class id that design, player and copied-actor files may hold, with the class it makes.
// The ids are part of the file format.
const StoredClass kStoredClasses[] = {
    {1100, "Actor"},
    {1102, "TextActor"},
    {1103, "LegacyIntensityScript"},
    {1107, "ImageActor"},
    {1108, "MediaActor"},
    {1109, "PathScript"},
    {1111, "WaypointScript"},
    {1115, "RectangleActor"},
    {1116, "EllipseActor"},
    {1118, "LegacyUrlLinkScript"},
    {1120, "Production"},
    {1121, "Scene"},
    {1123, "ColoredActor"},
    {1130, "DesignElement"},
    {1132, "ActionScript"},
    {1134, "ScriptTrigger"},
    {1135, "ActorContainer"},
    {1138, "TimedContainer"},
    {1140, "MultiLineTextActor"},
    {1147, "AttributeScript"},
    {1148, "ColorScript"},
    {1149, "ScriptGroup"},
    {1157, "PolygonActor"},
    {3302, "EffectActor"},
    {3303, "EffectScript"},
    {3308, "RotateEffect"},
    {3312, "FadeEffect"},
    {3313, "WipeEffect"},
    {3314, "SlideEffect"},
    {3315, "IrisEffect"},
    {3321, "NoEffect"},
    {3323, "EffectTargetExpander"},
    {3701, "AbsoluteTimeAnchor"},
    {3702, "TimeAnchorHandle"},
    {3703, "RelativeTimeAnchor"},
    {3900, "ActorSplitter"},
    {3901, "TextSplitter"},
    {4106, "ExImplodeEffect"},
    {4309, "TypewriterEffect"},
    {4511, "CompressEffect"},
    {4712, "WaveEffect"},
    {4913, "FlyEffect"},
    {5114, "RotateScaleEffect"},
    {7101, "EmptyRecord"},
    {7102, "MenuActor"},
    {7103, "MenuItem"},
    {7104, "TextDecoration"},
    {7110, "BannerActor"},
    {7111, "CompositeActor"},
    {7115, "ActorGroup"},
    {7116, "Layer"},
    {7118, "BulletDecoration"},
    {7119, "HighlightDecoration"},
    {7120, "BorderDecoration"},
};

// Superseded records are read by their old classes, which report (and so write) the id of
// their successor.
const std::map<int16_t, int16_t> kReportedIds = {{1103, 1147}, {1118, 1132}};

const StoredClass *storedClass(int16_t classId) {
    for (const StoredClass &row : kStoredClasses) {
        if (row.classId == classId)
            return &row;
    }
    return nullptr;
}

std::string rowName(const StoredClass &row) {
    return std::to_string(row.classId) + " " + row.className;
}

// The name of the object's own class, as written in the source.
std::string classNameOf(const Pobject &object) {
    int status = 0;
    char *name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : typeid(object).name();
    std::free(name);
    return text;
}

ObjInputStream *emptyStream() {
    static std::vector<uint8_t> header = {0xCA, 0xFE, 0xDE, 0x51, 0, 96, 0, 0, 0, 0};
    static ObjInputStream stream(new MemoryInputStream(header), int32_t(0xCAFEDE51));
    return &stream;
}

TEST(ModelClassFactoryTest, TheStoredIdTableListsFiftyFourDistinctIds) {
    std::set<int16_t> ids;
    for (const StoredClass &row : kStoredClasses)
        ids.insert(row.classId);
    EXPECT_EQ(ids.size(), 54u);
    EXPECT_EQ(std::size(kStoredClasses), 54u);
}

TEST(ModelClassFactoryTest, EveryStoredIdMakesItsClass) {
    for (const StoredClass &row : kStoredClasses) {
        SCOPED_TRACE(rowName(row));
        std::unique_ptr<Pobject> object(ModelClassFactory::create(row.classId, *emptyStream()));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(classNameOf(*object), row.className);
        const auto reported = kReportedIds.find(row.classId);
        EXPECT_EQ(object->getClassId(),
                  reported == kReportedIds.end() ? row.classId : reported->second);
        const ModelClassFactory::Entry *entry = ModelClassFactory::find(row.classId);
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->className, row.className);
        // The reader of a file ends what nobody keeps; everything else must report its end.
        if (entry->keeping == ModelClassFactory::Keeping::Owned) {
            EXPECT_NE(dynamic_cast<Subject *>(object.get()), nullptr);
        }
        // Parts that one owner claims: what nobody claimed is ended after a read.
        if (entry->keeping == ModelClassFactory::Keeping::ClaimedPart) {
            EXPECT_NE(dynamic_cast<SingleOwner *>(object.get()), nullptr);
        }
    }
}

// A failed read ends what it made through its tracker: whatever ends one of those objects
// first, subject or not, must tell the tracker, or it would be ended twice.
TEST(ModelClassFactoryTest, EveryObjectMadeTellsTheReadTrackerItsEnd) {
    ScopedModelObjectFactory guard(&ModelClassFactory::create);
    for (const ModelClassFactory::Entry &entry : ModelClassFactory::table()) {
        SCOPED_TRACE(entry.className);
        ReadObjectTracker tracker;
        Pobject *object = getModelObjectFactory()(entry.classId, *emptyStream());
        ASSERT_NE(object, nullptr);
        if (auto *subject = dynamic_cast<Subject *>(object))
            subject->destroy();
        else
            delete object;
        EXPECT_TRUE(tracker.isGone(object));
    }
}

// Abstract bases, walks, profiles, the shape library, the copied-actor set and unknown ids
// alike: no record of them can be read.
TEST(ModelClassFactoryTest, NoOtherIdMakesAnything) {
    for (const ModelClassFactory::Entry &entry : ModelClassFactory::table()) {
        const StoredClass *row = storedClass(entry.classId);
        EXPECT_TRUE(row) << entry.classId << " " << entry.className;
    }
    for (int id = -32768; id <= 32767; ++id) {
        const auto classId = static_cast<int16_t>(id);
        if (storedClass(classId))
            continue;
        std::unique_ptr<Pobject> object(ModelClassFactory::create(classId, *emptyStream()));
        EXPECT_EQ(object, nullptr) << classId;
    }
}

TEST(ModelClassFactoryTest, ProductionAndLayerIdsGiveEmptyObjectsOfThoseClasses) {
    std::unique_ptr<Pobject> production(ModelClassFactory::create(1120, *emptyStream()));
    std::unique_ptr<Pobject> layer(ModelClassFactory::create(7116, *emptyStream()));
    ASSERT_NE(production, nullptr);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(production->getClassId(), 1120);
    EXPECT_EQ(layer->getClassId(), 7116);
}

TEST(ModelClassFactoryTest, InstalledAsTheHookAnUnknownIdIsShownAndThrown) {
    ScopedModelObjectFactory keep(getModelObjectFactory());
    ModelClassFactory::install();
    EXPECT_EQ(getModelObjectFactory(), &ModelClassFactory::create);

    platform::ScopedRecordingMessages messages;
    // A new-object record of class 1122 (never stored).
    std::vector<uint8_t> bytes = {0xCA, 0xFE, 0xDE, 0x51, 0, 96, 0, 0, 0, 0, 1, 0x04, 0x62};
    ObjInputStream in(new MemoryInputStream(bytes), int32_t(0xCAFEDE51));
    EXPECT_THROW(in.readObject(), TrovException);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].caption, "TROV data error");
    EXPECT_EQ(messages->shown()[0].text, "Unknown class type: 1122");
}

} // namespace
