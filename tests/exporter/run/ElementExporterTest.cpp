/*
 * Tests ElementExporter's placement logic through a minimal subclass whose definition is a filled
 * stage rectangle. The fixture defines a GroupExporter at depth 1 for a 200 x 200 group, and each
 * probe is made the child of that group. The probe's PlaceObject2 tags therefore land in the
 * group's sprite, which is read back from the session's movie. Some tests call makeMatrix or
 * makeColorTransform directly and check the numbers, while others capture frames and count the
 * placements that were written. A last test checks the stage rectangle's bounds and edges for both
 * the filled and the outlined style.
 */
#include "run/RunTestSupport.h"

#include "document/elements/ActorGroup.h"
#include "document/elements/Layer.h"
#include "document/scripts/AttributeKind.h"
#include "exporter/run/ActorExportRecord.h"
#include "exporter/run/GroupExporter.h"
#include "exporter/swf/SwfCharacterIds.h"
#include "exporter/swf/SwfDefineShape3.h"
#include "exporter/swf/SwfSprite.h"

#include <gtest/gtest.h>

using namespace runtest;

namespace {

// A plain element exporter: a white stage rectangle of its own, placed by the base class.
class ProbeExporter : public ElementExporter {
public:
    using ElementExporter::ElementExporter;
    // Line width 0 gives the filled rectangle, which is installed at the given depth.
    void define(int32_t depth) override { install(makeStageRectangle(0), depth); }
};

class ElementExporterTest : public ::testing::Test {
protected:
    // The group is defined first, so its sprite exists before any probe is placed into it.
    ElementExporterTest() : session(design.production, host) {
        group = new ActorGroup(0, 0, 200, 200);
        design.layer->appendChild(group);
        groupExporter = std::make_unique<GroupExporter>(group);
        groupExporter->define(1);
    }

    // An actor of the design's layer whose exporter places it at depth 1 of the group's sprite.
    ProbeExporter &probeFor(Actor *actor) {
        design.layer->appendChild(actor);
        // Resetting the play state makes the actor's current values start from its design values.
        actor->resetPlayState();
        // Assigning a new probe destroys the one from the previous row.
        probe = std::make_unique<ProbeExporter>(actor);
        // Without a parent, makeMatrix gives neither a matrix nor a colour transform.
        probe->setParent(groupExporter.get());
        return *probe;
    }

    // The placements in the group's sprite so far.
    std::vector<swfread::PlaceObject2> groupPlacements() {
        swfread::Movie movie = readBack(session);
        const swfread::Tag *sprite = spriteById(movie, groupExporter->definition()->characterId());
        // If the group's sprite is not in the movie, the result is an empty list.
        return sprite ? placements(sprite->spriteTags) : std::vector<swfread::PlaceObject2>{};
    }

