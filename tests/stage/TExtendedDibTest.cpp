// Image files decoded for the stage: GIF (palette, interlace) and JPEG pictures made here,
// damaged, foreign, missing and escaping names refused, and the picture stretched onto a canvas.

#include "stage/TExtendedDib.h"

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/GifFile.h"
#include "platform/JpegFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::rgb;

namespace {

class TExtendedDibTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kivo-dib-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void write(const std::string &name, const std::vector<uint8_t> &bytes) {
        std::ofstream out(std::filesystem::path(folder) / name, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    }

    // A 3 x 10 GIF of four colours whose row y has colour y % 4, column x adding x to nothing
    // but the first row (so rows and columns can both be told apart).
    static platform::GifImage stripes(bool interlaced) {
        platform::GifImage gif;
        gif.width = 3;
        gif.height = 10;
        gif.colorMap.assign(platform::GifImage::kMapEntries * 3, 0);
        const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
        for (int i = 0; i < 4; ++i)
            for (int c = 0; c < 3; ++c)
                gif.colorMap[size_t(i) * 3 + size_t(c)] = colours[i][c];
        gif.transparentIndex = 3;
        gif.interlaced = interlaced;
        for (int y = 0; y < gif.height; ++y)
            for (int x = 0; x < gif.width; ++x)
                gif.pixels.push_back(uint8_t(y == 0 ? x : y % 4));
        return gif;
    }

    std::string folder;
};

const uint32_t kStripe[4] = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255), rgb(255, 255, 0)};

TEST_F(TExtendedDibTest, GifDecodesToItsSizeAndPaletteColoursInPictureOrder) {
    for (bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "progressive");
        write("stripes.gif", platform::writeGif(stripes(interlaced), 4));
        TExtendedDib dib(folder, "stripes.gif");
        ASSERT_EQ(dib.width(), 3);
        ASSERT_EQ(dib.height(), 10);
        EXPECT_EQ(dib.pixelAt(0, 0), kStripe[0]);
        EXPECT_EQ(dib.pixelAt(1, 0), kStripe[1]);
        EXPECT_EQ(dib.pixelAt(2, 0), kStripe[2]);
        for (int y = 1; y < 10; ++y) {
            SCOPED_TRACE("row " + std::to_string(y));
            EXPECT_EQ(dib.pixelAt(1, y), kStripe[y % 4]);
        }
        // The transparent index keeps its palette colour, but is not drawn.
        EXPECT_EQ(dib.pixelAt(0, 3), kStripe[3]);
        EXPECT_FALSE(dib.isOpaqueAt(0, 3));
        EXPECT_TRUE(dib.isOpaqueAt(0, 2));
    }
}

TEST_F(TExtendedDibTest, JpegDecodesToItsSizeAndColours) {
    // Left half red, right half blue, 16 x 8: whole 8 x 8 blocks keep the colours near exact.
    const int w = 16, h = 8;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            pixels.push_back(x < 8 ? 255 : 0);
            pixels.push_back(0);
            pixels.push_back(x < 8 ? 0 : 255);
        }
    write("photo.jpg", platform::writeJpeg(w, h, pixels, 95));
    // Stored names may use the other system's separator and case.
    std::filesystem::create_directory(std::filesystem::path(folder) / "pics");
    write("pics/photo.jpg", platform::writeJpeg(w, h, pixels, 95, true));
    for (const char *name : {"photo.jpg", "pics\\PHOTO.JPG"}) {
        SCOPED_TRACE(name);
        TExtendedDib dib(folder, name);
        ASSERT_EQ(dib.width(), w);
        ASSERT_EQ(dib.height(), h);
        auto near = [](uint32_t got, uint32_t want) {
            return std::abs(platform::redOf(got) - platform::redOf(want)) < 12 &&
                   std::abs(platform::greenOf(got) - platform::greenOf(want)) < 12 &&
                   std::abs(platform::blueOf(got) - platform::blueOf(want)) < 12;
        };
        EXPECT_TRUE(near(dib.pixelAt(2, 4), rgb(255, 0, 0))) << std::hex << dib.pixelAt(2, 4);
        EXPECT_TRUE(near(dib.pixelAt(13, 4), rgb(0, 0, 255))) << std::hex << dib.pixelAt(13, 4);
    }
}

