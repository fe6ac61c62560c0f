/*
 * Checks BannerActor and the FixedBanner helper. A rebuild turns the banner's text into one child
 * actor per byte, each driven by start-of-scene scripts, and the banner's position is chosen
 * differently on a first build than on a later one. Other tests cover the notifications sent to
 * replaced children, the timing of every style at extreme durations, and byte-exact writing and
 * reading across stream kinds and older versions. The last tests refuse truncated or shared
 * caption-style records and use ReadObjectTracker to end the objects a failed or stray read leaves
 * behind. Byte records are built with the Bytes helper in the stream's field order.
 */
#include "BannerTestSupport.h"
#include "document/elements/RectangleActor.h"
#include "document/menus/BulletDecoration.h"
#include "document/paths/WaypointScript.h"
#include "document/production/ReadObjectTracker.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/texts/TextActor.h"
#include "trov/TrovException.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace banner_test;
using namespace elementtest;
using document_test::Bytes;

namespace {

WaypointScript *firstWaypoint(Actor *actor);

// Collects the scripts of every group under the start-of-scene trigger, in group order. The result
// is empty when the actor has no such trigger, and no other trigger is looked at.
std::vector<AbstractScript *> scriptsOf(Actor *actor) {
    std::vector<AbstractScript *> scripts;
    if (ScriptTrigger *trigger = actor->findTrigger(TriggerEvent::StartOfScene)) {
        for (ScriptGroup *group : trigger->getGroups())
            scripts.insert(scripts.end(), group->getScripts().begin(), group->getScripts().end());
    }
    return scripts;
}

// Returns the first waypoint script among those, or null when none exists.
WaypointScript *firstWaypoint(Actor *actor) {
    for (AbstractScript *script : scriptsOf(actor)) {
        if (auto *waypoint = dynamic_cast<WaypointScript *>(script))
            return waypoint;
    }
    return nullptr;
}

// The banner's fields after the composite part.
Bytes bannerTail(const std::string &text, uint8_t style, int32_t start, int32_t duration) {
    Bytes tail;
    // Fields in stream order: text, style byte, then start and duration as 32-bit values. The cast
    // keeps the bit pattern of a negative start.
    tail.str(text).u8(style).u32(static_cast<uint32_t>(start)).u32(static_cast<uint32_t>(duration));
    return tail;
}

// The default caption style of a banner: black, white on hover, "Arial" 48 points, not bold.
Bytes defaultDecoration() {
    Bytes record;
    record.newRecord(TextDecoration::classId)
        .u32(0x000000)
        .u32(0xFFFFFF)
        .str("Arial")
        .u8(0)
        .u32(48)
        .u8(0);
    return record;
}

// A new banner has no children until its first rebuild, and it starts with style 10 and a 2500 ms
// duration. rectOf gives x, y, width, height.
TEST(BannerActorTest, ANewBannerHasTheDefaultsAndNoChildren) {
    Owned<BannerActor> banner(new BannerActor("Hello"));
    EXPECT_EQ(banner->getClassId(), 7110);
    EXPECT_EQ(rectOf(banner.get()), (std::vector<int>{0, 0, 32000, 32000}));
    EXPECT_EQ(banner->getChildCount(), 0u);
    EXPECT_EQ(banner->getStyle(), 10);
    EXPECT_EQ(banner->getStartTime(), 0);
    EXPECT_EQ(banner->getDuration(), 2500);
    ASSERT_NE(banner->getTextDecoration(), nullptr);
    EXPECT_EQ(banner->getTextDecoration()->font.lfHeight, 48);
    EXPECT_EQ(banner->getTextDecoration()->font.faceName(), "Arial");
    EXPECT_EQ(banner->getTextDecoration()->normalColor, 0x000000u);
    EXPECT_EQ(banner->getTextDecoration()->hoverColor, 0xFFFFFFu);
    EXPECT_EQ(banner->getDescription(), "Banner: Hello");
}

// The choices are in display order, not value order, and the list ends with a null name and value
// -1. isTickerTapeChoice takes a position in this list and is true only at position 2, whose value
// is 0.
TEST(BannerActorTest, TheStyleListPairsNamesWithValuesAndEndsWithMinusOne) {
    const std::vector<std::pair<std::string, int>> expected = {
        {"Scale down", 9},       {"Rotate and Scale down (Flash only)", 10},
        {"Ticker tape", 0},      {"Waving text", 1},
        {"Flying Text", 2},      {"Compress to right", 3},
        {"Compress to left", 4}, {"Compress to centre", 8},
        {"Typewriter text", 7},  {"Exploding text", 5},
        {"Imploding text", 6},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(BannerActor::styleChoices[i].name, nullptr);
        EXPECT_EQ(BannerActor::styleChoices[i].name, expected[i].first);
        EXPECT_EQ(BannerActor::styleChoices[i].value, expected[i].second);
        EXPECT_EQ(BannerActor::isTickerTapeChoice(static_cast<int>(i)), i == 2);
    }
    EXPECT_EQ(BannerActor::styleChoices[expected.size()].name, nullptr);
    EXPECT_EQ(BannerActor::styleChoices[expected.size()].value, -1);
}

TEST(BannerActorTest, AFirstBuildFitsTheRectangleAndARebuildKeepsWhereTheUserMovedIt) {
    Stage stage;
    Owned<FixedBanner> banner(new FixedBanner("ABCDE"));
    banner->setStyle(static_cast<uint8_t>(BannerStyle::Waving));
    // The first build sizes the banner to the union of its letters and places that union as the
    // comment below says.
    banner->rebuild();
    // The union of five 10 x 64 letters, centred.
    EXPECT_EQ(rectOf(banner.get()), (std::vector<int>{175, 118, 50, 64}));
    // After the banner is moved to 20, 30, a rebuild keeps that position and size, and still makes
    // five letters.
    banner->setPosition(20, 30, Actor::kSetQuietly);
    banner->rebuild();
    EXPECT_EQ(rectOf(banner.get()), (std::vector<int>{20, 30, 50, 64}));
    EXPECT_EQ(banner->getChildCount(), 5u);
}

// A banner splits its text by character, which in design text is by byte: "Caf\xE9" is four
// letters.
TEST(BannerActorTest, AnAccentedWordMakesOneLetterPerCharacter) {
    Stage stage;
    // The byte 0xE9 counts as one character, so four bytes make four children and the last holds
    // only that byte.
    Owned<FixedBanner> banner(new FixedBanner("Caf\xE9"));
    banner->setStyle(static_cast<uint8_t>(BannerStyle::Waving));
    banner->rebuild();
    ASSERT_EQ(banner->getChildCount(), 4u);
    auto *last = dynamic_cast<TextActor *>(banner->getChildren().back());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getText(), "\xE9");
}

