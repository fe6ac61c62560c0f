// The desktop launcher hands its target over as one argument: a stand-in "xdg-open" on a private
// PATH records what it got, so nothing is really opened.

#include "platform/gui/DesktopLauncher.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

class DesktopLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kivo-launcher-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        const std::string script = folder + "/xdg-open";
        // Writes its arguments one per line, then renames the record into place in one step.
        std::ofstream(script) << "#!/bin/sh\n"
                                 "printf '%s\\n' \"$#\" \"$@\" > \""
                              << folder << "/args.tmp\"\n"
                              << "/bin/mv \"" << folder << "/args.tmp\" \"" << folder
                              << "/args\"\n";
        ::chmod(script.c_str(), 0700);
        const char *path = std::getenv("PATH");
        savedPath = path ? path : "";
        ::setenv("PATH", folder.c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", savedPath.c_str(), 1);
        std::filesystem::remove_all(folder);
    }

    // What the stand-in recorded, once it has run.
    std::string recorded() {
        const std::string file = folder + "/args";
        for (int i = 0; i < 1000 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string folder;
    std::string savedPath;
};

TEST_F(DesktopLauncherTest, TheTargetArrivesAsOneArgumentThatNoShellHasRead) {
    const std::string target = "/home/ann/it's \"a\" $(touch pwned); `x` & y.htm";
    platform::XdgOpenLauncher launcher;
    ASSERT_TRUE(launcher.launch(target));
    EXPECT_EQ(recorded(), "1\n" + target + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(DesktopLauncherTest, NoHandlerOnThePathIsAFailure) {
    std::filesystem::remove(folder + "/xdg-open");
    platform::XdgOpenLauncher launcher;
    EXPECT_FALSE(launcher.launch("https://example.org/"));
}

} // namespace
