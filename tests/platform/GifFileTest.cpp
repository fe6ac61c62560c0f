// The GIF reader on inputs that hold too little: a refusal with a message, never a read
// outside the bytes (the sanitizer build watches the copies into the decoder).

#include "platform/GifFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using platform::GifImage;

namespace {

// A 2 x 2 image in four colours, as the writer makes it.
std::vector<uint8_t> smallGif() {
    GifImage image;
    image.width = 2;
    image.height = 2;
    image.colorMap.assign(GifImage::kMapEntries * 3, 0);
    for (int entry = 0; entry < 4; ++entry)
        image.colorMap[size_t(entry) * 3] = uint8_t(entry * 60);
    image.pixels = {0, 1, 2, 3};
    return platform::writeGif(image, 4);
}

} // namespace

TEST(GifFileTest, AnEmptyOrCutInputIsRefusedWithAMessage) {
    const std::vector<uint8_t> whole = smallGif();
    GifImage image;
    std::string error;
    ASSERT_TRUE(platform::readGif(whole.data(), whole.size(), image, error)) << error;
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{0, 1, 2, 3}));

    const std::vector<uint8_t> nothing;
    const struct {
        const char *name;
        const uint8_t *data;
        size_t size;
        const char *error; // null: any message
    } rows[] = {
        {"no bytes, no buffer", nullptr, 0, "the file is empty"},
        {"an empty vector's bytes", nothing.data(), 0, "the file is empty"},
        {"a buffer of no bytes", whole.data(), 0, "the file is empty"},
        {"the signature only", whole.data(), 6, nullptr},
        {"cut before the image", whole.data(), 13, nullptr},
        {"cut inside the image", whole.data(), whole.size() - 4, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        error.clear();
        EXPECT_FALSE(platform::readGif(row.data, row.size, image, error));
        EXPECT_FALSE(error.empty());
        if (row.error) {
            EXPECT_EQ(error, row.error);
        }
    }
}
