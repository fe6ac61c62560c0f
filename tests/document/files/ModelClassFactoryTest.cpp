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

// Which classes of the stored-id table the factory makes today.
enum class Made {
    Now,
    // Pending: the banners. Until their class is registered the factory gives null for the id;
    // the change that registers it turns its row into Now.
    WithMenus,
};

struct StoredClass {
    int16_t classId;
    const char *className;
    Made made;
};

// Every class id that design, player and copied-actor files may hold, with the class it makes.
// The ids are part of the file format.
const StoredClass kStoredClasses[] = {
    {1100, "Actor", Made::Now},
    {1102, "TextActor", Made::Now},
    {1103, "LegacyIntensityScript", Made::Now},
    {1107, "ImageActor", Made::Now},
    {1108, "MediaActor", Made::Now},
    {1109, "PathScript", Made::Now},
    {1111, "WaypointScript", Made::Now},
    {1115, "RectangleActor", Made::Now},
    {1116, "EllipseActor", Made::Now},
    {1118, "LegacyUrlLinkScript", Made::Now},
    {1120, "Production", Made::Now},
    {1121, "Scene", Made::Now},
    {1123, "ColoredActor", Made::Now},
    {1130, "DesignElement", Made::Now},
    {1132, "ActionScript", Made::Now},
    {1134, "ScriptTrigger", Made::Now},
    {1135, "ActorContainer", Made::Now},
    {1138, "TimedContainer", Made::Now},
    {1140, "MultiLineTextActor", Made::Now},
    {1147, "AttributeScript", Made::Now},
    {1148, "ColorScript", Made::Now},
    {1149, "ScriptGroup", Made::Now},
    {1157, "PolygonActor", Made::Now},
    {3302, "EffectActor", Made::Now},
    {3303, "EffectScript", Made::Now},
    {3308, "RotateEffect", Made::Now},
    {3312, "FadeEffect", Made::Now},
    {3313, "WipeEffect", Made::Now},
    {3314, "SlideEffect", Made::Now},
    {3315, "IrisEffect", Made::Now},
    {3321, "NoEffect", Made::Now},
    {3323, "EffectTargetExpander", Made::Now},
    {3701, "AbsoluteTimeAnchor", Made::Now},
    {3702, "TimeAnchorHandle", Made::Now},
    {3703, "RelativeTimeAnchor", Made::Now},
    {3900, "ActorSplitter", Made::Now},
    {3901, "TextSplitter", Made::Now},
    {4106, "ExImplodeEffect", Made::Now},
    {4309, "TypewriterEffect", Made::Now},
    {4511, "CompressEffect", Made::Now},
    {4712, "WaveEffect", Made::Now},
    {4913, "FlyEffect", Made::Now},
    {5114, "RotateScaleEffect", Made::Now},
    {7101, "EmptyRecord", Made::Now},
    {7102, "MenuActor", Made::Now},
    {7103, "MenuItem", Made::Now},
    {7104, "TextDecoration", Made::Now},
    {7110, "BannerActor", Made::WithMenus},
    {7111, "CompositeActor", Made::Now},
    {7115, "ActorGroup", Made::Now},
    {7116, "Layer", Made::Now},
    {7118, "BulletDecoration", Made::Now},
    {7119, "HighlightDecoration", Made::Now},
    {7120, "BorderDecoration", Made::Now},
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

TEST(ModelClassFactoryTest, EveryStoredIdMakesItsClassOrIsStillPending) {
    for (const StoredClass &row : kStoredClasses) {
        SCOPED_TRACE(rowName(row));
        std::unique_ptr<Pobject> object(ModelClassFactory::create(row.classId, *emptyStream()));
        if (row.made != Made::Now) {
            EXPECT_FALSE(object) << "the factory makes this class now: its row is no "
                                    "longer pending";
            continue;
        }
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
        EXPECT_TRUE(row && row->made == Made::Now) << entry.classId << " " << entry.className;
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
