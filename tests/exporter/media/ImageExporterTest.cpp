// Image actors exported from saved designs: JPEG files embedded as they are, GIF images as
// palette bitmaps, and every unusable file reported and drawn as a half-transparent red
// rectangle of the actor's size. An image cycler is no image the movie shows: a warning and a red
// outline.

#include "driver/DriverTestSupport.h"
#include "media/MediaTestFiles.h"
#include "tests/TestNames.h"

#include "document/elements/Layer.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/TriggerEvent.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/SwfProductionManager.h"
#include "exporter/media/ImageExporter.h"
#include "exporter/swf/SwfWarnings.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

using namespace driver_test;
using namespace mediatest;

namespace {

constexpr uint16_t kDefineBitsJpeg2 = 21;
constexpr uint16_t kDefineShape3 = 32;
constexpr uint16_t kDefineBitsLossless = 20;
constexpr uint16_t kDefineBitsLossless2 = 36;

class ImageExporterTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    // Each test gets a fresh scratch folder, and exportImage reuses the same file names, so
    // successive exports in one test overwrite images.kvd and images.swf.
    SwfProductionManager manager;

    // The folder is created before any test runs, since every image file written here lies under
    // images.
    void SetUp() override { std::filesystem::create_directories(folder.file("images")); }

    // Exports a design with one image actor of 100 x 50 pixels at (30, 40) showing the file.
    swfread::Movie exportImage(const std::string &fileName) {
        const std::string design = folder.file("images.kvd");
        saveDesign(design, [&](Production &production) {
            production.setPlayerSize(300, 200);
            production.sceneAt(0)->getMainLayer()->appendChild(
                new ImageActor(fileName, false, 30, 40, 100, 50));
        });
        const std::string movie = folder.file("images.swf");
        // Only the bit masked by 8 must be clear. The unusable-image cases record a warning, and
        // the other result bits are allowed, so those cases can still use this helper.
        EXPECT_EQ(exportDesignToSwf(design, movie) & 8u, 0u);
        // The movie is parsed from the file on disk, so the returned tags are exactly what the
        // export wrote.
        return swfread::readMovie(readFile(movie));
    }

    // The one image shape: the DefineShape3 of 100 x 50 pixels.
    static swfread::Shape3 imageShape(const swfread::Movie &movie) {
        // The design size in twips is 100 × 20 = 2000 by 50 × 20 = 1000, and the shape is centred
        // on its own origin. Its bounds are therefore ±1000 and ±500, and matching them tells the
        // image shape apart from any other DefineShape3.
        for (const swfread::Tag *tag : tagsWithCode(movie.tags, kDefineShape3)) {
            swfread::Shape3 shape = swfread::decodeShape3(*tag);
            if (shape.bounds.xMin == -1000 && shape.bounds.xMax == 1000 &&
                shape.bounds.yMin == -500 && shape.bounds.yMax == 500)
                return shape;
        }
        // Returning an empty shape lets the caller go on. Its ASSERTs on fills or records then
        // stop the test with a message.
        ADD_FAILURE() << "no image shape";
        return {};
    }

    // The rectangle records every fill shares: from (W/2, -H/2) round the rectangle.
    static void expectRectangleRecords(const swfread::Shape3 &shape) {
        // The first record moves the pen and selects fill style 1; the next four are straight
        // edges.
        ASSERT_EQ(shape.records.size(), 5u);
        EXPECT_TRUE(shape.records[0].fill0Flag);
        EXPECT_EQ(shape.records[0].fill0, 1u);
        EXPECT_EQ(shape.records[0].moveX, 1000);
        EXPECT_EQ(shape.records[0].moveY, -500);
        // From (1000, -500) the edges go left 2000, down 1000, right 2000 and up 1000, which
        // closes the full 2000 × 1000 rectangle at the start.
        const int32_t deltas[4][2] = {{-2000, 0}, {0, 1000}, {2000, 0}, {0, -1000}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shape.records[i + 1].deltaX, deltas[i][0]);
            EXPECT_EQ(shape.records[i + 1].deltaY, deltas[i][1]);
        }
    }
};