// Watches a child: when told it goes, notes whether the banner still listed it.
class GoingAwayWatcher : public IObserver {
public:
    // Attaches to the child at construction; update detaches and clears child, so the destructor
    // detaches only if the child never went away.
    GoingAwayWatcher(Subject *child, const ActorContainer *banner) : child(child), banner(banner) {
        child->attach(this);
    }
    ~GoingAwayWatcher() override {
        if (child)
            child->detach(this);
    }
    void update(UpdateData *data) override {
        // Only a going-away notice from the watched child is recorded; anything else is ignored.
        if (data->getKind() != UpdateData::kGoingAway || data->getSubject() != child)
            return;
        told = true;
        // The flag becomes true if any entry in the banner's list at that moment is the child.
        for (Actor *listed : banner->getChildren())
            listedWhenTold = listedWhenTold || listed == child;
        child->detach(this);
        child = nullptr;
    }
    Subject *getSubject() const override { return child; }

    Subject *child;
    const ActorContainer *banner;
    bool told = false;
    bool listedWhenTold = false;
};

// Typewriter on "ABC" makes four children, one more than the letters. On the second rebuild each
// old child is told it goes only after the banner has taken it off its list.
TEST(BannerActorTest, ARebuildTellsEachOldChildItGoesOnceItIsOffTheList) {
    Stage stage;
    Owned<FixedBanner> banner(new FixedBanner("ABC"));
    banner->setStyle(static_cast<uint8_t>(BannerStyle::Typewriter));
    banner->rebuild();
    std::vector<Actor *> old = banner->getChildren();
    ASSERT_EQ(old.size(), 4u);
    std::vector<std::unique_ptr<GoingAwayWatcher>> watchers;
    for (Actor *child : old)
        watchers.push_back(std::make_unique<GoingAwayWatcher>(child, banner.get()));
    banner->rebuild();
    for (size_t i = 0; i < watchers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(watchers[i]->told);
        EXPECT_FALSE(watchers[i]->listedWhenTold);
    }
    // Only the second set is left.
    EXPECT_EQ(banner->getChildCount(), 4u);
}

