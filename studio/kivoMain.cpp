// kivo: the studio. `kivo [design]` opens the design named by the whole text after the
// program's name (its arguments joined by single blanks), taken as it is; without one the
// studio starts on a blank design.

#include "document/production/StudioProductInfo.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "studio/IniSettings.h"
#include "studio/ProgramFolder.h"
#include "studio/StudioWindows.h"
#include "studio/kivoApp.h"

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

StudioProductInfo productInfo;

} // namespace

int main(int argc, char **argv) {
    platform::Application *gui = platform::Application::start(productInfo.productName());
    if (!gui) {
        std::fprintf(stderr, "kivo: the studio needs a display (DISPLAY or WAYLAND_DISPLAY); "
                             "export a design without one with pextor -e design.kvd out.swf\n");
        return 1;
    }
    IniSettings settings;
    auto application = std::make_unique<kivoApp>(settings);
    const std::string commandLine = kivoApp::commandLineOf(argc, argv);
    // Without a known folder the tutorial and the help pages are simply not found.
    std::string folder;
    if (programFolder(folder) >= 0) {
        application->setProgramFolder(folder);
        application->setHelpFolder(folder + "/help");
    }
#ifdef KIVO_PEXTOR_IN_BUILD_TREE
    // Run from the build tree, where the exporter is not beside the studio.
    if (access(application->exporterPath().c_str(), X_OK) != 0)
        application->setExporterPath(KIVO_PEXTOR_IN_BUILD_TREE);
#endif
    platform::Dialog::setHelpHandler(
        [&application](int32_t context) { application->showHelp(kivoApp::kHelpContext, context); });
    auto windows = std::make_unique<StudioWindows>(*application);
    windows->start(commandLine);
    gui->run();
    // The windows are gone with the loop; the stage's core goes with its window.
    windows.reset();
    application.reset();
    return 0;
}
