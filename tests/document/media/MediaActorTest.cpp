/*
 * Tests the media actor in its two kinds: an image cycler that shows numbered frame files, and an
 * audio actor that plays one file. It covers their record bytes, how older versions are read, the
 * rejection of bad counts and names, frame stepping over time, reset, accepted scripts,
 * descriptions and dependency lines. makeCycler sets the initial state and then calls
 * resetPlayState, so the play state, frame and frame time start from it. Older streams are
 * assembled from mediaStart plus the media fields. Timing is driven by advanceTo with explicit
 * millisecond times, so no clock is involved.
 */
#include "../elements/ElementTestSupport.h"

#include "document/files/ModelClassFactory.h"
#include "document/media/MediaActor.h"
#include "document/production/ReadObjectTracker.h"
#include "document/scripts/DependencyLister.h"
#include "trov/TrovException.h"

#include <gtest/gtest.h>

using namespace elementtest;

namespace {

// The cycler gets prefix pics\spin, extension gif, scale flag false and audio false. The reset
// copies the initial state into the play state that advanceTo works from.
Owned<MediaActor> makeCycler(int32_t frames, int32_t durationMs, int8_t initialState) {
    Owned<MediaActor> cycler(
        new MediaActor("pics\\spin", "gif", frames, durationMs, false, 0, 0, 10, 10, false));
    cycler->setInitialState(initialState);
    cycler->resetPlayState();
    return cycler;
}

// An audio actor passes an empty extension with zero frame count and duration; the last
// constructor argument true makes it audio.
Owned<MediaActor> makeAudio(const std::string &name) {
    return Owned<MediaActor>(new MediaActor(name, "", 0, 0, false, 0, 0, 10, 10, true));
}

// A stream up to the end of the actor part of the version.
Bytes mediaStart(uint16_t version) {
    Bytes bytes;
    bytes.header(kDesignFileId, version).newRecord(MediaActor::classId);
    bytes.elementPart(version, false, "");
    // Actor part carrying the values 1, 2, 3 and 4.
    bytes.actorPart(version, 1, 2, 3, 4);
    return bytes;
}

Owned<MediaActor> readMedia(const Bytes &stream) {
    return Owned<MediaActor>(readFirst<MediaActor>(stream.data(), kDesignFileId));
}

} // namespace

// A cycler record holds, after the element and actor fields: kind byte 0, the prefix, frame count
// 4, the extension, scale byte 1, frame duration 100 and state 1 for loop. An audio record holds
// only kind byte 1, its file name and state 2, the single-play state it starts in.
TEST(MediaActorTest, CyclerAndAudioRecordGoldenBytes) {
    Owned<MediaActor> cycler(
        new MediaActor("pics\\spin", "gif", 4, 100, true, 5, 6, 70, 80, false));
    cycler->setInitialState(MediaActor::kLoop);
    Bytes expected;
    expected.header(kDesignFileId, 96).newRecord(1108).append(elementFields("untitled"));
    expected.append(actorFields(5, 6, 70, 80)).u8(0).str("pics\\spin").u32(4).str("gif").u8(1);
    expected.u32(100).u8(1);
    cycler->setName("untitled");
    EXPECT_EQ(writeRecord(cycler.get()), expected.data());

    Owned<MediaActor> audio = makeAudio("audio/beep.wav");
    audio->setName("untitled");
    // Gives the audio actor the same rectangle as the cycler, so both expected records share the
    // same actor fields.
    audio->setPosition(5, 6, Actor::kSetQuietly);
    audio->setSize(70, 80, Actor::kSetQuietly);
    Bytes audioExpected;
    audioExpected.header(kDesignFileId, 96).newRecord(1108).append(elementFields("untitled"));
    audioExpected.append(actorFields(5, 6, 70, 80)).u8(1).str("audio/beep.wav").u8(2);
    EXPECT_EQ(writeRecord(audio.get()), audioExpected.data());
}

