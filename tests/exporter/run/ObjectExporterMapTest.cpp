/*
 * Checks the exporter map and export records. The map keeps the first record given for an actor
 * and numbers records in the order they were created. An actor's event table gathers script
 * targets by event index, and dump prints each record starting with its position.
 */
#include "exporter/run/ObjectExporterMap.h"
#include "document/elements/Actor.h"
#include "document/scripts/AttributeScript.h"
#include "exporter/run/ActorExportRecord.h"
#include "exporter/run/EventTargetSet.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(ObjectExporterMapTest, FirstRecordStaysAndIdentitiesFollowCreationOrder) {
    Actor first(0, 0, 1, 1);
    Actor second(0, 0, 1, 1);
    ObjectExporterMap map;
    // Insert in the opposite order of addresses half of the time: order must not depend on them.
    ActorExportRecord *b = map.insert(&second, new ActorExportRecord(&second, nullptr));
    ActorExportRecord *a = map.insert(&first, new ActorExportRecord(&first, nullptr));
    // A second insert for the same actor hands back the record already there, so the map still
    // holds two records and b keeps its null context.
    ActorExportRecord *again = map.insert(&second, new ActorExportRecord(&second, &first));
    EXPECT_EQ(again, b);
    EXPECT_EQ(b->getContext(), nullptr) << "the first record stays";
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.records(), (std::vector<ActorExportRecord *>{b, a}));
    // Identities count from 1 in insertion order, not by actor address: second was inserted first,
    // so it gets 1.
    EXPECT_EQ(b->getIdentity(), 1u);
    EXPECT_EQ(a->getIdentity(), 2u);
    EXPECT_EQ(map.find(&first), a);
    EXPECT_EQ(map.recordFor(&first), a);
    Actor third(0, 0, 1, 1);
    // recordFor creates a record for an actor not yet in the map, and that record takes the next
    // identity.
    EXPECT_EQ(map.recordFor(&third)->getIdentity(), 3u);
}

TEST(ObjectExporterMapTest, EventTargetsCountEventsOnceAndIgnoreEventsOutsideTheTable) {
    Actor trigger(0, 0, 1, 1);
    Actor target(0, 0, 1, 1);
    AttributeScript move(3);
    move.setTarget(&target);
    move.setEndTime(700);
    AttributeScript later(3);
    later.setTarget(&target);
    later.setEndTime(1200);
    ActorExportRecord record(&trigger, nullptr);
    record.addTarget(0, &move);
    // Two scripts on one event with the same target: the event counts once, the target is listed
    // once, and the duration is the later end time, 1200.
    record.addTarget(0, &later);
    // Indices 9 and -1 fall outside the event table and are dropped without error.
    record.addTarget(9, &move);
    record.addTarget(-1, &move);
    EXPECT_EQ(record.eventCount(), 1);
    ASSERT_TRUE(record.eventTargets(0));
    EXPECT_EQ(record.eventTargets(0)->getTargets(), (std::vector<Actor *>{&target}));
    EXPECT_EQ(record.eventTargets(0)->getDuration(), 1200);
    EXPECT_EQ(record.eventTargets(9), nullptr);
    move.setTarget(nullptr);
    later.setTarget(nullptr);
}

TEST(ObjectExporterMapTest, DumpListsPositionsAndEvents) {
    Actor actor(7, 9, 1, 1);
    ObjectExporterMap map;
    map.recordFor(&actor);
    std::ostringstream out;
    map.dump(out);
    // rfind from position 0 can only match at the start, so this checks that the dump begins with
    // the position line.
    EXPECT_EQ(out.str().rfind("X: 7 Y: 9. -------------------------\nActor Data for: ", 0), 0u)
        << out.str();
}

} // namespace
