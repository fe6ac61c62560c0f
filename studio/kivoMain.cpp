// kivo: the studio. `kivo [design]` opens the design named by the one argument, taken as it
// is; without one the studio starts on a blank design.

#include "document/production/StudioProductInfo.h"
#include "model/SubjectChangedFlag.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MainFrame.h"
#include "studio/IniSettings.h"
#include "studio/SDIDecFrame.h"
#include "studio/kivoApp.h"

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

StudioProductInfo productInfo;

// The folder of this program's file; empty when it cannot be found.
std::string programFolder() {
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    const std::string path(buffer, static_cast<size_t>(length));
    return path.substr(0, path.find_last_of('/'));
}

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
    auto frame = std::make_unique<SDIDecFrame>(*application);
    application->setFrame(frame.get());
    application->updateCaption();
    const std::string commandLine = argc > 1 ? argv[1] : "";
    application->setProgramFolder(programFolder());
    application->setHelpFolder(programFolder() + "/help");
    platform::Dialog::setHelpHandler(
        [&application](int32_t context) { application->showHelp(kivoApp::kHelpContext, context); });
    if (!commandLine.empty())
        application->openFromCommandLine(commandLine);
    frame->window().show();
    frame->window().maximise();
    frame->window().onShown([&application, commandLine] { application->started(commandLine); });
    // The start-up design counts as not modified.
    setSubjectChangedFlag(false);
    gui->run();
    // The production manager goes first; the windows are gone with the loop.
    application->setFrame(nullptr);
    application.reset();
    frame.reset();
    return 0;
}