TEST(BannerActorTest, AnUnknownStyleOrAnEmptyTextRemovesTheOldActorsAndMakesNothing) {
    struct Row {
        const char *name;
        uint8_t style;
        const char *text;
    };
    // Each row starts from a default-style build with three letters, then sets an unknown style
    // (11, 255) or empty text; the rebuild must remove the old children and make none.
    const Row rows[] = {{"style 11", 11, "ABC"}, {"style 255", 255, "ABC"}, {"empty text", 1, ""}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Stage stage;
        Owned<FixedBanner> banner(new FixedBanner("ABC"));
        banner->rebuild();
        ASSERT_EQ(banner->getChildCount(), 3u);
        banner->setStyle(row.style);
        banner->setText(row.text);
        banner->rebuild();
        EXPECT_EQ(banner->getChildCount(), 0u);
    }
}

// For every style and each extreme start and duration, every script must start no later than it
// ends and never start before min(start, 0). With start INT32_MAX - 10 and duration INT32_MAX, a
// plain 32-bit sum would wrap negative and fail the second check.
TEST(BannerActorTest, ExtremeDurationsKeepEveryWindowInOrderWithoutOverflow) {
    struct Row {
        const char *name;
        int32_t start;
        int32_t duration;
    };
    const Row rows[] = {
        {"under a second", 0, 400},
        {"zero", 0, 0},
        {"negative", 0, -5000},
        {"longest", 0, INT32_MAX},
        {"late start, longest", INT32_MAX - 10, INT32_MAX},
    };
    for (const Row &row : rows) {
        for (int style = 0; style < BannerActor::kStyleCount; ++style) {
            SCOPED_TRACE(std::string(row.name) + ", style " + std::to_string(style));
            Stage stage;
            Owned<FixedBanner> banner(new FixedBanner("ABCDEFGHIJ"));
            banner->setStyle(static_cast<uint8_t>(style));
            banner->setStartTime(row.start);
            banner->setDuration(row.duration);
            banner->rebuild();
            ASSERT_FALSE(banner->getChildren().empty());
            for (Actor *child : banner->getChildren()) {
                for (AbstractScript *script : scriptsOf(child)) {
                    // A negative duration is allowed to give any end, so only the start bound is
                    // checked for it.
                    if (row.duration >= 0) {
                        EXPECT_LE(script->getStartTime(), script->getEndTime());
                    }
                    EXPECT_GE(script->getStartTime(), std::min(row.start, 0));
                }
            }
        }
    }
}

// With 400 ms, every letter's scripts share the window 0 to 900, so the letters all start
// together.
TEST(BannerActorTest, WavingUnderASecondStartsEveryLetterTogether) {
    Stage stage;
    Owned<FixedBanner> banner(new FixedBanner("ABCDEFGHIJ"));
    banner->setStyle(static_cast<uint8_t>(BannerStyle::Waving));
    banner->setDuration(400);
    banner->rebuild();
    for (Actor *child : banner->getChildren()) {
        for (AbstractScript *script : scriptsOf(child)) {
            EXPECT_EQ(script->getStartTime(), 0);
            EXPECT_EQ(script->getEndTime(), 900);
        }
    }
}