// Both kinds must survive every stream kind the support lists. The cycler keeps its stop state and
// scale flag; the audio actor reads back single play, the state makeAudio's actor starts in.
TEST(MediaActorTest, EveryStreamKindReadsBackBothKinds) {
    ScopedModelObjectFactory guard(&ModelClassFactory::create);
    Owned<MediaActor> cycler(new MediaActor("spin", "jpg", 7, 250, true, 0, 0, 10, 10, false));
    cycler->setInitialState(MediaActor::kStop);
    Owned<MediaActor> audio = makeAudio("tune.wav");
    for (const document_test::StreamKind &row : document_test::everyStreamKind()) {
        SCOPED_TRACE(row.name);
        Owned<MediaActor> readCycler(
            readFirst<MediaActor>(writeRecord(cycler.get(), row.fileId, row.version), row.fileId));
        ASSERT_NE(readCycler, nullptr);
        EXPECT_FALSE(readCycler->isAudio());
        EXPECT_EQ(readCycler->getMediaName(), "spin");
        EXPECT_EQ(readCycler->getExtension(), "jpg");
        EXPECT_EQ(readCycler->getFrameCount(), 7);
        EXPECT_EQ(readCycler->getFrameDuration(), 250);
        EXPECT_TRUE(readCycler->isScaledToFit());
        EXPECT_EQ(readCycler->getInitialState(), MediaActor::kStop);

        Owned<MediaActor> readAudio(
            readFirst<MediaActor>(writeRecord(audio.get(), row.fileId, row.version), row.fileId));
        ASSERT_NE(readAudio, nullptr);
        EXPECT_TRUE(readAudio->isAudio());
        EXPECT_EQ(readAudio->getMediaName(), "tune.wav");
        EXPECT_EQ(readAudio->getInitialState(), MediaActor::kSinglePlay);
    }
}

// Before version 50 there is neither a kind byte nor a stored state, so the actor reads as a
// looping cycler. Up to version 85, an audio actor's stored loop becomes single play, stop stays
// stop, and an unknown value such as 7 also becomes single play. From version 86, audio keeps
// loop. A cycler keeps whatever it stored.
TEST(MediaActorTest, OlderRecordsReadByVersionGates) {
    ScopedModelObjectFactory guard(&ModelClassFactory::create);
    const struct {
        const char *name;
        uint16_t version;
        bool audio;
        int8_t storedState;
        int8_t expectedState;
    } rows[] = {
        {"v49 cycler has no flag and loops", 49, false, -1, MediaActor::kLoop},
        {"v50 cycler keeps its state", 50, false, MediaActor::kSinglePlay, MediaActor::kSinglePlay},
        {"v85 cycler loop stays", 85, false, MediaActor::kLoop, MediaActor::kLoop},
        {"v85 audio loop plays once", 85, true, MediaActor::kLoop, MediaActor::kSinglePlay},
        {"v85 audio stop stays", 85, true, MediaActor::kStop, MediaActor::kStop},
        {"v50 audio odd state plays once", 50, true, 7, MediaActor::kSinglePlay},
        {"v86 audio loop stays", 86, true, MediaActor::kLoop, MediaActor::kLoop},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Bytes stream = mediaStart(row.version);
        // The kind and state bytes exist only from version 50, so the v49 row's -1 is never
        // written.
        if (row.version >= 50)
            stream.u8(row.audio ? 1 : 0);
        stream.str(row.audio ? "sound.au" : "pic");
        // Only a cycler carries frame count 3, the extension, scale byte 1 and frame duration 120
        // after its name.
        if (!row.audio)
            stream.u32(3).str("gif").u8(1).u32(120);
        if (row.version >= 50)
            stream.u8(static_cast<uint8_t>(row.storedState));
        Owned<MediaActor> media = readMedia(stream);
        ASSERT_NE(media, nullptr);
        EXPECT_EQ(media->isAudio(), row.audio);
        EXPECT_EQ(media->getInitialState(), row.expectedState);
        // Reading leaves the frame and the frame time at zero for every version.
        EXPECT_EQ(media->getCurrentFrame(), 0);
        EXPECT_EQ(media->getLastFrameTime(), 0);
        if (!row.audio) {
            EXPECT_EQ(media->getFrameCount(), 3);
            EXPECT_EQ(media->getFrameDuration(), 120);
            EXPECT_TRUE(media->isScaledToFit());
        }
        // Audio has no extension field, so its extension reads back empty.
        EXPECT_EQ(media->getExtension(), row.audio ? "" : "gif");
    }
}

