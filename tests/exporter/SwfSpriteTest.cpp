/*
 * Tests how SwfSprite builds a DefineSprite timeline. add turns each tag into bytes at once, close
 * appends a closing sequence, and write emits the sprite tag, which listOf reads back as one
 * letter per inner tag. In deferred mode (constructor argument true), a ShowFrame that follows
 * another ShowFrame, or comes before any tag, is held back and counted by pendingShowFrames. The
 * next other tag writes the held frames ahead of itself. Immediate mode appends every ShowFrame as
 * it comes.
 */
#include "exporter/swf/SwfSprite.h"
#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfCharacterIds.h"
#include "exporter/swf/SwfDoAction.h"
#include "exporter/swf/SwfException.h"
#include "exporter/swf/SwfFrameLabel.h"
#include "exporter/swf/SwfPlaceObject2.h"
#include "exporter/swf/SwfShowFrame.h"

#include "SwfReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sequences are written one letter per step: S a ShowFrame, P another tag (a placement), C a
// close. The resulting list uses S for ShowFrame, P for the placement and A for the DoAction
// [PrevFrame] that close adds.
void run(SwfSprite &sprite, const std::string &steps) {
    // Any letter other than S or P closes the sprite.
    for (char step : steps) {
        if (step == 'S')
            sprite.add(std::make_unique<SwfShowFrame>());
        else if (step == 'P')
            sprite.add(SwfPlaceObject2::modify(1));
        else
            sprite.close();
    }
}

std::string listOf(const SwfSprite &sprite) {
    SwfBitWriter out;
    sprite.write(out);
    std::string letters;
    // The list reflects the written bytes rather than the sprite's internal state, so held
    // ShowFrames are absent from it.
    for (const swfread::Tag &tag : swfread::readSingleTag(out.bytes()).spriteTags) {
        switch (tag.code) {
        case 1:
            letters += 'S';
            break;
        case 26:
            letters += 'P';
            break;
        // A DoAction counts as A only when it holds exactly one action, a PrevFrame.
        case 12: {
            const std::vector<swfread::Action> records = swfread::decodeDoAction(tag);
            bool prevFrameOnly = records.size() == 1 && records[0].code == 0x05; // PrevFrame
            letters += prevFrameOnly ? 'A' : '?';
            break;
        }
        default:
            letters += '?';
        }
    }
    return letters;
}

struct SequenceCase {
    const char *steps;
    const char *list;
    int pending;
};

TEST(SwfSprite, DeferredModeHoldsRepeatedShowFramesUntilAnotherTagComes) {
    SwfCharacterIds::reset();
    // Close drops held frames and then adds ShowFrame, DoAction, ShowFrame: PSSSC gives the same
    // list as PSC. After close the last tag is a ShowFrame, so a following S is held, as in PSCS,
    // and PSCC adds the closing triple twice.
    const SequenceCase cases[] = {
        {"", "", 0},
        {"PS", "PS", 0},
        {"PSS", "PS", 1},
        {"PSSS", "PS", 2},
        {"PSSP", "PSSP", 0},
        {"PSSSP", "PSSSP", 0},
        {"S", "", 1},
        {"SP", "SP", 0},
        {"SSPS", "SSPS", 0},
        {"PSPS", "PSPS", 0},
        {"C", "SAS", 0},
        {"PSC", "PSSAS", 0},
        {"PSSSC", "PSSAS", 0},
        {"PSCS", "PSSAS", 1},
        {"PSCPS", "PSSASPS", 0},
        {"PSCSSP", "PSSASSSP", 0},
        {"PSCC", "PSSASSAS", 0},
    };
    for (const SequenceCase &c : cases) {
        SCOPED_TRACE(c.steps);
        SwfSprite sprite(true);
        run(sprite, c.steps);
        EXPECT_EQ(listOf(sprite), c.list);
        EXPECT_EQ(sprite.pendingShowFrames(), c.pending);
    }
}

