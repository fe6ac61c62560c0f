// An export that shows nothing loads no window library: neither in this process, run as pextor
// runs (its window installed, a display named), nor in the built program, traced by the dynamic
// loader. A preview does load them, which shows that the checks can see them.

#include "DriverTestSupport.h"

#include "exporter/driver/LoadedPextorWindow.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/SwfProductionManager.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace driver_test {
namespace {

// The window libraries named in a text (a /proc/<pid>/maps listing or the loader's trace): the
// toolkit, GTK and GDK, the web view and its script engine.
std::set<std::string> windowLibraries(const std::string &text) {
    static const std::regex library(
        R"(lib(wx_[A-Za-z0-9_.-]*|gtk-[0-9][A-Za-z0-9_.-]*|gdk-[0-9][A-Za-z0-9_.-]*|webkit2gtk[A-Za-z0-9_.-]*|javascriptcoregtk[A-Za-z0-9_.-]*)\.so)");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), library);
         it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

std::string ownMaps() { return readText("/proc/self/maps"); }

std::string join(const std::set<std::string> &names) {
    std::string text;
    for (const std::string &name : names)
        text += name + " ";
    return text;
}

#ifdef KIVO_PREVIEW_MODULE
// (Built with the windowed layer, whose libraries are then installed.)
TEST(WindowLibrariesCheck, SeesTheToolkitOnceItIsLoaded) {
    EXPECT_EQ(windowLibraries("7f00-7f01 r-xp 0 08:01 12 /usr/lib/libz.so.1.2.13\n"),
              std::set<std::string>());
    EXPECT_EXIT(
        {
            if (!windowLibraries(ownMaps()).empty())
                std::_Exit(2); // loaded before the check began
            if (!::dlopen("libgtk-3.so.0", RTLD_NOW | RTLD_LOCAL))
                std::_Exit(3);
            std::_Exit(windowLibraries(ownMaps()).count("libgtk-3.so") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
#endif

class HeadlessExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char *display = std::getenv("DISPLAY");
        savedDisplay = display ? display : "";
        hadDisplay = display != nullptr;
        ASSERT_TRUE(windowLibraries(ownMaps()).empty()) << join(windowLibraries(ownMaps()));
    }
    void TearDown() override {
        setPextorWindow(nullptr);
        if (hadDisplay)
            setenv("DISPLAY", savedDisplay.c_str(), 1);
        else
            unsetenv("DISPLAY");
    }

    ScratchFolder folder;
    std::string savedDisplay;
    bool hadDisplay = false;
};

// As pextor's main runs it: the module-loading window installed. A display is named (none need
// be there), and nothing is loaded because nothing is shown; with warnings and no display, the
// list goes to standard error and nothing is loaded either.
TEST_F(HeadlessExportTest, AnExportLoadsNoWindowLibraryInThisProcess) {
    LoadedPextorWindow window(
#ifdef KIVO_PREVIEW_MODULE
        KIVO_PREVIEW_MODULE
#else
        LoadedPextorWindow::defaultModulePath()
#endif
    );
    setPextorWindow(&window);
    platform::ScopedRecordingMessages messages;
    {
        // One process, one export: each run has its own manager.
        SwfProductionManager manager;
        saveDesign(folder.file("shapes.kvd"), fillWithShapes);
        setenv("DISPLAY", ":987", 1);
        pextorState() = PextorState();
        EXPECT_EQ(runFromArguments({"-e", folder.file("shapes.kvd"), folder.file("shapes.swf")}),
                  0);
        EXPECT_TRUE(fileExists(folder.file("shapes.swf")));
        EXPECT_EQ(windowLibraries(ownMaps()), std::set<std::string>())
            << "clean export, display named";
    }
    {
        SwfProductionManager manager;
        unsetenv("DISPLAY");
        pextorState() = PextorState();
        EXPECT_EQ(runFromArguments({"-e", folder.file("missing.kvd"), folder.file("missing.swf")}),
                  int(kExportWarnings | kExportFailed));
        EXPECT_EQ(windowLibraries(ownMaps()), std::set<std::string>()) << "warnings, no display";
    }
}

#if defined(KIVO_PEXTOR_PATH) && defined(KIVO_PREVIEW_MODULE)
// The built program, under the dynamic loader's trace of every library it loads (those it needs
// and those it loads later).
std::string tracedRun(const std::string &arguments, int &exitCode) {
    const std::string command = std::string("DISPLAY=:987 LD_DEBUG=files \"") + KIVO_PEXTOR_PATH +
                                "\" " + arguments + " 2>&1";
    std::string trace;
    FILE *pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return trace;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        trace.append(buffer, n);
    const int status = ::pclose(pipe);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return trace;
}

TEST_F(HeadlessExportTest, TheProgramLoadsNoWindowLibraryForAnExport) {
    const std::string design = folder.file("sample.kvd");
    std::filesystem::copy_file(KIVO_SAMPLE_DESIGN, design);
    int exitCode = -1;
    const std::string trace =
        tracedRun("-e \"" + design + "\" \"" + folder.file("sample.swf") + "\"", exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(fileExists(folder.file("sample.swf")));
    ASSERT_NE(trace.find("file=libc.so"), std::string::npos) << "no trace:\n" << trace;
    EXPECT_EQ(windowLibraries(trace), std::set<std::string>());
}

// A preview needs the window: the program loads its module and the toolkit with it (and, with
// no X server behind the display's name, says that it cannot preview).
TEST_F(HeadlessExportTest, TheProgramLoadsTheWindowLibrariesForAPreview) {
    const std::string design = folder.file("sample.kvd");
    std::filesystem::copy_file(KIVO_SAMPLE_DESIGN, design);
    int exitCode = -1;
    const std::string trace = tracedRun("-e \"" + design + "\" __preview__", exitCode);
    EXPECT_EQ(exitCode, StderrPextorWindow::kExitPreviewUnavailable);
    EXPECT_NE(trace.find(kPreviewerModuleName), std::string::npos) << trace;
    EXPECT_EQ(windowLibraries(trace).count("libgtk-3.so"), 1u) << join(windowLibraries(trace));
    EXPECT_EQ(windowLibraries(trace).count("libwebkit2gtk-4.0.so"), 1u);
}
#endif

} // namespace
} // namespace driver_test