// Each tail follows valid element and actor parts at the current version, and each must make
// readObject throw. The tails are: a frame count of 0xFFFFFFFF, which is -1 as a signed 32-bit
// value; a count of 0x7FFFFFFF; an audio name declaring 0x10000000 bytes; and an extension
// declaring 0x70 bytes, each followed by only one byte.
TEST(MediaActorTest, ReadRejectsBadFrameCountsAndNames) {
    ScopedModelObjectFactory guard(&ModelClassFactory::create);
    const struct {
        const char *name;
        Bytes tail;
    } rows[] = {
        {"negative count", Bytes().u8(0).str("p").u32(0xFFFFFFFF).str("gif").u8(0).u32(1).u8(1)},
        {"huge count", Bytes().u8(0).str("p").u32(0x7FFFFFFF).str("gif").u8(0).u32(1).u8(1)},
        {"name beyond the data", Bytes().u8(1).u8(0xFF).u32(0x10000000).u8('a')},
        {"extension beyond the data", Bytes().u8(0).str("p").u32(2).u8(0x70).u8('g')},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Bytes stream = mediaStart(kDesignFileVersion);
        stream.append(row.tail);
        ReadObjectTracker tracker;
        ObjInputStream in(new MemoryInputStream(stream.data()), kDesignFileId);
        EXPECT_THROW(in.readObject(), TrovException);
        // Frees what the tracker recorded for this row before the next row builds its own tracker.
        tracker.disposeAll();
    }
}

// advanceTo moves at most one frame per call, and only once the frame duration has passed since
// the last change. With 4 frames of 100 ms and calls every 50 ms, the frame moves on every second
// call and wraps from 3 to 0; calls 250 ms apart still move one frame each. Single play steps 1,
// 2, 3, then returns to 0 and sets the state to stop. A stopped cycler never moves.
TEST(MediaActorTest, CyclerStepsAtMostOneFramePerCall) {
    const struct {
        const char *name;
        int8_t state;
        std::vector<int32_t> times;
        std::vector<int32_t> frames;
        int8_t finalState;
    } rows[] = {
        {"loop, 50 ms ticks",
         MediaActor::kLoop,
         {0, 50, 100, 150, 200, 250, 300, 350, 400},
         {0, 0, 1, 1, 2, 2, 3, 3, 0},
         MediaActor::kLoop},
        {"loop, sparse calls", MediaActor::kLoop, {0, 250, 500}, {0, 1, 2}, MediaActor::kLoop},
        {"single play ends stopped",
         MediaActor::kSinglePlay,
         {100, 200, 300, 400, 500, 600},
         {1, 2, 3, 0, 0, 0},
         MediaActor::kStop},
        {"stopped stays", MediaActor::kStop, {0, 100, 200, 300}, {0, 0, 0, 0}, MediaActor::kStop},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        Owned<MediaActor> cycler = makeCycler(4, 100, row.state);
        std::vector<int32_t> frames;
        for (int32_t t : row.times) {
            cycler->advanceTo(t);
            frames.push_back(cycler->getCurrentFrame());
        }
        EXPECT_EQ(frames, row.frames);
        EXPECT_EQ(cycler->getPlayState(), row.finalState);
    }
}

