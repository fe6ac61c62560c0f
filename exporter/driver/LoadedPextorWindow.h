#pragma once
// pextor's window kept in a library of its own ("pextor-preview.so", installed beside pextor),
// so that an export that shows nothing loads no window library: the library, and the toolkit
// with it, is loaded only when a run has something to show and a display is named. Without a
// display, or when the library cannot be loaded, the stderr stand-in answers.

#include "exporter/driver/PextorWindow.h"
#include "exporter/driver/StderrPextorWindow.h"

#include <string>

// The library's file name and the C function it exports: it answers the library's window (a
// PextorWindow that lives as long as the process).
constexpr const char *kPreviewerModuleName = "pextor-preview.so";
constexpr const char *kPreviewerModuleEntry = "kivoPextorPreviewWindow";
using PreviewerModuleEntry = PextorWindow *(*)();

class LoadedPextorWindow : public PextorWindow {
public:
    // `modulePath`: the library's full path (see defaultModulePath()).
    explicit LoadedPextorWindow(std::string modulePath = defaultModulePath());

    int run(PextorState &state) override;

    // The library beside the running program.
    static std::string defaultModulePath();
    // True when the environment names a display (X11 or Wayland).
    static bool displayNamed();

private:
    std::string modulePath;
    StderrPextorWindow standIn;
};
