#include "document/files/ModelClassFactory.h"
#include "document/effects/SingleOwner.h"

#include "model/Subject.h"
#include "platform/MessageService.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/TrovException.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// Every class id that design, player and copied-actor files may hold. Classes arrive with the
// parts of the model that define them; the factory must never make an id outside this set.
const std::set<int16_t> kStoredClassIds = {
    1100, 1102, 1103, 1107, 1108, 1109, 1111, 1115, 1116, 1118, 1120, 1121, 1123, 1130,
    1132, 1134, 1135, 1138, 1140, 1147, 1148, 1149, 1157, 3302, 3303, 3308, 3312, 3313,
    3314, 3315, 3321, 3323, 3701, 3702, 3703, 3900, 3901, 4106, 4309, 4511, 4712, 4913,
    5114, 7101, 7102, 7103, 7104, 7110, 7111, 7115, 7116, 7118, 7119, 7120};

// Persistent classes that no file holds: abstract bases and objects that are never streamed.
const int16_t kNeverMadeIds[] = {1163, 1122, 3300, 3318, 3319, 3700,
                                 7900, 2837, 2832, 2700, 2718, 2716};

// Superseded records are read by their old classes, which report (and so write) the id of
// their successor.
const std::map<int16_t, int16_t> kReportedIds = {{1103, 1147}, {1118, 1132}};

ObjInputStream *emptyStream() {
    static std::vector<uint8_t> header = {0xCA, 0xFE, 0xDE, 0x51, 0, 96, 0, 0, 0, 0};
    static ObjInputStream stream(new MemoryInputStream(header), int32_t(0xCAFEDE51));
    return &stream;
}

TEST(ModelClassFactoryTest, EveryTableIdMakesAnObjectReportingThatId) {
    ASSERT_EQ(kStoredClassIds.size(), 54u);
    std::set<int16_t> seen;
    for (const ModelClassFactory::Entry &entry : ModelClassFactory::table()) {
        SCOPED_TRACE(entry.className);
        EXPECT_TRUE(kStoredClassIds.count(entry.classId)) << entry.classId;
        EXPECT_TRUE(seen.insert(entry.classId).second) << "listed twice";
        std::unique_ptr<Pobject> object(ModelClassFactory::create(entry.classId, *emptyStream()));
        ASSERT_NE(object, nullptr);
        const auto reported = kReportedIds.find(entry.classId);
        EXPECT_EQ(object->getClassId(),
                  reported == kReportedIds.end() ? entry.classId : reported->second);
        // The reader of a file ends what nobody keeps; everything else must report its end.
        if (entry.keeping == ModelClassFactory::Keeping::Owned)
            EXPECT_NE(dynamic_cast<Subject *>(object.get()), nullptr);
        if (entry.keeping == ModelClassFactory::Keeping::ClaimedPart)
            EXPECT_NE(dynamic_cast<SingleOwner *>(object.get()), nullptr);
        EXPECT_EQ(ModelClassFactory::find(entry.classId), &entry);
    }
    EXPECT_GE(seen.size(), 16u);
}

TEST(ModelClassFactoryTest, NeverMadeAndUnknownIdsGiveNone) {
    for (int16_t id : kNeverMadeIds) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ModelClassFactory::create(id, *emptyStream()), nullptr);
    }
    for (int16_t id : {int16_t(0), int16_t(-1), int16_t(1101), int16_t(30132), int16_t(28660)}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ModelClassFactory::create(id, *emptyStream()), nullptr);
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