// The frame time becomes the time of the call that changed the frame, 170 rather than the due 100.
// The next change therefore needs 100 ms from 170: at 260 it is too early, and at 270 the frame
// steps to 2.
TEST(MediaActorTest, FrameTimeIsTheCallsTimeNotTheDueTime) {
    Owned<MediaActor> cycler = makeCycler(10, 100, MediaActor::kLoop);
    cycler->advanceTo(170);
    EXPECT_EQ(cycler->getLastFrameTime(), 170);
    cycler->advanceTo(260);
    EXPECT_EQ(cycler->getCurrentFrame(), 1) << "only 90 ms since the last change";
    cycler->advanceTo(270);
    EXPECT_EQ(cycler->getCurrentFrame(), 2);
}

// setFrame stores any value unchecked. The next advanceTo, here only 10 ms after the reset, brings
// a frame above the range, equal to the count, or negative back to 0.
TEST(MediaActorTest, FrameSetOutsideTheSequenceWrapsAtTheNextStep) {
    for (int32_t frame : {9, 4, -3}) {
        SCOPED_TRACE(frame);
        Owned<MediaActor> cycler = makeCycler(4, 100, MediaActor::kLoop);
        cycler->setFrame(frame);
        EXPECT_EQ(cycler->getCurrentFrame(), frame) << "a go-to-frame action is unchecked";
        cycler->advanceTo(10);
        EXPECT_EQ(cycler->getCurrentFrame(), 0);
    }
}

