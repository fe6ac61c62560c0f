// pextor: exports a saved design to a Flash movie. See exporter/driver/PextorStartup.h for the
// command line and the exit code.

#include "document/files/ModelClassFactory.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/SwfProductionManager.h"

#include <string>
#include <vector>

int main(int argc, char **argv) {
    ModelClassFactory::install();
    // The process's one production manager; it owns the design until the program ends.
    SwfProductionManager manager;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return runFromArguments(arguments);
}