TEST(BannerActorTest, ImplodingAgainGathersWhereTheOldAnimationLeftTheText) {
    Stage stage;
    Owned<FixedBanner> banner(new FixedBanner("ABCDEFGHIJ"));
    banner->setStyle(static_cast<uint8_t>(BannerStyle::Imploding));
    banner->rebuild();
    // The user drags the banner 40 right, 30 down: the gathered text goes with it.
    banner->setPosition(40, 30, Actor::kSetQuietly);
    banner->rebuild();
    WaypointScript *first = firstWaypoint(banner->getChildren()[0]);
    ASSERT_NE(first, nullptr);
    int16_t x = 0, y = 0;
    first->getWaypoint(x, y);
    // The first letter's gathering waypoint moves by the same 40, 30 as the banner: 150 + 40 and
    // 118 + 30.
    EXPECT_EQ(x, 150 + 40);
    EXPECT_EQ(y, 118 + 30);

    // After a ticker the old waypoint lies off the stage: the text is centred instead.
    banner->setStyle(static_cast<uint8_t>(BannerStyle::TickerTape));
    banner->rebuild();
    banner->setStyle(static_cast<uint8_t>(BannerStyle::Imploding));
    banner->rebuild();
    first = firstWaypoint(banner->getChildren()[0]);
    ASSERT_NE(first, nullptr);
    first->getWaypoint(x, y);
    // Back at the centred point 150, 118 rather than the ticker's final position.
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 118);
}

TEST(BannerActorTest, TheRecordHasItsGoldenTailAndReadsBack) {
    Owned<BannerActor> banner(new BannerActor("Hi!"));
    banner->setStyle(static_cast<uint8_t>(BannerStyle::Flying));
    banner->setStartTime(300);
    banner->setDuration(4000);
    const std::vector<uint8_t> bytes = writeRecord(banner.get());
    // No children before a rebuild; the banner is object 0.
    Bytes tail;
    // After child count 0 come text "Hi!", style 2 for Flying, start 300, duration 4000 and the
    // default caption-style record.
    tail.u16(0).append(bannerTail("Hi!", 2, 300, 4000)).append(defaultDecoration());
    EXPECT_TRUE(document_test::endsWith(bytes, tail)) << document_test::hex(bytes);

    // The factory must exist while reading so the banner classes can be created.
    BannerFactory factory;
    Owned<BannerActor> read(readFirst<BannerActor>(bytes, kDesignFileId));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getText(), "Hi!");
    EXPECT_EQ(read->getStyle(), 2);
    EXPECT_EQ(read->getStartTime(), 300);
    EXPECT_EQ(read->getDuration(), 4000);
    // Writing the read banner again must give the very same bytes.
    EXPECT_EQ(writeRecord(read.get()), bytes);
}

TEST(BannerActorTest, ABuiltBannerReadsBackWithItsGeneratedActorsAndNoRebuild) {
    Stage stage;
    Owned<FixedBanner> banner(new FixedBanner("ABC"));
    banner->setStyle(static_cast<uint8_t>(BannerStyle::Typewriter));
    banner->rebuild();
    for (const auto &kind : document_test::everyStreamKind()) {
        SCOPED_TRACE(kind.name);
        // Written in each stream kind, the built banner reads back with its four children. The
        // first child is a rectangle, and it has as many scripts as the original's.
        const std::vector<uint8_t> bytes = writeRecord(banner.get(), kind.fileId, kind.version);
        BannerFactory factory;
        ObjInputStream in(new MemoryInputStream(bytes), kind.fileId);
        Owned<BannerActor> read(dynamic_cast<BannerActor *>(in.readObject()));
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->getChildCount(), 4u);
        EXPECT_NE(dynamic_cast<RectangleActor *>(read->getChildren()[0]), nullptr);
        EXPECT_EQ(scriptsOf(read->getChildren()[0]).size(),
                  scriptsOf(banner->getChildren()[0]).size());
        // A player file's positions are absolute; read alone they come back relative.
        if (kind.fileId != kPlayerFileId) {
            EXPECT_EQ(writeRecord(read.get(), kind.fileId, kind.version), bytes);
        }
    }
}

