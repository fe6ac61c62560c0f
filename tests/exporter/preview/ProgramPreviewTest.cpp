// The built pextor previews on a display of its own: its window, loaded from the module beside
// it, appears and shows the sample design. Read from the screen, as a user would see it.

#include "DriverTestSupport.h"

#include "exporter/driver/LoadedPextorWindow.h"
#include "platform/Color.h"
#include "platform/gui/Application.h"
#include "platform/gui/WindowImage.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>

extern char **environ;

namespace {

using driver_test::ScratchFolder;

// The player compiles its WebAssembly first, and parallel runs share the machine.
constexpr int kPlayerTimeoutMs = 120000;
constexpr int kTolerance = 8;

bool near(uint32_t a, uint32_t b) {
    return std::abs(platform::redOf(a) - platform::redOf(b)) <= kTolerance &&
           std::abs(platform::greenOf(a) - platform::greenOf(b)) <= kTolerance &&
           std::abs(platform::blueOf(a) - platform::blueOf(b)) <= kTolerance;
}

// The sample's large areas (examples/MakeSample.cpp) and the least each must cover on screen.
struct Area {
    const char *what;
    uint32_t colour;
    int pixels;
};
const Area kAreas[] = {
    {"sky", platform::rgb(200, 225, 255), 20000}, {"ground", platform::rgb(90, 160, 70), 10000},
    {"house", platform::rgb(190, 80, 60), 3000},  {"sun", platform::rgb(255, 210, 40), 1000},
    {"tree", platform::rgb(40, 120, 50), 1000},
};

std::vector<std::string> missingAreas(const platform::WindowImage &screen) {
    std::map<const char *, int> counts;
    for (uint32_t pixel : screen.pixels)
        for (const Area &area : kAreas)
            if (near(pixel, area.colour))
                ++counts[area.what];
    std::vector<std::string> missing;
    for (const Area &area : kAreas)
        if (counts[area.what] < area.pixels)
            missing.push_back(std::string(area.what) + ": " + std::to_string(counts[area.what]) +
                              " pixels");
    return missing;
}

TEST(ProgramPreview, TheProgramOpensItsWindowFromTheModuleAndShowsTheMovie) {
    ASSERT_NE(platform::Application::start("checks"), nullptr);
    ScratchFolder folder;
    const std::string design = folder.file("sample.kvd");
    std::filesystem::copy_file(KIVO_SAMPLE_DESIGN, design);
    const std::string program = KIVO_PEXTOR_PATH;
    std::vector<std::string> words = {program, "-e", design, "__preview__"};
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);

    std::vector<std::string> missing = {"no screenshot was taken"};
    platform::WindowImage screen;
    platform::Application::pumpUntil(
        [&] {
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child) {
                child = 0;
                missing = {"pextor ended early"};
                return true;
            }
            screen = platform::grabScreen();
            missing = missingAreas(screen);
            return missing.empty();
        },
        kPlayerTimeoutMs);
    std::string maps;
    if (child > 0) {
        maps = driver_test::readText("/proc/" + std::to_string(child) + "/maps");
        ::kill(child, SIGTERM);
        ::waitpid(child, nullptr, 0);
    }
    for (const std::string &m : missing)
        ADD_FAILURE() << "not on the screen: " << m;
    if (!missing.empty())
        screen.savePng(std::string(KIVO_GUI_ARTEFACTS) + "/program-preview.png");
    EXPECT_NE(maps.find(kPreviewerModuleName), std::string::npos)
        << "the window was not loaded from its module";
}

} // namespace