TEST_F(ImageExporterTest, JpegIsEmbeddedUnchangedAndScaledToTheDesignSize) {
    // The JPEG is 200 × 100 pixels, twice the design's pixel size, so the fill scales by 10 rather
    // than 20 twips per pixel.
    const std::vector<uint8_t> jpeg = jpegOfColour(200, 100, 20, 120, 220);
    writeFile(folder.file("images/photo.jpg"), jpeg);
    // Upper-case extension: the extension test ignores case.
    writeFile(folder.file("images/PHOTO2.JPG"), jpeg);
    // The second name uses a backslash separator. It must still find the file under images,
    // because the pass expects no warning and one bitmap.
    for (const char *name : {"images/photo.jpg", "images\\PHOTO2.JPG"}) {
        SCOPED_TRACE(name);
        const swfread::Movie movie = exportImage(name);
        EXPECT_EQ(manager.warningCount(), 0);

        std::vector<const swfread::Tag *> bitmaps = tagsWithCode(movie.tags, kDefineBitsJpeg2);
        ASSERT_EQ(bitmaps.size(), 1u);
        const std::vector<uint8_t> &body = bitmaps[0]->body;
        // The character id is the first two body bytes, read little-endian.
        const uint16_t bitmapId = static_cast<uint16_t>(body[0] | body[1] << 8);
        // The expected body is the id, the four bytes FF D9 FF D8, the JPEG file byte for byte,
        // and then a closing FF D9.
        std::vector<uint8_t> expected{body[0], body[1], 0xFF, 0xD9, 0xFF, 0xD8};
        expected.insert(expected.end(), jpeg.begin(), jpeg.end());
        expected.insert(expected.end(), {0xFF, 0xD9});
        EXPECT_EQ(body, expected);

        const swfread::Shape3 shape = imageShape(movie);
        ASSERT_EQ(shape.fills.size(), 1u);
        // The fill must be of type 0x41 and must point at the id the JPEG tag declares.
        EXPECT_EQ(shape.fills[0].type, 0x41);
        EXPECT_EQ(shape.fills[0].bitmapId, bitmapId);
        // 2000 twips showing 200 pixels: 10.0 in 16.16.
        EXPECT_EQ(shape.fills[0].matrix.scaleX, 655360);
        EXPECT_EQ(shape.fills[0].matrix.scaleY, 655360);
        // The bitmap origin moves to the shape's top-left corner (-1000, -500), so the scaled
        // picture covers exactly the centred rectangle.
        EXPECT_EQ(shape.fills[0].matrix.translateX, -1000);
        EXPECT_EQ(shape.fills[0].matrix.translateY, -500);
        expectRectangleRecords(shape);
        // The manager's production is cleared at the end of each pass, before the next export
        // through the same fixture.
        manager.setProduction(nullptr);
    }
}

