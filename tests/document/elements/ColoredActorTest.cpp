/*
 * Tests the coloured shape actors. It covers how the displayed colour mixes with the current
 * scene's background by intensity, and how design colour, outline width and sweep angle reach play
 * state at reset. It also checks which continuous script kinds each shape accepts, and how shape
 * records are read across file versions and written byte for byte. Colours keep red in the low
 * byte, so kRed is 0x0000FF. The record tests build their streams with the local helpers
 * oldColoredFields and streamStart, then read them through the support file's ElementFactory.
 */
#include "ElementTestSupport.h"

#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "model/property/ChoiceProperty.h"
#include "model/property/ColorProperty.h"
#include "model/property/IntProperty.h"
#include "platform/Color.h"

#include <gtest/gtest.h>

using namespace elementtest;

namespace {

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;

} // namespace

// Attribute 3 is the intensity on a 0..10000 scale. The rows fit the background minus a truncated
// share of the difference: at 2500, green and blue are 255 - trunc(255 * 0.25) = 255 - 63 = 192 =
// 0xC0. Red stays 0xFF because red and white agree in that channel.
TEST(ColoredActorTest, DisplayColourBlendsWithTheSceneBackgroundByIntensity) {
    ProductionManager manager;
    auto *production = new Production;
    auto *scene = new Scene(production);
    production->insertScene(scene, -1);
    // The scene must be current through the manager, or displayColor has no background to blend
    // with and returns the plain colour, as the next test shows.
    manager.setProduction(production);
    scene->setBackgroundColor(kWhite);
    ASSERT_EQ(manager.getCurrentScene(), scene);

    const struct {
        int16_t intensity;
        uint32_t expected;
    } rows[] = {{5000, 0x8080FF}, {10000, kRed}, {0, kWhite}, {2500, 0xC0C0FF}};
    Owned<RectangleActor> actor(new RectangleActor(kRed, 0, 0, 10, 10));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.intensity);
        actor->setCurrentAttribute(3, row.intensity);
        EXPECT_EQ(actor->displayColor(nullptr), row.expected);
    }
    const uint32_t black = 0;
    actor->setCurrentAttribute(3, 5000);
    // The expected 0x808080 matches black taking red's place over the white background: every
    // channel is 255 - trunc(127.5) = 128.
    EXPECT_EQ(actor->displayColor(&black), 0x808080u) << "255 - 127.5 truncated toward zero";
}

TEST(ColoredActorTest, DisplayColourWithoutACurrentSceneIsNotMixed) {
    Owned<RectangleActor> actor(new RectangleActor(kRed, 0, 0, 10, 10));
    // Intensity 0 would give the pure background if a scene were current; here the colour comes
    // back unchanged, both before and after a manager exists.
    actor->setCurrentAttribute(3, 0);
    EXPECT_EQ(actor->displayColor(nullptr), kRed);
    ProductionManager manager; // no production, no scene
    EXPECT_EQ(actor->displayColor(nullptr), kRed);
}

TEST(ColoredActorTest, DesignColourReachesThePlayColourAtTheNextReset) {
    Owned<EllipseActor> actor(new EllipseActor(kRed, 0, 0, 10, 10));
    // setColor changes only the design colour. getCurrentColor keeps the old play colour until
    // resetPlayState copies the design colour over.
    actor->setColor(kWhite);
    EXPECT_EQ(actor->getColor(), kWhite);
    EXPECT_EQ(actor->getCurrentColor(), kRed);
    actor->resetPlayState();
    EXPECT_EQ(actor->getCurrentColor(), kWhite);
}

TEST(ColoredActorTest, SystemColourIsWrittenResolved) {
    // systemColorValue(5) gives a stored system-colour value rather than an RGB, so writing and
    // reading can be told apart.
    const uint32_t system = platform::systemColorValue(5);
    Owned<ColoredActor> actor(new ColoredActor(system, 0, 0, 10, 10));
    const auto body = recordBody(writeRecord(actor.get()));
    const uint32_t rgb = platform::resolveColor(system);
    ASSERT_GE(body.size(), 4u);
    // The colour is the last four bytes of the record body, high byte first. They must equal the
    // resolved RGB while the actor still holds the system value.
    const size_t at = body.size() - 4;
    const uint32_t written = uint32_t(body[at]) << 24 | uint32_t(body[at + 1]) << 16 |
                             uint32_t(body[at + 2]) << 8 | body[at + 3];
    EXPECT_EQ(written, rgb);
    EXPECT_EQ(actor->getColor(), system);
}

