// pextor: exports a saved design to a Flash movie, or previews it in its window. See
// exporter/driver/PextorStartup.h for the command line and the exit code.

#include "document/files/ModelClassFactory.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/SwfProductionManager.h"
#include "util/PartFile.h"
#ifdef KIVO_WINDOWED_PEXTOR
#include "exporter/driver/LoadedPextorWindow.h"
#endif

#include <string>
#include <vector>

int main(int argc, char **argv) {
    // Ctrl+C, SIGTERM or SIGHUP in the middle of writing leaves no half-written movie or
    // warnings file beside the older ones; the process still ends by the signal.
    removePartFilesOnSignals();
    ModelClassFactory::install();
    // The process's one production manager; it owns the design until the program ends.
    SwfProductionManager manager;
#ifdef KIVO_WINDOWED_PEXTOR
    // The window, and the toolkit with it, is loaded only when the run needs one and a display
    // is there: an export that shows nothing maps no window library.
    LoadedPextorWindow window;
    setPextorWindow(&window);
#endif
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return runFromArguments(arguments);
}
