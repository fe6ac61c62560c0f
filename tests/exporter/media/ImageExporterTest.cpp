// Image actors exported from saved designs: JPEG files embedded as they are, GIF images as
// palette bitmaps, and every unusable file reported and drawn as a half-transparent red
// rectangle of the actor's size.

#include "driver/DriverTestSupport.h"
#include "media/MediaTestFiles.h"

#include "document/elements/Layer.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/SwfProductionManager.h"
#include "exporter/media/ImageExporter.h"
#include "exporter/swf/SwfWarnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>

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
    SwfProductionManager manager;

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
        EXPECT_EQ(exportDesignToSwf(design, movie) & 8u, 0u);
        return swfread::readMovie(readFile(movie));
    }

    // The one image shape: the DefineShape3 of 100 x 50 pixels.
    static swfread::Shape3 imageShape(const swfread::Movie &movie) {
        for (const swfread::Tag *tag : tagsWithCode(movie.tags, kDefineShape3)) {
            swfread::Shape3 shape = swfread::decodeShape3(*tag);
            if (shape.bounds.xMin == -1000 && shape.bounds.xMax == 1000 &&
                shape.bounds.yMin == -500 && shape.bounds.yMax == 500)
                return shape;
        }
        ADD_FAILURE() << "no image shape";
        return {};
    }

    // The rectangle records every fill shares: from (W/2, -H/2) round the rectangle.
    static void expectRectangleRecords(const swfread::Shape3 &shape) {
        ASSERT_EQ(shape.records.size(), 5u);
        EXPECT_TRUE(shape.records[0].fill0Flag);
        EXPECT_EQ(shape.records[0].fill0, 1u);
        EXPECT_EQ(shape.records[0].moveX, 1000);
        EXPECT_EQ(shape.records[0].moveY, -500);
        const int32_t deltas[4][2] = {{-2000, 0}, {0, 1000}, {2000, 0}, {0, -1000}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shape.records[i + 1].deltaX, deltas[i][0]);
            EXPECT_EQ(shape.records[i + 1].deltaY, deltas[i][1]);
        }
    }
};

TEST_F(ImageExporterTest, JpegIsEmbeddedUnchangedAndScaledToTheDesignSize) {
    const std::vector<uint8_t> jpeg = jpegOfColour(200, 100, 20, 120, 220);
    writeFile(folder.file("images/photo.jpg"), jpeg);
    // Upper-case extension: the extension test ignores case.
    writeFile(folder.file("images/PHOTO2.JPG"), jpeg);
    for (const char *name : {"images/photo.jpg", "images\\PHOTO2.JPG"}) {
        SCOPED_TRACE(name);
        const swfread::Movie movie = exportImage(name);
        EXPECT_EQ(manager.warningCount(), 0);

        std::vector<const swfread::Tag *> bitmaps = tagsWithCode(movie.tags, kDefineBitsJpeg2);
        ASSERT_EQ(bitmaps.size(), 1u);
        const std::vector<uint8_t> &body = bitmaps[0]->body;
        const uint16_t bitmapId = static_cast<uint16_t>(body[0] | body[1] << 8);
        std::vector<uint8_t> expected{body[0], body[1], 0xFF, 0xD9, 0xFF, 0xD8};
        expected.insert(expected.end(), jpeg.begin(), jpeg.end());
        expected.insert(expected.end(), {0xFF, 0xD9});
        EXPECT_EQ(body, expected);

        const swfread::Shape3 shape = imageShape(movie);
        ASSERT_EQ(shape.fills.size(), 1u);
        EXPECT_EQ(shape.fills[0].type, 0x41);
        EXPECT_EQ(shape.fills[0].bitmapId, bitmapId);
        // 2000 twips showing 200 pixels: 10.0 in 16.16.
        EXPECT_EQ(shape.fills[0].matrix.scaleX, 655360);
        EXPECT_EQ(shape.fills[0].matrix.scaleY, 655360);
        EXPECT_EQ(shape.fills[0].matrix.translateX, -1000);
        EXPECT_EQ(shape.fills[0].matrix.translateY, -500);
        expectRectangleRecords(shape);
        manager.setProduction(nullptr);
    }
}