    Design design;
    RecordingHost host;
    // session is declared after design and host, so both are constructed before the session's
    // constructor uses them.
    SwfExportSession session;
    ActorGroup *group = nullptr;
    std::unique_ptr<GroupExporter> groupExporter;
    std::unique_ptr<ProbeExporter> probe;
};

// The translation is the top-left corner plus half the current size, in twips. At (10, 20) with
// size 30 x 40, that is (25, 40) px, or (500, 800).
TEST_F(ElementExporterTest, MatrixCentresTheDefinitionAndScalesToTheCurrentSize) {
    const struct {
        const char *row;
        int16_t width, height; // design size, at (10, 20)
        float currentWidth, currentHeight;
        int16_t rotation;
        bool hasScale;
        int32_t scaleX, scaleY;
        bool hasRotate;
        int32_t skew0, skew1;
        int32_t tx, ty;
    } rows[] = {
        {"design size: centre, no scale", 30, 40, 30, 40, 0, false, 65536, 65536, false, 0, 0, 500,
         800},
        {"half the design width", 30, 40, 15, 40, 0, true, 32768, 65536, false, 0, 0, 350, 800},
        {"quarter turn", 30, 40, 30, 40, 90, true, 0, 0, true, -65536, 65536, 500, 800},
        {"design size 0 scales by the current size", 0, 0, 10, 10, 0, false, 65536, 65536, false, 0,
         0, 300, 500},
        {"design and current size 0", 0, 0, 0, 0, 0, true, 0, 0, false, 0, 0, 200, 400},
    };
    // Row 2: width 15 of 30 gives scale 0.5 (32768), and x = (10 + 7.5) * 20 = 350. Row 4: size 10
    // gives (15, 25) px, or (300, 500). Row 5: size 0 keeps the top-left corner (200, 400) with
    // zero scale.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        auto *actor = new Actor(10, 20, row.width, row.height);
        ProbeExporter &exporter = probeFor(actor);
        actor->setCurrentSize(row.currentWidth, row.currentHeight);
        actor->setCurrentAttribute(AttributeKind::Rotation, row.rotation);
        ElementExporter::Placement placement = exporter.makeMatrix(true);
        ASSERT_TRUE(placement.matrix);
        const SwfMatrix &m = *placement.matrix;
        EXPECT_EQ(m.hasScale(), row.hasScale);
        if (row.hasScale) {
            EXPECT_EQ(m.scaleX().raw(), row.scaleX);
            EXPECT_EQ(m.scaleY().raw(), row.scaleY);
        }
        EXPECT_EQ(m.hasRotate(), row.hasRotate);
        if (row.hasRotate) {
            EXPECT_EQ(m.rotateSkew0().raw(), row.skew0);
            EXPECT_EQ(m.rotateSkew1().raw(), row.skew1);
        }
        EXPECT_EQ(m.translateX().value(), row.tx);
        EXPECT_EQ(m.translateY().value(), row.ty);
        // The row's actor is removed so the next row starts with a single child.
        design.layer->deleteChild(actor);
    }
}