// A step that lands past the last frame goes to frame 0, and one that lands before frame 0 goes to
// the last frame, however far it overshoots. In a 4-frame cycle, starting from 2, +100 gives 0 and
// -100 gives 3, while 1 + 2 = 3 stays 3. With no frames the result stays 0. The result is both
// returned and stored.
TEST(MediaActorTest, StepFrameWrapsToTheOtherEnd) {
    const struct {
        int32_t count, from, delta, expected;
    } rows[] = {{4, 0, -1, 3},   {4, 3, 2, 0},  {4, 1, 2, 3}, {4, 2, 100, 0},
                {4, 2, -100, 3}, {0, 0, -1, 0}, {0, 0, 1, 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(::testing::Message() << row.count << " " << row.from << " " << row.delta);
        Owned<MediaActor> cycler = makeCycler(row.count, 100, MediaActor::kStop);
        cycler->setFrame(row.from);
        EXPECT_EQ(cycler->stepFrame(row.delta), row.expected);
        EXPECT_EQ(cycler->getCurrentFrame(), row.expected);
    }
}

// After the call at 100 ms the single-play frame is 1, so frameFileName joins the current name,
// the frame number and a dot with the extension into other1.gif. resetPlayState then restores the
// designed name, the initial state, frame 0 and frame time 0.
TEST(MediaActorTest, ResetRestoresNameStateFrameAndTime) {
    Owned<MediaActor> cycler = makeCycler(4, 100, MediaActor::kSinglePlay);
    cycler->advanceTo(100);
    cycler->setCurrentMediaName("other");
    cycler->setPlayState(MediaActor::kLoop);
    EXPECT_EQ(cycler->frameFileName(cycler->getCurrentFrame()), "other1.gif");
    cycler->resetPlayState();
    EXPECT_EQ(cycler->getCurrentMediaName(), "pics\\spin");
    EXPECT_EQ(cycler->getPlayState(), MediaActor::kSinglePlay);
    EXPECT_EQ(cycler->getCurrentFrame(), 0);
    EXPECT_EQ(cycler->getLastFrameTime(), 0);
    EXPECT_EQ(cycler->frameFileName(2), "pics\\spin2.gif");
}

// advanceTo leaves an audio actor's frame at 0 and its play state untouched, even in loop and 1000
// ms later.
TEST(MediaActorTest, AudioNeverStepsFrames) {
    Owned<MediaActor> audio = makeAudio("tune.wav");
    audio->setPlayState(MediaActor::kLoop);
    audio->advanceTo(0);
    audio->advanceTo(1000);
    EXPECT_EQ(audio->getCurrentFrame(), 0);
    EXPECT_EQ(audio->getPlayState(), MediaActor::kLoop);
}

// The cycler and the audio actor accept disjoint sets of the table's kinds. A kind accepted as a
// non-continuous script can be refused as a continuous one, as 61 is for audio.
TEST(MediaActorTest, AcceptedScriptsDependOnTheKind) {
    Owned<MediaActor> cycler = makeCycler(4, 100, MediaActor::kLoop);
    Owned<MediaActor> audio = makeAudio("tune.wav");
    const struct {
        bool continuous;
        int kind;
        bool cyclerTakes, audioTakes;
    } rows[] = {
        {true, 1, true, false},    {true, 3, true, false},    {true, 9, true, false},
        {false, 110, true, false}, {false, 111, true, false}, {false, 1, true, false},
        {false, 41, false, false}, {false, 50, false, false}, {false, 51, true, false},
        {false, 54, true, false},  {false, 55, false, false}, {false, 61, false, true},
        {false, 62, false, false}, {false, 63, false, true},  {true, 61, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(::testing::Message() << row.continuous << " " << row.kind);
        EXPECT_EQ(cycler->acceptsScript(row.continuous, row.kind), row.cyclerTakes);
        EXPECT_EQ(audio->acceptsScript(row.continuous, row.kind), row.audioTakes);
    }
}

// The cycler's description shows the current media name set during play, not the designed prefix.
// The audio actor read back is reset first, so its current name holds the designed one before the
// description is taken.
TEST(MediaActorTest, DescriptionsUseThePlayTimeName) {
    Owned<MediaActor> cycler = makeCycler(4, 100, MediaActor::kLoop);
    cycler->setName("spin");
    cycler->setCurrentMediaName("pics\\wheel");
    EXPECT_EQ(cycler->getDescription(),
              "Image Cycler  'spin' x: 0 y: 0 w: 10 h: 10 prefix: pics\\wheel ext: gif");

    ScopedModelObjectFactory guard(&ModelClassFactory::create);
    Owned<MediaActor> audio = makeAudio("sound.au");
    Owned<MediaActor> read(readFirst<MediaActor>(writeRecord(audio.get()), kDesignFileId));
    ASSERT_NE(read, nullptr);
    read->resetPlayState();
    EXPECT_EQ(read->getDescription(), "Audio sound.au.");
}

// Only states 0 to 2 have names; any other value, negative included, gives unknown state.
TEST(MediaActorTest, PlayStateNames) {
    EXPECT_EQ(playStateName(0), "stop");
    EXPECT_EQ(playStateName(1), "loop");
    EXPECT_EQ(playStateName(2), "single play");
    EXPECT_EQ(playStateName(3), "unknown state");
    EXPECT_EQ(playStateName(-1), "unknown state");
}

// Dependency lines list designed names under an indented layer line. A cycler expands to one file
// per frame, each followed by a space, so the zero-frame cycler leaves nothing after its colon.
// Audio lists its single name, and the current name set during play is not used.
TEST(MediaActorTest, DependencyListerListsDesignedFilesUnderTheirLayer) {
    Layer layer;
    layer.setName("Front");
    auto *cycler = new MediaActor("pic", "gif", 3, 100, false, 0, 0, 10, 10, false);
    cycler->setCurrentMediaName("ignored");
    layer.appendChild(cycler);
    layer.appendChild(new MediaActor("audio\\beep.wav", "", 0, 0, false, 0, 0, 10, 10, true));
    layer.appendChild(new MediaActor("none", "gif", 0, 100, false, 0, 0, 10, 10, false));
    DependencyLister lister;
    layer.accept(lister);
    const std::vector<std::string> expected = {
        "    Layer: Front",
        "        Image Cycler: pic0.gif pic1.gif pic2.gif ",
        "        Audio: audio\\beep.wav",
        "        Image Cycler: ",
    };
    EXPECT_EQ(lister.getLines(), expected);
}