TEST_F(TExtendedDibTest, UnreadableFilesAndEscapingNamesAreRefusedWithTheReadFailure) {
    std::vector<uint8_t> gif = platform::writeGif(stripes(false), 4);
    // A busy picture, cut inside its compressed data (the header is whole).
    std::vector<uint8_t> busy(64 * 64 * 3);
    for (size_t i = 0; i < busy.size(); ++i)
        busy[i] = uint8_t(i * 37 % 251);
    std::vector<uint8_t> jpeg = platform::writeJpeg(64, 64, busy, 90);
    write("short.gif", std::vector<uint8_t>(gif.begin(), gif.begin() + long(gif.size() / 2)));
    write("short.jpg", std::vector<uint8_t>(jpeg.begin(), jpeg.end() - long(jpeg.size() / 4)));
    std::vector<uint8_t> jpegHeaderOnly(jpeg.begin(), jpeg.begin() + 2);
    write("stub.jpg", jpegHeaderOnly);
    write("notes.gif", {'h', 'e', 'l', 'l', 'o', '\n'});
    write("empty.gif", {});
    write("inside.gif", gif);
    const std::string names[] = {"short.gif", "short.jpg",     "stub.jpg",
                                 "notes.gif", "empty.gif",     "missing.gif",
                                 "",          "../inside.gif", folder + "/inside.gif"};
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        try {
            TExtendedDib dib(folder, name);
            ADD_FAILURE() << "decoded " << dib.width() << " x " << dib.height();
        } catch (const ImageReadFailure &failure) {
            EXPECT_STREQ(failure.what(), "GDI file read failure");
            EXPECT_FALSE(failure.reason().empty());
        }
    }
    // The good file beside them decodes.
    EXPECT_EQ(TExtendedDib(folder, "inside.gif").width(), 3);
}

TEST_F(TExtendedDibTest, PictureIsStretchedOntoTheTargetWithNearestPixels) {
    // 2 x 2: red, green / blue, yellow.
    platform::GifImage gif = stripes(false);
    gif.width = 2;
    gif.height = 2;
    gif.transparentIndex = -1;
    gif.pixels = {0, 1, 2, 3};
    write("four.gif", platform::writeGif(gif, 4));
    TExtendedDib dib(folder, "four.gif");

    platform::Canvas canvas(40, 30, 0xFFFFFF);
    canvas.setOrigin({5, 5});
    dib.draw(canvas, platform::Rect{10, 4, 18, 10}); // 8 x 6 at device (15, 9)
    const struct {
        int x, y;
        uint32_t colour;
    } rows[] = {
        {15, 9, kStripe[0]},  {18, 11, kStripe[0]}, {19, 9, kStripe[1]},  {22, 11, kStripe[1]},
        {15, 12, kStripe[2]}, {18, 14, kStripe[2]}, {19, 12, kStripe[3]}, {22, 14, kStripe[3]},
        {14, 9, 0xFFFFFF},    {23, 9, 0xFFFFFF},    {15, 8, 0xFFFFFF},    {15, 15, 0xFFFFFF},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.x) + "," + std::to_string(row.y));
        EXPECT_EQ(canvas.pixelAt(row.x, row.y), row.colour)
            << std::hex << canvas.pixelAt(row.x, row.y);
    }
    // At its own size each source pixel is one target pixel.
    dib.draw(canvas, platform::Rect{0, 0, 2, 2});
    EXPECT_EQ(canvas.pixelAt(5, 5), kStripe[0]);
    EXPECT_EQ(canvas.pixelAt(6, 6), kStripe[3]);
    EXPECT_EQ(canvas.pixelAt(7, 7), 0xFFFFFFu);
}

// The media example's pictures have a transparent background: the stage shows what lies under
// them there, as the movie and every viewer do, not the index's palette colour (black).
TEST_F(TExtendedDibTest, TransparentPixelsLetWhatIsUnderneathShowThrough) {
    platform::GifImage gif = stripes(false);
    gif.width = 2;
    gif.height = 2;
    gif.transparentIndex = 3;
    gif.pixels = {0, 3, 3, 2};
    write("holes.gif", platform::writeGif(gif, 4));
    TExtendedDib dib(folder, "holes.gif");
    const uint32_t kUnder = rgb(10, 200, 30);
    platform::Canvas canvas(20, 20, kUnder);
    dib.draw(canvas, platform::Rect{0, 0, 8, 8});
    EXPECT_EQ(canvas.pixelAt(1, 1), kStripe[0]);
    EXPECT_EQ(canvas.pixelAt(5, 1), kUnder) << std::hex << canvas.pixelAt(5, 1);
    EXPECT_EQ(canvas.pixelAt(1, 5), kUnder);
    EXPECT_EQ(canvas.pixelAt(5, 5), kStripe[2]);
    EXPECT_EQ(canvas.pixelAt(9, 9), kUnder);
}

} // namespace
