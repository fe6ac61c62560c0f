/*
 * Tests the image actor's record format, how it reads older stream versions, its play-time file
 * name and change flag, and the scripts, properties, names and dependency lines it reports.
 * Streams are built byte by byte with the Bytes builder and read back through readFirst, with the
 * model class factory installed for the test's scope. Written records are compared with expected
 * bytes assembled field by field. The imageStart helper lays down everything before the image's
 * own fields, so each reading test appends only the file name, the scale flag and, from some
 * version on, the fade style.
 */
#include "../elements/ElementTestSupport.h"

#include "document/files/ModelClassFactory.h"
#include "document/media/ImageActor.h"
#include "document/production/ReadObjectTracker.h"
#include "document/scripts/DependencyLister.h"
#include "model/property/AbstractProperty.h"
#include "trov/TrovException.h"
#include "util/HvVector.h"

#include <gtest/gtest.h>

using namespace elementtest;

namespace {

// Hands the first object read from the stream to an Owned, so each test releases it on exit; the
// file id defaults to the design file's.
Owned<ImageActor> readImage(const Bytes &stream, int32_t fileId = kDesignFileId) {
    return Owned<ImageActor>(readFirst<ImageActor>(stream.data(), fileId));
}

// A stream up to the end of the actor part of the version, with the given initial intensity.
Bytes imageStart(uint16_t version, int16_t intensity) {
    Bytes bytes;
    bytes.header(kDesignFileId, version).newRecord(ImageActor::classId);
    // Element part as the given version lays it out, with the helper's false flag and an empty
    // name.
    bytes.elementPart(version, false, "");
    // Versions 84 and later carry one more byte before the intensity; an older stream must omit it
    // or every later field would be read one byte off.
    if (version >= 84)
        bytes.u8(1);
    // The intensity goes in as its raw 16-bit pattern, so a negative value comes back unchanged;
    // four 16-bit values 1 to 4 and two zero bytes follow.
    bytes.u16(static_cast<uint16_t>(intensity)).u16(1).u16(2).u16(3).u16(4).u8(0).u8(0);
    // Version 80 and later add a further 16-bit field, written here as zero.
    if (version >= 80)
        bytes.u16(0);
    return bytes;
}

} // namespace

// The record is written at version 96 under class id 1107. After the element and actor fields come
// the file name exactly as given, backslash kept, then 1 for scale-to-fit and 4 for the circular
// fade style.
TEST(ImageActorTest, RecordGoldenBytes) {
    Owned<ImageActor> image(new ImageActor("images\\logo.gif", true, 5, 6, 70, 80));
    image->setName("logo");
    image->setFadeStyle(ImageActor::kFadeCircular);
    Bytes expected;
    expected.header(kDesignFileId, 96).newRecord(1107).append(elementFields("logo"));
    expected.append(actorFields(5, 6, 70, 80)).str("images\\logo.gif").u8(1).u8(4);
    EXPECT_EQ(writeRecord(image.get()), expected.data());
}

// Every stream kind of the test support must end the record with the same three fields and read
// them back. A freshly read image has its change flag set and an empty current name until a reset
// fills it in.
TEST(ImageActorTest, EveryStreamKindCarriesTheSameFields) {
    ScopedModelObjectFactory guard(&ModelClassFactory::create);
    Owned<ImageActor> image(new ImageActor("pics/a.jpg", false, 0, 0, 10, 10));
    image->setFadeStyle(ImageActor::kFadeHorizontalBlinds);
    // File name, scale flag 0 and fade style 5 (horizontal blinds): the last bytes of each kind's
    // record.
    const Bytes tail = Bytes().str("pics/a.jpg").u8(0).u8(5);
    for (const document_test::StreamKind &row : document_test::everyStreamKind()) {
        SCOPED_TRACE(row.name);
        const std::vector<uint8_t> stream = writeRecord(image.get(), row.fileId, row.version);
        EXPECT_TRUE(document_test::endsWith(stream, tail));
        Owned<ImageActor> read(readFirst<ImageActor>(stream, row.fileId));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->getFileName(), "pics/a.jpg");
        EXPECT_FALSE(read->isScaledToFit());
        EXPECT_EQ(read->getFadeStyle(), 5);
        EXPECT_TRUE(read->isImageChanged());
        EXPECT_EQ(read->getCurrentFileName(), "") << "filled by the next reset";
    }
}

// Streams older than version 57 store no fade style, so the reader derives one from the initial
// intensity. At versions 56 and 50, intensities 5000 and 1 give style 1 while 10000 and 0 give 0.
// From version 57 on, the stored byte 3 wins whatever the intensity.
TEST(ImageActorTest, FadeStyleIsDerivedFromTheIntensityBeforeItWasStored) {
    ScopedModelObjectFactory guard(&ModelClassFactory::create);
    const struct {
        uint16_t version;
        int16_t intensity;
        bool storesFade;
        int expected;
    } rows[] = {
        {56, 5000, false, 1}, {56, 10000, false, 0}, {56, 0, false, 0}, {50, 1, false, 1},
        {57, 5000, true, 3},  {57, 10000, true, 3},  {96, 0, true, 3},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "version " << row.version << " intensity " << row.intensity);
        Bytes stream = imageStart(row.version, row.intensity);
        // File name and scale flag 1; the fade byte is appended only for versions that store it,
        // so an old stream ends right after the scale flag.
        stream.str("a.gif").u8(1);
        if (row.storesFade)
            stream.u8(3);
        Owned<ImageActor> image = readImage(stream);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getFadeStyle(), row.expected);
        EXPECT_EQ(image->getFileName(), "a.gif");
        EXPECT_TRUE(image->isScaledToFit());
        // The intensity itself is kept as read, whichever way the fade style was chosen.
        EXPECT_EQ(image->getInitialIntensity(), row.intensity);
    }
}