// A player record ends with child count 0 and no banner fields, so the design record is longer by
// more than the size of the banner's own fields.
TEST(BannerActorTest, APlayerFileHoldsOnlyTheGeneratedActors) {
    Owned<BannerActor> banner(new BannerActor("Hi"));
    const std::vector<uint8_t> design = writeRecord(banner.get());
    const std::vector<uint8_t> player = writeRecord(banner.get(), kPlayerFileId);
    Bytes tail;
    tail.u16(0);
    EXPECT_TRUE(document_test::endsWith(player, tail)) << document_test::hex(player);
    EXPECT_EQ(design.size() - player.size() > bannerTail("Hi", 10, 0, 2500).data().size(), true);
}

// A hand-written record of the given version: the composite part without children, then the
// banner's fields.
std::vector<uint8_t> handWritten(uint16_t version, const Bytes &fields) {
    Bytes bytes;
    // Header, banner class record, element part named "b", actor part at 5, 6 sized 70 by 80,
    // child count 0, then the given fields.
    bytes.header(kDesignFileId, version)
        .newRecord(BannerActor::classId)
        .elementPart(version, false, "b")
        .actorPart(version, 5, 6, 70, 80)
        .u16(0)
        .append(fields);
    return bytes.data();
}

// A style this program does not know is kept (rebuild generates nothing for it); a missing
// caption style falls back to the default.
TEST(BannerActorTest, ReadingChecksEveryFieldAndKeepsAnUnknownStyle) {
    struct Row {
        const char *name;
        uint16_t version;
        Bytes fields;
        int style;
        int32_t duration;
        int32_t fontPoints;
    };
    Bytes old;
    // Version 82 stores text, style and one 32-bit value before the decoration, with no duration
    // field; reading gives a duration of 6000.
    old.str("Old").u8(3).u32(100).append(defaultDecoration());
    Bytes unknownStyle = bannerTail("X", 42, 0, 2500);
    unknownStyle.append(defaultDecoration());
    Bytes noDecoration = bannerTail("X", 1, 0, 2500);
    // A null reference stands where the caption-style record would be, so reading falls back to
    // the default 48-point style.
    noDecoration.null();
    const Row rows[] = {
        {"version 82 has no duration", 82, old, 3, 6000, 48},
        {"unknown style, kept as stored", 96, unknownStyle, 42, 2500, 48},
        {"no decoration", 96, noDecoration, 1, 2500, 48},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        BannerFactory factory;
        ObjInputStream in(new MemoryInputStream(handWritten(row.version, row.fields)),
                          kDesignFileId);
        Owned<BannerActor> read(dynamic_cast<BannerActor *>(in.readObject()));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->getStyle(), row.style);
        EXPECT_EQ(read->getDuration(), row.duration);
        ASSERT_NE(read->getTextDecoration(), nullptr);
        EXPECT_EQ(read->getTextDecoration()->font.lfHeight, row.fontPoints);
    }
}

TEST(BannerActorTest, ATruncatedRecordIsRefused) {
    Bytes cut;
    // The text length read from these bytes runs far past the end of the record, so the read must
    // throw.
    cut.u8(0xFF).u32(0x7FFFFFF0); // a text length far past the end
    BannerFactory factory;
    // The tracker is set up before the stream so it can end the objects the failed read made.
    ReadObjectTracker tracker;
    ObjInputStream in(new MemoryInputStream(handWritten(96, cut)), kDesignFileId);
    EXPECT_THROW(in.readObject(), TrovException);
    // As a file's reader does: what the failed read made ends.
    tracker.disposeAll();
}

