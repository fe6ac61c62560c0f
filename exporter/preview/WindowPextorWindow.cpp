#include "exporter/preview/WindowPextorWindow.h"

#include "exporter/driver/PextorStartup.h"
#include "exporter/preview/TMainForm.h"
#include "platform/gui/Application.h"

#include <cstdlib>

#ifndef KIVO_RUFFLE_DIR
#define KIVO_RUFFLE_DIR "ruffle"
#endif

WindowPextorWindow::WindowPextorWindow(std::string playerFolder)
    : playerFolder(std::move(playerFolder)) {}

std::string WindowPextorWindow::defaultPlayerFolder() {
    // An empty variable counts as unset and falls back to the compiled-in folder.
    const char *folder = std::getenv("KIVO_RUFFLE_DIR");
    return folder && *folder ? folder : KIVO_RUFFLE_DIR;
}

int WindowPextorWindow::run(PextorState &state) {
    platform::Application *application = platform::Application::start(kPreviewerTitle);
    if (!application)
        return standIn.run(state);
    application->setTitle(kPreviewerTitle);
    TMainForm form(state, playerFolder);
    // Nothing was shown, so the message loop is not entered.
    if (form.nothingToShow())
        return form.exitCode();
    if (shownHandler)
        form.onShown([this, &form] { shownHandler(form); });
    form.show();
    application->run();
    return form.exitCode();
}
