/*
 * Drives whole exports through SwfExportSession and a RecordingHost, then reads the movie back to
 * check how containers become sprites. Each test builds a Design, calls buildExporters, samples
 * the only scene with exportScene and then inspects two things. One is the exporter tree, reached
 * through childAt. The other is the decoded tags of the sprites found by character id. The tests
 * cover group and effect sprites, matrices that are written only on change, the red outline for
 * unsupported actors, common layers around a scene, how a scene's timeline ends, and
 * byte-identical output across two runs.
 */
#include "run/RunTestSupport.h"

#include "document/effects/EffectActor.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/production/Scene.h"
#include "exporter/run/ActorExportRecord.h"
#include "exporter/run/EffectActorExporter.h"
#include "exporter/run/LayerExporter.h"
#include "exporter/run/SceneExporter.h"
#include "exporter/swf/SwfCharacterIds.h"
#include "exporter/swf/SwfDefinitionTag.h"

#include <gtest/gtest.h>

using namespace runtest;

namespace {

// In a colour transform this value becomes the multiply terms {0, 0, 256, 256}, as the rectangle
// test checks.
constexpr uint32_t kBlue = 0xFF0000; // red in bits 0-7, blue in bits 16-23

// Samples the production's only scene the way the export driver does, with a step before each
// captured frame, and finishes it.
void exportScene(SwfExportSession &session, int frames,
                 const std::function<void(int)> &step = nullptr) {
    // at(0) throws if the production has no scene. Frames are sampled from 0.
    SceneExporter &scene = *session.getSceneExporters().at(0);
    sample(scene, 0, frames, step);
    // The scene is finished before any test calls readBack, so every sprite's timeline is complete
    // when it is read.
    scene.finishScene();
}

// Gives null for an exporter that is not a container, or for an index out of range, so a chain of
// lookups can be checked with a single assertion.
const ElementExporter *childAt(const ElementExporter *container, size_t index) {
    auto *actorContainer = dynamic_cast<const ActorContainerExporter *>(container);
    if (!actorContainer || index >= actorContainer->getChildExporters().size())
        return nullptr;
    return actorContainer->getChildExporters()[index].get();
}

// The exporter must already have been defined, because its definition is dereferenced without a
// check.
uint16_t idOf(const ElementExporter *exporter) { return exporter->definition()->characterId(); }

TEST(ContainerExporterTest, GroupBecomesASpriteOfItsChildrenNamedByKindAndDepth) {
    Design design;
    auto *group = new ActorGroup();
    group->appendChild(new RectangleActor(kBlue, 10, 10, 40, 20));
    group->appendChild(new EllipseActor(kBlue, 60, 10, 20, 20));
    design.layer->appendChild(group);
    RecordingHost host;
    SwfExportSession session(design.production, host);
    session.buildExporters();
    exportScene(session, 2);

    const SceneExporter *scene = session.getSceneExporters()[0].get();
    const auto *layer = dynamic_cast<const ContainerExporter *>(childAt(scene, 0));
    const auto *groupExporter = dynamic_cast<const ContainerExporter *>(childAt(layer, 0));
    ASSERT_TRUE(layer && groupExporter);
    EXPECT_EQ(groupExporter->instanceNameText(), "g1");
    // The path joins the instance names of the scene (s0), the layer (l1) and the group (g1).
    EXPECT_EQ(groupExporter->targetPath(), "/s0/l1/g1");
    EXPECT_EQ(host.map.find(group)->getExporter(), groupExporter) << "registered in the map";

    swfread::Movie movie = readBack(session);
    const swfread::Tag *sceneSprite = spriteById(movie, idOf(scene));
    const swfread::Tag *layerSprite = spriteById(movie, idOf(layer));
    const swfread::Tag *groupSprite = spriteById(movie, idOf(groupExporter));
    ASSERT_TRUE(sceneSprite && layerSprite && groupSprite);

    std::vector<swfread::PlaceObject2> inScene = placements(sceneSprite->spriteTags);
    // The common layers are not used in this design, so the scene sprite places its main layer
    // alone.
    ASSERT_EQ(inScene.size(), 1u) << "the main layer only";
    EXPECT_EQ(inScene[0].depth, 1);
    EXPECT_EQ(inScene[0].name, "l1");
    EXPECT_EQ(inScene[0].characterId, idOf(layer));

    std::vector<swfread::PlaceObject2> inLayer = placements(layerSprite->spriteTags);
    ASSERT_EQ(inLayer.size(), 1u);
    EXPECT_EQ(inLayer[0].name, "g1");
    EXPECT_EQ(inLayer[0].characterId, idOf(groupExporter));
    ASSERT_TRUE(inLayer[0].matrix);
    // The sprite is placed at its own size, so only a translation is written.
    EXPECT_FALSE(inLayer[0].matrix->hasScale);
    // A sprite's origin is its container's position: no centring offset.
    int16_t gx = 0, gy = 0;
    group->getPosition(gx, gy);
    EXPECT_EQ(inLayer[0].matrix->translateX, gx * 20);
    EXPECT_EQ(inLayer[0].matrix->translateY, gy * 20);

    std::vector<swfread::PlaceObject2> inGroup = placements(groupSprite->spriteTags);
    ASSERT_EQ(inGroup.size(), 2u);
    EXPECT_EQ(inGroup[0].depth, 1);
    EXPECT_EQ(inGroup[1].depth, 2);
    // Children of a group are placed without instance names, at depths 1 and 2 in the order they
    // were appended.
    EXPECT_FALSE(inGroup[0].name);
    EXPECT_EQ(inGroup[0].characterId, idOf(childAt(groupExporter, 0)));
    EXPECT_EQ(inGroup[1].characterId, idOf(childAt(groupExporter, 1)));
    EXPECT_TRUE(host.warnings.empty());

    // Every definition precedes the sprite that places it; sprites hold control tags only.
    for (const swfread::Tag *sprite : {sceneSprite, layerSprite, groupSprite})
        for (const swfread::Tag &tag : sprite->spriteTags)
            EXPECT_TRUE(tag.code != kDefineShape3 && tag.code != kDefineSprite);
}

TEST(ContainerExporterTest, MovedRectangleGetsAMatrixOnlyInFramesWhereItChanged) {
    Design design;
    auto *rectangle = new RectangleActor(kBlue, 10, 20, 100, 50);
    design.layer->appendChild(rectangle);
    RecordingHost host;
    SwfExportSession session(design.production, host);
    session.buildExporters();
    // From frame 3 on, the rectangle sits at x = 13 and then x = 14. Frames 0 to 2 leave it where
    // it was designed.
    exportScene(session, 5, [&](int frame) {
        if (frame >= 3)
            rectangle->setCurrentPosition(10 + frame, 20);
    });

    const ElementExporter *layer = childAt(session.getSceneExporters()[0].get(), 0);
    swfread::Movie movie = readBack(session);
    const swfread::Tag *layerSprite = spriteById(movie, idOf(layer));
    ASSERT_TRUE(layerSprite);
    std::vector<swfread::PlaceObject2> placed = placements(layerSprite->spriteTags);
    ASSERT_EQ(placed.size(), 3u) << "first placement and the moves of frames 3 and 4";
    EXPECT_FALSE(placed[0].move);
    EXPECT_EQ(placed[0].depth, 1);
    ASSERT_TRUE(placed[0].matrix);
    // The shared 500 x 500 stage rectangle scaled to 100 x 50 and centred on the actor.
    EXPECT_EQ(placed[0].matrix->scaleX, 65536 / 5);
    EXPECT_EQ(placed[0].matrix->scaleY, 65536 / 10);
    // The translation is the top-left corner plus half the size. x: 10 px = 200 twips, plus 50 px
    // = 1000. y: 20 px = 400, plus 25 px = 500.
    EXPECT_EQ(placed[0].matrix->translateX, 200 + 1000);
    EXPECT_EQ(placed[0].matrix->translateY, 400 + 500);
    ASSERT_TRUE(placed[0].colorTransform);
    EXPECT_EQ(placed[0].colorTransform->multiply, (std::array<int32_t, 4>{0, 0, 256, 256}));
    for (size_t i : {1u, 2u}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(placed[i].move);
        EXPECT_EQ(placed[i].depth, 1);
        ASSERT_TRUE(placed[i].matrix);
        // For i = 1 (frame 3), x = 13 px, giving 260 + 1000 = 1260 twips. For i = 2 (frame 4), the
        // result is 1280.
        EXPECT_EQ(placed[i].matrix->translateX, (10 + 2 + static_cast<int>(i)) * 20 + 1000);
        // The colour never changes, so a move carries no colour transform.
        EXPECT_FALSE(placed[i].colorTransform);
    }
    // The layer's five frames: the unchanged ones keep their ShowFrames pending until the next
    // change, and the last one is ended by the scene's close-down.
    EXPECT_EQ(layerSprite->spriteFrameCount, 5 + 2);
}

TEST(ContainerExporterTest, UnsupportedKindIsARedOutlineWithAWarning) {
    Design design;
    // A plain Actor has no exporter kind of its own, so buildExporters reports it and gives it the
    // outline instead.
    auto *odd = new Actor(30, 40, 60, 20);
    odd->setName("odd one");
    design.layer->appendChild(odd);
    RecordingHost host;
    SwfExportSession session(design.production, host);
    session.buildExporters();
    // The warning comes from buildExporters, before any frame is sampled.
    ASSERT_EQ(host.warnings.size(), 1u);
    const std::string expected = "The actor: '" + odd->getDescription() +
                                 "' could not be exported to .swf.\nActors of this type are not "
                                 "supported by this version of the Flash exporter.\nThe actor "
                                 "will be represented by a red outline in the exported .swf "
                                 "movie.\n";
    // rfind with position 0 tests that the warning starts with the expected text.
    EXPECT_EQ(host.warnings[0].rfind(expected, 0), 0u) << host.warnings[0];
    EXPECT_EQ(host.warnings[0].back(), '\n');
    EXPECT_GT(host.warnings[0].size(), expected.size()) << "one more line points to updates";

    exportScene(session, 3, [&](int frame) {
        if (frame == 2)
            odd->setCurrentPosition(90, 90);
    });
    const ElementExporter *layer = childAt(session.getSceneExporters()[0].get(), 0);
    const ElementExporter *outline = childAt(layer, 0);
    swfread::Movie movie = readBack(session);
    swfread::Shape3 shape;
    // This finds the outline's own DefineShape3 among all the shapes in the movie by matching its
    // character id.
    for (const swfread::Tag &tag : movie.tags)
        if (tag.code == kDefineShape3 && swfread::decodeShape3(tag).id == idOf(outline))
            shape = swfread::decodeShape3(tag);
    ASSERT_EQ(shape.lines.size(), 1u);
    // The line is 20 twips, that is 1 px, and the shape has no fill.
    EXPECT_EQ(shape.lines[0].width, 20);
    EXPECT_TRUE(shape.fills.empty());
    std::vector<swfread::PlaceObject2> placed =
        placements(spriteById(movie, idOf(layer))->spriteTags);
    ASSERT_EQ(placed.size(), 1u) << "placed once, never moved";
    ASSERT_TRUE(placed[0].colorTransform);
    // The multiply terms keep only red, at full alpha.
    EXPECT_EQ(placed[0].colorTransform->multiply, (std::array<int32_t, 4>{256, 0, 0, 256}));
}

TEST(ContainerExporterTest, SceneFramesShowTheCommonLayersAroundTheSceneSprite) {
    Design design;
    design.scene->setUsesCommonForeground(true);
    design.scene->setUsesCommonBackground(true);
    design.production->getForegroundLayer()->appendChild(new RectangleActor(kBlue, 0, 0, 5, 5));
    {
        RecordingHost host;
        SwfExportSession session(design.production, host);
        session.buildExporters();
        // While the session exists, the scene holds only its main layer.
        EXPECT_EQ(design.scene->getChildCount(), 1u) << "common layers out while exported";
        ASSERT_TRUE(session.getForegroundLayerExporter() && session.getBackgroundLayerExporter());
        // The common layer exporters are sampled and closed on their own, before the scene.
        sample(*session.getForegroundLayerExporter(), 3, 1);
        session.getForegroundLayerExporter()->closeTimeline(true);
        sample(*session.getBackgroundLayerExporter(), 1, 1);
        session.getBackgroundLayerExporter()->closeTimeline(true);
        exportScene(session, 1);

        SceneExporter &scene = *session.getSceneExporters()[0];
        EXPECT_EQ(scene.getChildExporters().size(), 1u);
        swfread::Movie movie = readBack(session);
        // The first FrameLabel opens the scene's frames in the main timeline, and every tag from
        // there on is checked.
        const swfread::Tag *label = findTag(movie.tags, kFrameLabel);
        ASSERT_TRUE(label);
        EXPECT_EQ(swfread::decodeFrameLabel(*label), "sf0");
        // The pointer difference gives the label's index in movie.tags.
        size_t at = static_cast<size_t>(label - movie.tags.data());
        std::vector<swfread::Tag> frames(movie.tags.begin() + at, movie.tags.end());
        EXPECT_EQ(codes(frames),
                  (std::vector<uint16_t>{kFrameLabel, kRemoveObject2, kPlaceObject2, kPlaceObject2,
                                         kRemoveObject2, kPlaceObject2, kDoAction, kShowFrame,
                                         kRemoveObject2, kDoAction, kShowFrame}));
        // Frame one clears depth 1. It then places the background (1), the scene sprite (2) and
        // the foreground (3), replacing depth 3 before the foreground goes in, and stops.
        EXPECT_EQ(swfread::decodeRemoveObject2(frames[1]), 1);
        const struct {
            size_t index;
            uint16_t depth;
            const char *name;
            const ElementExporter *exporter;
        } places[] = {{2, 1, "l1", session.getBackgroundLayerExporter()},
                      {3, 2, "s0", &scene},
                      {5, 3, "l3", session.getForegroundLayerExporter()}};
        for (const auto &place : places) {
            SCOPED_TRACE(place.name);
            swfread::PlaceObject2 tag = swfread::decodePlaceObject2(frames[place.index]);
            EXPECT_EQ(tag.depth, place.depth);
            EXPECT_EQ(tag.name, place.name);
            EXPECT_EQ(tag.characterId, idOf(place.exporter));
            EXPECT_FALSE(tag.matrix) << "placed untransformed";
            EXPECT_FALSE(tag.colorTransform);
        }
        EXPECT_EQ(swfread::decodeRemoveObject2(frames[4]), 3);
        std::vector<swfread::Action> stop = swfread::decodeDoAction(frames[6]);
        ASSERT_EQ(stop.size(), 1u);
        // 0x07 is the Stop action, so the main timeline waits on this frame while the scene sprite
        // plays.
        EXPECT_EQ(stop[0].code, 0x07);
        // The closing frame removes the scene sprite at depth 2. It then pushes "mainplay" and
        // jumps to that frame with GotoFrame2 (0x9F).
        EXPECT_EQ(swfread::decodeRemoveObject2(frames[8]), 2);
        std::vector<swfread::Action> back = swfread::decodeDoAction(frames[9]);
        ASSERT_EQ(back.size(), 2u);
        EXPECT_EQ(back[0].text, "mainplay");
        EXPECT_EQ(back[1].code, 0x9F);
    }
    EXPECT_EQ(design.scene->getForegroundLayer(), design.production->getForegroundLayer())
        << "the scene shows its common layers again";
    EXPECT_EQ(design.scene->getBackgroundLayer(), design.production->getBackgroundLayer());
}

TEST(ContainerExporterTest, FiniteSceneReturnsToTheDispatcherAndEndlessSceneRests) {
    const struct {
        const char *row;
        int32_t duration;
        bool returns;
    } rows[] = {
        {"finite", 10000, true},
        {"endless", TimedContainer::kNeverEnds, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        Design design;
        design.scene->setDuration(row.duration);
        design.layer->appendChild(new RectangleActor(kBlue, 0, 0, 5, 5));
        RecordingHost host;
        SwfExportSession session(design.production, host);
        session.buildExporters();
        exportScene(session, 2);
        swfread::Movie movie = readBack(session);
        const swfread::Tag *sprite = spriteById(movie, idOf(session.getSceneExporters()[0].get()));
        ASSERT_TRUE(sprite);
        const std::vector<swfread::Tag> &tags = sprite->spriteTags;
        ASSERT_GE(tags.size(), 3u);
        // The last action always comes just before the final ShowFrame.
        std::vector<swfread::Action> last = swfread::decodeDoAction(tags[tags.size() - 2]);
        if (row.returns) {
            EXPECT_EQ(codes({tags.end() - 2, tags.end()}),
                      (std::vector<uint16_t>{kDoAction, kShowFrame}));
            // The six actions are: push "_level0", SetTarget2 (0x20), push "mainplay", GotoFrame2
            // (0x9F), SetTarget with an empty name (0x8B) to come back to this sprite, and Stop
            // (0x07).
            ASSERT_EQ(last.size(), 6u);
            EXPECT_EQ(last[0].text, "_level0");
            EXPECT_EQ(last[1].code, 0x20);
            EXPECT_EQ(last[2].text, "mainplay");
            EXPECT_EQ(last[3].code, 0x9F);
            EXPECT_EQ(last[4].code, 0x8B);
            EXPECT_EQ(last[4].text, "");
            EXPECT_EQ(last[5].code, 0x07);
        } else {
            // The endless scene adds one extra frame, whose PrevFrame action sends playback back
            // to the frame before it.
            EXPECT_EQ(codes({tags.end() - 3, tags.end()}),
                      (std::vector<uint16_t>{kShowFrame, kDoAction, kShowFrame}));
            for (const swfread::Tag &tag : tags) {
                if (tag.code == kDoAction) {
                    // Each DoAction in the sprite is taken to have at least one action.
                    EXPECT_NE(swfread::decodeDoAction(tag)[0].text, "_level0")
                        << "no return to the dispatcher";
                }
            }
            ASSERT_EQ(last.size(), 1u);
            EXPECT_EQ(last[0].code, 0x05) << "PrevFrame: rests on its last frame";
        }
        // The layer inside is closed in both cases.
        const swfread::Tag *layer =
            spriteById(movie, idOf(childAt(session.getSceneExporters()[0].get(), 0)));
        ASSERT_TRUE(layer);
        // The layer's timeline ends with PrevFrame too, whether or not its scene returns.
        EXPECT_EQ(swfread::decodeDoAction(layer->spriteTags[layer->spriteTags.size() - 2])[0].code,
                  0x05);
    }
}

// Builds a group that moves by 3.5 px per frame and adds an unsupported actor, so fractional
// positions and the outline path both go into the bytes.
std::vector<uint8_t> exportOnce() {
    Design design;
    auto *group = new ActorGroup();
    group->appendChild(new RectangleActor(kBlue, 10, 10, 40, 20));
    group->appendChild(new EllipseActor(0x00FF00, 60, 10, 20, 20));
    design.layer->appendChild(group);
    design.layer->appendChild(new Actor(5, 5, 10, 10));
    RecordingHost host;
    SwfExportSession session(design.production, host);
    session.buildExporters();
    exportScene(session, 4, [&](int frame) { group->setCurrentPosition(frame * 3.5f, 0); });
    std::vector<uint8_t> bytes =
        session.getMovie().toBytes(SwfTwips(10000), SwfTwips(5200), SwfFixed8::fromRaw(25 << 8));
    // Character ids are reset so the next run numbers its definitions from the same start. Without
    // this, the ids and therefore the bytes would differ.
    SwfCharacterIds::reset();
    return bytes;
}

TEST(ContainerExporterTest, TwoRunsGiveTheSameBytes) {
    std::vector<uint8_t> first = exportOnce();
    std::vector<uint8_t> second = exportOnce();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

} // namespace

namespace {

// The movie shows what an effect actor generated, in the effect actor's place: its sprite is
// placed where the target stood and holds the generated copies, never the target itself.
TEST(ContainerExporterTest, EffectActorIsASpriteOfItsGeneratedActorsWhereTheTargetStood) {
    Design design;
    // The scene runs for 9000 ms.
    design.scene->setDuration(9000);
    auto *target = new RectangleActor(kBlue, 40, 30, 100, 50);
    design.layer->appendChild(target);
    // wrap gives null when the target cannot be wrapped, so the check comes first.
    EffectActor *wrapper = EffectActor::wrap(target);
    ASSERT_NE(wrapper, nullptr);
    // rebuild creates the generated copies that the exporter will place.
    wrapper->rebuild();
    RecordingHost host;
    SwfExportSession session(design.production, host);
    session.buildExporters();
    exportScene(session, 2);

    const SceneExporter *scene = session.getSceneExporters()[0].get();
    const auto *layer = dynamic_cast<const ContainerExporter *>(childAt(scene, 0));
    const auto *effect = dynamic_cast<const EffectActorExporter *>(childAt(layer, 0));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->instanceNameText(), "e1");
    // There is one child exporter per generated actor, and each follows the order of the generated
    // container.
    ASSERT_EQ(effect->getChildExporters().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(childAt(effect, i)->getElement(),
                  wrapper->getGeneratedContainer()->getChildren()[i]);

    swfread::Movie movie = readBack(session);
    std::vector<swfread::PlaceObject2> inLayer =
        placements(spriteById(movie, idOf(layer))->spriteTags);
    ASSERT_EQ(inLayer.size(), 1u);
    ASSERT_TRUE(inLayer[0].matrix);
    // The effect sprite is placed at the target's top-left corner, (40, 30) px, with no centring
    // offset.
    EXPECT_EQ(inLayer[0].matrix->translateX, 40 * 20);
    EXPECT_EQ(inLayer[0].matrix->translateY, 30 * 20);
    EXPECT_TRUE(host.warnings.empty());
}

} // namespace
