// The entry of pextor's window library (pextor-preview.so): pextor loads it only when a run has
// something to show (see exporter/driver/LoadedPextorWindow.h). Everything else the window uses
// (the export, its state, the message service) is pextor's own, resolved against the program.

#include "exporter/driver/LoadedPextorWindow.h"
#include "exporter/preview/WindowPextorWindow.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) PextorWindow *kivoPextorPreviewWindow() {
    static WindowPextorWindow window;
    return &window;
}

// The entry's type is the one pextor calls through.
static_assert(std::is_same_v<decltype(&kivoPextorPreviewWindow), PreviewerModuleEntry>);