// The 0xFF byte and the 32-bit value after it declare a file name of 0x7FFFFFFF bytes, but only
// one byte follows; the read must throw TrovException rather than run past the data.
TEST(ImageActorTest, ReadRejectsAFileNameLongerThanTheData) {
    ScopedModelObjectFactory guard(&ModelClassFactory::create);
    Bytes stream = imageStart(kDesignFileVersion, 10000);
    stream.u8(0xFF).u32(0x7FFFFFFF).u8('a');
    ReadObjectTracker tracker;
    ObjInputStream in(new MemoryInputStream(stream.data()), kDesignFileId);
    EXPECT_THROW(in.readObject(), TrovException);
    // disposeAll runs after the throw, releasing what the tracker recorded during the failed read.
    tracker.disposeAll();
}

// The description uses the designed file name, not the current one set during play, and shows [no
// file] for an empty name; note the two spaces after Image.
TEST(ImageActorTest, DescriptionNamesTheDesignedFileOrItsAbsence) {
    Owned<ImageActor> image(new ImageActor("", false, 1, 2, 3, 4));
    image->setName("pic");
    EXPECT_EQ(image->getDescription(), "Image  'pic' x: 1 y: 2 w: 3 h: 4 file: [no file]");
    image->setFileName("images/a.gif");
    image->setCurrentFileName("images/b.gif");
    EXPECT_EQ(image->getDescription(), "Image  'pic' x: 1 y: 2 w: 3 h: 4 file: images/a.gif");
}

// A new image reports changed with an empty current name. resetPlayState copies the designed name
// into the current one and marks the image changed, even when it only restores a name, so a view
// reloads after every reset.
TEST(ImageActorTest, ResetShowsTheDesignedImageAgainAndMarksItChanged) {
    Owned<ImageActor> image(new ImageActor("a.gif", false, 0, 0, 10, 10));
    EXPECT_EQ(image->getCurrentFileName(), "");
    EXPECT_TRUE(image->isImageChanged());
    image->resetPlayState();
    EXPECT_EQ(image->getCurrentFileName(), "a.gif");
    // Clearing the flag here means the next check sees only what setCurrentFileName sets.
    image->clearImageChanged();

    image->setCurrentFileName("b.gif"); // a set-image action
    EXPECT_EQ(image->getCurrentFileName(), "b.gif");
    EXPECT_EQ(image->getFileName(), "a.gif");
    EXPECT_TRUE(image->isImageChanged()) << "a view must load the new file";
    image->clearImageChanged();

    image->resetPlayState();
    EXPECT_EQ(image->getCurrentFileName(), "a.gif");
    EXPECT_TRUE(image->isImageChanged());
}

// acceptsScript answers from both the continuous flag and the kind number; the table pins the
// exact kinds accepted in each mode, so changing either list means updating these rows.
TEST(ImageActorTest, AcceptsTheSetImageActionAndTheActorsKinds) {
    Owned<ImageActor> image(new ImageActor("a.gif", false, 0, 0, 10, 10));
    const struct {
        bool continuous;
        int kind;
        bool accepted;
    } rows[] = {{false, 41, true},  {false, 42, false}, {false, 51, false}, {false, 61, false},
                {false, 110, true}, {false, 1, true},   {true, 1, true},    {true, 3, true},
                {true, 9, true},    {true, 2, false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(::testing::Message() << row.continuous << " " << row.kind);
        EXPECT_EQ(image->acceptsScript(row.continuous, row.kind), row.accepted);
    }
}

// An image adds no properties of its own to those a plain Actor offers, and clone returns null.
TEST(ImageActorTest, OffersOnlyTheActorsPropertiesAndNoClone) {
    Owned<ImageActor> image(new ImageActor("a.gif", false, 0, 0, 10, 10));
    Owned<Actor> plain(new Actor(0, 0, 10, 10));
    HvVector<AbstractProperty *> mine(true);
    HvVector<AbstractProperty *> actors(true);
    image->getProperties(&mine, 0);
    plain->getProperties(&actors, 0);
    EXPECT_EQ(mine.size(), actors.size());
    EXPECT_EQ(image->clone(), nullptr);
}

// Fade style names cover indices 0 to 5. Any other value, such as 6 or -1, gives an empty string
// instead of failing, since a corrupt file can store any byte there.
TEST(ImageActorTest, FadeStyleNamesAreThoseThePropertiesOffer) {
    EXPECT_STREQ(ImageActor::fadeStyleName(0), "Full intensity or invisible (saves memory)");
    EXPECT_STREQ(ImageActor::fadeStyleName(5), "Horizontal blinds fade");
    EXPECT_STREQ(ImageActor::fadeStyleName(6), "") << "a value from a corrupt file";
    EXPECT_STREQ(ImageActor::fadeStyleName(-1), "");
    EXPECT_STREQ(ImageActor::scaleModeName(true), "Scale image to fit actor size");
    EXPECT_STREQ(ImageActor::scaleModeName(false), "Maintain actual image size");
}

// Only the designed file name is listed, indented eight spaces with its backslash kept; the
// current name set during play is ignored.
TEST(ImageActorTest, DependencyListerListsTheDesignedFile) {
    Owned<ImageActor> image(new ImageActor("images\\logo.gif", false, 0, 0, 10, 10));
    image->setCurrentFileName("other.gif");
    DependencyLister lister;
    image->accept(lister);
    EXPECT_EQ(lister.getLines(), std::vector<std::string>{"        Image: images\\logo.gif"});
}