// A composite holding two banners: the first with its own caption style (object 2 of the
// stream), the second with the record given.
std::vector<uint8_t> twoBanners(const Bytes &secondDecoration, const Bytes &after = Bytes()) {
    Bytes bytes;
    // The composite has two children, and after the second banner's decoration come any trailing
    // bytes.
    bytes.header(kDesignFileId, 96)
        .newRecord(CompositeActor::classId)
        .elementPart(96, false, "pair")
        .actorPart(96, 0, 0, 10, 10)
        .u16(2)
        .newRecord(BannerActor::classId)
        .elementPart(96, false, "first")
        .actorPart(96, 0, 0, 10, 10)
        .u16(0)
        .append(bannerTail("A", 1, 0, 2500))
        .append(defaultDecoration())
        .newRecord(BannerActor::classId)
        .elementPart(96, false, "second")
        .actorPart(96, 0, 0, 10, 10)
        .u16(0)
        .append(bannerTail("B", 1, 0, 2500))
        .append(secondDecoration)
        .append(after);
    return bytes.data();
}

TEST(BannerActorTest, ACaptionStyleThatTwoBannersClaimMakesTheRecordCorrupt) {
    BannerFactory factory;
    Bytes shared;
    // A reference to object 2, the first banner's caption style, so both banners would claim one
    // record.
    shared.ref(2);
    {
        ReadObjectTracker tracker;
        ObjInputStream in(new MemoryInputStream(twoBanners(shared)), kDesignFileId);
        EXPECT_THROW(in.readObject(), TrovException);
        tracker.disposeAll();
    }
    // The check passes banners that each have their own.
    ReadObjectTracker tracker;
    ObjInputStream in(new MemoryInputStream(twoBanners(defaultDecoration())), kDesignFileId);
    Pobject *pair = in.readObject();
    ASSERT_NE(dynamic_cast<CompositeActor *>(pair), nullptr);
    EXPECT_EQ(static_cast<CompositeActor *>(pair)->getChildCount(), 2u);
    tracker.disposeAll();
}

TEST(BannerActorTest, ACaptionStyleNobodyClaimsIsEndedAfterTheRead) {
    BannerFactory factory;
    ReadObjectTracker tracker;
    // The second banner names a bullet instead: it takes the default, and the bullet is a stray;
    // so is a caption style after the composite.
    Bytes bullet;
    // A bullet-decoration record where the second banner's caption style belongs.
    bullet.newRecord(BulletDecoration::classId).u8(0).u32(0).u16(0);
    ObjInputStream in(new MemoryInputStream(twoBanners(bullet, defaultDecoration())),
                      kDesignFileId);
    Owned<CompositeActor> pair(dynamic_cast<CompositeActor *>(in.readObject()));
    ASSERT_NE(pair, nullptr);
    // The caption style written after the composite reads as a separate top-level object that no
    // banner claims.
    Pobject *strayCaption = in.readObject();
    ASSERT_NE(dynamic_cast<TextDecoration *>(strayCaption), nullptr);
    auto *second = dynamic_cast<BannerActor *>(pair->getChildren().at(1));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->getTextDecoration(), nullptr);
    EXPECT_EQ(second->getTextDecoration()->font.lfHeight, 48);
    std::vector<Pobject *> bullets;
    // Exactly one bullet was made during the read; deleteUnclaimedParts must end it and the stray
    // caption, but keep the second banner's own default style.
    for (Pobject *object : tracker.objects()) {
        if (dynamic_cast<BulletDecoration *>(object))
            bullets.push_back(object);
    }
    ASSERT_EQ(bullets.size(), 1u);
    tracker.deleteUnclaimedParts();
    EXPECT_TRUE(tracker.isGone(bullets[0]));
    EXPECT_TRUE(tracker.isGone(strayCaption));
    EXPECT_FALSE(tracker.isGone(second->getTextDecoration()));
}

} // namespace