TEST(SwfSprite, ImmediateModeAppendsEveryShowFrame) {
    SwfCharacterIds::reset();
    const SequenceCase cases[] = {
        {"S", "S", 0},
        {"PSSS", "PSSS", 0},
        {"PSSC", "PSSSAS", 0},
    };
    for (const SequenceCase &c : cases) {
        SCOPED_TRACE(c.steps);
        // Immediate mode holds nothing, so pendingShowFrames stays 0 and close appends its triple
        // after every frame already written.
        SwfSprite sprite(false);
        run(sprite, c.steps);
        EXPECT_EQ(listOf(sprite), c.list);
        EXPECT_EQ(sprite.pendingShowFrames(), c.pending);
    }
}

TEST(SwfSprite, DefineSpriteHoldsIdFrameCountTagsAndEndButNoPendingFrames) {
    SwfCharacterIds::reset();
    SwfSprite sprite(true);
    sprite.add(std::make_unique<SwfFrameLabel>("e0_a1"));
    run(sprite, "SSS"); // one appended, two pending
    // frameCount counts only written ShowFrames, so the two held ones are left out and the tag
    // states one frame.
    EXPECT_EQ(sprite.frameCount(), 1);

    SwfBitWriter out;
    sprite.write(out);
    swfread::Tag tag = swfread::readSingleTag(out.bytes());
    EXPECT_EQ(tag.code, 39);
    EXPECT_EQ(tag.spriteId, 1);
    EXPECT_EQ(tag.spriteFrameCount, 1);
    ASSERT_EQ(tag.spriteTags.size(), 2u);
    EXPECT_EQ(swfread::decodeFrameLabel(tag.spriteTags[0]), "e0_a1");
    EXPECT_EQ(tag.spriteTags[1].code, 1);
}

// Tags become bytes when added: one that cannot be written is refused there and changes nothing.
TEST(SwfSprite, AddedTagsAreWrittenAtOnceAndARefusedOneChangesNothing) {
    SwfCharacterIds::reset();
    SwfSprite sprite(true);
    run(sprite, "PSS");
    const size_t before = sprite.timeline().size();
    // This PlaceObject2 is refused while its bytes are produced inside add, and both the timeline
    // size and the pending count stay as they were.
    EXPECT_THROW(sprite.add(std::make_unique<SwfPlaceObject2>(1, false)), SwfException);
    EXPECT_EQ(sprite.timeline().size(), before);
    EXPECT_EQ(sprite.pendingShowFrames(), 1);
    EXPECT_EQ(listOf(sprite), "PS");

    // The pending ShowFrame comes before the next tag that is written.
    sprite.add(std::make_unique<SwfFrameLabel>("first"));
    run(sprite, "S");
    SwfBitWriter out;
    sprite.write(out);
    swfread::Tag tag = swfread::readSingleTag(out.bytes());
    // Five tags: P, S, the held S written before the label, the label, and the last S, which
    // follows a non-ShowFrame tag and so is written at once; three ShowFrames make three frames.
    ASSERT_EQ(tag.spriteTags.size(), 5u);
    EXPECT_EQ(swfread::decodeFrameLabel(tag.spriteTags[3]), "first");
    EXPECT_EQ(tag.spriteFrameCount, 3);
}

TEST(SwfSprite, CloseLeavesTheSpriteOnItsLastFrameWithAChange) {
    SwfCharacterIds::reset();
    SwfSprite sprite(true);
    run(sprite, "PSSC");
    SwfBitWriter out;
    sprite.write(out);
    swfread::Tag tag = swfread::readSingleTag(out.bytes());
    // The frames are P S, then S, then A S, so the PrevFrame action sits on the third and last
    // frame.
    EXPECT_EQ(tag.spriteFrameCount, 3);
    ASSERT_EQ(tag.spriteTags.size(), 5u);
    std::vector<swfread::Action> actions = swfread::decodeDoAction(tag.spriteTags[3]);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].code, 0x05);
}

} // namespace