TEST_F(ElementExporterTest, OpacityComesFromIntensityAndVisibility) {
    const struct {
        const char *row;
        int16_t intensity;
        bool shown;
        uint8_t alpha;
        int32_t multiplier;
    } rows[] = {
        {"opaque", 10000, true, 255, 256},
        {"half", 5000, true, 127, 127},
        {"transparent", 0, true, 0, 0},
        {"hidden keeps its place", 10000, false, 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        auto *actor = new Actor(10, 20, 30, 40);
        ProbeExporter &exporter = probeFor(actor);
        actor->setCurrentAttribute(AttributeKind::Intensity, row.intensity);
        actor->setCurrentAttribute(AttributeKind::Shown, row.shown ? 1 : 0);
        ElementExporter::Placement placement = exporter.makeMatrix(true);
        EXPECT_EQ(exporter.getCurrentColor().alpha, row.alpha);
        ASSERT_TRUE(placement.colorTransform);
        EXPECT_FALSE(placement.colorTransform->hasAdd());
        EXPECT_EQ(placement.colorTransform->multiplyTerms(),
                  (std::array<int32_t, 4>{256, 256, 256, row.multiplier}));
        ASSERT_TRUE(placement.matrix) << "a hidden element keeps its place";
        // Both visibility cases keep the centre at (10 + 15) * 20 = 500 twips.
        EXPECT_EQ(placement.matrix->translateX().value(), 500);
        design.layer->deleteChild(actor);
    }
}

TEST_F(ElementExporterTest, ColourTermsAreChannelTimes256Over255) {
    ProbeExporter &exporter = probeFor(new Actor(0, 0, 1, 1));
    // Each term is channel * 256 / 255, rounded down: 255 gives 256, 128 gives 128 (from 128.5),
    // and 1 gives 1.
    SwfColorTransform transform = exporter.makeColorTransform(SwfRgba{255, 128, 0, 1}, false);
    EXPECT_EQ(transform.multiplyTerms(), (std::array<int32_t, 4>{256, 128, 0, 1}));
    // With false as the second argument, the remembered colour keeps its opaque white starting
    // value.
    EXPECT_EQ(exporter.getRememberedColor(), (SwfRgba{255, 255, 255, 255}))
        << "not remembered unless asked";
}

TEST_F(ElementExporterTest, PlacementChangesAreEmittedOnlyWhenTheyHappen) {
    auto *actor = new Actor(10, 20, 30, 40);
    ProbeExporter &exporter = probeFor(actor);
    // define writes the first placement, carrying both a matrix and a colour transform.
    exporter.define(1);
    const std::vector<std::function<void()>> steps = {
        [] {},                                                                // frame 1: nothing
        [&] { actor->setCurrentPosition(11, 20); },                           // frame 2: moves
        [] {},                                                                // frame 3: still
        [&] { actor->setCurrentAttribute(AttributeKind::Intensity, 5000); },  // 4: fades
        [] {},                                                                // frame 5: same
        [&] { actor->setCurrentAttribute(AttributeKind::Intensity, 10000); }, // 6: back
    };
    for (const auto &step : steps) {
        step();
        exporter.captureFrame();
    }
    std::vector<swfread::PlaceObject2> placed = groupPlacements();
    // Four placements in all: the first one, the move in frame 2, the fade in frame 4 and the
    // return in frame 6. The unchanged frames write nothing.
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_FALSE(placed[0].move);
    EXPECT_EQ(placed[0].depth, 1);
    EXPECT_EQ(placed[0].characterId, exporter.definition()->characterId());
    EXPECT_TRUE(placed[0].matrix && placed[0].colorTransform) << "a first placement has both";
    EXPECT_FALSE(placed[0].name) << "plain elements carry no instance name";

    EXPECT_TRUE(placed[1].move);
    ASSERT_TRUE(placed[1].matrix);
    // x = 11 px plus half of 30 px gives 26 px, which is 520 twips.
    EXPECT_EQ(placed[1].matrix->translateX, 520);
    EXPECT_FALSE(placed[1].colorTransform);
    // A move refers to the existing depth and names no character.
    EXPECT_FALSE(placed[1].characterId);

    ASSERT_TRUE(placed[2].colorTransform);
    EXPECT_EQ(placed[2].colorTransform->multiply[3], 127);
    EXPECT_FALSE(placed[2].matrix);
    ASSERT_TRUE(placed[3].colorTransform);
    EXPECT_EQ(placed[3].colorTransform->multiply[3], 256);
}

// The actor is a quarter turned and resized from 30 x 40 to 60 x 40. Width 60/30 = 2 gives
// rotateSkew0 = -2 in 16.16, and height 40/40 = 1 gives rotateSkew1 = 1.
TEST_F(ElementExporterTest, ResizeWhileAQuarterTurnedIsEmitted) {
    auto *actor = new Actor(10, 20, 30, 40);
    actor->setInitialRotation(90);
    ProbeExporter &exporter = probeFor(actor);
    exporter.define(1);
    actor->setCurrentSize(60, 40);
    exporter.captureFrame();
    std::vector<swfread::PlaceObject2> placed = groupPlacements();
    ASSERT_EQ(placed.size(), 2u);
    ASSERT_TRUE(placed[1].matrix);
    EXPECT_EQ(placed[1].matrix->rotateSkew0, -2 * 65536);
    EXPECT_EQ(placed[1].matrix->rotateSkew1, 65536);
}

TEST_F(ElementExporterTest, WithoutParentNoMatrixOrColourTransform) {
    auto *actor = new Actor(10, 20, 30, 40);
    ProbeExporter &exporter = probeFor(actor);
    exporter.setParent(nullptr);
    ElementExporter::Placement placement = exporter.makeMatrix(true);
    EXPECT_FALSE(placement.matrix);
    EXPECT_FALSE(placement.colorTransform);
}

TEST_F(ElementExporterTest, NavigationActionGoesToTheParentsSprite) {
    auto *actor = new Actor(10, 20, 30, 40);
    ProbeExporter &exporter = probeFor(actor);
    exporter.define(1);
    // When the host reports a navigation for this actor, captureFrame adds a DoAction, and it goes
    // into the parent group's sprite.
    host.navigationFor = actor;
    exporter.captureFrame();
    swfread::Movie movie = readBack(session);
    const swfread::Tag *sprite = spriteById(movie, groupExporter->definition()->characterId());
    ASSERT_TRUE(sprite);
    const swfread::Tag *action = findTag(sprite->spriteTags, kDoAction);
    ASSERT_TRUE(action);
    std::vector<swfread::Action> records = swfread::decodeDoAction(*action);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0].text, "http://example.org/");
}