TEST_F(ImageExporterTest, GifWithAUsedTransparentColourBecomesALossless2Bitmap) {
    const std::vector<uint8_t> map{0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 255, 0};
    std::vector<uint8_t> pixels(10 * 5, 2);
    pixels[0] = 1; // transparent
    for (bool transparent : {true, false}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        writeFile(folder.file("images/badge.gif"),
                  platform::writeGif(gifImage(10, 5, map, pixels, transparent ? 1 : -1), 4));
        const swfread::Movie movie = exportImage("images/badge.gif");
        EXPECT_EQ(manager.warningCount(), 0);
        const uint16_t code = transparent ? kDefineBitsLossless2 : kDefineBitsLossless;
        std::vector<const swfread::Tag *> bitmaps = tagsWithCode(movie.tags, code);
        ASSERT_EQ(bitmaps.size(), 1u);
        const swfread::Lossless bitmap = swfread::decodeLossless(*bitmaps[0]);
        EXPECT_EQ(bitmap.format, 3);
        EXPECT_EQ(bitmap.width, 10);
        EXPECT_EQ(bitmap.height, 5);
        EXPECT_EQ(bitmap.tableSizeMinusOne, 2);
        std::vector<uint8_t> table =
            transparent ? std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255}
                        : std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 0, 255};
        const size_t tableBytes = table.size();
        ASSERT_EQ(bitmap.inflated.size(), tableBytes + 12 * 5) << "rows of 12 bytes";
        EXPECT_EQ(
            std::vector<uint8_t>(bitmap.inflated.begin(), bitmap.inflated.begin() + tableBytes),
            table);
        EXPECT_EQ(bitmap.inflated[tableBytes], 1);
        EXPECT_EQ(bitmap.inflated[tableBytes + 1], 2);

        const swfread::Shape3 shape = imageShape(movie);
        ASSERT_EQ(shape.fills.size(), 1u);
        EXPECT_EQ(shape.fills[0].type, 0x41);
        EXPECT_EQ(shape.fills[0].bitmapId, bitmap.id);
        EXPECT_EQ(shape.fills[0].matrix.scaleX, 2000 * 65536 / 10);
        EXPECT_EQ(shape.fills[0].matrix.scaleY, 1000 * 65536 / 5);
        manager.setProduction(nullptr);
    }
}

TEST_F(ImageExporterTest, UnusableImagesAreReportedAndDrawnAsHalfTransparentRed) {
    const std::vector<uint8_t> map{0, 0, 0, 255, 255, 255};
    writeFile(folder.file("images/anim.gif"),
              platform::writeGif(gifImage(2, 2, map, {0, 1, 1, 0}), 2, 2));
    writeFile(folder.file("images/prog.jpg"), jpegOfColour(8, 8, 1, 2, 3, true));
    std::vector<uint8_t> cut = jpegOfColour(8, 8, 1, 2, 3);
    cut.resize(12);
    writeFile(folder.file("images/cut.jpg"), cut);
    writeFile(folder.file("images/pic.png"), {0x89, 'P', 'N', 'G'});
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
        EXPECT_EQ(manager.getWarnings()[0], c.warning);
        EXPECT_TRUE(tagsWithCode(movie.tags, kDefineBitsJpeg2).empty());
        const swfread::Shape3 shape = imageShape(movie);
        ASSERT_EQ(shape.fills.size(), 1u);
        EXPECT_EQ(shape.fills[0].type, 0x00);
        EXPECT_EQ(shape.fills[0].color, (swfread::Rgba{255, 0, 0, 128}));
        expectRectangleRecords(shape);
        manager.setProduction(nullptr);
    }
}