TEST(ColoredActorTest, AcceptedContinuousKindsPerShape) {
    Owned<RectangleActor> rectangle(new RectangleActor(0, 0, 0, 1, 1));
    Owned<EllipseActor> ellipse(new EllipseActor(0, 0, 0, 1, 1));
    // Kinds 0..10 are checked one by one. The rectangle takes 1-5, 7 and 9, and the ellipse also
    // takes 8, the attribute its sweep angle uses in the sweep test.
    for (int kind = 0; kind <= 10; ++kind) {
        SCOPED_TRACE(kind);
        const bool rectangleKind =
            kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 5 || kind == 7 || kind == 9;
        EXPECT_EQ(rectangle->acceptsScript(true, kind), rectangleKind);
        EXPECT_EQ(ellipse->acceptsScript(true, kind), rectangleKind || kind == 8);
    }
}

TEST(ColoredActorTest, DescriptionsNameTheShapeAndColour) {
    Owned<RectangleActor> rectangle(new RectangleActor(0x030201, 1, 2, 3, 4));
    rectangle->setName("r");
    // The colour prints low byte first, so 0x030201 shows as (1, 2, 3). The double spaces belong
    // to the expected text, and an unnamed ellipse shows as 'untitled'.
    EXPECT_EQ(rectangle->getDescription(), "Rectangle  'r' x: 1 y: 2 w: 3 h: 4  color: (1, 2, 3)");
    Owned<EllipseActor> ellipse(new EllipseActor(0, 0, 0, 1, 1));
    EXPECT_EQ(ellipse->getDescription(),
              "Ellipse  'untitled' x: 0 y: 0 w: 1 h: 1  color: (0, 0, 0)");
}

TEST(ColoredActorTest, OutlineWidthListHasSixteenEntries) {
    Owned<RectangleActor> rectangle(new RectangleActor(0, 0, 0, 1, 1));
    rectangle->setOutlineWidth(3);
    HvVector<AbstractProperty *> list(true);
    rectangle->getProperties(&list, 0);
    // Seven properties come back, with colour at index 5 and the outline choice at 6; a property
    // added before them would shift these indices.
    ASSERT_EQ(list.size(), 7u);
    auto *color = dynamic_cast<ColorProperty *>(list[5]);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->name, "Color");
    auto *outline = dynamic_cast<ChoiceProperty *>(list[6]);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->name, "Outline width");
    EXPECT_EQ(outline->classId, 1115);
    // There are sixteen choices for widths 0..15. Choice 0 means filled with no outline, and the
    // selected index equals the outline width.
    ASSERT_EQ(outline->choices.size(), 16u);
    EXPECT_EQ(outline->choices[0]->label, "Filled, no outline");
    EXPECT_EQ(outline->choices[15]->label, "15");
    EXPECT_EQ(outline->selected, 3);

    outline->selected = 0;
    rectangle->applyProperty(outline);
    EXPECT_EQ(rectangle->getOutlineWidth(), 0);
    // A freshly built ColorProperty with the same class id and number is enough for applyProperty
    // to set the colour; the listed object is not needed.
    ColorProperty blue("Color", "", 1123, 1, 0xFF0000);
    rectangle->applyProperty(&blue);
    EXPECT_EQ(rectangle->getColor(), 0xFF0000u);
}

TEST(ColoredActorTest, EllipseSweepPropertyFollowsAtTheNextReset) {
    Owned<EllipseActor> ellipse(new EllipseActor(0, 0, 0, 1, 1));
    HvVector<AbstractProperty *> list(true);
    ellipse->getProperties(&list, 0);
    ASSERT_EQ(list.size(), 8u);
    auto *sweep = dynamic_cast<IntProperty *>(list[7]);
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->name, "Sweep Angle");
    EXPECT_EQ(sweep->value, 360);
    sweep->value = 90;
    ellipse->applyProperty(sweep);
    EXPECT_EQ(ellipse->getSweepAngle(), 90);
    // Applying the property sets only the design sweep. Current attribute 8 keeps 360 until
    // resetPlayState, and the initial attribute for 8 reads 5000 afterwards.
    EXPECT_EQ(ellipse->getCurrentAttribute(8), 360);
    ellipse->resetPlayState();
    EXPECT_EQ(ellipse->getCurrentAttribute(8), 90);
    ellipse->setCurrentAttribute(8, 45);
    EXPECT_EQ(ellipse->getCurrentSweepAngle(), 45);
    EXPECT_EQ(ellipse->getInitialAttribute(8), 5000);
}

