// The studio's own tool-bar pictures: every button of both bars has one, and no two commands
// share a picture (a user tells the buttons apart by them).

#include "studio/ToolbarArt.h"
#include "studio/CommandIds.h"
#include "studio/CommandTable.h"
#include "studio/ToolbarPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

bool blank(const std::vector<uint32_t> &pixels) {
    return std::all_of(pixels.begin(), pixels.end(),
                       [](uint32_t p) { return p == ToolbarArt::kKey; });
}

TEST(ToolbarArtTest, EveryButtonHasAPictureOfItsOwn) {
    std::map<std::vector<uint32_t>, int32_t> seen;
    for (const ToolBarSpec &bar : CommandTable::toolBars()) {
        for (const auto &group : bar.groups) {
            for (int32_t id : group) {
                SCOPED_TRACE(id);
                const std::vector<uint32_t> pixels = ToolbarArt::draw(id);
                ASSERT_EQ(pixels.size(), size_t(ToolbarArt::kSize * ToolbarArt::kSize));
                EXPECT_FALSE(blank(pixels));
                auto found = seen.find(pixels);
                // The two help buttons open the same help and share its picture.
                if (found != seen.end() && !(id == 2001 && found->second == 9))
                    ADD_FAILURE() << "same picture as " << found->second;
                seen.emplace(pixels, id);
            }
        }
    }
    // A command without a picture is left transparent.
    EXPECT_TRUE(blank(ToolbarArt::draw(4711)));
}

// The stage draws the New Audio button inside audio actors through these pictures.
TEST(ToolbarArtTest, TheStageGetsTheButtonPicturesWithTheirKeyColour) {
    ToolbarPictures pictures;
    CommandPicture picture;
    ASSERT_TRUE(pictures.pictureOf(cm::kNewAudio, picture));
    EXPECT_EQ(picture.width, ToolbarArt::kSize);
    EXPECT_EQ(picture.height, ToolbarArt::kSize);
    EXPECT_EQ(picture.key, ToolbarArt::kKey);
    EXPECT_EQ(picture.pixels, ToolbarArt::draw(cm::kNewAudio));
    CommandPicture none;
    EXPECT_FALSE(pictures.pictureOf(4711, none));
    EXPECT_TRUE(none.pixels.empty());
}

} // namespace