TEST_F(ImageExporterTest, ANameWithoutAKnownExtensionGivesAnEmptyShape) {
    writeFile(folder.file("images/photo.jpeg"), jpegOfColour(8, 8, 1, 2, 3));
    const swfread::Movie movie = exportImage("images/photo.jpeg");
    EXPECT_EQ(manager.warningCount(), 0);
    const swfread::Shape3 shape = imageShape(movie);
    EXPECT_TRUE(shape.fills.empty());
    EXPECT_TRUE(shape.records.empty());
}

TEST_F(ImageExporterTest, AnImageCyclerSwapsOneShapePerFrameFile) {
    const std::vector<uint8_t> map{0, 0, 0, 255, 255, 255};
    for (int i = 0; i < 2; ++i)
        writeFile(folder.file("images/spin" + std::to_string(i) + ".gif"),
                  platform::writeGif(gifImage(2, 2, map, {0, 1, 1, static_cast<uint8_t>(i)}), 2));
    const std::string design = folder.file("cycler.kvd");
    saveDesign(design, [&](Production &production) {
        production.sceneAt(0)->setDuration(400);
        auto *cycler = new MediaActor("images/spin", "gif", 3, 100, true, 30, 40, 100, 50, false);
        cycler->setInitialState(MediaActor::kLoop);
        production.sceneAt(0)->getMainLayer()->appendChild(cycler);
    });
    ASSERT_EQ(exportDesignToSwf(design, folder.file("cycler.swf")) & 8u, 0u);
    const swfread::Movie movie = swfread::readMovie(readFile(folder.file("cycler.swf")));
    // Frame 2's file is missing: reported, and drawn red.
    ASSERT_EQ(manager.warningCount(), 1);
    EXPECT_EQ(manager.getWarnings()[0],
              "The image file: 'images/spin2.gif' could not be opened.\n");
    EXPECT_EQ(tagsWithCode(movie.tags, kDefineBitsLossless).size(), 2u);

    // The frame shapes in frame order (ids by fill kind): bitmap, bitmap, red.
    std::vector<uint16_t> shapes;
    for (const swfread::Tag *tag : tagsWithCode(movie.tags, kDefineShape3)) {
        swfread::Shape3 shape = swfread::decodeShape3(*tag);
        if (shape.bounds.xMax == 1000 && shape.bounds.yMax == 500)
            shapes.push_back(shape.id);
    }
    ASSERT_EQ(shapes.size(), 3u);
    std::sort(shapes.begin(), shapes.end());

    // Sampled every 40 ms, a frame steps at the first sample 100 ms after the last step: at 120,
    // 240 and 360 ms, to 1, 2 and 0.
    std::vector<uint16_t> shown;
    for (const swfread::Tag &tag : movie.tags)
        if (tag.code == 39)
            for (const swfread::Tag *place : tagsWithCode(tag.spriteTags, 26)) {
                swfread::PlaceObject2 p = swfread::decodePlaceObject2(*place);
                if (p.characterId &&
                    std::find(shapes.begin(), shapes.end(), *p.characterId) != shapes.end())
                    shown.push_back(*p.characterId);
            }
    EXPECT_EQ(shown, (std::vector<uint16_t>{shapes[0], shapes[1], shapes[2], shapes[0]}));
}

TEST(ImageFillScaleTest, ScalesTruncateAndClampInsteadOfOverflowing) {
    SwfWarnings::Capture warnings;
    EXPECT_EQ(ImageExporter::bitmapScale(2000, 200), 655360);
    EXPECT_EQ(ImageExporter::bitmapScale(1000, 3), 1000 * 65536 / 3);
    EXPECT_EQ(ImageExporter::bitmapScale(-1000, 3), -1000 * 65536 / 3);
    EXPECT_TRUE(warnings.texts().empty());
    // 32767 pixels shown from a one-pixel bitmap: beyond the 16.16 field.
    EXPECT_EQ(ImageExporter::bitmapScale(32767 * 20, 1), INT32_MAX);
    EXPECT_EQ(warnings.texts().size(), 1u);
}

} // namespace