TEST_F(ImageExporterTest, GifWithAUsedTransparentColourBecomesALossless2Bitmap) {
    // The map has four RGB entries: black, red, blue and green. The pixels never use green.
    const std::vector<uint8_t> map{0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 255, 0};
    // All 10 × 5 pixels are index 2 (blue) except the first, which is index 1 (red).
    std::vector<uint8_t> pixels(10 * 5, 2);
    pixels[0] = 1; // transparent
    // Index 1 is the transparent colour only in the first pass; the second pass passes -1 for no
    // transparent colour.
    for (bool transparent : {true, false}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        writeFile(folder.file("images/badge.gif"),
                  platform::writeGif(gifImage(10, 5, map, pixels, transparent ? 1 : -1), 4));
        const swfread::Movie movie = exportImage("images/badge.gif");
        EXPECT_EQ(manager.warningCount(), 0);
        // A used transparent colour needs alpha per entry, so the expected tag code differs
        // between the passes.
        const uint16_t code = transparent ? kDefineBitsLossless2 : kDefineBitsLossless;
        std::vector<const swfread::Tag *> bitmaps = tagsWithCode(movie.tags, code);
        ASSERT_EQ(bitmaps.size(), 1u);
        const swfread::Lossless bitmap = swfread::decodeLossless(*bitmaps[0]);
        EXPECT_EQ(bitmap.format, 3);
        EXPECT_EQ(bitmap.width, 10);
        EXPECT_EQ(bitmap.height, 5);
        // The table ends at index 2, the highest one used, giving 3 entries and a size-minus-one
        // of 2. The unused green entry is left out.
        EXPECT_EQ(bitmap.tableSizeMinusOne, 2);
        // With alpha, each entry takes four bytes and the transparent index 1 becomes all zero.
        // Without alpha, each entry is three RGB bytes and red stays red.
        std::vector<uint8_t> table =
            transparent ? std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255}
                        : std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 0, 255};
        const size_t tableBytes = table.size();
        // Width 10 is padded to 12 bytes per row, so the 5 rows add 60 bytes after the table.
        ASSERT_EQ(bitmap.inflated.size(), tableBytes + 12 * 5) << "rows of 12 bytes";
        EXPECT_EQ(
            std::vector<uint8_t>(bitmap.inflated.begin(), bitmap.inflated.begin() + tableBytes),
            table);
        // The first two pixels keep their map indices, 1 and 2, unchanged.
        EXPECT_EQ(bitmap.inflated[tableBytes], 1);
        EXPECT_EQ(bitmap.inflated[tableBytes + 1], 2);

        const swfread::Shape3 shape = imageShape(movie);
        ASSERT_EQ(shape.fills.size(), 1u);
        EXPECT_EQ(shape.fills[0].type, 0x41);
        EXPECT_EQ(shape.fills[0].bitmapId, bitmap.id);
        // Lossless bitmaps scale the same way: 2000 twips over 10 pixels is 200 × 65536 =
        // 13107200, and 1000 over 5 gives the same.
        EXPECT_EQ(shape.fills[0].matrix.scaleX, 2000 * 65536 / 10);
        EXPECT_EQ(shape.fills[0].matrix.scaleY, 1000 * 65536 / 5);
        manager.setProduction(nullptr);
    }
}

