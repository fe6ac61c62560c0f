// Whole movies pinned byte for byte: designs of rectangles, filled ellipses, polygons and groups,
// moved, resized, recoloured and faded by scripts over several scenes, exported in this process
// and compared with the movies stored under tests/data/exporter. A second export of the same
// design in the same process gives the same bytes.
//
// After an intended change of the exported bytes, set KIVO_UPDATE_GOLDEN=1 to store the new
// movies, and check with a player that they still show what they should.

#include "DriverTestSupport.h"

#include "document/elements/ActorGroup.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/paths/ColorScript.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "document/shapes/PolygonActor.h"
#include "exporter/driver/SwfProductionManager.h"
#include "platform/Color.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace driver_test {
namespace {

// Adds a start-of-scene waypoint that moves and resizes the actor to the given box between start
// and end; ASSERT_TRUE can be used here because the helper returns void.
void addStep(Actor *actor, int32_t start, int32_t end, int16_t x, int16_t y, int16_t width,
             int16_t height) {
    auto *step = new WaypointScript(x, y, width, height);
    step->setTarget(actor);
    step->setStartTime(start);
    step->setEndTime(end);
    ASSERT_TRUE(actor->addScript(TriggerEvent::StartOfScene, step));
}

// The designs pass values such as 250 * i and 2000 * i, so each actor fades to its own intensity.
void addFade(Actor *actor, int32_t start, int32_t end, int16_t intensity) {
    auto *fade = new AttributeScript(AttributeKind::Intensity);
    fade->setTarget(actor);
    fade->setStartTime(start);
    fade->setEndTime(end);
    fade->setTargetValue(intensity);
    ASSERT_TRUE(actor->addScript(TriggerEvent::StartOfScene, fade));
}

// Recolours toward colour between start and end, on the start-of-scene event like the other
// helpers.
void addRecolour(Actor *actor, int32_t start, int32_t end, uint32_t colour) {
    auto *recolour = new ColorScript();
    recolour->setTarget(actor);
    recolour->setStartTime(start);
    recolour->setEndTime(end);
    recolour->setTargetColor(colour);
    ASSERT_TRUE(actor->addScript(TriggerEvent::StartOfScene, recolour));
}

// Three points inside the 60 by 40 size given to the constructor, each inserted with index -1.
PolygonActor *triangle(uint32_t colour, int16_t x, int16_t y, bool outline) {
    auto *polygon = new PolygonActor(colour, x, y, 60, 40, outline);
    polygon->insertPoint({0, 40}, -1);
    polygon->insertPoint({30, 0}, -1);
    polygon->insertPoint({60, 40}, -1);
    return polygon;
}

// Three scenes: every shape kind moved, resized, recoloured and faded; a group moved as one;
// a short scene of fades; a scene of length 0.
void fillWithScriptedShapes(Production &production) {
    production.setPlayerSize(500, 260);
    Scene *first = production.sceneAt(0);
    // In the 2000 ms first scene, scripts end at or before 2000: the filled rectangle's fade runs
    // to the end, and the ellipse stops at 1800.
    first->setDuration(2000);
    Layer *layer = first->getMainLayer();

    auto *filled = new RectangleActor(platform::rgb(200, 0, 0), 10, 20, 30, 40);
    layer->appendChild(filled);
    addStep(filled, 0, 1500, 300, 120, 60, 20);
    addFade(filled, 500, 2000, 2500);

    auto *outlined = new RectangleActor(platform::rgb(0, 0, 0), 40, 150, 80, 50);
    outlined->setOutlineWidth(3);
    layer->appendChild(outlined);
    addRecolour(outlined, 0, 1000, platform::rgb(0, 200, 255));

    auto *ellipse = new EllipseActor(platform::rgb(0, 0, 200), 100, 50, 60, 30);
    layer->appendChild(ellipse);
    addStep(ellipse, 200, 1800, 20, 200, 120, 40);

    PolygonActor *solid = triangle(platform::rgb(0, 150, 0), 250, 30, false);
    layer->appendChild(solid);
    // Fades the solid triangle to 0 over the first 800 ms; the outlined triangle beside it has no
    // script.
    addFade(solid, 0, 800, 0);
    layer->appendChild(triangle(platform::rgb(90, 60, 30), 380, 180, true));

    auto *group = new ActorGroup();
    group->appendChild(new RectangleActor(platform::rgb(255, 255, 0), 400, 20, 20, 20));
    group->appendChild(new EllipseActor(platform::rgb(255, 0, 255), 430, 40, 30, 30));
    layer->appendChild(group);
    // The step targets the group, so both children move as one.
    addStep(group, 0, 1200, 350, 100, 80, 50);

    auto *second = new Scene(&production);
    production.insertScene(second, -1);
    second->setDuration(600);
    // Five bars 90 pixels apart, red rising by 40 from 0 to 160, with fades that start 100 ms
    // apart, share an end at 600, and aim at intensities from 0 to 8000.
    for (int i = 0; i < 5; ++i) {
        auto *bar = new RectangleActor(platform::rgb(40 * i, 100, 200),
                                       static_cast<int16_t>(i * 90), 100, 70, 30);
        second->getMainLayer()->appendChild(bar);
        addFade(bar, i * 100, 600, static_cast<int16_t>(2000 * i));
    }

    auto *third = new Scene(&production);
    production.insertScene(third, -1);
    // A scene of length 0 that still holds one ellipse the size of the 500 by 260 stage.
    third->setDuration(0);
    third->getMainLayer()->appendChild(new EllipseActor(platform::rgb(0, 0, 0), 0, 0, 500, 260));
}

// Forty rectangles crossing the stage for three seconds: long sprite timelines.
void fillWithCrowd(Production &production) {
    production.setPlayerSize(500, 260);
    Scene *scene = production.sceneAt(0);
    scene->setDuration(3000);
    // Ten columns 48 apart and four rows 60 apart; each box moves to its start point reflected
    // through (240, 120). Example: i = 11 goes from (48, 60) to (432, 180) and widens to 21.
    for (int i = 0; i < 40; ++i) {
        const auto x = static_cast<int16_t>((i % 10) * 48);
        const auto y = static_cast<int16_t>((i / 10) * 60);
        // The channels stay within 0-255: 6 * 39 = 234 at most.
        auto *box = new RectangleActor(platform::rgb(6 * i, 255 - 6 * i, 128), x, y, 20, 20);
        scene->getMainLayer()->appendChild(box);
        addStep(box, 0, 3000, static_cast<int16_t>(480 - x), static_cast<int16_t>(240 - y),
                static_cast<int16_t>(10 + i), 20);
        addFade(box, 0, 3000, static_cast<int16_t>(250 * i));
    }
}

struct GoldenCase {
    const char *name;
    std::function<void(Production &)> fill;
};

class GoldenMovieTest : public ::testing::TestWithParam<GoldenCase> {
protected:
    ScratchFolder folder;
    platform::ScopedRecordingMessages messages;
};

// For the name crowd, this gives KIVO_TEST_DATA/exporter/crowd.swf.
std::string goldenPath(const std::string &name) {
    return std::string(KIVO_TEST_DATA) + "/exporter/" + name + ".swf";
}

// The offset of the first byte that differs, or the shorter size when one is a prefix.
size_t firstDifference(const std::vector<uint8_t> &a, const std::vector<uint8_t> &b) {
    // Example: {1, 2, 3} and {1, 2} give 2, the shorter size; equal vectors give their common
    // size.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return i;
}

TEST_P(GoldenMovieTest, ExportedBytesMatchTheStoredMovieTwiceInOneProcess) {
    const GoldenCase &c = GetParam();
    SCOPED_TRACE(c.name);
    SwfProductionManager manager;
    const std::string design = folder.file(std::string(c.name) + ".kvd");
    saveDesign(design, c.fill);
    // Both exports below read the design from this path.
    manager.setFilePath(design);

    const std::string firstMovie = folder.file("first.swf");
    manager.exportToSwf(firstMovie);
    // Any warning fails the test, and the first one is printed to explain why.
    EXPECT_EQ(manager.warningCount(), 0)
        << (manager.warningCount() ? manager.getWarnings()[0] : "");
    const std::vector<uint8_t> bytes = readFile(firstMovie);
    ASSERT_FALSE(bytes.empty());

    // With the variable set, even to an empty value, the fresh bytes overwrite the stored movie
    // before the comparison, which then passes.
    if (std::getenv("KIVO_UPDATE_GOLDEN")) {
        std::ofstream(goldenPath(c.name), std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    const std::vector<uint8_t> golden = readFile(goldenPath(c.name));
    // An empty read means the stored movie is missing or empty, and the test stops here.
    ASSERT_FALSE(golden.empty()) << "no stored movie at " << goldenPath(c.name);
    if (bytes != golden) {
        // A relative name, so the kept movie lands in the working directory rather than in the
        // scratch folder.
        const std::string kept = std::string(c.name) + ".actual.swf";
        std::ofstream(kept, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        // ADD_FAILURE lets the test go on, so the second export is still checked.
        ADD_FAILURE() << "the movie differs from " << goldenPath(c.name) << " first at byte "
                      << firstDifference(bytes, golden) << " (sizes " << bytes.size() << " and "
                      << golden.size() << "); the exported movie is kept as " << kept;
    }

    // The previewer exports again in the same process: the same design gives the same movie.
    const std::string secondMovie = folder.file("second.swf");
    // The same manager exports again, so any state left over from the first export shows as a
    // difference from the first bytes.
    manager.exportToSwf(secondMovie);
    EXPECT_EQ(manager.warningCount(), 0);
    EXPECT_TRUE(readFile(secondMovie) == bytes) << "the second export differs first at byte "
                                                << firstDifference(readFile(secondMovie), bytes);
}

INSTANTIATE_TEST_SUITE_P(Designs, GoldenMovieTest,
                         ::testing::Values(GoldenCase{"scripted-shapes", fillWithScriptedShapes},
                                           GoldenCase{"crowd", fillWithCrowd}),
                         [](const ::testing::TestParamInfo<GoldenCase> &info) {
                             // Parameter names allow no '-', so scripted-shapes becomes
                             // scripted_shapes.
                             std::string name = info.param.name;
                             for (char &ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return name;
                         });

} // namespace
} // namespace driver_test