TEST_F(ElementExporterTest, DefinitionsGoToTheMovieAndPlacementsToTheSprite) {
    ProbeExporter &exporter = probeFor(new Actor(10, 20, 30, 40));
    exporter.define(1);
    swfread::Movie movie = readBack(session);
    uint16_t shapeId = exporter.definition()->characterId();
    bool inMovie = false;
    for (const swfread::Tag &tag : movie.tags)
        inMovie |= tag.code == kDefineShape3 && swfread::decodeShape3(tag).id == shapeId;
    EXPECT_TRUE(inMovie);
    const swfread::Tag *sprite = spriteById(movie, groupExporter->definition()->characterId());
    ASSERT_TRUE(sprite);
    // The group's sprite holds only the probe's placement; the shape definition sits in the movie
    // itself.
    EXPECT_EQ(codes(sprite->spriteTags), (std::vector<uint16_t>{kPlaceObject2}));
}

TEST_F(ElementExporterTest, VariableNameIsTheIdentityInEightUpperCaseHexDigits) {
    auto *actor = new Actor(0, 0, 1, 1);
    ProbeExporter &exporter = probeFor(actor);
    // The name is "a" followed by the identity as eight zero-padded upper-case hex digits.
    host.map.recordFor(actor)->setIdentity(0x4BC8F0);
    EXPECT_EQ(exporter.variableNameFor(actor), "a004BC8F0");
}

TEST(StageRectangleTest, FilledAndOutlinedStayInsideTheStage) {
    // Resetting the ids first means the rows do not depend on ids left over from earlier tests.
    SwfCharacterIds::reset();
    const struct {
        const char *row;
        int32_t line;
        bool filled;
        int32_t startX, startY, side;
    } rows[] = {
        {"filled", 0, true, 5000, -5000, 10000},
        {"outline 2 px", 2, false, 4980, -4980, 9960},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        std::unique_ptr<SwfDefineShape3> shape = makeStageRectangle(row.line);
        EXPECT_EQ(shape->bounds().fields(), (std::array<int32_t, 4>{-5000, 5000, -5000, 5000}));
        EXPECT_EQ(shape->fillStyles().size(), row.filled ? 1u : 0u);
        EXPECT_EQ(shape->lineStyles().size(), row.filled ? 0u : 1u);
        if (!row.filled) {
            EXPECT_EQ(shape->lineStyles()[0].width, row.line * 20);
        }
        const auto &records = shape->shape().records();
        ASSERT_EQ(records.size(), 6u);
        EXPECT_EQ(records[0].change.moveX.value(), row.startX);
        EXPECT_EQ(records[0].change.moveY.value(), row.startY);
        // From the top-right start, the edges run down, left, up and right, closing the square.
        const int32_t edges[4][2] = {{0, row.side}, {-row.side, 0}, {0, -row.side}, {row.side, 0}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(records[1 + i].deltaX, edges[i][0]);
            EXPECT_EQ(records[1 + i].deltaY, edges[i][1]);
        }
    }
}

} // namespace