TEST_F(ImageExporterTest, UnusableImagesAreReportedAndDrawnAsHalfTransparentRed) {
    const std::vector<uint8_t> map{0, 0, 0, 255, 255, 255};
    // The trailing 2 writes two frames, the same call the reader test names "two frames".
    writeFile(folder.file("images/anim.gif"),
              platform::writeGif(gifImage(2, 2, map, {0, 1, 1, 0}), 2, 2));
    // The trailing true asks the encoder for a progressive JPEG, which the reader test also
    // expects.
    writeFile(folder.file("images/prog.jpg"), jpegOfColour(8, 8, 1, 2, 3, true));
    std::vector<uint8_t> cut = jpegOfColour(8, 8, 1, 2, 3);
    // The first twelve bytes of a valid JPEG end before its start of scan.
    cut.resize(12);
    writeFile(folder.file("images/cut.jpg"), cut);
    writeFile(folder.file("images/pic.png"), {0x89, 'P', 'N', 'G'});
    // This file is written in the scratch folder itself. The '../..' name below climbs out past
    // the folder and is still reported as not opened.
    writeFile(folder.file("outside.jpg"), jpegOfColour(8, 8, 1, 2, 3));
    const struct {
        const char *name;
        const char *warning;
    } cases[] = {
        {"images/missing.jpg", "The image file: 'images/missing.jpg' could not be opened.\n"},
        {"images/missing.gif", "The image file: 'images/missing.gif' could not be opened.\n"},
        {"images/../../outside.jpg",
         "The image file: 'images/../../outside.jpg' could not be opened.\n"},
        {"images/prog.jpg", "The JPEG image 'images/prog.jpg' uses progressive encoding which "
                            "is not supported by Flash. Use an image editing tool to resave the "
                            "image with standard encoding."},
        {"images/anim.gif",
         "The image file: 'images/anim.gif' could not be procesed. It is most likely an animated "
         "GIF with multiple frames. Please use an image editor to resave as a single frame GIF."},
        {"images/pic.png", "The image file 'images/pic.png' is a PNG file.\nPNG format images are "
                           "not yet supported."},
        {"images/cut.jpg", "The JPEG image 'images/cut.jpg' could not be read (The file ends "
                           "before its start of scan). Use an image editing tool to resave the "
                           "image.\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const swfread::Movie movie = exportImage(c.name);
        ASSERT_EQ(manager.warningCount(), 1);
        // Texts are compared byte for byte, so each case's trailing newline, or its absence, is
        // part of the expectation.
        EXPECT_EQ(manager.getWarnings()[0], c.warning);
        // No JPEG tag reaches the movie for an unusable file, yet the rectangle shape is still
        // written.
        EXPECT_TRUE(tagsWithCode(movie.tags, kDefineBitsJpeg2).empty());
        const swfread::Shape3 shape = imageShape(movie);
        ASSERT_EQ(shape.fills.size(), 1u);
        // The fill is solid (type 0x00) red with alpha 128, drawn on the same rectangle records a
        // working image uses.
        EXPECT_EQ(shape.fills[0].type, 0x00);
        EXPECT_EQ(shape.fills[0].color, (swfread::Rgba{255, 0, 0, 128}));
        expectRectangleRecords(shape);
        manager.setProduction(nullptr);
    }
}

TEST_F(ImageExporterTest, ANameWithoutAKnownExtensionGivesAnEmptyShape) {
    // The .jpeg extension is not recognised. No warning is recorded, and the shape keeps its ±1000
    // × ±500 bounds but has no fills and no edges.
    writeFile(folder.file("images/photo.jpeg"), jpegOfColour(8, 8, 1, 2, 3));
    const swfread::Movie movie = exportImage("images/photo.jpeg");
    EXPECT_EQ(manager.warningCount(), 0);
    const swfread::Shape3 shape = imageShape(movie);
    EXPECT_TRUE(shape.fills.empty());
    EXPECT_TRUE(shape.records.empty());
}

// An image cycler has no exporter: a whole export records the warning for an actor that cannot
// be exported and draws a red outline of its design rectangle in its place, so no batch export
// delivers a movie with one.
class ImageCyclerExportTest : public PextorRunFixture {
protected:
    // Its recorded warnings are read after each export in these tests.
    SwfProductionManager manager;

    // Each warning in this file is followed by two CRLF pairs.
    std::string warningsFile() const { return folder.file("swf_export_warnings.txt"); }
};

TEST_F(ImageCyclerExportTest, ACyclerIsOneWarningAndARedOutlineWhereItWasDesigned) {
    // Every frame file exists: a frame that reached the movie would bring its bitmap.
    std::filesystem::create_directories(folder.file("images"));
    // Three 2 × 2 frames, spin0.gif to spin2.gif, match the prefix images/spin and the extension
    // gif. Their last pixels differ.
    const std::vector<uint8_t> map{0, 0, 0, 255, 255, 255};
    for (int i = 0; i < 3; ++i)
        writeFile(folder.file("images/spin" + std::to_string(i) + ".gif"),
                  platform::writeGif(gifImage(2, 2, map, {0, 1, 1, static_cast<uint8_t>(i)}), 2));
    const std::string design = folder.file("cycler.kvd");
    saveDesign(design, [&](Production &production) {
        production.setPlayerSize(300, 200);
        // The scene lasts 400 and the move spans 0 to 400, so a movie that followed the script
        // would move the outline at its depth.
        production.sceneAt(0)->setDuration(400);
        auto *cycler = new MediaActor("images/spin", "gif", 3, 100, true, 30, 40, 100, 50, false);
        cycler->setName("Spinner");
        cycler->setInitialState(MediaActor::kLoop);
        // It cycles and moves while the scene plays; the outline does neither.
        auto *move = new WaypointScript(200, 100, 100, 50);
        move->setTarget(cycler);
        move->setStartTime(0);
        move->setEndTime(400);
        ASSERT_TRUE(cycler->addScript(TriggerEvent::StartOfScene, move));
        production.sceneAt(0)->getMainLayer()->appendChild(cycler);
    });
    const std::string movieFile = folder.file("cycler.swf");
    // The export still writes a movie file, but it returns kExportWarnings.
    ASSERT_EQ(exportDesignToSwf(design, movieFile), kExportWarnings);

    ASSERT_EQ(manager.warningCount(), 1);
    const std::string warning = manager.getWarnings()[0]; // a copy: the batch run below re-exports
    const std::string expected =
        "The actor: 'Image Cycler  'Spinner' x: 30 y: 40 w: 100 h: 50 prefix: images/spin ext: "
        "gif' could not be exported to .swf.\nActors of this type are not supported by this "
        "version of the Flash exporter.\nThe actor will be represented by a red outline in the "
        "exported .swf movie.\n";
    // An rfind at position 0 tests for a prefix: the warning must begin with the expected text.
    ASSERT_EQ(warning.rfind(expected, 0), 0u) << warning;
    const std::string pointer = warning.substr(expected.size());
    // Exactly one line remains after the prefix, and its newline is the only one left.
    EXPECT_TRUE(!pointer.empty() && pointer.find('\n') == pointer.size() - 1)
        << "one more line points to updates: " << pointer;
    EXPECT_EQ(readText(warningsFile()), warning + "\r\n\r\n");

    // The movie as the export wrote it, before a window deletes it.
    const swfread::Movie movie = swfread::readMovie(readFile(movieFile));
    // No bitmap tag of any of these codes appears, the lossless ones included, even though every
    // frame file exists.
    for (uint16_t bitmap :
         {uint16_t(6), kDefineBitsJpeg2, uint16_t(35), kDefineBitsLossless, kDefineBitsLossless2}) {
        SCOPED_TRACE(bitmap);
        EXPECT_TRUE(tagsWithCode(movie.tags, bitmap).empty()) << "no frame reaches the movie";
    }
    // The outline: a 20-twip line inside the 100 x 50 design rectangle, from its top right
    // corner round the rectangle.
    std::vector<swfread::Shape3> outlines;
    for (const swfread::Tag *tag : tagsWithCode(movie.tags, kDefineShape3)) {
        // The same bounds test as imageShape, but every match is collected so that a second
        // outline would be caught.
        swfread::Shape3 shape = swfread::decodeShape3(*tag);
        if (shape.bounds.xMin == -1000 && shape.bounds.xMax == 1000 && shape.bounds.yMin == -500 &&
            shape.bounds.yMax == 500)
            outlines.push_back(shape);
    }
    ASSERT_EQ(outlines.size(), 1u);
    const swfread::Shape3 &outline = outlines[0];
    EXPECT_TRUE(outline.fills.empty());
    ASSERT_EQ(outline.lines.size(), 1u);
    EXPECT_EQ(outline.lines[0].width, 20);
    ASSERT_EQ(outline.records.size(), 5u);
    EXPECT_TRUE(outline.records[0].lineStyleFlag);
    EXPECT_EQ(outline.records[0].line, 1u);
    EXPECT_FALSE(outline.records[0].fill0Flag || outline.records[0].fill1Flag);
    // The pen starts 10 twips inside each edge, half the 20-twip line width, so the stroke stays
    // within the ±1000 × ±500 bounds.
    EXPECT_EQ(outline.records[0].moveX, 990);
    EXPECT_EQ(outline.records[0].moveY, -490);
    // Moving down 980, left 1980, up 980 and right 1980 traces a 1980 × 980 rectangle back to
    // (990, -490).
    const int32_t deltas[4][2] = {{0, 980}, {-1980, 0}, {0, -980}, {1980, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outline.records[i + 1].deltaX, deltas[i][0]);
        EXPECT_EQ(outline.records[i + 1].deltaY, deltas[i][1]);
    }

    // Placed once, red, centred on the design rectangle, and never moved at its depth.
    std::vector<swfread::PlaceObject2> atItsDepth;
    // Every PlaceObject2 nested in each tag of code 39 is decoded. For each one that places the
    // outline, every place at the same depth is kept, so a count of one means nothing later moves
    // or replaces it.
    for (const swfread::Tag *sprite : tagsWithCode(movie.tags, 39)) {
        std::vector<swfread::PlaceObject2> places;
        for (const swfread::Tag *place : tagsWithCode(sprite->spriteTags, 26))
            places.push_back(swfread::decodePlaceObject2(*place));
        for (const swfread::PlaceObject2 &p : places)
            if (p.characterId == outline.id)
                for (const swfread::PlaceObject2 &q : places)
                    if (q.depth == p.depth)
                        atItsDepth.push_back(q);
    }
    ASSERT_EQ(atItsDepth.size(), 1u);
    ASSERT_TRUE(atItsDepth[0].matrix);
    // The shape is centred, so its placement is the design's top-left in twips plus half the size:
    // 30 × 20 + 1000 = 1600 and 40 × 20 + 500 = 1300.
    EXPECT_EQ(atItsDepth[0].matrix->translateX, 30 * 20 + 1000);
    EXPECT_EQ(atItsDepth[0].matrix->translateY, 40 * 20 + 500);
    ASSERT_TRUE(atItsDepth[0].colorTransform);
    // The multipliers 256, 0, 0, 256 keep red and alpha and zero out green and blue.
    EXPECT_EQ(atItsDepth[0].colorTransform->multiply, (std::array<int32_t, 4>{256, 0, 0, 256}));

    // The batch export lists the warning and keeps no movie.
    EXPECT_EQ(runFromArguments({"-e", design, movieFile}), int(kExportWarnings));
    EXPECT_NE(listing.str().find("Error #1\n" + warning), std::string::npos) << listing.str();
    // Unlike the direct export above, whose file was read back, the batch run leaves no movie
    // behind.
    EXPECT_FALSE(fileExists(movieFile));
    // There is still only one entry, so the second export rewrites the warnings file rather than
    // appending to it.
    EXPECT_EQ(readText(warningsFile()), warning + "\r\n\r\n");
}

// Cyclers outside the first scene: only the first scene has been played when the design is
// opened, so every other element still holds the play-time values of a fresh read (all 0) until
// something resets it. The warning must name each cycler as it was designed, so that two of the
// same name are told apart by where they stand.
struct PlacedCycler {
    // The scene index is zero-based; scenes are added until it exists.
    int32_t scene;
    const char *name;
    int16_t x, y, width, height;
    const char *prefix;
    const char *extension;
    // The text the warning must quote between "The actor: '" and the closing quote.
    const char *description;
};

struct LaterSceneCyclerCase {
    const char *name;
    std::vector<PlacedCycler> cyclers; // in scene order, as their warnings are recorded
};

// Lets gtest print a failing case by its name.
void PrintTo(const LaterSceneCyclerCase &c, std::ostream *out) { *out << c.name; }

class LaterSceneCyclerTest : public ImageCyclerExportTest,
                             public ::testing::WithParamInterface<LaterSceneCyclerCase> {};

TEST_P(LaterSceneCyclerTest, EachWarningDescribesTheCyclerAsDesigned) {
    const LaterSceneCyclerCase &c = GetParam();
    const std::string design = folder.file("cyclers.kvd");
    saveDesign(design, [&](Production &production) {
        production.setPlayerSize(400, 300);
        for (const PlacedCycler &placed : c.cyclers) {
            // The production grows one scene at a time until the wanted index exists, so a case
            // may leave scenes empty.
            while (production.getScenes().size() <= size_t(placed.scene))
                production.insertScene(new Scene(&production), -1);
            auto *cycler = new MediaActor(placed.prefix, placed.extension, 3, 100, true, placed.x,
                                          placed.y, placed.width, placed.height, false);
            cycler->setName(placed.name);
            production.sceneAt(placed.scene)->getMainLayer()->appendChild(cycler);
        }
    });
    ASSERT_EQ(exportDesignToSwf(design, folder.file("cyclers.swf")), kExportWarnings);

    const std::vector<std::string> warnings = manager.getWarnings();
    // One warning is expected per cycler, in the order of the list.
    ASSERT_EQ(warnings.size(), c.cyclers.size());
    std::string file;
    for (size_t i = 0; i < warnings.size(); ++i) {
        SCOPED_TRACE(c.cyclers[i].description);
        const std::string expected =
            std::string("The actor: '") + c.cyclers[i].description +
            "' could not be exported to .swf.\nActors of this type are not supported";
        EXPECT_EQ(warnings[i].rfind(expected, 0), 0u) << warnings[i];
        // Warnings must differ pairwise, so two cyclers with the same name must be told apart by
        // the placement each warning quotes.
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(warnings[i], warnings[j]) << "cyclers " << j << " and " << i;
        // The expected file is built from each warning followed by two CRLF pairs, in order.
        file += warnings[i] + "\r\n\r\n";
    }
    EXPECT_EQ(readText(warningsFile()), file);
}

INSTANTIATE_TEST_SUITE_P(
    Cyclers, LaterSceneCyclerTest,
    ::testing::Values(
        LaterSceneCyclerCase{
            "one cycler in the second scene",
            {{1, "Spinner", 30, 40, 100, 50, "images/spin", "gif",
              "Image Cycler  'Spinner' x: 30 y: 40 w: 100 h: 50 prefix: images/spin ext: gif"}}},
        // Alike in all but their places, which only the designed values show.
        LaterSceneCyclerCase{
            "two untitled cyclers in the second and third scenes",
            {{1, "untitled", 10, 20, 60, 30, "frames/f", "jpg",
              "Image Cycler  'untitled' x: 10 y: 20 w: 60 h: 30 prefix: frames/f ext: jpg"},
             {2, "untitled", 200, 120, 80, 40, "frames/f", "jpg",
              "Image Cycler  'untitled' x: 200 y: 120 w: 80 h: 40 prefix: frames/f ext: jpg"}}}),
    test_names::ByName());

TEST(ImageFillScaleTest, ScalesTruncateAndClampInsteadOfOverflowing) {
    // Collects the warnings bitmapScale raises, so the test can count them.
    SwfWarnings::Capture warnings;
    // The scale is twips over pixels in 16.16 form: 2000 / 200 = 10, which is 655360.
    EXPECT_EQ(ImageExporter::bitmapScale(2000, 200), 655360);
    // 65536000 / 3 truncates to 21845333. The negative case truncates toward zero to -21845333, as
    // C++ integer division does.
    EXPECT_EQ(ImageExporter::bitmapScale(1000, 3), 1000 * 65536 / 3);
    EXPECT_EQ(ImageExporter::bitmapScale(-1000, 3), -1000 * 65536 / 3);
    EXPECT_TRUE(warnings.texts().empty());
    // 32767 pixels shown from a one-pixel bitmap: beyond the 16.16 field.
    EXPECT_EQ(ImageExporter::bitmapScale(32767 * 20, 1), INT32_MAX);
    EXPECT_EQ(warnings.texts().size(), 1u);
}

} // namespace
