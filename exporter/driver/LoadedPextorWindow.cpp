#include "exporter/driver/LoadedPextorWindow.h"

#include "exporter/driver/PextorStartup.h"
#include "platform/LoadableModule.h"

#include <cstdio>
#include <cstdlib>

namespace {

// An environment variable counts only when it is set and not empty.
bool named(const char *variable) {
    const char *value = std::getenv(variable);
    return value && *value;
}

} // namespace

LoadedPextorWindow::LoadedPextorWindow(std::string modulePath)
    : modulePath(std::move(modulePath)) {}

std::string LoadedPextorWindow::defaultModulePath() {
    const std::string folder = platform::runningProgramFolder();
    return folder.empty() ? std::string() : folder + "/" + kPreviewerModuleName;
}

bool LoadedPextorWindow::displayNamed() { return named("DISPLAY") || named("WAYLAND_DISPLAY"); }

int LoadedPextorWindow::run(PextorState &state) {
    if (!displayNamed())
        return standIn.run(state);
    std::string failure;
    platform::LoadableModule *module = platform::LoadableModule::load(modulePath, failure);
    // Each step runs only if the one before it worked, and `failure` carries the reason from
    // whichever step failed.
    void *entry = module ? module->symbol(kPreviewerModuleEntry, failure) : nullptr;
    PextorWindow *window = entry ? reinterpret_cast<PreviewerModuleEntry>(entry)() : nullptr;
    if (!window) {
        // A note, not a warning: the export's own result stands, and the stand-in still lists
        // the warnings (or says that no preview can be shown).
        std::fprintf(stderr, "%s: the window could not be loaded (%s)\n", kPreviewerTitle,
                     failure.c_str());
        return standIn.run(state);
    }
    return window->run(state);
}
