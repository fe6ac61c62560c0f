// The studio as a user meets it: kivo on the sample design, on an X server of its own; the stage
// shows each shape in its colour at its place.

#include "studio/kivoWindow.h"
#include "../../document/DocumentTestSupport.h"
#include "didavude/HvRoduzCore.h"
#include "didavude/undo/ChangeManager.h"
#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/production/StudioProductInfo.h"
#include "model/SubjectChangedFlag.h"
#include "platform/Color.h"
#include "platform/gui/Application.h"
#include "platform/gui/MainFrame.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"
#include "studio/CommandIds.h"
#include "studio/SDIDecFrame.h"
#include "studio/StudioProductionManager.h"
#include "studio/StudioSettings.h"
#include "studio/StudioWindows.h"
#include "studio/kivoApp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

using platform::Point;
using platform::rgb;

StudioProductInfo productInfo;

Actor *actorNamed(kivoApp &app, const std::string &name) {
    Scene *scene = app.productionManager().getCurrentScene();
    if (!scene)
        return nullptr;
    for (Actor *actor : scene->getMainLayer()->getChildren()) {
        if (actor->getName() == name)
            return actor;
    }
    return nullptr;
}

Point positionOf(Actor *actor) {
    int16_t x = 0;
    int16_t y = 0;
    actor->getPosition(x, y);
    return {x, y};
}

class KivoWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        design = folder.file("sample.kvd");
        std::filesystem::copy_file(std::string(KIVO_SAMPLE_DESIGN), design);
        app = std::make_unique<kivoApp>(settings);
        windows = std::make_unique<StudioWindows>(*app);
        windows->start(design);
        ASSERT_TRUE(platform::Application::pumpUntil(
            [&] { return windows->frame().window().hasBeenShown(); }, 10000));
        // The stage has painted the scene once.
        ASSERT_TRUE(platform::Application::pumpUntil([&] { return !stageImage().empty(); }, 5000));
    }
    void TearDown() override {
        windows.reset();
        app.reset();
        setSubjectChangedFlag(false);
    }

    platform::WindowImage stageImage() { return windows->stage().window().grab(); }
    // A logical point of the stage in client and in desktop pixels.
    Point toClient(Point logical) { return windows->stage().mapping().toDevice(logical); }
    Point toScreen(Point logical) {
        return windows->stage().window().clientToScreen(toClient(logical));
    }
    // The stage's pixel at a logical point, once the stage shows `color` there.
    bool stageShows(Point logical, uint32_t color) {
        return platform::Application::pumpUntil(
            [&] {
                const Point p = toClient(logical);
                return stageImage().at(p.x, p.y) == color;
            },
            3000);
    }
    void keepEvidence(const char *name) {
        std::filesystem::create_directories(KIVO_GUI_ARTEFACTS);
        stageImage().savePng(std::string(KIVO_GUI_ARTEFACTS) + "/" + name + ".png");
    }

    document_test::TempFolder folder;
    std::string design;
    MemorySettings settings;
    std::unique_ptr<kivoApp> app;
    std::unique_ptr<StudioWindows> windows;
};

TEST_F(KivoWindowTest, TheStageShowsEachShapeInItsColourAtItsPlace) {
    EXPECT_EQ(windows->frame().window().caption(), "Kivo Studio - " + design);
    struct Spot {
        const char *name;
        Point logical;
        uint32_t color;
    } spots[] = {
        {"sky", {20, 100}, rgb(200, 225, 255)}, {"ground", {400, 300}, rgb(90, 160, 70)},
        {"sun", {395, 65}, rgb(255, 210, 40)},  {"house", {200, 230}, rgb(190, 80, 60)},
        {"door", {150, 240}, rgb(100, 60, 30)}, {"cloud", {120, 52}, rgb(255, 255, 255)},
        {"tree", {330, 170}, rgb(40, 120, 50)},
    };
    bool all = true;
    for (const Spot &spot : spots) {
        SCOPED_TRACE(spot.name);
        const bool shown = stageShows(spot.logical, spot.color);
        EXPECT_TRUE(shown);
        all = all && shown;
    }
    if (!all)
        keepEvidence("kivo-stage");
}

} // namespace

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!platform::Application::start("Kivo")) {
        std::fprintf(stderr, "no display could be opened\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
