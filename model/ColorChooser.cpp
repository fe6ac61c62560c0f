/*
 * Keeps the installed chooser in a file-scope pointer, null until one is set.
 */
#include "model/ColorChooser.h"

namespace {
ColorChooser *installedChooser = nullptr;
}

ColorChooser::~ColorChooser() = default;

ColorChooser *getColorChooser() { return installedChooser; }

void setColorChooser(ColorChooser *chooser) { installedChooser = chooser; }