namespace {

// The coloured actor record of a version below 50 (32-bit geometry), after the element part.
Bytes oldColoredFields(uint16_t version, uint32_t color) {
    Bytes bytes;
    // From version 50 the geometry is 16-bit with two trailing bytes, and from 80 one more 16-bit
    // field follows, which the ellipse test reads as rotation 30. Below 50 the fields are 32-bit,
    // with a second byte only from 35 and two 16-bit zeros after it.
    if (version >= 50) {
        bytes.u16(10000).u16(1).u16(2).u16(3).u16(4).u8(0).u8(0);
        if (version >= 80)
            bytes.u16(30);
    } else {
        bytes.u32(10000).u32(1).u32(2).u32(3).u32(4).u8(0);
        if (version >= 35)
            bytes.u8(0);
        bytes.u16(0).u16(0);
    }
    return bytes.u32(color);
}

// Starts a one-record stream and writes the element part as each version expects it: a name string
// from 64 and an empty trigger count from 34, the same gates the element tests check.
Bytes streamStart(uint16_t version, int16_t classId) {
    Bytes bytes;
    bytes.header(kDesignFileId, version).newRecord(classId);
    if (version >= 64)
        bytes.str("");
    if (version >= 34)
        bytes.u16(0);
    return bytes;
}

} // namespace

// Version 34 has no rounding bytes and 35 adds the two, read as signed so 0xFF becomes -1. Version
// 50 still has no outline width, and 51 adds that byte.
TEST(ColoredActorTest, RectangleRecordGates) {
    ElementFactory factory;
    const struct {
        uint16_t version;
        Bytes tail;
        int8_t roundX, roundY;
        uint8_t outline;
    } rows[] = {
        {34, Bytes(), 0, 0, 0},
        {35, Bytes().u8(20).u8(0xFF), 20, -1, 0},
        {50, Bytes().u8(20).u8(10), 20, 10, 0},
        {51, Bytes().u8(20).u8(10).u8(4), 20, 10, 4},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.version);
        Bytes stream = streamStart(row.version, RectangleActor::classId);
        stream.append(oldColoredFields(row.version, kRed)).append(row.tail);
        Owned<RectangleActor> rectangle(readFirst<RectangleActor>(stream.data(), kDesignFileId));
        ASSERT_NE(rectangle, nullptr);
        EXPECT_EQ(rectangle->getColor(), kRed);
        EXPECT_EQ(rectangle->getCornerRoundingA(), row.roundX);
        EXPECT_EQ(rectangle->getCornerRoundingB(), row.roundY);
        EXPECT_EQ(rectangle->getOutlineWidth(), row.outline);
    }
}

TEST(ColoredActorTest, EllipseRecordGates) {
    ElementFactory factory;
    const struct {
        uint16_t version;
        Bytes tail;
        uint8_t outline;
        int16_t rotation;
        int16_t sweep;
    } rows[] = {
        {50, Bytes(), 0, 0, 360},
        {60, Bytes().u8(2).u16(15).u16(90), 2, 15, 90},
        {79, Bytes().u8(2).u16(15).u16(90), 2, 15, 90},
        {80, Bytes().u8(2).u16(90), 2, 30, 90},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.version);
        Bytes stream = streamStart(row.version, EllipseActor::classId);
        stream.append(oldColoredFields(row.version, kRed)).append(row.tail);
        Owned<EllipseActor> ellipse(readFirst<EllipseActor>(stream.data(), kDesignFileId));
        ASSERT_NE(ellipse, nullptr);
        EXPECT_EQ(ellipse->getOutlineWidth(), row.outline);
        EXPECT_EQ(ellipse->getInitialRotation(), row.rotation);
        EXPECT_EQ(ellipse->getSweepAngle(), row.sweep);
        EXPECT_EQ(ellipse->getCurrentSweepAngle(), 360);
    }
}

// Records are written at version 96. The rectangle (class 1115) ends with colour, the two rounding
// bytes with -1 as 0xFF, and the outline width; the ellipse (class 1116) ends with colour, its
// outline byte and a 16-bit sweep.
TEST(ColoredActorTest, ShapesWriteTheirGoldenTails) {
    Owned<RectangleActor> rectangle(new RectangleActor(kRed, 0, 0, 10, 10));
    rectangle->setCornerRounding(20, -1);
    rectangle->setOutlineWidth(3);
    Bytes expected;
    expected.header(kDesignFileId, 96).newRecord(1115).append(elementFields());
    expected.append(actorFields(0, 0, 10, 10)).u32(kRed).u8(20).u8(0xFF).u8(3);
    EXPECT_EQ(writeRecord(rectangle.get()), expected.data());

    Owned<EllipseActor> ellipse(new EllipseActor(kRed, 0, 0, 10, 10));
    ellipse->setOutlineWidth(1);
    ellipse->setSweepAngle(270);
    Bytes ellipseBytes;
    ellipseBytes.header(kDesignFileId, 96).newRecord(1116).append(elementFields());
    ellipseBytes.append(actorFields(0, 0, 10, 10)).u32(kRed).u8(1).u16(270);
    EXPECT_EQ(writeRecord(ellipse.get()), ellipseBytes.data());
}
