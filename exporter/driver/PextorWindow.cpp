/*
 * Keeps the installed window in a file-local pointer and returns the StderrPextorWindow held in a
 * function-local static whenever that pointer is null.
 */
#include "exporter/driver/PextorWindow.h"

#include "exporter/driver/StderrPextorWindow.h"

namespace {

PextorWindow *installed = nullptr;

} // namespace

PextorWindow &pextorWindow() {
    static StderrPextorWindow standIn;
    return installed ? *installed : standIn;
}

void setPextorWindow(PextorWindow *window) { installed = window; }
