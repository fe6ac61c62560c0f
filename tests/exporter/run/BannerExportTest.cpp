/*
 * Exports a banner actor in each of three styles over sixteen sampled frames and checks the
 * exporter tree and the movie it writes. The banner must become an "a1" sprite placed at its own
 * position, with one child exporter per letter. Each letter's translations are then read back from
 * the banner sprite's PlaceObject2 tags, grouped by depth and frame. They are compared with where
 * the model itself puts the letter when the scene is replayed from the start to the same time.
 * Both sides are compared as movement since frame 0, so their different origins cancel.
 */
#include "run/RunTestSupport.h"

#include "document/banners/BannerActor.h"
#include "document/elements/Layer.h"
#include "document/production/Scene.h"
#include "exporter/run/ActorContainerExporter.h"
#include "exporter/run/SceneExporter.h"
#include "exporter/swf/SwfDefinitionTag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

using namespace runtest;

namespace {

// Frame n is sampled at n * 40 ms, so the 16 frames cover 0 to 600 ms.
constexpr int32_t kFramePeriod = 40; // ms between the frames that sample records
constexpr int kFrames = 16;

// A letter's matrix translation in each frame of its container's sprite, by depth.
std::map<uint16_t, std::map<int, std::pair<int32_t, int32_t>>>
translationsByFrame(const std::vector<swfread::Tag> &tags) {
    // Depth, then frame index, then translation in twips. Only placements that carry a matrix are
    // recorded.
    std::map<uint16_t, std::map<int, std::pair<int32_t, int32_t>>> byDepth;
    // The frame index counts the ShowFrames seen so far, so placements before the first ShowFrame
    // belong to frame 0.
    int frame = 0;
    for (const swfread::Tag &tag : tags) {
        if (tag.code == kShowFrame) {
            ++frame;
        } else if (tag.code == kPlaceObject2) {
            swfread::PlaceObject2 place = swfread::decodePlaceObject2(tag);
            // A placement without a matrix leaves the last recorded translation in force, and
            // translationAt relies on that.
            if (place.matrix)
                byDepth[place.depth][frame] = {place.matrix->translateX, place.matrix->translateY};
        }
    }
    return byDepth;
}

// The latest translation at or before the frame.
std::pair<int32_t, int32_t> translationAt(const std::map<int, std::pair<int32_t, int32_t>> &frames,
                                          int frame) {
    // upper_bound gives the first recorded frame after the one asked for, and its predecessor is
    // the latest one at or before it. For entries {0, 5} and frame 3, the result is entry 0. With
    // no entry at or before the frame, the result is (0, 0).
    auto it = frames.upper_bound(frame);
    return it == frames.begin() ? std::make_pair(0, 0) : std::prev(it)->second;
}

// Where the model puts the child at the time, in twips, relative to the banner.
std::pair<int32_t, int32_t> modelAt(Scene &scene, Actor &child, int32_t t) {
    // The scene is replayed from scratch on each call, so the result depends only on t and not on
    // earlier calls. Its steps match the sampling in the test: for t = 120 it advances to 0, 40,
    // 80 and 120.
    scene.resetPlayState();
    scene.activateTrigger(TriggerEvent::StartOfScene);
    for (int32_t at = 0; at <= t; at += kFramePeriod)
        scene.advanceTo(at);
    float x = 0, y = 0;
    child.getCurrentPosition(x, y);
    // Twips are twentieths of a pixel, and each coordinate is rounded on its own.
    return {static_cast<int32_t>(std::lround(x * 20)), static_cast<int32_t>(std::lround(y * 20))};
}

// A banner is a sprite of its letters placed at the banner's position; inside it every letter
// moves frame by frame as the model plays it.
TEST(BannerExportTest, ABannerIsASpriteWhoseLettersMoveAsTheModelPlaysThem) {
    for (BannerStyle style :
         {BannerStyle::CompressToLeft, BannerStyle::Waving, BannerStyle::Typewriter}) {
        // The trace shows the style as its numeric value.
        SCOPED_TRACE(static_cast<int>(style));
        Design design;
        design.production->setPlayerSize(400, 300);
        design.scene->setDuration(2000);
        auto *banner = new BannerActor("Wave");
        banner->setStyle(static_cast<uint8_t>(style));
        banner->setDuration(400);
        design.layer->appendChild(banner);
        // The letters are built before buildExporters runs, so each letter gets its own child
        // exporter.
        banner->rebuild();
        RecordingHost host;
        SwfExportSession session(design.production, host);
        session.buildExporters();
        SceneExporter &scene = *session.getSceneExporters().at(0);
        // This step drives the scene the same way modelAt replays it: the start trigger fires only
        // at frame 0, then the scene advances to frame * 40 ms.
        sample(scene, 0, kFrames, [&](int frame) {
            if (frame == 0)
                design.scene->activateTrigger(TriggerEvent::StartOfScene);
            design.scene->advanceTo(frame * kFramePeriod);
        });
        // The scene is finished before readBack, so the sprites are complete.
        scene.finishScene();
        EXPECT_TRUE(host.warnings.empty());

        const auto *layer =
            dynamic_cast<const ActorContainerExporter *>(scene.getChildExporters().at(0).get());
        ASSERT_NE(layer, nullptr);
        const auto *bannerExporter =
            dynamic_cast<const ActorContainerExporter *>(layer->getChildExporters().at(0).get());
        ASSERT_NE(bannerExporter, nullptr);
        EXPECT_EQ(bannerExporter->instanceNameText(), "a1");
        ASSERT_EQ(bannerExporter->getChildExporters().size(), banner->getChildCount());

        swfread::Movie movie = readBack(session);
        const swfread::Tag *layerSprite = spriteById(movie, layer->definition()->characterId());
        const swfread::Tag *bannerSprite =
            spriteById(movie, bannerExporter->definition()->characterId());
        ASSERT_TRUE(layerSprite && bannerSprite);
        std::vector<swfread::PlaceObject2> inLayer = placements(layerSprite->spriteTags);
        ASSERT_FALSE(inLayer.empty());
        EXPECT_EQ(inLayer[0].name, "a1");
        int16_t bx = 0, by = 0;
        banner->getPosition(bx, by);
        ASSERT_TRUE(inLayer[0].matrix);
        // The banner's origin is its position with no centring offset, for example (10, 20) px
        // gives (200, 400) twips.
        EXPECT_EQ(inLayer[0].matrix->translateX, bx * 20);
        EXPECT_EQ(inLayer[0].matrix->translateY, by * 20);

        const auto moves = translationsByFrame(bannerSprite->spriteTags);
        for (size_t i = 0; i < banner->getChildCount(); ++i) {
            Actor *child = banner->getChildren()[i];
            // Letter i sits at depth i + 1 inside the banner sprite.
            const auto depth = static_cast<uint16_t>(i + 1);
            ASSERT_TRUE(moves.count(depth)) << "child " << i;
            // Each side's frame 0 value is the baseline, so only movement since then is compared.
            const auto start = modelAt(*design.scene, *child, 0);
            const auto placedStart = translationAt(moves.at(depth), 0);
            // These frames are 120, 240 and 480 ms. The last one is past the banner's 400 ms
            // duration.
            for (int frame : {3, 6, 12}) {
                SCOPED_TRACE("child " + std::to_string(i) + ", frame " + std::to_string(frame));
                const auto model = modelAt(*design.scene, *child, frame * kFramePeriod);
                const auto placed = translationAt(moves.at(depth), frame);
                // Both sides are rounded to whole twips on their own.
                EXPECT_LE(
                    std::abs((placed.first - placedStart.first) - (model.first - start.first)), 1);
                EXPECT_LE(
                    std::abs((placed.second - placedStart.second) - (model.second - start.second)),
                    1);
            }
        }
    }
}

} // namespace
